#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/text/LocalizedString.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A damaged file of the built-in library is named once, with the way back to the default: removing
// it lets the next start install the default again.
TEST(SystemLibraryLoad, DamagedDefaultFileIsNamedWithTheWayBack)
{
    for (const QString& name : {u"LTPDEF.SYS"_s, u"BORLEXUNITCONVERSION.SYS"_s}) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"SYSLIB/"_s);
        InstallDefaultSystemLibrary(folder);
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(200));
        file.close();
        try {
            LoadSystemLibrary(folder);
            ADD_FAILURE() << "loaded a damaged file";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 10222);
            EXPECT_EQ(e.Errors(), QStringList{LocalizedStringFmt(10222, {QString(folder + name)})});
            EXPECT_FALSE(e.Message().contains(LocalizedString(1631)));
        }
        FreeSystemLibrary();

        ASSERT_TRUE(QFile::remove(folder + name));
        EXPECT_EQ(InstallDefaultSystemLibrary(folder), QStringList{name});
        EXPECT_NO_THROW(LoadSystemLibrary(folder));
        EXPECT_NE(SystemObjectTypeDefinitions(), nullptr);
        FreeSystemLibrary();
    }
}

// A damaged file the program does not carry keeps the loader's own lines, each said once.
TEST(SystemLibraryLoad, DamagedOwnFileKeepsTheLoadError)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    InstallDefaultSystemLibrary(folder);
    QFile file(folder + u"BORLEXUNITSSYSTEMS.SYS"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(40, '\x01'));
    file.close();
    try {
        LoadSystemLibrary(folder);
        ADD_FAILURE() << "loaded a damaged file";
    } catch (const EBorlexError& e) {
        EXPECT_NE(e.WDError(), 10222);
        EXPECT_EQ(e.Errors().count(LocalizedString(1631)), e.WDError() == 1631 ? 1 : 0);
        EXPECT_EQ(e.Errors().constLast(),
                  LocalizedStringFmt(1686, {QString(folder + u"BORLEXUNITSSYSTEMS.SYS"_s)}));
    }
    FreeSystemLibrary();
}
