/*
 * Evaluates the formulas, plausibility rules and comparison lists of the default system library on
 * one record. The fixture loads the library, builds a table from the fields of the WAN data type
 * and appends the record. Tests fill it with Set and pass a formula, condition or message text to
 * Evaluate, whose finished macro goes to the calculator or the record selection, or is compared as
 * text. Evaluate reads the record at the time of the call, so values must be set before it.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurementdata/evaluation/TW_Macro.h"
#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MesProgram.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DefaultLibraryEvaluationTest {

class DefaultLibrary : public ::testing::Test
{
protected:
    // The data type must be loaded before the table can take its fields, and the record comes last
    // because it is created from the finished table. If loading fails, the fatal assertion leaves
    // SetUp and the test body is skipped, so no test runs with a null Wan or Record.
    void SetUp() override
    {
        Folder = Dir.filePath(u"SYSLIB/"_s);
        Wan = MeasurementTestSupport::LoadDefaultLibraryDataType(Folder, u"WAN"_s);
        ASSERT_NE(Wan, nullptr);
        Table = TW_Borlex::CreateRoot<TWClass_Table>();
        Wan->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*Table->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
        Record = Table->AppendRecord();
    }
    // Runs while Table and Dir still exist, since the fixture's members are destroyed only
    // afterwards, and also after a failed SetUp.
    void TearDown() override { FreeSystemLibrary(); }

    void Set(const QString& field, const QString& value)
    {
        Record->SetValue(Record->FindFieldIndex(field), value);
    }

    // The macro split and each "WAN:FIELD" token given the record's value, as the parser binds a
    // field of the own data type; other tokens take the given values.
    std::unique_ptr<TWClass_Macro> Evaluate(const QString& text, TMacroType type,
                                            const QList<std::pair<QString, QString>>& others = {}) const
    {
        auto macro = TW_Borlex::CreateRoot<TWClass_Macro>();
        macro->SetMacro(text);
        macro->SetMacroType(type);
        macro->PrepareMacroParameters();
        TWClass_MacroParameters* parameters = macro->MacroParameters();
        for (qsizetype i = 0; i < parameters->Count(); ++i) {
            TWClass_MacroParameter* parameter = parameters->Parameter(i);
            const QString name = parameter->Parameter();
            // The prefix has four characters, so mid(4) turns "WAN:NO3" into the field name "NO3".
            if (name.startsWith(u"WAN:"_s)) {
                // The index found in Wan's field definitions is used below to read the record.
                // This holds because SetUp built the table from Wan's complete field list; a table
                // with fewer or reordered fields would deliver another field's value.
                int32_t index = -1;
                const TWClass_FieldDef* fieldDef = Wan->FIELDDEFS_DATTYPE_FindFieldDef(name.mid(4), index);
                EXPECT_NE(fieldDef, nullptr) << name.toStdString();
                // An ASSERT cannot be used in a function that returns a value, so the expectation
                // records the failure and this check keeps the null definition from being
                // dereferenced.
                if (!fieldDef)
                    continue;
                parameter->SetParameterType(mpaty_DataType);
                parameter->ParameterDef()->AssignClass(fieldDef);
                parameter->SetParameterIndex(int16_t(index));
                bool below = false;
                const QString value = Record->GetValue(index, below);
                parameter->SetRecordValueFromValue(value, below);
            } else {
                // Names are compared exactly, including case. A token that is missing from the
                // list gets no value here and raises no failure of its own.
                for (const auto& [other, value] : others) {
                    if (other == name)
                        parameter->SetRecordValueFromString(value);
                }
            }
        }
        // Both steps work on the values bound above, so they have to follow the loop.
        macro->FormatValues();
        macro->BuildFinalMacro();
        return macro;
    }

    QTemporaryDir Dir;
    QString Folder;
    TWClass_MeasurementDataType* Wan = nullptr;
    std::unique_ptr<TWClass_Table> Table;
    TWClass_Record* Record = nullptr;
};

TEST_F(DefaultLibrary, TheWaterAnalysisIsThere)
{
    EXPECT_TRUE(Wan->Option_ListCompare());
    EXPECT_TRUE(Wan->Option_ShowIonBalance());
    EXPECT_TRUE(Wan->Option_SDM() && Wan->Option_WithDateTime() && Wan->Option_WithTime());
    // Text() ends each entry with a line break, the last one included.
    EXPECT_EQ(SystemMeasurementDescription()->InvTypes()->FindInvType(u"BOH"_s)->DataTypes()->Text(),
              u"GWS\r\nWAN\r\n"_s);
    EXPECT_EQ(Wan->MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s)->Field_Unit(), u"mg/l"_s);
    EXPECT_FALSE(Wan->MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s)->MesParamNegativeAllowed());
    EXPECT_EQ(Wan->MESPARAM_DATTYPE_FindFieldDef(u"LF"_s)->Field_Unit(), u"µS/cm"_s);
    EXPECT_EQ(Wan->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->Field_Grp(), u"FLD"_s);
    EXPECT_EQ(Wan->MESPROGRAM_GetStandard()->Name(), u"Standard"_s);
    EXPECT_EQ(Wan->MESPROGRAM_GetStandard()->FieldList()->Count(), 8);
    EXPECT_EQ(Wan->MESPROGRAM_Get(u"Field"_s)->FieldList()->Text(), u"LF\r\nPH\r\n"_s);
}

TEST_F(DefaultLibrary, TheSumOfCationsCalculates)
{
    // Formulas are addressed by position, so putting another formula first in the library breaks
    // this test even if the sum itself is unchanged.
    const TWClass_CalcFormula* sum = Wan->CalcFormulas()->Formula(0);
    ASSERT_NE(sum, nullptr);
    EXPECT_TRUE(sum->Active());
    EXPECT_TRUE(sum->Overwrite()) << "a changed cation changes the stored sum";
    EXPECT_EQ(sum->DTLType(), tcfdtl_max);
    EXPECT_EQ(sum->Destination(), u"SUMKAT"_s);
    EXPECT_TRUE(sum->IsSumFormula());
    Set(u"CA"_s, u"40"_s);
    Set(u"MG"_s, u"12.5"_s);
    Set(u"NA"_s, u"20"_s);
    Set(u"K"_s, u"0.5"_s);
    double value = 0.0;
    QString error;
    ASSERT_TRUE(EvaluateFormulaText(Evaluate(sum->MacroForParser(), mpmact_Numeric)->CalculationMacro(),
                                    value, error))
        << error.toStdString();
    // 40 + 12.5 + 20 + 0.5 = 73.
    EXPECT_DOUBLE_EQ(value, 73.0);
    // A value below the detection limit enters as its negated limit.
    Record->GetValueExtWrite(Record->FindFieldIndex(u"K"_s))->SetMesChar(u"<"_s);
    // Potassium still holds 0.5; only the "<" mark makes it -0.5. The brackets keep its sign apart
    // from the plus before it.
    EXPECT_EQ(Evaluate(sum->MacroForParser(), mpmact_Numeric)->CalculationMacro(), u"40+12.5+20+(-0.5)"_s);

    const TWClass_CalcFormula* level =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"GWS"_s)->CalcFormulas()->Formula(0);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->Active());
    EXPECT_TRUE(level->OnlyComplete());
    EXPECT_EQ(level->Destination(), u"GWLEVEL"_s);
    // Neither token starts with "WAN:", so both values come from this list and not from the
    // record: 101.25 - 4.5 = 96.75.
    auto levelMacro = Evaluate(level->MacroForParser(), mpmact_Numeric,
                               {{u"LOCREG.ZCOORDB"_s, u"101.25"_s}, {u"GWS:GWDEPTH"_s, u"4.5"_s}});
    ASSERT_TRUE(EvaluateFormulaText(levelMacro->CalculationMacro(), value, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(value, 96.75);
}

TEST_F(DefaultLibrary, TheRulesDecideOnARecord)
{
    const TWClass_Plausibilities* rules = Wan->Plausibilities();
    ASSERT_EQ(rules->Count(), 2);
    const TWClass_Plausibility* range = rules->Plausibility(0);
    const TWClass_Plausibility* nitrate = rules->Plausibility(1);
    EXPECT_EQ(range->PlausiType(), pt_Error);
    EXPECT_EQ(range->PlausiMode(), pm_Plausible);
    EXPECT_EQ(nitrate->PlausiType(), pt_Message);
    EXPECT_EQ(nitrate->PlausiMode(), pm_UnPlausible);
    EXPECT_TRUE(rules->HasValidationConditions());

    struct TCase
    {
        const char16_t* PH;
        const char16_t* NO3;
        bool RangeFires;
        bool NitrateFires;
    };
    // The second row breaks both rules at once. The third shows that they decide independently and
    // that nitrate of exactly 50 does not yet fire, while a pH of -1 does.
    const TCase cases[] = {
        {u"7.2", u"12", false, false},
        {u"15", u"60", true, true},
        {u"-1", u"50", true, false},
    };
    for (const TCase& c : cases) {
        Set(u"PH"_s, QString::fromUtf16(c.PH));
        Set(u"NO3"_s, QString::fromUtf16(c.NO3));
        for (const auto& [rule, fires] :
             {std::pair{range, c.RangeFires}, std::pair{nitrate, c.NitrateFires}}) {
            // Built anew for each rule and row, because a macro carries the values the record had
            // when Evaluate ran. The variable keeps it alive while its selection record and field
            // definitions are in use.
            auto condition = Evaluate(rule->Formula(), mpmact_Condition);
            const bool conditionTrue = RecordMatchesSelection(
                condition->FinalMacro(), condition->SelectionRecord(), condition->SelectionFieldDefs());
            // The rules have different modes, so the truth of the condition alone does not tell
            // whether a rule fires; IsPlausibleCondition translates it for the rule at hand.
            EXPECT_EQ(!rule->IsPlausibleCondition(conditionTrue), fires)
                << rule->Name().toStdString() << " " << QString::fromUtf16(c.PH).toStdString();
        }
    }
    // The last row left nitrate at 50, so the value for the message has to be set again.
    Set(u"NO3"_s, u"60"_s);
    EXPECT_EQ(Evaluate(nitrate->MessageMacro(), mpmact_Text)->FinalMacro(), u"Nitrate 60 mg/l"_s);
}

TEST_F(DefaultLibrary, TheExampleListsClassify)
{
    const TWClass_CompListGroup* example = Wan->CompareLists()->GROUP_Get(u"EXAMPLE"_s);
    ASSERT_NE(example, nullptr);
    EXPECT_EQ(example->Short(), u"EX"_s);
    struct TCase
    {
        const char16_t* NO3;
        const char16_t* CL;
        const char16_t* Class;
    };
    const TCase cases[] = {
        {u"15", u"", u"Class II"},
        {u"5", u"40", u"Class I"},
        {u"5", u"120", u"Class III"},
        {u"60", u"", u">Class III"},
    };
    for (const TCase& c : cases) {
        // Both fields are written in each round, empty ones too; otherwise the chloride of 120
        // from the third row would still count in the fourth.
        Set(u"NO3"_s, QString::fromUtf16(c.NO3));
        Set(u"CL"_s, QString::fromUtf16(c.CL));
        EXPECT_EQ(example->LISTCOMPARE_ClassificateRecord(*Record), QString::fromUtf16(c.Class))
            << QString::fromUtf16(c.NO3).toStdString();
    }
}

} // namespace DefaultLibraryEvaluationTest
