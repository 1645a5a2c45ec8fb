#pragma once

// Header only: typing into a field as a user does, for tests that bind frames without a window
// driver. Files take it with "using FieldTyping::TypeInto;" in their own namespace.

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTableView>
#include <QTest>

namespace FieldTyping {

// Replaces the field's text as a user does: everything selected, the text typed key by key (an
// empty text deletes the selection), the field left by Tab.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

// A grid's cell clicked, the text typed key by key into whatever has the focus then (the cell opens
// its editor with the first key), the cell left by Tab.
inline void TypeIntoCell(QTableView& grid, int row, int column, const QString& text)
{
    QApplication::setActiveWindow(grid.window());
    const QModelIndex index = grid.model()->index(row, column);
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    QApplication::processEvents();
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            return;
        QTest::keyClick(target, char(c.unicode()));
    }
    if (QWidget* target = QApplication::focusWidget())
        QTest::keyClick(target, Qt::Key_Tab);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace FieldTyping
