/*
 * Sets up a collection whose items are TWClass_PreSelection and gives typed access to them, for
 * lookup by index and for adding.
 */
#include "querymodel/TW_PreSelections.h"

#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_PreSelection.h"

BORLEX_CLASS_IMPL(TWClass_PreSelections, TW_Borlex)

void TWClass_PreSelections::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_PreSelection::StaticClass());
}

QString TWClass_PreSelections::GetUserClassName() const
{
    return LocalizedString(3322);
}

TWClass_PreSelection* TWClass_PreSelections::Item(qsizetype index) const
{
    // The cast yields nullptr for a null item or one of another class, so test the result.
    return dynamic_cast<TWClass_PreSelection*>(At(index));
}

TWClass_PreSelection* TWClass_PreSelections::AddPreSelection()
{
    return AddClassToCollection<TWClass_PreSelection>();
}
