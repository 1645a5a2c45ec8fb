/*
 * Bundles the settings of a multi-object frame as four child objects, each created with the node
 * itself and reached through a typed accessor. The frame goes through this node for its data
 * source, shared scale, queries and elevation alignment, so it is the single entry to them.
 */
#include "graphics/documents/document/TW_MObjectFrameProperties.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_MObjectFrameElevation.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "logdata/TW_ScaleParams.h"
#include "querymodel/TW_WQFrameQueries.h"

BORLEX_CLASS_IMPL(TWClass_MObjectFrameProperties, TW_Borlex)

namespace TWMObjectFramePropertiesDetail {
constexpr uint16_t TextProperties = 2494;
}

void TWClass_MObjectFrameProperties::InitProperties()
{
    TW_Borlex::InitProperties();
    // The children are created here by property number; the accessors below must ask for the same
    // class under the same number.
    InitBorlexClass<TWClass_MObjectFrameParams>(PropFrameParams, 1);
    InitBorlexClass<TWClass_ScaleParams>(PropScaleParams);
    InitBorlexClass<TWClass_WQFrameQueries>(PropFrameQueries, 2);
    InitBorlexClass<TWClass_MObjectFrameElevation>(PropFrameElevation, 3);
}

QString TWClass_MObjectFrameProperties::GetUserClassName() const
{
    return LocalizedString(TWMObjectFramePropertiesDetail::TextProperties);
}

// The accessors are defined here because the header only forward-declares the child classes.
TWClass_MObjectFrameParams* TWClass_MObjectFrameProperties::FrameParams() const
{
    return ChildAs<TWClass_MObjectFrameParams>(PropFrameParams);
}

TWClass_ScaleParams* TWClass_MObjectFrameProperties::ScaleParams() const
{
    return ChildAs<TWClass_ScaleParams>(PropScaleParams);
}

TWClass_WQFrameQueries* TWClass_MObjectFrameProperties::FrameQueries() const
{
    return ChildAs<TWClass_WQFrameQueries>(PropFrameQueries);
}

TWClass_MObjectFrameElevation* TWClass_MObjectFrameProperties::FrameElevation() const
{
    return ChildAs<TWClass_MObjectFrameElevation>(PropFrameElevation);
}
