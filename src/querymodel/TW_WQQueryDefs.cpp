/*
 * Binds the list to its item class, which is named once for the collection itself and once in the
 * collection options, so a change to one needs the other.
 */
#include "querymodel/TW_WQQueryDefs.h"

#include "foundation/model/TCollectionOptions.h"
#include "querymodel/TW_WQQueryDef.h"

BORLEX_CLASS_IMPL(TWClass_WQQueryDefs, TW_Borlex)

void TWClass_WQQueryDefs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQQueryDef::StaticClass());
}

void TWClass_WQQueryDefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQQueryDef::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 0;
}

TWClass_WQQueryDef* TWClass_WQQueryDefs::Item(qsizetype index) const
{
    // Null when the entry is of another class.
    return dynamic_cast<TWClass_WQQueryDef*>(At(index));
}
