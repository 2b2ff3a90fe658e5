#pragma once
// The main window's context menu, which leads to the measuring window and
// switches the language of every window: the right mouse button anywhere on
// the window or the context-menu key opens it, and the measuring item's
// shortcut works without it. The window's face stays as it is; nothing is
// added to it.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class MeasuringWindow;
class QAction;
class QActionGroup;
class QContextMenuEvent;
class QMenu;
class MainWindow;

class MeasuringMenu : public QObject {
    Q_OBJECT

public:
    static QKeySequence shortcut();

    // Watches `form` for context-menu requests and closes the measuring window with it.
    explicit MeasuringMenu(MainWindow* form);
    ~MeasuringMenu() override;

    QAction* openAction() const;
    // One checkable item per language the program offers, each named in
    // itself, in the menu's order; the one of the current language is
    // checked. They switch through the living WindowTranslation and are
    // disabled without one.
    QList<QAction*> languageActions() const;
    // The context menu; made when first asked for.
    QMenu* menu();
    // The one measuring window of the form, or nothing before it is first opened.
    MeasuringWindow* measuringWindow() const;
    // Opens the measuring window, or brings it to the front when it is open.
    void openMeasuringWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBesideForm();
    QPoint menuPosition(const QContextMenuEvent& event) const;
    void showCurrentLanguage();

    MainWindow* form_;
    QAction* open_action_;
    QActionGroup* language_group_;
    QPointer<QMenu> menu_;                     // a popup child of the form
    std::unique_ptr<MeasuringWindow> window_;  // a window of its own
};
