/*
 * Sets up a 3-D object's stored type, points and attribute record as properties, and clears its
 * link to the drawing element separately.
 */
#include "sections/section/TW_World3DObject.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "schema/tables/TW_Record.h"

BORLEX_CLASS_IMPL(TWClass_World3DObject, TW_Borlex)

void TWClass_World3DObject::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropObjectType);
    InitBorlexClass<TWClass_WorldPoints3D>(PropWorldPoints3D);
    InitBorlexClass<TWClass_Record>(PropAttributeRecord);
}

void TWClass_World3DObject::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // The link is a plain member and not a property, so it has to be reset here to start without
    // an element.
    GraphicDrawElement = nullptr;
}

TWClass_WorldPoints3D* TWClass_World3DObject::WorldPoints3D() const
{
    return ChildAs<TWClass_WorldPoints3D>(PropWorldPoints3D);
}

TWClass_Record* TWClass_World3DObject::AttributeRecord() const
{
    return ChildAs<TWClass_Record>(PropAttributeRecord);
}
