#include "measuring_menu.h"

#include "main_window.h"
#include "measuring_window.h"
#include "window_language.h"
#include "window_placement.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>

QKeySequence MeasuringMenu::shortcut()
{
    return QKeySequence(Qt::CTRL | Qt::Key_M);
}

MeasuringMenu::MeasuringMenu(MainWindow* form)
    : QObject(form)
    , form_(form)
    , open_action_(new QAction(tr("Měření proudu…"), this))
    , language_group_(new QActionGroup(this))
{
    setObjectName(QStringLiteral("measuringMenu"));
    open_action_->setObjectName(QStringLiteral("openMeasuringWindow"));
    open_action_->setShortcut(shortcut());
    open_action_->setShortcutVisibleInContextMenu(true);
    connect(open_action_, &QAction::triggered, this, &MeasuringMenu::openMeasuringWindow);
    // A window's actions are where its shortcuts live; the form draws none of them.
    form_->addAction(open_action_);
    form_->installEventFilter(this);

    for (const QString& language : windowLanguages()) {
        QAction* action = language_group_->addAction(languageName(language));
        action->setObjectName(QStringLiteral("language_") + language);
        action->setData(language);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [language] {
            if (WindowTranslation* translation = WindowTranslation::current())
                translation->setLanguage(language);
        });
    }
    showCurrentLanguage();
}

QList<QAction*> MeasuringMenu::languageActions() const
{
    return language_group_->actions();
}

void MeasuringMenu::showCurrentLanguage()
{
    const WindowTranslation* translation = WindowTranslation::current();
    for (QAction* action : language_group_->actions()) {
        action->setEnabled(translation != nullptr);
        action->setChecked(translation != nullptr && action->data().toString() == translation->language());
    }
}

// The measuring window's sweep is stopped and its workers joined here, while
// the form is being taken down.
MeasuringMenu::~MeasuringMenu() = default;

QAction* MeasuringMenu::openAction() const
{
    return open_action_;
}

QMenu* MeasuringMenu::menu()
{
    if (!menu_) {
        menu_ = new QMenu(form_);
        menu_->setObjectName(QStringLiteral("measuringContextMenu"));
        menu_->addAction(open_action_);
        menu_->addSeparator();
        menu_->addActions(language_group_->actions());
        connect(menu_, &QMenu::aboutToShow, this, &MeasuringMenu::showCurrentLanguage);
    }
    return menu_;
}

MeasuringWindow* MeasuringMenu::measuringWindow() const
{
    return window_.get();
}

void MeasuringMenu::openMeasuringWindow()
{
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
void MeasuringMenu::placeBesideForm()
{
    QScreen* screen = form_->screen();
    if (screen == nullptr)
        return;
    const QRect main = form_->frameGeometry();
    const QMargins margins(form_->geometry().left() - main.left(), form_->geometry().top() - main.top(),
                           main.right() - form_->geometry().right(), main.bottom() - form_->geometry().bottom());
    window_->ensurePolished();
    window_->adjustSize();
    const QSize frame = window_->size().grownBy(margins);
    window_->move(placeBeside(main, frame, screen->availableGeometry()));
}

// Children that have no menu of their own pass the request on to the form.
bool MeasuringMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == form_) {
        if (event->type() == QEvent::ContextMenu) {
            menu()->popup(menuPosition(*static_cast<QContextMenuEvent*>(event)));
            return true;
        }
        if (event->type() == QEvent::Close && window_)
            window_->close();
        if (event->type() == QEvent::LanguageChange) {
            open_action_->setText(tr("Měření proudu…"));
            showCurrentLanguage();
        }
    }
    return QObject::eventFilter(watched, event);
}

// From the keyboard the menu opens on the control that has the focus, not
// wherever the mouse happens to be.
QPoint MeasuringMenu::menuPosition(const QContextMenuEvent& event) const
{
    if (event.reason() != QContextMenuEvent::Keyboard)
        return event.globalPos();
    const QWidget* focused = form_->focusWidget();
    if (focused == nullptr)
        focused = form_;
    return focused->mapToGlobal(focused->rect().center());
}
