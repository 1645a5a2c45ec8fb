/*
 * Finds the database of a node, reads the automation file named in its definition and hands the
 * parameters to a hook. AcceptWOMClass has to run before ExecuteModalOK, as it looks up the
 * database the latter works on. Both the lookup and the receiver of the parameters are hooks, so
 * this command depends on neither of them directly.
 */
#include "export/ui/xml/TFunc_XMLExportAutomation.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/util/TW_RootFolder.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TFunc_XMLExportAutomationDetail {

constexpr uint16_t TextFileMissing = 3692;

// Being constinit, the hook is ready before any dynamic initialisation, so the registration below
// can refer to it whatever the start order of the source files.
constinit TBorlexFunctionHook<TFunc_XMLExportAutomation::TDatabaseOfNode>
    XMLAutomationDatabaseHook(u"TFunc_XMLExportAutomation::SetDatabaseOfNodeHook");
const TBorlexHookRegistration XMLAutomationDatabaseHookRegistered(XMLAutomationDatabaseHook);

constinit TBorlexFunctionHook<TFunc_XMLExportAutomation::TParamsRead>
    XMLAutomationParamsHook(u"TFunc_XMLExportAutomation::SetParamsReadHook");
// Nothing runs with the parameters yet: the empty default is the program's own behaviour.
const TBorlexHookRegistration XMLAutomationParamsHookRegistered(XMLAutomationParamsHook, bhd_Serves);

} // namespace TFunc_XMLExportAutomationDetail

using namespace TFunc_XMLExportAutomationDetail;

TFunc_XMLExportAutomation::TDatabaseOfNode
TFunc_XMLExportAutomation::SetDatabaseOfNodeHook(TDatabaseOfNode hook)
{
    return XMLAutomationDatabaseHook.Install(std::move(hook));
}

TFunc_XMLExportAutomation::TParamsRead TFunc_XMLExportAutomation::SetParamsReadHook(TParamsRead hook)
{
    return XMLAutomationParamsHook.Install(std::move(hook));
}

// Blank counts as not set: "  " gives an empty name, on which ExecuteModalOK stops quietly.
QString TFunc_XMLExportAutomation::AutomationFileName(const QString& storedName)
{
    return storedName.trimmed().isEmpty() ? QString() : ExpandRootFolderMacro(storedName.trimmed());
}

// A missing key is no error: texts become empty and the target 0. ExportConfigFile is the name
// passed in, not a value of the file.
TAutoExportParams TFunc_XMLExportAutomation::ReadAutomationFile(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        throw EBorlexError::CreateResFmt(TextFileMissing, {fileName});
    const TExtIniFile ini(fileName);
    const QString section = u"Params"_s;
    TAutoExportParams params;
    params.ExportConfigFile = fileName;
    params.ExportFolder = ini.ReadString(section, u"ExportFolder"_s, QString());
    params.ExportTemplate = ini.ReadString(section, u"ExportTemplate"_s, QString());
    params.TargetDBName = ini.ReadString(section, u"TargetDB"_s, QString());
    params.ExportTarget = ini.ReadInteger(section, u"ExportTarget"_s, 0);
    return params;
}

bool TFunc_XMLExportAutomation::AcceptWOMClass()
{
    const TDatabaseOfNode& hook = XMLAutomationDatabaseHook.Current();
    // Overwritten on each call, so a refused node also clears the database of an accepted one.
    FDatabase = hook ? hook(WOMClass()) : nullptr;
    return FDatabase != nullptr;
}

void TFunc_XMLExportAutomation::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (!FDatabase)
        return;
    const QString fileName = AutomationFileName(FDatabase->XMLExportConfig());
    if (fileName.isEmpty())
        return;
    // Assigned only after the whole file was read; if reading throws, the earlier parameters stay
    // and the hook is not called.
    FParams = ReadAutomationFile(fileName);
    if (const TParamsRead& hook = XMLAutomationParamsHook.Current())
        hook(FParams);
}
