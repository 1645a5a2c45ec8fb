#include "objects/TObjectEditServices.h"

namespace TObjectEditServicesDetail {

const IObjectEditServices*& Installed()
{
    static const IObjectEditServices* installed = nullptr;
    return installed;
}

} // namespace TObjectEditServicesDetail

bool IObjectEditServices::GetFieldValueFromGISFile(const QString& /*fileName*/, const QString& /*fieldName*/,
                                                   double /*x*/, double /*y*/, int32_t /*epsg*/,
                                                   QString& value) const
{
    value.clear();
    return false;
}

const IObjectEditServices& IObjectEditServices::Current()
{
    static const IObjectEditServices quiet;
    const IObjectEditServices* installed = TObjectEditServicesDetail::Installed();
    return installed ? *installed : quiet;
}

const IObjectEditServices* IObjectEditServices::Install(const IObjectEditServices* services)
{
    const IObjectEditServices* previous = TObjectEditServicesDetail::Installed();
    TObjectEditServicesDetail::Installed() = services;
    return previous;
}
