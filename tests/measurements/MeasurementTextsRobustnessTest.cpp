#include "FuzzCheckSupport.h"
#include "MeasurementTextsFuzzCheck.h"

#include "measurementdata/evaluation/TW_Macro.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MeasurementTextsRobustnessTest {

TEST(MeasurementTextsRobustness, CorpusOfTheFuzzTarget)
{
    EXPECT_GT(RunFuzzCorpus(u"measurement_texts_corpus"_s, CheckMeasurementTextsInput), 15);
}

TEST(MeasurementTextsRobustness, LongRunsOfMarks)
{
    // 10,000 "$" are 5,000 empty tokens: one parameter; 10,000 "[" hold none.
    auto dollars = TW_Borlex::CreateRoot<TWClass_Macro>();
    dollars->SetMacro(QString(10000, u'$'));
    dollars->PrepareMacroParameters();
    EXPECT_EQ(dollars->MacroParameters()->Count(), 1);
    dollars->FormatValues();
    dollars->BuildFinalMacro();
    EXPECT_EQ(dollars->FinalMacro(), QString(5000, u'0'));

    auto brackets = TW_Borlex::CreateRoot<TWClass_Macro>();
    brackets->SetMacro(QString(10000, u'['));
    brackets->PrepareMacroParameters();
    EXPECT_EQ(brackets->MacroParameters()->Count(), 0);

    // 10,000 distinct tokens split and fill in reasonable time.
    QString many;
    for (int i = 0; i < 10000; ++i)
        many += u"$T"_s + QString::number(i) + u'$';
    auto macro = TW_Borlex::CreateRoot<TWClass_Macro>();
    macro->SetMacro(many);
    macro->PrepareMacroParameters();
    EXPECT_EQ(macro->MacroParameters()->Count(), 10000);
    macro->FormatValues();
    macro->BuildFinalMacro();
    EXPECT_EQ(macro->FinalMacro(), QString(10000, u'0'));
}

TEST(MeasurementTextsRobustness, LongRunsOfMarksAsRulesAndFormulas)
{
    // Each run is bound and evaluated as a rule and as a formula on a record, and read as every
    // exchange text; a failure aborts.
    for (const char mark : {'$', '['}) {
        const QByteArray run(10000, mark);
        CheckMeasurementTextsInput(reinterpret_cast<const uint8_t*>(run.constData()), size_t(run.size()));
    }
    // What the runs come to as a formula on a record: the dollars are empty tokens, each 0; the
    // brackets are no number.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->FieldDefs()->AddField(u"NUM"_s, u"N"_s, u"Number"_s, 0, 1, 2, 10);
    TWClass_Record* record = table->AppendRecord();
    record->SetValue(0, u"2.5"_s);
    const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    bool calculated = false;
    EXPECT_EQ(EvaluateRecordFormulaOnce(QString(10000, u'$'), *record, fields, trecfcopt_EmptyValuesToZero,
                                        calculated),
              0.0);
    EXPECT_TRUE(calculated);
    calculated = true;
    EXPECT_EQ(EvaluateRecordFormulaOnce(QString(10000, u'['), *record, fields, trecfcopt_EmptyValuesToZero,
                                        calculated),
              0.0);
    EXPECT_FALSE(calculated);
}

} // namespace MeasurementTextsRobustnessTest
