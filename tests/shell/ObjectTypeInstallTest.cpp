#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "measurements/TW_InputMaskAndFilterLoaders.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_ObjectTypeInstall.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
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
    WriteFile(Package + u"imexfltr.sys"_s, "filters");
    EXPECT_TRUE(CopyImportExportFilters(Package, System, true));
    EXPECT_EQ(SnapshotFolder(System)[u"IMEXFLTR.SYS"_s], QByteArray("filters"));
    WriteFile(System + u"IMEXFLTR.SYS"_s, "own filters");
    SetModifiedDaysFromNow(Package + u"imexfltr.sys"_s, -1);
    EXPECT_FALSE(CopyImportExportFilters(Package, System, true));
    EXPECT_EQ(SnapshotFolder(System)[u"IMEXFLTR.SYS"_s], QByteArray("own filters"));
    EXPECT_FALSE(CopyImportExportFilters(Dir.filePath(u"NOWHERE"_s), System, true));
}
