#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <Qt>

#include <cstdint>

// The key combination that switches the measurement data editor to a data type's page: Shift,
// Ctrl and Alt with a letter, or nothing at all.
class TWClass_ShortCut : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ShortCut)

    enum : uint8_t
    {
        PropShift = 1,
        PropCtrl = 2,
        PropAlt = 3,
        PropLetter = 4,
    };

    void InitProperties() override;

    bool Shift() const { return GetPVBoolean(PropShift); }
    void SetShift(bool value) { SetPVBoolean(PropShift, value); }
    bool Ctrl() const { return GetPVBoolean(PropCtrl); }
    void SetCtrl(bool value) { SetPVBoolean(PropCtrl, value); }
    bool Alt() const { return GetPVBoolean(PropAlt); }
    void SetAlt(bool value) { SetPVBoolean(PropAlt, value); }
    QString Letter() const { return GetPVString(PropLetter); }
    void SetLetter(const QString& letter) { SetPVString(PropLetter, letter); }

    // All four properties are equal.
    bool IsSameShortCut(const TWClass_ShortCut& other) const;
    // A letter with at least one of Shift, Ctrl and Alt, or no letter and none of them.
    bool IsValidCombination() const;
    // The shortcut of a key press: Shift, Ctrl and Alt as held and, only while Ctrl or Alt is
    // held, the character of the key (the key's own letter or digit for A to Z and 0 to 9, so that
    // Ctrl+Shift+G is "G" whatever text the keyboard produces; else the key's text in capitals).
    void SetFromKeyPress(Qt::KeyboardModifiers modifiers, int key, const QString& text);
};
