#include "automationserver/service/TW_HTTP_UserSnippets.h"

#include "automationserver/service/TW_HTTP_UserSnippet.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_HTTP_UserSnippets, TW_Borlex)

void TWClass_HTTP_UserSnippets::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_HTTP_UserSnippet::StaticClass());
}

void TWClass_HTTP_UserSnippets::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_HTTP_UserSnippet::StaticClass();
    options.MinItemCount = 0;
}

QString TWClass_HTTP_UserSnippets::GetUserClassName() const
{
    return LocalizedString(10114);
}

TWClass_HTTP_UserSnippet* TWClass_HTTP_UserSnippets::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_HTTP_UserSnippet::StaticClass())
               ? static_cast<TWClass_HTTP_UserSnippet*>(item)
               : nullptr;
}

TWClass_HTTP_UserSnippet* TWClass_HTTP_UserSnippets::AddItem()
{
    return AddClassToCollection<TWClass_HTTP_UserSnippet>();
}

TWClass_HTTP_UserSnippet* TWClass_HTTP_UserSnippets::ById(const QString& id) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_HTTP_UserSnippet* snippet = Item(i); snippet && snippet->id() == id)
            return snippet;
    }
    return nullptr;
}
