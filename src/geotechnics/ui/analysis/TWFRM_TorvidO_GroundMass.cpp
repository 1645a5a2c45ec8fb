/*
 * Supplies the ground mass side of the shared object page: property ids, values, generator state,
 * variation count, refresh and unit conversion, with no control of its own. Apart from Items, the
 * overrides fetch the object afresh through Edited, so nothing is cached here when the page is
 * bound to another object.
 */
#include "geotechnics/ui/analysis/TWFRM_TorvidO_GroundMass.h"

#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"

using namespace Qt::StringLiterals;

TWFRM_TorvidO_GroundMass::TWFRM_TorvidO_GroundMass(QWidget* owner) : TWFRM_TorvidO_ObjectHeader(owner, u"EDName"_s) {}

TWClass_TorvidO_GroundMass* TWFRM_TorvidO_GroundMass::Edited() const
{
    return dynamic_cast<TWClass_TorvidO_GroundMass*>(GetPropertyClassObject());
}

TWFRM_TorvidO_ObjectHeader::TItems TWFRM_TorvidO_GroundMass::Items() const
{
    return {TWClass_TorvidO_GroundMass::PropName, TWClass_TorvidO_GroundMass::PropComment,
            TWClass_TorvidO_GroundMass::PropTreeName, TWClass_TorvidO_GroundMass::PropUnitSystemGUID, tusp_Groundmass};
}

TWClass_InputPropertiesValues* TWFRM_TorvidO_GroundMass::PropertyValues() const
{
    // Without a ground mass the base frame gets a null pointer for the values.
    const TWClass_TorvidO_GroundMass* mass = Edited();
    return mass ? mass->GroundModelPropertiesValues() : nullptr;
}

bool TWFRM_TorvidO_GroundMass::IsGenerator() const
{
    const TWClass_TorvidO_GroundMass* mass = Edited();
    return mass && mass->IsGenerator();
}

QString TWFRM_TorvidO_GroundMass::VariationText() const
{
    // A count of 3 gives the text 3; a page without a ground mass gives empty text.
    const TWClass_TorvidO_GroundMass* mass = Edited();
    return mass ? QString::number(mass->VariationCount()) : QString();
}

void TWFRM_TorvidO_GroundMass::RefreshGeneralData()
{
    if (TWClass_TorvidO_GroundMass* mass = Edited())
        mass->RefreshFieldContentOnSVObject();
}

void TWFRM_TorvidO_GroundMass::ConvertToUnitSystem()
{
    if (TWClass_TorvidO_GroundMass* mass = Edited())
        mass->SetupUnitSystem();
}
