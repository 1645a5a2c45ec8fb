/*
 * Switches the inherited EmptyZero property off while the editor is being constructed.
 */
#include "gui/TBorlexNumericEdit.h"

TBorlexNumericEdit::TBorlexNumericEdit(QWidget* parent) : TBorlexCxNumericEdit(parent)
{
    Properties().EmptyZero = false;
}
