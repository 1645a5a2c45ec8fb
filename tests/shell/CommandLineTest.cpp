#include "TextTestPrinters.h"

#include "shell/start/BORLEX_StartInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each row: the arguments after the program file and what the record must say.
TEST(CommandLine, ArgumentsAsTheStartReadsThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dir = QDir(folder.path()).absolutePath();
    const QString fileA = dir + u"/a.wlo"_s;
    const QString fileB = dir + u"/b.wgf"_s;
    for (const QString& name : {fileA, fileB}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString em = u"Username=a&Password=p w&MethodID=3"_s;

    struct Case
    {
        QStringList Arguments;
        bool Service;
        bool Tray;
        QString Folder;
        QString File;
        QString Execute;
        QString InstanceName;
    };
    const Case cases[] = {
        {{}, false, false, QString(), QString(), QString(), u"BorlexInstance"_s},
        {{u"-SERVICE"_s}, true, false, QString(), QString(), QString(), u"BorlexServiceInstance"_s},
        {{u"-service"_s}, true, false, QString(), QString(), QString(), u"BorlexServiceInstance"_s},
        // The tray switch is case-sensitive; anything may follow it.
        {{u"-TI"_s}, false, false, QString(), QString(), QString(), u"BorlexInstance"_s},
        {{u"-tiHidden"_s}, false, true, QString(), QString(), QString(), u"BorlexInstance"_s},
        // One argument: the folder follows "-af" directly, unquoted, and gets a trailing delimiter.
        {{u"-af"_s + dir}, false, false, dir + u'/', QString(), QString(), u"BorlexInstance"_s},
        {{u"'-af"_s + dir + u"'"_s}, false, false, dir + u'/', QString(), QString(), u"BorlexInstance"_s},
        {{u"\"-af"_s + dir + u"/\""_s}, false, false, dir + u'/', QString(), QString(), u"BorlexInstance"_s},
        // A folder that does not exist yet is taken (the first start installs into it); a file is not.
        {{u"-af"_s + dir + u"/missing"_s},
         false,
         false,
         dir + u"/missing/"_s,
         QString(),
         QString(),
         u"BorlexInstance"_s},
        {{u"-af"_s + fileA}, false, false, QString(), QString(), QString(), u"BorlexInstance"_s},
        // Two existing files: the last wins; a missing one is ignored.
        {{fileA, dir + u"/missing.wlo"_s, fileB},
         false,
         false,
         QString(),
         fileB,
         QString(),
         u"BorlexInstance"_s},
        {{u"-em"_s + em}, false, false, QString(), QString(), em, u"BorlexInstance"_s},
        {{u"-AF"_s + dir, u"-EMx"_s}, false, false, QString(), QString(), QString(), u"BorlexInstance"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        BORLEX_StartInfo info;
        ParseCommandLine(QStringList{u"/opt/borlex/bin/borlex"_s} + c.Arguments, info);
        EXPECT_EQ(info.StartAsService, c.Service);
        EXPECT_EQ(info.StartAsTray, c.Tray);
        EXPECT_EQ(info.AF_Folder, c.Folder);
        EXPECT_EQ(info.LoadGraphicFile, c.File);
        EXPECT_EQ(info.ExecuteMethod, c.Execute);
        EXPECT_EQ(info.ApplicationEXE, u"/opt/borlex/bin/borlex"_s);
        EXPECT_EQ(BorlexInstanceName(info), c.InstanceName);
    }
}

// The session bus starts the program with "-automation" for a call of an automation client; it
// takes the lock of the desktop instance, so that two programs never share one data folder.
TEST(CommandLine, TheBusStartsTheProgramForAnAutomationClient)
{
    const std::pair<QStringList, bool> cases[] = {
        {{u"-automation"_s}, true},   {{u"-AUTOMATION"_s}, true}, {{u"\"-automation\""_s}, true},
        {{u"-automationx"_s}, false}, {{u"-service"_s}, false},   {{}, false},
    };
    for (const auto& [arguments, automation] : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        BORLEX_StartInfo info;
        ParseCommandLine(QStringList{u"/opt/borlex/bin/borlex"_s} + arguments, info);
        EXPECT_EQ(info.StartByAutomation, automation);
        EXPECT_EQ(BorlexInstanceName(info) == u"BorlexInstance"_s, !info.StartAsService);
    }
}
