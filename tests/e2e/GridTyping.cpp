#include "GridTyping.h"

#include "TBorlexWindowDriver.h"

#include "editor/grid/TBorlexCxTableView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace GridTyping {

// Types the text key by key wherever the focus is: into an open cell editor, or into the focused
// cell, which opens its editor with the first key.
void TypeKeys(TBorlexWindowDriver& driver, const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the focus for \"" << text.toStdString() << '"';
        QTest::keyClick(target, char(c.unicode()));
    }
    driver.Settle();
}

void PressKey(TBorlexWindowDriver& driver, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the focus for the key " << key;
    QTest::keyClick(target, key, modifiers);
    driver.Settle();
}

int FieldIndex(const TBorlexCxGrid& grid, const QString& field)
{
    // The shown level's table: a detail level has fields of its own.
    const TWClass_Table* table = grid.ShownView() ? grid.ShownView()->BorlexTable() : grid.Table();
    return int(table->TableStructure()->FieldDefs()->FindFieldIndex(field));
}

// A single click on the cell of the focused row: the cell becomes the current one.
void ClickCell(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, const QString& field)
{
    const QModelIndex index = grid.model()->index(grid.FocusedRow(), FieldIndex(grid, field));
    grid.scrollTo(index);
    const QPoint global = grid.viewport()->mapToGlobal(grid.visualRect(index).center());
    // The click goes to what the user sees there (the fixed band lies over the first columns).
    QWidget* shown = QApplication::widgetAt(global);
    QWidget* receiver = shown && grid.isAncestorOf(shown) ? shown : grid.viewport();
    QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFromGlobal(global));
    driver.Settle();
}

// The cell editor the grid shows; none.
QLineEdit* ShownCellEditor(const TBorlexCxGrid& grid)
{
    for (QLineEdit* line : grid.viewport()->findChildren<QLineEdit*>())
        if (line->isVisible())
            return line;
    return nullptr;
}

} // namespace GridTyping
