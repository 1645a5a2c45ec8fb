#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"
#include "logs/params/TW_DataSeqStatistic.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDataSequenceObjectData;
class TDataSeqAxisTicks;
struct TDataSeqBox;
class TSVO_DataSeqPics;
class TWClass_AxisGraphic;
class TWClass_BorlexObject;
class TWClass_DataSeq;
class TWClass_DataSeqParam;
class TWClass_DataSeqSerie;
class TWClass_DataSeqSeries;
class TWClass_DataSeqSeriesExtOptions;
class TWClass_DataSeqSeriesOptions;
class TWClass_Font;
class TWClass_LegendItems;
class TWClass_Table;
class TWClass_ValueAxisParams;

// The measured-curve column of a log: series of values against depth (data sequences, values of
// samples, layers and general data, measurement data and query results), each drawn as a curve,
// bar, value table or symbols in a box with a value axis and the log's depth axis. Every drawing
// parameter lies in one owned TWClass_DataSeq. The element is spread over several files: the
// model here, the loading of the series and the layout calculation, the drawing.
class TWClass_DrawDataSequence : public TWClass_GraphicElementar, public IDataSeqStatisticHost
{
    BORLEX_CLASS(TWClass_DrawDataSequence)

    enum : uint8_t
    {
        PropSOParams = 2,
    };

    // Calculation errors of this kind beside the base's.
    enum : uint8_t
    {
        CalcErrorValueColumn = 5,
        CalcErrorOnlyOneValue = 8,
        CalcErrorWidth = 9,
        CalcErrorNoSerieDrawn = 12,
    };

    // The largest width the element may need, in device units.
    static constexpr int32_t MaxElementWide = 10000;

    TWClass_DrawDataSequence();
    ~TWClass_DrawDataSequence() override;

    // --- Model ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // The element name, else "Data sequence".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 57; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The vertical scale of the nearest parent that has one.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    QString TabList_GetInfoHint(uint8_t propId) const override;
    // The parameter list of a series starts with "none" (id 1), then the frame's query sources.
    void TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list) override;
    // The parameters a series may draw: the object's data sequences and sample values; nothing
    // without an object. Always true, with the hint of an element linked to no object.
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;
    uint8_t GetCalculationLevel() const override { return 1; }
    QString Link_LinkToName() const override;
    bool Link_IsLinkedTo(const QString& linkToName) const override;
    TWRect CalculateScreenRefreshRectangle() override;
    void LoadSgnSymTabs(const QString& changeBRLXDEF) override;
    QString GetObjName() const override;
    QString GetEmptyParameterTVName() const override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;
    QString GetProtokoll() const override { return QString(); }
    bool INFO_ElementDrawAllMFrameSeries() const override;
    void MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers) override;

    TWClass_DataSeq* SOParams() const;
    TWClass_DataSeqSeries* Series() const;
    const TWClass_DataSeqSeriesOptions* SeriesOptions() const;
    const TWClass_DataSeqSeriesExtOptions* SeriesExtOptions() const;
    // The element origin for a position point at the inner box's top left corner.
    void PosPoint2XY(int32_t posPX, int32_t posPY, int32_t& ay, int32_t& ax) const;
    // The page's position point stands at the inner box's top left corner.
    void SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY) override;
    // Moving the whole element shows its corners and its inner box; a dragged corner the base band.
    void DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world, int32_t actCorner,
                  int32_t byX, int32_t byY) override;
    // The element at the page's new (and, while it changes, the old new) position point.
    void DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world) override;
    void GetDataSeqValueRange(double& von, double& bis) const;
    bool CheckDrawWithOutData() const;
    bool UseLocSondData(TWClass_BorlexObject* borlexObject) const;
    void ParamAxisChange();
    TWClass_ValueAxisParams* GetMainValueAxisParams() const;
    // The location object whose ground units the statistics use: the first loaded object.
    TWClass_BorlexObject* StatisticMasterSV();
    void AddGroundUnitData(TWClass_Table& dataTable, TWClass_Table& depthTable,
                           const QString& groundUnitField) override;
    void GetSVMinMaxDepth(double& minDepth, double& maxDepth) override;

    // --- Pictures and their depths ---
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    bool HasPict() const override;
    int32_t PictCount() const override;
    double PictLG(int32_t nr) const override;
    double PictHG(int32_t nr) const override;
    double GetMaxTiefe() const override;
    double GetMaxTiefeParams() const override;
    void GetSumAndMae(double& sumM, double& maecht) const override;
    using TWClass_GraphicElementar::GetMinElWide;
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;

    // --- Calculation ---
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    uint8_t PrepareCalculation(const TWO_System& world) override;
    int32_t GetDefaultBasePX() const override { return 150; }
    int32_t CalculateBasePX(const TWO_System& world) override;
    int32_t CalculateBasePY(const TWO_System& world) override;
    bool CalculatePlace(TWO_DeviceContext& calcDC, const TWO_System& world, int32_t pictNr, double pictHigh,
                        QString& theText) override;

    // --- Legend ---
    void CheckLegendChart(TWClass_DataSeqSerie& serie);
    void LEGEND_FinalCalculation() override;
    TWClass_LegendItems* LEGEND_GetItems() override { return FLegendItems.get(); }

    // --- Quick view: the value range of an axis ---
    TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* config) override;
    void QView_AddElementReferences(TW_Borlex* config, const TWL_OTypes& elementTypes,
                                    TW_Borlex* references) override;
    bool QView_PrepareConfigClass(TW_Borlex* config) override;
    void QView_DoPropChange(TW_Borlex* config, int32_t theAction) override;
    // The axis a range configuration changes: none when it refers to another element.
    TWClass_ValueAxisParams* QView_RangeAxisParams(TW_Borlex* config) const;

    // --- Drawing ---
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    // One page: its depth range, the boxes of the series, axes, grid, ticks, labels, the series in
    // their passes and the captions.
    void IntDrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                         const TWL_DrawOptions& drawOpt) override;
    // The outline colour of an element whose calculation failed, as a stored colour value; 0 draws
    // nothing.
    uint32_t ErrorFrameColour() const;

    // --- Run-time fields ---
    int32_t WertWide = 0;
    int32_t MinRightPlace = 0;
    int32_t CaptionPlaceHigh = 20;
    int32_t UsedArangedSeriesCount = 0;
    QString SelectedMFrameObjectID;

private:
    // The larger of the main and help tick lengths of one side of an axis.
    static int32_t TickLength(const TWClass_AxisGraphic* graphic, bool topLeft);
    // The height of the text in the font; 0 without font.
    static int32_t TextHigh(const TWClass_Font* font, const TWO_System& world, const QString& text);
    // The object whose parameters a property page of the edited object lists: of its series'
    // frame object (the first when the series shows all of them), else the first; none without.
    TWClass_BorlexObject* EditedParameterObject(const TW_Borlex* source) const;
    // The fields of the object's head tables and of its summary table, for text macros.
    void AddHeadTableMacroParams(const TWClass_BorlexObject& object, TWClass_BorlexTree& tree) const;
    // Everything a series can draw from the object: its data sequences, sample fields, measured
    // values of samples, filters and the object, layer fields and head-table fields.
    void AddSeriesParameters(const TWClass_BorlexObject& object, TWClass_BorlexTree& tree) const;
    // The master pictures: of the object, over all series, whose last picture lies deepest.
    TSVO_DataSeqPics* MasterPictures() const;
    void LoadSerie(TWClass_DataSeqSerie& serie);
    void LoadObjectOfSerie(TWClass_DataSeqSerie& serie, int32_t objectIndex);
    // The values of one parameter of the object into the value table.
    void LoadParamValues(int32_t objectIndex, TWClass_BorlexObject& borlexObject, const TWClass_DataSeqParam& param,
                         const QString& paramName, const QString& angleName, const QString& labelMacro,
                         TWClass_Table& destTable, const TWClass_DataSeqSerie& serie);
    void PrepareLegendMacros(TWClass_DataSeqSerie& serie);

    // --- Drawing one page ---
    void DrawPage(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                  const TWL_DrawOptions& drawOpt, double pageBegin, double pageEnd, int32_t page);
    void DrawBox(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                 const TWL_DrawOptions& drawOpt, TDataSeqBox& box);
    // Axis passes: 1 depth axis, 2 value axis, 4 ticks and labels, 8 grid lines.
    void DrawAxisPass(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                      const TDataSeqBox& box, uint8_t pass, int32_t top);
    void DrawAxisLines(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                       const TDataSeqBox& box, bool bottomRight, int32_t top);
    // Series passes: bit n draws the series of draw type n.
    void DrawSeriesPass(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                        const TWL_DrawOptions& drawOpt, const TDataSeqBox& box, uint8_t pass);
    void DrawSerie(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                   const TWL_DrawOptions& drawOpt, const TDataSeqBox& box, TWClass_DataSeqSerie& serie,
                   uint8_t pass);
    void DrawCaption(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                     const TDataSeqBox& box, const TWClass_DataSeqSerie& serie, int32_t offset);

    TWClass_BorlexObject* FStatisticMasterSV = nullptr;
    std::unique_ptr<TWClass_LegendItems> FLegendItems;
};
