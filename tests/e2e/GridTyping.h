#pragma once

#include <QString>
#include <Qt>

class QLineEdit;
class TBorlexCxGrid;
class TBorlexWindowDriver;

// How the tests of this folder type into a data grid, as a user does with the keyboard and mouse.
namespace GridTyping {

// Types the text key by key wherever the focus is: into an open cell editor, or into the focused
// cell, which opens its editor with the first key.
void TypeKeys(TBorlexWindowDriver& driver, const QString& text);
void PressKey(TBorlexWindowDriver& driver, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
int FieldIndex(const TBorlexCxGrid& grid, const QString& field);
// A single click on the cell of the focused row: the cell becomes the current one.
void ClickCell(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, const QString& field);
// The cell editor the grid shows; none.
QLineEdit* ShownCellEditor(const TBorlexCxGrid& grid);

} // namespace GridTyping
