/*
 * Answers the query model's questions from the application's own objects, databases and user
 * settings. The model passes plain base references, so each method casts to the class it needs and
 * falls back to an empty, zero or base class answer when the cast or a link on the way fails.
 * InstallMeasurementQueryServices puts the one instance in place.
 */
#include "queries/objectqueries/TMeasurementQueryServices.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "database/schema/TW_ProjectParams.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "objects/TW_BorlexObject.h"

#include <memory>

bool TMeasurementQueryServices::GeneralDataField(TW_Borlex& locationObject, const QString& fieldName,
                                                 QString& content) const
{
    // The general data are asked for the field's content; an object whose data leave the field
    // empty adds nothing to a name either way.
    auto* object = dynamic_cast<TWClass_BorlexObject*>(&locationObject);
    // The content is overwritten in every case, so a caller never keeps an older text after a
    // false result.
    content = object ? object->GENDATA_GetFieldContent(fieldName) : QString();
    return !content.isEmpty();
}

int32_t TMeasurementQueryServices::GetRegType(const TW_Borlex& measurementDescription,
                                              const QString& invType) const
{
    const auto* description = dynamic_cast<const TWClass_MeasurementDescription*>(&measurementDescription);
    const TWClass_MeasurementInvTypes* invTypes = description ? description->InvTypes() : nullptr;
    // An object of another class or one without types gives 0 instead of an error.
    return invTypes ? invTypes->GetRegType(invType) : 0;
}

void TMeasurementQueryServices::ChangeProjectParams(const QString& databaseName, const QString& projectID,
                                                    TW_Borlex& projectParams) const
{
    auto* params = dynamic_cast<TWClass_ProjectParams*>(&projectParams);
    TWClass_BorlexApplication* application = BorlexApplication();
    // Both are needed for the databases' own call; if either is missing the request goes on
    // unchanged to the base class.
    if (!params || !application) {
        IWQModelServices::ChangeProjectParams(databaseName, projectID, projectParams);
        return;
    }
    application->Databases()->ChangeProjectParams(databaseName, projectID, *params);
}

QStringList TMeasurementQueryServices::WebPortalGISParamNames() const
{
    const TWClass_BorlexUsersConfig* config = BorlexUsersConfig();
    const TWClass_BorlexUsers* users = config ? config->BorlexUsers() : nullptr;
    QStringList names;
    if (users)
        users->AddGISParamNames(names);
    // Sorting makes the order independent of the order in which the names were added: "b", "a",
    // "b" becomes "a", "b". Without a configuration or users the list is empty.
    names.sort();
    names.removeDuplicates();
    return names;
}

void InstallMeasurementQueryServices()
{
    // Declared before the scope on purpose of lifetime: statics are destroyed in reverse order, so
    // the services outlive the scope that was given them. Further calls find the scope set and
    // change nothing.
    static TMeasurementQueryServices services;
    static std::unique_ptr<TWQModelServicesScope> scope;
    if (!scope)
        scope = std::make_unique<TWQModelServicesScope>(services);
}
