#include "database/model/TW_BorlexApplication.h"

#include "database/model/TW_Databases.h"
#include "database/model/TW_SystemConfiguration.h"

#include <memory>

BORLEX_CLASS_IMPL(TWClass_BorlexApplication, TW_Borlex)

namespace TWBorlexApplicationDetail {

std::unique_ptr<TWClass_BorlexApplication>& ProcessApplication()
{
    static std::unique_ptr<TWClass_BorlexApplication> application;
    return application;
}

} // namespace TWBorlexApplicationDetail

void TWClass_BorlexApplication::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Databases>(1);
    InitBorlexClass<TWClass_SystemConfiguration>(2);
}

TWClass_Databases* TWClass_BorlexApplication::Databases() const
{
    return ChildAs<TWClass_Databases>(1);
}

TWClass_SystemConfiguration* TWClass_BorlexApplication::SystemConfiguration() const
{
    return ChildAs<TWClass_SystemConfiguration>(2);
}

TWClass_BorlexApplication* BorlexApplication()
{
    return TWBorlexApplicationDetail::ProcessApplication().get();
}

TWClass_BorlexApplication& CreateBorlexApplication()
{
    std::unique_ptr<TWClass_BorlexApplication>& application = TWBorlexApplicationDetail::ProcessApplication();
    application = TW_Borlex::CreateRoot<TWClass_BorlexApplication>();
    return *application;
}

void FreeBorlexApplication()
{
    TWBorlexApplicationDetail::ProcessApplication().reset();
}
