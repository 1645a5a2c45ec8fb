#include "automationserver/client/TInterface_API.h"

#include "database/model/TW_BorlexApplication.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/text/TW_Variant.h"

#include <memory>

namespace TInterfaceAPIDetail {

std::unique_ptr<TWClass_BorlexObjectPath> LoadPath(const QString& text)
{
    auto path = TW_Borlex::CreateRoot<TWClass_BorlexObjectPath>();
    path->LoadFromClassXMLString(text);
    return path;
}

// The application root the paths start at: the program's own, or one made for the call.
TWClass_BorlexApplication& Application(std::unique_ptr<TWClass_BorlexApplication>& own)
{
    if (TWClass_BorlexApplication* application = BorlexApplication())
        return *application;
    own = TW_Borlex::CreateRoot<TWClass_BorlexApplication>();
    return *own;
}

} // namespace TInterfaceAPIDetail

TAutomationVariant TInterface_API::API_ReadObject(QString& borlexObjectPath)
{
    using namespace TInterfaceAPIDetail;
    auto path = LoadPath(borlexObjectPath);
    std::unique_ptr<TWClass_BorlexApplication> own;
    TAutomationVariant result;
    TW_Borlex* object = Application(own).API_ReadObject(path.get());
    if (object)
        result = TAutomationVariant::FromText(object->SaveToClassXMLString());
    borlexObjectPath = path->SaveToClassXMLString();
    return result;
}

TWVariant TInterface_API::ObjectData(const TAutomationVariant& objectData)
{
    switch (objectData.Kind) {
    case TAutomationVariant::avk_Text:
        return TWVariant(objectData.Text);
    case TAutomationVariant::avk_Bytes:
        return TWVariant(QString::fromUtf8(objectData.Bytes));
    case TAutomationVariant::avk_Integer:
        return TWVariant(QString::number(objectData.Integer));
    case TAutomationVariant::avk_Null:
        break;
    }
    return TWVariant::Null();
}

void TInterface_API::API_InsertObject(QString& borlexObjectPath, const TAutomationVariant& objectData)
{
    using namespace TInterfaceAPIDetail;
    auto path = LoadPath(borlexObjectPath);
    std::unique_ptr<TWClass_BorlexApplication> own;
    Application(own).API_InsertObject(path.get(), ObjectData(objectData));
    borlexObjectPath = path->SaveToClassXMLString();
}
