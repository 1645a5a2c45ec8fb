// Object-type definitions: the object, its file, the store brackets, the structure check and the
// automatic repairs. The look-ups live in TW_ObjectTypeDefinitionsLookups.cpp, the lists and
// parameter trees in TW_ObjectTypeDefinitionsLists.cpp.
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefReservedNames.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSets.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QFile>

using namespace Qt::StringLiterals;

// Holds the object types and the table structures of a program as two child collections and keeps
// them consistent across loading, storing and editing. After a load, the property check allows
// negative values, adds the runtime variables to each object type and repairs outdated table
// structures. Storing is bracketed: the runtime state is taken out before it and put back after
// it. Object types refer to tables by descriptor, so a method that renames, splits or adds a table
// must also update the table names kept by the object types. Most look-ups treat an unknown object
// type or a missing child as not found, while the structure check and the refusal of an old format
// raise errors.
BORLEX_CLASS_IMPL(TWClass_ObjectTypeDefinitions, TW_Borlex)

namespace TWObjectTypeDefinitionsDetail {

constexpr int16_t OldStreamClassId = 2081;
// These two numbers form the version in the stream identifier. Loading checks the stream against
// that identifier, and GetStmIdf hands out the same one.
constexpr uint8_t WrittenMajor = 2;
constexpr uint8_t WrittenMinor = 0;

TSTMIdf StreamIdentifier()
{
    // The stream check, the legacy tests and GetStmIdf all take the identifier from here, so the
    // text and the version cannot drift apart between them.
    return TSTMIdf::Make(u"Borlex20-LTPDEF"_s, WrittenMajor, WrittenMinor);
}

// Definitions of versions 0 and 1 need a conversion this program does not carry. They are refused
// rather than read as empty definitions, which a later save would write over the user's file.
[[noreturn]] void RaiseOldDefinitions(const TSTMVersion& version)
{
    throw EBorlexError::CreateStr(
        u"The object-type definitions are stored in the format of version %1.%2, which this program "
        u"does not convert. The file has been left unchanged."_s.arg(version.VHi)
            .arg(version.VLo));
}

// The built-in system structure a table of the type must begin with; empty for types that are not
// checked.
QString SystemStructureFor(uint16_t tableType, bool layerHasComponents)
{
    // Several table types can share one system structure: 1 and 25 both give LOCHEAD, and 12 to 14
    // give LNKREG. Only types 2 and 19 also depend on the layer components: type 2 gives LOCDEPTN
    // with components and LOCDEPTH without. An empty result makes CheckObjectTypeStructures pass
    // over the table.
    switch (tableType) {
    case 1:
    case 25:
        return u"LOCHEAD"_s;
    case 16:
    case 37:
        return u"LOCHEADN"_s;
    case 22:
    case 23:
        return u"LOCHNM"_s;
    case 18:
        return u"LOCSVZN"_s;
    case 2:
        return layerHasComponents ? u"LOCDEPTN"_s : u"LOCDEPTH"_s;
    case 19:
        return layerHasComponents ? u"LOCDEPNV"_s : u"LOCDEPTV"_s;
    case 26:
        return u"ASBVTI"_s;
    case 3:
        return u"ASBSTAMM"_s;
    case 4:
        return u"ASBBOHRL"_s;
    case 27:
        return u"ASBVBL"_s;
    case 5:
        return u"ASBVERFL"_s;
    case 28:
        return u"ASBVVF"_s;
    case 6:
        return u"ASBRTOUR"_s;
    case 29:
        return u"ASBVRT"_s;
    case 7:
        return u"ASBSEINB"_s;
    case 30:
        return u"ASBVSE"_s;
    case 15:
        return u"ASBSPUEL"_s;
    case 32:
        return u"ASBVSP"_s;
    case 8:
        return u"ASBFILTR"_s;
    case 31:
        return u"ASBVFI"_s;
    case 9:
        return u"LOCPRBS"_s;
    case 10:
        return u"SNDREG"_s;
    case 11:
        return u"SNDDATA"_s;
    case 12:
    case 13:
    case 14:
        return u"LNKREG"_s;
    case 33:
        return u"ADCDESC"_s;
    case 34:
        return u"EGISCLS"_s;
    default:
        return QString();
    }
}

// Whether the structure check pads the investigation type of the table.
bool CorrectsInvType(const TWClass_TableDescription& description)
{
    switch (description.Tab_Type()) {
    case 1:
        return description.IsMainTab();
    case 6:
    case 29:
    case 8:
    case 31:
    case 9:
        return true;
    default:
        return false;
    }
}

// Keeps the first count fields of the list.
void KeepFirstFields(TWClass_FieldDefs& fields, qsizetype count)
{
    // Fields are freed from the end, so the indexes of the fields that stay do not move. A list
    // that already has count fields or fewer is left as it is, which makes a repeated call
    // harmless.
    while (fields.Count() > count)
        fields.AtFree(fields.Count() - 1);
}

// The first part of the split takes the fields with indexes 0 to 106. The second part repeats the
// fields 0 and 1 and then takes what the first part does not have.
constexpr qsizetype DIN4022FirstPartFields = 107;
constexpr qsizetype DIN4022KeptHeadFields = 2;
constexpr qsizetype TRMSTDT1Fields = 127;

std::unique_ptr<TWClass_ObjectTypeDefinitions>& SystemDefinitions()
{
    // The static inside the function is created on the first call, so the holder exists no matter
    // which source file asks for it first during start-up.
    static std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions;
    return definitions;
}

} // namespace TWObjectTypeDefinitionsDetail

TWClass_ObjectTypeDefinitions* SystemObjectTypeDefinitions()
{
    // The holder keeps ownership. The result is null until definitions have been set, and again
    // after they have been freed.
    return TWObjectTypeDefinitionsDetail::SystemDefinitions().get();
}

void SetSystemObjectTypeDefinitions(std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions)
{
    // The move destroys the definitions held before, so pointers obtained earlier from
    // SystemObjectTypeDefinitions, or from inside that object, must not be used afterwards.
    // Passing null has the same effect as FreeSystemObjectTypeDefinitions.
    TWObjectTypeDefinitionsDetail::SystemDefinitions() = std::move(definitions);
}

void FreeSystemObjectTypeDefinitions()
{
    TWObjectTypeDefinitionsDetail::SystemDefinitions().reset();
}

TWClass_ObjectTypeDefinitions::TWClass_ObjectTypeDefinitions() = default;

TWClass_ObjectTypeDefinitions::~TWClass_ObjectTypeDefinitions() = default;

// --- Object-model hooks ------------------------------------------------------------------------

void TWClass_ObjectTypeDefinitions::InitProperties()
{
    TW_Borlex::InitProperties();
    // ObjectTypes and TableStructures fetch the children by these same property ids, so the ids
    // and the classes must match in both places.
    InitBorlexClass<TWClass_ObjectTypes>(PropObjectTypes, 1);
    InitBorlexClass<TWClass_TableStructures>(PropTableStructures, 2);
}

void TWClass_ObjectTypeDefinitions::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FUpdateList.clear();
}

void TWClass_ObjectTypeDefinitions::DoneRuntimeFields()
{
    // The own runtime state is cleared before the base class ends its part, the reverse of the
    // order in InitRuntimeFields.
    FUpdateList.clear();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_ObjectTypeDefinitions::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The base check runs first, then the object is brought into its working state. This is the
    // same state that AfterTGStore restores, so a step added here that must not be stored also
    // needs its counterpart in BeforeTGStore and AfterTGStore.
    SetIsNegativeAllowedFlag(true);
    AddRuntimeObjectTypeVars();
    // The structure repairs can run at every property check, because each of them finds nothing
    // left to change once it has been applied.
    CheckStructureUpdate();
}

void TWClass_ObjectTypeDefinitions::BeforeTGStore()
{
    TW_Borlex::BeforeTGStore();
    // Negative values are switched off and the runtime variables removed, so that neither is part
    // of the state that gets stored. AfterTGStore undoes both steps.
    SetIsNegativeAllowedFlag(false);
    DeleteRuntimeObjectTypeVars();
}

void TWClass_ObjectTypeDefinitions::AfterTGStore()
{
    // The working state is restored before the base class finishes its part, so the base call
    // already sees the object as it was before the store.
    SetIsNegativeAllowedFlag(true);
    AddRuntimeObjectTypeVars();
    TW_Borlex::AfterTGStore();
}

TSTMIdf TWClass_ObjectTypeDefinitions::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = TWObjectTypeDefinitionsDetail::OldStreamClassId;
    return TWObjectTypeDefinitionsDetail::StreamIdentifier();
}

void TWClass_ObjectTypeDefinitions::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMVersion version = stream.CheckStream(TWObjectTypeDefinitionsDetail::StreamIdentifier());
    const QString identifier = TWObjectTypeDefinitionsDetail::StreamIdentifier().STM_ID;
    // An old version either goes completely to the registered conversion, which fills this object,
    // or is refused with an error. The return keeps the reader of the current format from running
    // on the same stream after a conversion.
    if (TW_LegacyHandOver::IsLegacy(identifier, version)) {
        if (!TW_LegacyHandOver::CanConvert(identifier))
            TWObjectTypeDefinitionsDetail::RaiseOldDefinitions(version);
        TW_LegacyHandOver::Load(identifier, version, stream, *this);
        return;
    }
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

void TWClass_ObjectTypeDefinitions::LoadBorlexClassFromFile(const QString& fileName, bool checkHeader)
{
    // The version sits in the header: an old file is refused with its own message instead of the
    // "bad block" of a failed read.
    TSTMVersion version;
    // All three conditions must hold for the early refusal. If the header cannot be read, the
    // version is current or a conversion is available, the normal load below decides what happens.
    if (ReadFileStreamVersion(fileName, TWObjectTypeDefinitionsDetail::StreamIdentifier(), version) &&
        TW_LegacyHandOver::IsLegacy(TWObjectTypeDefinitionsDetail::StreamIdentifier().STM_ID, version) &&
        !TW_LegacyHandOver::CanConvert(TWObjectTypeDefinitionsDetail::StreamIdentifier().STM_ID)) {
        // The refusal is raised and caught on the spot so that it becomes the inner cause of an
        // error that also names the file.
        try {
            TWObjectTypeDefinitionsDetail::RaiseOldDefinitions(version);
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 2, 1686, -1, {fileName});
        }
    }
    TW_Borlex::LoadBorlexClassFromFile(fileName, checkHeader);
}

void TWClass_ObjectTypeDefinitions::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                     TTW_ClipboardInfo& info) const
{
    // Whatever the caller had in info is replaced by the defaults, and the requested class plays
    // no part in the answer.
    info = TTW_ClipboardInfo();
}

TWClass_ObjectTypes* TWClass_ObjectTypeDefinitions::ObjectTypes() const
{
    return ChildAs<TWClass_ObjectTypes>(PropObjectTypes);
}

TWClass_TableStructures* TWClass_ObjectTypeDefinitions::TableStructures() const
{
    return ChildAs<TWClass_TableStructures>(PropTableStructures);
}

std::vector<TWClass_TableStructure*> TWClass_ObjectTypeDefinitions::AllStructures() const
{
    // The vector is a snapshot of pointers which the collection still owns. Callers may add
    // structures to the collection while they walk it, but the new ones are not visited, and a
    // pointer to a structure that is freed meanwhile becomes invalid. Empty entries are left out,
    // so callers need no null test, and without a collection the vector is empty.
    std::vector<TWClass_TableStructure*> structures;
    if (const TWClass_TableStructures* list = TableStructures()) {
        structures.reserve(static_cast<size_t>(list->Count()));
        for (qsizetype i = 0; i < list->Count(); ++i) {
            if (TWClass_TableStructure* structure = list->Structure(i))
                structures.push_back(structure);
        }
    }
    return structures;
}

// --- Life cycle and checks ----------------------------------------------------------------------

void TWClass_ObjectTypeDefinitions::SaveUpdates(const QString& folder)
{
    SaveBorlexClassToFile(Ext_SystemLibraryFilePath(folder, QString::fromUtf16(FileName)));
}

void TWClass_ObjectTypeDefinitions::SetIsNegativeAllowedFlag(bool value)
{
    // The flag sits in the field lists and not in this object, so it has to be passed to each
    // structure. A structure without a field list is skipped.
    for (TWClass_TableStructure* structure : AllStructures()) {
        if (TWClass_FieldDefs* fields = structure->FieldDefs())
            fields->SetIsNegativeAllowedFlag(value);
    }
}

void TWClass_ObjectTypeDefinitions::AddRuntimeObjectTypeVars()
{
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        TWClass_ObjectType* objectType = objectTypes->ObjectType(i);
        if (!objectType)
            continue;
        // The runtime variables are added before the long names are changed, so that the renaming
        // also covers the variables just added.
        objectType->AddRuntimeObjectTypeVars();
        if (TWClass_ObjectTypeVars* vars = objectType->ObjectTypeVars())
            vars->ChangeLongNames();
    }
}

void TWClass_ObjectTypeDefinitions::DeleteRuntimeObjectTypeVars()
{
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        if (TWClass_ObjectType* objectType = objectTypes->ObjectType(i))
            objectType->DeleteRuntimeObjectTypeVars();
    }
}

void TWClass_ObjectTypeDefinitions::CheckObjectTypeStructures()
{
    using namespace TWObjectTypeDefinitionsDetail;
    for (TWClass_TableStructure* structure : AllStructures()) {
        TWClass_TableDescription* description = structure->Description();
        if (!description)
            continue;
        try {
            // Table types without a built-in structure leave the loop here, with
            // ObjectTypeStructureChecked unchanged. The flag therefore tells that a check took
            // place and succeeded, not merely that the table was visited.
            const QString systemName =
                SystemStructureFor(description->Tab_Type(), description->LayerHasComponents());
            if (systemName.isEmpty())
                continue;
            // The padding comes before the system structure is looked up, so it also happens when
            // no structure of that name is found.
            if (CorrectsInvType(*description))
                description->CorrectInvType();
            const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(systemName);
            if (!system)
                continue;
            const TWClass_FieldDefs* systemFields = system->FieldDefs();
            const TWClass_FieldDefs* fields = structure->FieldDefs();
            // Only as many fields as the system structure has are handed to the comparison. With
            // 20 system fields and 25 fields in the table, the count passed is 20, and the 5
            // further fields are the table's own. A table without a field list fails at once, with
            // the expected number in the message.
            if (systemFields && systemFields->Count() > 0) {
                if (!fields)
                    throw EBorlexError::CreateResFmt(1887, {0, int(systemFields->Count())});
                fields->CompareFieldDefs(*systemFields, static_cast<int32_t>(systemFields->Count()));
            }
            structure->ObjectTypeStructureChecked = true;
        } catch (const std::exception& e) {
            // The error from the comparison does not say which table it came from, so it is
            // wrapped together with the descriptor and the display name.
            RaiseChainedErrorRes(e, 2, 1919, -1,
                                 {description->Tab_Desc(), description->DisplayNameCLDefault()});
        }
    }
}

void TWClass_ObjectTypeDefinitions::SplitDIN4022()
{
    using namespace TWObjectTypeDefinitionsDetail;
    TWClass_TableStructures* structures = TableStructures();
    TWClass_ObjectTypes* objectTypes = ObjectTypes();
    // The old table is the marker for the work still to do. It is freed at the end, so a second
    // run finds no DINT4022 and returns here. Without object types nothing is split either,
    // because their references could not be moved to the new tables.
    TWClass_TableStructure* old =
        structures ? structures->TableStructureByDescriptor(u"DINT4022"_s) : nullptr;
    if (!old || !objectTypes)
        return;
    const TWClass_FieldDefs* oldFields = old->FieldDefs();

    // Both parts start as full copies of the old structure, so they carry over its description and
    // field definitions. Then the fields are cut down and the descriptor and name replaced. The
    // old structure has to stay alive until the second part is complete.
    auto* first = static_cast<TWClass_TableStructure*>(structures->AddClassCopyToCollection(old));
    if (TWClass_FieldDefs* fields = first->FieldDefs())
        KeepFirstFields(*fields, DIN4022FirstPartFields);
    if (TWClass_TableDescription* description = first->Description()) {
        description->SetTab_Desc(u"D4022_01"_s);
        description->SetDisplayNameCLDefault(u"Angaben zum Kopfblatt DIN 4022 (01)"_s);
    }
    // Every object type that named the old table now names the first part. The loop further down
    // relies on this, because it recognises the affected object types by D4022_01.
    objectTypes->SetTableDescs(u"DINT4022"_s, u"D4022_01"_s, false);

    auto* second = static_cast<TWClass_TableStructure*>(structures->AddClassCopyToCollection(old));
    if (TWClass_FieldDefs* fields = second->FieldDefs(); fields && oldFields) {
        KeepFirstFields(*fields, DIN4022KeptHeadFields);
        const TWClass_FieldDefs* firstFields = first->FieldDefs();
        // The kept head fields take the numbers 1 and 2, so the copied fields are counted from 3.
        // With 150 differently named old fields, the first part has the indexes 0 to 106, the
        // indexes 107 to 149 are copied here as 43 fields numbered 3 to 45, and the second part
        // ends with 45 fields.
        uint16_t counter = DIN4022KeptHeadFields + 1;
        for (qsizetype i = DIN4022KeptHeadFields; i < oldFields->Count(); ++i) {
            const TWClass_FieldDef* field = oldFields->FieldDef(i);
            // The choice goes by field name and not by position, so a field that is already in the
            // first part is not stored twice. The counter moves on only for copied fields, which
            // keeps the numbering without gaps.
            if (!field || (firstFields && firstFields->HasField(field->Field_Name())))
                continue;
            auto* copy = static_cast<TWClass_FieldDef*>(fields->AddClassCopyToCollection(field));
            copy->SetField_Cnt(counter++);
        }
    }
    if (TWClass_TableDescription* description = second->Description()) {
        description->SetTab_Desc(u"D4022_02"_s);
        description->SetDisplayNameCLDefault(u"Angaben zum Kopfblatt DIN 4022 (02)"_s);
    }
    // The second table is added only where the first one is now listed, so object types that never
    // used the old table stay unchanged.
    for (qsizetype i = 0; i < objectTypes->Count(); ++i) {
        const TWClass_ObjectType* objectType = objectTypes->ObjectType(i);
        TWClass_StringList* tables = objectType ? objectType->TableNames() : nullptr;
        if (tables && tables->HasString(u"D4022_01"_s, true))
            tables->AddString(u"D4022_02"_s);
    }
    // Only now may the old structure go: oldFields and the fields read in the loop above belong to
    // it.
    structures->FreeCollectionItem(old);
}

void TWClass_ObjectTypeDefinitions::CheckStructureUpdate()
{
    // The split does not depend on the configuration, and neither does the shortening of TRMSTDT1.
    // Only the dictionary assignments at the end need the special function to be switched on.
    SplitDIN4022();
    const TWClass_TableStructures* structures = TableStructures();
    if (!structures)
        return;
    // Fields from index 127 onwards are dropped. A table with 127 fields or fewer passes
    // unchanged.
    if (TWClass_TableStructure* structure = structures->TableStructureByDescriptor(u"TRMSTDT1"_s)) {
        if (TWClass_FieldDefs* fields = structure->FieldDefs())
            TWObjectTypeDefinitionsDetail::KeepFirstFields(*fields,
                                                           TWObjectTypeDefinitionsDetail::TRMSTDT1Fields);
    }
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    if (!special || !special->NetworkYIRM())
        return;
    if (const TWClass_TableStructure* structure = structures->TableStructureByDescriptor(u"S3STAMM"_s)) {
        if (const TWClass_FieldDefs* fields = structure->FieldDefs()) {
            // Each field is looked up by name and may be missing, in which case only the other one
            // gets its dictionary. Setting the same dictionary again at the next check changes
            // nothing.
            if (TWClass_FieldDef* field = fields->FindFieldDef(u"TK5"_s))
                field->SetField_Dic(u"SHDGK5"_s);
            if (TWClass_FieldDef* field = fields->FindFieldDef(u"BOHRPUNKTK"_s))
                field->SetField_Dic(u"SHBPKART"_s);
        }
    }
}

TWClass_TableStructure* TWClass_ObjectTypeDefinitions::AddRuntimeStructure(
    const QString& objectTypeDescriptor, const QString& tableDescriptor, uint8_t translationType,
    uint16_t tableType, uint32_t tableOptions, const QString& displayName)
{
    TWClass_TableStructures* structures = TableStructures();
    if (!structures)
        return nullptr;
    // The collection owns the new structure, and the returned pointer is only for further set-up
    // by the caller, such as adding more fields.
    auto* structure = structures->AddClassToCollection<TWClass_TableStructure>();
    if (TWClass_TableDescription* description = structure->Description()) {
        description->SetTab_Desc(tableDescriptor);
        description->SetDisplayNameCLDefault(displayName);
        description->SetTab_Opt(tableOptions);
        description->SetTab_Type(tableType);
        description->SetTab_Language(translationType);
    }
    if (TWClass_FieldDefs* fields = structure->FieldDefs()) {
        // The two key fields come first, in this order. Fields added by the caller follow them.
        fields->AddSmallFieldDef(u"LOCID"_s, QString());
        fields->AddSmallFieldDef(u"RECID"_s, QString());
    }
    // The structure is built here and not read from a file, so it is marked as checked without a
    // comparison.
    structure->ObjectTypeStructureChecked = true;
    // The table is linked to the object type only if that type exists. With an unknown descriptor
    // the structure is still added and returned, but no object type refers to it.
    if (const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor)) {
        if (TWClass_StringList* tables = objectType->TableNames())
            tables->AddString(tableDescriptor);
    }
    return structure;
}

void TWClass_ObjectTypeDefinitions::AddFieldPrjID()
{
    for (TWClass_TableStructure* structure : AllStructures()) {
        TWClass_FieldDefs* fields = structure->FieldDefs();
        if (!fields)
            continue;
        // The project id goes in at the front and moves the other fields back by one, so the field
        // that was at index 0 is found at index 1 afterwards.
        fields->AddFieldPrjID();
        const TWClass_TableDescription* description = structure->Description();
        const uint16_t type = description ? description->Tab_Type() : 0;
        // For types 1 and 3 the former first field loses its unique index, since with a project id
        // its value may occur once in each project. A missing description counts as type 0 and
        // leaves the indexes alone.
        if (type == 1 || type == 3) {
            if (TWClass_FieldDef* former = fields->FieldDef(1))
                former->SetHasUniqueIndex(false);
        }
    }
}

void TWClass_ObjectTypeDefinitions::RemoveFieldPrjID()
{
    for (TWClass_TableStructure* structure : AllStructures()) {
        TWClass_FieldDefs* fields = structure->FieldDefs();
        const TWClass_FieldDef* first = fields ? fields->FieldDef(0) : nullptr;
        // Only where the project id was added: a structure without it keeps its own indexes.
        if (!first || !first->IsField(u"PRJ_ID"_s))
            continue;
        // After the removal the former first field is back at index 0, where it gets its unique
        // index again. This mirrors AddFieldPrjID, and the two table types must stay the same in
        // both methods.
        fields->RemoveFieldPrjID();
        const TWClass_TableDescription* description = structure->Description();
        const uint16_t type = description ? description->Tab_Type() : 0;
        if (type == 1 || type == 3) {
            if (TWClass_FieldDef* restored = fields->FieldDef(0))
                restored->SetHasUniqueIndex(true);
        }
    }
}

QString TWClass_ObjectTypeDefinitions::CheckAllFldCnt() const
{
    for (const TWClass_TableStructure* structure : AllStructures()) {
        const TWClass_FieldDefs* fields = structure->FieldDefs();
        // The search stops at the first table whose field numbering is wrong and returns its
        // display name, so further faulty tables show up only after that one has been corrected.
        if (fields && !fields->FldCntOK())
            return structure->Description() ? structure->Description()->DisplayNameCLDefault() : QString();
    }
    return QString();
}

QString TWClass_ObjectTypeDefinitions::CheckInvTypes() const
{
    for (const TWClass_TableStructure* structure : AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        if (!description)
            continue;
        const uint16_t type = description->Tab_Type();
        // These are the types that CorrectsInvType selects for padding. An investigation type of
        // fewer than 3 characters is reported, so one of 2 characters gives the table's display
        // name and one of 3 passes.
        const bool needs = type == 6 || type == 8 || type == 9 || type == 29 || type == 31 ||
                           (type == 1 && description->IsMainTab());
        if (needs && description->Tab_InvestigationType().size() < 3)
            return description->DisplayNameCLDefault();
    }
    return QString();
}

bool TWClass_ObjectTypeDefinitions::SearchReservedWords(QStringList& list) const
{
    bool found = false;
    for (const TWClass_TableStructure* structure : AllStructures()) {
        const TWClass_FieldDefs* fields = structure->FieldDefs();
        const QString table = structure->Description() ? structure->Description()->Tab_Desc() : QString();
        for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
            const QString name = fields->GetFieldName(i);
            // The reserved words are upper case: the name in upper case is the word it matches.
            if (IsReservedSQLWord(name)) {
                // Hits are appended to what the list already holds. A reserved field name order in
                // the table S3STAMM would appear as S3STAMM:  ORDER. All tables are searched, so
                // the list is complete and not cut off at the first hit.
                list.append(table + u":  "_s + Ext_UpperCaseAZ(name));
                found = true;
            }
        }
    }
    return found;
}

bool TWClass_ObjectTypeDefinitions::CheckObjectTypeConditions(const TWClass_StringList& conditions) const
{
    TBorlexStringList objectTypes;
    // Only the LOCTYPE conditions matter here. If there are none, the loop does not run and the
    // conditions count as met. One object type that is not defined here is enough for false.
    conditions.GetConditionList(u"LOCTYPE"_s, objectTypes);
    for (int i = 0; i < objectTypes.Count(); ++i) {
        if (!HasObjectType(objectTypes[i]))
            return false;
    }
    return true;
}

// --- Changes and installation helpers ------------------------------------------------------------

void TWClass_ObjectTypeDefinitions::ObjectType_ChangeTableDescriptor(const QString& oldDescriptor,
                                                                     const QString& newDescriptor,
                                                                     bool keepOldReference)
{
    if (TWClass_ObjectTypes* objectTypes = ObjectTypes())
        objectTypes->SetTableDescs(oldDescriptor, newDescriptor, keepOldReference);
}

void TWClass_ObjectTypeDefinitions::ObjectType_ChangeDictionaryItemDescriptor(const QString& oldDescriptor,
                                                                              const QString& newDescriptor)
{
    // Dictionary descriptors are used in two places, by the object types and by the fields of the
    // tables. Both must change together, or one side would still refer to the old descriptor.
    if (TWClass_ObjectTypes* objectTypes = ObjectTypes())
        objectTypes->ChangeDictionaryItemDescriptor(oldDescriptor, newDescriptor);
    for (TWClass_TableStructure* structure : AllStructures()) {
        if (TWClass_FieldDefs* fields = structure->FieldDefs())
            fields->ChangeDictionaryItemDescriptor(oldDescriptor, newDescriptor);
    }
}

void TWClass_ObjectTypeDefinitions::AddObjectTypeDef(const TWClass_ObjectTypeDefinitions& source,
                                                     const QString& objectTypeDescriptor)
{
    const TWClass_ObjectType* sourceType = source.FindObjectType(objectTypeDescriptor);
    TWClass_ObjectTypes* objectTypes = ObjectTypes();
    TWClass_TableStructures* structures = TableStructures();
    // An object type that already exists here is not overwritten, and nothing is copied if the
    // source does not know it. All conditions are tested before the first change, so the method
    // never stops halfway for one of these reasons.
    if (!sourceType || !objectTypes || !structures || FindObjectType(objectTypeDescriptor))
        return;
    // Copies are added, so the source keeps its own object type and tables and may be freed later.
    objectTypes->AddClassCopyToCollection(sourceType);
    for (const TWClass_TableStructure* structure : source.TablesOf(objectTypeDescriptor))
        structures->AddClassCopyToCollection(structure);
}

QString TWClass_ObjectTypeDefinitions::CanDeleteObjectType(const QString& objectTypeDescriptor) const
{
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    QStringList names;
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        const TWClass_ObjectType* other = objectTypes->ObjectType(i);
        // The type's own links are skipped, so a link to itself does not prevent its deletion.
        if (!other || other->Descriptor() == objectTypeDescriptor)
            continue;
        const TWClass_StringList* links = other->LinkedObjectTypes();
        if (links && links->HasString(objectTypeDescriptor, false))
            names.append(other->DisplayNameUILocalized());
    }
    // An empty result means that no other object type links to this one. Otherwise the message
    // lists the display names of all types that do, one per line, so the user can see every link
    // at once.
    if (names.isEmpty())
        return QString();
    return LocalizedStringFmt(8727, {names.join(u"\r\n"_s)});
}

void TWClass_ObjectTypeDefinitions::GetObjectTypeVersionMessage(
    const QString& objectTypeDescriptor, const QString& dbVersion,
    TWClass_ObjectTypeVersionOptionSets& targetSets, uint8_t actionType) const
{
    const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    const TWClass_ObjectTypeVersionOptionSets* sets =
        objectType ? objectType->ObjectTypeVersionOptionSets() : nullptr;
    // An unknown object type or one without version option sets adds nothing, and targetSets stays
    // as the caller passed it.
    if (sets)
        sets->GetObjectTypeVersionMessage(dbVersion, objectType->VersionStr(), targetSets, actionType,
                                          objectType->DisplayNameCLDefault());
}

void TWClass_ObjectTypeDefinitions::InitalizeInputCategories(
    const TWClass_BorlexConfigInputCategories* configInputCategories)
{
    if (TWClass_ObjectTypes* objectTypes = ObjectTypes())
        objectTypes->InitalizeInputCategories(configInputCategories);
}

void TWClass_ObjectTypeDefinitions::LoadUGLConfigs(const QString& folder) const
{
    IBorlexGroundDescriptions& groundDescriptions = IBorlexGroundDescriptions::Current();
    // The old configurations are cleared first, so that none from a previously used folder remains
    // when the new folder lacks it.
    groundDescriptions.ClearUGLConfigs();
    QStringList descriptors;
    GetObjectGroundDescriptionStructureDescriptors(descriptors);
    for (const QString& descriptor : descriptors) {
        try {
            groundDescriptions.CheckLoadUGL(folder, descriptor);
        } catch (const std::exception&) {
            // A damaged configuration leaves the others loading; the tables of that one show
            // their missing configuration when they are used.
        }
    }
}

// --- Variables of an object type -----------------------------------------------------------------

TWClass_ObjectTypeVars*
TWClass_ObjectTypeDefinitions::FindObjectTypeVars(const QString& objectTypeDescriptor) const
{
    const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    // Null stands for an unknown object type as well as for a type without variables. The methods
    // below build on this and do not tell the two cases apart.
    return objectType ? objectType->ObjectTypeVars() : nullptr;
}

TWClass_ObjectTypeVar*
TWClass_ObjectTypeDefinitions::FindObjectTypeVarByDescriptor(const QString& objectTypeDescriptor,
                                                             const QString& descriptor) const
{
    const TWClass_ObjectTypeVars* vars = FindObjectTypeVars(objectTypeDescriptor);
    return vars ? vars->FindObjectTypeVarByDescriptor(descriptor) : nullptr;
}

TWClass_ObjectTypeVar*
TWClass_ObjectTypeDefinitions::FindObjectTypeVarByType(const QString& objectTypeDescriptor,
                                                       int32_t type) const
{
    const TWClass_ObjectTypeVars* vars = FindObjectTypeVars(objectTypeDescriptor);
    return vars ? vars->FindObjectTypeVarByType(type) : nullptr;
}

bool TWClass_ObjectTypeDefinitions::GetObjectTypeVarValueByType(const QString& objectTypeDescriptor,
                                                                int32_t type, QString& value) const
{
    const TWClass_ObjectTypeVars* vars = FindObjectTypeVars(objectTypeDescriptor);
    // If there are no variables, the call on the right is not made and value keeps what the caller
    // put in. It should be read only after a result of true.
    return vars && vars->GetObjectTypeVarValueByType(type, value);
}

bool TWClass_ObjectTypeDefinitions::GetObjectTypeVarInfoByTypeAndValue(const QString& objectTypeDescriptor,
                                                                       int32_t type, QString& name,
                                                                       QString& descriptor,
                                                                       const QString& value) const
{
    const TWClass_ObjectTypeVars* vars = FindObjectTypeVars(objectTypeDescriptor);
    return vars && vars->GetObjectTypeVarInfoByTypeAndValue(type, name, descriptor, value);
}

bool TWClass_ObjectTypeDefinitions::FindObjectTypeVarDefs(const QString& objectTypeDescriptor,
                                                          const QString& descriptor, QString& value,
                                                          int32_t& type) const
{
    const TWClass_ObjectTypeVars* vars = FindObjectTypeVars(objectTypeDescriptor);
    // As with the other queries, value and type are left untouched when the object type has no
    // variables.
    return vars && vars->FindObjectTypeVarDefs(descriptor, value, type);
}

void TWClass_ObjectTypeDefinitions::GetSpecialObjectTypeVarList(const QString& objectTypeDescriptor,
                                                                int32_t type1, QStringList& list,
                                                                int32_t type2) const
{
    // Without variables the list is neither filled nor cleared, so entries the caller already had
    // remain.
    if (const TWClass_ObjectTypeVars* vars = FindObjectTypeVars(objectTypeDescriptor))
        vars->GetSpecialObjectTypeVarList(type1, list, type2);
}

void TWClass_ObjectTypeDefinitions::AddObjectTypeVarsToList(const QString& objectTypeDescriptor, int32_t type,
                                                            QStringList& list, int32_t value) const
{
    if (const TWClass_ObjectTypeVars* vars = FindObjectTypeVars(objectTypeDescriptor))
        vars->AddObjectTypeVarsToList(type, list, value);
}

QString TWClass_ObjectTypeDefinitions::GetObjectTypeVarsSQLOrder(const QString& objectTypeDescriptor,
                                                                 const QString& table) const
{
    const TWClass_ObjectTypeVars* vars = FindObjectTypeVars(objectTypeDescriptor);
    // Most tables have no sort-order variable: their field names are not gathered.
    if (!vars || !vars->FindSQLOrderVar(table))
        return QString();
    QStringList fieldNames;
    // The field names are gathered in table order and handed over, because the variables do not
    // know the table structures. If the structure is not found, the list stays empty and the
    // variables still decide on the result.
    const TWClass_TableStructure* structure = TableStructureByDescriptor(table);
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    for (qsizetype i = 0; fields && i < fields->Count(); ++i)
        fieldNames.append(fields->GetFieldName(i));
    return vars->GetObjectTypeVarsSQLOrder(table, fieldNames);
}

void TWClass_ObjectTypeDefinitions::GetTabSetForObjectTypeVar(const TWClass_ObjectTypeVar& variable,
                                                              TTableTypeSet& tableTypes) const
{
    // The variable refers to tables by descriptor and cannot resolve their types itself, so it
    // receives the look-up of this object as a function. The function captures this and must not
    // be kept longer than these definitions exist.
    variable.GetTabSetForObjectTypeVar(
        [this](const QString& descriptor) { return TableStructureTypeByDescriptorExt(descriptor); },
        tableTypes);
}

TWClass_ObjectTypeVar*
TWClass_ObjectTypeDefinitions::FindMesEditObjectNameVar(const QString& objectTypeDescriptor,
                                                        TMesPointRegType registerType) const
{
    const TWClass_ObjectTypeVars* vars = FindObjectTypeVars(objectTypeDescriptor);
    return vars ? vars->FindMesEditObjectNameVar(objectTypeDescriptor, registerType) : nullptr;
}
