/*
 * Builds the extension settings of a graphic document from three byte switches and four child
 * objects, registered under separate numbers. InitProperties() has to run before the typed getters
 * are used, because they look a child up by its number and contain no creation step of their own.
 */
#include "graphics/elements/portal/TW_GraphicExtConfig.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutsConfig.h"
#include "graphics/elements/portal/TW_GraphicLayoutOverviewConfig.h"
#include "graphics/elements/portal/TW_WLGraphicPortalConfig.h"

BORLEX_CLASS_IMPL(TWClass_GraphicExtConfig, TW_Borlex)

void TWClass_GraphicExtConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    // The switches are stored apart from the objects they go with, and all four objects are set up
    // here whatever the switches say.
    InitProperty<TW_PropertyByte>(PropEnablePortalFunctions);
    InitBorlexClass<TWClass_WLGraphicPortalConfig>(PropWLGraphicPortalConfig);
    InitBorlexClass<TWClass_StringList>(PropGraphicExtParameters);
    InitProperty<TW_PropertyByte>(PropLayoutOverviewConfiguration);
    InitBorlexClass<TWClass_GraphicLayoutOverviewConfig>(PropLayoutOverviewConfig);
    InitProperty<TW_PropertyByte>(PropEnableEmbeddedLayouts);
    InitBorlexClass<TWClass_EmbeddedLayoutsConfig>(PropEmbeddedLayoutsConfig);
}

QString TWClass_GraphicExtConfig::GetUserClassName() const
{
    return LocalizedString(5912);
}

TWClass_WLGraphicPortalConfig* TWClass_GraphicExtConfig::WLGraphicPortalConfig() const
{
    return ChildAs<TWClass_WLGraphicPortalConfig>(PropWLGraphicPortalConfig);
}

TWClass_GraphicLayoutOverviewConfig* TWClass_GraphicExtConfig::LayoutOverviewConfig() const
{
    return ChildAs<TWClass_GraphicLayoutOverviewConfig>(PropLayoutOverviewConfig);
}

TWClass_EmbeddedLayoutsConfig* TWClass_GraphicExtConfig::EmbeddedLayoutsConfig() const
{
    return ChildAs<TWClass_EmbeddedLayoutsConfig>(PropEmbeddedLayoutsConfig);
}
