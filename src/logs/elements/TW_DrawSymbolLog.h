#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <memory>

class TSVO_SpecialPic;
class TSVO_SpecialPics;
class TWClass_SymbolLog;
class TWClass_SymbolLogDataSource;

// The symbol column of a log: beside the layer column it marks, layer by layer, one kind of
// special property that the layer descriptions carry as dictionary codes (strength, compactness,
// weathering, discontinuities, core, bedding, ...), with up to two marks side by side as the
// dictionary's code graphics define them. It follows the calculation master of its frame.
class TWClass_DrawSymbolLog : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawSymbolLog)

    enum : uint8_t
    {
        PropSymbolLogParams = 2,
    };

    // The draw type of a library symbol: drawn once, on the page that holds the layer's bottom.
    static constexpr uint8_t DrawTypeSymbol = 42;

    // Where the two marks of a layer go, from the column's position and width.
    struct TColumnGeometry
    {
        // Half width of a bar, spacing of the two line marks, centre of the left half.
        int32_t B = 0;
        int32_t A = 0;
        int32_t X1 = 0;
    };
    static TColumnGeometry ColumnGeometry(int32_t xPos, int32_t xWide);
    // A picture reaching the page window [pageBeg, pageEnd] is drawn there, except that one whose
    // first mark is a symbol is drawn only on the page that holds its bottom.
    static bool DrawnOnPage(const TSVO_SpecialPic& picture, double pageBeg, double pageEnd);

    TWClass_DrawSymbolLog();
    ~TWClass_DrawSymbolLog() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // The element name, else "Special symbol".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 40; }
    QString GetObjName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The property tree opens on the data source.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    // Neither moved nor sized vertically: it follows its master.
    void CheckStyle() override;

    TWClass_SymbolLog* SymbolLogParams() const;
    TWClass_SymbolLogDataSource* DataSource() const;

    // The frame object of the data source (1-based in the parameters).
    TWClass_LoadedBorlexObject* DATA_GetObject() const override;
    void MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers) override;
    void ClearElementPictures() override { GrfPics.reset(); }
    void CreateElementPictures() override;
    bool HasPict() const override { return GrfPics != nullptr; }

    void CalcDraw(TWO_DeviceContext& calcDC) override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    void DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world, int32_t actCorner,
                  int32_t byX, int32_t byY) override;
    using TWClass_GraphicElementar::GetMinElWide;
    // The requested width, 20 for none, never below 20; the column adds no depth range. True when
    // there are pictures.
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;
    void LEGEND_AddItems(uint32_t itemTypes, TWClass_LegendItems& destinationItems) override;

    // Run-time: the marked intervals sorted by bottom (none without any) and the translation type
    // of the layer table in use.
    std::unique_ptr<TSVO_SpecialPics> GrfPics;
    uint16_t TrcNumb = 0;
};
