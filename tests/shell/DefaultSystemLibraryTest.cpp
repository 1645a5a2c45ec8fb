#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DefaultSystemLibrary, FirstStartInstallsWhatIsMissingAndNeverReplacesTheUsersFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    const QStringList all = DefaultSystemLibraryFiles();
    EXPECT_TRUE(all.contains(u"LTPDEF.SYS"_s));
    EXPECT_TRUE(all.contains(u"BORLEXUNITCONVERSION.SYS"_s));

    // The user's own definitions, named in another case, stay as they are.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile own(folder + u"ltpdef.sys"_s);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();

    QStringList expected = all;
    expected.removeAll(u"LTPDEF.SYS"_s);
    EXPECT_EQ(InstallDefaultSystemLibrary(folder), expected);
    EXPECT_TRUE(InstallDefaultSystemLibrary(folder).isEmpty());
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "mine");
}

TEST(DefaultSystemLibrary, InstalledLibraryLoadsWithItsObjectTypes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    EXPECT_EQ(InstallDefaultSystemLibrary(folder), DefaultSystemLibraryFiles());
    LoadSystemLibrary(folder);
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    EXPECT_GE(SystemObjectTypeDefinitions()->ObjectTypes()->Count(), 1);
    FreeSystemLibrary();
}
