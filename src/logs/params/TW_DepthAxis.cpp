#include "logs/params/TW_DepthAxis.h"

#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_AxisGraphic.h"
#include "logs/params/TW_DepthAxisParams.h"
#include "logs/params/TW_DepthAxisText.h"

BORLEX_CLASS_IMPL(TWClass_DepthAxis, TW_Borlex)

void TWClass_DepthAxis::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DepthAxisParams>(PropSkala);
    InitBorlexClass<TWClass_DepthAxisText>(PropBeschriftung);
    if (InitBorlexClass<TWClass_AxisGraphic>(PropDarstellung))
        Darstellung()->ClearBottomRightTicks();
}

void TWClass_DepthAxis::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (const TWClass_AxisGraphic* graphic = Darstellung())
        graphic->SetDefaultTickLengths();
}

QString TWClass_DepthAxis::GetUserClassName() const
{
    return LocalizedString(3043);
}

void TWClass_DepthAxis::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    if (Skala())
        TreeViewUI_AddChildClass(Skala());
    if (Beschriftung())
        TreeViewUI_AddChildClass(Beschriftung());
    if (const TWClass_AxisGraphic* graphic = Darstellung())
        graphic->AddLineNodes(*this);
}

TWClass_DepthAxisParams* TWClass_DepthAxis::Skala() const
{
    return ChildAs<TWClass_DepthAxisParams>(PropSkala);
}

TWClass_DepthAxisText* TWClass_DepthAxis::Beschriftung() const
{
    return ChildAs<TWClass_DepthAxisText>(PropBeschriftung);
}

TWClass_AxisGraphic* TWClass_DepthAxis::Darstellung() const
{
    return ChildAs<TWClass_AxisGraphic>(PropDarstellung);
}
