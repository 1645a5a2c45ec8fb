#include "automationserver/bridge/Borlex_COM_Bridge.h"

#include "automationserver/bridge/TAutomationRequestScope.h"
#include "automationserver/client/TInterface_API.h"
#include "automationserver/hooks/IBorlexAutomationShell.h"
#include "automationserver/requests/TInterface_DataRequest.h"
#include "automationserver/zubax/TSV_WLQServer.h"
#include "commands/TBorlexProgramFlags.h"
#include "database/model/ObjectINVID.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_AutomationState.h"

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace BorlexCOMBridgeDetail {

// "The request value %s is refused: it holds a line break or starts a section."
constexpr uint16_t TextValueRefused = 10248;
// "ZuBaX-Schnittstelle ist nicht freigegeben."
constexpr uint16_t TextLayerQueryOff = 11820;
const QString CRLF = u"\r\n"_s;

// The last value written; none yet: shown, unless the program was started by an automation client.
std::optional<bool> GObjectManagerVisible;

// Refuses an argument that would change the request text it is written into.
void CheckRequestValues(std::initializer_list<std::pair<const char16_t*, const QString*>> values)
{
    for (const auto& [name, value] : values) {
        if (TExtMemIniFile::ChangesRequestText(*value)) {
            AutomationState().AutomationErrorValue = 1;
            throw EBorlexError::CreateResFmt(TextValueRefused, {QString::fromUtf16(name)});
        }
    }
}

// The object id of the request's location; empty for -1 (no object).
QString LocationObjectID(const QString& projectID, int32_t locationID, const QString& suffix)
{
    return locationID == -1 ? QString() : INVID_LocationID(projectID, locationID, suffix);
}

// "[Automation] LayerQueryServer=1" of the main INI file offers the layer-query service.
bool LayerQueryServerSwitchedOn()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TExtIniFile* ini = config ? config->IniFile() : nullptr;
    return ini && ini->ReadString(u"Automation"_s, u"LayerQueryServer"_s, u"0"_s).trimmed() == u"1"_s;
}

// The arguments a picture or print request writes into its request text.
void CheckPictureValues(const QString& database, const QString& userName, const QString& password,
                        const QString& projectID, const QString& versionName, const QString& layoutFileName,
                        const QString& outFileName)
{
    CheckRequestValues({{u"Database", &database},
                        {u"Username", &userName},
                        {u"Password", &password},
                        {u"ProjectID", &projectID},
                        {u"VersionName", &versionName},
                        {u"LayoutFileName", &layoutFileName},
                        {u"OutFileName", &outFileName}});
}

// Runs the work; a failure is kept and answered by failed, or by the kept text with
// answerKeptText.
template <class TResult, class TWork>
TResult Guarded(TWork&& work, TResult failed, bool answerKeptText = false)
{
    try {
        return work();
    } catch (const std::exception& e) {
        TAutomationRequestScope::KeepFailure(e);
    } catch (...) {
        TAutomationRequestScope::KeepFailure(std::runtime_error("unknown failure"));
    }
    if constexpr (std::is_same_v<TResult, QString>) {
        if (answerKeptText)
            return AutomationState().AutomationErrorText;
    }
    return failed;
}

QString Line(const QString& key, const QString& value)
{
    return key + u'=' + value + CRLF;
}

} // namespace BorlexCOMBridgeDetail

using namespace BorlexCOMBridgeDetail;

QString Borlex_COM_Bridge::SelectLocationParams(const QString& database, const QString& userName,
                                                const QString& password, const QString& projectID,
                                                int32_t locationID)
{
    QString text = u"[Params]"_s + CRLF + Line(u"Database"_s, database) + Line(u"Username"_s, userName) +
                   Line(u"Password"_s, password);
    if (locationID == -1)
        return text + Line(u"ObjectType"_s, u"0"_s) + Line(u"ParentNode"_s, u"Project"_s) +
               Line(u"ObjectID"_s, projectID);
    return text + Line(u"ObjectType"_s, u"1"_s) + Line(u"ParentNode"_s, u"ProjectQueries"_s) +
           Line(u"ObjectID"_s, LocationObjectID(projectID, locationID, QString()));
}

QString Borlex_COM_Bridge::ImageRequestParams(const QString& database, const QString& userName,
                                              const QString& password, const QString& projectID,
                                              int32_t locationID, const QString& versionName,
                                              const QString& layoutFileName, const QString& outFileName,
                                              int32_t imageType, int32_t maxResolution, int32_t compression,
                                              int32_t scale, int32_t pageNumber)
{
    return u"[Params]"_s + CRLF + Line(u"EXECUTE"_s, u"ProducePortalImage"_s) +
           Line(u"LAYOUT"_s, layoutFileName) + Line(u"PageNumber"_s, QString::number(pageNumber)) +
           Line(u"Scale"_s, QString::number(scale)) + Line(u"VersionName"_s, versionName) +
           Line(u"OutFileName"_s, outFileName) + CRLF + u"[Database]"_s + CRLF + Line(u"Name"_s, database) +
           Line(u"Username"_s, userName) + Line(u"Password"_s, password) + CRLF + u"[Objects]"_s + CRLF +
           Line(u"ObjectID1"_s, LocationObjectID(projectID, locationID, u"???000"_s)) + CRLF + u"[Image]"_s +
           CRLF + Line(u"ImageType"_s, QString::number(imageType)) +
           Line(u"Resolution"_s, QString::number(maxResolution)) +
           Line(u"Compression"_s, QString::number(compression)) + CRLF;
}

int32_t Borlex_COM_Bridge::SelectLocation(const QString& database, const QString& userName,
                                          const QString& password, const QString& projectID,
                                          int32_t locationID)
{
    QString params;
    {
        const TAutomationRequestScope scope(TAutomationRequestScope::ars_Command);
        const bool accepted = Guarded(
            [&] {
                CheckRequestValues({{u"Database", &database},
                                    {u"Username", &userName},
                                    {u"Password", &password},
                                    {u"ProjectID", &projectID}});
                params = SelectLocationParams(database, userName, password, projectID, locationID);
                return true;
            },
            false);
        if (!accepted)
            return 1;
    }
    return SelectObject(params);
}

QString Borlex_COM_Bridge::ExceptionMsg()
{
    return AutomationState().AutomationErrorText;
}

int32_t Borlex_COM_Bridge::ExceptionValue()
{
    return AutomationState().AutomationErrorValue;
}

QString Borlex_COM_Bridge::MethodListAsString()
{
    const TAutomationRequestScope scope(TAutomationRequestScope::ars_Command);
    return Guarded([] { return IBorlexAutomationShell::Current().MethodListAsString(); }, QString());
}

int32_t Borlex_COM_Bridge::ExecuteMethod(int32_t methodID)
{
    return ExecuteMethodParams(methodID, QString());
}

void Borlex_COM_Bridge::SetObjectManagerVisible(bool visible)
{
    IBorlexAutomationShell::Current().SetObjectManagerVisible(visible);
    GObjectManagerVisible = visible;
}

bool Borlex_COM_Bridge::ObjectManagerVisible()
{
    return GObjectManagerVisible.value_or(!BorlexProgramFlags().AutomationStarted);
}

TAutomationVariant Borlex_COM_Bridge::GetImage(const QString& database, const QString& userName,
                                               const QString& password, const QString& projectID,
                                               int32_t locationID, const QString& versionName,
                                               const QString& layoutFileName, const QString& outFileName,
                                               int32_t imageType, int32_t maxResolution, int32_t compression,
                                               int32_t scale, int32_t pageNumber, int32_t& pageCount)
{
    pageCount = 0;
    QString request;
    {
        const TAutomationRequestScope scope(TAutomationRequestScope::ars_Picture);
        const bool accepted = Guarded(
            [&] {
                CheckPictureValues(database, userName, password, projectID, versionName, layoutFileName,
                                   outFileName);
                request = ImageRequestParams(database, userName, password, projectID, locationID, versionName,
                                             layoutFileName, outFileName, imageType, maxResolution,
                                             compression, scale, pageNumber);
                return true;
            },
            false);
        if (!accepted)
            return TAutomationVariant();
    }
    TAutomationVariant value = DATARequest(request);
    pageCount = AutomationState().AutomationPageCount;
    return value;
}

TAutomationVariant Borlex_COM_Bridge::GetPrintFile(const QString& database, const QString& userName,
                                                   const QString& password, const QString& projectID,
                                                   int32_t locationID, const QString& versionName,
                                                   const QString& layoutFileName, const QString& outFileName,
                                                   const QString& printDevice, int32_t /*printFileType*/,
                                                   int32_t scale, int32_t startPageNumber,
                                                   int32_t endPageNumber, int32_t& pageCount)
{
    pageCount = 0;
    const TAutomationRequestScope scope(TAutomationRequestScope::ars_Picture);
    return Guarded(
        [&] {
            CheckPictureValues(database, userName, password, projectID, versionName, layoutFileName,
                               outFileName);
            CheckRequestValues({{u"PrintDevice", &printDevice}});
            TInterface_DataRequest request;
            return request.GetPrintFile(database, userName, password, projectID, locationID, versionName,
                                        layoutFileName, outFileName, printDevice, scale, startPageNumber,
                                        endPageNumber, pageCount);
        },
        TAutomationVariant());
}

int32_t Borlex_COM_Bridge::CreateObjectSelection(const QString& database, const QString& userName,
                                                 const QString& password, const QString& objectIDs,
                                                 int32_t objectType, const QString& refName, int32_t methodID,
                                                 const QString& methodParams)
{
    const TAutomationRequestScope scope(TAutomationRequestScope::ars_Command);
    return Guarded(
        [&] {
            IBorlexAutomationShell::Current().CreateObjectSelection(
                database, userName, password, objectIDs, objectType, refName, methodID, methodParams);
            return 0;
        },
        1);
}

int32_t Borlex_COM_Bridge::ExecuteMethodParams(int32_t methodID, const QString& methodParams)
{
    const TAutomationRequestScope scope(TAutomationRequestScope::ars_Command);
    if (methodID == -1)
        return 0;
    return Guarded(
        [&] {
            IBorlexAutomationShell::Current().ExecuteMethodParams(methodID, methodParams);
            return 0;
        },
        1);
}

void Borlex_COM_Bridge::SetProgressBarVisible(bool visible)
{
    AutomationState().ProgressBarEnabled = visible;
}

bool Borlex_COM_Bridge::ProgressBarVisible()
{
    return AutomationState().ProgressBarEnabled;
}

int32_t Borlex_COM_Bridge::GraphicPageCount()
{
    return AutomationState().AutomationPageCount;
}

int32_t Borlex_COM_Bridge::GraphicWidth()
{
    return AutomationState().AutomationImageWidth;
}

int32_t Borlex_COM_Bridge::GraphicHeight()
{
    return AutomationState().AutomationImageHeight;
}

QString Borlex_COM_Bridge::ExecuteZUBAXMethod(const QString& methodParams)
{
    const TAutomationRequestScope scope(TAutomationRequestScope::ars_Command);
    return Guarded(
        [&] {
            if (!LayerQueryServerSwitchedOn())
                throw EBorlexError::CreateRes(TextLayerQueryOff);
            TSV_WLQServer server;
            return server.ZUBAX_ExecuteWLQ(methodParams);
        },
        QString(), true);
}

TAutomationVariant Borlex_COM_Bridge::WDORequest(const TAutomationVariant& /*request*/)
{
    AutomationState().ClearError();
    return TAutomationVariant();
}

TAutomationVariant Borlex_COM_Bridge::DATARequest(const QString& requestParams)
{
    int32_t resultType = 0;
    TAutomationVariant value = ProduceData(requestParams, resultType);
    return resultType != 0 ? TAutomationVariant() : value;
}

int32_t Borlex_COM_Bridge::SelectObject(const QString& params)
{
    const TAutomationRequestScope scope(TAutomationRequestScope::ars_Command);
    return Guarded(
        [&] {
            IBorlexAutomationShell::Current().SelectObject(params);
            return 0;
        },
        1);
}

int32_t Borlex_COM_Bridge::CloseApplication()
{
    const TAutomationRequestScope scope(TAutomationRequestScope::ars_Command);
    return Guarded(
        [] {
            IBorlexAutomationShell::Current().CloseApplication();
            return 0;
        },
        1);
}

TAutomationVariant Borlex_COM_Bridge::ReadObject(QString& borlexObjectPath)
{
    const TAutomationRequestScope scope(TAutomationRequestScope::ars_Quiet);
    return Guarded([&] { return TInterface_API::API_ReadObject(borlexObjectPath); }, TAutomationVariant());
}

void Borlex_COM_Bridge::InsertObject(QString& borlexObjectPath, const TAutomationVariant& objectData)
{
    const TAutomationRequestScope scope(TAutomationRequestScope::ars_Quiet);
    Guarded(
        [&] {
            TInterface_API::API_InsertObject(borlexObjectPath, objectData);
            return true;
        },
        false);
}

TAutomationVariant Borlex_COM_Bridge::ProduceData(const QString& params, int32_t& resultType)
{
    resultType = 0;
    const TAutomationRequestScope scope(TAutomationRequestScope::ars_Quiet);
    bool failed = true;
    TAutomationVariant result = Guarded(
        [&] {
            TInterface_DataRequest request;
            TAutomationVariant value = request.Execute(params);
            failed = false;
            return value;
        },
        TAutomationVariant());
    if (!failed)
        return result;
    resultType = 1;
    return TAutomationVariant::FromText(AutomationState().AutomationErrorText);
}
