#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TLoopbackHTTPServer.h"
#include "TextTestPrinters.h"

#include "commands/TW_BorlexMessages.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_ConfigurationPackage.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/commands/TW_SystemComparison.h"
#include "shell/start/TW_ObjectTypeInstall.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace ObjectTypeInstallTestDetail {

using TFolderSnapshot = std::map<QString, QByteArray>;

// Every file below the folder with its bytes, by relative path.
TFolderSnapshot SnapshotFolder(const QString& folder)
{
    TFolderSnapshot snapshot;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            snapshot[QDir(folder).relativeFilePath(file)] = f.readAll();
    }
    return snapshot;
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    WriteFileBytes(fileName, bytes);
}

// The temporary folders of online updates now in the temporary folder.
QStringList UpdateFolders()
{
    return QDir(GetTempFolder()).entryList({u"ObjectTypesAll-*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// The archive of the folder with its own name as the first path component.
QByteArray PackageArchive(const QString& folder, const QString& scratch)
{
    const QString archive = scratch + u"/package.zip"_s;
    ZipFolder(folder, QFileInfo(QDir::cleanPath(folder)).absolutePath(), archive, 0);
    const QByteArray bytes = ReadFileBytes(archive);
    QFile::remove(archive);
    return bytes;
}

// True when the call raises an EBorlexError of that text number or with that text as a line of its
// own (the zip layer's context line).
bool RaisesText(const std::function<void()>& call, uint16_t textNumber)
{
    try {
        call();
    } catch (const EBorlexError& e) {
        const QString text = LocalizedString(textNumber);
        const bool found = e.WDError() == textNumber ||
                           std::any_of(e.Errors().cbegin(), e.Errors().cend(), [&](const QString& line) {
                               return line.startsWith(text.left(text.indexOf(u'%')));
                           });
        if (!found)
            ADD_FAILURE() << e.Message().toStdString();
        return found;
    }
    ADD_FAILURE() << "no exception";
    return false;
}

// The file names below the folder, relative to it, sorted.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    for (const auto& [name, bytes] : SnapshotFolder(folder))
        files.append(name);
    return files;
}

// Moves the file's modification time by days from now.
void SetModifiedDaysFromNow(const QString& fileName, int days)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addDays(days), QFileDevice::FileModificationTime));
}

QString DisplayNameIn(const QString& folder, const QString& descriptor)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(folder + u"LTPDEF.SYS"_s, true);
    const TWClass_ObjectType* objectType = definitions->FindObjectType(descriptor);
    return objectType ? objectType->DisplayNameCLDefault() : QString();
}

// A running system on the default library (with its masks) and a package folder holding the
// default library too, which a test may change.
class ObjectTypeInstall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        System = Dir.filePath(u"PD/SYSLIB/"_s);
        Package = Dir.filePath(u"PACKAGE/BOREHOLE/"_s);
        Folders.LayoutFolder = Dir.filePath(u"PD/LAYOUTS/"_s);
        Folders.QueryDefFolder = Dir.filePath(u"PD/QUERYDEF/"_s);
        PreviousMasks = SystemLibraryLoader(TSystemLibraryStep::sls_InputMasks);
        PreviousFilters = SystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters);
        RegisterInputMaskAndFilterLoaders();
        InstallDefaultSystemLibrary(System);
        InstallDefaultSystemLibrary(Package);
        LoadSystemLibrary(System);
        ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
        ASSERT_NE(InputMaskRegistration(), nullptr);
        ASSERT_NE(DictionaryRegistration(), nullptr);
        ASSERT_NE(SystemMeasurementDescription(), nullptr);
    }
    void TearDown() override
    {
        if (BorlexConfig())
            FreeConfiguration();
        FreeSystemLibrary();
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_InputMasks, PreviousMasks);
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters, PreviousFilters);
    }

    void InstallIntoSystem(const QString& descriptor, bool copyLayouts = true)
    {
        InstallObjectType(Package, System, descriptor, copyLayouts, *SystemMeasurementDescription(),
                          *InputMaskRegistration(), *DictionaryRegistration(), *SystemObjectTypeDefinitions(),
                          otim_Install, Folders);
    }

    // The main INI file of the program-data folder names the update server.
    void ConfigureUpdateServer(const QString& url)
    {
        ASSERT_TRUE(
            ConfigureFromMainIni(Dir.filePath(u"PD"_s), u"[System]\nUpdateServerURL="_s + url + u"\n"_s));
    }

    QTemporaryDir Dir;
    QString System;
    QString Package;
    TObjectTypeInstallFolders Folders;
    TSystemLibraryLoaderSlot PreviousMasks;
    TSystemLibraryLoaderSlot PreviousFilters;
};

} // namespace ObjectTypeInstallTestDetail

using namespace ObjectTypeInstallTestDetail;

TEST_F(ObjectTypeInstall, AnInstalledObjectTypeIsReplacedInMemoryAndOnDisk)
{
    {
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(Package + u"LTPDEF.SYS"_s, true);
        definitions->FindObjectType(u"BOREHOLE"_s)->SetDisplayNameCLDefault(u"Borehole, new version"_s);
        definitions->SaveUpdates(Package);
    }
    const qsizetype before = SystemObjectTypeDefinitions()->ObjectTypes()->Count();
    InstallIntoSystem(u"BOREHOLE"_s);

    const TWClass_ObjectType* installed = SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s);
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->DisplayNameCLDefault(), u"Borehole, new version"_s);
    EXPECT_EQ(SystemObjectTypeDefinitions()->ObjectTypes()->Count(), before);
    EXPECT_EQ(DisplayNameIn(System, u"BOREHOLE"_s), u"Borehole, new version"_s);
    // Its masks and dictionaries stay registered.
    EXPECT_EQ(InputMaskRegistration()->MaskDescriptors(u"BOREHOLE"_s), QStringList{u"BHHEAD"_s});
    EXPECT_TRUE(DictionaryRegistration()->HasRegistrationItem(u"DINBODEN"_s));
}

// An export builds a system library of its own from fresh registries; the running one keeps every
// byte and its registries.
TEST_F(ObjectTypeInstall, AnExportLeavesTheRunningSystemAlone)
{
    const TFolderSnapshot system = SnapshotFolder(Dir.filePath(u"PD"_s));
    const TWClass_ObjectTypeDefinitions* running = SystemObjectTypeDefinitions();
    const qsizetype maskItems = InputMaskRegistration()->RegistrationItems()->Count();
    const QString exported = Dir.filePath(u"EXPORT/"_s);

    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto masks = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    auto dictionaries = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    InstallObjectType(System, exported, u"BOREHOLE"_s, false, *description, *masks, *dictionaries,
                      *definitions, otim_Export, Folders);

    EXPECT_EQ(SnapshotFolder(Dir.filePath(u"PD"_s)), system);
    EXPECT_EQ(SystemObjectTypeDefinitions(), running);
    EXPECT_EQ(InputMaskRegistration()->RegistrationItems()->Count(), maskItems);
    EXPECT_FALSE(QDir(Folders.LayoutFolder).exists());

    // The exported folder is a system library holding the object type with its masks and
    // dictionaries.
    EXPECT_EQ(DisplayNameIn(exported, u"BOREHOLE"_s), u"Borehole"_s);
    for (const QString& file : {u"MSKREG.SYS"_s, u"BHHEAD.WBM"_s, u"DICREG.SYS"_s, u"DINBODEN.WSD"_s})
        EXPECT_TRUE(QFileInfo::exists(exported + file)) << file.toStdString();
    auto reread = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    reread->LoadRegistrationFile(exported);
    EXPECT_EQ(reread->MaskDescriptors(u"BOREHOLE"_s), QStringList{u"BHHEAD"_s});
}

TEST_F(ObjectTypeInstall, CompanionFilesGoIntoTheirFolders)
{
    WriteFile(Package + u"layouts/LOG.WLO"_s, "layout");
    WriteFile(Package + u"layouts/NOTES.TXT"_s, "no layout");
    WriteFile(Package + u"QueryDef/DEEP.WSQ"_s, "query");
    WriteFile(Package + u"BOREHOLE.WLS"_s, "new list");
    // The installed list is newer than the package's: it stays.
    WriteFile(System + u"BOREHOLE.WLS"_s, "own list");
    SetModifiedDaysFromNow(Package + u"BOREHOLE.WLS"_s, -1);
    InstallIntoSystem(u"BOREHOLE"_s);
    EXPECT_TRUE(QFileInfo::exists(Folders.LayoutFolder + u"LOG.WLO"_s));
    EXPECT_FALSE(QFileInfo::exists(Folders.LayoutFolder + u"NOTES.TXT"_s));
    EXPECT_TRUE(QFileInfo::exists(Folders.QueryDefFolder + u"DEEP.WSQ"_s));
    EXPECT_EQ(SnapshotFolder(System)[u"BOREHOLE.WLS"_s], QByteArray("own list"));

    // Strictly newer replaces it.
    SetModifiedDaysFromNow(Package + u"BOREHOLE.WLS"_s, 1);
    QDir(Folders.LayoutFolder).removeRecursively();
    InstallIntoSystem(u"BOREHOLE"_s, false);
    EXPECT_EQ(SnapshotFolder(System)[u"BOREHOLE.WLS"_s], QByteArray("new list"));
    EXPECT_FALSE(QFileInfo::exists(Folders.LayoutFolder + u"LOG.WLO"_s));
}

// A wrong descriptor, a damaged or incomplete package: the error names it, and neither the files
// nor the registries of the running system change.
TEST_F(ObjectTypeInstall, BadInputChangesNothing)
{
    struct TCase
    {
        const char* Name;
        QString Descriptor;
        std::function<void(const QString& package)> Spoil;
        int Error;
    };
    const std::vector<TCase> cases = {
        {"descriptor with a path", u"../../x"_s, [](const QString&) {}, 4169},
        {"descriptor too short", u"BORE"_s, [](const QString&) {}, 4169},
        {"descriptor with a dot", u"BOREH.LE"_s, [](const QString&) {}, 4169},
        {"object type not in the package", u"WELLDATA"_s, [](const QString&) {}, 1928},
        {"damaged definitions", u"BOREHOLE"_s,
         [](const QString& package) {
             QFile file(package + u"LTPDEF.SYS"_s);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.resize(120));
         },
         -1},
        {"definitions missing", u"BOREHOLE"_s,
         [](const QString& package) { ASSERT_TRUE(QFile::remove(package + u"LTPDEF.SYS"_s)); }, -1},
        {"damaged measurement description", u"BOREHOLE"_s,
         [](const QString& package) { WriteFile(package + u"INVDEF.SYS"_s, QByteArray(64, '\x07')); }, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QDir(Package).removeRecursively();
        InstallDefaultSystemLibrary(Package);
        WriteFile(Package + u"BOREHOLE.WLS"_s, "list");
        c.Spoil(Package);
        const TFolderSnapshot before = SnapshotFolder(Dir.filePath(u"PD"_s));
        const TWClass_ObjectType* borehole = SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s);
        const qsizetype count = SystemObjectTypeDefinitions()->ObjectTypes()->Count();
        try {
            InstallIntoSystem(c.Descriptor);
            ADD_FAILURE() << "installed";
        } catch (const EBorlexError& e) {
            if (c.Error > 0) {
                EXPECT_EQ(e.WDError(), c.Error) << e.Message().toStdString();
            }
            EXPECT_FALSE(e.Message().isEmpty());
        }
        EXPECT_EQ(SnapshotFolder(Dir.filePath(u"PD"_s)), before);
        EXPECT_EQ(SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s), borehole);
        EXPECT_EQ(SystemObjectTypeDefinitions()->ObjectTypes()->Count(), count);
    }
}

TEST_F(ObjectTypeInstall, ImportExportFiltersAreCopiedWhenNotOlder)
{
    // The package's file is found in any letter case. These bytes are no filter file, so the
    // running filters are not reloaded from them.
    QFile::remove(Package + u"IMEXFLTR.SYS"_s);
    WriteFile(Package + u"imexfltr.sys"_s, "filters");
    EXPECT_TRUE(CopyImportExportFilters(Package, System, false));
    EXPECT_EQ(SnapshotFolder(System)[u"IMEXFLTR.SYS"_s], QByteArray("filters"));
    WriteFile(System + u"IMEXFLTR.SYS"_s, "own filters");
    SetModifiedDaysFromNow(Package + u"imexfltr.sys"_s, -1);
    EXPECT_FALSE(CopyImportExportFilters(Package, System, true));
    EXPECT_EQ(SnapshotFolder(System)[u"IMEXFLTR.SYS"_s], QByteArray("own filters"));
    EXPECT_FALSE(CopyImportExportFilters(Dir.filePath(u"NOWHERE"_s), System, true));
}

namespace ObjectTypeInstallTestDetail {

// Records the main window's messages posted while it lives.
class TPostedMessages
{
public:
    TPostedMessages()
    {
        FOld = SetBorlexMessageHook([this](const TBorlexMessage& message) { Codes.append(message.Code); });
    }
    ~TPostedMessages() { SetBorlexMessageHook(FOld); }
    TPostedMessages(const TPostedMessages&) = delete;
    TPostedMessages& operator=(const TPostedMessages&) = delete;

    QList<uint16_t> Codes;

private:
    TBorlexMessageHook FOld;
};

} // namespace ObjectTypeInstallTestDetail

// The package lists the object types; each comes in an archive of its own. One the package lacks
// stops the list after the earlier ones were installed.
TEST_F(ObjectTypeInstall, OnlineUpdateInstallsUntilAnObjectTypeIsMissing)
{
    {
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(Package + u"LTPDEF.SYS"_s, true);
        definitions->FindObjectType(u"BOREHOLE"_s)->SetDisplayNameCLDefault(u"Borehole from the web"_s);
        definitions->SaveUpdates(Package);
    }
    TLoopbackHTTPServer server;
    server.Files[u"/objecttypes/ObjectTypesAll.zip"_s] = PackageArchive(Package, Dir.path());
    server.Files[u"/objecttypes/BOREHOLE.zip"_s] = PackageArchive(Package, Dir.path());
    ConfigureUpdateServer(server.BaseURL() + u"/"_s);
    const QStringList before = UpdateFolders();
    TPostedMessages posted;
    try {
        UpdateObjectTypesOnline({u"BOREHOLE"_s, u"WELLDATA"_s});
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 4610);
        EXPECT_EQ(e.Errors(),
                  (QStringList{LocalizedStringFmt(4610, {u"WELLDATA"_s}), LocalizedString(2909)}));
    }
    EXPECT_EQ(server.Requests(),
              (QStringList{u"/objecttypes/ObjectTypesAll.zip"_s, u"/objecttypes/BOREHOLE.zip"_s}));
    EXPECT_EQ(SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s)->DisplayNameCLDefault(),
              u"Borehole from the web"_s);
    EXPECT_EQ(DisplayNameIn(System, u"BOREHOLE"_s), u"Borehole from the web"_s);
    EXPECT_EQ(UpdateFolders(), before);
    QCoreApplication::processEvents();
    EXPECT_EQ(posted.Codes, QList<uint16_t>{bmc_SystemTypesChanged});
}

TEST_F(ObjectTypeInstall, AnEmptyPackageIsReported)
{
    TLoopbackHTTPServer server;
    server.Files[u"/objecttypes/ObjectTypesAll.zip"_s] = StoredZipArchive({{"README.TXT", "nothing"}});
    ConfigureUpdateServer(server.BaseURL());
    TMessageDialogRecorder dialogs;
    TPostedMessages posted;
    EXPECT_FALSE(UpdateObjectTypesOnline({u"BOREHOLE"_s}));
    EXPECT_EQ(dialogs.Texts(), QStringList{LocalizedString(5450)});
    EXPECT_EQ(dialogs.Captions(), QStringList{LocalizedString(5855)});
    QCoreApplication::processEvents();
    EXPECT_TRUE(posted.Codes.isEmpty());
}

// A download that fails or an archive that is refused leaves the system library as it was and no
// temporary folder behind.
TEST_F(ObjectTypeInstall, BadDownloadsChangeNothing)
{
    TLoopbackHTTPServer server;
    const QByteArray good = PackageArchive(Package, Dir.path());
    QString closedPort;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        closedPort = u"http://127.0.0.1:%1"_s.arg(closed.serverPort());
    }
    struct TCase
    {
        const char* Name;
        QString Server;
        QByteArray Package; // empty: not served (404)
        int Error;
    };
    const std::vector<TCase> cases = {
        {"not found", server.BaseURL(), QByteArray(), 3015},
        {"truncated archive", server.BaseURL(), good.left(good.size() / 2), 2916},
        {"entry outside the folder", server.BaseURL(),
         StoredZipArchive({{"BOREHOLE/README.TXT", "x"}, {"../LTPDEF.SYS", "y"}}), 10243},
        {"unreachable server", closedPort, QByteArray(), 3015},
        {"plain HTTP elsewhere", u"http://example.invalid"_s, QByteArray(), 3015},
        {"no server set", QString(), QByteArray(), 5661},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        server.Files.clear();
        if (!c.Package.isEmpty())
            server.Files[u"/objecttypes/ObjectTypesAll.zip"_s] = c.Package;
        ConfigureUpdateServer(c.Server);
        const TFolderSnapshot before = SnapshotFolder(System);
        const QStringList folders = UpdateFolders();
        TPostedMessages posted;
        EXPECT_TRUE(RaisesText([] { UpdateObjectTypesOnline({u"BOREHOLE"_s}); }, c.Error));
        EXPECT_EQ(SnapshotFolder(System), before);
        EXPECT_EQ(UpdateFolders(), folders);
        EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + u"/LTPDEF.SYS"_s));
        QCoreApplication::processEvents();
        EXPECT_TRUE(posted.Codes.isEmpty());
        FreeConfiguration();
    }
}

TEST_F(ObjectTypeInstall, AnExportIsPackedRelativeToItsFolder)
{
    ConfigureUpdateServer(QString());
    const QString exported = Dir.filePath(u"EXPORT/"_s);
    const QString archive = Dir.filePath(u"export.zip"_s);
    InstallObjectTypes({u"BOREHOLE"_s}, exported, archive);
    const QString unpacked = Dir.filePath(u"UNPACKED/"_s);
    UnzipFileToFolder(archive, unpacked, 0);
    EXPECT_EQ(FilesBelow(unpacked), FilesBelow(exported));
    EXPECT_EQ(DisplayNameIn(unpacked, u"BOREHOLE"_s), u"Borehole"_s);
}

// The configuration for support: four folders and the main INI file without any password; with a
// zip password the archive does not open without it.
TEST_F(ObjectTypeInstall, TheConfigurationPackageHoldsNoPasswords)
{
    const QString programData = Dir.filePath(u"PD/"_s);
    for (const QString& file : {u"CONFIG/TMSConfig.cfg"_s, u"QUERYDEF/DEEP.WSQ"_s, u"SOURCE/NOTE.TXT"_s,
                                u"LAYOUTS/LOG.WLO"_s, u"OTHER/KEEP.TXT"_s})
        WriteFile(programData + file, "content");
    const QByteArray ini = "[System]\r\nSysPassword=pbkdf2$secret\r\nSysEdit=1\r\n[DB1]\r\n"
                           "FireDACConnection=DriverID=PG;Server=localhost;Password=secret;Database=x\r\n"
                           "PWD=secret\r\nUser=CryptPwd:secret\r\npassword = secret\r\n";
    ASSERT_TRUE(ConfigureFromMainIni(programData, QString::fromUtf8(ini)));
    QString archive;
    ZipConfiguration(false, archive);
    ASSERT_TRUE(archive.endsWith(LocalizedString(2712) + u".ZIP"_s));
    const QString unpacked = Dir.filePath(u"UNPACKED/"_s);
    UnzipFileToFolder(archive, unpacked, 0);
    QFile::remove(archive);
    const QStringList top = QDir(unpacked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(top, (QStringList{u"BORLEX.INI"_s, u"CONFIG"_s, u"QUERYDEF"_s, u"SOURCE"_s, u"SYSLIB"_s}));
    const QByteArray packedIni = ReadFileBytes(unpacked + u"BORLEX.INI"_s);
    EXPECT_FALSE(packedIni.contains("secret")) << packedIni.constData();
    EXPECT_TRUE(packedIni.contains("SysEdit=1"));
    EXPECT_TRUE(packedIni.contains("FireDACConnection=DriverID=PG;Server=localhost;Database=x"));
    EXPECT_EQ(FilesBelow(unpacked + u"SYSLIB"_s), FilesBelow(System));

    ZipConfiguration(true, archive, u"zip password"_s);
    EXPECT_TRUE(RaisesText([&] { UnzipFileToFolder(archive, Dir.filePath(u"LOCKED/"_s), 0); }, 2916));
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(u"LOCKED/BORLEX.INI"_s)));
    QFile::remove(archive);
}

// ---- The system comparison from another installation

namespace ObjectTypeInstallTestDetail {

// Another installation: the default library, a layout list, a layout and an old-style INI file.
QString MakeOtherInstallation(const QString& folder)
{
    InstallDefaultSystemLibrary(folder + u"SYSLIB/"_s);
    WriteFile(folder + u"SYSLIB/LIST.WLL"_s, "list");
    WriteFile(folder + u"Layouts/LOG.WLO"_s, "layout");
    WriteFile(folder + u"BORLEX.INI"_s, "[System]\nSysPath=C:\\Borlex\\SYSLIB\\\nOther=1\n");
    return folder;
}

} // namespace ObjectTypeInstallTestDetail

TEST_F(ObjectTypeInstall, TheComparisonRefusesTheRunningLibraryInAnyCase)
{
    ConfigureUpdateServer(QString());
    const QString other = MakeOtherInstallation(Dir.filePath(u"OTHER/"_s));
    QFile::remove(other + u"BORLEX.INI"_s);
    EXPECT_TRUE(IsComparisonSource(other, System));
    EXPECT_FALSE(IsComparisonSource(Dir.filePath(u"PD/"_s), System));
    EXPECT_FALSE(IsComparisonSource(other, other + u"syslib/"_s.toUpper()));
    EXPECT_FALSE(IsComparisonSource(Dir.filePath(u"NOWHERE/"_s), System));
    QFile::remove(other + u"SYSLIB/LTPDEF.SYS"_s);
    EXPECT_FALSE(IsComparisonSource(other, System));
}

TEST_F(ObjectTypeInstall, AnOldIniFileNamesTheSourceLibrary)
{
    const QString other = MakeOtherInstallation(Dir.filePath(u"OTHER/"_s));
    QFile::remove(other + u"BORLEX.INI"_s);
    EXPECT_EQ(InstallationSyslibFolder(other), other + u"SYSLIB/"_s);
    WriteFile(other + u"BORLEX20.INI"_s, "[System]\r\nSysPath=LIB2\\\r\n");
    EXPECT_EQ(InstallationIniFile(other), other + u"BORLEX20.INI"_s);
    EXPECT_EQ(InstallationSyslibFolder(other), other + u"LIB2/"_s);
    WriteFile(other + u"BORLEX30.INI"_s, "[System]\r\n");
    EXPECT_EQ(InstallationSyslibFolder(other), other + u"SYSLIB/"_s);
}

TEST_F(ObjectTypeInstall, TheLayoutPartCopiesOnlyLayouts)
{
    ConfigureUpdateServer(QString());
    const QString other = MakeOtherInstallation(Dir.filePath(u"OTHER/"_s));
    QFile::remove(other + u"BORLEX.INI"_s);
    const TFolderSnapshot before = SnapshotFolder(System);
    const QStringList report = RunSystemComparison(other, {false, false, true});
    TFolderSnapshot expected = before;
    expected[u"LIST.WLL"_s] = "list";
    EXPECT_EQ(SnapshotFolder(System), expected);
    EXPECT_EQ(ReadFileBytes(Folders.LayoutFolder + u"LOG.WLO"_s), QByteArray("layout"));
    EXPECT_EQ(report, (QStringList{u"3) Layoutlist, Layouts:"_s, u"Update File: "_s + System + u"LIST.WLL"_s,
                                   u"Update File: "_s + Folders.LayoutFolder + u"LOG.WLO"_s, QString()}));
    // A second run finds nothing newer.
    EXPECT_EQ(RunSystemComparison(other, {false, false, true}),
              (QStringList{u"3) Layoutlist, Layouts:"_s, QString()}));
}

TEST_F(ObjectTypeInstall, TheWholeComparisonIsReported)
{
    ConfigureUpdateServer(QString());
    const QString other = MakeOtherInstallation(Dir.filePath(u"OTHER/"_s));
    WriteFile(other + u"BORLEX.INI"_s, "[System]\nSysPath=SYSLIB\nOther=1\n");
    {
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(other + u"SYSLIB/LTPDEF.SYS"_s, true);
        definitions->FindObjectType(u"BOREHOLE"_s)->SetDisplayNameCLDefault(u"Borehole, taken over"_s);
        definitions->SaveUpdates(other + u"SYSLIB/"_s);
    }
    RunSystemComparison(other, {true, true, true});
    const QString report = QString::fromUtf8(ReadFileBytes(Dir.filePath(u"PD/UPDREP.TXT"_s)));
    for (const QString& line : {u"1) IniFile: "_s, u"2) Loctype-Defs:"_s, u"3) Layoutlist, Layouts:"_s,
                                u"Update LocType: Borehole, taken over"_s})
        EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << report.toStdString();
    // The INI file is the other one's, with this installation's system library.
    const TExtIniFile ini(Dir.filePath(u"PD/BORLEX.INI"_s));
    EXPECT_EQ(ini.ReadString(u"System"_s, u"Other"_s, QString()), u"1"_s);
    EXPECT_EQ(ini.ReadString(u"System"_s, u"SysPath"_s, QString()), System);
    EXPECT_EQ(SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s)->DisplayNameCLDefault(),
              u"Borehole, taken over"_s);
    EXPECT_EQ(DisplayNameIn(System, u"BOREHOLE"_s), u"Borehole, taken over"_s);
}
