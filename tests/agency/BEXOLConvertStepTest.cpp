// The SEP conversion of a query's boreholes on the test's backend.
#include "AgencyExchangeFixture.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "agency/sep3/TBEXOLConvertStep.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConvertConfig.h"

namespace BEXOLConvertStepTest {

using namespace AgencyExchangeFixture;

using BEXOLConvertStep = TAgencyExchangeTest;

// A freshly created configuration holds no conversions, so the lookup by ID finds nothing and must
// throw an error naming KLENHA.
TEST(BEXOLConvertConfiguration, AConfigurationWithoutKLENHANamesTheMissingConversion)
{
    const auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    try {
        TBEXOLConvertStep::KLENHAConversion(*config);
        // Reached only when the lookup returns without throwing; the handler below then has
        // nothing to check.
        FAIL() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.Message(), u"The conversion definition with the ID 'KLENHA' could not be found."_s);
    }
}

TEST_P(BEXOLConvertStep, BoreholesWithoutSep1LayersGiveTheHeaderOnlyAndStayAsTheyAre)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    // Both boreholes get a SEP3 layer but no KLESCHGE rows, so there is no source to convert.
    for (const int32_t id : {1, 2})
        StoreObject(*FWorkAccess, u"W00001"_s, id, u"KLENHA"_s,
                    {{u"LONGNAME"_s, u"B"_s + QString::number(id)}},
                    {{u"KLESCHS3"_s, {{{u"S3CODE"_s, u"kept"_s}}}}});
    const auto conversion = TW_Borlex::CreateRoot<TWClass_ObjectConversion>();
    TAgencyExchangeRun run(*FWork);
    TBEXOLConvertStep step(*FWork, *conversion);
    // Overwrite is on deliberately: if the step emptied the SEP3 layers before looking for SEP1
    // layers, the "kept" rows would be gone at the end.
    step.Overwrite = true;
    const TAgencyRunResult result = run.Run({{u"W00001"_s, 1, u"B1"_s}, {u"W00001"_s, 2, u"B2"_s}}, step);
    // Two boreholes walked, yet only header, underline and blank line: a borehole without SEP1
    // layers adds no line of its own.
    ASSERT_EQ(result.Lines.size(), 3);
    EXPECT_TRUE(result.Lines[0].startsWith(u"Konvertierung der Schichten am "_s));
    // The underline is as long as the header but at most 50 characters: 45 give 45, 60 give 50.
    EXPECT_EQ(result.Lines[1], QString(std::min<qsizetype>(50, result.Lines[0].size()), u'_'));
    EXPECT_EQ(result.Lines[2], QString());
    EXPECT_FALSE(result.Failed);
    for (const int32_t id : {1, 2})
        EXPECT_EQ(Column(*FWork->WDODatabase(), u"LOC_KLESCHS3"_s, u"S3CODE"_s, u"W00001"_s, id),
                  QStringList{u"kept"_s});
}

TEST_P(BEXOLConvertStep, ABoreholeWithSep1LayersIsConvertedAndSavedAndOverwriteEmptiesItsSep3LayersFirst)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    const auto conversion = TW_Borlex::CreateRoot<TWClass_ObjectConversion>();
    TAgencyExchangeRun run(*FWork);
    // Both passes share the opened databases, so each stores a borehole under its own ID: 1 must
    // keep "old", 2 must end with no SEP3 rows.
    for (const auto& [overwrite, kept] :
         {std::pair{false, QStringList{u"old"_s}}, std::pair{true, QStringList()}}) {
        const int32_t id = overwrite ? 2 : 1;
        StoreObject(*FWorkAccess, u"W00001"_s, id, u"KLENHA"_s, {{u"LONGNAME"_s, u"K1"_s}},
                    {{u"KLESCHGE"_s, {{{u"DEPTH"_s, u"2"_s}, {u"PETRO"_s, u"G"_s}}}},
                     {u"KLESCHS3"_s, {{{u"S3CODE"_s, u"old"_s}}}}});
        TBEXOLConvertStep step(*FWork, *conversion);
        step.Overwrite = overwrite;
        const TAgencyRunResult result = run.Run({{u"W00001"_s, id, u"K1"_s}}, step);
        EXPECT_FALSE(result.Failed) << result.Lines.join(u" | "_s).toStdString();
        EXPECT_EQ(result.Processed, 1);
        TPJO_Database& work = *FWork->WDODatabase();
        EXPECT_EQ(Column(work, u"LOC_KLESCHS3"_s, u"S3CODE"_s, u"W00001"_s, id), kept) << overwrite;
        // The SEP1 layers are only read; they survive the conversion with either setting.
        EXPECT_EQ(Column(work, u"LOC_KLESCHGE"_s, u"PETRO"_s, u"W00001"_s, id), QStringList{u"G"_s});
    }
}

BORLEX_INSTANTIATE_BACKEND_TESTS(BEXOLConvertStep);

} // namespace BEXOLConvertStepTest
