/*
 * Gives the form one set of actions that serve twice: added to the form they answer to shortcuts,
 * and listed in a popup menu they can be clicked. The constructor makes and connects them, assigns
 * keys from the shared key list through actionFor, and installs an event filter on the form. That
 * filter opens the menu, closes the measuring window along with the form, and renews the texts and
 * the language mark after a language change. The menu, the key list dialog and the measuring
 * window are made on first use and kept for later ones.
 */
#include "window_context_menu.h"

#include "key_list_dialog.h"
#include "main_window.h"
#include "measuring_window.h"
#include "picture_of_window.h"
#include "window_language.h"
#include "window_placement.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>

// The first entry of the key list that both opens measuring and carries the desktop bit decides;
// one meant for other front ends alone is passed over. An empty sequence means that the list has
// no such key.
QKeySequence WindowContextMenu::shortcut()
{
    for (const kondrela::KeyEntry& entry : kondrela::key_list())
        if (entry.action == kondrela::KeyAction::open_measuring && (entry.front_ends & kondrela::kDesktop))
            return keySequence(entry);
    return {};
}

// The actions are children of this object and this object is a child of the form, so the form's
// destruction takes them all down and nothing here deletes them by hand.
WindowContextMenu::WindowContextMenu(MainWindow* form)
    : QObject(form)
    , form_(form)
    , open_action_(new QAction(this))
    , follow_next_action_(new QAction(this))
    , describe_scene_action_(new QAction(this))
    , let_go_action_(new QAction(this))
    , slow_motion_action_(new QAction(this))
    , single_frame_action_(new QAction(this))
    , copy_link_action_(new QAction(this))
    , save_picture_action_(new QAction(this))
    , show_keys_action_(new QAction(this))
    , language_group_(new QActionGroup(this))
{
    setObjectName(QStringLiteral("windowContextMenu"));
    // Reaches the items through actionFor, so it has to come after all the actions have been made.
    showTexts();
    open_action_->setObjectName(QStringLiteral("openMeasuringWindow"));
    open_action_->setShortcutVisibleInContextMenu(true);
    connect(open_action_, &QAction::triggered, this, &WindowContextMenu::openMeasuringWindow);
    // A window's actions are where its shortcuts live; the form draws none of them.
    form_->addAction(open_action_);
    follow_next_action_->setObjectName(QStringLiteral("followNextElectron"));
    follow_next_action_->setShortcutVisibleInContextMenu(true);
    connect(follow_next_action_, &QAction::triggered, form_, &MainWindow::followNext);
    let_go_action_->setObjectName(QStringLiteral("letGoElectron"));
    let_go_action_->setShortcutVisibleInContextMenu(true);
    connect(let_go_action_, &QAction::triggered, form_, &MainWindow::letGo);
    slow_motion_action_->setObjectName(QStringLiteral("slowMotion"));
    slow_motion_action_->setShortcutVisibleInContextMenu(true);
    connect(slow_motion_action_, &QAction::triggered, form_, &MainWindow::slowDownNext);
    single_frame_action_->setObjectName(QStringLiteral("singleFrame"));
    single_frame_action_->setShortcutVisibleInContextMenu(true);
    connect(single_frame_action_, &QAction::triggered, form_, &MainWindow::showSingleFrame);
    describe_scene_action_->setObjectName(QStringLiteral("describeScene"));
    describe_scene_action_->setShortcutVisibleInContextMenu(true);
    connect(describe_scene_action_, &QAction::triggered, form_, &MainWindow::tellScene);
    form_->addAction(describe_scene_action_);
    form_->addAction(slow_motion_action_);
    form_->addAction(single_frame_action_);
    form_->addAction(follow_next_action_);
    form_->addAction(let_go_action_);
    copy_link_action_->setObjectName(QStringLiteral("copyStartLink"));
    copy_link_action_->setShortcutVisibleInContextMenu(true);
    connect(copy_link_action_, &QAction::triggered, form_, &MainWindow::copyStartLink);
    form_->addAction(copy_link_action_);
    save_picture_action_->setObjectName(QStringLiteral("saveWindowPicture"));
    save_picture_action_->setShortcutVisibleInContextMenu(true);
    connect(save_picture_action_, &QAction::triggered, this, &WindowContextMenu::savePicture);
    form_->addAction(save_picture_action_);
    show_keys_action_->setObjectName(QStringLiteral("showKeys"));
    show_keys_action_->setShortcutVisibleInContextMenu(true);
    connect(show_keys_action_, &QAction::triggered, this, &WindowContextMenu::showKeyList);
    form_->addAction(show_keys_action_);
    // The window's keys are the list's, and only those.
    for (const kondrela::KeyEntry& entry : kondrela::key_list())
        if (QAction* action = actionFor(entry.action); action != nullptr && (entry.front_ends & kondrela::kDesktop))
            action->setShortcut(keySequence(entry));
    // From here on the form's events pass through eventFilter before the form itself sees them.
    form_->installEventFilter(this);

    // The group is exclusive by default, so checking one language unchecks the previous one. The
    // code stored as data is what showCurrentLanguage later compares with the current language.
    for (const QString& language : windowLanguages()) {
        QAction* action = language_group_->addAction(languageName(language));
        action->setObjectName(QStringLiteral("language_") + language);
        action->setData(language);
        action->setCheckable(true);
        // The translation is looked up at the click instead of being captured, since the one
        // living now may be gone or replaced by then. With none living, the click switches
        // nothing.
        connect(action, &QAction::triggered, this, [language] {
            if (WindowTranslation* translation = WindowTranslation::current())
                translation->setLanguage(language);
        });
    }
    showCurrentLanguage();
}

// Set again whenever the language changes.
void WindowContextMenu::showTexts()
{
    // Relies on count being the last enumerator: an action placed after it would never get its
    // text here. Values without an item, such as follow_at, give nullptr and are skipped.
    for (int action = 0; action < static_cast<int>(kondrela::KeyAction::count); ++action)
        if (QAction* item = actionFor(static_cast<kondrela::KeyAction>(action)))
            item->setText(keyActionText(static_cast<kondrela::KeyAction>(action)));
}

// The items a key of the list may trigger; nothing for what the form itself
// answers to (a click on the field, the menu's own request).
QAction* WindowContextMenu::actionFor(kondrela::KeyAction action) const
{
    using kondrela::KeyAction;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a new action joins the list.
    switch (action) {
    case KeyAction::open_measuring: return open_action_;
    case KeyAction::follow_next: return follow_next_action_;
    case KeyAction::let_go: return let_go_action_;
    case KeyAction::describe_scene: return describe_scene_action_;
    case KeyAction::slow_motion: return slow_motion_action_;
    case KeyAction::single_frame: return single_frame_action_;
    case KeyAction::copy_link: return copy_link_action_;
    case KeyAction::save_picture: return save_picture_action_;
    case KeyAction::show_keys: return show_keys_action_;
    case KeyAction::show_link_code:
    case KeyAction::open_context_menu:
    case KeyAction::follow_at:
    case KeyAction::count:
        break;
    }
    return nullptr;
}

KeyListDialog* WindowContextMenu::keyList() const
{
    return key_list_;
}

void WindowContextMenu::showKeyList()
{
    // The form owns the dialog. The QPointer turns null by itself if the dialog is deleted, and
    // the next call then makes a new one.
    if (!key_list_)
        key_list_ = new KeyListDialog(form_);
    key_list_->show();
    key_list_->raise();
    key_list_->activateWindow();
}

void WindowContextMenu::savePicture()
{
    // The picture of the moment the user asked, not of when the dialog closes.
    const WindowPicture picture = takeWindowPicture(*form_);
    // A chooser set beforehand takes the place of the save dialog; either way the picture's own
    // name is what gets proposed.
    QString path = picture_file_chooser_
                       ? picture_file_chooser_(picture.name)
                       : QFileDialog::getSaveFileName(form_, tr("Uložit obrázek okna"), picture.name,
                                                      tr("Obrázek PNG (*.png)"));
    if (path.isEmpty())
        return;
    // A name given without an ending gets one: "okno" becomes "okno.png", while "okno.png" stays
    // as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    QString error;
    if (saveWindowPicture(picture, path, &error))
        return;
    // Beside the window, not blocking it: the animation goes on.
    auto* message = new QMessageBox(QMessageBox::Warning, tr("Uložit obrázek okna"),
                                    tr("Obrázek okna se nepodařilo uložit.\n%1").arg(error), QMessageBox::Ok, form_);
    message->setObjectName(QStringLiteral("pictureNotSaved"));
    // open returns at once and no pointer to the box is kept, so the box has to delete itself when
    // closed. Otherwise each failed save would leave one more hidden child on the form.
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

QList<QAction*> WindowContextMenu::languageActions() const
{
    return language_group_->actions();
}

void WindowContextMenu::showCurrentLanguage()
{
    const WindowTranslation* translation = WindowTranslation::current();
    for (QAction* action : language_group_->actions()) {
        action->setEnabled(translation != nullptr);
        // The null test comes first so that a missing translation is not dereferenced. setChecked
        // does not emit triggered, so moving the mark here cannot start another language switch.
        action->setChecked(translation != nullptr && action->data().toString() == translation->language());
    }
}

// The measuring window's sweep is stopped and its workers joined here, while
// the form is being taken down.
WindowContextMenu::~WindowContextMenu() = default;

QAction* WindowContextMenu::openAction() const
{
    return open_action_;
}

// The menu lists the same action objects that the form holds for its shortcuts, without owning
// them, so a new text or key shows in both places.
QMenu* WindowContextMenu::menu()
{
    if (!menu_) {
        menu_ = new QMenu(form_);
        menu_->setObjectName(QStringLiteral("windowContextMenuPopup"));
        menu_->addAction(open_action_);
        menu_->addSeparator();
        menu_->addAction(follow_next_action_);
        menu_->addAction(let_go_action_);
        menu_->addAction(describe_scene_action_);
        menu_->addSeparator();
        menu_->addAction(slow_motion_action_);
        menu_->addAction(single_frame_action_);
        menu_->addSeparator();
        menu_->addAction(copy_link_action_);
        menu_->addSeparator();
        menu_->addAction(save_picture_action_);
        menu_->addSeparator();
        menu_->addAction(show_keys_action_);
        menu_->addSeparator();
        menu_->addActions(language_group_->actions());
        // A click checks its item even when setLanguage then refuses the language. Marking again
        // at each opening puts the check back on the language really in use.
        connect(menu_, &QMenu::aboutToShow, this, &WindowContextMenu::showCurrentLanguage);
    }
    return menu_;
}

MeasuringWindow* WindowContextMenu::measuringWindow() const
{
    return window_.get();
}

void WindowContextMenu::openMeasuringWindow()
{
    // Placed only when first made, so reopening leaves the window where the user has moved it.
    if (!window_) {
        window_ = std::make_unique<MeasuringWindow>(form_);
        placeBesideForm();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// Beside the main window, so that it does not hide the animation it
// measures. The frame's margins are the main window's, as the window manager
// gives both the same; without one they are nil.
void WindowContextMenu::placeBesideForm()
{
    // Without a screen there is no area to fit into, and the window is left to its default
    // position.
    QScreen* screen = form_->screen();
    if (screen == nullptr)
        return;
    const QRect main = form_->frameGeometry();
    // With the frame's left edge at 100 and the contents' at 108, the left margin is 8. The right
    // and bottom edges are subtracted the other way round, so that all four margins come out
    // positive.
    const QMargins margins(form_->geometry().left() - main.left(), form_->geometry().top() - main.top(),
                           main.right() - form_->geometry().right(), main.bottom() - form_->geometry().bottom());
    // The window has not been shown yet, so its style is applied and its size fitted to the
    // contents first; measured earlier, the size would not be the one it opens with.
    window_->ensurePolished();
    window_->adjustSize();
    // A window of 400 by 300 with margins of 8 left, 30 top, 8 right and 8 bottom takes 416 by
    // 338. The frame is what counts, because move places the frame's corner, not that of the
    // contents.
    const QSize frame = window_->size().grownBy(margins);
    window_->move(placeBeside(main, frame, screen->availableGeometry()));
}

// Children that have no menu of their own pass the request on to the form.
bool WindowContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == form_) {
        if (event->type() == QEvent::ContextMenu) {
            // popup returns at once, unlike exec, so the filter does not wait for a choice.
            // Returning true ends the event here and the form gets no request of its own.
            menu()->popup(menuPosition(*static_cast<QContextMenuEvent*>(event)));
            return true;
        }
        // The close event is not consumed: it goes on to the form, which still decides about its
        // own closing.
        if (event->type() == QEvent::Close && window_)
            window_->close();
        // The texts were translated when they were set and do not follow the new language by
        // themselves.
        if (event->type() == QEvent::LanguageChange) {
            showTexts();
            showCurrentLanguage();
        }
    }
    return QObject::eventFilter(watched, event);
}

// From the keyboard the menu opens on the control that has the focus, not
// wherever the mouse happens to be.
QPoint WindowContextMenu::menuPosition(const QContextMenuEvent& event) const
{
    // A request that did not come from the keyboard already carries the right place.
    if (event.reason() != QContextMenuEvent::Keyboard)
        return event.globalPos();
    const QWidget* focused = form_->focusWidget();
    if (focused == nullptr)
        focused = form_;
    // For a control of 200 by 40 whose corner is at 500, 300 on the screen, the menu opens at 599,
    // 319. When nothing in the form has the focus, the middle of the form serves instead.
    return focused->mapToGlobal(focused->rect().center());
}
