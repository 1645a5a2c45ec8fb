#include "GroundDescriptionTestSupport.h"

#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TWClass_UGL_Conf> MinimalGroundConfiguration()
{
    auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    auto* standard = configuration->UGL_Conf_Standards()->AddClassToCollection<TWClass_UGL_Conf_Standard>();
    standard->SetGUID(1);
    standard->SetName(u"Example"_s);
    auto* property = standard->UGL_Conf_Properties()->AddClassToCollection<TWClass_UGL_Conf_Property>();
    property->SetGUID(1);
    property->SetName(u"Principal soil type"_s);
    const struct
    {
        uint16_t GUID;
        const char16_t* Name;
    } groundTypes[] = {{1, u"Coarse soil"}, {2, u"Fine soil"}};
    for (const auto& g : groundTypes) {
        auto* type = standard->UGL_Conf_GroundTypes()->AddClassToCollection<TWClass_UGL_Conf_GroundType>();
        type->SetGUID(g.GUID);
        type->SetName(QString::fromUtf16(g.Name));
        type->UGL_Conf_PropertyLinks()->AddClassToCollection<TWClass_UGL_Conf_PropertyLink>()->SetGUID(1);
    }
    return configuration;
}

TWClass_UGL_Layer& AddDescribedLayer(TWClass_UGL_Borehole& borehole, double bottom, uint16_t groundType,
                                     const QString& soil)
{
    TWClass_UGL_Layer& layer = *borehole.LayerData()->AddLayer(bottom);
    TWClass_UGL_GroundType* type = layer.UGL_Description()->MainGroundType();
    type->SetGroundTypeGUID(groundType);
    type->PrepareNeededProperties(groundType, true);
    if (!soil.isEmpty())
        type->UGL_Properties()->Item(0)->SetPropValue(soil);
    return layer;
}
