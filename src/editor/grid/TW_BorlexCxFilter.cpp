#include "editor/grid/TW_BorlexCxFilter.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_BorlexCxFilter, TW_Borlex)

void TWClass_BorlexCxFilter::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFilterHex);
    InitProperty<TW_PropertyString>(PropFilterText);
}
