/*
 * Turns the shared table of keys and gestures into translated texts and Qt shortcuts, and shows it
 * as a two-column table. An action or gesture is first mapped to a translation context and a
 * source text; the translation is looked up when a caller asks, so a call answers in the language
 * of that moment. The dialog keeps no master copy of its texts: it builds its rows from key_list()
 * when constructed and again on a language change, then fixes the table to the size of its
 * contents.
 */
#include "key_list_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The two arguments of a translation lookup. Both point to string literals, so a Text may be
// copied and kept freely.
struct Text {
    const char* context;
    const char* source;
};

// The context menu's items keep their messages in its context; the page's
// texts name the same messages (translations/page_texts.js).
Text textOf(kondrela::KeyAction action)
{
    using kondrela::KeyAction;
    switch (action) {
    case KeyAction::open_measuring:
        return {"WindowContextMenu", QT_TRANSLATE_NOOP("WindowContextMenu", "Měření proudu…")};
    case KeyAction::follow_next:
        return {"WindowContextMenu", QT_TRANSLATE_NOOP("WindowContextMenu", "Sledovat další elektron")};
    case KeyAction::let_go:
        return {"WindowContextMenu", QT_TRANSLATE_NOOP("WindowContextMenu", "Pustit sledovaný elektron")};
    case KeyAction::describe_scene:
        return {"WindowContextMenu", QT_TRANSLATE_NOOP("WindowContextMenu", "Popsat dění")};
    case KeyAction::slow_motion:
        return {"WindowContextMenu", QT_TRANSLATE_NOOP("WindowContextMenu", "Zpomalit (1, 1/2, 1/5, 1/10)")};
    case KeyAction::single_frame:
        return {"WindowContextMenu", QT_TRANSLATE_NOOP("WindowContextMenu", "Jeden snímek (když animace stojí)")};
    case KeyAction::copy_link:
        return {"WindowContextMenu", QT_TRANSLATE_NOOP("WindowContextMenu", "Kopírovat odkaz na toto nastavení")};
    case KeyAction::show_link_code:
        // The one text here without a QT_TRANSLATE_NOOP mark, so lupdate does not collect it from
        // this line.
        return {"KondrelaPage", "Ukázat odkaz jako QR kód"};
    case KeyAction::save_picture:
        return {"WindowContextMenu", QT_TRANSLATE_NOOP("WindowContextMenu", "Uložit obrázek okna…")};
    case KeyAction::show_keys:
        return {"KeyList", QT_TRANSLATE_NOOP("KeyList", "Klávesy, myš a dotyk…")};
    case KeyAction::open_context_menu:
        return {"KeyList", QT_TRANSLATE_NOOP("KeyList", "Otevřít místní nabídku")};
    case KeyAction::follow_at:
        return {"KeyList", QT_TRANSLATE_NOOP("KeyList", "Sledovat ho, a je-li už sledovaný, pustit ho")};
    // Naming count instead of adding a default lets the compiler warn of an action that has no
    // text yet.
    case KeyAction::count:
        break;
    }
    return {"", ""};
}

Text textOf(kondrela::Gesture gesture)
{
    using kondrela::Gesture;
    switch (gesture) {
    case Gesture::context_menu_key:
        return {"KeyList", QT_TRANSLATE_NOOP("KeyList", "Klávesa místní nabídky")};
    case Gesture::click_field:
        return {"KeyList", QT_TRANSLATE_NOOP("KeyList", "Klepnutí na elektron (myší nebo prstem)")};
    case Gesture::right_click:
        return {"KeyList", QT_TRANSLATE_NOOP("KeyList", "Pravé tlačítko myši")};
    case Gesture::long_touch:
        return {"KeyList", QT_TRANSLATE_NOOP("KeyList", "Dlouhý dotek prstem")};
    // A key entry has no wording here: keyEntryText names it through key_text and never asks for
    // this case.
    case Gesture::key:
    case Gesture::count:
        break;
    }
    return {"", ""};
}

QString translated(Text text)
{
    return QCoreApplication::translate(text.context, text.source);
}

Qt::Key qtKey(kondrela::Key key)
{
    using kondrela::Key;
    switch (key) {
    case Key::f1: return Qt::Key_F1;
    case Key::escape: return Qt::Key_Escape;
    case Key::period: return Qt::Key_Period;
    case Key::d: return Qt::Key_D;
    case Key::f: return Qt::Key_F;
    case Key::l: return Qt::Key_L;
    case Key::m: return Qt::Key_M;
    case Key::q: return Qt::Key_Q;
    case Key::s: return Qt::Key_S;
    case Key::none: break;
    }
    return Qt::Key_unknown;
}

} // namespace

QString keyActionText(kondrela::KeyAction action)
{
    return translated(textOf(action));
}

QString keyEntryText(const kondrela::KeyEntry& entry)
{
    if (entry.gesture == kondrela::Gesture::key)
        return QString::fromStdString(kondrela::key_text(entry));
    return translated(textOf(entry.gesture));
}

QKeySequence keySequence(const kondrela::KeyEntry& entry)
{
    if (entry.gesture != kondrela::Gesture::key)
        return {};
    // With control set, Key::q gives Ctrl+Q, otherwise plain Q. The second arm is wrapped because
    // both arms need one type, and Qt::CTRL joined with a key is already a QKeyCombination.
    return QKeySequence(entry.control ? Qt::CTRL | qtKey(entry.key) : QKeyCombination(qtKey(entry.key)));
}

KeyListDialog::KeyListDialog(QWidget* parent)
    : QDialog(parent)
    , table_(new QTableWidget(this))
{
    setObjectName(QStringLiteral("keyListDialog"));
    table_->setObjectName(QStringLiteral("keyList"));
    table_->setColumnCount(2);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    showTexts();
}

void KeyListDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    QDialog::changeEvent(event);
}

// The desktop's entries only: what the page alone answers to is not listed here.
void KeyListDialog::showTexts()
{
    // The menu entry's ellipsis is dropped, so "Klávesy, myš a dotyk…" gives the title "Klávesy,
    // myš a dotyk".
    setWindowTitle(keyActionText(kondrela::KeyAction::show_keys).remove(QStringLiteral("…")));
    // Removing the rows deletes their items too, so a language change does not append a second
    // list to the first.
    table_->setRowCount(0);
    for (const kondrela::KeyEntry& entry : kondrela::key_list()) {
        // front_ends is a bit set: an entry shared with another front end still passes when the
        // desktop bit is on.
        if (!(entry.front_ends & kondrela::kDesktop))
            continue;
        const int row = table_->rowCount();
        table_->insertRow(row);
        table_->setItem(row, 0, new QTableWidgetItem(keyEntryText(entry)));
        table_->setItem(row, 1, new QTableWidgetItem(keyActionText(entry.action).remove(QStringLiteral("…"))));
    }
    // The sizes come from the texts just set, so this must follow the loop and precede the
    // measuring below.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // A header's length is the sum of its column widths or row heights, even while it is hidden;
    // the frame counts once for each side.
    const int width = table_->horizontalHeader()->length() + 2 * table_->frameWidth();
    const int height = table_->verticalHeader()->length() + 2 * table_->frameWidth();
    table_->setMinimumSize(width, height);
    table_->setMaximumSize(width, height);
    adjustSize();
}
