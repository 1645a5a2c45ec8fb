/*
 * Wraps one object pointer and answers questions about it by asking that object, falling back to
 * an empty text, 0.0, null or the base class's language while no object is set.
 */
#include "measurementdata/TW_LoadedBorlexObject.h"

#include "objects/TW_BorlexObject.h"

BORLEX_CLASS_IMPL(TWClass_LoadedBorlexObject, TW_Borlex)

TWClass_LoadedBorlexObject::TWClass_LoadedBorlexObject() = default;

TWClass_LoadedBorlexObject::~TWClass_LoadedBorlexObject()
{
    // The flag counts as it stands at destruction, not as it stood when the object was taken.
    if (FHoldBorlexObjectInstance)
        delete FLoadedObject;
}

void TWClass_LoadedBorlexObject::Initialize(TWClass_BorlexObject* borlexObject,
                                            bool /*prepareObjectForGraphic*/, const QString& /*unitSystem*/)
{
    FLoadedObject = borlexObject;
}

QString TWClass_LoadedBorlexObject::ObjectDescriptor() const
{
    return FLoadedObject ? FLoadedObject->ObjectDescriptor() : QString();
}

double TWClass_LoadedBorlexObject::Elevation() const
{
    // 0.0 can mean no object or a true elevation of zero; check LoadedObject() to tell them apart.
    return FLoadedObject ? FLoadedObject->GENDATA_GetElevation() : 0.0;
}

QString TWClass_LoadedBorlexObject::ObjectINVID() const
{
    return FLoadedObject ? FLoadedObject->INVID_GetLocationINVID() : QString();
}

QString TWClass_LoadedBorlexObject::ObjectPrjID() const
{
    return FLoadedObject ? FLoadedObject->ProjectID() : QString();
}

TWClass_ObjectTypeDefinitions* TWClass_LoadedBorlexObject::ObjectTypeDefinitions() const
{
    return FLoadedObject ? FLoadedObject->ObjectTypeDefinitions() : nullptr;
}

int32_t TWClass_LoadedBorlexObject::GetLanguageID() const
{
    return FLoadedObject ? FLoadedObject->GetLanguageID() : TW_Borlex::GetLanguageID();
}
