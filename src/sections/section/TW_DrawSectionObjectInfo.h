#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <QString>

#include <cstdint>

class TWClass_SectionObjectInfo;

// The distance ruler of a cross section: a framed band with a caption and one text per object
// (by default the distance to the next object), drawn through plain elements of the graphic.
class TWClass_DrawSectionObjectInfo : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawSectionObjectInfo)

    enum : uint8_t
    {
        PropSectionObjectInfo = 2,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void CheckPropertyValues() override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // "Distance ruler".
    QString GetObjName() const override;
    QString GetUserClassName() const override { return GetObjName(); }
    int32_t ClassImageIndex() const override { return 407; }
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    bool DRAW_UseDrawElements() const override;
    void DRAW_GetElementList(TW_Borlex* elementList, const TWO_System& world, uint8_t layer) override;

    TWClass_SectionObjectInfo* SectionObjectInfo() const;

    // The height of the last measured text line (page units).
    int32_t FLastTextHeight = 0;
};
