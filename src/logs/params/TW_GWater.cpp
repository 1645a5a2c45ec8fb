#include "logs/params/TW_GWater.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterSource.h"
#include "logs/params/TW_GWaterTextOptions.h"

BORLEX_CLASS_IMPL(TWClass_GWater, TW_Borlex)

void TWClass_GWater::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GWaterSource>(PropGWaterDataSource, 1);
    InitBorlexClass<TWClass_GWaterTextOptions>(PropTextOptions, 2);
    InitBorlexClass<TWClass_GWaterGraphicOptions>(PropGraphicOptions, 3);
}

QString TWClass_GWater::GetUserClassName() const
{
    return LocalizedString(2494);
}

TWClass_GWaterSource* TWClass_GWater::GWaterDataSource() const
{
    return ChildAs<TWClass_GWaterSource>(PropGWaterDataSource);
}

TWClass_GWaterTextOptions* TWClass_GWater::TextOptions() const
{
    return ChildAs<TWClass_GWaterTextOptions>(PropTextOptions);
}

TWClass_GWaterGraphicOptions* TWClass_GWater::GraphicOptions() const
{
    return ChildAs<TWClass_GWaterGraphicOptions>(PropGraphicOptions);
}
