// The rules and formulas of loaded measurement data: validation, the read-only test and the
// calculation of a record with its detail and master records.
#include "measurementdata/TW_MesdataData.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "measurementdata/TComplexDataTypeRecords.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Plausibility.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TWMesdataDataEvaluationDetail {

// The rules and formulas of a data type are those of the system's description.
const TWClass_MeasurementDataType* SystemDataType(const QString& descriptor)
{
    // Null when there is no system description or it does not know the descriptor. Callers take
    // that as a data type without rules or formulas and leave early, so a record of such a type is
    // neither refused, held read-only nor calculated.
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    return system ? system->DATATYPE_COMPLEX_FindDataType(descriptor) : nullptr;
}

// Flattens the groups into one list, group by group and in member order: groups {A, B} and {C}
// give A, B, C. Only the direct sub data types are returned; deeper levels are reached by the
// recursion in COMPLEX_CalculateDetailRecords. Missing groups, member lists and members are passed
// over, so the pointers returned are not null.
std::vector<const TWClass_MeasurementDataType*> SubDataTypesOf(const TWClass_MeasurementDataType& dataType)
{
    std::vector<const TWClass_MeasurementDataType*> subs;
    const TWClass_MeasurementDataTypeGroups* groups = dataType.MeasurementDataTypeGroups();
    for (qsizetype g = 0; groups && g < groups->Count(); ++g) {
        const TWClass_MeasurementDataTypeGroup* group = groups->Group(g);
        const TWClass_MeasurementDataTypes* members = group ? group->MeasurementDataTypes() : nullptr;
        for (qsizetype m = 0; members && m < members->Count(); ++m) {
            if (const TWClass_MeasurementDataType* member = members->DataType(m))
                subs.push_back(member);
        }
    }
    return subs;
}

// Appends without clearing or looking for duplicates: a climb over two masters with three formulas
// each adds six entries. Copies are taken because the caller's parser is destroyed when its
// calculation ends, while the results must stay readable.
void AppendResults(TWClass_CalcFormulas& destination, const TWClass_CalcFormulas& formulas)
{
    for (qsizetype i = 0; i < formulas.Count(); ++i) {
        auto* copy =
            static_cast<TWClass_CalcFormula*>(destination.AddClassCopyToCollection(formulas.Formula(i)));
        const TWClass_CalcFormula* source = formulas.Formula(i);
        // The outcome of the calculation is assigned field by field, so that it reaches the copy
        // whatever the class copy itself carries over.
        copy->DestinationFieldIndex = source->DestinationFieldIndex;
        copy->CalculationResult = source->CalculationResult;
        copy->CalculationError = source->CalculationError;
        copy->CalculationState = source->CalculationState;
        copy->ConditionState = source->ConditionState;
    }
}

// Keeps the list sorted and free of duplicates: adding B, A, B leaves A, B. The sort is needed
// only after an insertion, so a repeated descriptor costs just the search.
void AddDescriptor(QStringList& list, const QString& descriptor)
{
    if (!list.contains(descriptor)) {
        list.append(descriptor);
        list.sort();
    }
}

} // namespace TWMesdataDataEvaluationDetail

using namespace TWMesdataDataEvaluationDetail;

// Builds a fresh parser for one data type with its options, user name, definitions and events. The
// event handlers capture this set, so the parser must not outlive it; the methods here keep it as
// a local. Options that depend on the calculation are added by the caller afterwards, before the
// records are calculated.
std::unique_ptr<TWClass_MacroParser>
TWClass_MesdataData::InitMacroParser(TPJO_Database& database, const TWClass_MeasurementDataType& dataType)
{
    auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
    parser->SetDataTypeDescriptor(dataType.Descriptor());
    parser->FormulaCalculationOptions = {};
    // The lab condition is taken from the data type passed in, not from the system's description
    // that supplies the formulas.
    if (dataType.Option_LabCondition())
        parser->FormulaCalculationOptions |= trecfcopt_DataTypeLabCondition;
    parser->DataBaseUserName = database.UserName();
    // Inside a calculation run its formulas are bound once (conditions and means stay unbound).
    parser->FormulaRun = FFormulaRun;
    parser->MeasurementDescription = database.MEASUREMENTS_Description();
    parser->ObjectTypeDefinitions = database.DatabaseOTD();
    // The events are read when they fire, so that an owner may connect them later.
    parser->OnGetBorlexObject = [this](TWClass_MacroParser& sender, const QString& invid) {
        return OnGetBorlexObject ? OnGetBorlexObject(sender, invid) : nullptr;
    };
    parser->OnGetBorlexObjectDescriptor = [this](TWClass_MacroParser& sender, const QString& invid) {
        return OnGetBorlexObjectDescriptor ? OnGetBorlexObjectDescriptor(sender, invid) : QString();
    };
    parser->OnGetOriginalRecord = [this](TWClass_MacroParser& sender,
                                         const TWClass_Record& record) -> const TWClass_Record* {
        return OnGetOriginalRecord ? OnGetOriginalRecord(sender, record) : nullptr;
    };
    parser->OnGetDataTypeData = [this](TWClass_MacroParser& sender, const QString& own,
                                       const QString& related) -> TWClass_Table* {
        return OnGetDataTypeData ? OnGetDataTypeData(sender, own, related) : nullptr;
    };
    return parser;
}

// Checks the error rules only; warnings are reported by RecordPlausibilityFindings. When the
// system's description has no validation conditions for the data type, validInfo is left as it
// came in.
void TWClass_MesdataData::ValidateRecordContent(TPJO_Database& database,
                                                const TWClass_MeasurementDataType& dataType,
                                                TTW_ValidInfo& validInfo, TWClass_Record& validateRecord)
{
    const TWClass_MeasurementDataType* system = SystemDataType(dataType.Descriptor());
    if (!system || !system->Plausibilities()->HasValidationConditions())
        return;
    const auto parser = InitMacroParser(database, dataType);
    parser->InitializePlausibilities(*system->Plausibilities(), PlausiTypeSet(pt_Error));
    // This option is what leaves out rules with empty numbers. RecordPlausibilityFindings passes
    // no options, so the two methods can differ on a record with unfilled fields.
    parser->CalculateRecordPlausibilities(validateRecord, tplclcopt_DontCalcEmptyParameters);
    parser->SetPlausibilityValidInfo(validInfo);
}

std::vector<TMesdataPlausibilityFinding>
TWClass_MesdataData::RecordPlausibilityFindings(TPJO_Database& database, const TWClass_MeasurementDataType& dataType,
                                                const TWClass_Record& record)
{
    std::vector<TMesdataPlausibilityFinding> findings;
    const TWClass_MeasurementDataType* system = SystemDataType(dataType.Descriptor());
    if (!system || !system->Plausibilities())
        return findings;
    const auto parser = InitMacroParser(database, dataType);
    // Read-only rules are not requested here: they tell whether a record may be edited, not that
    // something in it is wrong.
    parser->InitializePlausibilities(*system->Plausibilities(), PlausiTypeSet(pt_Error) | PlausiTypeSet(pt_Message));
    parser->CalculateRecordPlausibilities(record, {});
    // The verdicts are read from the parser's own rule list, which carries the state of this
    // evaluation. The findings hold their texts by value, so they stay usable after the parser is
    // gone.
    const TWClass_Plausibilities* rules = parser->Plausibilities();
    for (qsizetype i = 0; rules && i < rules->Count(); ++i) {
        const TWClass_Plausibility* rule = rules->Plausibility(i);
        // Only a rule that was calculated and came out implausible is a finding. Of three rules,
        // one plausible, one implausible and one not calculated, just the second is reported.
        if (!rule || rule->PlausiState != pstate_Calculated || rule->IsPlausible)
            continue;
        // A rule without a message is known by its name, as the refusal names it.
        const QString message = rule->MessageMacro().isEmpty() ? rule->Name() : rule->MessageMacro();
        findings.push_back({rule->PlausiType() == pt_Error, message, rule->Formula()});
    }
    return findings;
}

bool TWClass_MesdataData::RecordHasReadOnlyCondition(TPJO_Database& database,
                                                     const TWClass_MeasurementDataType* dataType,
                                                     TWClass_Record& record)
{
    if (!dataType)
        return false;
    // The rules are evaluated once per record and answered from the record afterwards. After an
    // edit the state must go back to rroyt_NotCalculated, or the old answer stays in force.
    if (record.RecordReadOnlyType != rroyt_NotCalculated)
        return record.RecordReadOnlyType == rroyt_ReadOnlyConditionTrue;
    // False is stored before the rules are looked at, so that the early returns below leave a kept
    // answer too. Only a condition that holds replaces it at the end.
    record.RecordReadOnlyType = rroyt_ReadOnlyConditionFalse;
    const TWClass_MeasurementDataType* system = SystemDataType(dataType->Descriptor());
    if (!system || !system->Plausibilities()->HasReadOnlyConditions())
        return false;
    const auto parser = InitMacroParser(database, *dataType);
    parser->InitializePlausibilities(*system->Plausibilities(), PlausiTypeSet(pt_RecordReadOnly));
    parser->CalculateRecordPlausibilities(record, {});
    // For a read-only rule, plausible means that its condition holds, so a hit is the opposite of
    // the one for error rules, where the implausible rule counts.
    if (!parser->HasPlausibleReadOnlyCondition())
        return false;
    record.RecordReadOnlyType = rroyt_ReadOnlyConditionTrue;
    return true;
}

// Stops at the first read-only record, so records after it may keep their state not calculated. An
// empty set of references answers false.
bool TWClass_MesdataData::DetailRecordHasReadOnlyCondition(TPJO_Database& database,
                                                           const TComplexDataTypeRecordReferences& references)
{
    for (const TComplexDataTypeRecords* entry : references) {
        for (TWClass_Record* record : entry->RecordReferences) {
            if (RecordHasReadOnlyCondition(database, entry->DataTypeReference, *record))
                return true;
        }
    }
    return false;
}

// Works from the master downwards and stores what changed. With master SMPID 17 and details whose
// PARSMPID is 17, 17 and 18, the first two are calculated; if one of them changes, only that one
// is stored, its own details follow, and 1 is returned for this level.
int32_t TWClass_MesdataData::COMPLEX_CalculateDetailRecords(TPJO_Database& database,
                                                            const TWClass_MeasurementDataType& masterDataType,
                                                            TUnitType unitType, TWClass_Record& masterRecord)
{
    int32_t changed = 0;
    const QString masterID = masterRecord.GetValue(2);
    for (const TWClass_MeasurementDataType* sub : SubDataTypesOf(masterDataType)) {
        TWClass_MesdataDataType* loaded = MesdataDataTypes()->FindMesdataDataType(sub->Descriptor());
        const TWClass_MeasurementDataType* system = SystemDataType(sub->Descriptor());
        // A sub data type that is not loaded or has no system formulas is skipped together with
        // the levels below it, since the recursion starts only from a changed record.
        if (!loaded || !system || system->CalcFormulas()->Count() == 0)
            continue;
        if (system->FIELDDEFS_DATTYPE_FindFieldIndex(u"PARSMPID"_s) < 0)
            return changed;
        // The index comes from the loaded table's own structure, because the values are read by
        // that layout, and its field positions need not match those of the system's description.
        const qsizetype parentField =
            loaded->LoadedDataTypeTable->TableStructure()->FieldDefs()->FindFieldIndex(u"PARSMPID"_s);
        if (parentField < 0)
            return changed;
        // One parser serves the records of this sub data type; the recursion below creates its
        // own.
        const auto parser = InitMacroParser(database, *sub);
        TWClass_TableData* records = loaded->LoadedDataTypeTable->TableData();
        for (qsizetype r = 0; r < records->RecordCount(); ++r) {
            TWClass_Record* record = records->Record(r);
            // The key is compared first, so read-only rules are evaluated only for details of this
            // master.
            if (record->GetValue(parentField) != masterID ||
                RecordHasReadOnlyCondition(database, sub, *record))
                continue;
            // Set anew for each record: a formula that writes to register fields takes this option
            // away, and that must not carry over to the next record.
            TMESSaveOptions saveOptions = msop_WithOutMESREGUpdate;
            parser->CalculateRecordFormulas(*system->CalcFormulas(), unitType, *record, -1, saveOptions);
            // The record state tells whether there is something to store. A record not marked for
            // update is not written, and its details are not visited.
            if (record->RecordState() != trst_update)
                continue;
            database.MEASUREMENTS_RecordAction(*sub, *record, saveOptions, tecmd_update);
            AddDescriptor(CalculatedDataTypes, sub->Descriptor());
            // The count of the deeper level is dropped, as the result covers direct details only.
            COMPLEX_CalculateDetailRecords(database, *sub, unitType, *record);
            ++changed;
        }
    }
    return changed;
}

// Climbs one level per pass, looking the key up in the parent of the current detail type. The walk
// ends at an empty key, a missing parent type, a parent without formulas, or a master that is not
// found, read-only or unchanged.
void TWClass_MesdataData::COMPLEX_CalculateMasterRecords(TPJO_Database& database,
                                                         const TWClass_MeasurementDataType& detailDataType,
                                                         TUnitType unitType, const QString& masterRecordKey)
{
    const TWClass_MeasurementDataType* detail = &detailDataType;
    QString key = masterRecordKey;
    while (!key.isEmpty()) {
        const TWClass_MeasurementDataType* parent = detail->INFO_GetParentDataType();
        const TWClass_MeasurementDataType* system = parent ? SystemDataType(parent->Descriptor()) : nullptr;
        if (!system || system->CalcFormulas()->Count() == 0)
            return;
        TWClass_Record* master = COMPLEX_GetMasterRecord(*parent, key);
        if (!master || RecordHasReadOnlyCondition(database, parent, *master))
            return;
        const auto parser = InitMacroParser(database, *parent);
        TMESSaveOptions saveOptions = msop_WithOutMESREGUpdate;
        parser->CalculateRecordFormulas(*system->CalcFormulas(), unitType, *master, -1, saveOptions);
        // Kept before the change test, so the results of a master that stayed the same are
        // recorded as well.
        AppendResults(*CalcFormulasResults(), *parser->Formulas());
        if (master->RecordState() != trst_update)
            return;
        database.MEASUREMENTS_RecordAction(*parent, *master, saveOptions, tecmd_update);
        AddDescriptor(CalculatedDataTypes, parent->Descriptor());
        // Type and key move up together: the next pass searches the new key among the records of
        // this type's parent.
        detail = parent;
        key = master->MES_GetMasterRecordKey();
    }
}

void TWClass_MesdataData::COMPLEX_CalculateSingleRecord(TPJO_Database& database,
                                                        const TWClass_MeasurementDataType& dataType,
                                                        bool onMasterRecordImport, bool onRecordDuplicate,
                                                        TUnitType unitType, int32_t fieldIndex,
                                                        TWClass_Record& record)
{
    const TWClass_MeasurementDataType* system = SystemDataType(dataType.Descriptor());
    if (!system)
        return;
    const auto parser = InitMacroParser(database, dataType);
    // Required by the call but not passed on, because this method does not store the record.
    TMESSaveOptions saveOptions;
    if (onRecordDuplicate)
        parser->FormulaCalculationOptions |= trecfcopt_OnRecordDuplicate;
    if (onMasterRecordImport)
        parser->FormulaCalculationOptions |= trecfcopt_WithoutChildDataTypes;
    parser->CalculateRecordFormulas(*system->CalcFormulas(), unitType, record, fieldIndex, saveOptions);
    // Actions gather over several calculations in the order first requested, each once.
    TBorlexStringList actions;
    parser->AddActions(actions);
    for (int i = 0; i < actions.Count(); ++i) {
        if (!FormulaActions.contains(actions[i]))
            FormulaActions.append(actions[i]);
    }
    AppendResults(*CalcFormulasResults(), *parser->Formulas());
}

// The given list runs before the system formulas, so these see its values and have the last word
// on a field both write. Both passes share saveOptions, so an option removed by the first stays
// removed. Read-only rules are not tested here, and the results do not join CalcFormulasResults.
void TWClass_MesdataData::COMPLEX_CalculateRecordWithFormulas(TPJO_Database& database,
                                                              const TWClass_MeasurementDataType& dataType,
                                                              const TWClass_CalcFormulas& formulas,
                                                              const TWClass_CalcFormulas& systemFormulas,
                                                              TUnitType unitType, TWClass_Record& record,
                                                              TMESSaveOptions& saveOptions)
{
    for (const TWClass_CalcFormulas* list : {&formulas, &systemFormulas}) {
        if (list->Count() == 0)
            continue;
        const auto parser = InitMacroParser(database, dataType);
        parser->CalculateRecordFormulas(*list, unitType, record, -1, saveOptions);
        TBorlexStringList actions;
        parser->AddActions(actions);
        for (int i = 0; i < actions.Count(); ++i)
            if (!FormulaActions.contains(actions[i]))
                FormulaActions.append(actions[i]);
    }
}

// Scopes are counted: an outer and an inner one take the count from 0 to 2, and only the first
// creates the run. The data set must outlive the scope, which refers to it.
TWClass_MesdataData::TFormulaRunScope::TFormulaRunScope(TWClass_MesdataData& data) : FData(data)
{
    // An inner scope shares the outer run.
    if (FData.FFormulaRuns++ == 0)
        FData.FFormulaRun = std::make_shared<TMacroFormulaRun>();
    // Each scope holds its own share of the run, so Run() stays valid as long as the scope does.
    FRun = FData.FFormulaRun;
}

TWClass_MesdataData::TFormulaRunScope::~TFormulaRunScope()
{
    // Only the last scope to close drops the run from the set; parsers created after that get
    // none.
    if (--FData.FFormulaRuns == 0)
        FData.FFormulaRun.reset();
}

// Details come first, so that the record's formulas can use their new values, and the masters
// last, as they build on the record. The master key is read after the record's calculation.
// fieldIndex narrows the formulas of this record only; details and masters are calculated in full.
void TWClass_MesdataData::COMPLEX_CalculateComplexRecord(TPJO_Database& database,
                                                         const TWClass_MeasurementDataType& dataType,
                                                         TUnitType unitType, int32_t fieldIndex,
                                                         TWClass_Record& record)
{
    COMPLEX_CalculateDetailRecords(database, dataType, unitType, record);
    COMPLEX_CalculateSingleRecord(database, dataType, false, false, unitType, fieldIndex, record);
    COMPLEX_CalculateMasterRecords(database, dataType, unitType, record.MES_GetMasterRecordKey());
}
