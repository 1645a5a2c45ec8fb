/*
 * Loads, saves, checks and links a measurement description, which consists of investigation types
 * and a tree of data types. ROOT look-ups see the top data types only, while COMPLEX ones also see
 * those nested in groups. The built-in grain-size data type is added after a stream is read, and
 * saving to a folder takes it out and puts it back. FLoadFailed ties loading to later calls: it
 * blocks saving and makes each dictionary count as needed. One shared system description supplies
 * names and options to the others.
 */
#include "measurements/model/TW_MeasurementDescription.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_UserRight.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MeasurementDescription, TW_Borlex)

namespace TWMeasurementDescriptionDetail {

// The first version of the current format; the older generation waits for the converters.
constexpr uint8_t OldestReadMajor = 2;
constexpr uint16_t TextOlderFormat = 9550;
constexpr uint16_t TextNotSavedAfterFailedLoad = 9551;

// The right kind of data-type rights and the option bits they set.
constexpr int32_t DataTypeRightKind = 2;
// The only option bits a user right may change. USERRIGHTS_SetDataTypeOptions uses the mask twice,
// to clear the old bits and to filter the new ones.
constexpr uint32_t RightOptionBits =
    (1u << TWClass_MeasurementDataType::dtopt_Hidden) | (1u << TWClass_MeasurementDataType::dtopt_ReadOnly);

// The grain-size analysis: never written, added to every description read from a stream.
constexpr uint16_t TextGrainSizeAnalysis = 5434;
constexpr uint32_t SystemDataTypeOptions = (1u << TWClass_MeasurementDataType::dtopt_WithoutDateTime) |
                                           (1u << TWClass_MeasurementDataType::dtopt_WithoutName) |
                                           (1u << TWClass_MeasurementDataType::dtopt_System) |
                                           (1u << TWClass_MeasurementDataType::dtopt_BorlexClass);
constexpr uint32_t SystemGroupOptions = 3;
constexpr uint32_t SystemFieldOptions = 768;

// Does not return, so a caller needs no branch after it. The major and minor version fill the
// message text.
[[noreturn]] void RaiseOlderFormat(const TSTMVersion& version)
{
    throw EBorlexError::CreateResFmt(TextOlderFormat, {int(version.VHi), int(version.VLo)});
}

QString WithSlash(const QString& folder)
{
    // Both kinds of slash count as an ending, and an empty folder stays empty so that the file
    // name remains relative. "data" becomes "data/", while "data\" is left as it is.
    return folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder : folder + u'/';
}

// The file in the folder whatever the case of its name; folder + name when there is none.
QString FileInFolder(const QString& folder, const QString& name)
{
    const QString found = Ext_FindSystemLibraryFile(folder, name);
    return found.isEmpty() ? WithSlash(folder) + name : found;
}

qint64 IntegerOf(const TWClass_Record& record, qsizetype field)
{
    // Blank or non-numeric text reads as 0. In PARENTID that is the value
    // DESCRIPTION_COMPLEX_BuildStructure takes as the mark of a top row.
    qint64 value = 0;
    return Ext_TryStrToInt64(record.GetValue(field).trimmed(), value) ? value : 0;
}

// Builds the tree below one row of the relations table. Every row is attached at most once, so
// that rows pointing at each other cannot make the tree endless.
class TStructureBuilder
{
public:
    // Description and table are held by reference, so both must outlive the builder.
    TStructureBuilder(TWClass_MeasurementDescription& description, const TWClass_Table& table)
        : FDescription(description), FTable(table)
    {
    }

    // Scans the whole table for the children of one row and calls itself for each child it
    // attaches. Levels alternate: a data type takes groups, a group takes data types. Take
    // relation 1 with parent 0 for data type A, relation 2 with parent 1 for group G, and relation
    // 3 with parent 2 for data type B. A then receives G, and B moves from the root list into G.
    void Attach(const TWClass_Record& parentRow, TW_Borlex& parent, const QString& rootDescriptor)
    {
        const qint64 parentRelation = IntegerOf(parentRow, datrel_RELATIONID);
        for (int32_t i = 0; i < FTable.RecordCount(); ++i) {
            const TWClass_Record* row = FTable.FindRecord(i);
            // A child must name the parent's relation number and also the same root data type, so
            // rows of another root are passed over even when their numbers match.
            if (!row || FAttached.count(i) || IntegerOf(*row, datrel_PARENTID) != parentRelation ||
                !Ext_SameTextAZ(row->GetValue(datrel_DAT_TYPE), rootDescriptor))
                continue;
            const qint64 type = IntegerOf(*row, datrel_RELAT_TYP);
            if (type == datrelt_DataTypeGroup) {
                auto* dataType = dynamic_cast<TWClass_MeasurementDataType*>(&parent);
                // A group row fits only below a data type. Below a group it is skipped without
                // being marked, and its children are not visited from here.
                if (!dataType)
                    continue;
                // The row is marked before the recursion, so a descendant pointing back to it
                // finds it already taken.
                FAttached.insert(i);
                auto* group = dataType->MeasurementDataTypeGroups()
                                  ->AddClassToCollection<TWClass_MeasurementDataTypeGroup>();
                group->SetName(row->GetValue(datrel_RELAT_NAME));
                group->SetGUID(row->GetValue(datrel_BORLEXGUID));
                Attach(*row, *group, rootDescriptor);
            } else if (type == datrelt_SubDataType) {
                auto* group = dynamic_cast<TWClass_MeasurementDataTypeGroup*>(&parent);
                if (!group)
                    continue;
                // The search covers root data types only. The second test keeps the root itself
                // from being moved into one of its own groups, which would cut the whole complex
                // off from the description.
                TWClass_MeasurementDataType* sub =
                    FDescription.DATATYPE_ROOT_FindDataType(row->GetValue(datrel_RELAT_NAME));
                // A sub data type can only move once; a missing one is skipped with its children.
                if (!sub || sub == FDescription.DATATYPE_ROOT_FindDataType(rootDescriptor))
                    continue;
                FAttached.insert(i);
                TWClass_MeasurementDataTypes* members = group->MeasurementDataTypes();
                // The object changes its owner here, from the description's list to the group's.
                // The pointer is used again for the recursion below, so the move has to keep the
                // same object.
                members->MoveCollectionItemFrom(FDescription.DataTypes(), sub);
                members->SetSortIDsByOrder();
                Attach(*row, *sub, rootDescriptor);
            }
        }
    }

    // For top rows, which Attach does not mark itself. A top row whose RELATIONID is also 0 would
    // otherwise match as its own child, since its PARENTID is 0 too.
    void MarkAttached(int32_t row) { FAttached.insert(row); }

private:
    TWClass_MeasurementDescription& FDescription;
    const TWClass_Table& FTable;
    std::set<int32_t> FAttached;
};

} // namespace TWMeasurementDescriptionDetail

const TSTMIdf& TWClass_MeasurementDescription::StreamIdentifier()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Reading, writing and the version probe for files share this one identifier.
    static const TSTMIdf identifier = TSTMIdf::Make(u"Borlex20-INVDEF"_s, 2, 3);
    return identifier;
}

// --- Object-model hooks ---------------------------------------------------------------------------

void TWClass_MeasurementDescription::InitProperties()
{
    TW_Borlex::InitProperties();
    // Both children are created with the description. The methods below use InvTypes() and
    // DataTypes() without a null test and depend on this.
    InitBorlexClass<TWClass_MeasurementInvTypes>(PropInvTypes);
    InitBorlexClass<TWClass_MeasurementDataTypes>(PropDataTypes);
}

void TWClass_MeasurementDescription::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    DescriptionType = mesdest_NotDefined;
    // While this is null, IsInDataBase of the lists below answers false, so they offer the editing
    // frame and the clipboard.
    ParentDatabase = nullptr;
    LastUserRulerMinDate = -1.0;
    LastUserRulerMaxDate = -1.0;
    LastUserRulerMaxDateSet = false;
}

void TWClass_MeasurementDescription::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // Only the description type is taken over here. The database link and the ruler dates are not,
    // so a copy does not become part of the source's database by this call. A source of another
    // class, or null, changes nothing.
    if (const auto* description = dynamic_cast<const TWClass_MeasurementDescription*>(source))
        DescriptionType = description->DescriptionType;
}

QString TWClass_MeasurementDescription::GetUserClassName() const
{
    return LocalizedString(3219);
}

TSTMIdf TWClass_MeasurementDescription::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return StreamIdentifier();
}

void TWClass_MeasurementDescription::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // The header is read first because its version picks the reader: the converter for a legacy
    // stream, the base class for a current one.
    const TSTMVersion version = stream.CheckStream(StreamIdentifier());
    const QString identifier = StreamIdentifier().STM_ID;
    // Kept in a field because DESCRIPTION_LoadFromFolder needs it after the load to decide whether
    // to look for the options file.
    FLoadedLegacy = TW_LegacyHandOver::IsLegacy(identifier, version);
    if (FLoadedLegacy) {
        // Without a converter the load stops here, before any content has been read into the
        // object.
        if (!TW_LegacyHandOver::CanConvert(identifier))
            TWMeasurementDescriptionDetail::RaiseOlderFormat(version);
        TW_LegacyHandOver::Load(identifier, version, stream, *this);
    } else {
        TW_Borlex::LoadBorlexClassFromStream(stream);
    }
    // Runs after either reader, because the built-in data type is not part of the stored content
    // and because it also has to be entered in the investigation types just read.
    DESCRIPTION_AddSystemDataTypes();
}

void TWClass_MeasurementDescription::LoadBorlexClassFromFile(const QString& fileName, bool checkHeader)
{
    TSTMVersion version;
    // Looks at the version before the real load. If the version cannot be read, the condition
    // fails and the normal load below deals with the file.
    if (ReadFileStreamVersion(fileName, StreamIdentifier(), version) &&
        TW_LegacyHandOver::IsLegacy(StreamIdentifier().STM_ID, version) &&
        !TW_LegacyHandOver::CanConvert(StreamIdentifier().STM_ID)) {
        // Throwing and catching on the spot makes the older-format error the cause of a second one
        // that names the file.
        try {
            TWMeasurementDescriptionDetail::RaiseOlderFormat(version);
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 2, 1686, -1, {fileName});
        }
    }
    TW_Borlex::LoadBorlexClassFromFile(fileName, checkHeader);
}

void TWClass_MeasurementDescription::TreeViewUI_CreateChildNodes()
{
    // The data types appear as a child node only when there is comparison information for them.
    if (Compare_HasCompareInfo())
        TreeViewUI_AddChildClass(DataTypes());
}

TWClass_MeasurementInvTypes* TWClass_MeasurementDescription::InvTypes() const
{
    return ChildAs<TWClass_MeasurementInvTypes>(PropInvTypes);
}

TWClass_MeasurementDataTypes* TWClass_MeasurementDescription::DataTypes() const
{
    return ChildAs<TWClass_MeasurementDataTypes>(PropDataTypes);
}

// --- Files --------------------------------------------------------------------------------------

void TWClass_MeasurementDescription::DESCRIPTION_LoadFromFolder(const QString& folder,
                                                                const QString& useFileName)
{
    const QString fileName = TWMeasurementDescriptionDetail::FileInFolder(
        folder, useFileName.isEmpty() ? QString::fromUtf16(FileName) : useFileName);
    // Noted before the load, because the handler below must tell a file that could not be read
    // from one that was not there.
    const bool existed = QFileInfo::exists(fileName);
    try {
        FLoadedLegacy = false;
        LoadBorlexClassFromFile(fileName, true);
        // An older description keeps its formulas, rules and programmes in "DTOPTION.WDO" beside it.
        if (FLoadedLegacy) {
            // The options file is sought in the folder of the description file actually found. If
            // there is none, the load still succeeds.
            const QString options = Ext_FindSystemLibraryFile(QFileInfo(fileName).absolutePath() + u'/',
                                                              QStringLiteral("DTOPTION.WDO"));
            if (!options.isEmpty())
                TW_LegacyHandOver::LoadFile(QStringLiteral("Borlex20-DTOPTIONS"), options, *this);
        }
        // Reached only when the description and, for an older one, its options file were both
        // read. A successful load thus lifts the block left by an earlier failure.
        FLoadFailed = false;
    } catch (...) {
        // Nothing half-read stays, and an existing file is never written over by what is left.
        ResetProperties();
        // A missing file gives false, so a later save may create it. A file that was there but
        // failed to load gives true, and DESCRIPTION_SaveToFolder then refuses.
        FLoadFailed = existed;
        throw;
    }
}

void TWClass_MeasurementDescription::DESCRIPTION_SaveToFolder(const QString& folder)
{
    const QString fileName =
        TWMeasurementDescriptionDetail::FileInFolder(folder, QString::fromUtf16(FileName));
    // Tested before the built-in data type is taken out, so a refused save leaves the description
    // as it was.
    if (FLoadFailed)
        throw EBorlexError::CreateResFmt(TWMeasurementDescriptionDetail::TextNotSavedAfterFailedLoad,
                                         {fileName});
    // Remembers whether there was one to remove, so that a description without the built-in data
    // type does not gain one by being saved.
    const bool removed = DESCRIPTION_DeleteSystemDataTypes();
    try {
        SaveBorlexClassToFile(fileName);
    } catch (...) {
        // Restored on failure as well, or the description in memory would lack the data type after
        // a failed write.
        if (removed)
            DESCRIPTION_AddSystemDataTypes();
        throw;
    }
    // The data type is built anew, not put back as the same object. Pointers to it taken before
    // the save must not be used afterwards.
    if (removed)
        DESCRIPTION_AddSystemDataTypes();
}

void TWClass_MeasurementDescription::DESCRIPTION_AddSystemDataTypes()
{
    using namespace TWMeasurementDescriptionDetail;
    const QString descriptor = QString::fromUtf16(SystemDataTypeDescriptor);
    TWClass_MeasurementDataTypes* dataTypes = DataTypes();
    // A stream written elsewhere may hold one; the built-in definition replaces it, so that the
    // description never holds two.
    while (TWClass_MeasurementDataType* stored = DATATYPE_ROOT_FindDataType(descriptor))
        dataTypes->FreeCollectionItem(stored);

    auto* dataType = dataTypes->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    // The name is set twice: as default text in the language in use now, and as localised strings
    // filled from the same resource.
    dataType->SetDisplayNameCLDefault(LocalizedString(TextGrainSizeAnalysis));
    dataType->DisplayName_LocalizeStrings()->SetupFromResource(TextGrainSizeAnalysis);
    dataType->SetOptions(SystemDataTypeOptions);
    auto* group =
        dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    // The group bears the same descriptor as its data type, and both fields are created with it as
    // well.
    group->SetDescriptor(descriptor);
    group->SetDisplayNameCLDefault(LocalizedString(TextGrainSizeAnalysis));
    group->DisplayName_LocalizeStrings()->SetupFromResource(TextGrainSizeAnalysis);
    group->SetMeasurementGroupOptions(SystemGroupOptions);
    TWClass_FieldDefs* fields = group->ParamDefs();
    fields->AddField(u"GRZRESULT"_s, u"M"_s, 0, QString(), QString(), QString(), descriptor, QString(),
                     u"GRZRESULT"_s, SystemFieldOptions, 1, 0, 0);
    fields->AddField(u"GRZSOIL"_s, u"C"_s, 0, QString(), QString(), QString(), descriptor, QString(),
                     u"GRZSOIL"_s, SystemFieldOptions, 2, 0, 60);

    TWClass_MeasurementInvTypes* invTypes = InvTypes();
    for (qsizetype i = 0; i < invTypes->Count(); ++i) {
        TWClass_MeasurementInvType* invType = invTypes->InvType(i);
        // Only investigation types with the register type mprt_PrbReg offer the built-in data
        // type. The HasDataType test keeps the descriptor from being listed twice when this method
        // runs again, as it does after each save that removed the data type.
        if (invType && invType->GetRegTyp() == mprt_PrbReg && !invType->HasDataType(descriptor))
            invType->DataTypes()->AddString(descriptor);
    }
}

bool TWClass_MeasurementDescription::DESCRIPTION_DeleteSystemDataTypes()
{
    // Goes through the general deletion, so the investigation types are told about it too. The
    // result is false when there was nothing to delete.
    return DATATYPE_COMPLEX_DeleteDataType(QString::fromUtf16(SystemDataTypeDescriptor));
}

// --- Look-ups -----------------------------------------------------------------------------------

TWClass_MeasurementDataType*
TWClass_MeasurementDescription::DATATYPE_ROOT_FindDataType(const QString& descriptor) const
{
    const TWClass_MeasurementDataTypes* dataTypes = DataTypes();
    for (qsizetype i = 0; i < dataTypes->Count(); ++i) {
        TWClass_MeasurementDataType* dataType = dataTypes->DataType(i);
        // The comparison is exact, including case, and the first match wins. The structure check
        // is stricter and treats "abc" and "ABC" as the same descriptor.
        if (dataType && dataType->Descriptor() == descriptor)
            return dataType;
    }
    return nullptr;
}

TWClass_MeasurementDataType*
TWClass_MeasurementDescription::DATATYPE_COMPLEX_FindDataType(const QString& descriptor) const
{
    // Finds nested data types as well as root ones. The member list is collected afresh on each
    // call, which counts when the look-up sits inside a loop.
    for (TWClass_MeasurementDataType* member : COMPLEX_AllDataTypes()) {
        if (member->Descriptor() == descriptor)
            return member;
    }
    return nullptr;
}

TWClass_CompListGroup* TWClass_MeasurementDescription::COMPLIST_FindGroup(const QString& dataTypeDescriptor,
                                                                          const QString& groupName) const
{
    const TWClass_MeasurementDataType* dataType = DATATYPE_COMPLEX_FindDataType(dataTypeDescriptor);
    // An unknown data type gives null before any group is looked for. The data type may be nested,
    // not only a root.
    return dataType ? dataType->CompareLists()->GROUP_Get(groupName) : nullptr;
}

void TWClass_MeasurementDescription::DATATYPE_COMPLEX_GetList(TBorlexStringList& descriptors) const
{
    for (const TWClass_MeasurementDataType* member : COMPLEX_AllDataTypes())
        descriptors.Add(member->Descriptor());
}

std::vector<TWClass_MeasurementDataType*> TWClass_MeasurementDescription::COMPLEX_AllDataTypes() const
{
    // Members are gathered root by root, in list order. The vector is a snapshot of plain pointers
    // that it does not own: data types added later are missing from it, and deleted ones leave
    // invalid pointers.
    std::vector<TWClass_MeasurementDataType*> all;
    const TWClass_MeasurementDataTypes* dataTypes = DataTypes();
    for (qsizetype i = 0; i < dataTypes->Count(); ++i) {
        if (TWClass_MeasurementDataType* root = dataTypes->DataType(i)) {
            const std::vector<TWClass_MeasurementDataType*> members = root->COMPLEX_GetPointer();
            all.insert(all.end(), members.begin(), members.end());
        }
    }
    return all;
}

uint32_t TWClass_MeasurementDescription::COMPLEX_PARAMID_GetLast() const
{
    // Each root reports the highest number within its complex and the largest of these is kept.
    // Roots with 12, 40 and 7 give 40; a description without data types gives 0.
    uint32_t highest = 0;
    const TWClass_MeasurementDataTypes* dataTypes = DataTypes();
    for (qsizetype i = 0; i < dataTypes->Count(); ++i) {
        if (const TWClass_MeasurementDataType* root = dataTypes->DataType(i))
            highest = std::max(highest, root->MESPARAM_COMPLEX_PARAMID_GetHighest());
    }
    return highest;
}

// --- Investigation-type lists and deletion ------------------------------------------------------

void TWClass_MeasurementDescription::DATATYPE_COMPLEX_UpdateInvTypes(
    const TWClass_MeasurementDescription& source, const TWClass_MeasurementDataType& rootDataType)
{
    // The root's descriptor is handled first, against the investigation types of the source. The
    // second step then passes the descriptors of the whole complex to the investigation types.
    InvTypes()->UpdateInvTypes(rootDataType.Descriptor(), *source.InvTypes());
    DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(&rootDataType);
}

void TWClass_MeasurementDescription::DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(
    const TWClass_MeasurementDataType* dataType)
{
    // Null is accepted and changes nothing.
    if (!dataType)
        return;
    TBorlexStringList descriptors;
    dataType->INFO_COMPLEX_GetDescriptors(descriptors);
    InvTypes()->CheckComplexDataTypes(dataType->Descriptor(), descriptors);
}

bool TWClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteDataType(const QString& descriptor)
{
    // Only a root can be deleted this way, together with its complex. The descriptor of a nested
    // data type gives false and nothing changes.
    TWClass_MeasurementDataType* root = DATATYPE_ROOT_FindDataType(descriptor);
    if (!root)
        return false;
    TBorlexStringList descriptors;
    // The descriptors are collected before the root is freed, because they can no longer be asked
    // for afterwards and the investigation types still need them.
    root->INFO_COMPLEX_GetDescriptors(descriptors);
    DataTypes()->FreeCollectionItem(root);
    InvTypes()->DataTypeDeleted(descriptors);
    return true;
}

// --- Checks and structure -----------------------------------------------------------------------

void TWClass_MeasurementDescription::DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() const
{
    // An error from any of the three checks, duplicate investigation types, duplicate data types
    // or a bad structure, becomes the cause of one common error.
    try {
        const TWClass_MeasurementInvTypes* invTypes = InvTypes();
        QSet<QString> seen;
        for (qsizetype i = 0; i < invTypes->Count(); ++i) {
            const TWClass_MeasurementInvType* invType = invTypes->InvType(i);
            if (!invType)
                continue;
            // Compared in upper case, so "abc" and "ABC" count as duplicates. The message shows
            // the descriptor as it is written.
            const QString key = Ext_UpperCaseAZ(invType->Descriptor());
            if (seen.contains(key))
                throw EBorlexError::CreateResFmt(6835, {invType->Descriptor()});
            seen.insert(key);
        }
        // The set is emptied between the two rounds, so an investigation type and a data type may
        // share a descriptor.
        seen.clear();
        // Runs over the members of all roots together, so a nested data type may not repeat a
        // descriptor used in another complex either.
        for (const TWClass_MeasurementDataType* member : COMPLEX_AllDataTypes()) {
            const QString key = Ext_UpperCaseAZ(member->Descriptor());
            if (seen.contains(key))
                throw EBorlexError::CreateResFmt(6819, {member->Descriptor()});
            seen.insert(key);
        }
        DataTypes()->COMPLEX_CheckBasicDataTypeDefs();
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 1, 6834);
    }
}

bool TWClass_MeasurementDescription::DESCRIPTION_CheckDataTypeConditions(
    const TWClass_StringList& conditions) const
{
    TBorlexStringList values;
    conditions.GetConditionList(u"DatType"_s, values);
    // Each data type named in the conditions must exist, nested ones included. One unknown name
    // gives false; conditions that name no data type give true.
    for (int i = 0; i < values.Count(); ++i) {
        if (!DATATYPE_COMPLEX_FindDataType(values[i]))
            return false;
    }
    return true;
}

// Turns the flat list of data types into complexes, following the relations table. It expects the
// data types as roots, because Attach looks for sub data types only there. Rows may come in any
// order, since the children are searched through the whole table for each parent.
void TWClass_MeasurementDescription::DESCRIPTION_COMPLEX_BuildStructure(const TWClass_Table& datRelatTable)
{
    using namespace TWMeasurementDescriptionDetail;
    TStructureBuilder builder(*this, datRelatTable);
    for (int32_t i = 0; i < datRelatTable.RecordCount(); ++i) {
        const TWClass_Record* row = datRelatTable.FindRecord(i);
        if (!row || IntegerOf(*row, datrel_PARENTID) != 0)
            continue;
        // A data type that an earlier top row has already moved into its own complex is no longer
        // a root. It is not found here, and its row is skipped.
        TWClass_MeasurementDataType* root = DATATYPE_ROOT_FindDataType(row->GetValue(datrel_DAT_TYPE));
        if (!root)
            continue;
        // Marked before Attach starts, so the scan for children cannot pick up the top row itself.
        builder.MarkAttached(i);
        builder.Attach(*row, *root, root->Descriptor());
    }
}

void TWClass_MeasurementDescription::DESCRIPTION_AddSystemDataTypeParameters(
    const TWClass_ObjectTypeDefinitions* objectTypeDefinitions)
{
    // May be null. The loop below still prepares the strings of the parameters in that case, with
    // only the language to go by.
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    for (TWClass_MeasurementDataType* member : COMPLEX_AllDataTypes()) {
        const TResourceLanguage language =
            DATATYPE_COMPLEX_ResourceLanguage(member->Descriptor(), objectTypeDefinitions);
        const TWClass_MeasurementDataType* systemDataType =
            system ? system->DATATYPE_COMPLEX_FindDataType(member->Descriptor()) : nullptr;
        // A data type without a counterpart in the system description keeps its own names and
        // options.
        if (systemDataType) {
            member->PrepareLocalizeStrings(systemDataType);
            member->OPTIONS_AssignSystemOptionsToDatabase(systemDataType);
        }
        const TWClass_MeasurementParameterGroups* groups = member->MeasurementParameterGroups();
        // The parameters are counted through all groups of the data type, and the number is read
        // once before the loop. The body must therefore not add or remove parameters.
        for (qsizetype p = 0, n = groups->MESPARAM_Count(); p < n; ++p) {
            TWClass_FieldDef* field = groups->MESPARAM_ParameterAt(p);
            if (!field)
                continue;
            // Matched by field name within the system data type. The result may be null and is
            // passed on as such to both calls below.
            const TWClass_FieldDef* systemField =
                systemDataType ? systemDataType->FIELDDEFS_DATTYPE_FindFieldDef(field->Field_Name())
                               : nullptr;
            field->PrepareLocalizeStrings(systemField, language);
            field->AssignSystemParameterViews(systemField);
        }
    }
    // Only the investigation types need the system description from here on; the data types have
    // been dealt with by now.
    if (!system)
        return;
    const TWClass_MeasurementInvTypes* invTypes = InvTypes();
    for (qsizetype i = 0; i < invTypes->Count(); ++i) {
        TWClass_MeasurementInvType* invType = invTypes->InvType(i);
        const TWClass_MeasurementInvType* systemInvType =
            invType ? system->InvTypes()->FindInvType(invType->Descriptor()) : nullptr;
        // Only the localised strings are taken over. The default name of the investigation type
        // stays as it is.
        if (systemInvType)
            invType->DisplayName_LocalizeStrings()->AssignClass(systemInvType->DisplayName_LocalizeStrings());
    }
}

void TWClass_MeasurementDescription::DESCRIPTION_PrepareSystemLocalizeStrings(
    const TWClass_ObjectTypeDefinitions* objectTypeDefinitions)
{
    for (TWClass_MeasurementDataType* member : COMPLEX_AllDataTypes()) {
        const TResourceLanguage language =
            DATATYPE_COMPLEX_ResourceLanguage(member->Descriptor(), objectTypeDefinitions);
        // Files the description's own default name under the language that belongs to the data
        // type. No other description is consulted, unlike in
        // DESCRIPTION_AddSystemDataTypeParameters.
        member->DisplayName_LocalizeStrings()->SetString(language, member->DisplayNameCLDefault());
        const TWClass_MeasurementParameterGroups* groups = member->MeasurementParameterGroups();
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            TWClass_MeasurementParameterGroup* group = groups->Group(g);
            if (!group)
                continue;
            group->DisplayName_LocalizeStrings()->SetString(language, group->DisplayNameCLDefault());
            TWClass_FieldDefs* fields = group->ParamDefs();
            for (qsizetype f = 0; f < fields->Count(); ++f) {
                // Null stands for the system field, so only the language is given.
                if (TWClass_FieldDef* field = fields->FieldDef(f))
                    field->PrepareLocalizeStrings(nullptr, language);
            }
        }
    }
}

int32_t TWClass_MeasurementDescription::DATATYPE_COMPLEX_Language(
    const QString& descriptor, const TWClass_ObjectTypeDefinitions* objectTypeDefinitions) const
{
    // Without definitions from the caller, those of the system are used. If they are missing too,
    // the answer is -1.
    if (!objectTypeDefinitions)
        objectTypeDefinitions = SystemObjectTypeDefinitions();
    if (!objectTypeDefinitions)
        return -1;
    TBorlexStringList invTypes;
    InvTypes()->INVTYPES_GetDescListForDatTyp(descriptor, invTypes);
    // Where several investigation types list the data type, the first one alone decides the
    // language. With none, the answer is -1.
    return invTypes.IsEmpty() ? -1 : objectTypeDefinitions->FindInvTypeTranslationID(invTypes[0]);
}

TResourceLanguage TWClass_MeasurementDescription::DATATYPE_COMPLEX_ResourceLanguage(
    const QString& descriptor, const TWClass_ObjectTypeDefinitions* objectTypeDefinitions) const
{
    const int32_t translation = DATATYPE_COMPLEX_Language(descriptor, objectTypeDefinitions);
    // The translation types answer German for a number they do not know, -1 included.
    return TranslationTypes().GetTranslationTypeResourceLanguage(static_cast<uint16_t>(translation));
}

void TWClass_MeasurementDescription::INVTYPES_AddObjectsInvTypes(
    const TWClass_ObjectTypeDefinitions& objectTypeDefinitions)
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    TWClass_MeasurementInvTypes* invTypes = InvTypes();
    const TWClass_TableStructures* structures = objectTypeDefinitions.TableStructures();
    for (qsizetype s = 0; structures && s < structures->Count(); ++s) {
        const TWClass_TableStructure* structure = structures->Structure(s);
        const TWClass_TableDescription* table = structure ? structure->Description() : nullptr;
        if (!table)
            continue;
        const QString descriptor = table->Tab_InvestigationType();
        const int32_t regType = table->GetInvTypeRegType();
        // Three conditions let a table through: a descriptor of exactly three characters, a
        // register type other than 0, and no such investigation type yet. As added ones are found
        // by the next pass, two tables with the same descriptor give one entry.
        if (descriptor.size() != 3 || regType == 0 || invTypes->FindInvType(descriptor))
            continue;
        auto* invType = invTypes->AddClassToCollection<TWClass_MeasurementInvType>();
        invType->SetDescriptor(descriptor);
        // A placeholder name that stays when the system description has no investigation type with
        // this descriptor.
        invType->SetDisplayNameCLDefault(u"????????"_s);
        // The register type of the table is stored as the option value.
        invType->SetOptions(static_cast<uint32_t>(regType));
        // When this object is itself the system description, the look-up would find the entry just
        // added, with its placeholder name. The test for this avoids that.
        const TWClass_MeasurementInvType* systemInvType =
            system && system != this ? system->InvTypes()->FindInvType(descriptor) : nullptr;
        if (systemInvType) {
            invType->SetDisplayNameCLDefault(systemInvType->DisplayNameCLDefault());
            invType->DisplayName_LocalizeStrings()->AssignClass(systemInvType->DisplayName_LocalizeStrings());
        }
    }
}

void TWClass_MeasurementDescription::INVTYPES_ChangesToTableStructures(const QString& oldInvType,
                                                                       const QString& newInvType)
{
    // The change goes to the object type definitions of the system, not to this description.
    // Without definitions, or without a structure for the old type, nothing happens.
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    TWClass_TableStructure* structure = definitions ? definitions->FindInvTypeStructure(oldInvType) : nullptr;
    if (TWClass_TableDescription* table = structure ? structure->Description() : nullptr)
        table->SetTab_InvestigationType(newInvType);
}

void TWClass_MeasurementDescription::DESCRIPTION_COMPLEX_ResetValueCount()
{
    const TWClass_MeasurementDataTypes* dataTypes = DataTypes();
    for (qsizetype i = 0; i < dataTypes->Count(); ++i) {
        // The root passes the reset on through its complex, so nested data types are covered too.
        if (TWClass_MeasurementDataType* root = dataTypes->DataType(i))
            root->MESPARAM_COMPLEX_ResetValueCount();
    }
}

void TWClass_MeasurementDescription::DESCRIPTION_ROOT_ResetRecordCount()
{
    const TWClass_MeasurementDataTypes* dataTypes = DataTypes();
    for (qsizetype i = 0; i < dataTypes->Count(); ++i) {
        // -1 marks a record count as not yet known, which sets it apart from a counted 0.
        // DATATYPE_ROOT_WithoutRecordCount tests for this value. Nested data types are not
        // touched.
        if (TWClass_MeasurementDataType* root = dataTypes->DataType(i))
            root->RecordCount = -1;
    }
}

bool TWClass_MeasurementDescription::DATATYPE_ROOT_WithoutRecordCount() const
{
    const TWClass_MeasurementDataTypes* dataTypes = DataTypes();
    for (qsizetype i = 0; i < dataTypes->Count(); ++i) {
        const TWClass_MeasurementDataType* root = dataTypes->DataType(i);
        // One root without a count is enough for true. A description without data types gives
        // false.
        if (root && root->RecordCount == -1)
            return true;
    }
    return false;
}

void TWClass_MeasurementDescription::USERRIGHTS_SetDataTypeOptions(const TWClass_UserRights* userRights)
{
    using namespace TWMeasurementDescriptionDetail;
    if (!userRights)
        return;
    for (qsizetype i = 0; i < userRights->RightCount(); ++i) {
        const TWClass_UserRight* right = userRights->Right(i);
        // Rights of other kinds are passed over; only those for data types are read.
        if (!right || right->RightKind() != DataTypeRightKind)
            continue;
        const QString value = right->Value();
        // The value has the form "descriptor=number" and is split at the first equals sign. Blanks
        // around either part are trimmed. Without the sign, or with text that is no number, the
        // right is skipped and the options stay.
        const qsizetype equals = value.indexOf(u'=');
        qint64 bits = 0;
        if (equals < 0 || !Ext_TryStrToInt64(value.mid(equals + 1).trimmed(), bits))
            continue;
        TWClass_MeasurementDataType* dataType = DATATYPE_COMPLEX_FindDataType(value.left(equals).trimmed());
        if (!dataType)
            continue;
        const uint32_t options = dataType->Options();
        // Both masked bits are replaced and the other options kept. "ABC=0" clears hidden and
        // read-only for ABC, and further bits in the number are dropped. If two rights name the
        // same data type, the later one decides.
        dataType->SetOptions((options & ~RightOptionBits) | (static_cast<uint32_t>(bits) & RightOptionBits));
    }
}

// --- Data types of object types -----------------------------------------------------------------

void TWClass_MeasurementDescription::DATATYPE_COMPLEX_ObjectTypesDataTypes(
    const TWClass_ObjectTypeDefinitions& objectTypeDefinitions, const QStringList& objectTypes,
    TBorlexStringList& dataTypes) const
{
    QStringList invTypeDescriptors;
    objectTypeDefinitions.GetObjectInvTypes(objectTypes, invTypeDescriptors);
    // The investigation types are visited in sorted order, so the order of the result does not
    // depend on the order of the object types.
    const std::unique_ptr<TBorlexStringList> invTypes = Ext_CreateSortedList();
    invTypes->AddStrings(invTypeDescriptors);
    for (int i = 0; i < invTypes->Count(); ++i) {
        const TWClass_MeasurementInvType* invType = InvTypes()->FindInvType((*invTypes)[i]);
        if (!invType)
            continue;
        const TWClass_StringList* listed = invType->DataTypes();
        for (qsizetype d = 0; d < listed->Count(); ++d) {
            const QString descriptor = listed->GetString(d);
            // Descriptors are added to what the caller's list already holds and only when missing.
            // Investigation types listing X, Y and Y, Z give X, Y, Z in an empty list.
            if (dataTypes.IndexOf(descriptor) < 0)
                dataTypes.Add(descriptor);
        }
    }
}

void TWClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypes(
    const TWClass_ObjectTypeDefinitions& objectTypeDefinitions, const QStringList& objectTypes,
    TBorlexStringList& dataTypes) const
{
    DATATYPE_COMPLEX_ObjectTypesDataTypes(objectTypeDefinitions, objectTypes, dataTypes);
    // Runs backwards because deleting an entry shifts those after it. The filter covers the whole
    // list, so entries the caller brought along also go if they are not root data types.
    for (int i = dataTypes.Count() - 1; i >= 0; --i) {
        if (!DATATYPE_ROOT_FindDataType(dataTypes[i]))
            dataTypes.Delete(i);
    }
}

int32_t TWClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypesCount(
    const TWClass_ObjectTypeDefinitions& objectTypeDefinitions, const QString& objectType) const
{
    // Starts from an empty list, so the count covers this one object type alone.
    TBorlexStringList dataTypes;
    DATATYPE_ROOT_ObjectTypesDataTypes(objectTypeDefinitions, {objectType}, dataTypes);
    return dataTypes.Count();
}

// --- Dictionaries -------------------------------------------------------------------------------

bool TWClass_MeasurementDescription::DICT_COMPLEX_NeedDictionary(const QString& descriptor) const
{
    // A description that did not load knows nothing of its data types' dictionaries: every one
    // counts as needed, so that none is deleted.
    if (FLoadFailed)
        return true;
    const std::vector<TWClass_MeasurementDataType*> all = COMPLEX_AllDataTypes();
    // One member that needs the dictionary is enough, at any depth. After a successful load, a
    // description without data types needs none.
    return std::any_of(all.begin(), all.end(), [&descriptor](const TWClass_MeasurementDataType* member) {
        return member->DICT_Need(descriptor);
    });
}

void TWClass_MeasurementDescription::DICT_COMPLEX_ListOfDatTypesUseDictionary(const QString& descriptor,
                                                                              QStringList& list) const
{
    const TWClass_MeasurementDataTypes* dataTypes = DataTypes();
    for (qsizetype i = 0; i < dataTypes->Count(); ++i) {
        const TWClass_MeasurementDataType* root = dataTypes->DataType(i);
        if (!root)
            continue;
        TBorlexStringList dictionaries;
        // Set before the list is filled, so that the search below tells apart dictionary names
        // that differ only in case.
        dictionaries.SetCaseSensitive(true);
        root->DICT_COMPLEX_GetList(dictionaries);
        // The use is reported under the name of the root, even when a nested data type is the one
        // using the dictionary. Names are appended and the list is not cleared first.
        if (dictionaries.IndexOf(descriptor) >= 0)
            list.append(root->DisplayNameUILocalized());
    }
}

// --- The system's description -------------------------------------------------------------------

namespace TWMeasurementDescriptionDetail {

std::unique_ptr<TWClass_MeasurementDescription>& SystemDescription()
{
    // Created empty on the first call and the sole owner of the shared description. Handing out
    // the pointer by reference lets the setter replace it.
    static std::unique_ptr<TWClass_MeasurementDescription> description;
    return description;
}

} // namespace TWMeasurementDescriptionDetail

TWClass_MeasurementDescription* SystemMeasurementDescription()
{
    // Null until a description has been set, so callers test the result. Ownership stays with the
    // holder.
    return TWMeasurementDescriptionDetail::SystemDescription().get();
}

void SetSystemMeasurementDescription(std::unique_ptr<TWClass_MeasurementDescription> description)
{
    // The former description is destroyed by this assignment, so pointers obtained from
    // SystemMeasurementDescription before it must not be used any more. Passing an empty pointer
    // removes the description.
    TWMeasurementDescriptionDetail::SystemDescription() = std::move(description);
}
