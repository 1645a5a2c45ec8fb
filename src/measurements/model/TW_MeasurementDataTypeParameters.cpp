// The parameters of a data type as a whole: adding, dropping and reducing them across the groups,
// the rules that keep ids and names unique, and the measurement programmes that name them.
#include "measurements/model/TW_MeasurementDataType.h"

#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QLocale>

#include <unordered_set>

// --- Measurement programmes -------------------------------------------------------------------

TWClass_MesProgram* TWClass_MeasurementDataType::MESPROGRAM_Get(const QString& name) const
{
    // The name is compared exactly, case included, and the first match in list order wins. Without
    // a match the caller gets null and has to test for it.
    const TWClass_MesPrograms* programs = MesPrograms();
    for (qsizetype i = 0; i < programs->Count(); ++i) {
        TWClass_MesProgram* program = programs->Program(i);
        if (program && program->Name() == name)
            return program;
    }
    return nullptr;
}

TWClass_MesProgram* TWClass_MeasurementDataType::MESPROGRAM_GetStandard() const
{
    // If several programmes are marked as standard, the one with the lowest index is taken.
    const TWClass_MesPrograms* programs = MesPrograms();
    for (qsizetype i = 0; i < programs->Count(); ++i) {
        TWClass_MesProgram* program = programs->Program(i);
        if (program && program->Standard())
            return program;
    }
    return nullptr;
}

// --- Adding, dropping and reducing ----------------------------------------------------------------

void TWClass_MeasurementDataType::MESPARAM_DATTYPE_AddFieldDef(const TWClass_FieldDef* fieldDef)
{
    if (!fieldDef)
        return;
    // The parameter's own Field_Grp picks the target group. When the lookup finds no such group
    // the parameter is left out; no group is created here.
    if (TWClass_MeasurementParameterGroup* group =
            MeasurementParameterGroups()->GROUPS_FindGroup(fieldDef->Field_Grp()))
        group->ParamDefs()->AddClassCopyToCollection(fieldDef);
}

void TWClass_MeasurementDataType::MESPARAM_DATTYPE_AddFieldDefs(const TWClass_FieldDefs& fieldDefs)
{
    for (qsizetype i = 0; i < fieldDefs.Count(); ++i)
        MESPARAM_DATTYPE_AddFieldDef(fieldDefs.FieldDef(i));
}

void TWClass_MeasurementDataType::MESPARAM_DATTYPE_ClearAllParameters()
{
    // The groups themselves stay, now empty, whereas MESPARAM_DATATYPE_DropFields also removes
    // groups left without parameters.
    const TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (qsizetype i = 0; i < groups->Count(); ++i) {
        if (TWClass_MeasurementParameterGroup* group = groups->Group(i))
            group->ParamDefs()->FreeAll();
    }
}

void TWClass_MeasurementDataType::MESPARAM_DATATYPE_DropFields(const TWClass_FieldDefs& fieldDefs)
{
    TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        TWClass_FieldDefs* fields = groups->Group(g) ? groups->Group(g)->ParamDefs() : nullptr;
        // Runs from the last field to the first because AtFree(f) moves the later entries down.
        // With three fields of which 1 and 2 match, 2 is freed, then 1, and 0 is still looked at;
        // a forward loop would step over the entry after a freed one. A null list starts at -1 and
        // skips the loop.
        for (qsizetype f = fields ? fields->Count() - 1 : -1; f >= 0; --f) {
            const TWClass_FieldDef* field = fields->FieldDef(f);
            if (field && fieldDefs.FindFieldDef(field->Field_Name()))
                fields->AtFree(f);
        }
        // The sort ids are set again from the remaining order once the deletions in this group are
        // done, also where nothing was deleted.
        if (fields)
            fields->SetSortIDsByOrder();
    }
    // Comes after the loop, since removing a group inside it would shift the indices that g still
    // has to visit.
    groups->GROUPS_RemoveEmptyGroups();
}

void TWClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnFieldDefs(const TWClass_FieldDefs& fieldDefs)
{
    MeasurementParameterGroups()->MESPARAM_ReduceOnFieldDefs(fieldDefs);
}

void TWClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnFieldList(const TBorlexStringList& names)
{
    MeasurementParameterGroups()->MESPARAM_ReduceOnFieldList(names);
}

void TWClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnProperty(const QString& propertyName)
{
    MeasurementParameterGroups()->MESPARAM_ReduceOnProperty(propertyName);
}

void TWClass_MeasurementDataType::MESPARAM_DATATYPE_ReduceListByLabor(TBorlexStringList& names,
                                                                      const QString& laboratory) const
{
    // Counts down so that Delete does not shift names still to be checked. A name goes when it
    // matches no parameter of this data type or when its parameter is not assigned to the
    // laboratory.
    for (int i = names.Count() - 1; i >= 0; --i) {
        const TWClass_FieldDef* field = MESPARAM_DATTYPE_FindFieldDef(names[i]);
        if (!field || !field->IsAssigned2Lab(laboratory))
            names.Delete(i);
    }
}

// --- Checks -------------------------------------------------------------------------------------

bool TWClass_MeasurementDataType::MESPARAM_DATATYPE_CheckParamIDs(uint32_t lastUsedId)
{
    // New ids are handed out upwards from here and are not compared with the ids already in use,
    // so lastUsedId must be at least the highest of them. With lastUsedId 12 the ids 7, 0, 7, 12
    // become 7, 13, 14, 12 and the result is false.
    uint32_t next = lastUsedId + 1;
    std::unordered_set<uint32_t> seen;
    bool unchanged = true;
    const TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (qsizetype p = 0, n = groups->MESPARAM_Count(); p < n; ++p) {
        TWClass_FieldDef* field = groups->MESPARAM_ParameterAt(p);
        if (!field)
            continue;
        const uint32_t id = field->Param_ID();
        // Zero counts as no id. Among duplicates the first parameter in list order keeps its id
        // and the later ones are renumbered.
        if (id == 0 || seen.count(id)) {
            field->SetParam_ID(next);
            seen.insert(next);
            ++next;
            unchanged = false;
        } else {
            seen.insert(id);
        }
    }
    return unchanged;
}

bool TWClass_MeasurementDataType::MESPARAM_DATTYPE_PropertyIsUnique(const QString& propertyName,
                                                                    const QString& value,
                                                                    const QString& fieldName) const
{
    // An empty value counts as not set and may occur many times. Without a field name the
    // parameter being checked could not be told from the others, and its own value would look like
    // a clash.
    if (value.isEmpty() || fieldName.isEmpty())
        return true;
    const TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (qsizetype p = 0, n = groups->MESPARAM_Count(); p < n; ++p) {
        const TWClass_FieldDef* field = groups->MESPARAM_ParameterAt(p);
        if (field && field->Field_Name() != fieldName && field->HasProperty(propertyName) &&
            field->GetProperty(propertyName) == value)
            return false;
    }
    return true;
}

bool TWClass_MeasurementDataType::MESPARAM_DATTYPE_FieldLongIsUnique(const QString& longName,
                                                                     const QString& fieldName) const
{
    if (fieldName.isEmpty())
        return true;
    // The linguistic casing of the user's locale, so that names differing only in case are found
    // in every language (not only for the letters A to Z).
    const QLocale locale;
    const QString upper = locale.toUpper(longName);
    const TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (qsizetype p = 0, n = groups->MESPARAM_Count(); p < n; ++p) {
        const TWClass_FieldDef* field = groups->MESPARAM_ParameterAt(p);
        // An empty long name gets no exception here, unlike an empty value in
        // MESPARAM_DATTYPE_PropertyIsUnique: two parameters without a long name clash.
        if (field && field->Field_Name() != fieldName && locale.toUpper(field->Field_Long()) == upper)
            return false;
    }
    return true;
}
