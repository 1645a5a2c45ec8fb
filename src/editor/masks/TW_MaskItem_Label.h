#pragma once

#include "editor/masks/TW_MaskItem_Basic.h"

#include <QString>

class TWClass_Font;
class TWClass_LocalizeStrings;

// A static text of a mask page. A macro text is a caption variable or text macro that the editor
// fills; "$%U$" in the text stands for the unit of the field named by Field_Name.
class TWClass_MaskItem_Label : public TWClass_MaskItem_Basic
{
    BORLEX_CLASS(TWClass_MaskItem_Label)

    enum : uint8_t
    {
        PropLabelLocalizeStrings = 2,
        PropFont = 3,
        PropBorder = 4,
        PropIsMacro = 5,
        PropField_Name = 6,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // "Text".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return IsMacro() ? 50 : 21; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_LocalizeStrings* LabelLocalizeStrings() const;
    TWClass_Font* Font() const;
    // 0 none, 1 lowered box, any other value a raised box.
    uint8_t Border() const { return GetPVByte(PropBorder); }
    void SetBorder(uint8_t border) { SetPVByte(PropBorder, border); }
    bool IsMacro() const { return GetPVBoolean(PropIsMacro); }
    void SetIsMacro(bool value) { SetPVBoolean(PropIsMacro, value); }
    QString Field_Name() const { return GetPVString(PropField_Name); }
    void SetField_Name(const QString& name) { SetPVString(PropField_Name, name); }

    // Run-time: the label heads a ground description.
    bool IsGroundDescriptionHeader = false;
};
