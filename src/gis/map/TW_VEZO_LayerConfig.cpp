/*
 * Sets up the child objects of a layer configuration: its parameter text, its object methods and
 * an object of the mini layouts' class, and offers the two child objects as tree view nodes.
 */
#include "gis/map/TW_VEZO_LayerConfig.h"

#include "gis/query/TW_VEZO_SingleObjectMethods.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_LayerConfig, TW_Borlex)

namespace TWVEZOLayerConfigDetail {

// The mini graphics of the layer, found by their class number (their class lives with the layout
// classes of the map).
constexpr uint16_t MiniLayoutsClassNumber = 1367;

} // namespace TWVEZOLayerConfigDetail

void TWClass_VEZO_LayerConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLayerConfigString);
    // PrepareMethodes runs only on a true result, which TWClass_VEZO_LayerElementar reads as a
    // child that did not come from a stream.
    if (InitBorlexClass<TWClass_VEZO_SingleObjectMethods>(PropSingleObjectMethods, 1))
        SingleObjectMethods()->PrepareMethodes();
    // The class is looked up by number at run time, so the child is handled as a plain TW_Borlex.
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(TWVEZOLayerConfigDetail::MiniLayoutsClassNumber),
                    PropMiniLayouts);
}

QString TWClass_VEZO_LayerConfig::GetUserClassName() const
{
    return LocalizedString(3167);
}

void TWClass_VEZO_LayerConfig::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(SingleObjectMethods());
    if (TW_Borlex* miniLayouts = MiniLayouts())
        TreeViewUI_AddChildClass(miniLayouts);
}

TWClass_VEZO_SingleObjectMethods* TWClass_VEZO_LayerConfig::SingleObjectMethods() const
{
    return ChildAs<TWClass_VEZO_SingleObjectMethods>(PropSingleObjectMethods);
}
