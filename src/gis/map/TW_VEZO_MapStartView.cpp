/*
 * Gives a new start view the full extent and a scale of 25000, each written only when InitProperty
 * returns true for that property.
 */
#include "gis/map/TW_VEZO_MapStartView.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_MapStartView, TW_Borlex)

void TWClass_VEZO_MapStartView::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropStartViewType))
        SetStartViewType(svt_FullExtent);
    // The centre gets no default here, so a view switched to svt_Userdefined needs both
    // coordinates set by its caller.
    InitProperty<TW_PropertyReal>(PropCenterX);
    InitProperty<TW_PropertyReal>(PropCenterY);
    if (InitProperty<TW_PropertyInt32>(PropScaleValue))
        SetScaleValue(25000);
}

void TWClass_VEZO_MapStartView::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10778;
}

QString TWClass_VEZO_MapStartView::GetUserClassName() const
{
    return LocalizedString(10201);
}
