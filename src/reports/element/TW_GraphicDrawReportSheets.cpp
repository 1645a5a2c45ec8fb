// The sheets the content is made of directly: the annual statistic and the grain-size blocks.
#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "objects/TW_BorlexObject.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_ReportGrainConfigA.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GReportLines.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QDate>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace TWGraphicDrawReportSheetsDetail {

// Ids for LocalizedString: this text stands before the month names and again over the yearly
// figure, the next one over the dates of the extremes.
constexpr uint16_t TextYear = 3496;
constexpr uint16_t TextSampleDate = 1944;

// A design cell with a copy of the font, then the sheet's alignment.
TWClass_GReportCell* AddSheetCell(TWClass_GReportCells& cells, int32_t width, const QString& text, uint8_t horAlign,
                                  const TWClass_Font* font)
{
    // Adds a cell to the end of the line and returns it, so the caller can still change its type
    // or fill.
    TWClass_GReportCell* cell = cells.AddDesignCell(width, text);
    TWClass_Font* own = cell->CellDesign()->Font();
    if (font)
        own->AssignClass(font);
    // Set after the font is copied, otherwise the alignment of the source font would replace that
    // of the sheet.
    own->SetSpecialVerAlign(0);
    own->SetSpecialHorAlign(horAlign);
    return cell;
}

// The locale of the user language, for month names and dates.
QLocale UserLocale()
{
    // Any language without a case of its own gets the British English names and date order.
    switch (UserLanguage()) {
    case gstr_german:
        return QLocale(QLocale::German, QLocale::Germany);
    case gstr_france:
        return QLocale(QLocale::French, QLocale::France);
    case gstr_russian:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case gstr_italian:
        return QLocale(QLocale::Italian, QLocale::Italy);
    case gstr_portugese:
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case gstr_turkish:
        return QLocale(QLocale::Turkish, QLocale::Turkey);
    case gstr_spanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    default:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
}

// A stored value with the decimals and ".", empty and non-numeric texts as they are.
QString FixedDot(const QString& text, int decimals)
{
    double value = 0;
    return Ext_TryStrToFloat(text, value) ? Ext_FloatToStrFixedDot(value, decimals) : text;
}

// A date field: as it stands when it holds "x" (no single date), else the user's short date.
QString DateText(const QString& text, const QLocale& locale)
{
    if (text.contains(u'x', Qt::CaseInsensitive) || text.isEmpty())
        return text;
    const double day = Ext_StrToDateDMY(text);
    // A result of 0 means there is no usable date, and the stored text is shown as it is.
    if (day == 0)
        return text;
    // Day numbers count from 30 December 1899, so 2 is 1 January 1900 and 45292 is 1 January 2024.
    // The cast drops the fraction, which is the time of day.
    const QDate date = QDate(1899, 12, 30).addDays(qint64(day));
    return locale.toString(date, QLocale::ShortFormat);
}

// The shortest form with the user's decimal separator.
QString General(double value)
{
    return Ext_FloatToStrLocal(value);
}

// The heading line of a grain-size sheet, when the configuration asks for one: its captions
// centred in the heading font on the heading fill.
template <class Config> void AddSheetHeading(TWClass_GReportLines& lines, const Config& config)
{
    // Only the value 1 asks for a heading.
    if (config.DrawHeader() != 1)
        return;
    TWClass_GReportCells* heading = lines.AddLine()->Cells();
    // Rows are numbered from 1. Captions and the data cells below them match by position alone, so
    // the order of the configuration's rows has to agree with the order in which the block adds
    // its cells.
    for (int column = 1; column <= Config::RowCount; ++column) {
        TWClass_GReportCell* cell =
            AddSheetCell(*heading, config.BasicCellWide(), config.Row(column), 1, config.FontHeader());
        if (config.BackGround())
            cell->CellDesign()->BackGround()->Sign()->AssignClass(config.BackGround());
    }
}

// A sieve analysis (the kinds with a sieving) gives its sheet.
bool HasSieving(const IBorlexGrainAnalysis* analysis)
{
    // A missing analysis counts as one without a trial, so a true result also tells the caller
    // that the pointer can be used.
    const TTrialType type = analysis ? analysis->AnalysisType() : TTrialType::an_None;
    return type == TTrialType::an_Filter || type == TTrialType::an_Combined;
}

} // namespace TWGraphicDrawReportSheetsDetail

// Writes four lines for each record: month names, monthly values, captions and the figures below
// them. Each line adds up to 13 basic widths, for example 1 + 3 * 2 + 2 * (1 + 2) in the lower
// two, so the right edges meet. A change to one line's widths needs a matching change in the
// others.
void TWClass_GraphicDrawReport::GenerateFromReportYearStat(const TWClass_Table& table,
                                                           const TReportYearStatLayout& layout)
{
    using namespace TWGraphicDrawReportSheetsDetail;
    // The captions are part of the content here, so the column heading is switched off.
    Header()->SetDrawHeader(false);
    const QLocale locale = UserLocale();
    const int32_t w = layout.BasicCellWide;
    const TWClass_Font* font = layout.Font;
    const int decimals = layout.Decimals;
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const TWClass_Record* record = table.GetRecord(r);
        if (!record)
            continue;
        const auto value = [&](qsizetype field) { return record->GetValue(field); };
        TWClass_GReportCells* months = Lines()->AddLine()->Cells();
        AddSheetCell(*months, w, LocalizedString(TextYear), 0, font);
        for (int i = 1; i <= 12; ++i) {
            // The year may start in any month: with a start of 11 the names run 11, 12, then 13 -
            // 12 = 1, up to 22 - 12 = 10. One subtraction is enough for a start from 1 to 12.
            int month = layout.StartMonth + i - 1;
            if (month > 12)
                month -= 12;
            AddSheetCell(*months, w, locale.monthName(month, QLocale::ShortFormat), 0, font);
        }
        TWClass_GReportCells* values = Lines()->AddLine()->Cells();
        // Field 0 stands below the year caption, and fields 1 to 12 hold the values in the order
        // of the months above. The SimpleLeft kind has no bottom line, which leaves this first
        // cell open towards the one below.
        AddSheetCell(*values, w, value(0), 0, font)->SetCellType(TGReportCellType::rpct_SimpleLeft);
        for (int field = 1; field <= 12; ++field)
            AddSheetCell(*values, w, FixedDot(value(field), decimals), 0, font);

        TWClass_GReportCells* captions = Lines()->AddLine()->Cells();
        AddSheetCell(*captions, w, QString(), 0, font)->SetCellType(TGReportCellType::rpct_SimpleLeft);
        AddSheetCell(*captions, 2 * w, layout.Half1Caption, 1, font);
        AddSheetCell(*captions, 2 * w, layout.Half2Caption, 1, font);
        AddSheetCell(*captions, 2 * w, LocalizedString(TextYear), 1, font);
        // Each extreme takes a caption of one width and a date caption of two, the same widths as
        // the figures below.
        const auto extremeCaptions = [&](const QString& caption) {
            AddSheetCell(*captions, w, caption, 1, font);
            AddSheetCell(*captions, 2 * w, LocalizedString(TextSampleDate), 1, font);
        };
        extremeCaptions(layout.SwitchMinMax ? layout.MaxCaption : layout.MinCaption);
        extremeCaptions(layout.SwitchMinMax ? layout.MinCaption : layout.MaxCaption);

        TWClass_GReportCells* figures = Lines()->AddLine()->Cells();
        AddSheetCell(*figures, w, QString(), 0, font);
        // Fields 13 to 15 are the figures of the first half, the second half and the year, in the
        // order of the captions above.
        for (int field = 13; field <= 15; ++field)
            AddSheetCell(*figures, 2 * w, FixedDot(value(field), decimals), 1, font);
        // The date of an extreme is in the field directly after its value.
        const auto extreme = [&](int valueField) {
            AddSheetCell(*figures, w, FixedDot(value(valueField), decimals), 0, font);
            AddSheetCell(*figures, 2 * w, DateText(value(valueField + 1), locale), 1, font);
        };
        // The minimum is in field 16 and the maximum in 18. The switch must swap them here just as
        // it swaps the captions, or the figures would stand under the wrong caption.
        extreme(layout.SwitchMinMax ? 18 : 16);
        extreme(layout.SwitchMinMax ? 16 : 18);
    }
}

// Shared by the sheets for the main and the preliminary sieving, which differ only in the list of
// sieves they pass. Each sieve gives one line of five cells; an empty list still gives the
// heading, if asked for, and the page break.
void TWClass_GraphicDrawReport::AddSieveBlock(const std::vector<TGrainReportSieveRow>& sieves,
                                              const TWClass_ReportGrainConfigF& config)
{
    using namespace TWGraphicDrawReportSheetsDetail;
    const int32_t w = config.BasicCellWide();
    AddSheetHeading(*Lines(), config);
    const size_t count = sieves.size();
    for (size_t i = 0; i < count; ++i) {
        // With the diameters 2, 1 and 0.5 the first cells read 2, 1 and "< 1". With only two
        // sieves each shows its own diameter.
        const TGrainReportSieveRow& sieve = sieves[i];
        TWClass_GReportCells* cells = Lines()->AddLine()->Cells();
        // The last of three or more sieves holds what passed the one before it.
        const QString mesh = count >= 3 && i == count - 1 ? u"< "_s + General(sieves[i - 1].Diameter)
                                                          : General(sieve.Diameter);
        AddSheetCell(*cells, w, mesh, 1, config.Font());
        AddSheetCell(*cells, w, General(sieve.Remainder), 1, config.Font());
        AddSheetCell(*cells, w, Ext_FloatToStrFixed(sieve.RemainderPercent, 2), 1, config.Font());
        AddSheetCell(*cells, w, Ext_FloatToStrFixed(sieve.PassPercent, 2), 1, config.Font());
        AddSheetCell(*cells, w, Ext_FloatToStrFixed(sieve.PassPercentAll, 2), 1, config.Font());
    }
    // Closes the block, so whatever is added next begins on a new page.
    Lines()->AddNewPageCommand();
}

void TWClass_GraphicDrawReport::AddToGrainFReport(const IBorlexGrainAnalysis* analysis,
                                                  const TWClass_ReportGrainConfigF& config)
{
    Header()->SetDrawHeader(false);
    // HasSieving also covers a null analysis, in which case nothing is added.
    if (TWGraphicDrawReportSheetsDetail::HasSieving(analysis))
        AddSieveBlock(analysis->FilterSieves(), config);
}

void TWClass_GraphicDrawReport::AddToGrainFPreReport(const IBorlexGrainAnalysis* analysis,
                                                     const TWClass_ReportGrainConfigF& config)
{
    Header()->SetDrawHeader(false);
    // The kind of the analysis decides here as well; whether the preliminary list has entries
    // isn't checked.
    if (TWGraphicDrawReportSheetsDetail::HasSieving(analysis))
        AddSieveBlock(analysis->PreFilterSieves(), config);
}

// Writes the hydrometer readings, one line of eight cells each. A combined analysis passes this
// test as well as HasSieving, so it can fill both kinds of sheet.
void TWClass_GraphicDrawReport::AddToGrainAReport(const IBorlexGrainAnalysis* analysis,
                                                  const TWClass_ReportGrainConfigA& config)
{
    using namespace TWGraphicDrawReportSheetsDetail;
    // Switched off before the checks, so the heading stays off even when the analysis adds no
    // lines.
    Header()->SetDrawHeader(false);
    if (!analysis)
        return;
    const TTrialType type = analysis->AnalysisType();
    if (type != TTrialType::an_Areometer && type != TTrialType::an_Combined)
        return;
    const int32_t w = config.BasicCellWide();
    AddSheetHeading(*Lines(), config);
    // The start time and the full correction apply to the whole analysis and are read once; the
    // other correction depends on each reading's temperature.
    const double start = analysis->HydrometerStartTime();
    const double fullKorr = analysis->FullKorr();
    for (const TGrainHydrometerReading& reading : analysis->HydrometerReadings()) {
        TWClass_GReportCells* cells = Lines()->AddLine()->Cells();
        const double correction = analysis->Ct(reading.T);
        // The time is shown as the duration since the start of the test.
        AddSheetCell(*cells, w, FormatDurationBetween(reading.Time, start), 1, config.Font());
        AddSheetCell(*cells, w, General(reading.R), 1, config.Font());
        // Two corrected readings appear in the line: this one with the full correction, and a
        // later one with the temperature's. A reading of 12.5 with corrections of 0.5 and 0.18
        // shows 13 here and 12.68 there.
        AddSheetCell(*cells, w, General(reading.R + fullKorr), 1, config.Font());
        AddSheetCell(*cells, w, Ext_FloatToStrFixed(reading.Diameter, config.Decimals()), 1, config.Font());
        AddSheetCell(*cells, w, Ext_FloatToStrFixed(reading.T, 2), 1, config.Font());
        AddSheetCell(*cells, w, Ext_FloatToStrFixed(correction, 2), 1, config.Font());
        AddSheetCell(*cells, w, Ext_FloatToStrFixed(reading.R + correction, 2), 1, config.Font());
        AddSheetCell(*cells, w, Ext_FloatToStrFixed(reading.PassPercentAll, 2), 1, config.Font());
    }
    Lines()->AddNewPageCommand();
}

// Puts the whole calculated report text into one cell on a line of its own. Unlike the other grain
// sheets it accepts any kind of analysis and adds no page break.
void TWClass_GraphicDrawReport::AddToGrainMainReport(const IBorlexGrainAnalysis* analysis,
                                                     const TWClass_ReportGrainConfigMain& config,
                                                     TWClass_BorlexObject* object)
{
    Header()->SetDrawHeader(false);
    if (!analysis)
        return;
    QString text = analysis->CalculateReportValues(config.Params());
    // Without an object the calculated text is used untranslated.
    if (object)
        text = object->TRANSLATE_GeneralData(text, 0, {});
    // The configured width is unsigned and is capped before the cast, since 3000000000 would
    // otherwise become a negative width.
    TWClass_GReportCell* cell = Lines()->AddLine()->Cells()->AddDesignCell(int32_t(std::min<uint32_t>(config.Wide(), INT32_MAX)), text);
    TWClass_Font* font = cell->CellDesign()->Font();
    if (config.Font())
        font->AssignClass(config.Font());
    // Comes after the font copy, which would otherwise bring back the alignment of the configured
    // font.
    font->SetTextAlign(0);
}
