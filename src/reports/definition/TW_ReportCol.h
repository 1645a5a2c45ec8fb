#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Math.h"
#include "measurementdata/TW_MesdataReportInterfaces.h"

#include <memory>
#include <vector>

class TSummaryStatisticResults;
class TWClass_BorlexObject;
class TWClass_FieldDef;
class TWClass_Font;
class TWClass_GReportCell;
class TWClass_GReportCellDesigns;
class TWClass_GReportCells;
class TWClass_Record;
class TWClass_Report;
class TWClass_ReportColLegendText;
class TWClass_ReportColParams;
class TWClass_TableStructure;
class TWClass_TextParams;
class TWClass_WLConditionLinks;

// One column of a table report: the text macro of its cells, its parameters, font, conditional
// designs and portal links, and its legend label. The measurement data compute a column's cells
// through it (IMesdataReportColumn) into the cells bound with BindResultCells.
class TWClass_ReportCol : public TW_Borlex, public IMesdataReportColumn
{
    BORLEX_CLASS(TWClass_ReportCol)

    enum : uint8_t
    {
        PropTextParams = 1,
        PropColParams = 2,
        PropFont = 3,
        PropCellDesigns = 4,
        PropConditionLinks = 5,
        PropReportColLegendText = 6,
    };

    TWClass_ReportCol();
    ~TWClass_ReportCol() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // The texts take the font's Cyrillic form when its character set asks for it.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "1: " and the column name, else the text macro cut to 40 characters.
    QString GetUserClassName() const override;
    // "Column".
    QString GetClipboardName() const override;
    int32_t ClassImageIndex() const override { return 34; }
    int32_t ClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;

    TWClass_TextParams* TextParams() const;
    TWClass_ReportColParams* ColParams() const;
    TWClass_Font* Font() const;
    TWClass_GReportCellDesigns* CellDesigns() const;
    TWClass_WLConditionLinks* ConditionLinks() const;
    TWClass_ReportColLegendText* ReportColLegendText() const;
    // The report the column belongs to; none.
    TWClass_Report* ParentReport() const;

    // A graphic up the parent chain has its web portal switched on.
    bool PortalEnabled() const;

    // The first design whose condition holds for the cell gives it font and background; the first
    // portal link whose condition holds (with the portal enabled) gives it link and colour.
    // Nothing raises: a condition that cannot be evaluated does not hold, a link whose request
    // cannot be built is removed again.
    void CalculateCellDesignAndURL(TWClass_GReportCell& cell, TWClass_BorlexObject* object, bool keepNumericNull,
                                   const TWClass_TableStructure* structure, const TWClass_Record* record) const;
    // The first confidence design (its condition is not looked at) applied to the cell.
    void CalculateCellConfidence(TWClass_GReportCell& cell) const;

    // --- IMesdataReportColumn ---
    QString Text() const override;
    void PrepareTranslationParams(int32_t defaultLanguage, int32_t& language, TSVO_TransOpts& options) const override;
    bool IsReportStatistic() const override;
    bool UseRTFColumnTitle() const override;
    QString ColumnTitle() const override;
    QString ColumnTitleRTF() const override;
    QString TranslatedTitle() const override;
    void SetTranslatedTitle(const QString& title) override;
    void SetTitleTranslated(bool translated) override;
    // The cell of that index of the bound cells.
    void CalculateCellDesignAndURL(qsizetype cellIndex, TWClass_BorlexObject* object,
                                   const TWClass_TableStructure& structure, const TWClass_Record& record) override;
    // The cells the measurement data fill through this column (none: designs are not decided);
    // empty numeric values stay null in the conditions when asked. The caller unbinds afterwards.
    void BindResultCells(TWClass_GReportCells* cells, bool keepNumericNull = false);

    // --- Run-time (not stored) ---
    // The field an automatic column was made from; none for a column kept by hand.
    std::unique_ptr<TWClass_FieldDef> AutoColField;
    // Between PrepareFootersCalculation and ReleaseFootersCalculation of the columns: the numeric
    // values of the cells of one footer block, the cells they came from and their statistics.
    TWD_ValueArray FooterValues;
    std::vector<TWClass_GReportCell*> FooterValueCells;
    std::unique_ptr<TSummaryStatisticResults> FooterStatistics;
    void PrepareFootersCalculation();
    void ReleaseFootersCalculation();

private:
    TWClass_GReportCells* FResultCells = nullptr;
    bool FKeepNumericNull = false;
};
