#include "export/publications/TW_PublicationMethodSendData.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_DefaultDatabase.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_ConfigurationPackage.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TTempFileList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_RootFolder.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PublicationMethodSendData, TWClass_PublicationMethod)

namespace TWPublicationMethodSendDataDetail {

constexpr uint16_t TextSendData = 5359;
constexpr uint16_t TextSubject = 5360;
constexpr uint16_t TextCombination = 2482;
constexpr uint16_t TextCompress = 2913;
constexpr uint16_t TextNoResults = 5480;
constexpr uint16_t TextTooManyResults = 8352;
constexpr uint16_t TextWarning = 5950;
constexpr uint16_t TextCompilationFailed = 6030;
constexpr uint16_t TextNotADesktopDatabase = 11596;
constexpr uint16_t TextNothingToSend = 11597;
constexpr int32_t HelpId = 97;
// A project takes object numbers 1 to 9998.
constexpr qsizetype MostResults = 9998;

const QString PackageConnection = u"BORLEX_SENDDATA"_s;

// The name a file gets from the node's caption: characters not allowed in file names become "_".
QString FileBaseName(const QString& caption)
{
    const QString name = MakeValidFileName(caption.trimmed());
    return name.isEmpty() ? MakeValidFileName(LocalizedString(TextSendData)) : name;
}

const TWClass_WQResultObjects* ResultObjects(IBorlexPublicationNode* node)
{
    TWClass_WQQuery* query = node ? node->ExecutedQuery() : nullptr;
    const TWClass_WQResult* result = query ? query->QueryResult() : nullptr;
    return result ? result->Objects() : nullptr;
}

// A new project of the package named after the node, by the source project's author.
TWClass_DatabaseProject& AddPackageProject(TWClass_Database& package, const QString& name, const QString& author)
{
    TWClass_DatabaseProject* project = package.PROJECT_Add();
    TWClass_ProjectParams& params = *project->ProjectParams();
    QString message;
    if (!package.WDODatabase()->PRJMAN_PrepareProjectParams(params, QString(), message, false, QString(),
                                                            QString(), QString(), QString(), QString(),
                                                            QString(), QString(), QString(), author, name))
        throw EBorlexError::CreateStr(message);
    package.PROJECT_Create(params);
    package.PROJECT_Open(*project);
    return *project;
}

QString AuthorOf(TWClass_Database& database, const QString& projectID)
{
    TWClass_DatabaseProject* project = database.PROJECT_Needed(projectID);
    const QString author = project && project->ProjectParams() ? project->ProjectParams()->PrjAuthor() : QString();
    return author.trimmed().isEmpty() ? GetWindowsUserName() : author;
}

} // namespace TWPublicationMethodSendDataDetail

using namespace TWPublicationMethodSendDataDetail;

TWClass_PublicationMethodSendData::TWClass_PublicationMethodSendData()
    : FWGrafik(std::make_unique<TADCAddGraphic>())
{
}

TWClass_PublicationMethodSendData::~TWClass_PublicationMethodSendData() = default;

QString TWClass_PublicationMethodSendData::GetUserClassName() const
{
    return LocalizedString(TextSendData);
}

void TWClass_PublicationMethodSendData::InitMethod()
{
    SetMethodHelpClassID(HelpId);
    using TKind = IBorlexPublicationNode::TKind;
    switch (WOMClass ? WOMClass->Kind() : TKind::Database) {
    case TKind::Object:
        DataSendMode = tsdm_Location;
        break;
    case TKind::Project:
        DataSendMode = tsdm_Project;
        break;
    case TKind::ObjectQuery:
        DataSendMode = tsdm_Query;
        break;
    default:
        DataSendMode = tsdm_Database;
        break;
    }
    CanUseLayout = false;
    // The frame may put its own check in place; it makes the same one.
    OnBeforeExecute = [this](TWClass_PublicationMethod&, bool& canExecute) { CheckBeforeRun(canExecute); };
}

void TWClass_PublicationMethodSendData::Warning(uint16_t textNumber, const TWVariants& arguments)
{
    MessageBoxTextAt(LocalizedStringFmt(textNumber, arguments), LocalizedString(TextWarning), mtWarning, PopupPos.x(),
                     PopupPos.y());
}

void TWClass_PublicationMethodSendData::CheckBeforeRun(bool& canExecute)
{
    Cancel = false;
    canExecute = true;
    if (DataSendMode != tsdm_Query)
        return;
    const TWClass_WQResultObjects* objects = ResultObjects(WOMClass);
    const qsizetype count = objects ? objects->Count() : 0;
    if (count == 0)
        Warning(TextNoResults, {});
    else if (count > MostResults)
        Warning(TextTooManyResults, {QString::number(count)});
    else
        return;
    Cancel = true;
    canExecute = false;
}

QString TWClass_PublicationMethodSendData::RunFolder()
{
    // A folder only this user can enter, under a name of its own: the archives keep the node's
    // names and must neither meet another run's files nor files someone else put there.
    QTemporaryDir folder(GetTempFolder() + u"borlex-mail-XXXXXX"_s);
    if (!folder.isValid())
        throw EBorlexError::CreateResFmt(1709, {folder.path()});
    folder.setAutoRemove(false);
    TempFilesToDelete().AddFolder(folder.path());
    return folder.path() + u'/';
}

void TWClass_PublicationMethodSendData::PackFile(const QString& fileName, const QString& archiveName)
{
    ZipSingleFile(fileName, QFileInfo(fileName).absolutePath(), archiveName,
                  zipo_ShowProgress | zipo_AllowCancel);
    TempFilesToDelete().Add(archiveName);
}

bool TWClass_PublicationMethodSendData::FillPackageDatabase(TWClass_Database& package)
{
    TWClass_Database& source = *Database;
    TPJO_Database& sourcePhysical = *source.WDODatabase();
    TPJO_Database& packagePhysical = *package.WDODatabase();
    TObjectDatabaseAccess sourceAccess(sourcePhysical, &source);
    TObjectDatabaseAccess packageAccess(packagePhysical, &package);
    const QString caption = WOMClass->Caption();
    switch (DataSendMode) {
    case tsdm_Project: {
        const QString projectID = WOMClass->PRJ_ID();
        TWClass_DatabaseProject* project = source.PROJECT_Needed(projectID);
        if (!project)
            throw EBorlexError::CreateRes(TextNothingToSend);
        TCopyObjectOptions options = CopyMeasurementOptions;
        if (sourcePhysical.HasADCTabs && sourcePhysical.INFO_ProjektHasADC(projectID))
            options |= CopyOptionBit(cpop_Documents);
        sourceAccess.PROJECT_Duplicate(*project, packageAccess, options);
        return true;
    }
    case tsdm_Query: {
        const TWClass_WQResultObjects* objects = ResultObjects(WOMClass);
        if (!objects || objects->Count() == 0)
            throw EBorlexError::CreateRes(TextNoResults);
        const QString sourceProjectID = objects->Item(0)->PRJID();
        TWClass_DatabaseProject& project =
            AddPackageProject(package, caption, AuthorOf(source, sourceProjectID));
        const auto closeProject = qScopeGuard([&] { package.PROJECT_Close(&project); });
        const QString projectID = project.ProjectParams()->PrjID();
        packagePhysical.MEASUREMENTS_AddDataTypes(sourcePhysical, sourceProjectID);
        const int32_t steps = int32_t(objects->Count()) + 1;
        ProgressBegin(steps);
        const auto endProgress = qScopeGuard([this] { ProgressEnd(); });
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            if (UserAbortRequested())
                Cancel = true;
            if (Cancel)
                return false;
            const TWClass_WQResultObject& item = *objects->Item(i);
            Progress(int32_t(i) + 1, steps, item.VisName());
            auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            sourceAccess.OBJECT_LoadData(*object, item.PRJID(), item.LocationID());
            sourceAccess.OBJECT_CopyObject(*object, packageAccess, projectID);
        }
        return !Cancel;
    }
    case tsdm_Location: {
        const QString sourceProjectID = WOMClass->PRJ_ID();
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        sourceAccess.OBJECT_LoadData(*object, sourceProjectID, WOMClass->LOC_ID());
        TWClass_DatabaseProject& project =
            AddPackageProject(package, caption, AuthorOf(source, sourceProjectID));
        const auto closeProject = qScopeGuard([&] { package.PROJECT_Close(&project); });
        sourcePhysical.MEASUREMENTS_PrepareCopyObject(
            packagePhysical, object->ObjectDescriptor(),
            CopyOptionBit(cpop_AddMissingDataTypes) | CopyOptionBit(cpop_AddMissingMesParameters), nullptr,
            object->ObjectID(), sourceProjectID);
        sourceAccess.OBJECT_CopyObject(*object, packageAccess, project.ProjectParams()->PrjID());
        return true;
    }
    case tsdm_Database:
        break;
    }
    return true;
}

QString TWClass_PublicationMethodSendData::GetFile()
{
    if (!Database || !Database->WDODatabase() || !WOMClass)
        throw EBorlexError::CreateRes(TextNothingToSend);
    if (FFolder.isEmpty())
        FFolder = RunFolder();
    const QString baseName = FileBaseName(WOMClass->Caption());
    ProgressBegin(3);
    const auto endProgress = qScopeGuard([this] { ProgressEnd(); });
    Progress(1, 3, LocalizedString(TextCombination));

    if (DataSendMode == tsdm_Database) {
        TPJO_Database& physical = *Database->WDODatabase();
        const TWClass_BorlexConfig* config = BorlexConfig();
        const QString iniFile = config ? config->BorlexIniFileName() : QString();
        if (!physical.WDO_IsDesktopDataBase(iniFile))
            throw EBorlexError::CreateResFmt(TextNotADesktopDatabase, {Database->DatabaseName()});
        const QString file = ExpandRootFolderMacro(physical.DesktopDBFileName());
        if (!QFileInfo(file).isFile())
            throw EBorlexError::CreateResFmt(3692, {file});
        const QString archive = FFolder + baseName + u".ZIP"_s;
        PackFile(file, archive);
        return archive;
    }

    const QString packageFile = FFolder + baseName + u".sqlite"_s;
    // The package's database goes whatever becomes of the run.
    const auto removePackage = qScopeGuard([packageFile] { QFile::remove(packageFile); });
    bool complete = false;
    try {
        std::unique_ptr<TWClass_Database> package = CreateUnregisteredDatabase(packageFile, PackageConnection);
        complete = FillPackageDatabase(*package);
        package->BorlexClose();
    } catch (const std::exception& e) {
        if (IsUserCancelledError(e)) {
            Cancel = true;
            return QString();
        }
        RaiseChainedErrorRes(e, 2, TextCompilationFailed);
    }
    if (!complete || Cancel)
        return QString();
    const QString archive = FFolder + baseName + u".ZIP"_s;
    Progress(2, 3, LocalizedString(TextCompress));
    PackFile(packageFile, archive);
    return archive;
}

QString TWClass_PublicationMethodSendData::LayoutArchive()
{
    TWClass_Graphic* graphic = FWGrafik->GraphicData.get();
    if (!IncludeLayout || !graphic)
        return QString();
    QString printName = graphic->GetPrintFileName();
    if (printName.isEmpty())
        printName = MakeValidFileName(graphic->GetShortFileName());
    const QString archive = FFolder + printName + u".ZIP"_s;
    std::unique_ptr<TWClass_Graphic> copy = graphic->GetCopyOfGraphic(true, false);
    TBorlexStream stream;
    copy->SaveBorlexClassToStream(stream);
    ZipStreamInPlace(stream, printName + u".WLO"_s);
    stream.SaveToFile(archive);
    TempFilesToDelete().Add(archive);
    return archive;
}

QString TWClass_PublicationMethodSendData::ConfigurationArchive()
{
    if (!IncludeConfig)
        return QString();
    QString archive;
    ZipConfiguration(false, archive, QString(), FFolder);
    TempFilesToDelete().Add(archive);
    return archive;
}

void TWClass_PublicationMethodSendData::Execute()
{
    FAttachments.clear();
    FFolder.clear();
    if (Cancel)
        return;
    try {
        const QString data = GetFile();
        if (Cancel || data.isEmpty())
            return;
        FAttachments.append(data);
        QString subject = LocalizedStringFmt(TextSubject, {QFileInfo(data).completeBaseName()});
        const QString layout = LayoutArchive();
        if (!layout.isEmpty())
            FAttachments.append(layout);
        const QString configuration = ConfigurationArchive();
        if (!configuration.isEmpty())
            FAttachments.append(configuration);
        if (Cancel)
            return;
        QString recipient;
        if (Support) {
            recipient = SupportMailAddress();
            subject += u"; Borlex-Build: "_s + QCoreApplication::applicationVersion();
        }
        SendMailWithAttachments(subject, FAttachments, recipient);
    } catch (const std::exception& e) {
        // A cancel while packing leaves no partial archive and sends nothing.
        if (!IsUserCancelledError(e))
            throw;
        Cancel = true;
    }
}
