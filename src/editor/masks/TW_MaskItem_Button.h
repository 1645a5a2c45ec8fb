#pragma once

#include "editor/masks/TW_MaskItem_Basic.h"

#include <QString>

class TWClass_LocalizeStrings;

// A button of a mask page; the editor's special actions recognise it by its ButtonID.
class TWClass_MaskItem_Button : public TWClass_MaskItem_Basic
{
    BORLEX_CLASS(TWClass_MaskItem_Button)

    enum : uint8_t
    {
        PropLabelLocalizeStrings = 2,
        PropButtonID = 3,
    };

    void InitProperties() override;
    // "Button".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 15; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_LocalizeStrings* LabelLocalizeStrings() const;
    uint8_t ButtonID() const { return GetPVByte(PropButtonID); }
    void SetButtonID(uint8_t id) { SetPVByte(PropButtonID, id); }
};
