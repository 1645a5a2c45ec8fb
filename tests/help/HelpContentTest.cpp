#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "help/TW_BorlexHelpContent.h"

#include "HelpTestDocuments.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TLoopbackHTTPServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace HelpContentTestDetail {

void WriteHelpFile(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Rtf(const QByteArray& text)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Verdana;}}\\f0\\fs20 " + text + "\\par}";
}

// The characters with a yellow background, as positions.
QList<int> Marked(const QTextDocument& document)
{
    QList<int> marked;
    for (int i = 0; i < document.characterCount() - 1; ++i) {
        QTextCursor cursor(const_cast<QTextDocument*>(&document));
        cursor.setPosition(i + 1);
        if (cursor.charFormat().background().color() == QColor(Qt::yellow))
            marked << i;
    }
    return marked;
}

class HelpContent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Help = Dir.filePath(u"HELP/"_s);
        ASSERT_TRUE(ConfigureFromMainIni(Dir.path(), u"[Help]\nLocalRTF="_s + Help + u"\n"_s));
        Language = UserLanguage();
        SetUserLanguageValue(gstr_english);
    }
    void TearDown() override
    {
        SetUserLanguageValue(Language);
        FreeConfiguration();
    }

    QTemporaryDir Dir;
    QString Help;
    TResourceLanguage Language = gstr_english;
};

} // namespace HelpContentTestDetail

using namespace HelpContentTestDetail;

// Topic 6331 is read from "ENGLISH/H0000006331.RTF" of the folder while no package is open, and
// from the package's entry once "english.zip" is there; a missing topic shows the note naming the
// file it looked for.
TEST_F(HelpContent, TopicsComeFromTheFolderOrThePackage)
{
    EXPECT_EQ(TW_BorlexHelper::TopicFileName(6331), u"H0000006331.RTF"_s);
    EXPECT_EQ(TW_BorlexHelper::PackageEntryName(6331), u"ENGLISH/H0000006331.RTF"_s);
    WriteHelpFile(Help + u"ENGLISH/H0000006331.RTF"_s, Rtf("Proxy from the folder"));
    {
        TW_BorlexHelper helper;
        EXPECT_TRUE(helper.HelpZipName().isEmpty());
        QTextDocument document;
        helper.RTFGetDocument(*helper.HelpRoot().FindHelpClassByID(6331), document);
        EXPECT_EQ(document.toPlainText(), u"Proxy from the folder"_s);
        helper.RTFGetDocument(*helper.HelpRoot().FindHelpClassByID(7202), document);
        EXPECT_TRUE(document.toPlainText().contains(u"No help was found for this chapter."_s));
        EXPECT_TRUE(document.toPlainText().contains(Help + u"ENGLISH/H0000007202.RTF"_s));
    }
    WriteHelpFile(Help + u"english.zip"_s,
                  StoredZipArchive({{"ENGLISH/H0000006331.RTF", Rtf("Proxy from the package")}}));
    TW_BorlexHelper helper;
    EXPECT_EQ(helper.HelpZipName(), Help + u"english.zip"_s);
    QTextDocument document;
    helper.RTFGetDocument(*helper.HelpRoot().FindHelpClassByID(6331), document);
    EXPECT_EQ(document.toPlainText(), u"Proxy from the package"_s);
    helper.RTFGetDocument(*helper.HelpRoot().FindHelpClassByID(7202), document);
    EXPECT_TRUE(document.toPlainText().contains(u"No help was found for this chapter."_s));

    // A damaged package is silently not opened: the folder serves.
    WriteHelpFile(Help + u"english.zip"_s, "PK\x03\x04 broken");
    TW_BorlexHelper damaged;
    EXPECT_TRUE(damaged.HelpZipName().isEmpty());
    damaged.RTFGetDocument(*damaged.HelpRoot().FindHelpClassByID(6331), document);
    EXPECT_EQ(document.toPlainText(), u"Proxy from the folder"_s);
}

// With the Russian user interface the package is "russian.zip" with the entry folder RUSSIAN.
TEST_F(HelpContent, RussianUsesItsOwnPackage)
{
    SetUserLanguageValue(gstr_russian);
    EXPECT_EQ(TW_BorlexHelper::LanguagePackageName(), u"russian.zip"_s);
    EXPECT_EQ(TW_BorlexHelper::GetFinalLanguagePath(), Help + u"RUSSIAN/"_s);
    WriteHelpFile(Help + u"russian.zip"_s,
                  StoredZipArchive({{"RUSSIAN/H0000006331.RTF", Rtf("Russian proxy")}}));
    WriteHelpFile(Help + u"english.zip"_s,
                  StoredZipArchive({{"ENGLISH/H0000006331.RTF", Rtf("English proxy")}}));
    TW_BorlexHelper helper;
    EXPECT_EQ(helper.HelpZipName(), Help + u"russian.zip"_s);
    QTextDocument document;
    helper.RTFGetDocument(*helper.HelpRoot().FindHelpClassByID(6331), document);
    EXPECT_EQ(document.toPlainText(), u"Russian proxy"_s);
}

// Jump marks become links to shown topics and to targets that are no number; a mark to a hidden
// topic becomes plain text; a malformed mark stays; a document with links stays as it is.
TEST_F(HelpContent, JumpMarksBecomeLinks)
{
    TW_BorlexHelper helper;
    QTextDocument document;
    document.setPlainText(u"See #BorlexHelpLink:<Proxy settings>6331#, #BorlexHelpLink:<hidden>7073#, "
                          "#BorlexHelpLink:<web>https://borlex.example/x# and #BorlexHelpLink:broken"_s);
    helper.RTFReplaceBorlexHelpLinks(document, false);
    EXPECT_EQ(document.toPlainText(), u"See Proxy settings, hidden, web and #BorlexHelpLink:broken"_s);
    EXPECT_EQ(HelpDocumentAnchors(document),
              (QList<QPair<QString, QString>>{{u"Proxy settings"_s, u"6331"_s},
                                              {u"web"_s, u"https://borlex.example/x"_s}}));

    QTextDocument linked;
    linked.setHtml(u"<p><a href=\"56\">Help</a> #BorlexHelpLink:<Proxy>6331#</p>"_s);
    const QString before = linked.toHtml();
    helper.RTFReplaceBorlexHelpLinks(linked, false);
    EXPECT_EQ(linked.toHtml(), before);
    EXPECT_THROW(helper.RTFReplaceBorlexHelpLinks(linked, true), EBorlexError);
}

// Every hit is marked; of two adjacent hits the second is not, and a hit at the first character
// counts; the full-text search finds a word at the very start of a topic's text.
TEST_F(HelpContent, SearchHitsAreMarked)
{
    QTextDocument document;
    document.setPlainText(u"abab x ab"_s);
    TW_BorlexHelper::RTFShowFullTextResults(document, u"AB"_s, Qt::CaseInsensitive);
    EXPECT_EQ(Marked(document), (QList<int>{0, 1, 7, 8}));

    WriteHelpFile(Help + u"ENGLISH/H0000006331.RTF"_s,
                  Rtf("Proxy servers stand between you and the server."));
    WriteHelpFile(Help + u"ENGLISH/H0000007202.RTF"_s, Rtf("Updates come through the proxy."));
    WriteHelpFile(Help + u"ENGLISH/H0000007073.RTF"_s, Rtf("Proxy text of a hidden topic."));
    TW_BorlexHelper helper;
    std::vector<TW_BorlexHelp*> found;
    helper.ListViewSearchRTF(helper.HelpRoot(), u"proxy"_s, Qt::CaseInsensitive, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->HelpClassID, 7202);
    EXPECT_EQ(found[1]->HelpClassID, 6331);
    // A new search lists anew.
    helper.ListViewSearchRTF(helper.HelpRoot(), u"Proxy servers"_s, Qt::CaseSensitive, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->HelpClassID, 6331);
}

// A failed update keeps the language folder and the open package; a package that does not open
// replaces nothing; a good one replaces the package and only then removes the folder.
TEST_F(HelpContent, AFailedUpdateKeepsTheFolder)
{
    TLoopbackHTTPServer server;
    WriteHelpFile(Help + u"ENGLISH/H0000006331.RTF"_s, Rtf("Proxy from the folder"));
    TW_BorlexHelper helper;
    EXPECT_THROW(helper.UpdateHelp(server.BaseURL()), EBorlexError);
    EXPECT_TRUE(QFileInfo::exists(Help + u"ENGLISH/H0000006331.RTF"_s));

    server.Files[u"/help/80/english.zip"_s] = "not an archive";
    EXPECT_FALSE(helper.UpdateHelp(server.BaseURL()));
    EXPECT_TRUE(QFileInfo::exists(Help + u"ENGLISH/H0000006331.RTF"_s));
    EXPECT_FALSE(QFileInfo::exists(Help + u"english.zip"_s));

    server.Files[u"/help/80/english.zip"_s] =
        StoredZipArchive({{"ENGLISH/H0000006331.RTF", Rtf("Proxy from the package")}});
    EXPECT_TRUE(helper.UpdateHelp(server.BaseURL()));
    EXPECT_FALSE(QFileInfo::exists(Help + u"ENGLISH"_s));
    EXPECT_EQ(helper.HelpZipName(), Help + u"english.zip"_s);
    QTextDocument document;
    helper.RTFGetDocument(*helper.HelpRoot().FindHelpClassByID(6331), document);
    EXPECT_EQ(document.toPlainText(), u"Proxy from the package"_s);
    EXPECT_EQ(server.Requests().last(), u"/help/80/english.zip"_s);
}
