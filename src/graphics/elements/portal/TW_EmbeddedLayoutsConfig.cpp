/*
 * Sets up one child, the embedded layouts collection, in InitProperties() and hands it out by the
 * same property number, cast to its type.
 */
#include "graphics/elements/portal/TW_EmbeddedLayoutsConfig.h"

#include "graphics/elements/portal/TW_EmbeddedLayouts.h"

BORLEX_CLASS_IMPL(TWClass_EmbeddedLayoutsConfig, TW_Borlex)

void TWClass_EmbeddedLayoutsConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_EmbeddedLayouts>(PropEmbeddedLayouts);
}

TWClass_EmbeddedLayouts* TWClass_EmbeddedLayoutsConfig::EmbeddedLayouts() const
{
    return ChildAs<TWClass_EmbeddedLayouts>(PropEmbeddedLayouts);
}
