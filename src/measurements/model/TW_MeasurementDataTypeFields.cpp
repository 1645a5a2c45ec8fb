// The record layout of a data type: the eight reserved sample fields at the record indexes 0 to 7,
// then the parameters; the field lists built from it and the editor operations that depend on it.
#include "measurements/model/TW_MeasurementDataType.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexSortedIDIndexCollection.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableStructure.h"

#include <array>

using namespace Qt::StringLiterals;

namespace TWMeasurementDataTypeFieldsDetail {

struct TReservedField
{
    const char16_t* Name;
    const char16_t* Structure;
};

// In record order: the first six from DATTABS, PARSMPID and BORLEXGUID from MESREGEXT.
constexpr std::array<TReservedField, 8> ReservedFields{{
    {u"INVID", u"DATTABS"},
    {u"INVTYPE", u"DATTABS"},
    {u"SMPID", u"DATTABS"},
    {u"SMPNAME", u"DATTABS"},
    {u"SMPDATE", u"DATTABS"},
    {u"SMPTIME", u"DATTABS"},
    {u"PARSMPID", u"MESREGEXT"},
    {u"BORLEXGUID", u"MESREGEXT"},
}};

// The definition of a field of a built-in system structure; none when it is missing.
TWClass_FieldDef* SystemField(const QString& structure, const QString& name)
{
    // Both the structure and its field list may be null. No copy is made here, so a caller that
    // wants its own definition has to copy the result, as AddReservedFieldDefs does.
    const TWClass_TableStructure* table = SystemStructures().GetSystemStructure(structure);
    return table && table->FieldDefs() ? table->FieldDefs()->FindFieldDef(name) : nullptr;
}

// Uses the record index directly as the position in ReservedFields, so the table's order must
// match the MesFld constants. The index must lie between 0 and 7, since operator[] of std::array
// does not check it. Index 6, for example, gives PARSMPID from MESREGEXT.
TWClass_FieldDef* ReservedFieldDef(int32_t recordIndex)
{
    const TReservedField& field = ReservedFields[static_cast<size_t>(recordIndex)];
    return SystemField(QString::fromUtf16(field.Structure), QString::fromUtf16(field.Name));
}

// Appends copies of the fields of a system structure.
void AppendSystemStructure(TWClass_FieldDefs& fieldDefs, const QString& structure)
{
    const TWClass_TableStructure* table = SystemStructures().GetSystemStructure(structure);
    if (table && table->FieldDefs())
        fieldDefs.AppendFields(*table->FieldDefs(), {});
}

// The value table's laboratory fields (extended parameters).
void AppendExtendedParameterFields(TWClass_FieldDefs& fieldDefs)
{
    fieldDefs.AddTextFieldDef(u"MESLABORAT"_s, 100, QString());
    fieldDefs.AddTextFieldDef(u"MESLABNR"_s, 50, QString());
    fieldDefs.AddTextFieldDef(u"MESPREPARA"_s, 100, QString());
    fieldDefs.AddDoubleFieldDef(u"MESCONFIDE"_s, QString());
    fieldDefs.AddTextFieldDef(u"MESRESRELA"_s, 100, QString());
    fieldDefs.AddDoubleFieldDef(u"MESEVIDENC"_s, QString());
    fieldDefs.AddTextFieldDef(u"MESPLAUSI"_s, 100, QString());
    fieldDefs.AddTextFieldDef(u"MESEXTRACT"_s, 100, QString());
    fieldDefs.AddTextFieldDef(u"MESMATRIX"_s, 100, QString());
    fieldDefs.AddTextFieldDef(u"MESINTERPR"_s, 100, QString());
    fieldDefs.AddDateFieldDef(u"MESLABDATE"_s, QString());
    fieldDefs.AddTextFieldDef(u"MESLABTIME"_s, 5, QString());
}

void AppendLabConditionFields(TWClass_FieldDefs& fieldDefs)
{
    fieldDefs.AddTextFieldDef(u"MESCOND"_s, 100, QString());
    fieldDefs.AddTextFieldDef(u"FIELD_LAB"_s, 100, QString());
    fieldDefs.AddDateFieldDef(u"MESMATURE"_s, QString());
    fieldDefs.AddTimeStampFieldDef(u"MESCREADAT"_s, QString());
    fieldDefs.AddTextFieldDef(u"MESCREAUSR"_s, 50, QString());
    fieldDefs.AddTimeStampFieldDef(u"MESEDITDAT"_s, QString());
    fieldDefs.AddTextFieldDef(u"MESEDITUSR"_s, 50, QString());
}

void AppendQualityCheckFields(TWClass_FieldDefs& fieldDefs)
{
    fieldDefs.AddDoubleFieldDef(u"QUALI_FLAG"_s, QString());
    fieldDefs.AddTextFieldDef(u"QUALI_TEXT"_s, 250, QString());
    fieldDefs.AddTimeStampFieldDef(u"QUALI_DATE"_s, QString());
    fieldDefs.AddTextFieldDef(u"QUALI_USER"_s, 50, QString());
}

} // namespace TWMeasurementDataTypeFieldsDetail

// --- Positions and definitions ----------------------------------------------------------------------

int32_t TWClass_MeasurementDataType::INFO_FieldCount() const
{
    // Counts the parameters without the reserved fields. Loops up to this count work with
    // parameter positions and add MESPARAM_DATATYPE_ParameterStart() to get a record index.
    return static_cast<int32_t>(MeasurementParameterGroups()->MESPARAM_Count());
}

// Gives the record index of a name, or -1 when neither the reserved table nor a parameter has it.
// With parameters starting at 8, SMPDATE gives 4 and the parameter at position 2 gives 10.
int32_t TWClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldIndex(const QString& fieldName) const
{
    using namespace TWMeasurementDataTypeFieldsDetail;
    // A parameter named like a reserved field is never found by its name: the reserved index wins.
    for (size_t i = 0; i < ReservedFields.size(); ++i) {
        if (Ext_SameTextAZ(fieldName, QString::fromUtf16(ReservedFields[i].Name)))
            return static_cast<int32_t>(i);
    }
    qsizetype position = -1;
    if (!MeasurementParameterGroups()->MESPARAM_FindFieldDef(fieldName, position))
        return -1;
    return MESPARAM_DATATYPE_ParameterStart() + static_cast<int32_t>(position);
}

// Index and definition come from separate searches. The definition is looked for in all of
// DATTABS, then MESREGEXT, then the parameters, while the index covers just the eight reserved
// names and the parameters. Another field of those structures can therefore come back with index
// -1, so a caller that needs a position must test both results.
TWClass_FieldDef* TWClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldDef(const QString& fieldName,
                                                                              int32_t& index) const
{
    using namespace TWMeasurementDataTypeFieldsDetail;
    index = FIELDDEFS_DATTYPE_FindFieldIndex(fieldName);
    TWClass_FieldDef* field = SystemField(u"DATTABS"_s, fieldName);
    if (!field)
        field = SystemField(u"MESREGEXT"_s, fieldName);
    if (!field)
        field = MESPARAM_DATTYPE_FindFieldDef(fieldName);
    return field;
}

TWClass_FieldDef* TWClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldDef(const QString& fieldName) const
{
    int32_t index = -1;
    return FIELDDEFS_DATTYPE_FindFieldDef(fieldName, index);
}

TWClass_FieldDef* TWClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDefByIndex(int32_t recordIndex) const
{
    if (recordIndex < MESPARAM_DATATYPE_ParameterStart())
        return nullptr;
    return MeasurementParameterGroups()->MESPARAM_ParameterAt(recordIndex -
                                                              MESPARAM_DATATYPE_ParameterStart());
}

// Maps each non-zero Param_ID to the field's position in the complete table. Reserved fields come
// before the parameters there, so the positions serve as record indexes. The map isn't emptied
// first.
void TWClass_MeasurementDataType::FIELDDEFS_GetParamIDMap(TBorlexSortedIDIndexCollection& map) const
{
    const auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (field && field->Param_ID() != 0)
            map.Insert(
                new TBorlexIDIndexItem(static_cast<int32_t>(field->Param_ID()), static_cast<int32_t>(i)));
    }
}

// --- Field-definition lists ------------------------------------------------------------------

void TWClass_MeasurementDataType::AddReservedFieldDefs(TWClass_FieldDefs& fieldDefs,
                                                       TDataTypeFieldListType listType) const
{
    using namespace TWMeasurementDataTypeFieldsDetail;
    std::vector<int32_t> taken;
    switch (listType) {
    case dtfltp_CompleteTable:
        taken = {MesFld_INVID,   MesFld_INVTYPE, MesFld_SMPID,    MesFld_SMPNAME,
                 MesFld_SMPDATE, MesFld_SMPTIME, MesFld_PARSMPID, MesFld_BORLEXGUID};
        break;
    // Without PARSMPID and BORLEXGUID the first parameter stands at position 6, against 8 in the
    // complete table, so positions in this list are not record indexes.
    case dtfltp_DatabaseTable:
        taken = {MesFld_INVID, MesFld_INVTYPE, MesFld_SMPID, MesFld_SMPNAME, MesFld_SMPDATE, MesFld_SMPTIME};
        break;
    case dtfltp_UserParameters:
        if (Option_WithName())
            taken.push_back(MesFld_SMPNAME);
        // SMPTIME is taken only together with SMPDATE; Option_WithTime alone adds nothing.
        if (Option_WithDateTime()) {
            taken.push_back(MesFld_SMPDATE);
            if (Option_WithTime())
                taken.push_back(MesFld_SMPTIME);
        }
        break;
    case dtfltp_ParametersOnly:
        break;
    }
    // A definition that can't be found is skipped, and the fields after it move up by one
    // position. Copies are added so that later changes to the list, such as the time stamp
    // conversion of SMPDATE, don't touch the system structure.
    for (int32_t recordIndex : taken) {
        if (const TWClass_FieldDef* field = ReservedFieldDef(recordIndex))
            fieldDefs.AddClassCopyToCollection(field);
    }
}

void TWClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(
    TWClass_FieldDefs& fieldDefs, TDataTypeFieldListType listType) const
{
    fieldDefs.FreeAll();
    AddReservedFieldDefs(fieldDefs, listType);
    MeasurementParameterGroups()->MESPARAM_GetParameters(fieldDefs);
    // With time stamps in use SMPDATE carries date and time together, so its definition is
    // converted once the list is built. A list without SMPDATE is left as it is.
    if (INFO_UseTimeStamp()) {
        if (TWClass_FieldDef* date = fieldDefs.FindFieldDef(u"SMPDATE"_s))
            date->MES_SMPDateToTimeStamp();
    }
}

// Replaces the contents of fieldDefs with the fields of one table. dttt_tab01 and dttt_dat return
// from inside the switch, so the laboratory condition and quality check fields reach just dttt_val
// and dttt_txt.
void TWClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(
    TDataTypeTableType tableType, TWClass_FieldDefs& fieldDefs) const
{
    using namespace TWMeasurementDataTypeFieldsDetail;
    fieldDefs.FreeAll();
    switch (tableType) {
    case dttt_tab01:
        FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fieldDefs, dtfltp_DatabaseTable);
        return;
    case dttt_val:
        AppendSystemStructure(fieldDefs, u"LDMVAL"_s);
        if (Option_ExtendedParameters())
            AppendExtendedParameterFields(fieldDefs);
        break;
    case dttt_txt:
        AppendSystemStructure(fieldDefs, u"LDMTXT"_s);
        break;
    case dttt_dat:
        AppendSystemStructure(fieldDefs, u"LDMDAT"_s);
        return;
    }
    if (Option_LabCondition())
        AppendLabConditionFields(fieldDefs);
    if (Option_QualityCheck())
        AppendQualityCheckFields(fieldDefs);
}

int32_t
TWClass_MeasurementDataType::MESPARAM_DATATYPE_FieldDefsByFieldList(TWClass_FieldDefs& fieldDefs,
                                                                    const TBorlexStringList& names) const
{
    // The loop runs over the parameters, so the copies follow parameter order rather than the
    // order of names, and a name listed twice still adds one copy. Names without a matching
    // parameter are ignored, and fieldDefs keeps what it held before. The result is the number of
    // copies added.
    int32_t moved = 0;
    for (int32_t p = 0, n = INFO_FieldCount(); p < n; ++p) {
        const TWClass_FieldDef* field = MeasurementParameterGroups()->MESPARAM_ParameterAt(p);
        if (field && names.IndexOf(field->Field_Name()) >= 0) {
            fieldDefs.AddClassCopyToCollection(field);
            ++moved;
        }
    }
    return moved;
}

void TWClass_MeasurementDataType::FIELDDEFS_GetFieldNames(TBorlexStringList& list,
                                                          TLTO_BuildFieldListOptions options) const
{
    using namespace TWMeasurementDataTypeFieldsDetail;
    using O = TLTO_BuildFieldListOption;
    TBorlexStringListUpdate update(list);
    list.Clear();
    if (options.testFlag(O::lbtvo_AddMesswerteHeader)) {
        for (int32_t recordIndex : {MesFld_SMPNAME, MesFld_SMPDATE, MesFld_SMPTIME}) {
            TWClass_FieldDef* field = ReservedFieldDef(recordIndex);
            if (!field)
                continue;
            // lbtvo_FieldNames wins over lbtvo_FieldLongOnly when both are set. With neither, the
            // long name Date and the name SMPDATE give "Date [SMPDATE]"; an empty field name
            // leaves out the brackets.
            QString text;
            if (options.testFlag(O::lbtvo_FieldNames))
                text = field->Field_Name();
            else if (options.testFlag(O::lbtvo_FieldLongOnly))
                text = field->Field_Long();
            else
                text = field->Field_Name().isEmpty()
                           ? field->Field_Long()
                           : field->Field_Long() + u" ["_s + field->Field_Name() + u']';
            list.AddObject(text, field);
        }
    }
    const TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        const TWClass_MeasurementParameterGroup* group = groups->Group(g);
        if (group)
            group->ParamDefs()->GetFieldNamesExt(list, options);
    }
}

// --- Editor operations --------------------------------------------------------------------------

void TWClass_MeasurementDataType::MESPARAM_DATTYPE_BuildGridFields(const TBorlexStringList& fieldNames,
                                                                   TWClass_IDList& gridIds,
                                                                   const QString& groupDescriptor) const
{
    // The ids are record indexes, appended in the order of fieldNames. An empty groupDescriptor
    // lets reserved fields and the parameters of every group through.
    const TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int i = 0; i < fieldNames.Count(); ++i) {
        const QString& name = fieldNames[i];
        int32_t index = -1;
        // A definition can be found without a record index; cast to uint32_t, -1 would become the
        // id 4294967295.
        if (!FIELDDEFS_DATTYPE_FindFieldDef(name, index) || index < 0)
            continue;
        if (!groupDescriptor.isEmpty()) {
            // Reserved fields belong to no group.
            if (index < MESPARAM_DATATYPE_ParameterStart())
                continue;
            const TWClass_MeasurementParameterGroup* group = groups->GROUPS_FindGroupByFieldName(name);
            if (!group || !Ext_SameTextAZ(group->Descriptor(), groupDescriptor))
                continue;
        }
        gridIds.AddID(static_cast<uint32_t>(index));
    }
}

void TWClass_MeasurementDataType::EDIT_CheckAddIdentFields(TWClass_IDList& gridIds, bool showINVID) const
{
    // Each insert goes to position 0, so the columns are handled from right to left. With name,
    // date, time and showINVID on, time stamps off and no geotechnical type, the ids begin INVID,
    // SMPNAME, SMPDATE, SMPTIME, followed by those already there. Reordering these steps would
    // reorder the columns.
    if (Option_WithDateTime()) {
        if (Option_WithTime() && !Option_UseTimpStamp())
            gridIds.AtInsertID(0, MesFld_SMPTIME);
        gridIds.AtInsertID(0, MesFld_SMPDATE);
    }
    if (Option_WithName() && !INFO_IsGeotechnical())
        gridIds.AtInsertID(0, MesFld_SMPNAME);
    if (showINVID)
        gridIds.AtInsertID(0, MesFld_INVID);
}

// Selects the columns to show from the given table structure. The ids added are positions in that
// structure, not record indexes of this data type, and they keep its order. Five identification
// fields are left out, name, date and time depend on the options, and the remaining fields are
// taken.
void TWClass_MeasurementDataType::EDIT_PrepareSubDataTypeFields(const TWClass_TableStructure& structure,
                                                                TWClass_IDList& gridIds) const
{
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    if (!fields)
        return;
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field)
            continue;
        const QString name = field->Field_Name();
        const auto is = [&name](const char16_t* reserved) {
            return Ext_SameTextAZ(name, QString::fromUtf16(reserved));
        };
        if (is(u"INVID") || is(u"INVTYPE") || is(u"SMPID") || is(u"PARSMPID") || is(u"BORLEXGUID"))
            continue;
        if (is(u"SMPNAME") && !(Option_WithName() && !INFO_IsGeotechnical()))
            continue;
        if (is(u"SMPDATE") && !Option_WithDateTime())
            continue;
        if (is(u"SMPTIME") && !(Option_WithDateTime() && Option_WithTime()))
            continue;
        gridIds.AddID(static_cast<uint32_t>(i));
    }
}

// Finds the rightmost sample column to keep fixed by testing from right to left. Time stamps are
// tested first because SMPDATE then holds the time too. Name and date without time, for example,
// give MesFld_SMPDATE. With no option set the result is -1, and EDIT_PrepareINVIDField marks INVID
// instead.
int32_t TWClass_MeasurementDataType::EDIT_GetFixedCol() const
{
    if (Option_UseTimpStamp())
        return MesFld_SMPDATE;
    if (Option_WithTime())
        return MesFld_SMPTIME;
    if (Option_WithDateTime())
        return MesFld_SMPDATE;
    if (Option_WithName())
        return MesFld_SMPNAME;
    return -1;
}

void TWClass_MeasurementDataType::EDIT_PrepareINVIDField(TWClass_TableStructure& structure,
                                                         const QString& dictionaryDescriptor,
                                                         bool readOnlyINVID) const
{
    // The structure is changed in place; without a field list or an INVID field nothing happens.
    TWClass_FieldDefs* fields = structure.FieldDefs();
    TWClass_FieldDef* invid = fields ? fields->FindFieldDef(u"INVID"_s) : nullptr;
    if (!invid)
        return;
    invid->SetField_Dic(dictionaryDescriptor);
    const TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    const TWClass_Dictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(dictionaryDescriptor) : nullptr;
    bool oneCode = false;
    if (dictionary) {
        if (const TWClass_DictionaryDescription* description = dictionary->Description())
            invid->SetField_Long(description->DisplayName());
        // One-code input needs codes that are unique and not reported as empty. When codesEmpty
        // comes back true, or no dictionary is found, oneCode stays false and INVID gets the
        // drop-down.
        bool codesEmpty = true;
        const bool unique = dictionary->SEARCH_UniqueDinCodes(codesEmpty);
        oneCode = unique && !codesEmpty;
        // A MaxLongLen of 20 gives the format 23; at 0 the field keeps the format it had.
        if (dictionary->MaxLongLen > 0)
            invid->SetField_Fmt(QString::number(dictionary->MaxLongLen + 3));
    }
    if (oneCode) {
        invid->SetDictionaryDropDown(false);
        invid->SetDictionaryOneCodeOnly(true);
        invid->SetDictionaryRecodeDefaultText(true);
    } else {
        invid->SetDictionaryDropDown(true);
        invid->SetDictionaryEditLongText(false);
    }
    invid->SetIsRequired(true);
    invid->SetDictionaryCodeToDB(true);
    // A read-only INVID ends the fixed part itself, so the function returns before a second column
    // can be marked.
    if (readOnlyINVID) {
        invid->SetIsReadOnly(true);
        invid->SetIsLastFixedCol(true);
        return;
    }
    // The record index is used as a position in the structure, so its fields must begin in record
    // order. If no field stands there, no column is marked.
    const int32_t fixedCol = EDIT_GetFixedCol();
    if (fixedCol < 0) {
        invid->SetIsLastFixedCol(true);
    } else if (TWClass_FieldDef* fixed = fields->FieldDef(fixedCol)) {
        fixed->SetIsLastFixedCol(true);
    }
}

void TWClass_MeasurementDataType::EDIT_SetRecordDefaults(TWClass_Record& record) const
{
    // Position 2 is written to record index 10 when the parameters start at 8. Parameters that
    // default to their last value are skipped and keep what the record holds, and reserved fields
    // are not touched.
    for (int32_t p = 0, n = INFO_FieldCount(); p < n; ++p) {
        const TWClass_FieldDef* field = MeasurementParameterGroups()->MESPARAM_ParameterAt(p);
        if (!field || field->MesParamLastValueDefault())
            continue;
        record.SetValue(MESPARAM_DATATYPE_ParameterStart() + p, field->Field_Def());
    }
}

void TWClass_MeasurementDataType::EDIT_SetRecordTimeStamp(TWClass_Record& record, double timeStamp) const
{
    // The choice between one field and two must agree with FIELDDEFS_DATTYPE_GetDataTypeFieldDefs,
    // where the same test turns SMPDATE into a time stamp.
    if (INFO_UseTimeStamp())
        record.SetValueTimeStamp(MesFld_SMPDATE, timeStamp);
    else
        record.SetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME, timeStamp);
}

// --- Offset field -------------------------------------------------------------------------------

QString TWClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetFieldName() const
{
    int32_t index = -1;
    const TWClass_FieldDef* field = MESPARAM_DATTYPE_GetOffsetField(index);
    return field ? field->Field_Name() : QString();
}

int32_t TWClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetFieldIndex() const
{
    int32_t index = -1;
    MESPARAM_DATTYPE_GetOffsetField(index);
    return index;
}

TWClass_FieldDef* TWClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetField(int32_t& index) const
{
    // The first parameter marked as offset wins, so further marked ones have no effect. The index
    // handed back is a record index: position 3 gives 11 with a start of 8. It is set on both ways
    // out, to -1 along with a null result, so the name and index getters can rely on it.
    for (int32_t p = 0, n = INFO_FieldCount(); p < n; ++p) {
        TWClass_FieldDef* field = MeasurementParameterGroups()->MESPARAM_ParameterAt(p);
        if (field && field->IsMesParamOffset()) {
            index = MESPARAM_DATATYPE_ParameterStart() + p;
            return field;
        }
    }
    index = -1;
    return nullptr;
}
