// The help packages the program carries: compiled from the sources of syslib/help/, installed by
// the first start, and read back as the sources say.

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_SystemUtils.h"
#include "help/TW_BorlexHelpContent.h"
#include "help/TW_BorlexHelper.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include "FuzzCheckSupport.h"
#include "HelpPackageFuzzCheck.h"
#include "HelpTestDocuments.h"
#include "RegisteredDatabaseTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace HelpPackagesTestDetail {

const QString HelpSourceFolder = QStringLiteral(BORLEX_SOURCE_DIR "/syslib/help/");

QByteArray PackageBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text a source stands for: its lines without blank ones, the heading without its "= ".
QString SourceText(const QString& fileName)
{
    QStringList lines;
    for (QString line : QString::fromUtf8(PackageBytes(fileName)).split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        lines << (line.startsWith(u"= "_s) ? line.mid(2).trimmed() : line);
    }
    return lines.join(u'\n');
}

// The jump marks of a text as (caption, target).
QList<QPair<QString, QString>> SourceMarks(const QString& text)
{
    static const QRegularExpression mark(u"#BorlexHelpLink:<([^<>#]*)>([^#]*)#"_s);
    QList<QPair<QString, QString>> marks;
    for (auto it = mark.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        marks.append({match.captured(1), match.captured(2)});
    }
    return marks;
}

class HelpPackages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Language = UserLanguage();
    }
    void TearDown() override
    {
        SetUserLanguageValue(Language);
        FreeConfiguration();
    }
    QString ProgramData() const { return Dir.path() + u'/'; }

    QTemporaryDir Dir;
    TResourceLanguage Language = gstr_english;
};

} // namespace HelpPackagesTestDetail

using namespace HelpPackagesTestDetail;

// The first start of a program-data folder installs both packages into "HELP/" and names the
// folder in [Help] "LocalRTF" with the root macro; a package there already (a help update's) is
// kept, and a missing one comes back at the next start.
TEST_F(HelpPackages, TheStartInstallsThePackages)
{
    ASSERT_TRUE(ConfigureFromMainIni(Dir.path(), u"[System]\n"_s));
    ASSERT_TRUE(BorlexConfig()->LocalRTFFolder().isEmpty());
    EXPECT_EQ(InstallDefaultHelp(), (QStringList{u"english.zip"_s, u"german.zip"_s}));
    const QString help = ProgramData() + u"HELP/"_s;
    EXPECT_EQ(PackageBytes(help + u"english.zip"_s), PackageBytes(u":/syslib/help/english.zip"_s));
    EXPECT_EQ(PackageBytes(help + u"german.zip"_s), PackageBytes(u":/syslib/help/german.zip"_s));
    EXPECT_FALSE(PackageBytes(help + u"german.zip"_s).isEmpty());
    EXPECT_EQ(
        TExtIniFile(BorlexConfig()->BorlexIniFileName()).ReadString(u"Help"_s, u"LocalRTF"_s, QString()),
        u"$%BORLEXROOT$HELP\\"_s);
    EXPECT_EQ(TW_BorlexHelper::LocalHelpFolder(), help);

    QFile newer(help + u"english.zip"_s);
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    newer.write("a newer package");
    newer.close();
    ASSERT_TRUE(QFile::remove(help + u"german.zip"_s));
    EXPECT_EQ(InstallDefaultHelp(), QStringList{u"german.zip"_s});
    EXPECT_EQ(PackageBytes(help + u"english.zip"_s), "a newer package");
    EXPECT_TRUE(QFile::exists(help + u"german.zip"_s));
}

// Every topic of the sources reads from the installed package as its source says, in English and
// in German, and every jump mark becomes a link to its topic.
TEST_F(HelpPackages, EveryTopicReadsAsItsSource)
{
    ASSERT_TRUE(ConfigureFromMainIni(Dir.path(), u"[System]\n"_s));
    InstallDefaultHelp();
    struct TCase
    {
        TResourceLanguage Language;
        QString Folder;
    };
    const TCase cases[] = {{gstr_english, u"en"_s}, {gstr_german, u"de"_s}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        SetUserLanguageValue(c.Language);
        TW_BorlexHelper helper;
        ASSERT_FALSE(helper.HelpZipName().isEmpty());
        const QStringList sources = QDir(HelpSourceFolder + c.Folder).entryList({u"*.txt"_s}, QDir::Files);
        ASSERT_GE(sources.size(), 33);
        for (const QString& source : sources) {
            SCOPED_TRACE(source.toStdString());
            TW_BorlexHelp* topic =
                helper.HelpRoot().FindHelpClassByID(QFileInfo(source).completeBaseName().toInt());
            ASSERT_NE(topic, nullptr);
            const QString text = SourceText(HelpSourceFolder + c.Folder + u'/' + source);
            QTextDocument document;
            helper.RTFGetDocument(*topic, document);
            EXPECT_EQ(document.toPlainText(), text);
            const auto marks = SourceMarks(text);
            helper.RTFReplaceBorlexHelpLinks(document, false);
            EXPECT_EQ(HelpDocumentAnchors(document), marks);
            EXPECT_FALSE(document.toPlainText().contains(u"#BorlexHelpLink:"_s));
        }
    }
    // A topic without a page shows the note.
    SetUserLanguageValue(gstr_english);
    TW_BorlexHelper helper;
    QTextDocument document;
    helper.RTFGetDocument(*helper.HelpRoot().FindHelpClassByID(3143), document);
    EXPECT_TRUE(document.toPlainText().contains(u"No help was found for this chapter."_s));
}

// unrtf, an outside reader, gets our source text out of a compiled topic.
TEST_F(HelpPackages, UnrtfReadsTheSourceText)
{
    const QString package = Dir.filePath(u"english.zip"_s);
    QFile copy(package);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(PackageBytes(u":/syslib/help/english.zip"_s));
    copy.close();
    UnzipFileToFolder(package, Dir.filePath(u"out"_s), 0);
    const QString rtf = Dir.filePath(u"out/ENGLISH/H0000006331.RTF"_s);
    ASSERT_TRUE(QFile::exists(rtf));

    QProcess unrtf;
    unrtf.start(u"unrtf"_s, {u"--text"_s, rtf});
    ASSERT_TRUE(unrtf.waitForFinished(60000)) << "unrtf did not run";
    ASSERT_EQ(unrtf.exitCode(), 0) << unrtf.readAllStandardError().toStdString();
    // unrtf starts with comment lines ("###") and a rule; then comes the text.
    QStringList lines;
    for (const QString& line : QString::fromUtf8(unrtf.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(u"###"_s) || line.startsWith(u"-----------------"_s) || line.trimmed().isEmpty())
            continue;
        lines << line.trimmed();
    }
    EXPECT_EQ(lines.join(u'\n'), SourceText(HelpSourceFolder + u"en/6331.txt"_s));
}

// The archives of the zip corpus (damaged, hostile, honest) as help packages: each opens or is
// refused quietly, and what opens reads as RTF; so does the package the program carries.
TEST(HelpPackageCorpus, EveryArchiveOpensOrIsRefused)
{
    EXPECT_GE(RunFuzzCorpus(u"zip_corpus"_s, CheckHelpPackageInput), 5);
    const QByteArray package = PackageBytes(u":/syslib/help/english.zip"_s);
    ASSERT_FALSE(package.isEmpty());
    CheckHelpPackageInput(reinterpret_cast<const uint8_t*>(package.constData()),
                          static_cast<size_t>(package.size()));
}

// F1 reaches the help window the program installs, at the topic asked for; without a local help
// folder, or without a window, the notice that the help is not installed is shown.
TEST_F(HelpPackages, TheHelpWindowIsReachedWhereTheHelpIsInstalled)
{
    struct TWindow : IBorlexHelpWindow
    {
        QList<int32_t> Topics;
        int Toggles = 0;
        bool ShowTopic(int32_t id) override
        {
            Topics << id;
            return true;
        }
        bool Toggle() override
        {
            ++Toggles;
            return true;
        }
    } window;
    int notices = 0;
    const TMessageBoxTextHook previous =
        SetMessageBoxTextHook([&notices](const QString& text, const QString&, int) {
            notices += text.startsWith(LocalizedString(3003)) ? 1 : 0;
            return 1;
        });
    struct TRestore
    {
        TMessageBoxTextHook Hook;
        IBorlexHelpWindow* Window;
        ~TRestore()
        {
            SetMessageBoxTextHook(Hook);
            IBorlexHelpWindow::Install(Window);
        }
    } restore{previous, IBorlexHelpWindow::Install(&window)};

    ASSERT_TRUE(ConfigureFromMainIni(Dir.path(), u"[System]\n"_s));
    ShowHelpWindow(6331);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(window.Topics.isEmpty());

    InstallDefaultHelp();
    ASSERT_TRUE(HelpInstalled());
    ShowHelpWindow(6331);
    ToggleHelpWindow();
    EXPECT_EQ(window.Topics, QList<int32_t>{6331});
    EXPECT_EQ(window.Toggles, 1);
    EXPECT_EQ(notices, 1);

    IBorlexHelpWindow::Install(nullptr);
    ShowHelpWindow(7202);
    EXPECT_EQ(notices, 2);
}
