#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"
#include "logs/elements/TGWaterLayout.h"

#include <memory>

class TSVO_GWaterPics;
class TWClass_GWater;

// The groundwater column of a log: the levels of one object's readings beside the layer column,
// with tag lines, signs of the description standard, depth and date texts and the arrows of
// fallen, risen, seeping and layered water. It follows the calculation master of its frame.
class TWClass_DrawGWater : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawGWater)

    enum : uint8_t
    {
        PropGWaterParams = 2,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // The element name, else "Groundwater".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 78; }
    QString GetObjName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The property tree opens on the text options.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    // Neither moved nor sized vertically: it follows its master.
    void CheckStyle() override;

    TWClass_GWater* GWaterParams() const;

    // The frame object of the data source (1-based in the parameters).
    TWClass_LoadedBorlexObject* DATA_GetObject() const override;
    void MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers) override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    bool HasPict() const override { return GWPics != nullptr; }
    bool UseAbsoluteTiefenText() const override;
    bool UseAngleTiefenText() const override;

    void CalcDraw(TWO_DeviceContext& calcDC) override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    using TWClass_GraphicElementar::GetMinElWide;
    // The requested width, 200 for none, never below 50; true when there are levels.
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;
    void LEGEND_AddItems(uint32_t itemTypes, TWClass_LegendItems& destinationItems) override;

    // The page window and settings of the layout of one page; false when it cannot be drawn.
    bool PreparePage(int32_t page, TGWaterPage& window) const;

    // Run-time: the levels (none without readings), the description standard of the signs, the least
    // distance of two texts and the object's elevation.
    std::unique_ptr<TSVO_GWaterPics> GWPics;
    uint8_t DrawTRC = 1;
    int32_t ATextHigh = 0;
    double NNHoehe = 0.0;
};
