/*
 * Manages one list of data-sequence types and searches across the names nested in them. Searches
 * walk two levels, first the types and then each type's names, and pass over missing items on
 * both. FindSNDName strips a known prefix before it compares, whereas the uniqueness checks
 * compare the text exactly as given apart from case. The list's title depends on which of the
 * parent holder's lists it is, and the editing buttons on the system configuration.
 */
#include "schema/datasequences/TW_DataSequenceTypes.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DataSequenceTypes, TW_Borlex)

namespace TWDataSequenceTypesDetail {

// Whether any name of the list's types has the value in the property (ignoring case).
bool NameValueUsed(const TWClass_DataSequenceTypes& list, uint8_t ident, const QString& value,
                   const TW_Borlex* except)
{
    // The property number in ident selects which text is compared, so one loop serves both
    // uniqueness checks. The entry in except is recognised by its address, which lets an entry
    // keep its own value; with null, no entry is left out.
    for (qsizetype t = 0; t < list.Count(); ++t) {
        const TWClass_DataSequenceType* type = list.DataSequenceType(t);
        const TWClass_DataSequenceNameObjs* names = type ? type->DataSequenceNameObjs() : nullptr;
        for (qsizetype n = 0; names && n < names->Count(); ++n) {
            const TWClass_DataSequenceNameObj* name = names->NameObj(n);
            // An empty value is compared like any other: it counts as used as soon as another
            // entry has an empty text in this property.
            if (name && name != except && name->GetPVString(ident).compare(value, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace TWDataSequenceTypesDetail

void TWClass_DataSequenceTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DataSequenceType::StaticClass());
}

void TWClass_DataSequenceTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Each pointer is tested before the next is followed; without a configuration the buttons are
    // hidden.
    if (config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit()) {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
        options.CollectionFrameButton =
            TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Delete;
    } else {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
    }
    options.CollectionClass = &TWClass_DataSequenceType::StaticClass();
    options.HintRes = 8696;
    options.MinItemCount = 0;
}

void TWClass_DataSequenceTypes::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                 TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

QString TWClass_DataSequenceTypes::GetUserClassName() const
{
    // The cast also gives null for a list without a parent, which then gets the general title.
    const auto* holder = dynamic_cast<const TWClass_DataSequenceTypesHolder*>(ParentBorlex());
    if (!holder)
        return LocalizedString(8696);
    // This test has to stay ahead of the comparisons below: without IsW1 each list of the holder
    // has title 3350, even the CPT list.
    if (!holder->IsW1())
        return LocalizedString(3350);
    // The list finds its own role by comparing addresses with the holder's lists, not by its
    // content.
    if (holder->DataSequenceTypesCPT() == this)
        return LocalizedString(9321);
    if (holder->DataSequenceTypesDP() == this)
        return LocalizedString(3349);
    if (holder->DataSequenceTypesGD() == this)
        return LocalizedString(3350);
    return LocalizedString(8696);
}

TWClass_DataSequenceType* TWClass_DataSequenceTypes::DataSequenceType(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_DataSequenceType::StaticClass())
               ? static_cast<TWClass_DataSequenceType*>(item)
               : nullptr;
}

QString TWClass_DataSequenceTypes::PrepareSNDName(const QString& fullSNDName)
{
    // At most one prefix is removed and its case must match: "_GDS:Temp" becomes "Temp", while
    // "_gds:Temp" and names with other prefixes come back unchanged.
    for (const QString& prefix : {u"_DPLE:"_s, u"_DPBE:"_s, u"_DPHE:"_s, u"_GDS:"_s}) {
        if (fullSNDName.startsWith(prefix))
            return fullSNDName.mid(prefix.size());
    }
    return fullSNDName;
}

TWClass_DataSequenceType* TWClass_DataSequenceTypes::FindSNDName(const QString& sndName) const
{
    // The prefix is cut off before the search, so "_GDS:Temp" and "Temp" find the same type. When
    // several types contain the name, the first in list order wins.
    const QString name = PrepareSNDName(sndName);
    for (qsizetype t = 0; t < Count(); ++t) {
        TWClass_DataSequenceType* type = DataSequenceType(t);
        const TWClass_DataSequenceNameObjs* names = type ? type->DataSequenceNameObjs() : nullptr;
        for (qsizetype n = 0; names && n < names->Count(); ++n) {
            const TWClass_DataSequenceNameObj* entry = names->NameObj(n);
            if (entry && entry->GetUserClassName().compare(name, Qt::CaseInsensitive) == 0)
                return type;
        }
    }
    return nullptr;
}

// Uniqueness covers the names of all types in this list, not just those of one type; other lists
// of the holder are not searched.
bool TWClass_DataSequenceTypes::CheckUniqueSNDName(const QString& name, const TW_Borlex* except) const
{
    return !TWDataSequenceTypesDetail::NameValueUsed(*this, TWClass_DataSequenceNameObj::PropSNDName, name,
                                                     except);
}

// Follows the same rules as the name check, including the treatment of empty texts, but compares
// the identifier property.
bool TWClass_DataSequenceTypes::CheckUniqueCUWA_ID(const QString& id, const TW_Borlex* except) const
{
    return !TWDataSequenceTypesDetail::NameValueUsed(*this, TWClass_DataSequenceNameObj::PropCUWA_ID, id,
                                                     except);
}
