/*
 * Holds the settings of the layer column as plain properties and two child objects, one for the
 * main layers and one for the sub-layers. Drawing and automatic width start switched on, with a
 * fixed width stored beside them. These defaults are written only when InitProperty returns true
 * for their property.
 */
#include "logs/params/TW_LogLayers.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_SubLayers.h"

BORLEX_CLASS_IMPL(TWClass_LogLayers, TW_Borlex)

namespace TWLogLayersDetail {

// "Graphical log".
constexpr uint16_t TextClassName = 3130;

} // namespace TWLogLayersDetail

void TWClass_LogLayers::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawLayers))
        SetDrawLayers(true);
    InitProperty<TW_PropertyByte>(PropLogTRC);
    if (InitProperty<TW_PropertyByte>(PropLogWidthAuto))
        SetLogWidthAuto(true);
    // The width is in tenths of a millimetre, so 100 stands for 10 mm.
    if (InitProperty<TW_PropertyInt16>(PropLogWidth))
        SetLogWidth(100);
    InitBorlexClass<TWClass_MainLayers>(PropMainLayers);
    InitBorlexClass<TWClass_SubLayers>(PropSubLayers);
}

void TWClass_LogLayers::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 3043;
}

QString TWClass_LogLayers::GetUserClassName() const
{
    return LocalizedString(TWLogLayersDetail::TextClassName);
}

TWClass_MainLayers* TWClass_LogLayers::MainLayers() const
{
    return ChildAs<TWClass_MainLayers>(PropMainLayers);
}

TWClass_SubLayers* TWClass_LogLayers::SubLayers() const
{
    return ChildAs<TWClass_SubLayers>(PropSubLayers);
}

void TWClass_LogLayers::TreeViewUI_CreateChildNodes()
{
    // Switching the column off drops both nodes from the tree, but the child objects and their
    // settings stay.
    if (!TreeViewUI_HasConnection() || !DrawLayers())
        return;
    TreeViewUI_AddChildClass(MainLayers());
    TreeViewUI_AddChildClass(SubLayers());
}
