/*
 * Sets up a collection of TWClass_Selector items and describes it to the collection editor. Lookup
 * by index and adding give typed access, which TWClass_PreSelection uses for its loops.
 */
#include "querymodel/TW_Selectors.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_Selector.h"

BORLEX_CLASS_IMPL(TWClass_Selectors, TW_Borlex)

void TWClass_Selectors::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Selector::StaticClass());
}

QString TWClass_Selectors::GetUserClassName() const
{
    return LocalizedString(3322);
}

void TWClass_Selectors::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_Selector::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    // The same number as ClassChangeMsg() returns; keep the two equal when changing one.
    options.PropsMsg = 203;
    options.HintRes = 3256;
}

TWClass_Selector* TWClass_Selectors::Item(qsizetype index) const
{
    // Gives nullptr for an item of another class, which is why the loops in TWClass_PreSelection
    // test each selector.
    return dynamic_cast<TWClass_Selector*>(At(index));
}

TWClass_Selector* TWClass_Selectors::AddSelector()
{
    return AddClassToCollection<TWClass_Selector>();
}
