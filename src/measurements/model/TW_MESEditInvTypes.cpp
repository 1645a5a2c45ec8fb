/*
 * Gives typed access to a collection of editor choices, searches it by registration or descriptor,
 * and turns it into a selection list. The searches and the list building reach the items through
 * EditInvType, which can return null, so their loops test each entry before using it. BuildList
 * also reads the editor's last choice from the registry to find the entry to preselect.
 */
#include "measurements/model/TW_MESEditInvTypes.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MESEditInvType.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MESEditInvTypes, TW_Borlex)

void TWClass_MESEditInvTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MESEditInvType::StaticClass());
}

TWClass_MESEditInvType* TWClass_MESEditInvTypes::EditInvType(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    // The class test is what makes the static_cast valid; an item of another class counts as no
    // entry.
    return item && item->InheritsFrom(TWClass_MESEditInvType::StaticClass())
               ? static_cast<TWClass_MESEditInvType*>(item)
               : nullptr;
}

TWClass_MESEditInvType* TWClass_MESEditInvTypes::FindINVType(TMesPointRegType regType) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MESEditInvType* entry = EditInvType(i);
        if (entry && entry->InvTypeRegType() == regType)
            return entry;
    }
    return nullptr;
}

TWClass_MESEditInvType* TWClass_MESEditInvTypes::FindINVType(const QString& invTypeDescriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MESEditInvType* entry = EditInvType(i);
        if (entry && entry->InvTypeDesc() == invTypeDescriptor)
            return entry;
    }
    return nullptr;
}

void TWClass_MESEditInvTypes::FindINVTypeDesc(TMesPointRegType regType, QString& invTypeDescriptor) const
{
    if (const TWClass_MESEditInvType* entry = FindINVType(regType))
        invTypeDescriptor = entry->InvTypeDesc();
}

bool TWClass_MESEditInvTypes::HasInvType(const QString& invTypeDescriptor) const
{
    return FindINVType(invTypeDescriptor) != nullptr;
}

int32_t TWClass_MESEditInvTypes::BuildList(TBorlexStringList& list) const
{
    const QString key = QString::fromUtf16(RegistryKey);
    const QString lastInvType = ExtReg_ReadString(key, QString(), u"LastInvType"_s, QString());
    const int32_t lastSampleType = ExtReg_ReadInteger(key, QString(), u"LastSampleType"_s, 0);
    {
        // The inner block ends the update before the selection is worked out below.
        TBorlexStringListUpdate update(list);
        list.Clear();
        for (qsizetype i = 0; i < Count(); ++i) {
            TWClass_MESEditInvType* entry = EditInvType(i);
            if (!entry)
                continue;
            const QString text = entry->SampleTypeName().isEmpty()
                                     ? entry->InvTypeName()
                                     : entry->InvTypeName() + u" : "_s + entry->SampleTypeName();
            list.AddObject(text, entry);
        }
    }
    // The descriptor must match; the sample type number only ranks the matches. The first match is
    // taken, and a later one replaces it only when its number equals the last choice. With three
    // entries of the wanted descriptor numbered 1, 2 and 3 and a last sample type of 2, selected
    // goes from -1 to 0, then to 1, and stays there.
    int32_t selected = -1;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MESEditInvType* entry = EditInvType(i);
        if (!entry || !Ext_SameTextAZ(entry->InvTypeDesc(), lastInvType))
            continue;
        // Number 0 means no sample type. Such an entry can be the first match but does not
        // displace an earlier one.
        if (entry->SampleTypeNumber() != 0) {
            if (selected < 0 || entry->SampleTypeNumber() == lastSampleType)
                selected = static_cast<int32_t>(i);
        } else if (selected < 0) {
            selected = static_cast<int32_t>(i);
        }
    }
    if (Count() == 0)
        return -1;
    return selected < 0 ? 0 : selected;
}
