#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <cstdint>
#include <functional>

class TPJO_Database;

// The parameters of an automated XML export, read from the database's automation file.
struct TAutoExportParams
{
    QString ExportConfigFile;
    QString ExportFolder;
    QString TargetDBName;
    QString ExportTemplate;
    int32_t ExportTarget = 0;
};

// Reads the XML export automation file of the node's database (its definition's
// "XMLExportConfig", "$%BORLEXROOT$" standing for the program-data folder): the "Params" section's
// folder, template, target database and target. A database without such a file name does
// nothing; a named file that is missing raises 3692. A command without a window, run when the
// database opens automatically with this command.
class TFunc_XMLExportAutomation : public TBorlexMethodForm
{
public:
    explicit TFunc_XMLExportAutomation(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    // The physical database of any node of the databases tree; none for other nodes. The object
    // manager installs it; until then the command accepts no node.
    using TDatabaseOfNode = std::function<TPJO_Database*(TWOM_Elementar* node)>;
    static TDatabaseOfNode SetDatabaseOfNodeHook(TDatabaseOfNode hook);
    // Hears the parameters read; nothing runs with them yet (the quiet default).
    using TParamsRead = std::function<void(const TAutoExportParams& params)>;
    static TParamsRead SetParamsReadHook(TParamsRead hook);

    // The automation file's name with the macro expanded; empty when none is set.
    static QString AutomationFileName(const QString& storedName);
    // The parameters of the file; 3692 when it does not exist.
    static TAutoExportParams ReadAutomationFile(const QString& fileName);

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    const TAutoExportParams& Params() const { return FParams; }

private:
    TPJO_Database* FDatabase = nullptr;
    TAutoExportParams FParams;
};
