#include "measuring_menu.h"

#include "main_window.h"
#include "measuring_window.h"
#include "window_placement.h"

#include <QAction>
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
    , follow_next_action_(new QAction(tr("Sledovat další elektron"), this))
    , let_go_action_(new QAction(tr("Pustit sledovaný elektron"), this))
    , slow_motion_action_(new QAction(tr("Zpomalit (1, 1/2, 1/5, 1/10)"), this))
    , single_frame_action_(new QAction(tr("Jeden snímek (když animace stojí)"), this))
    , copy_link_action_(new QAction(tr("Kopírovat odkaz na toto nastavení"), this))
{
    setObjectName(QStringLiteral("measuringMenu"));
    open_action_->setObjectName(QStringLiteral("openMeasuringWindow"));
    open_action_->setShortcut(shortcut());
    open_action_->setShortcutVisibleInContextMenu(true);
    connect(open_action_, &QAction::triggered, this, &MeasuringMenu::openMeasuringWindow);
    // A window's actions are where its shortcuts live; the form draws none of them.
    form_->addAction(open_action_);
    follow_next_action_->setObjectName(QStringLiteral("followNextElectron"));
    follow_next_action_->setShortcut(QKeySequence(Qt::Key_F));
    follow_next_action_->setShortcutVisibleInContextMenu(true);
    connect(follow_next_action_, &QAction::triggered, form_, &MainWindow::followNext);
    let_go_action_->setObjectName(QStringLiteral("letGoElectron"));
    let_go_action_->setShortcut(QKeySequence(Qt::Key_Escape));
    let_go_action_->setShortcutVisibleInContextMenu(true);
    connect(let_go_action_, &QAction::triggered, form_, &MainWindow::letGo);
    slow_motion_action_->setObjectName(QStringLiteral("slowMotion"));
    slow_motion_action_->setShortcut(QKeySequence(Qt::Key_S));
    slow_motion_action_->setShortcutVisibleInContextMenu(true);
    connect(slow_motion_action_, &QAction::triggered, form_, &MainWindow::slowDownNext);
    single_frame_action_->setObjectName(QStringLiteral("singleFrame"));
    single_frame_action_->setShortcut(QKeySequence(Qt::Key_Period));
    single_frame_action_->setShortcutVisibleInContextMenu(true);
    connect(single_frame_action_, &QAction::triggered, form_, &MainWindow::showSingleFrame);
    form_->addAction(slow_motion_action_);
    form_->addAction(single_frame_action_);
    form_->addAction(follow_next_action_);
    form_->addAction(let_go_action_);
    copy_link_action_->setObjectName(QStringLiteral("copyStartLink"));
    copy_link_action_->setShortcut(QKeySequence(Qt::Key_L));
    copy_link_action_->setShortcutVisibleInContextMenu(true);
    connect(copy_link_action_, &QAction::triggered, form_, &MainWindow::copyStartLink);
    form_->addAction(copy_link_action_);
    form_->installEventFilter(this);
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
        menu_->addAction(follow_next_action_);
        menu_->addAction(let_go_action_);
        menu_->addSeparator();
        menu_->addAction(slow_motion_action_);
        menu_->addAction(single_frame_action_);
        menu_->addSeparator();
        menu_->addAction(copy_link_action_);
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
