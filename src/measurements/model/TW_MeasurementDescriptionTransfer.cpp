// Data types travelling between descriptions: copied, extended and merged from another
// description, the system description updated from a package, a description reduced to one object
// type, the empty data type of sample imports, one investigation type's configuration copied, and
// the differences of a set of data types. The description the operation is called on is always
// the destination.
#include "measurements/model/TW_MeasurementDescription.h"

#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeDiffs.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_CalcFormulas.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWMeasurementDescriptionTransferDetail {

constexpr char16_t SampleImportDataType[] = u"$SI";
constexpr uint16_t TextWithoutImport = 6133;
constexpr uint16_t TextFolderMissing = 8212;

void MergeDataType(TWClass_MeasurementDescription& destinationDescription,
                   const TWClass_MeasurementDataType& source, TWClass_MeasurementDataType& destination)
{
    destinationDescription.DATATYPE_COMPLEX_ExtendDataType(source, destination, nullptr, nullptr);
    const TWClass_MeasurementDataTypeGroups* sourceGroups = source.MeasurementDataTypeGroups();
    TWClass_MeasurementDataTypeGroups* groups = destination.MeasurementDataTypeGroups();
    for (qsizetype g = 0; g < sourceGroups->Count(); ++g) {
        const TWClass_MeasurementDataTypeGroup* sourceGroup = sourceGroups->Group(g);
        if (!sourceGroup)
            continue;
        TWClass_MeasurementDataTypeGroup* group = nullptr;
        for (qsizetype i = 0; i < groups->Count() && !group; ++i) {
            if (groups->Group(i) && groups->Group(i)->GUID() == sourceGroup->GUID())
                group = groups->Group(i);
        }
        if (!group) {
            groups->AddClassCopyToCollection(sourceGroup);
            continue;
        }
        const TWClass_MeasurementDataTypes* sourceMembers = sourceGroup->MeasurementDataTypes();
        TWClass_MeasurementDataTypes* members = group->MeasurementDataTypes();
        for (qsizetype m = 0; m < sourceMembers->Count(); ++m) {
            const TWClass_MeasurementDataType* sourceMember = sourceMembers->DataType(m);
            if (!sourceMember)
                continue;
            TWClass_MeasurementDataType* member = nullptr;
            for (qsizetype i = 0; i < members->Count() && !member; ++i) {
                if (members->DataType(i) && members->DataType(i)->Descriptor() == sourceMember->Descriptor())
                    member = members->DataType(i);
            }
            if (member)
                MergeDataType(destinationDescription, *sourceMember, *member);
            else
                members->AddClassCopyToCollection(sourceMember);
        }
    }
}

} // namespace TWMeasurementDescriptionTransferDetail

TWClass_MeasurementDataType* TWClass_MeasurementDescription::DATATYPE_COMPLEX_AddDataType(
    TWClass_MeasurementDataTypes& destination, const TWClass_MeasurementDescription& source,
    const TWClass_FieldDefs* selectedFields, const TWClass_MeasurementDataType& sourceDataType)
{
    auto* copy =
        static_cast<TWClass_MeasurementDataType*>(destination.AddClassCopyToCollection(&sourceDataType));
    if (selectedFields)
        copy->MESPARAM_DATTYPE_ReduceOnFieldDefs(*selectedFields);
    // The copy's ids follow the highest id here; an id the source used is never reused.
    copy->MESPARAM_COMPLEX_PARAMID_ClearAll();
    copy->MESPARAM_COMPLEX_PARAMID_Actualize(COMPLEX_PARAMID_GetLast());
    for (TWClass_MeasurementDataType* member : copy->COMPLEX_GetPointer())
        member->CalcFormulas()->DeaktivateAll();
    DATATYPE_COMPLEX_UpdateInvTypes(source, *copy);
    return copy;
}

TWClass_MeasurementDataType* TWClass_MeasurementDescription::DATATYPE_COMPLEX_AddDataType(
    const TWClass_MeasurementDescription& source, const TWClass_FieldDefs* selectedFields,
    const TWClass_MeasurementDataType& sourceDataType)
{
    return DATATYPE_COMPLEX_AddDataType(*DataTypes(), source, selectedFields, sourceDataType);
}

void TWClass_MeasurementDescription::DATATYPE_COMPLEX_AddToSystemConfiguration(
    const TWClass_MeasurementDescription& source, const TWClass_MeasurementDataType& sourceDataType)
{
    using namespace TWMeasurementDescriptionTransferDetail;
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString folder =
        config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
    if (folder.isEmpty() || !QDir(folder).exists())
        throw EBorlexError::CreateResFmt(TextFolderMissing, {folder});
    // The investigation types change with the added data type; a failed save puts them back as
    // they were, so that the description in memory stays the one on disk.
    const std::unique_ptr<TW_Borlex> invTypesBefore = InvTypes()->CreateCopy();
    TWClass_MeasurementDataType* added = DATATYPE_COMPLEX_AddDataType(source, nullptr, sourceDataType);
    try {
        DESCRIPTION_SaveToFolder(folder);
    } catch (...) {
        DataTypes()->FreeCollectionItem(added);
        DataTypes()->SetSortIDsByOrder();
        InvTypes()->AssignClass(invTypesBefore.get());
        throw;
    }
}

void TWClass_MeasurementDescription::DATATYPE_COMPLEX_ExtendDataType(
    const TWClass_MeasurementDataType& source, TWClass_MeasurementDataType& destination,
    TWClass_FieldDefs* addedFields, const TWClass_FieldDefs* selectedFields)
{
    uint32_t counter = COMPLEX_PARAMID_GetLast();
    const auto candidates = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    if (selectedFields)
        candidates->AppendFields(*selectedFields, {});
    else
        source.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*candidates, dtfltp_ParametersOnly);
    TWClass_MeasurementParameterGroups* groups = destination.MeasurementParameterGroups();
    for (qsizetype i = 0; i < candidates->Count(); ++i) {
        const TWClass_FieldDef* candidate = candidates->FieldDef(i);
        if (!candidate || destination.MESPARAM_DATTYPE_HasField(candidate->Field_Name()))
            continue;
        TWClass_MeasurementParameterGroup* group = groups->GROUPS_FindGroup(candidate->Field_Grp());
        if (!group) {
            const TWClass_MeasurementParameterGroup* sourceGroup =
                source.MeasurementParameterGroups()->GROUPS_FindGroup(candidate->Field_Grp());
            if (!sourceGroup)
                continue;
            group = static_cast<TWClass_MeasurementParameterGroup*>(
                groups->AddClassCopyToCollection(sourceGroup));
            group->ParamDefs()->FreeAll();
        }
        TWClass_FieldDefs* fields = group->ParamDefs();
        auto* field = static_cast<TWClass_FieldDef*>(fields->AddClassCopyToCollection(candidate));
        field->SetParam_ID(++counter);
        uint16_t highest = 0;
        for (qsizetype f = 0; f < fields->Count(); ++f) {
            if (const TWClass_FieldDef* other = fields->FieldDef(f))
                highest = std::max(highest, other->Field_Cnt());
        }
        field->SetField_Cnt(static_cast<uint16_t>(highest + 1));
        if (addedFields)
            addedFields->AddClassCopyToCollection(field);
    }
}

void TWClass_MeasurementDescription::DESCRIPTION_COMPLEX_UpdateDataType(
    const TWClass_MeasurementDescription& source, const TWClass_MeasurementDataType& sourceDataType,
    TWClass_MeasurementDataType& destination)
{
    TWMeasurementDescriptionTransferDetail::MergeDataType(*this, sourceDataType, destination);
    DATATYPE_COMPLEX_UpdateInvTypes(source, destination);
}

void TWClass_MeasurementDescription::DESCRIPTION_SYSTEM_Update(
    const TWClass_MeasurementDescription& source, const TWClass_DictionaryRegistration* sourceDicREG,
    const QString& destinationFolder, const QString& sourceFolder,
    TWClass_DictionaryRegistration& destinationDicREG)
{
    // A package that holds a descriptor twice cannot be merged by descriptor.
    source.DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();
    TBorlexStringList descriptors;
    source.DATATYPE_COMPLEX_GetList(descriptors);
    for (int i = 0; i < descriptors.Count(); ++i) {
        const TWClass_MeasurementDataType* own = DATATYPE_COMPLEX_FindDataType(descriptors[i]);
        const TWClass_MeasurementDataType* imported = source.DATATYPE_COMPLEX_FindDataType(descriptors[i]);
        if (!own || !imported)
            continue;
        if (own->INFO_IsRootDataType() && imported->INFO_IsSubDatType())
            throw EBorlexError::CreateResFmt(8773, {imported->DisplayNameUIWithDescriptor()});
        if (own->INFO_IsSubDatType() && imported->INFO_IsRootDataType())
            throw EBorlexError::CreateResFmt(8772, {imported->DisplayNameUIWithDescriptor()});
    }

    // The merge goes into a copy, which replaces the description only once the dictionaries the
    // merged data types need were copied too: a failure leaves the description as it was.
    const auto merged = std::unique_ptr<TWClass_MeasurementDescription>(
        static_cast<TWClass_MeasurementDescription*>(CreateCopy().release()));
    const TWClass_MeasurementDataTypes* roots = source.DataTypes();
    for (qsizetype i = 0; i < roots->Count(); ++i) {
        const TWClass_MeasurementDataType* root = roots->DataType(i);
        if (!root)
            continue;
        if (TWClass_MeasurementDataType* own = merged->DATATYPE_ROOT_FindDataType(root->Descriptor()))
            merged->DESCRIPTION_COMPLEX_UpdateDataType(source, *root, *own);
        else
            merged->DATATYPE_COMPLEX_AddDataType(source, nullptr, *root);
    }
    TBorlexStringList dictionaries;
    dictionaries.SetSorted(true);
    merged->DICT_COMPLEX_GetList(dictionaries);
    if (dictionaries.Count() > 0) {
        destinationDicREG.CopyDictionariesByList(dictionaries.ToQStringList(), sourceDicREG,
                                                 destinationFolder, sourceFolder);
        destinationDicREG.SaveDictionaryRegistration(destinationFolder);
    }
    InvTypes()->MoveCollectionItems(merged->InvTypes());
    DataTypes()->MoveCollectionItems(merged->DataTypes());
}

void TWClass_MeasurementDescription::DESCRIPTION_RemoveUselessDataTypes(
    const TWClass_ObjectTypeDefinitions& objectTypeDefinitions, const QString& objectType)
{
    TBorlexStringList kept;
    kept.SetCaseSensitive(true);
    DATATYPE_ROOT_ObjectTypesDataTypes(objectTypeDefinitions, {objectType}, kept);
    TWClass_MeasurementDataTypes* roots = DataTypes();
    for (qsizetype i = roots->Count() - 1; i >= 0; --i) {
        const TWClass_MeasurementDataType* root = roots->DataType(i);
        if (root && kept.IndexOf(root->Descriptor()) < 0)
            roots->AtFree(i);
    }
    roots->SetSortIDsByOrder();
    InvTypes()->CheckRelations();
}

void TWClass_MeasurementDescription::DATATYPE_AddEmptyDataTypeSampleImport(const QString& invType)
{
    using namespace TWMeasurementDescriptionTransferDetail;
    const QString descriptor = QString::fromUtf16(SampleImportDataType);
    auto* dataType = DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    dataType->SetDisplayNameCLDefault(LocalizedString(TextWithoutImport));
    dataType->SetOptions((1u << TWClass_MeasurementDataType::dtopt_WithoutDateTime) |
                         (1u << TWClass_MeasurementDataType::dtopt_WithoutName));
    TWClass_MeasurementInvType* type = InvTypes()->FindInvType(invType);
    if (!type) {
        type = InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
        type->SetDescriptor(invType);
    }
    type->DataTypes()->AddString(descriptor);
}

void TWClass_MeasurementDescription::API_AddMeasurementDescription(
    const QString& invType, const TWClass_MeasurementDescription& source)
{
    if (invType.isEmpty())
        return;
    if (const TWClass_MeasurementInvType* sourceInvType = source.InvTypes()->FindInvType(invType))
        InvTypes()->AddClassCopyToCollection(sourceInvType);
    TBorlexStringList dataTypes;
    source.InvTypes()->API_GetDataTypesForInvType(invType, dataTypes, mprt_Unknown);
    for (int i = 0; i < dataTypes.Count(); ++i) {
        if (DATATYPE_ROOT_FindDataType(dataTypes[i]))
            continue;
        if (const TWClass_MeasurementDataType* root = source.DATATYPE_ROOT_FindDataType(dataTypes[i]))
            DataTypes()->AddClassCopyToCollection(root);
    }
}

void TWClass_MeasurementDescription::CalculateDataTypeDiffs(const TWClass_MeasurementDescription& source,
                                                            const TBorlexStringList& dataTypes,
                                                            TWClass_MeasurementDataTypeDiffs& diffs) const
{
    for (int i = 0; i < dataTypes.Count(); ++i) {
        const TWClass_MeasurementDataType* sourceDataType =
            source.DATATYPE_COMPLEX_FindDataType(dataTypes[i]);
        if (sourceDataType && !DATATYPE_COMPLEX_FindDataType(dataTypes[i]))
            diffs.AddDiff(measdtdt_DataTypeMissing,
                          sourceDataType->DisplayNameUILocalized() + u" ["_s + dataTypes[i] + u']',
                          u'(' + LocalizedString(1733) + u')', LocalizedString(5170));
    }
    for (int i = 0; i < dataTypes.Count(); ++i) {
        const TWClass_MeasurementDataType* sourceDataType =
            source.DATATYPE_COMPLEX_FindDataType(dataTypes[i]);
        const TWClass_MeasurementDataType* own = DATATYPE_COMPLEX_FindDataType(dataTypes[i]);
        if (!sourceDataType || !own)
            continue;
        const auto found = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypeDiffs>();
        own->CalculateDataTypeDiffs(*sourceDataType, *found);
        diffs.AddCollectionClassItems(found.get());
    }
}
