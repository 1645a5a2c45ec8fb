#pragma once

#include "foundation/util/W3_TC.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "logs/elements/TLogImagePage.h"
#include "logs/elements/TLogLayerDepthIndex.h"
#include "queries/layerqueries/SV_QTC.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGO_SectionTool;
class TLogArchivePictures;
class TSVO_ComponentPics;
class TSVO_LayerPic;
class TSVO_LayerPics;
class TSVO_LayerTexts;
class TSVO_SubLayerTexts;
class TSVO_UserBreakText;
class TSVO_WellPics;
class TWClass_BorlexObject;
class TWClass_DocumentItem;
class TWClass_Font;
class TWClass_LegendItems;
class TWClass_Log;
class TWClass_LogLayers;
class TWClass_LogTable;
class TWClass_LogTextOptions;
class TWClass_MainLayers;
class TWClass_Table;
class TWClass_TableStructure;
struct TADCGraphicADCs;

// The layer column of a borehole log: the layers of an object's layer description down the depth
// scale, each filled with its layer sign, with sub-layer patterns, components, filters, borders and
// consistency marks, and the layer and depth texts beside it. It can also stand as a layer table
// (texts in rows or frames, no column) or as an image log of the object's archive pictures.
//
// The element is spread over several files: the model and the picture access here, the calculation
// of pictures and texts (TW_DrawLogCalculate.cpp), the drawing of the column and of the image log
// (TW_DrawLogDraw.cpp), the texts (TW_DrawLogTexts.cpp) and the legend (TW_DrawLogLegend.cpp).
class TWClass_DrawLog : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawLog)

    enum : uint8_t
    {
        PropLogParams = 2,
    };

    // Room left of the column for the depth texts, and the width a new element asks for.
    static constexpr int32_t DefaultBasePX = 150;
    static constexpr int32_t DefaultUserWide = 800;

    TWClass_DrawLog();
    ~TWClass_DrawLog() override;

    // --- Model (TW_DrawLog.cpp) -------------------------------------------------------------------
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // The element name, else "Borehole log".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 23; }
    // "Borehole table" or "Borehole log", with "(Master)" and the data source of a loaded object.
    QString GetObjName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    TW_Borlex* TreeViewUI_DefaultClass() override;
    uint8_t GetCalculationLevel() const override { return 1; }
    // The image log repaints up to its frame's top, where its header stands.
    TWRect CalculateScreenRefreshRectangle() override;
    void LoadSgnSymTabs(const QString& changeBRLXDEF) override;

    TWClass_Log* LogParams() const;

    TWClass_LoadedBorlexObject* DATA_GetObject() const override;
    using TWClass_GraphicElementar::DATA_GetObject;
    void MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers) override;
    TWClass_LegendItems* LEGEND_GetItems() override { return FLegendItems.get(); }
    void LEGEND_FinalCalculation() override;

    // --- Picture access (metres) ------------------------------------------------------------------
    bool HasPict() const override;
    int32_t PictCount() const override;
    double PictLG(int32_t nr) const override;
    double PictHG(int32_t nr) const override;
    double GetMinTiefe() const override;
    double GetMaxTiefe() const override;
    // The deepest layer of the object's layer table; 0 without object.
    double GetMaxTiefeParams() const override;
    void GetSumAndMae(double& sumM, double& maecht) const override;
    bool UseAbsoluteTiefenText() const override;
    bool UseAngleTiefenText() const override;
    using TWClass_GraphicElementar::GetMinElWide;
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;
    // A loaded object whose type lacks the column's data table cannot print the column: raises
    // its text naming the table and the object type.
    void CheckPrintable() const override;
    // The text of a layer; empty without texts or out of range.
    QString GetLayerText(int32_t index) const;
    // The object's default text macro for the data source, text type and text translation.
    QString GetDefaultTextMacro() const;
    QString GetBoreholeVersionName() const override;

    // The presentation chosen by the parameters.
    bool IsTableType() const;
    bool IsImageLog() const;
    // The data source and the layer table it resolves to for the loaded object.
    QString DataSourceDesc() const;
    QString DataTableDesc() const;

    // --- Calculation (TW_DrawLogCalculate.cpp) ----------------------------------------------------
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    uint8_t PrepareCalculation(const TWO_System& world) override;
    int32_t GetDefaultBasePX() const override { return DefaultBasePX; }
    int32_t CalculateBasePX(const TWO_System& world) override;
    int32_t CalculateBasePY(const TWO_System& world) override;
    int32_t CALC_GetYBaseOffset() const override;
    bool CalculatePlace(TWO_DeviceContext& calcDC, const TWO_System& world, int32_t pictNr, double pictHigh,
                        QString& theText) override;
    // Measures a text block (the text, and a depth text when those are drawn) and aligns it in the
    // current layer; false when a line is wider than the room for texts.
    bool MeasureAndAlign(TWO_DeviceContext& dc, const TWO_System& world, const QString& text);
    // The room for data texts (world units).
    int32_t WideForText() const;
    // The layer parameters of the loaded object: translation types, widths, alignment, decimals.
    void InitLayerParams();
    void CreateLayerPictures();
    void CreateLayerTexts();
    void ReduceEqualLayers();
    void RecalcBoreholeAngle();
    void CalcElevations(double maxElevation);
    // The object's layer table reaches another depth than the pictures.
    bool TableDepthDiffers() const;

    // --- Drawing (TW_DrawLogDraw.cpp) -------------------------------------------------------------
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    void DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world, int32_t actCorner,
                  int32_t byX, int32_t byY) override;
    bool SnapPoint(TWClass_GraphicPage* thePage, const QPoint& mousePnt, QPoint& sPoint) const override;
    // The colour (a Windows colour value) of the error frame of an element that is not calculated.
    uint32_t ErrorFrameColor() const;
    // The sign and symbol tables the column is drawn with, their libraries loaded.
    void GetSignSymbolTables(QString& signTable, QString& symbolTable) const;

    // The layer pictures visited on a page, in depth order (no undrawn fillers).
    std::vector<int32_t> VisibleLayers(int32_t page) const;
    // The layer pictures (undrawn fillers too) that may reach onto the page, in index order; every
    // one for a column that is not paged by depth.
    std::vector<int32_t> LayersNearPage(int32_t page) const;
    // The element is the master of a log without page breaks: a page shows whole pictures.
    bool PagesByPictures() const;

    // --- Texts (TW_DrawLogTexts.cpp) --------------------------------------------------------------
    void DrawLayerTexts(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                        int32_t page);

    // --- Editing (TW_DrawLogEditing.cpp) ----------------------------------------------------------
    TWClass_LogLayers* LogLayersParams() const;
    // Takes a changed LogWidth: the column grows or shrinks to both sides of its centre; true when
    // the width changed.
    bool SetNewBSWide();
    // Keeps the column in place when the draw type changed.
    void SwitchDrawType();
    // The drawing surface's property changes of the column: a new sign-column width (true when
    // the width changed), and a switched draw type (always taken).
    bool PropertyChangeSignColumnWidth(TWO_DeviceContext& calcDC) override;
    bool PropertyChangeDrawingType() override;
    // The world position of the borehole type is the column centre at the depth zero line.
    void CalcWorldCoord() override;
    void SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY) override;
    // The feedback of the position point: the element's edges and its column.
    void DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world) override;
    // The inverse of the position point's shift to the column centre.
    void ColumnOriginPoint(int32_t x, int32_t y, int32_t& outY, int32_t& outX) const;
    // The layer under the mouse: its 1-based index and rectangle, and the data source.
    void GetRightInfo(TWClass_GraphicPage* thePage, const QPoint& mousePnt, TWL_RightInfo& rightInfo) override;
    // The cross-section tool picks, cuts or extends the layers of this column; true when it changed.
    bool FindSectionToolLayer(TGO_SectionTool& sectionTool, TWClass_GraphicPage* thePage, bool shiftPress,
                              const QPoint& mousePnt);
    // Sets the element up to preview the layers of a data source.
    void LayerPreview_Init(const QString& ltpDesc, const QString& svDesc, const TWClass_DrawLog* templateDrawLog,
                           uint8_t translationID);
    QString TabList_GetInfoHint(uint8_t propId) const override;
    // The table picker of the data source offers the automatic entry and the object's layer tables.
    void TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list) override;

    // --- Run-time ---------------------------------------------------------------------------------
    std::unique_ptr<TSVO_LayerPics> FLayerPics;
    // The layers a layer query classified when the column's table is a ground description.
    std::unique_ptr<TWClass_Table> FQueryLayerTable;
    // The pictures by depth, made once per calculation for the pages of a paged column.
    mutable TLogLayerDepthIndex FLayerDepthIndex;
    std::unique_ptr<TSVO_WellPics> FWellPics;
    std::unique_ptr<TSVO_ComponentPics> FComponentPics;
    std::unique_ptr<TSVO_LayerTexts> LayerTexts;
    std::unique_ptr<TSVO_SubLayerTexts> FSubLayerTexts;
    uint8_t FSignTRC = 1;
    TLayerSignType FSignMergeTRC = dlogst_auto;
    bool FNullBased = false;
    uint8_t FTextTRC = 1;
    uint8_t FTextAlignTC = 1;
    int32_t FDepthDecimals = 2;
    TSVQ_ClassError FClassError = wlqce_OK;
    std::unique_ptr<TADCGraphicADCs> FGraphicADCs;
    std::unique_ptr<TWClass_LegendItems> FLegendItems;
    int32_t TRCBSWide = 100;
    // The page being drawn goes to the screen.
    bool DrawingOnScreen = false;
    // Why the last image-log page could not be composed; empty when it could.
    QString ImageLogProblem;
    // The archive pictures of an image log, composed page by page.
    std::unique_ptr<TLogArchivePictures> FArchivePictures;
    // Every image of the image log is made through allocator (none: plain QImage); forgets the
    // composed pages.
    void SetImageLogAllocator(TLogImagePage::TAllocator allocator);

private:
    TWClass_BorlexObject* LoadedObject() const;
    const TWClass_TableStructure* DataTableStructure() const;
    // Whether the column's table is a ground description of the object.
    bool IsGroundDescriptionTable(const TWClass_BorlexObject& object) const;
    void CreatePicturesFromQuery(TWClass_BorlexObject& object);
    void CreateComponentPictures(TWClass_BorlexObject& object);
    void PrepareImageLogDocuments();
    // The documents the archive gave the image log.
    std::vector<TWClass_DocumentItem*> ImageLogDocuments() const;
    // Whether both neighbouring pictures draw alike (and carry the same texts where they count).
    bool LayersEqual(const TSVO_LayerPic& upper, const TSVO_LayerPic& lower, int32_t index) const;

    void DrawLayerColumn(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                         int32_t page, TWL_DestType outDest);
    void DrawSubLayerPatterns(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world, const std::vector<int32_t>& visible,
                              double pageBeg, double pageEnd, bool bmpFill, bool& overdrawn);
    void DrawComponents(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world, double pageBeg, double pageEnd,
                        bool bmpFill, bool& overdrawn);
    void DrawFilters(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world, double pageBeg, double pageEnd, bool bmpFill);
    void DrawImageLog(TWO_DeviceContext& dc, const TWO_System& world, int32_t page);
};
