/*
 * Answers automation data requests written as ini text: the EXECUTE entry picks a producer, which
 * returns text, bytes, an integer or an empty variant. The producers share FDataRequestParams, and
 * those that use a layout, list or output file check the path first and put the checked one into
 * the text passed on to the graphics code. That text therefore has to be taken after the checks.
 * Failures travel as exceptions, and several of them also leave a number in the shared
 * AutomationState() beforehand, where the page count and image size are reset too.
 */
#include "automationserver/requests/TInterface_DataRequest.h"

#include "automationserver/bridge/TAutomationRequestScope.h"
#include "database/model/ObjectINVID.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_AutomationState.h"
#include "foundation/util/TW_OpenDatabaseFiles.h"
#include "foundation/util/TW_RootFolder.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TLayoutReportRun.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/portal/TPortalPrintFile.h"
#include "graphics/documents/portal/TPortalRequestEnvironment.h"
#include "graphics/documents/portal/TPortalResult.h"
#include "sql/connection/TWDO_ConnectionString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TInterfaceDataRequestDetail {

// "Invalid parameter '%s' for the COM function '%s'."
constexpr uint16_t TextInvalidParameter = 5163;
// "Unable to open file %s."
constexpr uint16_t TextCannotOpen = 1686;
// "The file %s could not be created."
constexpr uint16_t TextCannotCreate = 1709;
// "The output device '%s' is not defined."
constexpr uint16_t TextNoDevice = 2815;
// "The database %s could not be found."
constexpr uint16_t TextNoDatabase = 2465;
// These numbers go into AutomationErrorValue just before the throw, apart from the text numbers
// above, which pick the message.
constexpr int32_t CodeNotLoaded = 4;
constexpr int32_t CodeNoDatabase = 6;
constexpr int32_t CodeNotWritten = 8;
constexpr int32_t CodeNoDevice = 9;

const QString Params = u"Params"_s;
const QString CRLF = u"\r\n"_s;

bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
}

// A canonical folder is the folder itself or lies below it.
bool IsInside(const QString& folder, const QString& canonicalPath)
{
    if (folder.isEmpty())
        return false;
    // The root is resolved like the path it is compared with, or a link in its name would defeat
    // the prefix test. A folder that does not exist has no canonical path, so its cleaned absolute
    // path stands in.
    QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The added slash keeps a sibling out: with root "/srv/sys", "/srv/sys/a.ini" is inside and
    // "/srv/system/a.ini" is not.
    return canonicalPath == root || canonicalPath.startsWith(root + u'/');
}

// The folders an automation client never writes into.
QStringList ProtectedFolders()
{
    QStringList folders{QCoreApplication::applicationDirPath()};
    // Without a configuration the program's own folder is still in the list.
    if (TWClass_BorlexConfig* config = BorlexConfig()) {
        if (TWClass_BorlexConfigSystem* system = config->ConfigSystem()) {
            folders << system->SyslibFolder() << system->ConfigFolder() << system->UpdateFolder()
                    << system->ApplicationFolder();
        }
    }
    folders.removeAll(QString());
    return folders;
}

// An empty path gives an empty folder, which is how a request without an output file reaches the
// environment.
QString Folder(const QString& canonicalFile)
{
    return canonicalFile.isEmpty() ? QString() : QFileInfo(canonicalFile).absolutePath();
}

TAutomationVariant FromPortalResult(const TPortalResult& result)
{
    if (result.IsInteger)
        return TAutomationVariant::FromInteger(result.Integer);
    return TAutomationVariant::FromBytes(result.Bytes);
}

} // namespace TInterfaceDataRequestDetail

TInterface_DataRequest::TInterface_DataRequest() : FDataRequestParams(std::make_unique<TExtMemIniFile>()) {}

TInterface_DataRequest::~TInterface_DataRequest() = default;

void TInterface_DataRequest::InitParams(const QString& requestParams)
{
    FDataRequestParams->SetStringsFromString(requestParams);
}

// Returns the canonical path of an existing layout or list file, or throws after setting error
// value 4. The message quotes the name as the caller wrote it, not the expanded form.
QString TInterface_DataRequest::CheckedLayoutFile(const QString& fileName)
{
    using namespace TInterfaceDataRequestDetail;
    // The macro is expanded first because the tests below, above all the one for an absolute path,
    // need the real path.
    const QString expanded = ExpandRootFolderMacro(fileName.trimmed());
    const QFileInfo info(expanded);
    const QString suffix = info.suffix().toUpper();
    const bool known = suffix == u"WLO"_s || suffix == u"WGF"_s || suffix == u"WLL"_s || suffix == u"WLC"_s;
    if (expanded.isEmpty() || HasControlCharacter(expanded) || !QDir::isAbsolutePath(expanded) || !known ||
        !info.exists() || !info.isFile()) {
        AutomationState().AutomationErrorValue = CodeNotLoaded;
        throw EBorlexError::CreateResFmt(TextCannotOpen, {QString(u"< "_s + fileName + u" >"_s)});
    }
    return info.canonicalFilePath();
}

// Returns the canonical path for a file to be written. The file itself may be absent, but its
// folder must exist; any refusal sets error value 8 and throws.
QString TInterface_DataRequest::CheckedOutputFile(const QString& fileName)
{
    using namespace TInterfaceDataRequestDetail;
    const QString name = fileName.trimmed();
    // This helper always throws, so the checks below need no return after calling it.
    const auto refuse = [&]() {
        AutomationState().AutomationErrorValue = CodeNotWritten;
        throw EBorlexError::CreateResFmt(TextCannotCreate, {fileName});
    };
    if (name.isEmpty() || HasControlCharacter(name) || !QDir::isAbsolutePath(name) || name.endsWith(u'/'))
        refuse();
    const QFileInfo info(name);
    if (info.isDir())
        refuse();
    // Resolving the folder gives an empty result when it does not exist. It also removes ".." and
    // links before the protected folders are compared: "/tmp/a/../b/x.png" becomes "/tmp/b/x.png"
    // if no links are involved.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        refuse();
    const QString canonical = folder + u'/' + info.fileName();
    const QStringList protectedFolders = ProtectedFolders();
    if (std::any_of(protectedFolders.begin(), protectedFolders.end(),
                    [&](const QString& f) { return IsInside(f, canonical); }))
        refuse();
    // Written over, an SQLite database the program has open would be gone under its connection.
    if (!OpenDatabaseFileOf(canonical).isEmpty())
        refuse();
    return canonical;
}

// Reads a path from the Params section, checks it and writes the canonical form back, so a later
// GetText() carries the checked path instead of the client's spelling. When the check throws, the
// entry keeps its old value.
QString TInterface_DataRequest::TakeCheckedLayout(const QString& key)
{
    const QString layout = CheckedLayoutFile(
        FDataRequestParams->ReadString(TInterfaceDataRequestDetail::Params, key, QString()));
    FDataRequestParams->WriteString(TInterfaceDataRequestDetail::Params, key, layout);
    return layout;
}

// Matches EXECUTE against the table ignoring case and passes the whole request text on. The chosen
// producer parses that text again, so it does not depend on having been called from here.
TAutomationVariant TInterface_DataRequest::Execute(const QString& requestParams)
{
    using namespace TInterfaceDataRequestDetail;
    InitParams(requestParams);
    const QString execute = FDataRequestParams->ReadString(Params, u"EXECUTE"_s, QString()).trimmed();
    using TProducer = TAutomationVariant (TInterface_DataRequest::*)(const QString&);
    // A new request kind needs a row here. The name is what clients send and may differ from the
    // method, as "GetMap" does.
    static const std::pair<const char16_t*, TProducer> producers[] = {
        {u"ProducePortalPage", &TInterface_DataRequest::ProducePortalPage},
        {u"ProducePortalReport", &TInterface_DataRequest::ProducePortalReport},
        {u"ProducePortalData", &TInterface_DataRequest::ProducePortalData},
        {u"ProducePortalDocument", &TInterface_DataRequest::ProducePortalDocument},
        {u"GetMap", &TInterface_DataRequest::ProducePortalMap},
        {u"ProducePrintFile", &TInterface_DataRequest::ProducePrintFile},
        {u"ProducePortalImage", &TInterface_DataRequest::ProducePortalImage},
        {u"ApplicationInfo", &TInterface_DataRequest::ApplicationInfo},
    };
    for (const auto& [name, producer] : producers)
        if (!execute.isEmpty() && execute.compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0)
            return (this->*producer)(requestParams);
    // A missing or unknown EXECUTE ends here. The text may carry the database password, so it goes
    // through MaskSecrets before being quoted in the message.
    throw EBorlexError::CreateResFmt(TextInvalidParameter,
                                     {TAutomationRequestScope::MaskSecrets(requestParams), u"ProduceData"_s});
}

// Produces the page text of one layout. The picture file is optional, but when it is named it must
// pass the output check before any graphic is created.
TAutomationVariant TInterface_DataRequest::ProducePortalPage(const QString& requestParams)
{
    using namespace TInterfaceDataRequestDetail;
    InitParams(requestParams);
    const QString layout = TakeCheckedLayout(u"LAYOUT"_s);
    // The page's picture is an output file: the portal names it in its site's temporary folder.
    const QString named = FDataRequestParams->ReadString(Params, u"TmpImageFileName"_s, QString());
    const QString picture = named.trimmed().isEmpty() ? QString() : CheckedOutputFile(named);
    // Written back even when blank, so the name in the request text is either a checked path or
    // empty.
    FDataRequestParams->WriteString(Params, u"TmpImageFileName"_s, picture);
    // Declared before the graphic so that it outlives it: locals are destroyed in reverse order,
    // and both PORTAL calls run while the environment exists.
    const TPortalRequestEnvironment environment(Folder(layout), Folder(picture));
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->PORTAL_PrepareLayout(FDataRequestParams->GetText(), true, false);
    QString text;
    graphic->PORTAL_GetPortalPage(nullptr, text);
    return TAutomationVariant::FromText(text);
}

// Runs a report over a layout list (WLL) or a list of references (WLC). The outcome is a file name
// or the report's bytes, as the result's IsFileName says.
TAutomationVariant TInterface_DataRequest::ProducePortalReport(const QString& requestParams)
{
    using namespace TInterfaceDataRequestDetail;
    InitParams(requestParams);
    const QString named = FDataRequestParams->ReadString(Params, u"LAYOUTLIST"_s, QString()).trimmed();
    const QString suffix = QFileInfo(named).suffix().toUpper();
    // Any other suffix, or no name at all, gives an empty variant without an error.
    // CheckedLayoutFile would also let WLO and WGF through, so this narrower test has to come
    // first.
    if (suffix != u"WLL"_s && suffix != u"WLC"_s)
        return TAutomationVariant();
    const QString list = TakeCheckedLayout(u"LAYOUTLIST"_s);
    const TPortalRequestEnvironment environment(Folder(list), QString());
    const QString request = FDataRequestParams->GetText();
    TLayoutReportResult result;
    try {
        if (suffix == u"WLL"_s) {
            auto layouts = TW_Borlex::CreateRoot<TWClass_LayoutList>();
            layouts->LoadFromFileExt(list);
            result = layouts->PORTAL_ProduceReport(request);
        } else {
            auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
            collection->LoadFromFileExt(list);
            result = collection->PORTAL_ProduceReport(request);
        }
    } catch (...) {
        // A more specific number set deeper down is kept; 4 is filled in only where the value is
        // still zero, so a failed report does not leave it at zero.
        if (AutomationState().AutomationErrorValue == 0)
            AutomationState().AutomationErrorValue = CodeNotLoaded;
        throw;
    }
    return result.IsFileName ? TAutomationVariant::FromText(result.FileName)
                             : TAutomationVariant::FromBytes(result.Bytes);
}

// Works like the page producer but has no output file, hence the empty second folder, and it
// always answers with bytes.
TAutomationVariant TInterface_DataRequest::ProducePortalData(const QString& requestParams)
{
    using namespace TInterfaceDataRequestDetail;
    InitParams(requestParams);
    const QString layout = TakeCheckedLayout(u"LAYOUT"_s);
    const TPortalRequestEnvironment environment(Folder(layout), QString());
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TPortalResult result;
    graphic->PORTAL_ProduceData(FDataRequestParams->GetText(), false, result);
    return TAutomationVariant::FromBytes(result.Bytes);
}

// Finds the database named in the request and asks it for a document's text. No layout is
// involved, so neither a file check nor an environment is needed.
TAutomationVariant TInterface_DataRequest::ProducePortalDocument(const QString& requestParams)
{
    using namespace TInterfaceDataRequestDetail;
    InitParams(requestParams);
    const QString name = FDataRequestParams->ReadString(u"Database"_s, u"Name"_s, QString());
    TWClass_Databases* databases = BorlexApplication() ? BorlexApplication()->Databases() : nullptr;
    TWClass_Database* database = nullptr;
    // Missing database list, unknown database and an error thrown while opening it all end with
    // error value 6, while the exception itself passes on unchanged.
    try {
        if (!databases)
            throw EBorlexError::CreateResFmt(TextNoDatabase, {name});
        database = databases->WebServiceDataBaseNeeded(
            name, FDataRequestParams->ReadString(u"Database"_s, u"Username"_s, QString()),
            FDataRequestParams->ReadString(u"Database"_s, u"Password"_s, QString()), false);
        if (!database)
            throw EBorlexError::CreateResFmt(TextNoDatabase, {name});
    } catch (...) {
        AutomationState().AutomationErrorValue = CodeNoDatabase;
        throw;
    }
    // Several object IDs may be collected, but the first one alone is used; with none, an empty ID
    // is passed.
    QStringList ids;
    FDataRequestParams->CheckSectionParams(u"Objects"_s, u"ObjectID"_s, ids);
    QString text;
    database->DOCUMENTS_ShowDocument(ids.isEmpty() ? QString() : ids.first(),
                                     FDataRequestParams->ReadString(u"DOCUMENT"_s, u"Name"_s, QString()),
                                     text, true);
    return TAutomationVariant::FromText(text);
}

// Answers any map request with empty text, without looking at its parameters.
TAutomationVariant TInterface_DataRequest::ProducePortalMap(const QString& /*requestParams*/)
{
    return TAutomationVariant::FromText(QString());
}

// Renders a layout as a picture, to a named output file or into the returned variant. The answer
// is an integer or bytes, depending on what the renderer reports.
TAutomationVariant TInterface_DataRequest::ProducePortalImage(const QString& requestParams)
{
    using namespace TInterfaceDataRequestDetail;
    TAutomationState& state = AutomationState();
    // Cleared before anything can throw, so a refused request does not show the page count and
    // size of an earlier picture.
    state.AutomationPageCount = 0;
    state.AutomationImageWidth = 0;
    state.AutomationImageHeight = 0;
    InitParams(requestParams);
    const QString layout = TakeCheckedLayout(u"LAYOUT"_s);
    const QString named = FDataRequestParams->ReadString(Params, u"OutFileName"_s, QString());
    const QString output = named.trimmed().isEmpty() ? QString() : CheckedOutputFile(named);
    FDataRequestParams->WriteString(Params, u"OutFileName"_s, output);
    const TPortalRequestEnvironment environment(Folder(layout), Folder(output));
    // Taken after both paths have been written back; preparing and rendering then work from the
    // same checked text.
    const QString request = FDataRequestParams->GetText();
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->PORTAL_PrepareLayout(request, true, false);
    TPortalResult result;
    graphic->PORTAL_ProduceImage(request, result);
    // Reached only on success, so a number set by a failed check stays readable for the caller.
    state.AutomationErrorValue = 0;
    return FromPortalResult(result);
}

// Translates the request text into the arguments of GetPrintFile. It passes no output file name,
// so the print data comes back as bytes.
TAutomationVariant TInterface_DataRequest::ProducePrintFile(const QString& requestParams)
{
    using namespace TInterfaceDataRequestDetail;
    InitParams(requestParams);
    const TExtMemIniFile& ini = *FDataRequestParams;
    QString projectID = ini.ReadString(Params, u"PROJECTID"_s, QString());
    int32_t locationID = ini.ReadInteger(Params, u"LOCID"_s, -1);
    const QString objectID = ini.ReadString(u"Objects"_s, u"ObjectID1"_s, QString()).trimmed();
    // An object ID takes precedence over PROJECTID and LOCID. If no location can be read from it,
    // the location becomes -1 and GetPrintFile leaves the object out of its request.
    if (!objectID.isEmpty()) {
        projectID = INVID_ProjectID(objectID);
        if (!INVID_TryObjectID(objectID, locationID))
            locationID = -1;
    }
    // The count is dropped here, but GetPrintFile also leaves it in AutomationPageCount.
    int32_t pageCount = 0;
    return GetPrintFile(
        ini.ReadString(u"Database"_s, u"Name"_s, QString()),
        ini.ReadString(u"Database"_s, u"Username"_s, QString()),
        ini.ReadString(u"Database"_s, u"Password"_s, QString()), projectID, locationID,
        ini.ReadString(Params, u"VersionName"_s, QString()), ini.ReadString(Params, u"LAYOUT"_s, QString()),
        QString(), ini.ReadString(Params, u"PrintDevice"_s, QString()),
        ini.ReadInteger(Params, u"Scale"_s, 0), ini.ReadInteger(Params, u"StartPageNumber"_s, 0),
        ini.ReadInteger(Params, u"EndPageNumber"_s, 0), pageCount);
}

// Answers "GetDatabaseList" with two lines per database, its name in brackets and its connection
// text. Another method, or no database list, gives empty text rather than an error.
TAutomationVariant TInterface_DataRequest::ApplicationInfo(const QString& requestParams)
{
    using namespace TInterfaceDataRequestDetail;
    // "Method" may stand in any section.
    const QString method = TExtMemIniFile::ValueInAnySection(requestParams, u"Method"_s);
    QString text;
    TWClass_Databases* databases = BorlexApplication() ? BorlexApplication()->Databases() : nullptr;
    if (method.compare(u"GetDatabaseList"_s, Qt::CaseInsensitive) != 0 || !databases)
        return TAutomationVariant::FromText(text);
    // Has to run before the loop, which relies on the list being filled from the configuration.
    databases->InitConfigDataBases();
    for (qsizetype i = 0; i < databases->Count(); ++i) {
        const TWClass_Database* database = databases->Item(i);
        if (!database)
            continue;
        QString connection =
            database->WDODatabase() ? database->WDODatabase()->DatabaseConnectionParam() : QString();
        // The part up to the first "=" is a prefix, and the rest is the connection string that the
        // password items are taken from. For "P=Server=a;PWD=x" the prefix is "P=", and
        // "Server=a;PWD=x" is what gets stripped.
        const qsizetype split = connection.indexOf(u'=');
        if (split > 0) {
            QString string = connection.mid(split + 1);
            for (const QString& item : {u"Password"_s, u"PWD"_s})
                string = WDO_RemoveConnectionStringItem(string, item);
            connection = connection.left(split + 1) + string;
        }
        // A database without a WDODatabase still gets its two lines, the second one empty, so
        // readers can count on pairs.
        text += u"["_s + database->DatabaseName() + u"] "_s + CRLF + connection + CRLF;
    }
    return TAutomationVariant::FromText(text);
}

// Builds a fresh request from its arguments and runs the print job. Device, output file and layout
// are checked in that order, so with several bad arguments the first one decides the error value:
// 9, 8 or 4.
TAutomationVariant
TInterface_DataRequest::GetPrintFile(const QString& database, const QString& userName,
                                     const QString& password, const QString& projectID, int32_t locationID,
                                     const QString& versionName, const QString& layoutFileName,
                                     const QString& outFileName, const QString& printDevice, int32_t scale,
                                     int32_t startPageNumber, int32_t endPageNumber, int32_t& pageCount)
{
    using namespace TInterfaceDataRequestDetail;
    TAutomationState& state = AutomationState();
    pageCount = 0;
    state.AutomationPageCount = 0;
    state.AutomationImageWidth = 0;
    state.AutomationImageHeight = 0;
    const TWClass_BorlexConfig* config = BorlexConfig();
    // The device must be one of the configured print devices. A blank name, or no configuration at
    // all, is refused in the same way.
    if (!config || printDevice.trimmed().isEmpty() ||
        config->PrintDevices().IndexOfName(printDevice.trimmed()) < 0) {
        state.AutomationErrorValue = CodeNoDevice;
        throw EBorlexError::CreateResFmt(TextNoDevice, {printDevice});
    }
    const QString output = outFileName.trimmed().isEmpty() ? QString() : CheckedOutputFile(outFileName);
    const QString layout = CheckedLayoutFile(layoutFileName);
    const TPortalRequestEnvironment environment(Folder(layout), Folder(output));
    TExtMemIniFile request;
    request.WriteString(Params, u"EXECUTE"_s, u"ProducePrintFile"_s);
    request.WriteString(Params, u"LAYOUT"_s, layout);
    request.WriteString(Params, u"Scale"_s, QString::number(scale));
    request.WriteString(Params, u"VersionName"_s, versionName);
    request.WriteString(Params, u"StartPageNumber"_s, QString::number(startPageNumber));
    request.WriteString(Params, u"EndPageNumber"_s, QString::number(endPageNumber));
    // Present only for a checked output path; the same condition decides below whether bytes are
    // returned.
    if (!output.isEmpty())
        request.WriteString(Params, u"PrintFileName"_s, output);
    request.WriteString(u"Database"_s, u"Name"_s, database);
    request.WriteString(u"Database"_s, u"Username"_s, userName);
    request.WriteString(u"Database"_s, u"Password"_s, password);
    // The object entry needs both parts, so an empty project or location -1 leaves the Objects
    // section out altogether.
    if (!projectID.isEmpty() && locationID != -1)
        request.WriteString(u"Objects"_s, u"ObjectID1"_s,
                            INVID_LocationID(projectID, locationID, u"???000"_s));
    // The leading "::" on the call below is needed: without it the name would find the member
    // ProducePrintFile instead of the free function.
    TPortalResult result;
    ::ProducePrintFile(request.GetText(), result);
    // The job reports its page count through the shared state, which was zeroed above, so this
    // must be read after the call.
    pageCount = state.AutomationPageCount;
    state.AutomationErrorValue = 0;
    // With an output file the caller gets an empty variant and just the page count; otherwise the
    // print data itself.
    if (!output.isEmpty())
        return TAutomationVariant();
    return TAutomationVariant::FromBytes(result.Bytes);
}
