#pragma once
// The main window's context menu, which leads to the measuring window, follows
// an electron, slows the model down or steps it, saves a picture of the
// window, and switches the language of every window: the right mouse button
// anywhere on the window or the context-menu key opens it, and the items'
// shortcuts work without it. The shortcuts are the list of keys'
// (session/key_list.h), which F1 and an item show. The window's face stays
// as it is; nothing is added to it.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <key_list.h>

#include <functional>
#include <memory>

class MeasuringWindow;
class QAction;
class QActionGroup;
class QContextMenuEvent;
class QMenu;
class KeyListDialog;
class MainWindow;

class WindowContextMenu : public QObject {
    Q_OBJECT

public:
    static QKeySequence shortcut();

    // Watches `form` for context-menu requests and closes the measuring window with it.
    explicit WindowContextMenu(MainWindow* form);
    ~WindowContextMenu() override;

    QAction* openAction() const;
    // Following one electron: the next one (F) and letting go (Escape).
    QAction* followNextAction() const { return follow_next_action_; }
    QAction* letGoAction() const { return let_go_action_; }
    // One checkable item per language the program offers, each named in
    // itself, in the menu's order; the one of the current language is
    // checked. They switch through the living WindowTranslation and are
    // disabled without one.
    QList<QAction*> languageActions() const;
    // A link to the web page at the window's settings, to the clipboard (L).
    QAction* copyLinkAction() const { return copy_link_action_; }
    // A picture of the window as PNG (Ctrl+S): taken at once, then saved
    // where the file chooser says (by default a save dialog offering the
    // picture's name; an empty answer saves nothing). A failure is shown in
    // a message beside the window.
    QAction* savePictureAction() const { return save_picture_action_; }
    using FileChooser = std::function<QString(const QString& proposedName)>;
    void setPictureFileChooser(FileChooser chooser) { picture_file_chooser_ = std::move(chooser); }
    void savePicture();
    // The list of keys and gestures (F1), and the item and key that open it;
    // no list before it is first opened.
    QAction* showKeysAction() const { return show_keys_action_; }
    KeyListDialog* keyList() const;
    void showKeyList();
    // The item a key of the list triggers, or nullptr.
    QAction* actionFor(kondrela::KeyAction action) const;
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
    void showTexts();

    MainWindow* form_;
    QAction* open_action_;
    QAction* follow_next_action_;
    QAction* describe_scene_action_;
    QAction* let_go_action_;
    QAction* slow_motion_action_;
    QAction* single_frame_action_;
    QAction* copy_link_action_;
    QAction* save_picture_action_;
    FileChooser picture_file_chooser_;
    QAction* show_keys_action_;
    QPointer<KeyListDialog> key_list_;
    QActionGroup* language_group_;
    QPointer<QMenu> menu_;                     // a popup child of the form
    std::unique_ptr<MeasuringWindow> window_;  // a window of its own
};
