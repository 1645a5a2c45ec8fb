/*
 * Stores which page a page-change link leads to and whether only the image is wanted; the reader
 * of the action limits it to the four known values.
 */
#include "automation/links/TW_WLGoToPage.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLGoToPage, TW_Borlex)

void TWClass_WLGoToPage::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropGoToPageAction))
        SetGoToPageAction(TGoToPageAction::gotopa_first);
    InitProperty<TW_PropertyByte>(PropCreateImageOnly);
}

QString TWClass_WLGoToPage::GetUserClassName() const
{
    return LocalizedString(5918);
}

TGoToPageAction TWClass_WLGoToPage::GoToPageAction() const
{
    const uint8_t value = GetPVByte(PropGoToPageAction);
    // The stored byte can hold more than the enumeration has: 2 gives gotopa_next, 7 gives
    // gotopa_last. Callers can therefore switch over the four values without a default.
    return value <= 3 ? static_cast<TGoToPageAction>(value) : TGoToPageAction::gotopa_last;
}
