/*
 * Sets up the main layers with their three child objects for signs, sign levels and borders, and
 * offers those children in the property tree. The children are created in InitProperties and
 * looked up again by the same property ids in the accessors, which AfterComplete and the tree code
 * both use. Help ids are given out in AfterComplete, when the children should be in place.
 */
#include "logs/params/TW_MainLayers.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_LayerSign.h"
#include "logs/params/TW_LayerSignLevel.h"

BORLEX_CLASS_IMPL(TWClass_MainLayers, TW_Borlex)

namespace TWMainLayersDetail {

// "Main layers".
constexpr uint16_t TextClassName = 3131;

// Skips a null child, so AfterComplete can pass on the result of each accessor unchecked.
void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

} // namespace TWMainLayersDetail

void TWClass_MainLayers::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default is written only when InitProperty answers true; otherwise the value is left
    // alone.
    if (InitProperty<TW_PropertyByte>(PropDrawMainLayers))
        SetDrawMainLayers(true);
    if (InitProperty<TW_PropertyByte>(PropDrawColors))
        SetDrawColors(true);
    InitProperty<TW_PropertyByte>(PropTransparent);
    InitProperty<TW_PropertyByte>(PropSignPenWidth);
    InitBorlexClass<TWClass_LayerSign>(PropLayerSign);
    InitBorlexClass<TWClass_LayerSignLevel>(PropLayerSignLevel);
    InitBorlexClass<TWClass_LayerBorders>(PropLayerBorders);
}

void TWClass_MainLayers::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 3049;
    TWMainLayersDetail::SetHelp(LayerSign(), 3120);
    TWMainLayersDetail::SetHelp(LayerSignLevel(), 3122);
    TWMainLayersDetail::SetHelp(LayerBorders(), 3126);
}

QString TWClass_MainLayers::GetUserClassName() const
{
    return LocalizedString(TWMainLayersDetail::TextClassName);
}

TWClass_LayerSign* TWClass_MainLayers::LayerSign() const
{
    return ChildAs<TWClass_LayerSign>(PropLayerSign);
}

TWClass_LayerSignLevel* TWClass_MainLayers::LayerSignLevel() const
{
    return ChildAs<TWClass_LayerSignLevel>(PropLayerSignLevel);
}

TWClass_LayerBorders* TWClass_MainLayers::LayerBorders() const
{
    return ChildAs<TWClass_LayerBorders>(PropLayerBorders);
}

void TWClass_MainLayers::TreeViewUI_CreateChildNodes()
{
    // With the drawing of main layers off, the children get no nodes, though the objects and their
    // settings remain.
    if (!TreeViewUI_HasConnection() || !DrawMainLayers())
        return;
    TreeViewUI_AddChildClass(LayerSign());
    TreeViewUI_AddChildClass(LayerSignLevel());
    TreeViewUI_AddChildClass(LayerBorders());
}
