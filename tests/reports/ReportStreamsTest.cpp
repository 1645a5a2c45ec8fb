// Report definitions in streams: what the content-keeping stand-ins stored re-saves byte for byte,
// unknown items, values of the wrong kind and cut streams load to defined values or fail with
// their text number leaving the report as it was, and the report streams of the fuzz corpus.
#include "ReportTestSupport.h"
#include "StreamFuzzCheck.h"
#include "TextTestPrinters.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "foundation/model/TW_ClassTable.h"
#include "foundation/model/TW_Property.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportColsDef.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/calculated/TW_ReportYearStat.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportFooterLine.h"
#include "reports/definition/TW_ReportFooterLines.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/definition/TW_ReportParams.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

// A report of a later program generation: one item more than this program knows.
class TW_WidenedTestReport : public TWClass_Report
{
    BORLEX_CLASS(TW_WidenedTestReport)

    void InitProperties() override
    {
        TWClass_Report::InitProperties();
        if (InitProperty<TW_PropertyString>(40))
            SetPVString(40, u"later"_s);
    }
};
BORLEX_CLASS_IMPL(TW_WidenedTestReport, TWClass_Report)

// A damaged report: a text where the columns belong and a text where the report type belongs.
class TW_MistypedTestReport : public TW_Borlex
{
    BORLEX_CLASS(TW_MistypedTestReport)

    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        if (InitProperty<TW_PropertyString>(TWClass_Report::PropReportType))
            SetPVString(TWClass_Report::PropReportType, u"basic"_s);
        if (InitProperty<TW_PropertyString>(TWClass_Report::PropReportCols))
            SetPVString(TWClass_Report::PropReportCols, u"$DEPTH$"_s);
    }
};
BORLEX_CLASS_IMPL(TW_MistypedTestReport, TW_Borlex)

namespace ReportStreamsTestDetail {

// The class numbers of the report definitions and their rendered content.
const std::set<uint16_t> ReportClassNumbers{242, 243, 244, 245, 246, 249, 251, 352, 371, 372, 373, 374,
                                            375, 396, 397, 398, 399, 400, 401, 402, 469, 486, 716, 725,
                                            726, 890, 911, 912, 997, 1057, 1154, 1179, 1263};

// The registry of the program, with the report classes as the stand-ins that kept their content
// before they were built (or with one number given to a class of the test).
class TRegistry
{
public:
    explicit TRegistry(bool standIns, const TW_MetaClass* report = nullptr)
    {
        if (report)
            FRegistry.RegisterBorlexClass(*report, 249);
        if (standIns) {
            for (std::size_t i = 0; i < BorlexClassTableSize; ++i) {
                if (ReportClassNumbers.count(BorlexClassTable[i].Number))
                    FRegistry.RegisterStandIn(QString::fromLatin1(BorlexClassTable[i].Name),
                                              BorlexClassTable[i].Number);
            }
        }
        RegisterBorlexClasses(FRegistry);
        RegisterGISClasses(FRegistry);
        FScope = std::make_unique<TW_ClassRegistryScope>(FRegistry);
    }

private:
    TW_ClassRegistry FRegistry;
    std::unique_ptr<TW_ClassRegistryScope> FScope;
};

// A report with something in every part: columns with a design and a link, the data source, a
// footer line, headings and a grain configuration.
std::unique_ptr<TWClass_ReportParams> RichReport()
{
    auto params = NewReport();
    TWClass_Report* report = params->Report();
    report->SetReportType(TGrfReportType::grfrp_calculated);
    report->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    report->SetPluginName(u"plug"_s);
    SetColumns(*report->ReportCols(), {250, 120});
    TWClass_ReportCol* column = report->ReportCols()->Column(1);
    column->TextParams()->SetText(u"$LAB:WATER$"_s);
    column->ColParams()->SetColumnTitle(u"Wasser\r%"_s);
    column->ColParams()->SetRemoveEmptyColumnString(u"n.b."_s);
    TWClass_GReportCellDesign* design = column->CellDesigns()->AddCellDesign();
    design->SetCondition(u"$LAB:WATER$ > 20"_s);
    design->SetCellDesignName(u"wet"_s);
    column->ConditionLinks()->AddConditionLink()->SetCondition(u"$%CELLTEXT$ > 1"_s);
    report->ReportDataSource()->SetDataSource(u"->SMPREP:$W1:T1$"_s);
    report->ReportDataSource()->SetINVArten(u"BK,BS"_s);
    report->ReportDataSource()->SetMFrameObjIndex(3);
    TWClass_ReportFooterLine* line = report->ReportBottomFooter()->FooterLines()->AddFooterLine();
    line->SetFooterLineType(TRepFooterLineType::trfoolt_PAlpha);
    line->SetProbability_Alpha(0.975);
    report->ReportTopFooter()->SetGroupRecords(true);
    report->ReportHeader()->SetRepeatHeader(false);
    report->ReportColsDef()->SetUseReportWidthFixed(true);
    report->ReportGrainConfigFPre()->SetRow(2, u"Rückstand"_s);
    // The annual statistics' range starts in the current year unless set: the stream of the
    // corpus may not change with the calendar.
    auto* years = dynamic_cast<TWClass_ReportYearStat*>(report->ReportYearStat());
    if (!years)
        ADD_FAILURE() << "the report has no annual statistics";
    else {
        years->SetUserRangeStart(46023); // 1 January 2026
        years->SetUserRangeEnd(46388);   // 1 January 2027
    }
    return params;
}

// The error number of loading the bytes into the object (0: loaded); the object is compared
// with what it held before when the load failed.
uint16_t LoadInto(TW_Borlex& object, const QByteArray& bytes)
{
    const QByteArray before = object.SaveToBytes();
    try {
        object.LoadFromBytes(bytes);
        object.SaveToBytes();
    } catch (const EBorlexError& e) {
        EXPECT_EQ(object.SaveToBytes(), before) << "changed by a failed load";
        return e.WDError();
    }
    return 0;
}

// A collection of any class holding the object, as the fuzz target reads it (Unicode texts).
QByteArray CorpusStream(const TW_Borlex& object)
{
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    collection->AddClassCopyToCollection(&object);
    return QByteArray(1, '\3') + collection->SaveToBytes();
}

} // namespace ReportStreamsTestDetail

using namespace ReportStreamsTestDetail;

TEST(ReportStreams, WhatTheStandInsStoredReSavesByteForByte)
{
    const QByteArray written = RichReport()->SaveToBytes();
    QByteArray kept;
    {
        const TRegistry standIns(true);
        std::unique_ptr<TW_Borlex> standIn = TW_ClassRegistry::Current().CreateClassByNumber(251);
        ASSERT_TRUE(standIn->ClassType().IsStandIn());
        standIn->LoadFromBytes(written);
        kept = standIn->SaveToBytes();
    }
    ASSERT_EQ(kept, written);
    auto loaded = TW_Borlex::CreateRoot<TWClass_ReportParams>();
    loaded->LoadFromBytes(kept);
    EXPECT_EQ(loaded->SaveToBytes(), kept);
    const TWClass_Report* report = loaded->Report();
    EXPECT_EQ(report->CalcReportType(), TGrfCalcReportType::grfcrp_Statistic);
    EXPECT_EQ(report->ReportCols()->Column(1)->ColParams()->ColumnTitle(), u"Wasser\r%"_s);
    EXPECT_EQ(report->ReportDataSource()->FullDataSource(), u"->SMPREP:$W1:T1$"_s);
    EXPECT_EQ(report->ReportGrainConfigFPre()->Row(2), u"Rückstand"_s);
    EXPECT_DOUBLE_EQ(report->ReportBottomFooter()->FooterLines()->FooterLine(0)->Probability_Alpha(), 0.975);
}

TEST(ReportStreams, AnUnknownItemOrAValueOfTheWrongKindLoadsToDefinedValues)
{
    QByteArray widened;
    QByteArray mistyped;
    {
        const TRegistry later(false, &TW_WidenedTestReport::StaticClass());
        auto report = TW_Borlex::CreateRoot<TW_WidenedTestReport>();
        report->ReportDataSource()->SetDataSource(u"LAB"_s);
        widened = report->SaveToBytes();
    }
    {
        const TRegistry damaged(false, &TW_MistypedTestReport::StaticClass());
        mistyped = TW_Borlex::CreateRoot<TW_MistypedTestReport>()->SaveToBytes();
    }
    auto report = TW_Borlex::CreateRoot<TWClass_Report>();
    EXPECT_EQ(LoadInto(*report, widened), 0);
    EXPECT_EQ(report->ReportDataSource()->FullDataSource(), u"LAB"_s);
    EXPECT_EQ(report->ReportCols()->Count(), 1);

    auto other = TW_Borlex::CreateRoot<TWClass_Report>();
    other->ReportDataSource()->SetDataSource(u"KEEP"_s);
    // The values of the wrong kind are not taken: a new report's columns and type.
    EXPECT_EQ(LoadInto(*other, mistyped), 0);
    ASSERT_NE(other->ReportCols(), nullptr);
    ASSERT_EQ(other->ReportCols()->Count(), 1);
    EXPECT_EQ(other->ReportCols()->Column(0)->Text(), u"$DEPTH$"_s);
    EXPECT_EQ(other->ReportType(), TGrfReportType::grfrp_basic);
    ASSERT_NE(other->ReportHeader(), nullptr);
    ASSERT_NE(other->ReportDataSource(), nullptr);
    EXPECT_EQ(other->ReportDataSource()->FullDataSource(), QString());
}

TEST(ReportStreams, ACutStreamFailsWithBadBlockAndLeavesTheReportAsItWas)
{
    const QByteArray full = RichReport()->SaveToBytes();
    auto report = NewReport();
    report->Report()->ReportDataSource()->SetDataSource(u"KEEP"_s);
    const QByteArray before = report->SaveToBytes();
    for (qsizetype n = 0; n < full.size(); n += 7) {
        const uint16_t error = LoadInto(*report, full.left(n));
        EXPECT_EQ(error, 1631) << "prefix of " << n << " bytes";
        ASSERT_EQ(report->SaveToBytes(), before);
    }
    EXPECT_EQ(LoadInto(*report, full), 0);
    EXPECT_EQ(report->SaveToBytes(), full);
}

TEST(ReportStreams, TheStreamFuzzCorpusHoldsReportStreams)
{
    QByteArray mistyped;
    {
        const TRegistry damaged(false, &TW_MistypedTestReport::StaticClass());
        mistyped = CorpusStream(*TW_Borlex::CreateRoot<TW_MistypedTestReport>());
    }
    const QByteArray rich = CorpusStream(*RichReport());
    QByteArray standIns;
    {
        const TRegistry kept(true);
        std::unique_ptr<TW_Borlex> standIn = TW_ClassRegistry::Current().CreateClassByNumber(251);
        standIn->LoadFromBytes(RichReport()->SaveToBytes());
        standIns = CorpusStream(*standIn);
    }
    const struct
    {
        const char16_t* Name;
        QByteArray Bytes;
    } files[] = {{u"reports_definition.bin", rich},
                 {u"reports_definition_cut.bin", rich.left(rich.size() * 2 / 3)},
                 {u"reports_standins.bin", standIns},
                 {u"reports_mistyped.bin", mistyped}};
    EXPECT_EQ(standIns, rich);
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const auto& file : files) {
        const QString path = corpus.filePath(QString::fromUtf16(file.Name));
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.Bytes);
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(in.readAll(), file.Bytes) << path.toStdString();
        // Loads or fails with bad block; anything else aborts.
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(file.Bytes.constData()), size_t(file.Bytes.size()));
    }
}
