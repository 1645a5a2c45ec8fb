/*
 * Keeps a typed list of section references: the collection info fixes the item class, AddRef
 * appends and Ref reads by index.
 */
#include "gis/map/TW_CrossSectionRefs.h"

#include "gis/map/TW_CrossSectionRef.h"

#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_CrossSectionRefs, TW_Borlex)

void TWClass_CrossSectionRefs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_CrossSectionRef::StaticClass());
}

void TWClass_CrossSectionRefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_CrossSectionRef::StaticClass();
    options.MinItemCount = 0;
}

TWClass_CrossSectionRef* TWClass_CrossSectionRefs::Ref(qsizetype index) const
{
    // An index outside the list gives null, as does an item of another class; with two items,
    // index 2 is already outside.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_CrossSectionRef::StaticClass()) ? static_cast<TWClass_CrossSectionRef*>(item)
                                                                               : nullptr;
}

// Does not search for the id first, so adding it twice gives two references. Date, system and
// lines are left to the caller.
TWClass_CrossSectionRef* TWClass_CrossSectionRefs::AddRef(int32_t documentID)
{
    auto* ref = AddClassToCollection<TWClass_CrossSectionRef>();
    ref->SetADC_ID(documentID);
    return ref;
}
