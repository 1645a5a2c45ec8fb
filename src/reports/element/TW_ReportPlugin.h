#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One configured report plug-in: a program that computes a report's content, chosen by its name.
class TWClass_ReportPlugin : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportPlugin)

    enum : uint8_t
    {
        PropPluginName = 1,
        PropPluginServer = 2,
        PropPluginModul = 3,
        PropExecuteWithoutData = 4,
    };

    void InitProperties() override;
    // The plug-in's name.
    QString GetUserClassName() const override { return PluginName(); }

    QString PluginName() const { return GetPVString(PropPluginName); }
    void SetPluginName(const QString& name) { SetPVString(PropPluginName, name); }
    // The program: an absolute path, or a plain file name in the program-data folder's "PLUGINS/".
    QString PluginServer() const { return GetPVString(PropPluginServer); }
    void SetPluginServer(const QString& server) { SetPVString(PropPluginServer, server); }
    // The module text handed to the program.
    QString PluginModul() const { return GetPVString(PropPluginModul); }
    void SetPluginModul(const QString& modul) { SetPVString(PropPluginModul, modul); }
    // Called also for a layout without project database.
    bool ExecuteWithoutData() const { return GetPVBoolean(PropExecuteWithoutData); }
    void SetExecuteWithoutData(bool value) { SetPVBoolean(PropExecuteWithoutData, value); }
};
