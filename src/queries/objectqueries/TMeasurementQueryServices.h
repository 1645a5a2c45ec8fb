#pragma once

#include "querymodel/TW_WQModelServices.h"

// What the object query model asks of the subsystems above it, answered by them: the general data
// of location objects, the register types of the measurement description and the project
// parameters of the registered databases. The shell installs it with the system library's load
// steps, for the whole program.
class TMeasurementQueryServices : public IWQModelServices
{
public:
    bool GeneralDataField(TW_Borlex& locationObject, const QString& fieldName,
                          QString& content) const override;
    int32_t GetRegType(const TW_Borlex& measurementDescription, const QString& invType) const override;
    void ChangeProjectParams(const QString& databaseName, const QString& projectID,
                             TW_Borlex& projectParams) const override;
    QStringList WebPortalGISParamNames() const override;
};

// Installs the services for the rest of the program's life.
void InstallMeasurementQueryServices();
