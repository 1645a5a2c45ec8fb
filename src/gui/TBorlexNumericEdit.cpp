#include "shell/ui/TBorlexNumericEdit.h"

TBorlexNumericEdit::TBorlexNumericEdit(QWidget* parent) : TBorlexCxNumericEdit(parent)
{
    Properties().EmptyZero = false;
}
