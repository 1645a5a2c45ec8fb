/*
 * Holds a document's layer list together with the active layer number and the all-layers switch,
 * stored as properties. LayerNeeded ties them together by fetching a layer by name, setting its
 * visibility and optionally making it active.
 */
#include "graphics/documents/document/TW_GraphicLayers.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/groups/TW_Layer.h"

BORLEX_CLASS_IMPL(TWClass_GraphicLayers, TW_Borlex)

void TWClass_GraphicLayers::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Layers>(PropLayers);
    // The start value is written only when InitProperty returns true.
    if (InitProperty<TW_PropertyByte>(PropActLayer))
        SetActLayer(1);
    if (InitProperty<TW_PropertyByte>(PropUseAllLayers))
        SetUseAllLayers(false);
}

void TWClass_GraphicLayers::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 2404;
}

QString TWClass_GraphicLayers::GetUserClassName() const
{
    return LocalizedString(1083);
}

void TWClass_GraphicLayers::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                             TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_Layers* TWClass_GraphicLayers::Layers() const
{
    return ChildAs<TWClass_Layers>(PropLayers);
}

TWClass_Layer* TWClass_GraphicLayers::LayerNeeded(const QString& name, bool visible, bool activate)
{
    TWClass_Layers* layers = Layers();
    TWClass_Layer* layer = layers->LayerNeeded(name);
    layer->SetVisible(visible);
    // The table is rebuilt after SetVisible, so it is built from the new visibility.
    layers->CreateVisTab();
    // The active layer is kept as a number, not as a pointer.
    if (activate)
        SetActLayer(layer->Number());
    return layer;
}
