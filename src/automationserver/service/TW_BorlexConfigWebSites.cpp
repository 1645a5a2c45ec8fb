#include "automationserver/service/TW_BorlexConfigWebSites.h"

#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_BorlexConfigWebSites, TW_Borlex)

void TWClass_BorlexConfigWebSites::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BorlexConfigWebSite::StaticClass());
}

void TWClass_BorlexConfigWebSites::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_BorlexConfigWebSite::StaticClass();
    options.MinItemCount = 0;
}

QString TWClass_BorlexConfigWebSites::GetUserClassName() const
{
    return LocalizedString(8218);
}

TWClass_BorlexConfigWebSite* TWClass_BorlexConfigWebSites::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_BorlexConfigWebSite::StaticClass())
               ? static_cast<TWClass_BorlexConfigWebSite*>(item)
               : nullptr;
}

TWClass_BorlexConfigWebSite* TWClass_BorlexConfigWebSites::AddItem()
{
    return AddClassToCollection<TWClass_BorlexConfigWebSite>();
}

TWClass_BorlexConfigWebSite* TWClass_BorlexConfigWebSites::ByName(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_BorlexConfigWebSite* site = Item(i); site && site->Name() == name)
            return site;
    }
    return nullptr;
}
