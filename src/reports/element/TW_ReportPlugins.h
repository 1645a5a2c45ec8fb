#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

class TWClass_ReportPlugin;

// The report plug-ins of the main INI file: section "ReportPlugins" names, line by line, the
// sections that describe one plug-in each ("Name", "Server", "Module", "ExecuteWithoutData").
class TWClass_ReportPlugins : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportPlugins)

    void InitProperties() override;

    TWClass_ReportPlugin* Plugin(qsizetype index) const;
    // Empties the list and reads it from the INI file; a described section without "Name" or
    // "Server" gives no plug-in.
    void ReadFromConfig(const QString& iniFileName);
    // "not chosen", then every plug-in's name.
    void GetItems(QStringList& list) const;
    // The plug-in of the name, ignoring case; none.
    TWClass_ReportPlugin* FindPlugin(const QString& name) const;
};

// The program's one list, made and filled while the system library loads and freed with it.
void InitReportPlugins();
void DoneReportPlugins();
// None before the load.
TWClass_ReportPlugins* ReportPlugins();
// The system-library step that reads the list from the main INI file.
void RegisterReportPluginsSystemLibraryStep();
