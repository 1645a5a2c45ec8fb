/*
 * Builds the filtered parameter list of a database data type beside its system library
 * counterpart, and passes counts, additions, removals and new orders on to the database. Rows
 * combines both sides by group descriptor and field name and lets Passes decide on each parameter.
 * CountValues fills the ValueCount that the filters and HoldsValues read, so it belongs before a
 * list that depends on values. The two order methods expect the model to be changed already and
 * restore it from the caller's copy when writing fails. Without a data type above the groups, the
 * list is empty and the database is not touched.
 */
#include "database/datatypemanager/TParameterGroupsDBRules.h"

#include "commands/TW_MessageDialogs.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableStructures.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

// The data type is found by walking up from the groups, so groups without such a parent leave it
// null; the other methods check for that.
TParameterGroupsDBRules::TParameterGroupsDBRules(TWClass_MeasurementParameterGroups& groups, TPJO_Database* database)
    : FGroups(groups), FDatabase(database)
{
    TW_Borlex* type = groups.GetParentClass(TWClass_MeasurementDataType::StaticClass());
    FDataType = type ? static_cast<TWClass_MeasurementDataType*>(type) : nullptr;
}

// Matches by descriptor. Null covers a missing system library, a missing data type of its own and
// a descriptor unknown to the library.
TWClass_MeasurementDataType* TParameterGroupsDBRules::SysDataType() const
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    return system && FDataType ? system->DATATYPE_COMPLEX_FindDataType(FDataType->Descriptor()) : nullptr;
}

TWClass_FieldDef* TParameterGroupsDBRules::DatabaseField(const QString& fieldName) const
{
    return FDataType ? FDataType->MESPARAM_DATTYPE_FindFieldDef(fieldName) : nullptr;
}

const TWClass_FieldDef* TParameterGroupsDBRules::SystemField(const QString& fieldName) const
{
    const TWClass_MeasurementDataType* system = SysDataType();
    return system ? system->MESPARAM_DATTYPE_FindFieldDef(fieldName) : nullptr;
}

bool TParameterGroupsDBRules::HoldsValues(const TWClass_FieldDef& field)
{
    return field.ValueCount != 0;
}

// The three tests narrow one after another: mode, then programme, then search. A parameter has to
// pass all that apply.
bool TParameterGroupsDBRules::Passes(const TParameterGroupsDBParam& param, TParamFilterMode mode,
                                     const TWClass_MesProgram* program, const QString& search) const
{
    using enum TParamFilterMode;
    const TWClass_FieldDef& field = *param.Field;
    bool shown = true;
    switch (mode) {
    case dispmo_all:
        break;
    case dispmo_used:
        shown = param.Used;
        break;
    case dispmo_notused:
        shown = !param.Used;
        break;
    case dispmo_usedwithmes:
        // A ValueCount of -1 (not counted) or -2 (failed) passes here and in the next mode too,
        // because neither can be ruled out; 5 passes only here and 0 only there.
        shown = param.Used && field.ValueCount != 0;
        break;
    case dispmo_usedwithoutmes:
        shown = param.Used && field.ValueCount <= 0;
        break;
    case dispmo_usedwithoutsysconfig:
        shown = param.Used && !param.SystemField;
        break;
    case dispmo_useddifferentsys:
        shown = param.Used && param.DiffersFromSystem;
        break;
    }
    if (shown && program) {
        const TWClass_StringList* fields = program->FieldList();
        // A programme without a field list lets nothing through, unlike a null programme, which
        // does not filter.
        shown = fields && fields->HasString(field.Field_Name(), true);
    }
    if (shown && !search.isEmpty())
        shown = field.Field_LongDisplay().contains(search, Qt::CaseInsensitive) ||
                field.Field_Name().contains(search, Qt::CaseInsensitive);
    return shown;
}

// Works in two passes: first the system library's groups in their order, with the database's
// additions at the end of each, then the groups that only the database has. The result holds plain
// pointers into both models, so build it anew after either has changed.
std::vector<TParameterGroupsDBGroup> TParameterGroupsDBRules::Rows(TParamFilterMode mode,
                                                                  const TWClass_MesProgram* program,
                                                                  const QString& search) const
{
    std::vector<TParameterGroupsDBGroup> rows;
    if (!FDataType)
        return rows;
    const TWClass_MeasurementDataType* system = SysDataType();
    const TWClass_MeasurementParameterGroups* systemGroups = system ? system->MeasurementParameterGroups() : nullptr;
    const auto used = [this](TWClass_FieldDef* field) {
        // The counterpart is searched in the whole system data type, not just in the group. A
        // parameter without one counts as different and so passes both dispmo_usedwithoutsysconfig
        // and dispmo_useddifferentsys.
        const TWClass_FieldDef* counterpart = SystemField(field->Field_Name());
        return TParameterGroupsDBParam{field, counterpart, true, !counterpart || field->MES_DiffSysConfig(counterpart)};
    };
    const auto keep = [&](TParameterGroupsDBGroup& group, const TParameterGroupsDBParam& param) {
        if (Passes(param, mode, program, search))
            group.Params.push_back(param);
    };
    for (qsizetype g = 0; systemGroups && g < systemGroups->Count(); ++g) {
        const TWClass_MeasurementParameterGroup* systemGroup = systemGroups->Group(g);
        if (!systemGroup)
            continue;
        // Group points to the system library's group in this pass and to the database's group in
        // the second one.
        TParameterGroupsDBGroup group{systemGroup->GetUserClassName(), systemGroup, {}};
        const TWClass_MeasurementParameterGroup* databaseGroup = FGroups.GROUPS_FindGroup(systemGroup->Descriptor());
        const TWClass_FieldDefs* systemParams = systemGroup->ParamDefs();
        for (qsizetype i = 0; systemParams && i < systemParams->Count(); ++i) {
            TWClass_FieldDef* systemParam = systemParams->FieldDef(i);
            TWClass_FieldDef* own = databaseGroup && databaseGroup->ParamDefs()
                                        ? databaseGroup->ParamDefs()->FindFieldDef(systemParam->Field_Name())
                                        : nullptr;
            if (own)
                keep(group, used(own));
            else if (!FDataType->MESPARAM_DATTYPE_HasField(systemParam->Field_Name()))
                keep(group, TParameterGroupsDBParam{systemParam, systemParam, false, false});
        }
        const TWClass_FieldDefs* ownParams = databaseGroup ? databaseGroup->ParamDefs() : nullptr;
        for (qsizetype i = 0; ownParams && i < ownParams->Count(); ++i) {
            TWClass_FieldDef* own = ownParams->FieldDef(i);
            // Adds what the library's group does not have; the fields it does have were listed by
            // the loop above, and repeating them would show them twice.
            if (!systemParams || !systemParams->FindFieldDef(own->Field_Name()))
                keep(group, used(own));
        }
        if (!group.Params.empty())
            rows.push_back(std::move(group));
    }
    for (qsizetype g = 0; g < FGroups.Count(); ++g) {
        const TWClass_MeasurementParameterGroup* databaseGroup = FGroups.Group(g);
        // Groups known to the library were handled in the first pass. Without a system data type
        // that pass did nothing, and the database's groups are all listed here.
        if (!databaseGroup || (systemGroups && systemGroups->GROUPS_FindGroup(databaseGroup->Descriptor())))
            continue;
        TParameterGroupsDBGroup group{databaseGroup->GetUserClassName(), databaseGroup, {}};
        const TWClass_FieldDefs* ownParams = databaseGroup->ParamDefs();
        for (qsizetype i = 0; ownParams && i < ownParams->Count(); ++i)
            keep(group, used(ownParams->FieldDef(i)));
        if (!group.Params.empty())
            rows.push_back(std::move(group));
    }
    return rows;
}

// Only a count of -1 is open. A finished count is kept, so repeated calls cost little.
bool TParameterGroupsDBRules::CountValues(const std::vector<QString>* only)
{
    if (!FDatabase || !FDataType)
        return true;
    const auto params = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    TWClass_FieldDefs& own = *params;
    FGroups.MESPARAM_GetParameters(own);
    const auto inScope = [only](const TWClass_FieldDef& field) {
        return !only || std::find(only->begin(), only->end(), field.Field_Name()) != only->end();
    };
    // Looks for the first open parameter in scope, so that no progress window appears when there
    // is nothing to count.
    bool pending = false;
    for (qsizetype i = 0; i < own.Count() && !pending; ++i)
        pending = own.FieldDef(i)->ValueCount == -1 && inScope(*own.FieldDef(i));
    if (!pending)
        return true;
    const TProgressActionScope progress(5192, static_cast<int32_t>(own.Count()), true);
    for (qsizetype i = 0; i < own.Count(); ++i) {
        if (UserAbortRequested())
            return false;
        const TWClass_FieldDef* copy = own.FieldDef(i);
        // The count has to go to the data type's own field, since the list gathered above is
        // temporary and ends with this call.
        TWClass_FieldDef* field = DatabaseField(copy->Field_Name());
        if (!field || field->Field_Name().isEmpty() || field->ValueCount != -1 || !inScope(*field))
            continue;
        ProgressAction_SetActionTxtInc(field->Field_LongDisplay());
        try {
            field->ValueCount = FDatabase->MEASUREMENTS_CountFieldValues(*FDataType, field->Field_Name());
        } catch (const std::exception&) {
            // With -2 the parameter is not counted again by a later call, while HoldsValues still
            // treats it as holding values. The loop goes on with the next one.
            field->ValueCount = -2;
            MessageDialogText(LocalizedStringFmt(5294, {TWVariant(field->Field_LongDisplay())}), LocalizedString(5192),
                              {mbOK}, mbOK, mtInformation);
        }
    }
    // Catches a cancel during the last count, which the check at the top of the loop would no
    // longer see. Counts finished before a cancel are kept.
    return !UserAbortRequested();
}

void TParameterGroupsDBRules::Remove(const TWClass_FieldDefs& fields)
{
    // Without a database or data type nothing is dropped and the caller is not told.
    if (FDatabase && FDataType)
        FDatabase->MEASUREMENTS_DropDataTypeFields(*FDataType, fields);
}

// The batch itself is not reordered; a sorted list of copies goes to the database. Nothing happens
// if the system library lacks the data type.
void TParameterGroupsDBRules::Add(TWClass_FieldDefs& fields)
{
    const TWClass_MeasurementDataType* system = SysDataType();
    if (!FDatabase || !FDataType || !system)
        return;
    // The new columns follow the order of the system library's parameters.
    std::vector<std::pair<uint16_t, qsizetype>> order;
    for (qsizetype i = 0; i < fields.Count(); ++i)
        order.emplace_back(fields.FieldDef(i)->Field_Cnt(), i);
    // Pairs compare by count and then by index, so equal counts keep the order of the batch.
    // Counts 30, 10, 20 give the indexes 1, 2, 0.
    std::stable_sort(order.begin(), order.end());
    const auto sorted = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    for (const auto& [count, index] : order)
        sorted->AddClassCopyToCollection(fields.FieldDef(index));
    FDatabase->MEASUREMENTS_ExtendDataType(*system, sorted.get());
}

// The caller has to copy the groups before changing their order, because FGroups already holds the
// new one when this runs.
void TParameterGroupsDBRules::WriteGroupOrder(const TW_Borlex& groupsBefore)
{
    if (!FDatabase || !FDataType)
        return;
    try {
        FDatabase->MEASUREMENTS_STFGRP(tecmd_update, *FDataType);
    } catch (...) {
        FGroups.AssignClass(&groupsBefore);
        throw;
    }
}

void TParameterGroupsDBRules::WriteParameterOrder(TWClass_MeasurementParameterGroup& group,
                                                  const TW_Borlex& paramsBefore)
{
    TWClass_FieldDefs* params = group.ParamDefs();
    if (!FDatabase || !FDataType || !params)
        return;
    // Renumbering has to come before the write, which takes the data type with its new numbers. It
    // also changes the parameters in memory, so paramsBefore must be older than the reordering.
    params->RenumberFldCntStructureGroups();
    try {
        FDatabase->MEASUREMENTS_MESSTRS(tecmd_update, *FDataType);
    } catch (...) {
        // Brings back the order and the numbers together, then passes the original exception on.
        params->AssignClass(&paramsBefore);
        throw;
    }
    // Done only after a successful write; after a failure the old order still applies and the
    // structure stays valid.
    if (FDataType->Option_SDM())
        FDatabase->DatabaseStructures()->DeleteTableStructure(MESTableDescriptor(*FDataType, u"TAB01"_s));
}
