/*
 * Keeps a collection of map object links and finds one by index or by layer name, with a null
 * result where nothing fits.
 */
#include "gis/query/TW_VEZO_MapObjectLinks.h"

#include "gis/query/TW_VEZO_MapObjectLink.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_MapObjectLinks, TW_Borlex)

void TWClass_VEZO_MapObjectLinks::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_MapObjectLink::StaticClass());
}

void TWClass_VEZO_MapObjectLinks::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_VEZO_MapObjectLink::StaticClass();
    // A layout without a single link is valid, so no item is demanded.
    options.MinItemCount = 0;
}

QString TWClass_VEZO_MapObjectLinks::GetUserClassName() const
{
    return LocalizedString(10082);
}

TWClass_VEZO_MapObjectLink* TWClass_VEZO_MapObjectLinks::Link(qsizetype index) const
{
    // The index is tested before the collection is asked: with two links, -1 and 2 both give null.
    // An item of another class gives null too, so callers must test the result.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_VEZO_MapObjectLink::StaticClass())
               ? static_cast<TWClass_VEZO_MapObjectLink*>(item)
               : nullptr;
}

TWClass_VEZO_MapObjectLink* TWClass_VEZO_MapObjectLinks::AddLink()
{
    return AddClassToCollection<TWClass_VEZO_MapObjectLink>();
}

TWClass_VEZO_MapObjectLink* TWClass_VEZO_MapObjectLinks::FindLinkForLayer(const QString& displayName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_VEZO_MapObjectLink* link = Link(i);
        // Link may return null, hence the test before the name is read. Of two links with the same
        // name, the later one is never reached.
        if (link && link->ConnectionLayer().compare(displayName, Qt::CaseInsensitive) == 0)
            return link;
    }
    return nullptr;
}
