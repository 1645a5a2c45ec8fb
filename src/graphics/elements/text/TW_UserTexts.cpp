/*
 * Manages the free texts of a chart as a collection of one item class. InitProperties loads the
 * items, GetCollectionClassInfo tells the collection editor how to treat them, and UserText gives
 * typed access by index.
 */
#include "graphics/elements/text/TW_UserTexts.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/TW_UserText.h"

BORLEX_CLASS_IMPL(TWClass_UserTexts, TW_Borlex)

void TWClass_UserTexts::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UserText::StaticClass());
}

QString TWClass_UserTexts::GetUserClassName() const
{
    return LocalizedString(3463);
}

void TWClass_UserTexts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Follows the base call so that these values replace the ones set there. The class must match
    // the one passed to LoadClassCollection.
    options.CollectionClass = &TWClass_UserText::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 201;
    options.HintRes = 3256;
    // An empty collection is allowed, so the last text can be deleted.
    options.MinItemCount = 0;
}

TWClass_UserText* TWClass_UserTexts::UserText(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The class is tested before the static_cast, so a missing item or one of another class gives
    // null and callers must check for it.
    return item && item->InheritsFrom(TWClass_UserText::StaticClass()) ? static_cast<TWClass_UserText*>(item)
                                                                       : nullptr;
}
