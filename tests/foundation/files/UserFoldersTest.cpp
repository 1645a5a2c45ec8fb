#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/util/Ext_UserFolders.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace UserFoldersTestDetail {

// Sets or unsets an environment variable for the lifetime of the object.
class TEnvironmentScope
{
public:
    TEnvironmentScope(const char* name, const std::optional<QByteArray>& value) : FName(name)
    {
        if (qEnvironmentVariableIsSet(name))
            FSaved = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~TEnvironmentScope()
    {
        if (FSaved)
            qputenv(FName, *FSaved);
        else
            qunsetenv(FName);
    }
    TEnvironmentScope(const TEnvironmentScope&) = delete;
    TEnvironmentScope& operator=(const TEnvironmentScope&) = delete;

private:
    const char* FName;
    std::optional<QByteArray> FSaved;
};

} // namespace UserFoldersTestDetail

using namespace UserFoldersTestDetail;

// HOME when it is a path from the root; else the password database's folder when it exists and
// is not the root; else an error, never a folder at the root of the file system.
TEST(UserFolders, HomeFolderFromEnvironmentOrPasswordDatabase)
{
    QTemporaryDir existing;
    const QString home = existing.path();
    struct Case
    {
        QString Environment;
        QString Entry;
        QString Expected; // empty: error 10223
    };
    const Case cases[] = {
        {u"/home/u"_s, QString(), u"/home/u"_s},
        {u"/home/u/"_s, home, u"/home/u"_s},
        {QString(), home, home},
        {u"relative/home"_s, home, home},
        {QString(), home + u"/"_s, home},
        {QString(), QString(), QString()},
        {QString(), u"/"_s, QString()},
        {QString(), u"/no/such/home"_s, QString()},
        {QString(), u"relative"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.Environment + u" | "_s + c.Entry).toStdString());
        if (c.Expected.isEmpty())
            EXPECT_EQ(ErrorNumberOf([&] { Ext_HomeFolderFrom(c.Environment, c.Entry); }), 10223);
        else
            EXPECT_EQ(Ext_HomeFolderFrom(c.Environment, c.Entry), c.Expected);
    }
}

// With HOME unset the data and settings go below the user's home folder from the password
// database, never to "/.local" or "/.config"; the program's start-up sets HOME for everything else.
TEST(UserFolders, UnsetHomeTakesThePasswordDatabaseEntry)
{
    const QString entry = Ext_PasswordDatabaseEntry().HomeFolder;
    if (entry.isEmpty() || !QDir(entry).exists())
        GTEST_SKIP() << "the user running the tests has no home folder";
    const QString expected = QDir::cleanPath(entry);
    {
        TEnvironmentScope home("HOME", std::nullopt);
        TEnvironmentScope data("XDG_DATA_HOME", std::nullopt);
        TEnvironmentScope config("XDG_CONFIG_HOME", QByteArray("relative/config"));
        EXPECT_EQ(Ext_UserHomeFolder(), expected);
        EXPECT_EQ(Ext_UserDataFolder(), expected + u"/.local/share"_s);
        EXPECT_EQ(Ext_UserConfigFolder(), expected + u"/.config"_s);
        Ext_SetUpUserHomeFolder();
        EXPECT_EQ(qEnvironmentVariable("HOME"), expected);
    }
    TEnvironmentScope data("XDG_DATA_HOME", QByteArray("/data/home"));
    TEnvironmentScope config("XDG_CONFIG_HOME", QByteArray("/config/home/"));
    EXPECT_EQ(Ext_UserDataFolder(), u"/data/home"_s);
    EXPECT_EQ(Ext_UserConfigFolder(), u"/config/home"_s);
}
