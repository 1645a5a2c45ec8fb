// The parameters of a data type across its groups, and the complex: the data type with its sub
// data types, visited master first, then each sub data type with its own subs, depth first.
#include "measurements/model/TW_MeasurementDataType.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "sql/TWDO_DF_ExecuteCommand.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWMeasurementDataTypeComplexDetail {

// Parameter ids of complexes taken into a description lie above this.
constexpr uint32_t ComplexParamIdBase = 50000;

// Works for const and non-const data types alike: the visitor gets a modifiable sub data type in
// both cases. It covers one level only, in group order and then member order; the depth comes from
// callers that recurse. The visitor's result is ignored, so a visit can't stop the walk early.
template <class DataType, class Visit> void VisitSubDataTypes(DataType& dataType, Visit&& visit)
{
    const TWClass_MeasurementDataTypeGroups* groups = dataType.MeasurementDataTypeGroups();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        const TWClass_MeasurementDataTypeGroup* group = groups->Group(g);
        // A missing group and a group without a member collection are both passed over, so a
        // visitor needs no null checks.
        const TWClass_MeasurementDataTypes* members = group ? group->MeasurementDataTypes() : nullptr;
        if (!members)
            continue;
        for (qsizetype i = 0; i < members->Count(); ++i) {
            if (TWClass_MeasurementDataType* member = members->DataType(i))
                visit(*member);
        }
    }
}

// Puts the data type in before its subs, so the caller's first entry is the data type it asked
// for. With subs A and B, and A1 below A, the order for master M is M, A, A1, B. The collector
// receives plain pointers into the tree, so they hold only as long as those data types exist.
void CollectComplex(TWClass_MeasurementDataType& dataType,
                    std::vector<TWClass_MeasurementDataType*>& collector)
{
    collector.push_back(&dataType);
    VisitSubDataTypes(dataType,
                      [&collector](TWClass_MeasurementDataType& sub) { CollectComplex(sub, collector); });
}

// Appends the rows of the data type's groups and their members below the data type's row.
void AppendRelationRows(const TWClass_MeasurementDataType& dataType, int32_t dataTypeRow,
                        const QString& rootDescriptor, TWDO_DF_ExecuteCommand& command, int32_t& counter)
{
    // Takes the next id from the shared counter and returns it by value. The caller can therefore
    // keep it as a parent id while later rows move the counter on.
    const auto appendRow = [&](int32_t parentRow, int32_t sortId, TDatRelatType type, const QString& name,
                               const QString& guid) {
        TWDO_DF_DataRecord* row = command.AppendRecord();
        row->SetIntValue(datrel_RELATIONID, ++counter);
        row->SetIntValue(datrel_PARENTID, parentRow);
        row->SetIntValue(datrel_SORTID, sortId);
        row->SetIntValue(datrel_RELAT_TYP, type);
        row->SetStringValue(datrel_RELAT_NAME, name);
        // Rows at all depths carry the root's descriptor, not that of their direct parent, which
        // ties the rows of one complex together.
        row->SetStringValue(datrel_DAT_TYPE, rootDescriptor);
        row->SetStringValue(datrel_BORLEXGUID, guid);
        return counter;
    };
    const TWClass_MeasurementDataTypeGroups* groups = dataType.MeasurementDataTypeGroups();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        const TWClass_MeasurementDataTypeGroup* group = groups->Group(g);
        if (!group)
            continue;
        // Sort ids start at 1 and follow the index in the collection, so a skipped null group
        // leaves a gap: groups 0 and 2 get 1 and 3.
        const int32_t groupRow = appendRow(dataTypeRow, static_cast<int32_t>(g + 1), datrelt_DataTypeGroup,
                                           group->Name(), group->GUID());
        const TWClass_MeasurementDataTypes* members = group->MeasurementDataTypes();
        for (qsizetype i = 0; i < members->Count(); ++i) {
            const TWClass_MeasurementDataType* member = members->DataType(i);
            if (!member)
                continue;
            // The member's row hangs below its group's row, not directly below the data type, so
            // each level of sub data types adds two levels of rows.
            const int32_t memberRow = appendRow(groupRow, static_cast<int32_t>(i + 1), datrelt_SubDataType,
                                                member->Descriptor(), member->GUID());
            // Recursing before the next member gives the whole branch its ids first, so a parent's
            // id is lower than those of its descendants.
            AppendRelationRows(*member, memberRow, rootDescriptor, command, counter);
        }
    }
}

} // namespace TWMeasurementDataTypeComplexDetail

// --- Parameters ---------------------------------------------------------------------------------

TWClass_FieldDef* TWClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDef(const QString& fieldName) const
{
    // The lookup also takes a position argument; this method has no use for it and passes on just
    // the field definition.
    qsizetype position = -1;
    return MeasurementParameterGroups()->MESPARAM_FindFieldDef(fieldName, position);
}

bool TWClass_MeasurementDataType::MESPARAM_DATTYPE_HasField(const QString& fieldName) const
{
    return MESPARAM_DATTYPE_FindFieldDef(fieldName) != nullptr;
}

// Searches this data type's own groups; parameters of sub data types are not considered.
TWClass_FieldDef*
TWClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDefByParamID(uint32_t parameterId) const
{
    return MeasurementParameterGroups()->MESPARAM_FindFieldDefByParamID(parameterId);
}

void TWClass_MeasurementDataType::MESPARAM_DATTYPE_GetByProperty(TBorlexStringList& list,
                                                                 const QString& propertyName) const
{
    // Earlier entries are dropped here, so results for several properties can't be gathered in one
    // list through repeated calls.
    list.Clear();
    MeasurementParameterGroups()->MESPARAM_GetByProperty(list, propertyName);
}

// The answer comes from the system counterpart, not from this data type's own parameters. Without
// a counterpart it is false, even if a parameter here has the property.
bool TWClass_MeasurementDataType::MESPARAM_DATTYPE_HasProperty(const QString& propertyName) const
{
    const TWClass_MeasurementDataType* system = SystemCounterpart();
    if (!system)
        return false;
    TBorlexStringList names;
    system->MeasurementParameterGroups()->MESPARAM_GetByProperty(names, propertyName);
    return !names.IsEmpty();
}

void TWClass_MeasurementDataType::MESPARAM_DATTYPE_PrepareGraphicStructure(const QString& unitSystem)
{
    // With no unit system named, the fields stay as they are.
    if (unitSystem.isEmpty())
        return;
    // The index runs through the parameters of all groups as one sequence, up to the field count
    // read once before the loop.
    for (int32_t p = 0, n = INFO_FieldCount(); p < n; ++p) {
        if (TWClass_FieldDef* field = MeasurementParameterGroups()->MESPARAM_ParameterAt(p))
            field->UnitConvertPrepareGraphic(unitSystem);
    }
}

void TWClass_MeasurementDataType::MESPARAM_COMPLEX_GetFieldsWithReservedName(
    TWClass_FieldDefs& fieldDefs) const
{
    // Includes this data type itself, as the walk starts with it. The same target is handed to the
    // parameter definitions of group after group.
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer()) {
        const TWClass_MeasurementParameterGroups* groups = member->MeasurementParameterGroups();
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            if (const TWClass_MeasurementParameterGroup* group = groups->Group(g))
                group->ParamDefs()->GetFieldsWithReservedName(fieldDefs);
        }
    }
}

void TWClass_MeasurementDataType::MESPARAM_COMPLEX_BuildFieldListWithReservedName(
    TBorlexStringList& list) const
{
    // A temporary collection is enough, because the list receives newly built texts and no
    // references to the fields.
    const auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    MESPARAM_COMPLEX_GetFieldsWithReservedName(*fields);
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        if (const TWClass_FieldDef* field = fields->FieldDef(i))
            list.Add(field->Field_Long() + u" :   "_s + field->Field_Name());
    }
}

QString TWClass_MeasurementDataType::MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage() const
{
    TBorlexStringList lines;
    MESPARAM_COMPLEX_BuildFieldListWithReservedName(lines);
    // An empty result tells the caller that no reserved names were found; otherwise the text is a
    // heading, a blank line and one line per field.
    if (lines.IsEmpty())
        return QString();
    QString message = LocalizedStringColon(5222) + u"\n\n"_s;
    for (int i = 0; i < lines.Count(); ++i)
        message += lines[i] + u'\n';
    return message;
}

// Checks two rules in each member of the complex: no two groups share a descriptor, and no field
// name occurs twice in its complete table. The first breach ends the check with an exception, so
// returning normally means that both rules hold throughout.
void TWClass_MeasurementDataType::COMPLEX_CheckBasicDataTypeDefs() const
{
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer()) {
        const TWClass_MeasurementParameterGroups* groups = member->MeasurementParameterGroups();
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            const TWClass_MeasurementParameterGroup* group = groups->Group(g);
            // A null group fails the condition at once, which skips the inner loop for it.
            for (qsizetype other = 0; group && other < groups->Count(); ++other) {
                const TWClass_MeasurementParameterGroup* twin = groups->Group(other);
                // Leaving out the group's own index keeps it from matching itself. Each pair would
                // be met from both sides, but the first hit already throws.
                if (other != g && twin && Ext_SameTextAZ(twin->Descriptor(), group->Descriptor()))
                    throw EBorlexError::CreateResFmt(6843,
                                                     {twin->Descriptor(), group->DisplayNameUILocalized()});
            }
        }
        const auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        member->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
        // The set is new for each member, so two data types of a complex may use the same field
        // name. Within one member the name must be unique across its groups.
        QSet<QString> seen;
        for (qsizetype i = 0; i < fields->Count(); ++i) {
            const TWClass_FieldDef* field = fields->FieldDef(i);
            if (!field)
                continue;
            // The upper-cased name is the key, so "Temp" and "TEMP" count as duplicates, while the
            // error shows the name as the field spells it.
            const QString key = Ext_UpperCaseAZ(field->Field_Name());
            if (seen.contains(key))
                throw EBorlexError::CreateResFmt(8331, {field->Field_Name()});
            seen.insert(key);
        }
    }
}

// --- Complex data types -------------------------------------------------------------------------

TWClass_MeasurementDataType* TWClass_MeasurementDataType::INFO_GetParentDataType() const
{
    // The cast is unchecked and relies on the lookup returning an object of the requested class or
    // null. Null means that there is no data type above this one.
    return static_cast<TWClass_MeasurementDataType*>(
        GetParentClass(TWClass_MeasurementDataType::StaticClass()));
}

TWClass_MeasurementDataType* TWClass_MeasurementDataType::INFO_GetRootDataType()
{
    // Climbs until a data type has no parent, so called on the root it returns the root itself.
    TWClass_MeasurementDataType* root = this;
    while (TWClass_MeasurementDataType* parent = root->INFO_GetParentDataType())
        root = parent;
    return root;
}

// Looking at the direct level is sufficient, since a deeper sub data type can't exist without one
// there.
bool TWClass_MeasurementDataType::INFO_HasSubDataTypes() const
{
    bool found = false;
    TWMeasurementDataTypeComplexDetail::VisitSubDataTypes(
        *this, [&found](TWClass_MeasurementDataType&) { found = true; });
    return found;
}

TWClass_MeasurementDataType*
TWClass_MeasurementDataType::INFO_FindDirectChildDataType(const QString& descriptor) const
{
    TWClass_MeasurementDataType* found = nullptr;
    TWMeasurementDataTypeComplexDetail::VisitSubDataTypes(*this, [&](TWClass_MeasurementDataType& sub) {
        // The walk goes on after a hit, so the test on found keeps a later duplicate from
        // replacing the first match. The descriptor must match exactly, including case; the result
        // is null if none does.
        if (!found && sub.Descriptor() == descriptor)
            found = &sub;
    });
    return found;
}

// Builds a new list on each call, so it is a snapshot: data types added later are missing from it,
// and pointers to deleted ones become invalid. Keep the result when it is needed more than once.
std::vector<TWClass_MeasurementDataType*> TWClass_MeasurementDataType::COMPLEX_GetPointer()
{
    std::vector<TWClass_MeasurementDataType*> collector;
    TWMeasurementDataTypeComplexDetail::CollectComplex(*this, collector);
    return collector;
}

std::vector<const TWClass_MeasurementDataType*> TWClass_MeasurementDataType::COMPLEX_GetPointer() const
{
    std::vector<TWClass_MeasurementDataType*> members;
    // The walk changes nothing; only the result type differs.
    TWMeasurementDataTypeComplexDetail::CollectComplex(const_cast<TWClass_MeasurementDataType&>(*this),
                                                       members);
    // A vector of plain pointers doesn't convert to a vector of const pointers, so the result is
    // filled from the element range.
    return {members.begin(), members.end()};
}

// Appends without clearing, starting with this data type's own descriptor.
void TWClass_MeasurementDataType::INFO_COMPLEX_GetDescriptors(TBorlexStringList& list) const
{
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        list.Add(member->Descriptor());
}

// Counts this data type too, so the result is at least 1.
int32_t TWClass_MeasurementDataType::INFO_COMPLEX_DataTypeCount() const
{
    return static_cast<int32_t>(COMPLEX_GetPointer().size());
}

int32_t TWClass_MeasurementDataType::MESPARAM_COMPLEX_Count() const
{
    int32_t count = 0;
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        count += member->INFO_FieldCount();
    return count;
}

// Gives 0 if no member reports an id above it.
uint32_t TWClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_GetHighest() const
{
    uint32_t highest = 0;
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        highest = std::max(highest, member->MeasurementParameterGroups()->PARAMID_GetHighest());
    return highest;
}

void TWClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_ClearAll()
{
    for (TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        member->MeasurementParameterGroups()->PARAMID_ClearAll();
}

void TWClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_Actualize(uint32_t highestId)
{
    // Numbering starts from the higher of the two values: 1200 gives 50000, while 50310 stays
    // 50310.
    uint32_t counter = std::max(highestId, TWMeasurementDataTypeComplexDetail::ComplexParamIdBase);
    for (TWClass_MeasurementDataType* member : COMPLEX_GetPointer()) {
        TWClass_MeasurementParameterGroups* groups = member->MeasurementParameterGroups();
        groups->PARAMID_Actualize(counter);
        // Carries the highest id on to the next member, so if the first one ends at 50007, the
        // second continues from there. Taking the maximum keeps the counter from falling back when
        // a member's highest id is lower, for instance because it has no parameters.
        counter = std::max(counter, groups->PARAMID_GetHighest());
    }
}

void TWClass_MeasurementDataType::MESPARAM_COMPLEX_ResetValueCount()
{
    for (TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        member->MeasurementParameterGroups()->MESPARAM_ResetValueCount();
}

void TWClass_MeasurementDataType::DICT_COMPLEX_GetList(TBorlexStringList& list) const
{
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        member->MeasurementParameterGroups()->DICT_GetList(list);
}

void TWClass_MeasurementDataType::COMPLEX_CopyUnitSystem(const QString& sourceGUID,
                                                         const QString& destinationGUID)
{
    for (TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        member->MeasurementParameterGroups()->CopyUnitSystem(sourceGUID, destinationGUID);
}

void TWClass_MeasurementDataType::COMPLEX_RemoveUnitSystem(const QString& guid)
{
    for (TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        member->MeasurementParameterGroups()->RemoveUnitSystem(guid);
}

bool TWClass_MeasurementDataType::COMPLEX_HasUnitSystem(const QString& guid) const
{
    // The list is kept in a variable because both iterators must come from the same vector, and
    // each call builds a new one. One member with the unit system is enough for true; the others
    // may lack it.
    const auto members = COMPLEX_GetPointer();
    return std::any_of(members.begin(), members.end(), [&guid](const TWClass_MeasurementDataType* member) {
        return member->MeasurementParameterGroups()->HasUnitSystem(guid);
    });
}

// Passes the members on one by one in walk order, with this data type first, so the sub data types
// also become direct entries of the collection.
void TWClass_MeasurementDataType::COMPLEX_GetCopy(TWClass_MeasurementDataTypes& collection) const
{
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        collection.AddClassCopyToCollection(member);
}

void TWClass_MeasurementDataType::MESPARAM_COMPLEX_GetDataTypeFieldDefs(TWClass_FieldDefs& fieldDefs) const
{
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        member->MeasurementParameterGroups()->MESPARAM_GetParameters(fieldDefs);
}

// Names the first member in walk order that has no parameters, and later ones are not reported. An
// empty string means that all members have some.
QString TWClass_MeasurementDataType::MESPARAM_COMPLEX_WithoutParameters() const
{
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer()) {
        if (member->INFO_FieldCount() == 0)
            return member->DisplayNameUILocalized();
    }
    return QString();
}

void TWClass_MeasurementDataType::MESPARAM_COMPLEX_SetStateIndexes(int32_t value)
{
    for (TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        member->MeasurementParameterGroups()->MESPARAM_SetStateIndexes(value);
}

// Adds up the matches over all members, so after the same value was set through
// MESPARAM_COMPLEX_SetStateIndexes, the count shows how many parameters still have it.
int32_t TWClass_MeasurementDataType::MESPARAM_COMPLEX_CountStateIndexes(int32_t value) const
{
    int32_t count = 0;
    for (const TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        count += member->MeasurementParameterGroups()->MESPARAM_CountStateIndexes(value);
    return count;
}

void TWClass_MeasurementDataType::MESPARAM_RemoveUnselected()
{
    TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        if (TWClass_MeasurementParameterGroup* group = groups->Group(g))
            group->ParamDefs()->MES_RemoveUnselected();
    }
    // Must come after the loop, because groups that lose their last parameter there would
    // otherwise remain. It also keeps the group indexes stable while the loop runs.
    groups->GROUPS_RemoveEmptyGroups();
}

// Removes parameters and emptied groups but no data types, so the collected pointers stay valid. A
// member may end up without parameters, which MESPARAM_COMPLEX_WithoutParameters then reports.
void TWClass_MeasurementDataType::MESPARAM_COMPLEX_RemoveUnselected()
{
    for (TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        member->MESPARAM_RemoveUnselected();
}

void TWClass_MeasurementDataType::MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(
    const QString& oldDescriptor, const QString& newDescriptor)
{
    for (TWClass_MeasurementDataType* member : COMPLEX_GetPointer())
        member->MeasurementParameterGroups()->MESPARAM_ChangeDictionaryItemDescriptor(oldDescriptor,
                                                                                      newDescriptor);
}

// Writes the complex as rows with consecutive ids and returns the last id used, so the next free
// one is one higher. With startId 10 and one group holding A and B, which have no groups
// themselves, the root gets 10, the group 11, A 12 and B 13, and 13 is returned.
int32_t TWClass_MeasurementDataType::COMPLEX_BuildRelations(TWDO_DF_ExecuteCommand& command,
                                                            int32_t startId) const
{
    // Starts one below, because the counter is raised before each use and the root row must get
    // startId itself.
    int32_t counter = startId - 1;
    TWDO_DF_DataRecord* row = command.AppendRecord();
    row->SetIntValue(datrel_RELATIONID, ++counter);
    // Parent 0 marks the top of the tree, so startId should be at least 1; with 0 the root would
    // be its own parent.
    row->SetIntValue(datrel_PARENTID, 0);
    row->SetIntValue(datrel_SORTID, 1);
    row->SetIntValue(datrel_RELAT_TYP, datrelt_RootDataType);
    row->SetStringValue(datrel_RELAT_NAME, Descriptor());
    row->SetStringValue(datrel_DAT_TYPE, Descriptor());
    row->SetStringValue(datrel_BORLEXGUID, GUID());
    // The counter goes in twice: by value as the root's row id, which stays fixed, and by
    // reference as the running number, which holds the last id afterwards.
    TWMeasurementDataTypeComplexDetail::AppendRelationRows(*this, counter, Descriptor(), command, counter);
    return counter;
}

// Lists the parameter groups, not single parameters: the text is the group's descriptor and the
// attached object is the group itself. Null groups are left out, so a list index need not equal
// the group index.
void TWClass_MeasurementDataType::PARAMS_GetNames(TBorlexStringList& list) const
{
    list.Clear();
    const TWClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        if (TWClass_MeasurementParameterGroup* group = groups->Group(g))
            list.AddObject(group->Descriptor(), group);
    }
}

void TWClass_MeasurementDataType::MODEL_COMPLEX_Set(TMESDataModelConversion conversion)
{
    for (TWClass_MeasurementDataType* member : COMPLEX_GetPointer()) {
        // Any conversion other than mdmc_toLDM leads to SDM, so a new enum value would end up
        // there unless it gets its own branch.
        if (conversion == mdmc_toLDM)
            member->TABLE_SetLDM();
        else
            member->TABLE_SetSDM();
    }
}
