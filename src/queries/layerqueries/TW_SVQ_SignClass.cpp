/*
 * Looks the graphic sign class up by its number in the current registry.
 */
#include "queries/layerqueries/TW_SVQ_SignClass.h"

#include "foundation/model/TW_ClassRegistry.h"

const TW_MetaClass& SVQ_GraphicSignClass()
{
    return TW_ClassRegistry::Current().BorlexClassOrBase(SVQ_GraphicSignClassNumber);
}
