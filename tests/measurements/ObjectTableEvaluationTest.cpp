/*
 * Runs the formulas and plausibility rules of the schema and of the measurement data types against
 * a borehole built on the default system library. The fixture installs one services object behind
 * three interfaces, so a call through a table, an interface or the borehole ends in the same
 * evaluation code. Tests either add a rule or formula to the shared system definitions and then
 * set record values, or bind a macro parser to the borehole and use the formulas the library
 * brings along. The library must be loaded before the borehole is created, and the borehole must
 * be gone before the library is freed.
 */
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "measurementdata/evaluation/TMeasurementEvaluationServices.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TRecordEvaluationServices.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectTableEvaluationTest {

// A borehole of the default library with its general data, and the evaluation services installed
// for the test's duration.
class ObjectTableEvaluation : public ::testing::Test
{
protected:
    // Runs before each test with a new fixture object, so every test loads its own library from
    // its own temporary folder and may change the definitions without affecting the next one.
    void SetUp() override
    {
        const QString folder = Dir.filePath(u"SYSLIB/"_s);
        InstallDefaultSystemLibrary(folder);
        LoadSystemLibrary(folder);
        ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
        ASSERT_NE(SystemMeasurementDescription(), nullptr);
        // The new services are built from the ones in force at this moment, so this has to come
        // before the Install calls below; afterwards Current() would hand back the new object
        // itself.
        Services = std::make_unique<TMeasurementEvaluationServices>(ITableValidationServices::Current(),
                                                                    ITableEditSupportServices::Current());
        // The addresses are kept for TearDown and must be taken before Install. Record evaluation
        // needs no such step, because its Install returns the services it replaces.
        PreviousValidation = &ITableValidationServices::Current();
        PreviousEditSupport = &ITableEditSupportServices::Current();
        ITableValidationServices::Install(Services.get());
        ITableEditSupportServices::Install(Services.get());
        PreviousRecordEvaluation = IRecordEvaluationServices::Install(Services.get());

        Object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        // The borehole works with the system's definitions themselves. That is why a formula a
        // test adds to the system structure takes effect in this object without any reload.
        Object->UseExternalObjectTypeDefinitions(SystemObjectTypeDefinitions());
        ASSERT_EQ(Object->ObjectDescriptor(), u"BOREHOLE"_s);
        TWClass_Table* head = Object->TABLES_TableNeeded(u"BHHEAD"_s);
        ASSERT_NE(head, nullptr);
        head->AppendObjectRecord(false);
        // This ground level of 100 is the number the groundwater test counts on: with a depth of
        // 1.5 it expects a level of 98.5.
        Object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"100"_s, true);
        Samples = Object->TABLES_TableNeeded(u"BHSAMPLE"_s);
        ASSERT_NE(Samples, nullptr);
        // The one sample most tests work on. Its depths stay empty here, so each test sets the
        // ones its formula reads.
        Sample = Samples->AppendObjectRecord(false);
        Sample->SetValue(u"INVID"_s, u"S1"_s);
    }

    void TearDown() override
    {
        // The borehole goes first, while the services and the external definitions it refers to
        // still exist. The earlier services are put back next, since the Services member is
        // destroyed with the fixture and the installed pointers would otherwise outlive it.
        Object.reset();
        IRecordEvaluationServices::Install(PreviousRecordEvaluation);
        ITableEditSupportServices::Install(PreviousEditSupport);
        ITableValidationServices::Install(PreviousValidation);
        FreeSystemLibrary();
    }

    // Gives access to the system's own structure and not to a copy, so whatever is added through
    // it applies to every table that uses these definitions. It dereferences the lookup result, so
    // the loaded library has to contain BHSAMPLE.
    TWClass_TableStructure& SampleStructure() const
    {
        return *SystemObjectTypeDefinitions()->TableStructureByDescriptor(u"BHSAMPLE"_s);
    }

    // Writes by field name through the index the record itself reports, so the name must be a
    // field of that record. Values are passed as text, numbers included, with a point as the
    // decimal sign.
    void Set(TWClass_Record& record, const QString& field, const QString& value)
    {
        record.SetValue(record.FindFieldIndex(field), value);
    }

    // A parser for the records of a data type of the system description, bound to the borehole.
    std::unique_ptr<TWClass_MacroParser> DataTypeParser(const QString& descriptor)
    {
        auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
        parser->SetDataTypeDescriptor(descriptor);
        parser->MeasurementDescription = SystemMeasurementDescription();
        parser->ObjectTypeDefinitions = Object->ObjectTypeDefinitions();
        TWClass_BorlexObject* object = Object.get();
        // Both callbacks ignore the name they are asked for and answer with the one borehole. They
        // capture a plain pointer, so a parser must not be used after Object has been reset.
        parser->OnGetBorlexObject = [object](TWClass_MacroParser&, const QString&) { return object; };
        parser->OnGetBorlexObjectDescriptor = [object](TWClass_MacroParser&, const QString&) {
            return object->ObjectDescriptor();
        };
        return parser;
    }

    // Builds a table outside the borehole whose fields come from the data type, with one record in
    // it. The caller owns the table and reaches the record as Record(0).
    std::unique_ptr<TWClass_Table> DataTypeTable(const QString& descriptor)
    {
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        const TWClass_MeasurementDataType* dataType =
            SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(descriptor);
        // An ASSERT macro returns without a value and so can't be used in a function that returns
        // one. The check is therefore an EXPECT, followed by a test of the pointer before it is
        // used.
        EXPECT_NE(dataType, nullptr);
        if (dataType)
            dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                             dtfltp_CompleteTable);
        TWClass_Record* record = table->AppendRecord();
        // These values go in by position, so they depend on the order in which the data type
        // delivers its leading fields. A change of that order would put them into other fields.
        record->SetValue(0, u"PRJ0010042"_s);
        record->SetValue(2, u"1"_s);
        record->SetValue(4, u"01.06.2024"_s);
        return table;
    }

    QTemporaryDir Dir;
    // Owns the object the three global interfaces point to between SetUp and TearDown.
    std::unique_ptr<TMeasurementEvaluationServices> Services;
    const ITableValidationServices* PreviousValidation = nullptr;
    const ITableEditSupportServices* PreviousEditSupport = nullptr;
    const IRecordEvaluationServices* PreviousRecordEvaluation = nullptr;
    std::unique_ptr<TWClass_BorlexObject> Object;
    // Samples and Sample are plain pointers to parts of Object and are valid only as long as it
    // lives.
    TWClass_Table* Samples = nullptr;
    TWClass_Record* Sample = nullptr;
};

TEST_F(ObjectTableEvaluation, TheTableCheckReportsTheTablesRules)
{
    auto* rule = SampleStructure().Plausibilities()->AddClassToCollection<TWClass_Plausibility>();
    rule->SetName(u"Sample depths [INVZEND]"_s);
    rule->SetFormula(u"$INVZEND$>$INVZBEG$"_s);
    rule->SetMessageMacro(u"Bottom $INVZEND$ is not below top $INVZBEG$"_s);
    // In this mode the formula describes a good record, so the rule fires when it is false. With
    // top 2.5 and bottom 1.5, 1.5 > 2.5 is false and the check reports an error.
    rule->SetPlausiMode(pm_Plausible);
    Set(*Sample, u"INVZBEG"_s, u"2.5"_s);
    Set(*Sample, u"INVZEND"_s, u"1.5"_s);

    TTW_ValidInfo info;
    Samples->Edit_ValidateTablePlausibilities(Sample, info, TWClass_Table::pt_Error);
    EXPECT_FALSE(info.IsValid);
    // The message is a fixed heading, a blank line and the rule's macro with each $field$ replaced
    // by the record's value.
    EXPECT_EQ(info.ErrorMessage, LocalizedString(7491) + u"\r\n\r\nBottom 1.5 is not below top 2.5"_s);
    // The info also points to the field to correct, here the one that stands in brackets in the
    // rule's name.
    EXPECT_EQ(info.InFieldIndex, Sample->FindFieldIndex(u"INVZEND"_s));

    // The same rule as a warning.
    rule->SetPlausiType(pt_Message);
    // Each check gets a new info object, so a result left by the check before can't decide the
    // outcome.
    TTW_ValidInfo warning;
    Samples->Edit_ValidateTablePlausibilities(Sample, warning, TWClass_Table::pt_Message);
    EXPECT_TRUE(warning.IsWarning);
    EXPECT_TRUE(warning.ErrorMessage.startsWith(LocalizedString(3527))) << warning.ErrorMessage.toStdString();

    Set(*Sample, u"INVZEND"_s, u"3"_s);
    TTW_ValidInfo fine;
    Samples->Edit_ValidateTablePlausibilities(Sample, fine, TWClass_Table::pt_Message);
    EXPECT_TRUE(fine.IsValid);

    // A read-only rule locks the record for the location object.
    rule->SetPlausiType(pt_RecordReadOnly);
    // With the mode reversed the formula itself is the locking condition: 3 > 2.5 holds and locks
    // the record, while a bottom of 1 gives 1 > 2.5 and leaves it open.
    rule->SetPlausiMode(pm_UnPlausible);
    EXPECT_TRUE(IRecordEvaluationServices::Current().RecordReadOnlyConditionHolds(*Sample));
    Set(*Sample, u"INVZEND"_s, u"1"_s);
    EXPECT_FALSE(IRecordEvaluationServices::Current().RecordReadOnlyConditionHolds(*Sample));
}

TEST_F(ObjectTableEvaluation, TheEditingSupportCalculatesTheTablesFormulas)
{
    auto* formula = SampleStructure().CalcFormulas()->AddClassToCollection<TWClass_CalcFormula>();
    formula->SetFormel(u"$INVZBEG$+0.5"_s);
    formula->SetDestination(u"INVZEND"_s);
    // The formula is bound to a change of this field. Passing -1 as the changed field below
    // therefore calculates nothing, while passing the index of INVZBEG does.
    formula->SetEventField(u"INVZBEG"_s);
    formula->SetActive(true);
    formula->SetOverwrite(true);
    Set(*Sample, u"INVZBEG"_s, u"2"_s);

    const int32_t top = static_cast<int32_t>(Sample->FindFieldIndex(u"INVZBEG"_s));
    const int32_t bottom = static_cast<int32_t>(Sample->FindFieldIndex(u"INVZEND"_s));
    EXPECT_TRUE(
        ITableEditSupportServices::Current().EvaluateObjectFormulas(u"BHSAMPLE"_s, *Sample, -1).empty());
    // The result lists the indices of the fields that were calculated, here only the bottom: 2 +
    // 0.5 = 2.5.
    EXPECT_EQ(ITableEditSupportServices::Current().EvaluateObjectFormulas(u"BHSAMPLE"_s, *Sample, top),
              std::vector<int32_t>{bottom});
    EXPECT_EQ(Sample->GetValue(bottom).toDouble(), 2.5);
    // A formula over the record's own fields for the location object's calculated values.
    bool ok = false;
    // The formula is passed as text and is not stored anywhere. It reads the 2.5 written by the
    // step before, so the order of the two matters, and 2.5 * 2 gives 5.
    EXPECT_DOUBLE_EQ(IRecordEvaluationServices::Current().EvaluateRecordFormulaOnce(
                         u"$INVZEND$*2"_s, *Sample, *Samples->TableStructure()->FieldDefs(), false, ok),
                     5.0);
    EXPECT_TRUE(ok);
}

TEST_F(ObjectTableEvaluation, AFieldChangeOfTheObjectCalculatesTheTablesFormulas)
{
    auto* formula = SampleStructure().CalcFormulas()->AddClassToCollection<TWClass_CalcFormula>();
    formula->SetFormel(u"$INVZBEG$+0.5"_s);
    formula->SetDestination(u"INVZEND"_s);
    formula->SetEventField(u"INVZBEG"_s);
    formula->SetActive(true);
    formula->SetOverwrite(true);
    // The editor works on a copy of the record in a table of its own, outside the object.
    std::unique_ptr<TWClass_Table> editTable = Object->TABLES_CreateEmptyObjectTable(u"BHSAMPLE"_s);
    ASSERT_NE(editTable, nullptr);
    // This record lives in the separate table, while Sample keeps its empty depths. The 3.5
    // expected below can thus only come from the values of the copy.
    TWClass_Record* copy = editTable->AppendObjectRecord(false);
    // The indices are read from Sample but used on the copy, which works because both tables have
    // the fields of BHSAMPLE in the same order.
    const int32_t top = static_cast<int32_t>(Sample->FindFieldIndex(u"INVZBEG"_s));
    const int32_t bottom = static_cast<int32_t>(Sample->FindFieldIndex(u"INVZEND"_s));
    copy->SetValue(top, u"3"_s);
    auto calculated = TW_Borlex::CreateRoot<TWClass_IDList>();
    auto refresh = TW_Borlex::CreateRoot<TWClass_IDList>();
    QString message;
    Object->Edit_FieldContentChanged(*copy, top, *calculated, *refresh, message);
    EXPECT_EQ(copy->GetValue(bottom).toDouble(), 3.5);
    ASSERT_EQ(calculated->Count(), 1);
    // The list holds the indices of the calculated fields as unsigned IDs, hence the cast.
    EXPECT_EQ(calculated->GetID(0), static_cast<uint32_t>(bottom));
}

TEST_F(ObjectTableEvaluation, FormulaFieldsAreCalculatedBeforeSaving)
{
    TWClass_ObjectType* type = SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s);
    ASSERT_NE(type, nullptr);
    auto* var = type->ObjectTypeVars()->AddClassToCollection<TWClass_ObjectTypeVar>();
    // The descriptor names table and field, and the variable's value is the formula for that field
    // in all records of the table.
    var->SetDescriptor(u"BHSAMPLE.INVZEND"_s);
    var->SetVarValue(u"$INVZBEG$+0.5"_s);
    TWClass_Record* filled = Samples->AppendObjectRecord(false);
    TWClass_Record* noTop = Samples->AppendObjectRecord(false);
    // Reads the bottoms anew at each call, in the order Sample, filled, noTop, which is also the
    // order of the expected lists.
    const auto values = [&] {
        QStringList result;
        for (const TWClass_Record* record : {Sample, filled, noTop})
            result.append(record->GetValue(record->FindFieldIndex(u"INVZEND"_s)));
        return result;
    };
    struct TCase
    {
        int32_t Kind;
        QStringList Expected;
    };
    // Kinds 18 and 29 overwrite, kind 25 fills empty fields only; a record whose formula lacks a
    // value keeps its field.
    const TCase cases[] = {{18, {u"2.50"_s, u"3.50"_s, u"7"_s}},
                           {29, {u"2.50"_s, u"3.50"_s, u"7"_s}},
                           {25, {u"2.50"_s, u"9"_s, u"7"_s}}};
    // The rounds share the variable and the three records, so every value a calculation may have
    // changed is set again. For kind 25 the empty bottom of Sample becomes 2 + 0.5, written as
    // 2.50, while the 9 of filled stays. The record noTop never gets a top and keeps its 7 in all
    // rounds.
    for (const TCase& c : cases) {
        var->SetVarType(c.Kind);
        Set(*Sample, u"INVZBEG"_s, u"2"_s);
        Set(*Sample, u"INVZEND"_s, QString());
        Set(*filled, u"INVZBEG"_s, u"3"_s);
        Set(*filled, u"INVZEND"_s, u"9"_s);
        Set(*noTop, u"INVZEND"_s, u"7"_s);
        // Set only after the values, so that the trst_update expected below shows a change made by
        // the calculation and not by the preparation above.
        Sample->SetRecordState(trst_read);
        Object->TABLES_AutoCalculateFormulas({});
        EXPECT_EQ(values(), c.Expected) << c.Kind;
        EXPECT_EQ(Sample->RecordState(), trst_update) << c.Kind;
    }
}

TEST_F(ObjectTableEvaluation, TheGroundwaterLevelReadsTheGroundLevel)
{
    const auto table = DataTypeTable(u"GWS"_s);
    TWClass_Record* record = table->TableData()->Record(0);
    Set(*record, u"GWDEPTH"_s, u"1.5"_s);
    const TWClass_MeasurementDataType* gws =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    const auto parser = DataTypeParser(u"GWS"_s);
    TMESSaveOptions options;
    // Here -1 as the changed field doesn't hold the formula back, unlike in
    // EvaluateObjectFormulas. The level becomes 100 - 1.5 = 98.5, with the 100 fetched from the
    // borehole through the parser's callback.
    parser->CalculateRecordFormulas(*gws->CalcFormulas(), tuc_original, *record, -1, options);
    ASSERT_EQ(parser->Formulas()->Count(), 1);
    EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_Calculated)
        << parser->Formulas()->Formula(0)->CalculationError.toStdString();
    EXPECT_DOUBLE_EQ(record->GetValue(record->FindFieldIndex(u"GWLEVEL"_s)).toDouble(), 98.5);

    // Without the object the formula lacks a value and, being complete-only, is not calculated.
    Set(*record, u"GWLEVEL"_s, QString());
    // GWLEVEL has just been emptied, so finding it still empty at the end proves that the second
    // run wrote nothing, not even a partial result.
    parser->OnGetBorlexObject = nullptr;
    parser->CalculateRecordFormulas(*gws->CalcFormulas(), tuc_original, *record, -1, options);
    EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_NotCalculatedOnlyComplete);
    EXPECT_EQ(record->GetValue(record->FindFieldIndex(u"GWLEVEL"_s)), QString());
}

TEST_F(ObjectTableEvaluation, TheWaterAnalysisRulesAndSumEvaluate)
{
    const auto table = DataTypeTable(u"WAN"_s);
    TWClass_Record* record = table->TableData()->Record(0);
    for (const auto& [field, value] :
         {std::pair{u"CA"_s, u"40"_s}, std::pair{u"MG"_s, u"12.5"_s}, std::pair{u"NA"_s, u"20"_s},
          std::pair{u"K"_s, u"0.5"_s}, std::pair{u"PH"_s, u"15"_s}, std::pair{u"NO3"_s, u"60"_s}})
        Set(*record, field, value);
    const TWClass_MeasurementDataType* wan =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);

    auto parser = DataTypeParser(u"WAN"_s);
    TMESSaveOptions options;
    parser->CalculateRecordFormulas(*wan->CalcFormulas(), tuc_original, *record, -1, options);
    // Only the four cations count towards the sum: 40 + 12.5 + 20 + 0.5 = 73. PH and NO3 are set
    // for the rules below.
    EXPECT_DOUBLE_EQ(record->GetValue(record->FindFieldIndex(u"SUMKAT"_s)).toDouble(), 73.0);

    // The rules get a parser of their own, so nothing from the formula run can reach them.
    parser = DataTypeParser(u"WAN"_s);
    // The rules have to be handed to the parser, chosen by type, before the record is calculated;
    // the results are then read from the parser's own list.
    parser->InitializePlausibilities(*wan->Plausibilities(),
                                     PlausiTypeSet(pt_Error) | PlausiTypeSet(pt_Message));
    parser->CalculateRecordPlausibilities(*record, {});
    ASSERT_EQ(parser->Plausibilities()->Count(), 2);
    EXPECT_TRUE(parser->Plausibilities()->Plausibility(0)->RecordConditionTrue());
    EXPECT_TRUE(parser->Plausibilities()->Plausibility(1)->RecordConditionTrue());
    // After the calculation the macro text already contains the record's value.
    EXPECT_EQ(parser->Plausibilities()->Plausibility(1)->MessageMacro(), u"Nitrate 60 mg/l"_s);
    TTW_ValidInfo info;
    parser->SetPlausibilityValidInfo(info);
    // Both rules have fired, but the info can point to one field only, and that is the nitrate
    // field.
    EXPECT_EQ(info.InFieldIndex, record->FindFieldIndex(u"NO3"_s));
}

} // namespace ObjectTableEvaluationTest
