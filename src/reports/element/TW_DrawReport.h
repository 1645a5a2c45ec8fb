#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/layouts/TFlexPages.h"

#include <QString>
#include <QStringList>

#include <memory>

enum class TGrfCalcReportType : uint8_t;
class TWClass_BorlexTree;
class TWClass_DrawText;
class TWClass_GReport;
class TWClass_GraphicDrawReport;
class TWClass_LegendItems;
class TWClass_MesdataInvidList;
class TWClass_Report;
class TWClass_ReportLayout;
class TWClass_ReportParams;
class TWClass_Table;

// The table of a layout: a report definition whose rows come from the objects of the frame the
// element sits in. Each calculation fills the definition anew, keeps the result as rendered
// content, splits it into pages of the element's height and sizes the element to the table; each
// page of the graphic draws its share with headings, grid lines and border.
class TWClass_DrawReport : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawReport)

    enum : uint8_t
    {
        PropReportParams = 2,
    };

    TWClass_DrawReport();
    ~TWClass_DrawReport() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    // The element name, else "Report".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 71; }
    QString GetObjName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    TW_Borlex* TreeViewUI_DefaultClass() override;

    TWClass_ReportParams* ReportParams() const;
    // The report of the definition; none without one.
    TWClass_Report* Report() const;

    void LoadSgnSymTabs(const QString& changeBRLXDEF) override;
    void CreateElementPictures() override;
    bool HasPict() const override;
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    void SetExtention() override;
    using TWClass_GraphicElementar::GetMinElWide;
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;
    int32_t GetDataSourceType() const override;
    bool CanExportToExcel() const override { return CalcOK && HasPict(); }
    int32_t CALC_GetPageCount() const override { return FlexPages.PageCount; }
    void LEGEND_FinalCalculation() override;
    TWClass_LegendItems* LEGEND_GetItems() override { return FLegendItems.get(); }
    void DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName, QStringList& list) override;
    // The data types a statistic, a list comparison or a laboratory programme line (and the quick
    // view's list comparison for its list) may choose, after "(not chosen)"; a selector's after
    // "(All data types)".
    void TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list) override;
    // The data sources a report may read: a basic report's "(Automatic)", the object's tables,
    // the measurement report descriptions and the queries; a calculated report's (and the quick
    // view's list comparison's) "(not chosen)", the descriptions, for a statistic the object's
    // tables, and the queries; a plug-in report none.
    void AddDataSourceList(QStringList& list, bool calculated = false) const;
    // Text 2715: without an object the lists and trees stay empty.
    QString TabList_GetInfoHint(uint8_t propId) const override;
    // The fields and macros offered for the edited part of the definition (a column's text macro,
    // a laboratory line's parameter, the annual statistic's quantity, the plausibility rules, the
    // grain-size macros), by its class and the report's kind; empty with the hint without object.
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint, TWClass_BorlexTree* tree) override;
    // The fields of the data-source table with the table options, and with withMasterData the
    // object's master data (their table descriptions appended when asked).
    void AddFinalDescParameters(TWClass_BorlexTree& tree, TLTO_BuildFieldListOptions tableOptions,
                                bool appendMasterDescription, bool withMasterData) const;
    // The grain-size sheet's macros: calculated values, presieve, sieve, hydrometer and additional
    // information.
    static void BuildGrainMacroTree(TWClass_BorlexTree& tree);
    // A list comparison names its list group (variable 40) and list (41) for the layout's texts.
    void INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& calcVars) override;
    // The quick view's list comparison (of a list-comparison report) and measurement programme (of
    // a report that has one) are handled by the element.
    TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* config) override;
    bool QView_PrepareConfigClass(TW_Borlex* config) override;
    // The setting goes back into the report, which is calculated again.
    void QView_DoPropChange(TW_Borlex* config, int32_t theAction) override;
    // The quick-configurable selectors of the data source's pre-selection and table selection.
    bool QView_HasQVSelectors(QStringList& list) const override;
    TW_Borlex* QView_GetQVSelector(const QString& selectorName) const override;
    // Both selections take the new parameter; true when one of them changed.
    bool QView_SelectorParamChange(const QString& selectorName, const QString& selectorParam) override;

    // Content that can be drawn: the last calculation succeeded and left content.
    bool CanDrawReport() const;
    // The headings are drawn even without data.
    bool DrawHeadersWithoutData() const;
    // The page of the content to draw on the graphic's current page; false when there is none. A
    // one-page table is repeated on every page when the layout asks for it.
    bool CheckDrawReport(int32_t& drawPage) const;
    // The lower edge of the table on the page (YPos when nothing is drawn there).
    int32_t GetPagePictEnd(int32_t pageNumber) const;
    // 9 samples, 8 filters, 1 every other kind.
    uint16_t GetDataSourceInvType() const;
    // Appends the content's AGS lines: the first column's heading lines when columnCount is still
    // 0 (its second line's fields then count the columns), then the lines separated by ","; an
    // AGS 3 line of 230 characters and more continues its last field on "<CONT>" lines.
    void IntExportToAGS(QStringList& list, int32_t& columnCount, bool isAGS40) const;
    // The report's columns replaced by one column per macro, each macro its text.
    void DATA_DefineCols(const QStringList& macros);

    // --- Rows (all answers owned by the caller; none: nothing to show) ---
    // The answer of the report's plug-in program; a failure names the plug-in and its reason in
    // LastPluginError.
    std::unique_ptr<TWClass_GraphicDrawReport> PluginReportContent();
    std::unique_ptr<TWClass_GraphicDrawReport> CalculateContent();
    // The sheet of a kind that lays out its own lines, over the INVIDs of all frame objects.
    std::unique_ptr<TWClass_GraphicDrawReport> SheetForFrameObjects();
    // The grain-size sheet of the frame's object: its samples' analyses ("GRZRESULT" of "G78");
    // none without an object or when the measurement description lacks the data type or field.
    std::unique_ptr<TWClass_GraphicDrawReport> GrainSheetForObject();
    // The frame's measurement data with "G78" loaded once for all the INVIDs; none without a list.
    TWClass_MesdataInvidList* LoadGrainData(const QStringList& invidList) const;
    // A block of the kind per INVID with an analysis in the field (its index in the loaded "G78"
    // records), in list order; INVIDs without an analysis add nothing.
    std::unique_ptr<TWClass_GraphicDrawReport> GrainReportContent(const QStringList& invidList,
                                                                  TGrfCalcReportType kind, qsizetype fieldIndex);
    std::unique_ptr<TWClass_GraphicDrawReport> ContentFromGReport(const TWClass_GReport* report);
    std::unique_ptr<TWClass_GReport> GReportForFrameObjects();
    // The object-id query's ids for the frame object; false when the data source has none that
    // applies.
    bool GetObjectIDQueryList(TWQResultObjectType frameObjectType, const QString& frameObjectID,
                              QStringList& list) const;
    // The rows of one object: from its table, or from its measurement data or the source query
    // for the frame object.
    std::unique_ptr<TWClass_GReport> GReportForObject(TWClass_LoadedBorlexObject* object,
                                                      const QStringList& invidList,
                                                      const QString& frameObjectID = QString(),
                                                      TWQResultObjectType frameObjectType = tmofot_location,
                                                      TWClass_WQSingleQuery* sourceQuery = nullptr);
    // A query source run once for the whole frame (its entries without INVID dropped).
    std::unique_ptr<TWClass_GReport> GReportForFrameQuery();
    std::unique_ptr<TWClass_GReport> GReportFromTable(TWClass_LoadedBorlexObject* object, const TWClass_Table* table,
                                                      const QStringList* invidList, int32_t defaultTranslation);

    // --- Run-time (not stored) ---
    std::unique_ptr<TWClass_GraphicDrawReport> GraphicDrawReport;
    TFlexPages FlexPages;
    QString LastPluginError;
    int32_t HorizontalAlignOffset = 0;
    int32_t VerticalAlignOffset = 0;

private:
    // The fields a column macro may insert: the data source's or the investigation's, and those the
    // report's kind calculates. withMasterData adds the object's master data to a table source.
    void BuildColumnParameters(TW_Borlex* source, TWClass_BorlexTree& tree, bool withMasterData,
                               bool appendMasterDescription) const;
    // Splits the measured content into pages of the element's height; answers the widest line.
    int32_t Paginate(TWO_DeviceContext& dc, const TWO_System& world, TWClass_DrawText& text,
                     const TWClass_ReportLayout& layout);
    // The top of the lines on the page.
    int32_t LinesTop(int32_t page) const;
    // Fills one location object (its data sequences loaded first) into the total.
    // The frame object rows are reported for, and the frame's query of a query source.
    struct TFrameObject
    {
        QString ID;
        TWQResultObjectType Type = tmofot_location;
        TWClass_WQSingleQuery* SourceQuery = nullptr;
    };
    void FillObject(TWClass_LoadedBorlexObject* object, const QStringList& invidList, const TFrameObject& frameObject,
                    std::unique_ptr<TWClass_GReport>& total);
    void FillFrameObject(const TFrameObject& frameObject, TWClass_LoadedBorlexObject* object, QStringList invidList,
                         std::unique_ptr<TWClass_GReport>& total);
    // A measurement report description's summary table, or the source query's frame result.
    std::unique_ptr<TWClass_GReport> GReportFromMeasurements(TWClass_LoadedBorlexObject* object,
                                                             const QStringList& invidList,
                                                             const QString& frameObjectID,
                                                             TWQResultObjectType frameObjectType,
                                                             TWClass_WQSingleQuery* sourceQuery);

    std::unique_ptr<TWClass_LegendItems> FLegendItems;
    bool FPrepareColWide = false;
};
