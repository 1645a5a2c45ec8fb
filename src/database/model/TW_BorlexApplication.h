#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <functional>

class TWClass_BorlexObjectPath;
class TWClass_Databases;
class TWClass_SystemConfiguration;

// The root of the persistent model: the running program in object paths, holding the registered
// databases and the system definitions node. Its six events let the model ask the user or tell
// the user interface without knowing the window; the main window sets them, headless runs leave
// them unset.
class TWClass_BorlexApplication : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexApplication)

    void InitProperties() override;

    TWClass_Databases* Databases() const;
    TWClass_SystemConfiguration* SystemConfiguration() const;

    // ---- Automation: object paths start at the application ("BorlexApplication")
    // Whether the first step names the application; the step (or an added one) says so.
    bool API_CheckApplicationPath(TWClass_BorlexObjectPath* path);
    // The object at the end of the path, or none (the failing step carries the reason).
    TW_Borlex* API_ReadObject(TWClass_BorlexObjectPath* path);
    // Inserts an object of the last step's class, described by the data, into the object the rest
    // of the path leads to; the outcome is written into the last step.
    void API_InsertObject(TWClass_BorlexObjectPath* path, const TWVariant& objectData);
    // A path of the application alone stands for a new application object held by the step.
    TW_Borlex* ObjectPathLastItem(TWClass_BorlexObjectPathItem* pathItem) override;

    std::function<bool(const QString& objectTypeDesc, const QString& objectTypeName)> OnUIInstallObjectType;
    std::function<bool(const QString& databaseName, QString& newDatabaseName)> OnUIChooseGraphicLinkDatabase;
    std::function<void(const QString& projectID)> OnUIProjectOpen;
    std::function<void(const QString& databaseName)> OnUIDatabaseOpen;
    std::function<bool(TW_Borlex* database, TW_Borlex* singleQuery)> OnUIInputQueryParams;
    std::function<bool(TW_Borlex* database, TW_Borlex* query)> OnUIQuerySequence;
};

// The program's one application root: none before CreateBorlexApplication and after
// FreeBorlexApplication.
TWClass_BorlexApplication* BorlexApplication();
// The registered databases of the application root; none without one.
TWClass_Databases* ApplicationDatabases();
TWClass_BorlexApplication& CreateBorlexApplication();
void FreeBorlexApplication();

// Runs for every application root CreateBorlexApplication makes: the window layer connects the
// events to its dialogs there, so that an application made again (after the first installation)
// asks the user as well. None by default; returns the hook it replaces.
using TBorlexApplicationSetupHook = std::function<void(TWClass_BorlexApplication& application)>;
TBorlexApplicationSetupHook SetBorlexApplicationSetupHook(TBorlexApplicationSetupHook hook);
