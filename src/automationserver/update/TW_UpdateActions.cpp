/*
 * Describes the collection of one build's update actions: its item class, its caption and that it
 * may be empty.
 */
#include "automationserver/update/TW_UpdateActions.h"

#include "automationserver/update/TW_UpdateAction.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_UpdateActions, TW_Borlex)

void TWClass_UpdateActions::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UpdateAction::StaticClass());
}

QString TWClass_UpdateActions::GetUserClassName() const
{
    return LocalizedString(5655);
}

void TWClass_UpdateActions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_UpdateAction::StaticClass();
    options.MinItemCount = 0;
}

// The cast gives null for an item that is not an update action, so callers have to check the
// result before using it.
TWClass_UpdateAction* TWClass_UpdateActions::Action(qsizetype index) const
{
    return dynamic_cast<TWClass_UpdateAction*>(At(index));
}
