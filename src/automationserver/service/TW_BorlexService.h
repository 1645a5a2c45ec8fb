#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Dates.h"

#include <QByteArray>

#include <cstdint>

class TWClass_HTTP_Server;

// The root of the portal service's configuration: the administration port and the HTTP server
// module. Its files lie beside the service's executable ("BorlexService.cfg", ".ini",
// ".templates"). The desktop program creates no such root; a host that serves the portal sets
// the process-wide one (SetBorlexServiceRoot).
class TWClass_BorlexService : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexService)

    enum : uint8_t
    {
        PropAdminport = 1,
        PropAutostartHTTP = 2,
        ChildHTTP_Server = 3,
    };

    static constexpr uint32_t DefaultAdminPort = 9099;

    void InitProperties() override;
    // The stored port never counts; only the INI file sets another.
    void CheckPropertyValues() override;
    QString GetUserClassName() const override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    uint32_t Adminport() const { return GetPVWord32(PropAdminport); }
    void SetAdminport(uint32_t value) { SetPVWord32(PropAdminport, value); }
    bool AutostartHTTP() const { return GetPVBoolean(PropAutostartHTTP); }
    void SetAutostartHTTP(bool value) { SetPVBoolean(PropAutostartHTTP, value); }
    TWClass_HTTP_Server* HTTP_Server() const;

    void SetMyExeName(const QString& name) { FMyExeName = name; }
    const QString& MyExeName() const { return FMyExeName; }
    // The executable's folder + "/BorlexService" (the running program's without SetMyExeName).
    QString ServiceBaseName() const;
    QString ConfigFileName_CFG() const;
    QString ConfigFileName_INI() const;
    QString ConfigFileName_Templates() const;

    // LoadAllConfig when the ".cfg" exists, then the administration port of the ".ini".
    void ReadBorlexServiceConfig();
    // The tree of the ".cfg" replaces this one (a damaged file raises and leaves it), then the
    // statistics, the templates and the sites' passwords (into the secret store).
    void LoadAllConfig();
    // The tree to the ".cfg" and the templates to the ".templates", each saved atomically.
    void SaveAllConfig();

    // Starts the model without a main window: the configuration root of the executable's folder,
    // the application root, the system library, the flag, the help. A failing step frees what
    // the earlier ones made and raises.
    void Start_BorlexCore();
    // Frees in the reverse order; nothing happens when the core is not started.
    void Stop_BorlexCore();
    // Start, stop and reload run one at a time, whichever thread asks.
    void Reload_BorlexCore();
    // The process-wide flag the core start sets and the stop clears.
    static bool WasInitialize();

    // The answer of an administration command of ServerAdminCommands (letter case ignored):
    // "STARTUPTIME" the time the root was made; "STOP_HTTP" and "START_HTTP" switch the server
    // and answer "OK"; "RELOADCONFIG" reads the configuration again ("OK"); "GET_HTTPSTATE" "1"
    // while the server answers, else "0"; "GET_BORLEX_INI" the main INI file of the started core
    // (empty without); "GET_BORLEXSERVICE_EXE" the executable; "GET_HTTPSERVERINFOOBJECT" and
    // "GET_ServiceMessages" the object streams of the statistics and of the error stack;
    // "GET_DatabaseList" the sites' database aliases, each once, joined by ";". Another command
    // raises 8160 with it.
    QByteArray ExecuteAdminCommand(const QString& command);

private:
    QString FMyExeName;
    double FStartupTime = Ext_NowDateTime();
};

// The service root of this process; none in the desktop program.
TWClass_BorlexService* BorlexServiceRoot();
void SetBorlexServiceRoot(TWClass_BorlexService* root);
