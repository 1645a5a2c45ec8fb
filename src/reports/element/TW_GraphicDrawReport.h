#pragma once

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/model/TW_Borlex.h"
#include "reports/element/IBorlexGrainAnalysis.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_BorlexObject;
class TWClass_DrawText;
class TWClass_Font;
class TWClass_GReport;
class TWClass_GReportCell;
class TWClass_GReportColumnDefault;
class TWClass_GReportColumnDefaults;
class TWClass_GReportHeader;
class TWClass_GReportLine;
class TWClass_GReportLines;
class TWClass_GrfExpGroup;
class TWClass_ReportCols;
class TWClass_ReportFooter;
class TWClass_ReportFooterLine;
class TWClass_ReportGrainConfigA;
class TWClass_ReportGrainConfigF;
class TWClass_ReportGrainConfigMain;
class TWClass_ReportLayout;
class TWClass_Table;
class TWO_DeviceContext;
class TWO_System;

// The layout settings of an annual-statistic report, as its configuration gives them.
struct TReportYearStatLayout
{
    // 1 to 12.
    int StartMonth = 1;
    const TWClass_Font* Font = nullptr;
    int Decimals = 2;
    QString MinCaption;
    QString MaxCaption;
    QString Half1Caption;
    QString Half2Caption;
    int32_t BasicCellWide = 130;
    bool SwitchMinMax = false;
};

// Where and with what the content draws: the device (none: nothing is drawn), the export group
// (none: straight to the device), the world of the page, the output's options, the text element
// that writes every text, the layout of the report and the layer of the element.
struct TGReportDrawContext
{
    TWO_DeviceContext* DC = nullptr;
    TWClass_GrfExpGroup* ExportGroup = nullptr;
    const TWO_System* World = nullptr;
    TWL_DrawOptions DrawOptions;
    TWClass_DrawText* Text = nullptr;
    const TWClass_ReportLayout* Layout = nullptr;
    uint8_t Layer = 0;
};

// The line-major content of a table report, as it is paged and drawn: the lines of cells, a copy
// of the column parameters and fonts, and a copy of the heading options, with the heights the
// measurement finds. Made from the column-major content, or directly by the annual-statistic and
// grain-size sheets and by plug-ins. Never stored with a layout.
class TWClass_GraphicDrawReport : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicDrawReport)

    enum : uint8_t
    {
        PropColumnDefaults = 1,
        PropLines = 2,
        PropHeader = 3,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;

    TWClass_GReportColumnDefaults* ColumnDefaults() const;
    TWClass_GReportLines* Lines() const;
    TWClass_GReportHeader* Header() const;
    qsizetype LineCount() const;
    TWClass_GReportLine* Line(qsizetype index) const;
    // None outside.
    TWClass_GReportColumnDefault* GetColumnDefault(qsizetype col) const;
    TWClass_GReportCell* GetCell(qsizetype col, qsizetype row) const;
    QString GetCellText(qsizetype col, qsizetype row) const;
    // The design's width when it has one above 0, else the column's drawing width; 400 without a
    // column default.
    int32_t GetCellWide(qsizetype col, const TWClass_GReportCell& cell) const;
    // The column's value type, 0 without one.
    uint8_t GetCellFormat(qsizetype col) const;

    // --- Content ---
    // Copies of the columns' parameters and fonts; lines led by a cell across the table get that
    // cell's width.
    void RefreshColumnDefaults(const TWClass_ReportCols& reportCols);
    void RefreshHeader(const TWClass_GReportHeader& reportHeader);
    void GenerateFromGReport(const TWClass_GReport& report, const TWClass_ReportCols& reportCols,
                             const TWClass_GReportHeader& reportHeader);
    // The summary lines of the block below (asFooter) or above the data lines, per group of lines
    // or for the whole content. Values that are no number take no part; a statistic that cannot be
    // computed leaves its cells empty.
    void AddFooter(const TWClass_ReportFooter& footer, TWClass_ReportCols& reportCols, bool asFooter);
    void RemoveInsertedDynCaptions();
    void AddLines(const TWClass_GReportLines& lines);
    // "$%ROWNUMBER$" in the data lines becomes their number, counted from 1.
    void ParseRowCountMacro();

    // --- Measuring and drawing (lengths in layout units) ---
    void CalculateSizeOfLine(qsizetype lineIndex, TWClass_DrawText& text, const TWClass_ReportLayout& margins,
                             TWO_DeviceContext& dc, const TWO_System& world);
    void CalculateHeaderHeight(TWClass_DrawText& text, const TWO_System& world, const TWClass_ReportLayout& margins,
                               TWO_DeviceContext& dc);
    // The column headings on page (1-based) between left and right, from top.
    void DrawHeader(const TGReportDrawContext& context, int32_t page, int32_t left, int32_t right, int32_t top);
    // One line from (left, top); the page's last line gets no grid line below.
    void DrawLine(const TGReportDrawContext& context, qsizetype lineIndex, int32_t left, int32_t top,
                  bool pageLastLine);

    // --- Text forms ---
    // One text per line, the cells separated by the delimiter (none for the character 0), split at
    // carriage returns into trimmed parts; with removeLineFeeds the parts joined by a blank.
    void GetContentSeparated(QStringList& list, QChar delimiter, bool removeLineFeeds) const;
    // One record per line, cell k in field k.
    void GetContentTable(TWClass_Table& table) const;

    // --- Sheets made directly ---
    void GenerateFromReportYearStat(const TWClass_Table& table, const TReportYearStatLayout& layout);
    void AddToGrainFReport(const IBorlexGrainAnalysis* analysis, const TWClass_ReportGrainConfigF& config);
    void AddToGrainFPreReport(const IBorlexGrainAnalysis* analysis, const TWClass_ReportGrainConfigF& config);
    void AddToGrainAReport(const IBorlexGrainAnalysis* analysis, const TWClass_ReportGrainConfigA& config);
    void AddToGrainMainReport(const IBorlexGrainAnalysis* analysis, const TWClass_ReportGrainConfigMain& config,
                              TWClass_BorlexObject* object);

    // --- Run-time (not stored) ---
    // The height of the headings on the first page and on every later one (0 when they are not
    // repeated).
    int32_t HeaderHeight1 = 0;
    int32_t HeaderHeight2 = 0;

private:
    // The full width of the visible columns.
    int32_t FullWidth() const;
    void FillFooterLine(TWClass_GReportLine& line, const TWClass_ReportFooterLine& footerLine,
                        TWClass_ReportCols& reportCols);
    // The text with the graphic's selector macros replaced (plain text); the text itself without
    // a graphic up the parent chain.
    QString ExpandSelectorMacros(const QString& text) const;
    void AddSieveBlock(const std::vector<TGrainReportSieveRow>& sieves, const TWClass_ReportGrainConfigF& config);
};
