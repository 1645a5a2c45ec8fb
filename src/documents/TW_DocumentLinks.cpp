/*
 * Keeps links in an ordered collection whose item class is named both at set-up and in the
 * collection options, and finds one by a linear scan.
 */
#include "documents/TW_DocumentLinks.h"

#include "documents/TW_DocumentLink.h"
#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_DocumentLinks, TW_Borlex)

void TWClass_DocumentLinks::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DocumentLink::StaticClass());
}

void TWClass_DocumentLinks::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DocumentLink::StaticClass();
}

TWClass_DocumentLink* TWClass_DocumentLinks::Link(qsizetype index) const
{
    // The cast turns an item of another class into null, so callers have to test the result.
    return dynamic_cast<TWClass_DocumentLink*>(CollectionItemClass(index));
}

TWClass_DocumentLink* TWClass_DocumentLinks::AddLink()
{
    return AddClassToCollection<TWClass_DocumentLink>();
}

TWClass_DocumentLink* TWClass_DocumentLinks::FindLink(int32_t documentID) const
{
    // Ids are compared afresh on each call, so a changed ADC_ID needs no index update.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DocumentLink* link = Link(i);
        if (link && link->ADC_ID() == documentID)
            return link;
    }
    return nullptr;
}
