#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_InputPropertyDependence, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_InputPropertyDependencies, TW_Borlex)

void TWClass_InputPropertyDependence::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyByte>(PropPropertyDependenceType);
    InitProperty<TW_PropertyString>(PropExpression);
}

QString TWClass_InputPropertyDependence::GetUserClassName() const
{
    return TextOrLocalized(Name(), 1042);
}

void TWClass_InputPropertyDependencies::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_InputPropertyDependence::StaticClass());
}

QString TWClass_InputPropertyDependencies::GetUserClassName() const
{
    return LocalizedString(4129);
}

void TWClass_InputPropertyDependencies::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_InputPropertyDependence::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
}

TWClass_InputPropertyDependence* TWClass_InputPropertyDependencies::Dependence(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_InputPropertyDependence::StaticClass())
               ? static_cast<TWClass_InputPropertyDependence*>(item)
               : nullptr;
}
