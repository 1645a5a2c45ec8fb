#include "foundation/model/TW_BorlexCollection.h"

#include "foundation/model/TW_String.h"
#include "foundation/text/TBorlexStringList.h"

BORLEX_CLASS_IMPL(TWClass_BorlexCollection, TW_Borlex)

void TWClass_BorlexCollection::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TW_Borlex::StaticClass());
}

void TWClass_BorlexCollection::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.CollectionClass = &TW_Borlex::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

void TWClass_BorlexCollection::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_BorlexCollection::BuildStringCollection(const TBorlexStringList& items)
{
    for (int i = 0; i < items.Count(); ++i)
        AddClassToCollection<TWClass_String>()->SetStringValue(items[i]);
}
