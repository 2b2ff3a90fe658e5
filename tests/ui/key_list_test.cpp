// The list of keys and gestures against the window: every key the window
// answers to, through a shortcut or its own key handling, is in the list
// with the action it does, and nothing else; F1 and the context menu's entry
// open the list in the window's language, and it follows a switch.

#include "key_list_dialog.h"
#include "main_window.h"
#include "window_context_menu.h"
#include "window_language.h"

#include <key_list.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcutEvent>
#include <QTableWidget>
#include <QTest>

#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace {

// What the window did with each key pressed while it watched: which action a
// shortcut triggered (taken away before it acts, so that no window opens
// between keys), or that the focused form took the key itself.
class KeyWatch : public QObject {
public:
    explicit KeyWatch(QWidget* form)
        : form_(form)
    {
        qApp->installEventFilter(this);
    }
    ~KeyWatch() override { qApp->removeEventFilter(this); }

    QObject* shortcutReceiver = nullptr;
    bool formTookKey = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut) {
            shortcutReceiver = watched;
            return true;
        }
        if (event->type() == QEvent::KeyPress && watched == form_ && !inside_) {
            // A copy sent on instead of it tells whether the form accepted it.
            const auto* press = static_cast<QKeyEvent*>(event);
            QKeyEvent copy(QEvent::KeyPress, press->key(), press->modifiers(), press->text(), press->isAutoRepeat());
            inside_ = true;
            QApplication::sendEvent(form_, &copy);
            inside_ = false;
            formTookKey = copy.isAccepted();
            return true;
        }
        return false;
    }

private:
    QWidget* form_;
    bool inside_ = false;
};

WindowContextMenu& menuOf(MainWindow& form)
{
    auto* menu = form.findChild<WindowContextMenu*>();
    if (menu == nullptr)
        throw std::runtime_error("the window has no context menu");
    return *menu;
}

// Every key a keyboard commonly has but the controls' own (Tab moves the
// focus, the context-menu key is the platform's request) and the modifiers
// the window could be given.
std::vector<Qt::Key> keysToTry()
{
    std::vector<Qt::Key> keys;
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        keys.push_back(static_cast<Qt::Key>(key));
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        keys.push_back(static_cast<Qt::Key>(key));
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key)
        keys.push_back(static_cast<Qt::Key>(key));
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Period, Qt::Key_Comma, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Slash,
                        Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Delete,
                        Qt::Key_Insert, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left,
                        Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Pause, Qt::Key_Print})
        keys.push_back(key);
    return keys;
}

class KeyListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void TearDown() override
    {
        if (KeyListDialog* list = menuOf(form).keyList())
            list->close();
    }

    KeyListDialog* pressF1()
    {
        QApplication::setActiveWindow(&form);
        QTest::keyClick(&form, Qt::Key_F1);
        KeyListDialog* list = menuOf(form).keyList();
        EXPECT_NE(list, nullptr) << "F1 opened no list";
        if (list != nullptr) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 2000));
        }
        return list;
    }

    MainWindow form;
};

TEST_F(KeyListTest, EveryKeyTheWindowAnswersToIsListedWithItsAction)
{
    // Each key with the name of the action it triggers.
    std::map<std::string, std::string> listed;
    for (const kondrela::KeyEntry& entry : kondrela::key_list())
        if (entry.gesture == kondrela::Gesture::key && (entry.front_ends & kondrela::kDesktop)) {
            const QAction* action = menuOf(form).actionFor(entry.action);
            ASSERT_NE(action, nullptr) << kondrela::key_text(entry) << " triggers nothing on the desktop";
            listed[keySequence(entry).toString().toStdString()] = action->objectName().toStdString();
        }
    ASSERT_FALSE(listed.empty());

    // Keys the window has no use for reach the form, which must not take them.
    form.setFocus();
    KeyWatch watch(&form);
    std::map<std::string, std::string> handled;
    for (Qt::Key key : keysToTry())
        for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers(Qt::ControlModifier),
                                               Qt::KeyboardModifiers(Qt::ShiftModifier),
                                               Qt::KeyboardModifiers(Qt::AltModifier),
                                               Qt::ControlModifier | Qt::ShiftModifier}) {
            const QKeySequence pressed(QKeyCombination(modifiers, key));
            SCOPED_TRACE(pressed.toString().toStdString());
            watch.shortcutReceiver = nullptr;
            watch.formTookKey = false;
            QTest::keyClick(&form, key, modifiers);
            EXPECT_FALSE(watch.formTookKey) << "the window takes a key the list does not have";
            if (watch.shortcutReceiver != nullptr) {
                const QString name = watch.shortcutReceiver->objectName();
                handled[pressed.toString().toStdString()] =
                    (name.isEmpty() ? QString::fromLatin1(watch.shortcutReceiver->metaObject()->className()) : name)
                        .toStdString();
            }
        }
    EXPECT_EQ(handled, listed);
}

TEST_F(KeyListTest, F1AndTheMenuEntryOpenTheListOfTheDesktopsEntries)
{
    QAction* entry = menuOf(form).showKeysAction();
    EXPECT_TRUE(menuOf(form).menu()->actions().contains(entry));
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F1));
    KeyListDialog* list = pressF1();
    ASSERT_NE(list, nullptr);

    // The page's own (the QR code, a long touch) are not the window's.
    std::vector<QString> keys;
    for (int row = 0; row < list->table()->rowCount(); ++row)
        keys.push_back(list->table()->item(row, 0)->text());
    const std::vector<QString> expected = {
        QStringLiteral("F1"), QStringLiteral("Ctrl+M"), QStringLiteral("F"), QStringLiteral("Esc"),
        QStringLiteral("D"), QStringLiteral("S"), QStringLiteral("."), QStringLiteral("L"), QStringLiteral("Ctrl+S"),
        QStringLiteral("Klávesa místní nabídky"), QStringLiteral("Klepnutí na elektron (myší nebo prstem)"),
        QStringLiteral("Pravé tlačítko myši")};
    EXPECT_EQ(keys, expected);

    list->close();
    entry->trigger();
    EXPECT_EQ(menuOf(form).keyList(), list) << "the entry opens the same list";
    EXPECT_TRUE(list->isVisible());
}

// The list and the menu say each action in the same words, in every language,
// and the open list follows a switch.
TEST_F(KeyListTest, ListFollowsTheWindowsLanguage)
{
    struct Case {
        QString language;
        QString title;
        QString followNext;
    };
    const Case cases[] = {
        {kCzech, QStringLiteral("Klávesy, myš a dotyk"), QStringLiteral("Sledovat další elektron")},
        {kEnglish, QStringLiteral("Keys, mouse and touch"), QStringLiteral("Follow the next electron")},
        {QStringLiteral("de"), QStringLiteral("Tasten, Maus und Berührung"), QStringLiteral("Nächstes Elektron verfolgen")},
        {QStringLiteral("uk"), QStringLiteral("Клавіші, миша й дотик"), QStringLiteral("Стежити за наступним електроном")},
    };
    WindowTranslation texts(kCzech);
    KeyListDialog* list = pressF1();
    ASSERT_NE(list, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        ASSERT_TRUE(texts.setLanguage(c.language));
        EXPECT_EQ(list->windowTitle(), c.title);
        QTableWidget* table = list->table();
        ASSERT_EQ(table->item(2, 0)->text(), QStringLiteral("F"));
        EXPECT_EQ(table->item(2, 1)->text(), c.followNext);
        EXPECT_EQ(menuOf(form).followNextAction()->text(), c.followNext);
        for (int row = 0; row < table->rowCount(); ++row)
            EXPECT_FALSE(table->item(row, 1)->text().isEmpty()) << "row " << row;
    }
}

// A second entry for a key a front-end already has would never be reached.
TEST(KeyList, EachKeyHasOneEntryOnEachFrontEnd)
{
    const std::span<const kondrela::KeyEntry> list = kondrela::key_list();
    for (const kondrela::FrontEnds front_end : {kondrela::kDesktop, kondrela::kPage})
        for (auto entry = list.begin(); entry != list.end(); ++entry) {
            if (entry->gesture != kondrela::Gesture::key || !(entry->front_ends & front_end))
                continue;
            SCOPED_TRACE(kondrela::key_text(*entry));
            EXPECT_FALSE(kondrela::key_name(entry->key).empty());
            for (auto other = std::next(entry); other != list.end(); ++other)
                EXPECT_FALSE(other->gesture == kondrela::Gesture::key && (other->front_ends & front_end)
                             && other->key == entry->key && other->control == entry->control);
        }
}

} // namespace
