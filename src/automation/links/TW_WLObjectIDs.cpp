#include "automation/links/TW_WLObjectIDs.h"

#include "automation/links/TW_WLObjectID.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLObjectIDs, TW_Borlex)

void TWClass_WLObjectIDs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WLObjectID::StaticClass());
}

void TWClass_WLObjectIDs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_WLObjectID::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_WLObjectIDs::GetUserClassName() const
{
    return LocalizedString(5886);
}

TWClass_WLObjectID* TWClass_WLObjectIDs::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_WLObjectID::StaticClass())
               ? static_cast<TWClass_WLObjectID*>(item)
               : nullptr;
}

TWClass_WLObjectID* TWClass_WLObjectIDs::AddItem()
{
    return AddClassToCollection<TWClass_WLObjectID>();
}

void TWClass_WLObjectIDs::SetFromList(const QStringList& list)
{
    while (Count() > 0)
        FreeCollectionItem(At(Count() - 1));
    for (const QString& line : list)
        AddItem()->SetObjectID(line);
}
