#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <QString>

class TWClass_SectionHorScale;

// The horizontal scale bar below or above a cross section: a bar of a round world length with
// ticks and labels, drawn through plain lines, rectangles and texts of the owning graphic.
class TWClass_DrawSectionHorScale : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawSectionHorScale)

    enum : uint8_t
    {
        PropSectionHorScale = 2,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // The graphic ident after creation and loading.
    void CheckPropertyValues() override;
    // Nothing is pasted onto it.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // "Horizontal scale".
    QString GetObjName() const override;
    QString GetUserClassName() const override { return GetObjName(); }
    int32_t ClassImageIndex() const override { return 6; }
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    // The labels reach beyond the bar.
    TWRect CalculateScreenRefreshRectangle() override;
    // The bar's round world length, its paper length and its unit.
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    // Calculated, and drawn through its element list.
    bool DRAW_UseDrawElements() const override;
    void DRAW_GetElementList(TW_Borlex* elementList, const TWO_System& world, uint8_t layer) override;

    TWClass_SectionHorScale* SectionHorScale() const;
    // The world length of the bar, its unit and its paper length, as CalcDraw worked them out.
    void CalculateLength();

    double FDisplayWorldUnits = 0;
    int32_t FDisplayLength = 0;
    QString FFinalUnitSymbol;
};
