/*
 * Sets up a list of portal links that may be empty and whose title depends on its place in the
 * tree. InitProperties() ties the collection to TWClass_FavouredURL, and the options, the typed
 * lookup and the add method work with that same item class.
 */
#include "querymodel/TW_FavouredURLs.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_FavouredQueryURLs.h"
#include "querymodel/TW_FavouredURL.h"

BORLEX_CLASS_IMPL(TWClass_FavouredURLs, TW_Borlex)

void TWClass_FavouredURLs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_FavouredURL::StaticClass());
}

void TWClass_FavouredURLs::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7818;
}

void TWClass_FavouredURLs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_FavouredURL::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_FavouredURLs::GetUserClassName() const
{
    // Below a TWClass_FavouredQueryURLs parent the pointer comparison decides: the list that
    // QueryURLs() returns takes text 1062, another list there takes 1091.
    if (const auto* query = dynamic_cast<const TWClass_FavouredQueryURLs*>(ParentBorlex()))
        return LocalizedString(query->QueryURLs() == this ? 1062 : 1091);
    return LocalizedString(5818);
}

TWClass_FavouredURL* TWClass_FavouredURLs::FavouredURL(qsizetype index) const
{
    // The class test guards the static_cast, so a null item or one of a foreign class comes back
    // as nullptr.
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_FavouredURL::StaticClass()) ? static_cast<TWClass_FavouredURL*>(item)
                                                                           : nullptr;
}

TWClass_FavouredURL* TWClass_FavouredURLs::AddFavouredURL()
{
    return AddClassToCollection<TWClass_FavouredURL>();
}
