#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <memory>

class TWClass_GraphicLegend;

// The legend of another element of the same graphic: the layer column, a measured-curve element
// or the legend of the enclosing object frame. It collects nothing itself: it copies the items of
// its source, measures their texts, lets the item list lay out a grid of cells and draws every
// cell through temporary sub-elements (a text and its symbols) inside a framed block.
class TWClass_DrawGraphicLegend : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawGraphicLegend)

    enum : uint8_t
    {
        PropGraphicLegend = 2,
    };

    TWClass_DrawGraphicLegend();
    ~TWClass_DrawGraphicLegend() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // The element name, else "Legend".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 186; }
    QString GetObjName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The property tree opens on the legend options.
    TW_Borlex* TreeViewUI_DefaultClass() override;

    TWClass_GraphicLegend* GraphicLegend() const;

    // Calculated after the ordinary elements, when its source has its items.
    uint8_t GetCalculationLevel() const override { return 1; }
    QString Link_LinkToName() const override;
    bool Link_IsLinkedTo(const QString& linkToName) const override;
    // The items the source element offers as a legend-item producer; none without source.
    TWClass_LegendItems* FindLegendItems() const;

    void CalcDraw(TWO_DeviceContext& calcDC) override;
    bool DRAW_UseDrawElements() const override { return true; }
    void DRAW_GetElementList(TW_Borlex* elementList, const TWO_System& world, uint8_t layer) override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;

    // Run-time: the copy of the source's items with their laid-out rectangles, the legend frame
    // and the horizontal shifts of the alignment.
    TWClass_LegendItems* RuntimeLegendItems() const;
    TWRect m_Rahmen;
    int32_t m_XDiff1 = 0;
    int32_t m_XDiff2 = 0;

private:
    std::unique_ptr<TWClass_LegendItems> m_RuntimeLegendItems;
};
