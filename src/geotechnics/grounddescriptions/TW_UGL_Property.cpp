/*
 * Stores one property value of a ground type and resolves its meaning through the configuration.
 * The path runs from the enclosing ground type to its configured counterpart, then to the link
 * with the same GUID and the property behind it. Nothing is cached, so name and required flags
 * follow a change of ground type at once.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Identifiers.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

BORLEX_CLASS_IMPL(TWClass_UGL_Property, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Properties, TW_Borlex)

void TWClass_UGL_Property::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropPropertyGUID);
    InitProperty<TW_PropertyString>(PropPropValue);
    // Two identifiers are kept apart: the 16-bit PropertyGUID selects the configured property,
    // while this generated string identifies the single value.
    if (InitProperty<TW_PropertyString>(PropUGL_PropertyGUID))
        RefreshGUID();
}

QString TWClass_UGL_Property::GetUserClassName() const
{
    return PropertyName();
}

void TWClass_UGL_Property::RefreshGUID()
{
    SetPVString(PropUGL_PropertyGUID, Ext_NewGUIDString());
}

TWClass_UGL_Conf_PropertyLink* TWClass_UGL_Property::ConfLink() const
{
    const TWClass_UGL_GroundType* groundType = UGL_FindParent<TWClass_UGL_GroundType>(this);
    const TWClass_UGL_Conf_GroundType* configured = groundType ? groundType->ConfGroundType() : nullptr;
    // Null when the ground type, its configuration or the link is absent; the methods below each
    // handle that case.
    return configured ? configured->UGL_Conf_PropertyLinks()->FindByGUID(PropertyGUID()) : nullptr;
}

TWClass_UGL_Conf_Property* TWClass_UGL_Property::ConfProperty() const
{
    const TWClass_UGL_Conf_PropertyLink* link = ConfLink();
    return link ? link->UGL_Conf_Property() : nullptr;
}

bool TWClass_UGL_Property::MainRequired() const
{
    const TWClass_UGL_Conf_PropertyLink* link = ConfLink();
    // A value whose link cannot be resolved counts as not required, here and in SubRequired.
    return link && link->MainRequired();
}

bool TWClass_UGL_Property::SubRequired() const
{
    const TWClass_UGL_Conf_PropertyLink* link = ConfLink();
    return link && link->SubRequired();
}

QString TWClass_UGL_Property::PropertyName() const
{
    const TWClass_UGL_Conf_Property* property = ConfProperty();
    // Without configuration the number stands in for the name, so property 17 shows as "17".
    return property ? property->Name() : QString::number(PropertyGUID());
}

void TWClass_UGL_Properties::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Property::StaticClass());
}

TWClass_UGL_Property* TWClass_UGL_Properties::Item(qsizetype index) const
{
    return static_cast<TWClass_UGL_Property*>(CollectionItemClass(index));
}

TWClass_UGL_Property* TWClass_UGL_Properties::FindByGUID(uint16_t guid) const
{
    // The search value is wrapped as Word16 to match the type InitProperties gives this property.
    return static_cast<TWClass_UGL_Property*>(
        CollectionClassItemByValue(TWClass_UGL_Property::PropPropertyGUID, TWVariant::FromWord16(guid)));
}
