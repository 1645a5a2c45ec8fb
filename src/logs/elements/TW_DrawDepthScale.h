#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"
#include "logs/elements/TLogDepthTicks.h"

#include <optional>

class TWClass_DepthScale;

// A vertical depth or elevation scale beside a log: it follows the calculation master of its
// frame, takes the master's pages and depth windows, and draws the ticks and labels of each page.
class TWClass_DrawDepthScale : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawDepthScale)

    enum : uint8_t
    {
        PropDrawParam = 2,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // The element name, else "Depth scale".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 51; }
    QString GetObjName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The property tree opens on the axis.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    // Neither moved nor sized vertically: it follows its master.
    void CheckStyle() override;

    TWClass_DepthScale* DrawParam() const;

    void CalcDraw(TWO_DeviceContext& calcDC) override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    using TWClass_GraphicElementar::GetMinElWide;
    // The requested width, 200 for none, never below 50; no vertical minimum.
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;

    // The page window of one of the master's pages; none without a calculated master.
    std::optional<TLogDepthWindow> PageWindow(int32_t page) const;
    // The layout of one page; false when nothing is drawn on it.
    bool LayoutPage(int32_t page, TLogDepthTicks& ticks) const;

    // Height of one label, set by the calculation.
    int32_t ATextHigh = 0;
};
