#include "logs/params/TW_SubLayersAreaParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_LayerSignLevel.h"

BORLEX_ABSTRACT_CLASS_IMPL(TWClass_SubLayersAreaParams, TW_Borlex)

namespace TWSubLayersAreaParamsDetail {

// "Show areas".
constexpr uint16_t TextClassName = 3194;

} // namespace TWSubLayersAreaParamsDetail

void TWClass_SubLayersAreaParams::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawLayers))
        SetDrawLayers(true);
    InitBorlexClass<TWClass_LayerSignLevel>(PropLayerSignLevel, 1);
    if (InitBorlexClass<TWClass_LayerBorders>(PropLayerBorders, 2)) {
        if (TWClass_LayerBorders* borders = LayerBorders())
            PrepareNewBorders(*borders);
    }
    InitProperty<TW_PropertyInt16>(PropXOffset);
}

QString TWClass_SubLayersAreaParams::GetUserClassName() const
{
    return LocalizedString(TWSubLayersAreaParamsDetail::TextClassName);
}

TWClass_LayerSignLevel* TWClass_SubLayersAreaParams::LayerSignLevel() const
{
    return ChildAs<TWClass_LayerSignLevel>(PropLayerSignLevel);
}

TWClass_LayerBorders* TWClass_SubLayersAreaParams::LayerBorders() const
{
    return ChildAs<TWClass_LayerBorders>(PropLayerBorders);
}
