#include "editor/grid/TW_BorlexCxView.h"

#include "editor/grid/TW_BorlexCxColumns.h"
#include "editor/grid/TW_BorlexCxFilter.h"
#include "editor/grid/TW_BorlexCxFilters.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexCxView, TW_Borlex)

void TWClass_BorlexCxView::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropViewName);
    InitBorlexClass<TWClass_BorlexCxColumns>(PropColumns);
    InitBorlexClass<TWClass_BorlexCxFilter>(PropFilter);
    InitProperty<TW_PropertyByte>(PropFilterActive);
    InitBorlexClass<TWClass_BorlexCxFilters>(PropMRUFilters);
    InitProperty<TW_PropertyByte>(PropFooterVisible);
    InitProperty<TW_PropertyByte>(PropGroupByBoxVisible);
    InitProperty<TW_PropertyByte>(PropShortNamesInHeader);
    InitProperty<TW_PropertyByte>(PropFieldUnitsInHeader);
}

TWClass_BorlexCxColumns* TWClass_BorlexCxView::Columns() const
{
    return static_cast<TWClass_BorlexCxColumns*>(GetChildObject(PropColumns));
}

TWClass_BorlexCxFilter* TWClass_BorlexCxView::Filter() const
{
    return static_cast<TWClass_BorlexCxFilter*>(GetChildObject(PropFilter));
}

TWClass_BorlexCxFilters* TWClass_BorlexCxView::MRUFilters() const
{
    return static_cast<TWClass_BorlexCxFilters*>(GetChildObject(PropMRUFilters));
}

QString TWClass_BorlexCxView::AutoSaveUserViewGUIName()
{
    return u'<' + LocalizedString(8808) + u'>';
}

QString TWClass_BorlexCxView::GUIViewName() const
{
    return IsAutoSaveUserView() ? AutoSaveUserViewGUIName() : ViewName();
}

QString TWClass_BorlexCxView::HeaderNamesMenuCaption() const
{
    return LocalizedStringUpperFirst(ShortNamesInHeader() ? 6301 : 6312);
}

QString TWClass_BorlexCxView::HeaderUnitsMenuCaption() const
{
    return LocalizedStringUpperFirst(FieldUnitsInHeader() ? 5291 : 5290);
}

void TWClass_BorlexCxView::Reset()
{
    const QString name = ViewName();
    const bool shortNames = ShortNamesInHeader();
    const bool units = FieldUnitsInHeader();
    ResetProperties();
    SetViewName(name);
    SetShortNamesInHeader(shortNames);
    SetFieldUnitsInHeader(units);
}
