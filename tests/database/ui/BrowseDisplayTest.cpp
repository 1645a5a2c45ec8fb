// The browser panel: navigations, command links of generated pages, and temporary files.
#include "database/ui/TBorlexBrowseDisplay.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/util/TTempFileList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BrowseDisplayTestDetail {

// The web addresses handed to the desktop browser while it lives.
class TExternalBrowserRecorder
{
public:
    TExternalBrowserRecorder()
        : FPrevious(TBorlexBrowseDisplay::SetExternalBrowser([this](const QUrl& url) { Opened.append(url); }))
    {
    }
    ~TExternalBrowserRecorder() { TBorlexBrowseDisplay::SetExternalBrowser(FPrevious); }
    QList<QUrl> Opened;

private:
    TBorlexBrowseDisplay::TExternalBrowser FPrevious;
};

// A mouse click on the link text of the shown page.
void ClickLink(TBorlexBrowseDisplay& panel, const QString& linkText)
{
    QTextBrowser* browser = panel.WebBrowse();
    const QTextCursor found = browser->document()->find(linkText);
    ASSERT_FALSE(found.isNull()) << linkText.toStdString();
    QTextCursor inside(browser->document());
    inside.setPosition(found.selectionStart() + 1);
    const QPoint point = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
}

struct TShownPanel
{
    TShownPanel()
    {
        Panel.resize(600, 400);
        Panel.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Panel));
        Panel.OnCallBorlexMethod = [this](QObject*, const QString& text) { Requests.append(text); };
    }
    TBorlexBrowseDisplay Panel;
    QStringList Requests;
};

} // namespace BrowseDisplayTestDetail

using namespace BrowseDisplayTestDetail;

TEST(BrowseDisplay, TheSameAddressNavigatesOnceAndBlankAlways)
{
    TExternalBrowserRecorder desktop;
    TShownPanel shown;
    TBorlexBrowseDisplay& panel = shown.Panel;
    panel.NavigateToURL(u"https://portal.example/page?id=1"_s);
    panel.NavigateToURL(u"https://portal.example/page?id=1"_s);
    EXPECT_EQ(panel.NavigationCount(), 1);
    EXPECT_EQ(desktop.Opened, QList<QUrl>{QUrl(u"https://portal.example/page?id=1"_s)});
    EXPECT_TRUE(panel.WebBrowse()->toPlainText().contains(u"https://portal.example/page?id=1"_s))
        << "the panel shows the link";
    EXPECT_TRUE(panel.BTRefresh()->isVisible()) << "refresh is offered for addresses";
    panel.NavigateToBlank();
    panel.NavigateToBlank();
    EXPECT_EQ(panel.NavigationCount(), 3);
    EXPECT_EQ(panel.LastNavigatedURL(), u"about:blank"_s);
    EXPECT_FALSE(panel.BTRefresh()->isVisible());
    panel.LoadDocumentFromString(u"<p>Report</p>"_s);
    EXPECT_FALSE(panel.BTRefresh()->isVisible());
    EXPECT_FALSE(panel.ProgressPanel()->isVisible());
    // After another page the address navigates again.
    panel.NavigateToURL(u"https://portal.example/page?id=1"_s);
    EXPECT_EQ(desktop.Opened.size(), 2);
}

// A command link in any letter case never leaves a generated page; the owner gets the text
// after the first "?" (or "&") behind the word, and nothing when neither follows.
TEST(BrowseDisplay, CommandLinksOfGeneratedPagesReachTheOwner)
{
    TExternalBrowserRecorder desktop;
    TShownPanel shown;
    struct TCase
    {
        QString Href;
        QStringList Requests;
    };
    const std::vector<TCase> cases{
        {u"borlex://x/RunBorlexMethod?MethodID=12&ObjectID=PIT0070001"_s,
         {u"MethodID=12&ObjectID=PIT0070001"_s}},
        {u"http://portal/page.htm?a=1&RUNBORLEXMETHOD&MethodID=3"_s, {u"MethodID=3"_s}},
        {u"http://portal/runborlexmethod/x?y?z"_s, {u"y?z"_s}},
        {u"http://portal/RunBorlexMethod"_s, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Href.toStdString());
        shown.Requests.clear();
        shown.Panel.LoadDocumentFromString(u"<p><a href=\""_s + c.Href.toHtmlEscaped() +
                                           u"\">Start the command</a></p>"_s);
        const int navigations = shown.Panel.NavigationCount();
        ClickLink(shown.Panel, u"Start the command"_s);
        EXPECT_EQ(shown.Requests, c.Requests);
        EXPECT_EQ(shown.Panel.NavigationCount(), navigations) << "the page stays";
        EXPECT_EQ(shown.Panel.CurrentNavigationType(), tcnt_Stream);
    }
    EXPECT_TRUE(desktop.Opened.isEmpty());
}

// The same link on a page of a web address is ignored; on a local file it works.
TEST(BrowseDisplay, CommandLinksCountOnlyOnTheProgramsOwnPages)
{
    TExternalBrowserRecorder desktop;
    TShownPanel shown;
    shown.Panel.NavigateToURL(u"https://elsewhere.example/RunBorlexMethod?MethodID=1"_s);
    ClickLink(shown.Panel, u"https://elsewhere.example"_s);
    EXPECT_TRUE(shown.Requests.isEmpty());

    QTemporaryDir dir;
    const QString file = dir.path() + u"/page.htm"_s;
    QFile html(file);
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.write("<p><a href=\"x://RunBorlexMethod?MethodID=7\">Run</a></p>");
    html.close();
    shown.Panel.NavigateToFile(file, {}, false);
    ClickLink(shown.Panel, u"Run"_s);
    EXPECT_EQ(shown.Requests, QStringList{u"MethodID=7"_s});
}

// A command the owner cannot run raises its error: the click shows it and the panel stays.
TEST(BrowseDisplay, AnErrorOfTheOwnersCommandIsShownNotLetOutOfTheClick)
{
    TExternalBrowserRecorder desktop;
    TShownPanel shown;
    QStringList shownErrors;
    const TApplicationExceptionHook previous = SetApplicationExceptionHook(
        [&shownErrors](const std::exception& e) { shownErrors.append(QString::fromUtf8(e.what())); });
    shown.Panel.OnCallBorlexMethod = [](QObject*, const QString&) {
        throw EBorlexError::CreateStr(u"The database is not reachable."_s);
    };
    shown.Panel.LoadDocumentFromString(u"<p><a href=\"x://RunBorlexMethod?MethodID=3\">Run</a></p>"_s);
    ClickLink(shown.Panel, u"Run"_s);
    SetApplicationExceptionHook(previous);
    ASSERT_EQ(shownErrors.size(), 1);
    EXPECT_TRUE(shownErrors.first().contains(u"The database is not reachable."_s))
        << shownErrors.first().toStdString();
    EXPECT_EQ(shown.Panel.CurrentNavigationType(), tcnt_Stream);
}

// The temporary files of a file page outlive it and go when the program ends.
TEST(BrowseDisplay, TemporaryFilesOfAFilePageAreDeletedAtTheEnd)
{
    QTemporaryDir dir;
    const QString page = dir.path() + u"/report.htm"_s;
    const QString picture = dir.path() + u"/report.png"_s;
    for (const QString& name : {page, picture}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<p>Report</p>");
    }
    TShownPanel shown;
    const qsizetype before = TempFilesToDelete().Count();
    shown.Panel.NavigateToFile(page, {page, picture}, true);
    EXPECT_TRUE(shown.Panel.WebBrowse()->toPlainText().contains(u"Report"_s));
    EXPECT_EQ(TempFilesToDelete().Count(), before + 2);
    EXPECT_TRUE(QFile::exists(page)) << "the page stays while it is shown";
    // Shown again: listed once.
    shown.Panel.ButtonClick(1076);
    EXPECT_EQ(TempFilesToDelete().Count(), before + 2);
    TempFilesToDelete().DeleteFiles();
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_FALSE(QFile::exists(picture));
}
