/*
 * Registers the four stored properties of a key combination, and compares, checks and fills them
 * through the class's accessors.
 */
#include "measurements/model/TW_ShortCut.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_ShortCut, TW_Borlex)

void TWClass_ShortCut::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropShift);
    InitProperty<TW_PropertyByte>(PropCtrl);
    InitProperty<TW_PropertyByte>(PropAlt);
    InitProperty<TW_PropertyString>(PropLetter);
}

bool TWClass_ShortCut::IsSameShortCut(const TWClass_ShortCut& other) const
{
    return Shift() == other.Shift() && Ctrl() == other.Ctrl() && Alt() == other.Alt() &&
           Letter() == other.Letter();
}

bool TWClass_ShortCut::IsValidCombination() const
{
    const bool modifier = Shift() || Ctrl() || Alt();
    // Shift alone gives false, since a modifier needs a letter; Ctrl with "G" gives true.
    return Letter().isEmpty() ? !modifier : modifier;
}

void TWClass_ShortCut::SetFromKeyPress(Qt::KeyboardModifiers modifiers, int key, const QString& text)
{
    SetShift(modifiers.testFlag(Qt::ShiftModifier));
    SetCtrl(modifiers.testFlag(Qt::ControlModifier));
    SetAlt(modifiers.testFlag(Qt::AltModifier));
    QString letter;
    // With neither Ctrl nor Alt the letter stays empty, so Shift+G stores Shift alone, which
    // IsValidCombination rejects. The print test keeps control characters out of the letter.
    if (Ctrl() || Alt()) {
        if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
            letter = QChar(static_cast<char16_t>(key));
        else if (!text.isEmpty() && text.front().isPrint())
            letter = text.left(1).toUpper();
    }
    SetLetter(letter);
}
