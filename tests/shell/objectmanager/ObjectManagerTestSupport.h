#pragma once

#include "DatabaseTestServers.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_FakeViewHandlers.h"

#include "commands/TW_BorlexMessages.h"
#include "shell/objectmanager/TWOM_Hooks.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

class TPJO_Database;
class TWClass_Databases;
class TW3_Methods;
class TWOM_Elementar;

// The window side as the nodes see it, for tests: the open windows are a set of command idents,
// windows bound to nodes a list of (ident, node); every call is recorded.
class TW_FakeWOMOpenMethods : public IWOMOpenMethods
{
public:
    TW_FakeWOMOpenMethods();
    ~TW_FakeWOMOpenMethods() override;

    void WOMClassDestroy(TWOM_Elementar* node) override;
    void WOMClassExpanded(TWOM_Elementar* node) override;
    bool CanChangeNode(bool showMessage) override;
    bool HasMethodForm(TMethodIdent ident) const override;
    bool MethodHandleWOMClass(TMethodIdent ident, const TWOM_Elementar* node) const override;
    bool ADCCanDatabaseClose(const QString& databaseName) override;
    void DatabaseOpenEvent(const QString& databaseName) override;
    void AddStartupMethod(uint16_t code, int32_t param) override;

    std::set<TMethodIdent> OpenForms;
    std::vector<std::pair<TMethodIdent, const TWOM_Elementar*>> BoundForms;
    bool AllowNodeChange = true;
    bool AllowDatabaseClose = true;
    std::vector<const TWOM_Elementar*> Destroyed;
    QStringList Log;
    std::vector<std::pair<uint16_t, int32_t>> StartupQueue;

private:
    IWOMOpenMethods* FPrevious = nullptr;
};

// Collects the main-window messages the nodes post (the queue is worked off by Flush).
class TW_MessageRecorder
{
public:
    TW_MessageRecorder();
    ~TW_MessageRecorder();
    // Lets the event loop deliver what was posted.
    void Flush();
    std::vector<std::pair<uint16_t, int64_t>> Messages;

private:
    TBorlexMessageHook FPrevious;
};

// The command list as "ident" or "ident:popup" (pop-up-menu entries), in order.
QStringList MethodIdents(const TW3_Methods& methods);

// The databases tree over registered databases of a main INI file the test writes; the database
// "One" lies on the test's backend, holds the system tables, one object type and the project
// "P00001" named "Site".
class ObjectManagerDatabaseTest : public RegisteredDatabaseTest
{
protected:
    // Opens the connection of the database object to the backend (creating the server database
    // of these tests when it is missing); false with the reason.
    bool OpenBackend(TWDODatabase& database, QString& whyNot) const;
    // Writes "BORLEX.INI" and creates the configuration and application roots; the trees read the
    // registered databases in themselves.
    TWClass_Databases& Start(const QString& iniText) { return RegisteredDatabaseTest::Start(iniText, false); }
    // Opens "One", builds its schema with an object type and the project, then closes it again.
    void PrepareDatabaseOne(TWClass_Databases& databases);
};

// Drops what an earlier test left on the backend (the connection closed again) or ends the test.
#define BORLEX_OBJECTMANAGER_BACKEND()                                                                       \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        if (!CleanBackend(borlexWhyNot))                                                                     \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

#define BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(Suite) BORLEX_INSTANTIATE_BACKEND_TESTS(Suite)
