#pragma once
// The list of every key and gesture the window answers to
// (session/key_list.h), in the window's language: what F1 and the context
// menu's entry open. The same texts name the context menu's items, and the
// same keys are their shortcuts.

#include <key_list.h>

#include <QDialog>
#include <QKeySequence>
#include <QString>

class QTableWidget;

// What an action does, and how a key or gesture is named, in the language now.
QString keyActionText(kondrela::KeyAction action);
QString keyEntryText(const kondrela::KeyEntry& entry);
// The key of a key entry as Qt knows it; empty for a gesture.
QKeySequence keySequence(const kondrela::KeyEntry& entry);

class KeyListDialog : public QDialog {
    Q_OBJECT

public:
    explicit KeyListDialog(QWidget* parent);

    // The list's rows as shown: the key or gesture and what it does.
    QTableWidget* table() const { return table_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showTexts();

    QTableWidget* table_;
};
