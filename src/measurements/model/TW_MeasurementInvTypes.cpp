/*
 * Keeps the investigation types of a description and answers questions about them by a linear
 * search for the descriptor. The changing methods aim at two rules: an item lists only data types
 * its description finds, and an item with an empty list is freed. Stripping the lists therefore
 * comes before freeing the items, as CheckRelations() shows. Items can also be copied in from
 * another description and are then cut down to what this one holds. Pointers to items must not be
 * kept across a call that frees some.
 */
#include "measurements/model/TW_MeasurementInvTypes.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"

BORLEX_CLASS_IMPL(TWClass_MeasurementInvTypes, TW_Borlex)

void TWClass_MeasurementInvTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MeasurementInvType::StaticClass());
}

void TWClass_MeasurementInvTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_MeasurementInvType::StaticClass();
}

QString TWClass_MeasurementInvTypes::GetUserClassName() const
{
    return LocalizedString(8730);
}

TWClass_MeasurementInvType* TWClass_MeasurementInvTypes::InvType(qsizetype index) const
{
    // The range is tested first, then the class of the item. Inside the loops below, whose index
    // is in range, null thus means an item to skip.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MeasurementInvType::StaticClass())
               ? static_cast<TWClass_MeasurementInvType*>(item)
               : nullptr;
}

TWClass_MeasurementInvType* TWClass_MeasurementInvTypes::FindInvType(const QString& invTypeDescriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementInvType* invType = InvType(i);
        // The first match wins, so of two descriptors that differ only in case the later one is
        // not reached from here.
        if (invType && Ext_SameTextAZ(invType->Descriptor(), invTypeDescriptor))
            return invType;
    }
    return nullptr;
}

QString TWClass_MeasurementInvTypes::GetInvTypeName(const QString& invTypeDescriptor) const
{
    const TWClass_MeasurementInvType* invType = FindInvType(invTypeDescriptor);
    return invType ? invType->DisplayNameCLDefault() : QString();
}

TMesPointRegType TWClass_MeasurementInvTypes::GetRegType(const QString& invTypeDescriptor) const
{
    const TWClass_MeasurementInvType* invType = FindInvType(invTypeDescriptor);
    return invType ? invType->GetRegTyp() : mprt_Unknown;
}

int32_t TWClass_MeasurementInvTypes::GetRegTabType(const QString& invTypeDescriptor) const
{
    // A missing investigation type and one with an unknown registration both end as 0; a caller
    // that must tell them apart has to use FindInvType().
    return RegTabTypeOf(GetRegType(invTypeDescriptor));
}

int32_t TWClass_MeasurementInvTypes::RegTabTypeOf(TMesPointRegType regType)
{
    switch (regType) {
    case mprt_LocReg:
        return 1;
    case mprt_FilReg:
        return 8;
    case mprt_PrbReg:
        return 9;
    default:
        return 0;
    }
}

bool TWClass_MeasurementInvTypes::InvTypeHasDataType(const QString& invTypeDescriptor,
                                                     const QString& dataTypeDescriptor) const
{
    const TWClass_MeasurementInvType* invType = FindInvType(invTypeDescriptor);
    return invType && invType->HasDataType(dataTypeDescriptor);
}

bool TWClass_MeasurementInvTypes::HasDataType(const QString& dataTypeDescriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementInvType* invType = InvType(i);
        if (invType && invType->HasDataType(dataTypeDescriptor))
            return true;
    }
    return false;
}

void TWClass_MeasurementInvTypes::INVTYPES_GetDescListForDatTyp(const QString& dataTypeDescriptor,
                                                                TBorlexStringList& invTypes) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementInvType* invType = InvType(i);
        // The caller's list is not cleared, so entries it already holds stay in front and may
        // appear again.
        if (invType && invType->HasDataType(dataTypeDescriptor))
            invTypes.Add(invType->Descriptor());
    }
}

void TWClass_MeasurementInvTypes::INVTYPES_GetDatTypesForInvTypes(const TBorlexStringList& invTypes,
                                                                  TBorlexStringList& dataTypes) const
{
    for (int i = 0; i < invTypes.Count(); ++i) {
        const TWClass_MeasurementInvType* invType = FindInvType(invTypes[i]);
        const TWClass_StringList* listed = invType ? invType->DataTypes() : nullptr;
        if (!listed)
            continue;
        for (qsizetype d = 0; d < listed->Count(); ++d) {
            const QString descriptor = listed->GetString(d);
            // Checked against everything in the result, including what the caller put there: types
            // listing A, B and B, C give A, B, C.
            if (dataTypes.IndexOf(descriptor) < 0)
                dataTypes.Add(descriptor);
        }
    }
}

void TWClass_MeasurementInvTypes::API_GetDataTypesForInvType(const QString& invTypeDescriptor,
                                                             TBorlexStringList& dataTypes,
                                                             TMesPointRegType regType) const
{
    // Cleared before the lookup, so a missing type or another registration leaves an empty list
    // and no entries of an earlier call.
    dataTypes.Clear();
    const TWClass_MeasurementInvType* invType = FindInvType(invTypeDescriptor);
    // As a filter, mprt_Unknown accepts every registration.
    if (invType && (regType == mprt_Unknown || regType == invType->GetRegTyp()))
        dataTypes.SetText(invType->DataTypes()->Text());
}

bool TWClass_MeasurementInvTypes::AddPossibleInvTypes(const TBorlexStringList& invTypeDescriptors)
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    bool added = false;
    // Without a system description nothing is copied, yet the cleanup after the loop still runs.
    for (int i = 0; system && i < invTypeDescriptors.Count(); ++i) {
        const TWClass_MeasurementInvType* systemInvType =
            system->InvTypes()->FindInvType(invTypeDescriptors[i]);
        // This also catches a descriptor named twice, since the second round finds the copy made
        // by the first.
        if (!systemInvType || FindInvType(invTypeDescriptors[i]))
            continue;
        auto* copy = static_cast<TWClass_MeasurementInvType*>(AddClassCopyToCollection(systemInvType));
        // Must follow the insertion, because the copy looks for its description through its
        // parents. If the system type lists A, B, C and this description finds only B, the copy
        // keeps B and counts as added; if it finds none, the copy is left empty.
        copy->RemoveUselessDataTypes();
        if (copy->DataTypes()->Count() > 0)
            added = true;
    }
    // Frees the copies left empty, and also types that were empty before the call.
    RemoveUselessInvTypes();
    return added;
}

void TWClass_MeasurementInvTypes::RemoveUselessInvTypes()
{
    // Counts down so that freeing an item does not shift those still to be visited.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TWClass_MeasurementInvType* invType = InvType(i);
        // Only an existing list with no entries leads to freeing; an item without a list object
        // stays.
        if (invType && invType->DataTypes() && invType->DataTypes()->Count() == 0)
            AtFree(i);
    }
    // Renumbers after the removals so that the sort ids follow the remaining order.
    SetSortIDsByOrder();
}

void TWClass_MeasurementInvTypes::RemoveUselessDataTypes()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_MeasurementInvType* invType = InvType(i))
            invType->RemoveUselessDataTypes();
    }
}

void TWClass_MeasurementInvTypes::CheckRelations()
{
    // The order matters: a type whose only data type is unknown becomes empty here and is freed by
    // the next call. The other way round it would remain as an empty type.
    RemoveUselessDataTypes();
    RemoveUselessInvTypes();
}

void TWClass_MeasurementInvTypes::CheckComplexDataTypes(const QString& dataTypeDescriptor,
                                                        const TBorlexStringList& complexDescriptors)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementInvType* invType = InvType(i);
        // Only types listing the named data type are completed. For A with the set A, B, a type
        // listing A gains B, while one listing only B stays as it is.
        if (!invType || !invType->HasDataType(dataTypeDescriptor))
            continue;
        TWClass_StringList* listed = invType->DataTypes();
        for (int c = 0; c < complexDescriptors.Count(); ++c) {
            if (!listed->HasString(complexDescriptors[c], false))
                listed->AddString(complexDescriptors[c]);
        }
    }
}

void TWClass_MeasurementInvTypes::UpdateInvTypes(const QString& dataTypeDescriptor,
                                                 const TWClass_MeasurementInvTypes& sourceInvTypes)
{
    for (qsizetype i = 0; i < sourceInvTypes.Count(); ++i) {
        const TWClass_MeasurementInvType* source = sourceInvTypes.InvType(i);
        if (!source || !source->HasDataType(dataTypeDescriptor))
            continue;
        TWClass_MeasurementInvType* invType = FindInvType(source->Descriptor());
        // A copy brings along all data types of the source, including those this description
        // lacks; the last step of the loop strips them.
        if (!invType)
            invType = static_cast<TWClass_MeasurementInvType*>(AddClassCopyToCollection(source));
        if (!invType->HasDataType(dataTypeDescriptor))
            invType->DataTypes()->AddString(dataTypeDescriptor);
        // The data type has to be in this description before the call, otherwise the entry just
        // added is dropped again here. A type left empty is not freed by this method.
        invType->RemoveUselessDataTypes();
    }
}

void TWClass_MeasurementInvTypes::DataTypeDeleted(const TBorlexStringList& complexDescriptors)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementInvType* invType = InvType(i);
        if (!invType)
            continue;
        // The descriptors come from the caller instead of a lookup in the description, so this
        // works even when the data type is already gone from there.
        for (int c = 0; c < complexDescriptors.Count(); ++c)
            invType->DataTypes()->DeleteString(complexDescriptors[c], true);
    }
    // Done after the loop, so that no item is freed while the indexes are in use.
    RemoveUselessInvTypes();
}
