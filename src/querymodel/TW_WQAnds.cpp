/*
 * Keeps the conditions of a where tree group as a typed collection. The item class is named twice,
 * once when the properties are set up and once in the collection options, and Item casts to it, so
 * all three must agree. No minimum count is asked for, so a group may be empty.
 */
#include "querymodel/TW_WQAnds.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQAnd.h"

BORLEX_CLASS_IMPL(TWClass_WQAnds, TW_Borlex)

void TWClass_WQAnds::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQAnd::StaticClass());
}

QString TWClass_WQAnds::GetUserClassName() const
{
    return LocalizedString(3471);
}

void TWClass_WQAnds::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQAnd::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 306;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

TWClass_WQAnd* TWClass_WQAnds::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_WQAnd*>(At(index));
}
