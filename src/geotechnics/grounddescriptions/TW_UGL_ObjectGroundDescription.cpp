/*
 * Ties a ground-description table to its collection of boreholes and passes identifier renewal and
 * the configuration check on to that child, which holds all the data.
 */
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"

#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"

BORLEX_CLASS_IMPL(TWClass_UGL_ObjectGroundDescription, TW_Borlex)

void TWClass_UGL_ObjectGroundDescription::InitProperties()
{
    TW_Borlex::InitProperties();
    // Shown in the tree, so that the descriptions are reached from the table's node.
    InitBorlexClass<TWClass_UGL_Boreholes>(PropUGL_Boreholes, 1);
}

void TWClass_UGL_ObjectGroundDescription::GUID_GenerateNew()
{
    // Renewal reaches the layers through the boreholes; no identifier is stored at this level.
    UGL_Boreholes()->RefreshLayerGUIDS();
}

TWClass_UGL_Boreholes* TWClass_UGL_ObjectGroundDescription::UGL_Boreholes() const
{
    return ChildAs<TWClass_UGL_Boreholes>(PropUGL_Boreholes);
}

bool TWClass_UGL_ObjectGroundDescription::InvalidConfigFile() const
{
    return UGL_Boreholes()->InvalidConfigFile();
}
