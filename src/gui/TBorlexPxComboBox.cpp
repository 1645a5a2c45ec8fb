/*
 * Keeps an editable list whose typed text survives a change of items, and hands spell checking and
 * insertion to its line edit.
 */
#include "gui/TBorlexPxComboBox.h"

#include <QLineEdit>

TBorlexPxComboBox::TBorlexPxComboBox(QWidget* parent) : TBorlexComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

QStringList TBorlexPxComboBox::ComboBoxEditItems() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TBorlexPxComboBox::SetComboItems(const QStringList& items)
{
    // clear() empties the edit field too, so the text is saved first and put back last.
    const QString text = currentText();
    clear();
    addItems(items);
    setEditText(text);
}

void TBorlexPxComboBox::SetSpellCheckHandler(bool enable, const TOnSpellCheck& handler)
{
    ::SetSpellCheckHandler(lineEdit(), this, enable, handler);
}

void TBorlexPxComboBox::InsertTextAtCursor(const QString& text, int length)
{
    // There is no line edit while the box is not editable.
    if (lineEdit())
        ::InsertTextAtCursor(lineEdit(), text, length);
}
