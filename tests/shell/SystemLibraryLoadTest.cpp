#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroups.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

// A damaged file of the installation's own paper formats stops the load with its name and the way
// back; it stays as it was, and once removed the next start has the built-in formats again.
TEST(SystemLibraryLoad, DamagedPaperSizesFileIsNamedAndKept)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    InstallDefaultSystemLibrary(folder);
    const QString name = folder + u"PAPERSIZES.SYS"_s;
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(40, '\x01'));
    file.close();
    try {
        LoadSystemLibrary(folder);
        ADD_FAILURE() << "loaded a damaged file";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 10700);
        EXPECT_EQ(e.Errors(), QStringList{LocalizedStringFmt(10700, {name})});
    }
    FreeSystemLibrary();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(40, '\x01'));
    file.close();

    ASSERT_TRUE(QFile::remove(name));
    EXPECT_TRUE(InstallDefaultSystemLibrary(folder).isEmpty()) << "the program brings no paper-size file";
    EXPECT_NO_THROW(LoadSystemLibrary(folder));
    FreeSystemLibrary();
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

namespace SystemLibraryLoadTestDetail {

// Keeps every loader slot and puts them back afterwards, so that a test may register its own.
class TLoaderSlotsScope
{
public:
    TLoaderSlotsScope()
    {
        for (int step = 2; step <= SystemLibraryStepCount; ++step)
            FSaved.push_back(SystemLibraryLoader(static_cast<TSystemLibraryStep>(step)));
    }
    ~TLoaderSlotsScope()
    {
        for (int step = 2; step <= SystemLibraryStepCount; ++step)
            RegisterSystemLibraryLoader(static_cast<TSystemLibraryStep>(step),
                                        FSaved[static_cast<size_t>(step - 2)]);
    }
    TLoaderSlotsScope(const TLoaderSlotsScope&) = delete;
    TLoaderSlotsScope& operator=(const TLoaderSlotsScope&) = delete;

private:
    std::vector<TSystemLibraryLoaderSlot> FSaved;
};

} // namespace SystemLibraryLoadTestDetail

using namespace SystemLibraryLoadTestDetail;

TEST(SystemLibraryLoad, MissingFolderIsNamedAndNothingLoads)
{
    TLoaderSlotsScope scope;
    bool ran = false;
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_ObjectTypes,
                                {[&](const QString&) { ran = true; }, {}, {}});
    const QString missing = QDir::tempPath() + u"/borlex-no-such-library"_s;
    try {
        LoadSystemLibrary(missing);
        ADD_FAILURE() << "loaded";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 5032);
        EXPECT_TRUE(e.Message().endsWith(u"\n\n"_s + missing)) << e.Message().toStdString();
    }
    EXPECT_FALSE(ran);
}

// The steps run in their fixed order whatever order they were registered in; empty ones are
// passed over; freeing follows its own fixed order.
TEST(SystemLibraryLoad, StepsRunInTheFixedOrder)
{
    TLoaderSlotsScope scope;
    QTemporaryDir folder;
    std::vector<int> loaded;
    std::vector<int> freed;
    for (int step = SystemLibraryStepCount; step >= 2; --step) {
        if (step == 7 || step == 17) {
            RegisterSystemLibraryLoader(static_cast<TSystemLibraryStep>(step), {});
            continue;
        }
        RegisterSystemLibraryLoader(static_cast<TSystemLibraryStep>(step),
                                    {[&loaded, step, &folder](const QString& f) {
                                         EXPECT_EQ(f, folder.path() + u'/');
                                         loaded.push_back(step);
                                     },
                                     [&freed, step] { freed.push_back(step); }, QString()});
    }
    LoadSystemLibrary(folder.path());
    const std::vector<int> loadOrder{2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20};
    EXPECT_EQ(loaded, loadOrder);
    FreeSystemLibrary();
    const std::vector<int> freeOrder{3, 4, 2, 13, 12, 10, 8, 11, 7, 14, 15, 9, 5, 6, 16, 17, 18, 19, 20};
    std::vector<int> expectedFreed;
    for (int step : freeOrder) {
        if (step != 7 && step != 17)
            expectedFreed.push_back(step);
    }
    EXPECT_EQ(freed, expectedFreed);

    // A later subsystem takes over a step and runs the loader it replaced.
    std::vector<QString> dictionaryLoad;
    RegisterSystemLibraryLoader(
        TSystemLibraryStep::sls_Dictionaries,
        {[&](const QString&) { dictionaryLoad.push_back(u"configurations"_s); }, {}, {}});
    const TSystemLibraryLoaderSlot previous = RegisterSystemLibraryLoader(
        TSystemLibraryStep::sls_Dictionaries, {[&](const QString& f) {
                                                   dictionaryLoad.push_back(u"DICREG"_s);
                                                   previous.Load(f);
                                               },
                                               {},
                                               {}});
    LoadSystemLibrary(folder.path());
    EXPECT_EQ(dictionaryLoad, std::vector<QString>({u"DICREG"_s, u"configurations"_s}));
}

// A step that raises ends the load: the later steps do not run and the caller gets the error; texts
// of the object stream are Unicode again even when the step left a legacy format set.
TEST(SystemLibraryLoad, RaisingStepEndsTheLoad)
{
    TLoaderSlotsScope scope;
    QTemporaryDir folder;
    std::vector<int> loaded;
    std::optional<TWStringFormatScope> legacy;
    for (int step = 2; step <= SystemLibraryStepCount; ++step)
        RegisterSystemLibraryLoader(static_cast<TSystemLibraryStep>(step),
                                    {[&loaded, step](const QString&) { loaded.push_back(step); }, {}, {}});
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_ImportExportFilters,
                                {[&](const QString&) {
                                     loaded.push_back(13);
                                     legacy.emplace(sfAnsiSystem);
                                     throw EBorlexError::CreateRes(1630);
                                 },
                                 {},
                                 {}});
    EXPECT_EQ(ErrorNumberOf([&] { LoadSystemLibrary(folder.path()); }), 1630);
    EXPECT_EQ(loaded, std::vector<int>({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(StringFormat(), sfUnicode);
    legacy.reset();
}

// Without "PAPERSIZES.SYS" and the unit files the library loads with empty unit objects.
TEST(SystemLibraryLoad, LibraryWithoutOptionalFilesLoads)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    InstallDefaultSystemLibrary(folder);
    ASSERT_TRUE(QFile::remove(folder + u"BORLEXUNITCONVERSION.SYS"_s));
    LoadSystemLibrary(folder);
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    ASSERT_NE(UnitConversionSystem(), nullptr);
    EXPECT_EQ(UnitConversionSystem()->GetUnitGroups()->Count(), 0);
    ASSERT_NE(UnitSystemsHolder(), nullptr);
    EXPECT_GT(UnitSystemsHolder()->UnitSystems()->Count(), 0) << "the predefined unit systems";
    FreeSystemLibrary();
    EXPECT_EQ(SystemObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(UnitConversionSystem(), nullptr);
    EXPECT_EQ(UnitSystemsHolder(), nullptr);
}
