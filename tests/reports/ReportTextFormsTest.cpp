// The content as separated text and as a table, the row-number macro, the annual-statistic sheet
// and the grain-size sheets (over a fake analysis), and the captions of new grain configurations.
#include "ReportTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportGrainConfigA.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "reports/element/IBorlexGrainAnalysis.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GReportLines.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

namespace ReportTextFormsTestDetail {

// A grain-size analysis of the type with the given sieves and readings.
class TFakeGrainAnalysis : public IBorlexGrainAnalysis
{
public:
    TTrialType Type = TTrialType::an_Filter;
    std::vector<TGrainReportSieveRow> Sieves;
    std::vector<TGrainHydrometerReading> Readings;

    TTrialType AnalysisType() const override { return Type; }
    std::vector<TGrainReportSieveRow> FilterSieves() const override { return Sieves; }
    std::vector<TGrainReportSieveRow> PreFilterSieves() const override { return {}; }
    std::vector<TGrainHydrometerReading> HydrometerReadings() const override { return Readings; }
    double HydrometerStartTime() const override { return 46000.0; }
    double FullKorr() const override { return 0.5; }
    double Ct(double temperature) const override { return (temperature - 20.0) / 10.0; }
    QString CalculateReportValues(const QString& text) const override
    {
        return QString(text).replace(u"%GRAIN_D60"_s, u"0.42"_s);
    }
};

std::unique_ptr<TWClass_GraphicDrawReport> LinesOf(const QList<QStringList>& lines)
{
    auto report = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    for (const QStringList& line : lines) {
        TWClass_GReportCells* cells = report->Lines()->AddLine()->Cells();
        for (const QString& text : line)
            cells->AddCell()->SetCellText(text);
    }
    return report;
}

} // namespace ReportTextFormsTestDetail

using namespace ReportTextFormsTestDetail;

TEST(ReportTextForms, SeparatedTextKeepsEmptyCellsAndSplitsLineBreaks)
{
    auto report = LinesOf({{u""_s, u"x"_s, u""_s}, {u"a\r\nb "_s, u"c"_s}});
    report->Lines()->AddNewPageCommand();
    QStringList lines;
    report->GetContentSeparated(lines, u';', false);
    EXPECT_EQ(lines, (QStringList{u";x;"_s, u"a"_s, u"b ;c"_s.trimmed()}));
    lines.clear();
    report->GetContentSeparated(lines, u';', true);
    EXPECT_EQ(lines, (QStringList{u";x;"_s, u"a b ;c"_s}));
    // Without a delimiter the cells run together.
    lines.clear();
    report->GetContentSeparated(lines, QChar(0), true);
    EXPECT_EQ(lines, (QStringList{u"x"_s, u"a b c"_s}));

    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    report->GetContentTable(*table);
    ASSERT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), u"x"_s);
    EXPECT_EQ(table->GetRecord(1)->GetValue(1), u"c"_s);
}

TEST(ReportTextForms, RowNumbersCountDataLinesOnly)
{
    auto report = LinesOf({{u"$%ROWNUMBER$."_s}, {u"$%rownumber$"_s}, {u"n $%RowNumber$"_s}});
    report->Line(1)->IsFooterLine = true;
    report->ParseRowCountMacro();
    EXPECT_EQ(LineTexts(*report), (QStringList{u"1."_s, u"$%rownumber$"_s, u"n 2"_s}));
}

TEST(ReportTextForms, TheAnnualStatisticSheet)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_Record* record = table->AppendRecord();
    const QStringList values{u"2024"_s, u"1.5"_s, u""_s,    u"3"_s,    u"4"_s,    u"5"_s,          u"6"_s,
                             u"7"_s,    u"8"_s,   u"9"_s,   u"10"_s,   u"11"_s,   u"12.345"_s,     u"2"_s,
                             u"3"_s,    u"4"_s,   u"1.5"_s, u"xx.01.2024"_s, u"12.345"_s, u"17.06.2024"_s};
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(i, values[i]);
    TReportYearStatLayout layout;
    layout.StartMonth = 11;
    layout.BasicCellWide = 100;
    layout.Decimals = 1;
    layout.MinCaption = u"Min"_s;
    layout.MaxCaption = u"Max"_s;
    layout.Half1Caption = u"H1"_s;
    layout.Half2Caption = u"H2"_s;
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QStringList months{LocalizedString(3496)};
    for (const int month : {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        months.append(english.monthName(month, QLocale::ShortFormat));

    auto report = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    report->GenerateFromReportYearStat(*table, layout);
    ASSERT_EQ(report->LineCount(), 4);
    EXPECT_FALSE(report->Header()->DrawHeader());
    EXPECT_EQ(LineTexts(*report).value(0), months.join(u'|'));
    EXPECT_EQ(LineTexts(*report).value(1), u"2024|1.5||3.0|4.0|5.0|6.0|7.0|8.0|9.0|10.0|11.0|12.3"_s);
    const QString date = english.toString(QDate(2024, 6, 17), QLocale::ShortFormat);
    EXPECT_EQ(LineTexts(*report).value(2), u"|H1|H2|Year|Min|Sample date|Max|Sample date"_s);
    EXPECT_EQ(LineTexts(*report).value(3), u"|2.0|3.0|4.0|1.5|xx.01.2024|12.3|"_s + date);
    EXPECT_EQ(report->GetCell(0, 1)->CellType(), TGReportCellType::rpct_SimpleLeft);
    EXPECT_EQ(report->GetCellWide(1, *report->GetCell(1, 2)), 200);

    layout.SwitchMinMax = true;
    auto switched = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    switched->GenerateFromReportYearStat(*table, layout);
    EXPECT_EQ(LineTexts(*switched).value(2), u"|H1|H2|Year|Max|Sample date|Min|Sample date"_s);
    EXPECT_EQ(LineTexts(*switched).value(3), u"|2.0|3.0|4.0|12.3|"_s + date + u"|1.5|xx.01.2024"_s);
}

TEST(ReportTextForms, TheSieveSheetMarksTheLastOfThreeSieves)
{
    auto config = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigF>();
    config->SetDrawHeader(0);
    TFakeGrainAnalysis analysis;
    analysis.Sieves = {{2.0, 10.25, 20.5, 79.5, 79.5}, {0.063, 30, 60, 19.5, 19.5}};
    auto two = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    two->AddToGrainFReport(&analysis, *config);
    EXPECT_EQ(LineTexts(*two), (QStringList{u"2|10.25|20.50|79.50|79.50"_s, u"0.063|30|60.00|19.50|19.50"_s,
                                            QString()}));
    EXPECT_EQ(two->GetCell(0, 2)->CellType(), TGReportCellType::rpct_NewPage);

    analysis.Sieves.push_back({0.0, 9.75, 19.5, 0, 0});
    config->SetDrawHeader(1);
    auto three = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    three->AddToGrainFReport(&analysis, *config);
    ASSERT_EQ(three->LineCount(), 5);
    EXPECT_EQ(three->GetCellText(0, 3), u"< 0.063"_s);
    QStringList captions;
    for (int c = 1; c <= 5; ++c)
        captions.append(config->Row(c));
    EXPECT_EQ(LineTexts(*three).value(0), captions.join(u'|'));

    // Another kind of analysis, or none at all, gives no sheet.
    analysis.Type = TTrialType::an_Areometer;
    auto none = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    none->AddToGrainFReport(&analysis, *config);
    none->AddToGrainFReport(nullptr, *config);
    EXPECT_EQ(none->LineCount(), 0);
}

TEST(ReportTextForms, TheHydrometerAndParameterSheets)
{
    auto config = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigA>();
    config->SetDrawHeader(0);
    config->SetDecimals(3);
    TFakeGrainAnalysis analysis;
    analysis.Type = TTrialType::an_Combined;
    // 90 seconds after the start.
    analysis.Readings = {{1.0125, 0.0456, 46000.0 + 90.0 / 86400.0, 22.0, 61.25}};
    auto report = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    report->AddToGrainAReport(&analysis, *config);
    ASSERT_EQ(report->LineCount(), 2);
    const QStringList cells = LineTexts(*report).value(0).split(u'|');
    ASSERT_EQ(cells.size(), 8);
    EXPECT_EQ(cells.mid(1), (QStringList{u"1.0125"_s, u"1.5125"_s, u"0.046"_s, u"22.00"_s, u"0.20"_s, u"1.21"_s,
                                         u"61.25"_s}));

    auto main = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigMain>();
    main->SetParams(u"d60 = %GRAIN_D60 mm"_s);
    auto parameters = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    parameters->AddToGrainMainReport(&analysis, *main, nullptr);
    EXPECT_EQ(LineTexts(*parameters), QStringList{u"d60 = 0.42 mm"_s});
    EXPECT_EQ(parameters->GetCellWide(0, *parameters->GetCell(0, 0)), 350);
}

TEST(ReportTextForms, NewGrainConfigurationsTakeTheCaptionsOfTheUserLanguage)
{
    auto sieve = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigF>();
    EXPECT_EQ(sieve->Row(5), u"Share of total sample"_s);
    EXPECT_EQ(sieve->Row(1), LocalizedString(5433) + u" "_s + LocalizedString(5303));
    EXPECT_EQ(sieve->BasicCellWide(), 190);
    auto hydrometer = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigA>();
    EXPECT_EQ(hydrometer->Row(1), LocalizedString(5475));
    EXPECT_EQ(hydrometer->Row(2), LocalizedString(5476) + u" (g)"_s);
    EXPECT_EQ(hydrometer->BasicCellWide(), 193);
    EXPECT_EQ(hydrometer->Decimals(), 2);

    // Stored captions stay as they were stored, in whatever language the user works in now.
    const QByteArray stored = sieve->SaveToBytes();
    const TResourceLanguage before = UserLanguage();
    SetUserLanguageValue(gstr_german);
    auto loaded = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigF>();
    loaded->LoadFromBytes(stored);
    auto created = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigF>();
    SetUserLanguageValue(before);
    EXPECT_EQ(loaded->Row(5), u"Share of total sample"_s);
    EXPECT_EQ(created->Row(5), u"Anteil der Gesamtprobe"_s);
}
