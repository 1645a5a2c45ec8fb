// Object-type definitions: look-ups of object types, table structures, registers and fields, and
// the few changes that go with them. All look-ups are linear scans.
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_UserRight.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace TWObjectTypeDefinitionsLookupsDetail {

// Lets the look-ups below pass on a missing structure: null in gives null out, as does a structure
// without a description.
const TWClass_TableDescription* DescriptionOf(const TWClass_TableStructure* structure)
{
    return structure ? structure->Description() : nullptr;
}

// An empty string stands for "no table" and is what the descriptor look-ups return when they find
// nothing.
QString DescriptorOf(const TWClass_TableStructure* structure)
{
    const TWClass_TableDescription* description = DescriptionOf(structure);
    return description ? description->Tab_Desc() : QString();
}

// 0 stands for "no table" or "no description"; callers compare the result with the type numbers
// they want.
uint16_t TypeOf(const TWClass_TableStructure* structure)
{
    const TWClass_TableDescription* description = DescriptionOf(structure);
    return description ? description->Tab_Type() : 0;
}

// The three register names are handled as system structures and not as tables of an object type.
// FindBorlexLOCTab asks for the exact spelling, the other callers ignore case, so "locreg" is a
// register for FindTableField but not for FindBorlexLOCTab.
bool IsRegisterTable(const QString& descriptor, bool ignoreCase)
{
    for (const QString& name : {u"LOCREG"_s, u"FILREG"_s, u"PRBREG"_s}) {
        if (ignoreCase ? Ext_SameTextAZ(descriptor, name) : descriptor == name)
            return true;
    }
    return false;
}

// Table rights: bits 4 to 7 of the number replace those bits of the table options.
constexpr uint32_t RightBits = 0xF0;

// The table rights (kind 1) of the key, each with the description of its table and its number, in
// their order; the walk stops where visit answers true, and answers whether it did.
bool WalkTableRights(const TWClass_UserRights* userRights, const QString& key,
                     const std::function<TWClass_TableStructure*(const QString&)>& structureOf,
                     const std::function<bool(TWClass_TableDescription&, qint64)>& visit)
{
    // Without user rights nothing is visited and the answer is false, so options stay as they are.
    if (!userRights)
        return false;
    for (qsizetype i = 0; i < userRights->RightCount(); ++i) {
        const TWClass_UserRight* right = userRights->Right(i);
        // Only rights of kind 1 whose selector is the key take part; the others are passed over.
        if (!right || right->RightKind() != 1 || !Ext_SameTextAZ(right->Selector(), key))
            continue;
        const QString value = right->Value();
        // The value has the form table=number. " abc = 48" yields the table "ABC" and the number
        // 48; blanks around both parts are dropped and the table name is put in upper case.
        const qsizetype equals = value.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString table = Ext_UpperCaseAZ(value.left(equals).trimmed());
        qint64 number = 0;
        // An entry without a table name or with an unreadable number is skipped, and the walk goes
        // on with the next right.
        if (table.isEmpty() || !Ext_TryStrToInt64(value.mid(equals + 1).trimmed(), number))
            continue;
        // The caller's function decides which tables can be reached. Where it returns null, the
        // right has no effect.
        TWClass_TableStructure* structure = structureOf(table);
        TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
        // A true answer from visit ends the walk early; UserRightsChangeOptions uses that, while
        // ApplyUserRights answers false to see the whole list.
        if (description && visit(*description, number))
            return true;
    }
    return false;
}

// Replaces bits 4 to 7 and keeps the rest. Options 0x1F3 with the number 0x20 give 0x103 | 0x20 =
// 0x123; bits of the number outside the mask are dropped, so 0x125 has the same effect as 0x20.
uint32_t OptionsWithRight(uint32_t options, qint64 number)
{
    return (options & ~RightBits) | (static_cast<uint32_t>(number) & RightBits);
}

// Whether applying the rights would change an option of a table: without, the definitions stay as
// they are (and a copy of them need not be made for the change).
bool UserRightsChangeOptions(const TWClass_UserRights* userRights, const QString& key,
                             const std::function<TWClass_TableStructure*(const QString&)>& structureOf)
{
    // Compares the options before and after each right without storing anything, and stops at the
    // first difference.
    return WalkTableRights(userRights, key, structureOf, [](TWClass_TableDescription& description, qint64 number) {
        return OptionsWithRight(description.Tab_Opt(), number) != description.Tab_Opt();
    });
}

// Writes the new options into the descriptions the function leads to. If two rights name the same
// table, the later one wins, because it replaces the same four bits again.
void ApplyUserRights(const TWClass_UserRights* userRights, const QString& key,
                     const std::function<TWClass_TableStructure*(const QString&)>& structureOf)
{
    WalkTableRights(userRights, key, structureOf, [](TWClass_TableDescription& description, qint64 number) {
        description.SetTab_Opt(OptionsWithRight(description.Tab_Opt(), number));
        return false;
    });
}

// A parent node takes precedence over the selector: the parent "Field" gives "Group=Field" or
// "Query=Field", and the selector then plays no part. WalkTableRights compares the result with the
// selector of each right.
QString UserRightKey(const QString& selector, bool parentIsGroup, const QString& parentNodeName)
{
    if (parentNodeName.isEmpty())
        return selector;
    return (parentIsGroup ? u"Group"_s : u"Query"_s) + u'=' + parentNodeName;
}

} // namespace TWObjectTypeDefinitionsLookupsDetail

namespace OTDLookups = TWObjectTypeDefinitionsLookupsDetail;

// Common source of tables for most methods here. An empty descriptor means all structures; an
// unknown object type gives an empty vector, so the two cases must not be mixed up. For one type
// the tables come in the order of its name list.
std::vector<TWClass_TableStructure*>
TWClass_ObjectTypeDefinitions::TablesOf(const QString& objectTypeDescriptor) const
{
    if (objectTypeDescriptor.isEmpty())
        return AllStructures();
    std::vector<TWClass_TableStructure*> tables;
    const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    const TWClass_StringList* names = objectType ? objectType->TableNames() : nullptr;
    const TWClass_TableStructures* structures = TableStructures();
    if (!names || !structures)
        return tables;
    // Names in the object type's list that have no structure are left out, so callers can use
    // these entries without a null test. Code that has to notice a missing table must walk the
    // names itself, as ObjectTypeStructuresPhysicalChecked does.
    for (qsizetype i = 0; i < names->Count(); ++i) {
        if (TWClass_TableStructure* structure = structures->TableStructureByDescriptor(names->GetString(i)))
            tables.push_back(structure);
    }
    return tables;
}

// --- Object types ---------------------------------------------------------------------------------

TWClass_ObjectType* TWClass_ObjectTypeDefinitions::FindObjectType(const QString& descriptor,
                                                                  bool checkCanCreate) const
{
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    TWClass_ObjectType* objectType = objectTypes ? objectTypes->ObjectTypeByDescriptor(descriptor) : nullptr;
    // With checkCanCreate, an object type that exists but cannot be created is reported as not
    // found.
    if (objectType && checkCanCreate && !objectType->CanCreate())
        return nullptr;
    return objectType;
}

// Also serves as a guard ahead of TablesOf and TableStructureByType, which take an empty
// descriptor as a request for all tables.
bool TWClass_ObjectTypeDefinitions::HasObjectType(const QString& descriptor, bool checkCanCreate) const
{
    return FindObjectType(descriptor, checkCanCreate) != nullptr;
}

// An unknown object type gives an empty name, as in the UI variant below.
QString TWClass_ObjectTypeDefinitions::ObjectTypeDisplayNameIPLocalized(const QString& descriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectType(descriptor);
    return objectType ? objectType->DisplayNameIPLocalized() : QString();
}

QString TWClass_ObjectTypeDefinitions::ObjectTypeDisplayNameUILocalized(const QString& descriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectType(descriptor);
    return objectType ? objectType->DisplayNameUILocalized() : QString();
}

bool TWClass_ObjectTypeDefinitions::ObjectTypeIsDocumentDescription(const QString& descriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectType(descriptor);
    return objectType && objectType->IsDocumentDescription();
}

bool TWClass_ObjectTypeDefinitions::ObjectTypeIsGraphicAttribute(const QString& descriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectType(descriptor);
    return objectType && objectType->IsGraphicAttribute();
}

bool TWClass_ObjectTypeDefinitions::ObjectTypeHasDynamicUnits(const QString& descriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectType(descriptor);
    return objectType && objectType->HasDynamicUnits();
}

// True as soon as one object type has dynamic units; null entries and a missing collection count
// as no.
bool TWClass_ObjectTypeDefinitions::HasDynamicUnits() const
{
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        const TWClass_ObjectType* objectType = objectTypes->ObjectType(i);
        if (objectType && objectType->HasDynamicUnits())
            return true;
    }
    return false;
}

// Looks at the type 1 table of the object type, the main one if there is one. The check of the
// object type comes first, since an empty descriptor would widen the search to all tables.
bool TWClass_ObjectTypeDefinitions::ObjectTypeHasCheckedDefaultTable(const QString& descriptor) const
{
    if (!HasObjectType(descriptor))
        return false;
    const TWClass_TableStructure* structure = TableStructureByType(1, false, -1, descriptor);
    return structure && structure->DefaultTableChecked;
}

// One table that forbids deleting records is enough for a true answer; a table without a
// description does not count.
bool TWClass_ObjectTypeDefinitions::ObjectTypeHasNoDeleteRecordFlags(const QString& descriptor) const
{
    if (!HasObjectType(descriptor))
        return false;
    const auto tables = TablesOf(descriptor);
    return std::any_of(tables.begin(), tables.end(), [](const TWClass_TableStructure* structure) {
        const TWClass_TableDescription* description = OTDLookups::DescriptionOf(structure);
        return description && !description->AllowDeleteRecord();
    });
}

// True needs two things: the object type has the NeedLink option, and one of its tables passes the
// structure check for type 12. The first such table is returned.
bool TWClass_ObjectTypeDefinitions::ObjectTypeNeedLink(const QString& descriptor,
                                                       TWClass_TableStructure*& structure,
                                                       QString& investigationType) const
{
    // Reset at the start, so the caller gets null whenever the answer is false. The investigation
    // type is written only on success and otherwise keeps the caller's value.
    structure = nullptr;
    const TWClass_ObjectType* objectType = FindObjectType(descriptor);
    if (!objectType ||
        !objectType->GetItemOption(TWClass_ObjectType::PropOptions, TWClass_ObjectType::otopt_NeedLink))
        return false;
    for (TWClass_TableStructure* table : TablesOf(descriptor)) {
        if (table->ObjectTypeStructureOK(12)) {
            structure = table;
            investigationType = table->Description() ? table->Description()->GetInvTypeDesc() : QString();
            return true;
        }
    }
    return false;
}

// Answers 1 if there is a table of type 12, otherwise 2 if there is one of type 14, otherwise 0.
// With both present the result is 1, so the order of the two tests matters.
int32_t TWClass_ObjectTypeDefinitions::ObjectLinkType() const
{
    const auto structures = AllStructures();
    const auto hasType = [&structures](uint16_t type) {
        return std::any_of(structures.begin(), structures.end(),
                           [type](const TWClass_TableStructure* structure) {
                               return OTDLookups::TypeOf(structure) == type;
                           });
    };
    if (hasType(12))
        return 1;
    if (hasType(14))
        return 2;
    return 0;
}

// True when each table the object type names has a structure whose physical check is done. A type
// with an empty name list also gives true, an unknown type false.
bool TWClass_ObjectTypeDefinitions::ObjectTypeStructuresPhysicalChecked(const QString& descriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectType(descriptor);
    const TWClass_StringList* names = objectType ? objectType->TableNames() : nullptr;
    if (!names)
        return false;
    // Goes through the names and not through TablesOf, which would silently drop a name without a
    // structure and so turn a missing table into a true answer.
    for (qsizetype i = 0; i < names->Count(); ++i) {
        const TWClass_TableStructure* structure = TableStructureByDescriptor(names->GetString(i));
        if (!structure || !structure->StructurePhysicalChecked)
            return false;
    }
    return true;
}

// Needs a type 1 table with a description that is not class data; an object type without such a
// table gets no grid.
bool TWClass_ObjectTypeDefinitions::GeneralDataGridAllowed(const QString& descriptor) const
{
    if (!HasObjectType(descriptor))
        return false;
    const TWClass_TableDescription* description =
        OTDLookups::DescriptionOf(TableStructureByType(1, false, -1, descriptor));
    return description && !description->IsClassData();
}

// Hands over just the names of this object type's tables, so the structures collection tests those
// and not the whole set.
bool TWClass_ObjectTypeDefinitions::ObjectTypeHasFieldsConvertUnits(const QString& descriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectType(descriptor);
    const TWClass_StringList* names = objectType ? objectType->TableNames() : nullptr;
    const TWClass_TableStructures* structures = TableStructures();
    if (!names || !structures)
        return false;
    QStringList tables;
    for (qsizetype i = 0; i < names->Count(); ++i)
        tables.append(names->GetString(i));
    return structures->HasFieldsConvertUnits(tables);
}

void TWClass_ObjectTypeDefinitions::ObjectTypeInputCategoryInfo(const QString& descriptor, QString& code,
                                                                QString& name) const
{
    const TWClass_ObjectType* objectType = FindObjectType(descriptor);
    // Both texts are overwritten in each case; an unknown object type empties them.
    code = objectType ? objectType->CurrentInputCategory() : QString();
    name = objectType ? objectType->CurrentInputCategoryName() : QString();
}

// Finds the object types that list the given tables. It returns their UI names joined by commas
// and, if wanted, their descriptors in the same order. For the tables A and B, a type listing only
// A matches without mustHaveAll and fails with it.
QString TWClass_ObjectTypeDefinitions::GetObjectTypesByTabList(const QStringList& tables,
                                                               QStringList* objectTypes, bool mustHaveAll,
                                                               qsizetype firstIndex) const
{
    if (objectTypes)
        objectTypes->clear();
    QStringList names;
    const TWClass_ObjectTypes* list = ObjectTypes();
    // Entries before firstIndex are ignored; a negative index counts as 0.
    const qsizetype start = std::max<qsizetype>(firstIndex, 0);
    for (qsizetype i = 0; list && i < list->Count(); ++i) {
        const TWClass_ObjectType* objectType = list->ObjectType(i);
        const TWClass_StringList* tableNames = objectType ? objectType->TableNames() : nullptr;
        if (!tableNames)
            continue;
        // Also the answer when no table is left to test: with mustHaveAll each object type that
        // has a name list then matches, without it none does.
        bool matches = mustHaveAll;
        for (qsizetype t = start; t < tables.size(); ++t) {
            const bool listed = tableNames->HasString(tables[t], true);
            // One missing table settles the "all" question and one listed table settles the "any"
            // question, so both end the inner loop early.
            if (mustHaveAll && !listed) {
                matches = false;
                break;
            }
            if (!mustHaveAll && listed) {
                matches = true;
                break;
            }
        }
        if (!matches)
            continue;
        if (objectTypes)
            objectTypes->append(objectType->Descriptor());
        names.append(objectType->DisplayNameUILocalized());
    }
    return names.join(u", "_s);
}

// If several object types list the table, the first in collection order is returned. An unlisted
// table gives null.
TWClass_ObjectType* TWClass_ObjectTypeDefinitions::FindObjectTypeByTable(const QString& tableDescriptor) const
{
    QStringList found;
    GetObjectTypesByTabList({tableDescriptor}, &found, true, 0);
    return found.isEmpty() ? nullptr : FindObjectType(found.first());
}

QString TWClass_ObjectTypeDefinitions::FindObjectTypeDescByTable(const QString& tableDescriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectTypeByTable(tableDescriptor);
    return objectType ? objectType->Descriptor() : QString();
}

// Goes in two steps, from the investigation type to its first table and from there to the first
// object type listing that table. If the first step fails the result is empty.
QString
TWClass_ObjectTypeDefinitions::FindObjectTypeDescriptorForInvType(const QString& investigationType) const
{
    const TWClass_TableStructure* structure = FindInvTypeStructure(investigationType);
    return structure ? FindObjectTypeDescByTable(OTDLookups::DescriptorOf(structure)) : QString();
}

TWClass_DataSequenceTypesHolder*
TWClass_ObjectTypeDefinitions::GetDataSequenceTypesHolder(const QString& descriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectType(descriptor);
    return objectType ? objectType->DataSequenceTypesHolder() : nullptr;
}

// An object type without a holder counts as having no types, so the service is asked only with an
// existing holder.
bool TWClass_ObjectTypeDefinitions::HasObjectTypeDataSequenceTypes(const QString& descriptor) const
{
    const TWClass_DataSequenceTypesHolder* holder = GetDataSequenceTypesHolder(descriptor);
    return holder && IBorlexDataSequenceTypes::Current().CountTypes(*holder) > 0;
}

// Lets each object type load its own data sequence types; null entries are passed over.
void TWClass_ObjectTypeDefinitions::LoadDataSequenceTypes()
{
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        if (TWClass_ObjectType* objectType = objectTypes->ObjectType(i))
            objectType->LoadDataSequenceTypes();
    }
}

// --- Table structures ---------------------------------------------------------------------------

TWClass_TableStructure*
TWClass_ObjectTypeDefinitions::TableStructureByDescriptor(const QString& tableDescriptor,
                                                          const QString& objectTypeDescriptor) const
{
    const TWClass_TableStructures* structures = TableStructures();
    if (!structures)
        return nullptr;
    // With an object type given, the table has to be in that type's name list, even if a structure
    // of that name exists elsewhere. An unknown object type gives null. Without an object type the
    // whole collection is searched.
    if (!objectTypeDescriptor.isEmpty()) {
        const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
        const TWClass_StringList* names = objectType ? objectType->TableNames() : nullptr;
        if (!names || !names->HasString(tableDescriptor, true))
            return nullptr;
    }
    return structures->TableStructureByDescriptor(tableDescriptor);
}

bool TWClass_ObjectTypeDefinitions::HasTableStructureByDescriptor(const QString& tableDescriptor) const
{
    return TableStructureByDescriptor(tableDescriptor) != nullptr;
}

// Accepts role names besides real table descriptors and turns them into a look-up by type;
// everything else goes to TableStructureByDescriptor. The comparisons are exact, including case.
TWClass_TableStructure*
TWClass_ObjectTypeDefinitions::TableStructureByDescriptorExt(const QString& extendedDescriptor,
                                                             const QString& objectTypeDescriptor) const
{
    if (extendedDescriptor == u"->SMPSND"_s || extendedDescriptor == u"->MESSND"_s)
        return TableStructureByType(11, false, -1, objectTypeDescriptor);
    // Only the first four characters count here: "HNMT_X" leads to the table of type 23. A table
    // whose own descriptor starts with one of these codes is therefore found by type and not by
    // name.
    const QString role = extendedDescriptor.left(4);
    if (role == u"SV_V"_s)
        return TableStructureByType(19, false, -1, objectTypeDescriptor);
    if (role == u"HNMT"_s)
        return TableStructureByType(23, false, -1, objectTypeDescriptor);
    if (role == u"ABRT"_s)
        return TableStructureByType(6, false, -1, objectTypeDescriptor);
    return TableStructureByDescriptor(extendedDescriptor, objectTypeDescriptor);
}

// Returns 0 if no table is found.
int32_t
TWClass_ObjectTypeDefinitions::TableStructureTypeByDescriptorExt(const QString& extendedDescriptor,
                                                                 const QString& objectTypeDescriptor) const
{
    return OTDLookups::TypeOf(TableStructureByDescriptorExt(extendedDescriptor, objectTypeDescriptor));
}

// Looks for a table of one type, with two optional filters: invisible tables can be left out, and
// tableOption, unless -1, has to equal the whole option number rather than one bit of it. Main
// tables are preferred.
TWClass_TableStructure* TWClass_ObjectTypeDefinitions::TableStructureByType(
    uint16_t tableType, bool ignoreInvisible, int64_t tableOption, const QString& objectTypeDescriptor) const
{
    TWClass_TableStructure* result = nullptr;
    for (TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
        const TWClass_TableDescription* description = structure->Description();
        if (!description || description->Tab_Type() != tableType)
            continue;
        if (ignoreInvisible && description->UnVisible())
            continue;
        if (tableOption != -1 && description->Tab_Opt() != tableOption)
            continue;
        // The first match is kept until a main table turns up. In the order A, B (main), C the
        // result is B; without a main table it is A. With several main tables the last one wins.
        if (!result || description->IsMainTab())
            result = structure;
    }
    return result;
}

// An empty string means that no table passed the filters.
QString TWClass_ObjectTypeDefinitions::TableStructureDescByType(uint16_t tableType, bool ignoreInvisible,
                                                                int64_t tableOption,
                                                                const QString& objectTypeDescriptor) const
{
    return OTDLookups::DescriptorOf(
        TableStructureByType(tableType, ignoreInvisible, tableOption, objectTypeDescriptor));
}

bool TWClass_ObjectTypeDefinitions::HasTableStructureByType(uint16_t tableType, bool ignoreInvisible,
                                                            const QString& objectTypeDescriptor) const
{
    return TableStructureByType(tableType, ignoreInvisible, -1, objectTypeDescriptor) != nullptr;
}

bool TWClass_ObjectTypeDefinitions::HasTableStructureWithTableClassData() const
{
    const auto structures = AllStructures();
    return std::any_of(structures.begin(), structures.end(), [](const TWClass_TableStructure* structure) {
        const TWClass_TableDescription* description = OTDLookups::DescriptionOf(structure);
        return description && description->IsClassData();
    });
}

// Changes the descriptor only when a main table of the type is found; otherwise the caller's value
// stays and can serve as the default.
void TWClass_ObjectTypeDefinitions::SetTableMainStructureDesc(uint16_t tableType, QString& descriptor) const
{
    for (const TWClass_TableStructure* structure : AllStructures()) {
        if (structure->ObjectTypeStructureOK(tableType) && structure->Description()->IsMainTab()) {
            descriptor = OTDLookups::DescriptorOf(structure);
            return;
        }
    }
}

bool TWClass_ObjectTypeDefinitions::HasWellDesignTables(bool ignoreInvisible,
                                                        const QString& objectTypeDescriptor) const
{
    // The order has no effect here, since one hit is enough. FindWellDesignTableDesc goes through
    // the same types, and there the order decides.
    for (const uint16_t type : {4, 15, 5, 6, 7, 3}) {
        if (HasTableStructureByType(type, ignoreInvisible, objectTypeDescriptor))
            return true;
    }
    return false;
}

// Returns the first table found in a fixed order of types, in which 3 comes last. With versions,
// type 3 is tried before the others: if tables of type 3 and 5 exist, the result is the one of
// type 3 with versions and the one of type 5 without.
QString TWClass_ObjectTypeDefinitions::FindWellDesignTableDesc(bool workWithVersions) const
{
    if (workWithVersions) {
        if (const TWClass_TableStructure* structure = TableStructureByType(3, false, -1))
            return OTDLookups::DescriptorOf(structure);
    }
    for (const uint16_t type : {4, 15, 5, 6, 7, 3}) {
        if (const TWClass_TableStructure* structure = TableStructureByType(type, false, -1))
            return OTDLookups::DescriptorOf(structure);
    }
    return QString();
}

QString TWClass_ObjectTypeDefinitions::FindLayerTableDesc(const QString& previousDescriptor) const
{
    // A previous choice is kept as long as a table of that name exists; its type and visibility
    // are not tested again.
    if (!previousDescriptor.isEmpty() && HasTableStructureByDescriptor(previousDescriptor))
        return previousDescriptor;
    // The outer loop runs over the types, so a visible table of type 2 wins over one of type 19
    // even if the latter stands earlier in the collection.
    for (const uint16_t type : {2, 19}) {
        for (const TWClass_TableStructure* structure : AllStructures()) {
            const TWClass_TableDescription* description = structure->Description();
            if (description && description->Tab_Type() == type && !description->UnVisible())
                return description->Tab_Desc();
        }
    }
    return QString();
}

// Returns 0 if no table has the investigation type.
int32_t TWClass_ObjectTypeDefinitions::TableStructureTypeByInvType(const QString& investigationType) const
{
    return OTDLookups::TypeOf(FindInvTypeStructure(investigationType));
}

// Searches the tables of all object types and returns the first match, so the order of the
// structures decides if several share an investigation type.
TWClass_TableStructure*
TWClass_ObjectTypeDefinitions::FindInvTypeStructure(const QString& investigationType) const
{
    for (TWClass_TableStructure* structure : AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        if (description && Ext_SameTextAZ(description->Tab_InvestigationType(), investigationType))
            return structure;
    }
    return nullptr;
}

QString TWClass_ObjectTypeDefinitions::GetTableDisplayName(const QString& tableDescriptor) const
{
    // The registers and WLQLAYER are kept among the system structures, so the ordinary look-up by
    // descriptor is not used for them. An unknown table gives an empty name.
    const bool systemTable =
        OTDLookups::IsRegisterTable(tableDescriptor, true) || Ext_SameTextAZ(tableDescriptor, u"WLQLAYER"_s);
    const TWClass_TableStructure* structure = systemTable
                                                  ? SystemStructures().GetSystemStructure(tableDescriptor)
                                                  : TableStructureByDescriptor(tableDescriptor);
    const TWClass_TableDescription* description = OTDLookups::DescriptionOf(structure);
    return description ? description->DisplayNameUILocalized() : QString();
}

// The table counts as having a history when its structure holds history field definitions;
// FindBorlexHISTab depends on the same ones.
bool TWClass_ObjectTypeDefinitions::HasCheckedHistoryTable(const QString& tableDescriptor) const
{
    const TWClass_TableStructure* structure = TableStructureByDescriptor(tableDescriptor);
    return structure && structure->HistoryTableFieldDefs();
}

void TWClass_ObjectTypeDefinitions::GetObjectGroundDescriptionStructureDescriptors(
    QStringList& list, const QString& objectTypeDescriptor) const
{
    // Appends to the list without clearing it. An empty object type descriptor collects from all
    // tables.
    for (const TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
        const TWClass_TableDescription* description = structure->Description();
        if (description && description->IsObjectGroundDescription())
            list.append(description->Tab_Desc());
    }
}

// Returns the first ground description table in the order of TablesOf, or an empty string.
QString TWClass_ObjectTypeDefinitions::GetObjectGroundDescriptionStructureDescriptor(
    const QString& objectTypeDescriptor) const
{
    QStringList list;
    GetObjectGroundDescriptionStructureDescriptors(list, objectTypeDescriptor);
    return list.isEmpty() ? QString() : list.first();
}

bool TWClass_ObjectTypeDefinitions::HasObjectGroundDescriptionStructure(
    const QString& objectTypeDescriptor) const
{
    return !GetObjectGroundDescriptionStructureDescriptor(objectTypeDescriptor).isEmpty();
}

// Cuts a selection name down to the ground description table it starts with: with the table "ABC",
// "ABC_X" becomes "ABC". Other names come back unchanged.
QString
TWClass_ObjectTypeDefinitions::GetObjectGroundDescriptionSelection(const QString& selectionObjectName) const
{
    const QString descriptor = GetObjectGroundDescriptionStructureDescriptor();
    // The test for an empty descriptor is needed because each string starts with the empty one;
    // without it, definitions that have no ground description table would turn each selection into
    // an empty name.
    if (!descriptor.isEmpty() && selectionObjectName.startsWith(descriptor))
        return descriptor;
    return selectionObjectName;
}

// Appends display names, not descriptors, so the entries are for showing and not for look-ups.
void TWClass_ObjectTypeDefinitions::GetDIN4022PrintTableNames(QStringList& list,
                                                              const QString& objectTypeDescriptor) const
{
    for (const TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
        const TWClass_TableDescription* description = structure->Description();
        if (description && description->CanPrintDIN4022())
            list.append(description->DisplayNameDesc());
    }
}

bool TWClass_ObjectTypeDefinitions::HasDIN4022PrintTableNames(const QString& objectTypeDescriptor) const
{
    QStringList list;
    GetDIN4022PrintTableNames(list, objectTypeDescriptor);
    return !list.isEmpty();
}

// Searches all structures for a table that passes the check for type 2 or 19 and can be printed to
// DIN 4022; the first one wins.
QString TWClass_ObjectTypeDefinitions::GetDINFormularTabDesc() const
{
    for (const TWClass_TableStructure* structure : AllStructures()) {
        if ((structure->ObjectTypeStructureOK(2) || structure->ObjectTypeStructureOK(19)) &&
            structure->Description()->CanPrintDIN4022())
            return OTDLookups::DescriptorOf(structure);
    }
    return QString();
}

bool TWClass_ObjectTypeDefinitions::HasDINFormularTabDesc() const
{
    return !GetDINFormularTabDesc().isEmpty();
}

// Builds a hint with one table name per line for the structures that pass the check for type 16.
QString TWClass_ObjectTypeDefinitions::GetHExtHint() const
{
    QStringList main;
    QStringList others;
    for (const TWClass_TableStructure* structure : AllStructures()) {
        if (!structure->ObjectTypeStructureOK(16))
            continue;
        const TWClass_TableDescription* description = structure->Description();
        (description->IsMainTab() ? main : others).append(description->DisplayNameIPLocalized());
    }
    // Two lists keep the main tables ahead of the others, while each group stays in the order of
    // the structures. Only if both are empty does the resource text take their place.
    main.append(others);
    return main.isEmpty() ? LocalizedString(2299) : main.join(u"\r\n"_s);
}

// Common path of the three methods below, which differ only in the kind of child collection they
// ask for. The descriptor is tried as a table first and as an object type second; for an object
// type the items of its head tables are gathered.
bool TWClass_ObjectTypeDefinitions::CollectFromStructures(const QString& descriptor, TW_Borlex& destination,
                                                          uint8_t childIdent) const
{
    const auto addFrom = [&destination, childIdent](const TWClass_TableStructure* structure) {
        destination.AddCollectionClassItems(structure->GetChildObject(childIdent));
    };
    if (const TWClass_TableStructure* structure = TableStructureByDescriptor(descriptor)) {
        addFrom(structure);
    } else if (HasObjectType(descriptor)) {
        for (const TWClass_TableStructure* table : TablesOf(descriptor)) {
            if (table->ObjectTypeStructureOK(1))
                addFrom(table);
        }
    }
    // Looks at the whole destination, which is not cleared here. Items it held before the call
    // make the answer true as well, so an exact answer needs an empty destination.
    return destination.Count() > 0;
}

// An object type descriptor collects the formulas of its head tables, a table descriptor those of
// that one table.
bool TWClass_ObjectTypeDefinitions::GetObjectFormulas(const QString& descriptor, TW_Borlex& destination) const
{
    return CollectFromStructures(descriptor, destination, TWClass_TableStructure::PropCalcFormulas);
}

bool TWClass_ObjectTypeDefinitions::GetObjectPlausibilities(const QString& descriptor,
                                                            TW_Borlex& destination) const
{
    return CollectFromStructures(descriptor, destination, TWClass_TableStructure::PropPlausibilities);
}

bool TWClass_ObjectTypeDefinitions::GetObjectFieldDependencyDefs(const QString& descriptor,
                                                                 TW_Borlex& destination) const
{
    return CollectFromStructures(descriptor, destination, TWClass_TableStructure::PropFieldDependencyDefs);
}

// --- Translation types ------------------------------------------------------------------------

int32_t TWClass_ObjectTypeDefinitions::FindObjectTypeTranslationID(const QString& objectTypeDescriptor) const
{
    if (!HasObjectType(objectTypeDescriptor))
        return -1;
    // The language is held by the type 1 table and not by the object type. -1 means that no object
    // type or no such table was found.
    const TWClass_TableDescription* description =
        OTDLookups::DescriptionOf(TableStructureByType(1, false, -1, objectTypeDescriptor));
    return description ? description->Tab_Language() : -1;
}

int32_t TWClass_ObjectTypeDefinitions::FindInvTypeTranslationID(const QString& investigationType) const
{
    const TWClass_TableDescription* description =
        OTDLookups::DescriptionOf(FindInvTypeStructure(investigationType));
    return description ? description->Tab_Language() : -1;
}

// The descriptor may name an object type or a table. The object type is tried first, and only its
// -1 leads on to the table.
int32_t TWClass_ObjectTypeDefinitions::FindMaskTranslationID(const QString& maskLinkDescriptor) const
{
    const int32_t objectTypeLanguage = FindObjectTypeTranslationID(maskLinkDescriptor);
    if (objectTypeLanguage != -1)
        return objectTypeLanguage;
    const TWClass_TableDescription* description =
        OTDLookups::DescriptionOf(TableStructureByDescriptor(maskLinkDescriptor));
    return description ? description->Tab_Language() : -1;
}

// --- Investigation types and registers ----------------------------------------------------------

void TWClass_ObjectTypeDefinitions::GetObjectTypeInvTypes(const QString& objectTypeDescriptor,
                                                          QStringList& list) const
{
    // Guards TablesOf, which would list all tables for an empty descriptor.
    if (!HasObjectType(objectTypeDescriptor))
        return;
    for (const TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
        const QString type =
            structure->Description() ? structure->Description()->Tab_InvestigationType() : QString();
        // Only types of exactly three characters count, which also leaves out tables without one.
        // The test against the list covers entries from earlier calls too, so the types stay
        // unique when GetAllInvTypes and GetObjectInvTypes call this for several object types.
        if (type.size() == 3 && !list.contains(type))
            list.append(type);
    }
}

void TWClass_ObjectTypeDefinitions::GetAllInvTypes(QStringList& list) const
{
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        if (const TWClass_ObjectType* objectType = objectTypes->ObjectType(i))
            GetObjectTypeInvTypes(objectType->Descriptor(), list);
    }
}

void TWClass_ObjectTypeDefinitions::GetObjectInvTypes(const QStringList& objectTypeDescriptors,
                                                      QStringList& list) const
{
    for (const QString& descriptor : objectTypeDescriptors)
        GetObjectTypeInvTypes(descriptor, list);
}

// Compares without regard to case and stops at the first table that has the investigation type.
bool TWClass_ObjectTypeDefinitions::ObjectTypeHasInvType(const QString& objectTypeDescriptor,
                                                         const QString& investigationType) const
{
    if (!HasObjectType(objectTypeDescriptor))
        return false;
    const auto tables = TablesOf(objectTypeDescriptor);
    return std::any_of(
        tables.begin(), tables.end(), [&investigationType](const TWClass_TableStructure* structure) {
            return Ext_SameTextAZ(structure->Description()->Tab_InvestigationType(), investigationType);
        });
}

// Maps an investigation type to the register it belongs to: a table of type 9 gives PRBREG, types
// 6, 8, 29 and 31 give FILREG.
LTPRegType TWClass_ObjectTypeDefinitions::GetRegisterType(const QString& investigationType) const
{
    for (const TWClass_TableStructure* structure : AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        if (!description || !Ext_SameTextAZ(description->GetInvTypeDesc(), investigationType))
            continue;
        switch (description->Tab_Type()) {
        case 9:
            return rt_PRBREG;
        case 6:
        case 8:
        case 29:
        case 31:
            return rt_FILREG;
        // Other table types do not settle the question. The search goes on to the next table with
        // the same investigation type, and LOCREG remains if none decides.
        default:
            break;
        }
    }
    return rt_LOCREG;
}

// Fills the destination with a copy, so the changes made to it here do not reach the definitions.
// A false answer leaves the destination as it was.
bool TWClass_ObjectTypeDefinitions::FindBorlexLOCTab(const QString& descriptor,
                                                     TWClass_TableStructure& destination) const
{
    if (OTDLookups::IsRegisterTable(descriptor, false)) {
        const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(descriptor);
        if (!system)
            return false;
        destination.AssignClass(system);
        if (const TWClass_FieldDefs* fields = destination.FieldDefs()) {
            // The units of the depth fields in the register follow the object tables. A name the
            // register lacks gives null, which ApplyDepthRegisterFieldUnits accepts.
            for (const QString& name : {u"ZCOORDB"_s, u"ZCOORDE"_s, u"INVZBEG"_s, u"INVZEND"_s})
                ApplyDepthRegisterFieldUnits(fields->FindFieldDef(name));
        }
        return true;
    }
    const TWClass_TableStructure* structure = TableStructureByDescriptor(descriptor);
    if (!structure)
        return false;
    destination.AssignClass(structure);
    // Ordinary tables get the extra field through AddFieldPrjID; the copies of registers above do
    // not.
    if (TWClass_FieldDefs* fields = destination.FieldDefs())
        fields->AddFieldPrjID();
    return true;
}

bool TWClass_ObjectTypeDefinitions::FindBorlexHISTab(const QString& tableDescriptor,
                                                     TWClass_TableStructure& destination) const
{
    const TWClass_TableStructure* structure = TableStructureByDescriptor(tableDescriptor);
    // Checked before the destination is touched: without history fields there is nothing to build.
    const TWClass_FieldDefs* history = structure ? structure->HistoryTableFieldDefs() : nullptr;
    if (!history)
        return false;
    // The whole structure is copied first, and its fields are then replaced by the history fields.
    // In the other order this copy would bring the ordinary fields back.
    destination.AssignClass(structure);
    if (TWClass_FieldDefs* fields = destination.FieldDefs())
        fields->AssignClass(history);
    // Puts the resource text and a colon in front of the table's own name, so the history can be
    // told from the table itself.
    if (TWClass_TableDescription* description = destination.Description())
        description->SetDisplayNameCLDefault(LocalizedString(5841) + u": "_s +
                                             structure->Description()->DisplayNameCLDefault());
    return true;
}

bool TWClass_ObjectTypeDefinitions::FindBorlexWLQTab(const QString& shortName,
                                                     TWClass_TableStructure& destination) const
{
    // Three short names are turned into the names of system structures: "layer" gives WLQLAYER.
    // Other names are looked up as they stand, so a full name works too.
    QString name = shortName;
    if (Ext_SameTextAZ(shortName, u"LAYER"_s))
        name = u"WLQLAYER"_s;
    else if (Ext_SameTextAZ(shortName, u"EXECUTE"_s))
        name = u"WLQEXEC"_s;
    else if (Ext_SameTextAZ(shortName, u"RESDESC"_s))
        name = u"WLQDESC"_s;
    const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(name);
    if (!system)
        return false;
    destination.AssignClass(system);
    return true;
}

bool TWClass_ObjectTypeDefinitions::FindBorlexADCTab(const QString& tableDescriptor,
                                                     TWClass_TableStructure& destination) const
{
    // System structures come first, so one of them hides a table with the same descriptor.
    const TWClass_TableStructure* structure = SystemStructures().GetSystemStructure(tableDescriptor);
    if (!structure)
        structure = TableStructureByDescriptor(tableDescriptor);
    if (!structure)
        return false;
    destination.AssignClass(structure);
    return true;
}

// The field is taken from the type's own table and not copied, so a change made through the
// pointer changes the definitions. Null stands for an unknown object type, a missing table or a
// missing field.
TWClass_FieldDef* TWClass_ObjectTypeDefinitions::FindINVZInfoField(const QString& objectTypeDescriptor,
                                                                   uint16_t tableType) const
{
    if (!HasObjectType(objectTypeDescriptor))
        return nullptr;
    const TWClass_TableStructure* structure =
        TableStructureByType(tableType, false, -1, objectTypeDescriptor);
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    return fields ? fields->FindFieldDef(u"INVZBEG"_s) : nullptr;
}

QString TWClass_ObjectTypeDefinitions::GetLayerQueryTableDescriptor(const QString& objectTypeDescriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    if (!objectType)
        return QString();
    // A ground description table takes precedence over the layer tables of the object type.
    const QString groundDescription = GetObjectGroundDescriptionStructureDescriptor(objectTypeDescriptor);
    if (!groundDescription.isEmpty())
        return groundDescription;
    for (const TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
        const uint16_t type = OTDLookups::TypeOf(structure);
        // Otherwise the first table of type 2 or 19 that also passes the SEP3 check is taken. A
        // layer table that fails the check does not end the search.
        if ((type == 2 || type == 19) &&
            Ext_IsSEP3LayerObjectType(objectType->Descriptor(), OTDLookups::DescriptorOf(structure)))
            return OTDLookups::DescriptorOf(structure);
    }
    return QString();
}

TWClass_TableStructure*
TWClass_ObjectTypeDefinitions::GetLayerQueryTableStructure(const QString& objectTypeDescriptor) const
{
    // An empty descriptor means there is no layer table and ends in null without a further
    // look-up.
    const QString descriptor = GetLayerQueryTableDescriptor(objectTypeDescriptor);
    return descriptor.isEmpty() ? nullptr : TableStructureByDescriptor(descriptor);
}

// Object type and table have to belong together: W1BORLOG with W1SAMPLE, or W2BORLOG with
// W2SAMPLE. W1BORLOG with W2SAMPLE gives false.
bool TWClass_ObjectTypeDefinitions::IsW12SampleTableStructure(const QString& objectTypeDescriptor,
                                                              const QString& tableDescriptor)
{
    return (Ext_SameTextAZ(objectTypeDescriptor, u"W1BORLOG"_s) &&
            Ext_SameTextAZ(tableDescriptor, u"W1SAMPLE"_s)) ||
           (Ext_SameTextAZ(objectTypeDescriptor, u"W2BORLOG"_s) &&
            Ext_SameTextAZ(tableDescriptor, u"W2SAMPLE"_s));
}

// --- General data and fields ------------------------------------------------------------------

TWClass_FieldDef* TWClass_ObjectTypeDefinitions::FindGeneralDataField(const QString& objectTypeDescriptor,
                                                                      const QString& fieldName) const
{
    if (!HasObjectType(objectTypeDescriptor))
        return nullptr;
    // Goes through the head tables in the order of the object type's name list; if two of them
    // have a field of this name, the first is returned.
    for (const TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
        if (!structure->ObjectTypeStructureOK(1) || !structure->FieldDefs())
            continue;
        if (TWClass_FieldDef* field = structure->FieldDefs()->FindFieldDef(fieldName))
            return field;
    }
    return nullptr;
}

// Joins the head tables of an object type into one structure. The type 1 table supplies the base,
// and the other head tables add the fields the base does not have yet.
void TWClass_ObjectTypeDefinitions::GeneralDataBuildTableStructure(const QString& objectTypeDescriptor,
                                                                   TWClass_TableStructure& destination) const
{
    const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    if (!objectType)
        return;
    const TWClass_TableStructure* master = TableStructureByType(1, false, -1, objectTypeDescriptor);
    // Without a type 1 table the destination keeps what it held, and the fields below are added to
    // that.
    if (master)
        destination.AssignClass(master);
    const QString masterDescriptor = OTDLookups::DescriptorOf(master);
    TWClass_FieldDefs* target = destination.FieldDefs();
    for (const TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
        // The base table is among the tables of the object type and is recognized by its
        // descriptor, so its fields are not gone through again.
        if (!structure->ObjectTypeStructureOK(1) ||
            (master && OTDLookups::DescriptorOf(structure) == masterDescriptor))
            continue;
        const TWClass_FieldDefs* fields = structure->FieldDefs();
        for (qsizetype i = 0; target && fields && i < fields->Count(); ++i) {
            const TWClass_FieldDef* field = fields->FieldDef(i);
            // A field name goes in once. If the base has A and B and the next table B and C, only
            // C is added, and B keeps the definition of the base.
            if (field && !target->HasField(field->Field_Name()))
                target->AddClassCopyToCollection(field);
        }
    }
    // The joined structure stands for the object type, so it carries that descriptor and no longer
    // the one of the base table.
    if (TWClass_TableDescription* description = destination.Description())
        description->SetTab_Desc(objectType->Descriptor());
}

// Copies the default values of the head table fields from this object into the destination. Tables
// are matched by descriptor and fields by name, so a different field order does no harm; what the
// destination lacks is skipped.
void TWClass_ObjectTypeDefinitions::ResetGeneralDataDefaults(TWClass_ObjectTypeDefinitions& destination) const
{
    for (const TWClass_TableStructure* structure : AllStructures()) {
        if (!structure->ObjectTypeStructureOK(1))
            continue;
        const TWClass_TableStructure* target =
            destination.TableStructureByDescriptor(OTDLookups::DescriptorOf(structure));
        const TWClass_FieldDefs* fields = structure->FieldDefs();
        const TWClass_FieldDefs* targetFields = target ? target->FieldDefs() : nullptr;
        // The first two fields are left out, so their defaults in the destination stay as they
        // are.
        for (qsizetype i = 2; targetFields && fields && i < fields->Count(); ++i) {
            const TWClass_FieldDef* field = fields->FieldDef(i);
            TWClass_FieldDef* targetField = field ? targetFields->FindFieldDef(field->Field_Name()) : nullptr;
            // Equal defaults are not written again, so ContentChanges rises by one for each field
            // that really differs.
            if (targetField && targetField->Field_Def() != field->Field_Def()) {
                targetField->SetField_Def(field->Field_Def());
                ++destination.ContentChanges;
            }
        }
    }
}

// Brings system data into these definitions: variables and localized names for object types,
// localized names for tables, and localized texts and parameter views for fields. Object types and
// tables without a system counterpart keep their variables and names.
void TWClass_ObjectTypeDefinitions::AddSystemObjectTypeParameters(
    const TWClass_ObjectTypeDefinitions& systemDefinitions)
{
    // If the given definitions are this object, each AssignClass below would copy a collection
    // onto itself, so the method leaves at once.
    if (&systemDefinitions == this)
        return;
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        TWClass_ObjectType* objectType = objectTypes->ObjectType(i);
        const TWClass_ObjectType* system =
            objectType ? systemDefinitions.FindObjectType(objectType->Descriptor()) : nullptr;
        if (!system)
            continue;
        // Both sides have to exist. The variables are replaced as a whole and not merged with
        // those already there.
        if (objectType->ObjectTypeVars() && system->ObjectTypeVars())
            objectType->ObjectTypeVars()->AssignClass(system->ObjectTypeVars());
        if (objectType->DisplayName_LocalizeStrings() && system->DisplayName_LocalizeStrings())
            objectType->DisplayName_LocalizeStrings()->AssignClass(system->DisplayName_LocalizeStrings());
    }
    for (TWClass_TableStructure* structure : AllStructures()) {
        TWClass_TableDescription* description = structure->Description();
        const TWClass_TableStructure* system =
            systemDefinitions.TableStructureByDescriptor(OTDLookups::DescriptorOf(structure));
        const TWClass_TableDescription* systemDescription = OTDLookups::DescriptionOf(system);
        if (description && systemDescription && description->DisplayName_LocalizeStrings() &&
            systemDescription->DisplayName_LocalizeStrings())
            description->DisplayName_LocalizeStrings()->AssignClass(
                systemDescription->DisplayName_LocalizeStrings());
        // A table without a description falls back to the value 0, so the fields below can still
        // be prepared.
        const auto language =
            static_cast<TResourceLanguage>(description ? description->HiddenResourceLanguage() : 0);
        TWClass_FieldDefs* fields = structure->FieldDefs();
        const TWClass_FieldDefs* systemFields = system ? system->FieldDefs() : nullptr;
        for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
            TWClass_FieldDef* field = fields->FieldDef(i);
            if (!field)
                continue;
            // May be null, if the system has no such table or field. Both calls below are made all
            // the same, so the field still gets its localized strings prepared in the table's
            // language.
            const TWClass_FieldDef* systemField =
                systemFields ? systemFields->FindFieldDef(field->Field_Name()) : nullptr;
            field->PrepareLocalizeStrings(systemField, language);
            field->AssignSystemParameterViews(systemField);
        }
    }
}

void TWClass_ObjectTypeDefinitions::AddSystemObjectTypeParameters()
{
    // Without system definitions nothing changes. If this object is the system definitions itself,
    // the overload notices that and returns.
    if (const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions())
        AddSystemObjectTypeParameters(*system);
}

TWClass_FieldDef* TWClass_ObjectTypeDefinitions::GetTableField(const QString& tableDescriptor,
                                                               const QString& fieldName,
                                                               qsizetype& index) const
{
    // The index is meaningful only with a field: it is -1 for an unknown table, and it is set back
    // to -1 if the field is not found.
    index = -1;
    const TWClass_TableStructure* structure = TableStructureByDescriptor(tableDescriptor);
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    TWClass_FieldDef* field = fields ? fields->FindFieldDef(fieldName, index) : nullptr;
    if (!field)
        index = -1;
    return field;
}

bool TWClass_ObjectTypeDefinitions::TableHasField(const QString& tableDescriptor,
                                                  const QString& fieldName) const
{
    qsizetype index = -1;
    return GetTableField(tableDescriptor, fieldName, index) != nullptr;
}

// Takes "TABLE.FIELD", split at the first dot, and copies the field into the destination. A text
// without a dot, an unknown table or an unknown field gives false and leaves the destination
// alone.
bool TWClass_ObjectTypeDefinitions::FindTableField(const QString& tableAndField,
                                                   TWClass_FieldDef& destination) const
{
    const qsizetype dot = tableAndField.indexOf(u'.');
    if (tableAndField.isEmpty() || dot < 0)
        return false;
    const QString table = tableAndField.left(dot);
    // Register names are looked up among the system structures without regard to case, other names
    // among the tables.
    const TWClass_TableStructure* structure = OTDLookups::IsRegisterTable(table, true)
                                                  ? SystemStructures().GetSystemStructure(table)
                                                  : TableStructureByDescriptor(table);
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    const TWClass_FieldDef* field = fields ? fields->FindFieldDef(tableAndField.mid(dot + 1)) : nullptr;
    if (!field)
        return false;
    destination.AssignClass(field);
    return true;
}

// Changes the name in the definition itself and nothing beyond it. Returns false if the table or
// the old name is not found.
bool TWClass_ObjectTypeDefinitions::RenameField(const QString& tableDescriptor, const QString& oldName,
                                                const QString& newName)
{
    qsizetype index = -1;
    TWClass_FieldDef* field = GetTableField(tableDescriptor, oldName, index);
    if (!field)
        return false;
    field->SetField_Name(newName);
    return true;
}

IBorlexDictionary* TWClass_ObjectTypeDefinitions::GetFieldDictionary(const QString& tableDescriptor,
                                                                     const QString& fieldName) const
{
    qsizetype index = -1;
    const TWClass_FieldDef* field = GetTableField(tableDescriptor, fieldName, index);
    // A field without a dictionary name ends here, so neither registration is asked for an empty
    // descriptor.
    if (!field || field->Field_Dic().isEmpty())
        return nullptr;
    // The registration files are tried first; the general registration is asked only if they
    // supply no dictionary.
    if (IBorlexDictionary* loaded =
            IBorlexDictionaryRegistrationFiles::Current().LoadDictionary(field->Field_Dic()))
        return loaded;
    return IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(field->Field_Dic());
}

// Takes views, unit and format for a depth register field from the object tables, choosing the
// depth field with the most parameter views. Nothing happens for a null field or one without a
// view collection.
void TWClass_ObjectTypeDefinitions::ApplyDepthRegisterFieldUnits(TWClass_FieldDef* field) const
{
    if (!field || !field->Field_ParameterViews())
        return;
    for (const TWClass_TableStructure* structure : AllStructures()) {
        const uint16_t type = OTDLookups::TypeOf(structure);
        const TWClass_FieldDefs* fields = structure->FieldDefs();
        // Only tables of type 1, 8 and 9 serve as a source.
        if ((type != 1 && type != 8 && type != 9) || !fields)
            continue;
        for (const QString& name : {u"ZCOORDB"_s, u"ZCOORDE"_s, u"INVZBEG"_s, u"INVZEND"_s}) {
            const TWClass_FieldDef* source = fields->FindFieldDef(name);
            const TWClass_ParameterViews* views = source ? source->Field_ParameterViews() : nullptr;
            // The count is compared with what the field holds by now, so the bar rises with each
            // copy. Starting with one view and meeting sources with 3, 2 and 3, the first is taken
            // and the others are passed over; on a tie the earlier one stays.
            if (!views || views->ViewCount() <= field->Field_ParameterViews()->ViewCount())
                continue;
            field->Field_ParameterViews()->AssignClass(views);
            // Unit and format go along with the views, so all three come from the same source
            // field.
            field->SetField_Unit(source->Field_Unit());
            field->SetField_Fmt(source->Field_Fmt());
        }
    }
}

// Splits a variable into a pool and the name used in it. "WLQLAYER.DEPTH" gives "WLQ_" and
// "LAYER.DEPTH", "WLQLAYER" alone gives "LAYER", and "ABC.X" stays as it is in the pool "LOC_".
void TWClass_ObjectTypeDefinitions::GetPoolAndTabVar(const QString& variable, QString& pool,
                                                     QString& poolVariable)
{
    // Default result, kept when the table part is not WLQLAYER.
    pool = u"LOC_"_s;
    poolVariable = variable;
    const qsizetype dot = variable.indexOf(u'.');
    // Without a dot the whole text counts as the table name, so a bare "WLQLAYER" is recognized
    // too.
    const QString table = dot >= 0 ? variable.left(dot) : variable;
    if (!Ext_SameTextAZ(table, u"WLQLAYER"_s))
        return;
    pool = u"WLQ_"_s;
    poolVariable = u"LAYER"_s;
    if (dot >= 0)
        poolVariable += u'.' + variable.mid(dot + 1);
}

// --- User rights ------------------------------------------------------------------------------

void TWClass_ObjectTypeDefinitions::SetUserRightTableOptions(const TWClass_UserRights* userRights,
                                                             const QString& selector, bool parentIsGroup,
                                                             const QString& parentNodeName)
{
    // The look-up covers the tables of all object types, so the new options hold for each object
    // type that uses the table.
    OTDLookups::ApplyUserRights(userRights, OTDLookups::UserRightKey(selector, parentIsGroup, parentNodeName),
                                [this](const QString& table) { return TableStructureByDescriptor(table); });
}

// Builds the same key and uses the same look-up as SetUserRightTableOptions, so it foretells
// whether that call would alter an option. The two have to be kept in step.
bool TWClass_ObjectTypeDefinitions::UserRightTableOptionsChange(const TWClass_UserRights* userRights,
                                                                const QString& selector, bool parentIsGroup,
                                                                const QString& parentNodeName) const
{
    return OTDLookups::UserRightsChangeOptions(
        userRights, OTDLookups::UserRightKey(selector, parentIsGroup, parentNodeName),
        [this](const QString& table) { return TableStructureByDescriptor(table); });
}

void TWClass_ObjectTypeDefinitions::SetUserRightStructureOptions(TWClass_TableStructure& structure,
                                                                 const TWClass_UserRights* userRights,
                                                                 bool parentIsGroup,
                                                                 const QString& parentNodeName,
                                                                 const QString& selector)
{
    // The rights of the one structure, as a definitions object holding only it would apply them.
    OTDLookups::ApplyUserRights(userRights, OTDLookups::UserRightKey(selector, parentIsGroup, parentNodeName),
                                [&structure](const QString& table) {
                                    // Rights for other tables get null and are skipped, so this
                                    // one structure is the only one that can change. The
                                    // comparison ignores case, because the table name from the
                                    // right has been put in upper case.
                                    return Ext_SameTextAZ(OTDLookups::DescriptorOf(&structure), table)
                                               ? &structure
                                               : nullptr;
                                });
}
