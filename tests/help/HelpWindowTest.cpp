// The help window from the running program: F1 and the topic of the window it came from, the
// picture of a topic's window, the visit history, links, the searches, printing and a failed
// help update, all through the window's own controls.

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "help/TW_BorlexHelp.h"
#include "help/TW_BorlexHelpContent.h"
#include "help/TW_BorlexHelper.h"
#include "help/ui/TDlg_BorlexHelp.h"
#include "shell/TW_User_Config.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "PropertyDialogSteps.h"
#include "TBorlexWindowDriver.h"
#include "TLoopbackHTTPServer.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace HelpWindowTestDetail {

// The help window that shows now; none.
TDlg_BorlexHelp* ShownHelpWindow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = dynamic_cast<TDlg_BorlexHelp*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// F1 pressed in the widget, as a user presses it; the help window it opened.
TDlg_BorlexHelp* PressF1(TBorlexWindowDriver& driver, QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_F1);
    driver.Settle();
    return ShownHelpWindow();
}

// A click on the topic's node of the help tree.
void ClickTopic(TBorlexWindowDriver& driver, TDlg_BorlexHelp& window, int32_t helpId)
{
    QTreeWidgetItem* node = window.NodeOf(helpId);
    ASSERT_NE(node, nullptr) << helpId;
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        up->setExpanded(true);
    QTreeWidget* tree = window.HelpTV();
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    driver.Settle();
    ASSERT_EQ(window.ShownHelpID(), helpId);
}

// A click on the link with the caption in the shown text.
void ClickLink(TBorlexWindowDriver& driver, TDlg_BorlexHelp& window, const QString& caption)
{
    QTextBrowser* browser = window.LMDRE();
    QTextCursor found = browser->document()->find(caption);
    ASSERT_FALSE(found.isNull()) << caption.toStdString();
    QTextCursor middle(browser->document());
    middle.setPosition(found.selectionStart() + caption.size() / 2);
    browser->setTextCursor(middle);
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(middle).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    driver.Settle();
}

// The first visible topics below the root, in tree order.
QList<int32_t> VisibleTopics(const TDlg_BorlexHelp& window, int count)
{
    QList<int32_t> ids;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* node) {
        for (int i = 0; i < node->childCount() && ids.size() < count; ++i) {
            ids << node->child(i)->data(0, Qt::UserRole).toInt();
            walk(node->child(i));
        }
    };
    walk(window.HelpTV()->topLevelItem(0));
    return ids;
}

QString TopicName(int32_t helpId)
{
    const TW_BorlexHelp* topic = GlobalHelpHelper()->HelpRoot().FindHelpClassByID(helpId);
    return topic ? topic->HelpClassName() : QString();
}

// Every topic shows the same picture of that size.
class TSizedPictures : public IBorlexHelpPictures
{
public:
    explicit TSizedPictures(QSize size) : FSize(size) {}
    QImage GetControlClassImage(const TW_BorlexHelp& topic) override
    {
        if (topic.HelpClassID != 6331)
            return {};
        QImage picture(FSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::darkCyan);
        return picture;
    }

private:
    QSize FSize;
};

// The help texts from the language folder of the local help folder alone: the packages go.
QString UseLanguageFolder(const QString& programData)
{
    const QString help = programData + u"HELP/"_s;
    QFile::remove(help + u"english.zip"_s);
    QFile::remove(help + u"german.zip"_s);
    // The package the start opened is dropped, as after a package that does not open.
    GlobalHelpHelper()->OpenHelpPackage(QByteArray(), QString());
    const QString folder = help + u"ENGLISH/"_s;
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
}

void WriteTopic(const QString& folder, int32_t helpId, const QByteArray& rtf)
{
    QFile file(folder + TW_BorlexHelper::TopicFileName(helpId));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
}

} // namespace HelpWindowTestDetail

using namespace HelpWindowTestDetail;
using namespace PropertyDialogSteps;

// F1 on the main window opens the general topic; F1 in the user settings with the proxy node
// selected opens the proxy configuration's topic with the proxy page's picture above its text;
// the general topic then reopens the topic seen last.
TEST(HelpWindow, F1OpensTheTopicOfTheWindowWithItsPicture)
{
    TBorlexWindowDriver driver;
    TBorlexOM& main = driver.Start();
    TDlg_BorlexHelp* help = PressF1(driver, &main);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), LocalizedString(3297));
    EXPECT_EQ(help->ShownHelpID(), 56);
    EXPECT_EQ(help->HelpTV()->topLevelItem(0)->text(0), LocalizedString(3297));
    EXPECT_FALSE(help->CtlClassPanel()->isVisible());
    EXPECT_TRUE(help->LMDRE()->toPlainText().contains(u"Proxy configuration"_s));
    // Escape hides the window.
    QTest::keyClick(help->HelpTV(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    const QString root = main.SY_TreeView()->topLevelItem(0)->text(0);
    driver.SelectNode({root});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* settings = dynamic_cast<TWClass_User_Config*>(dialog.WorkParams);
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(ClickInDialog(dialog, settings->HTTP_ProxyConfig()));
        TDlg_BorlexHelp* proxyHelp = PressF1(driver, dialog.ClassEditPanel()->PropertyTV());
        ASSERT_NE(proxyHelp, nullptr);
        EXPECT_EQ(proxyHelp->ShownHelpID(), 6331);
        EXPECT_EQ(proxyHelp->HelpTV()->currentItem()->text(0), LocalizedString(1701));
        // The proxy page (220 x 208) is wider than tall: its picture sits above the text.
        EXPECT_TRUE(proxyHelp->HasFormImage());
        EXPECT_TRUE(proxyHelp->CtlClassPanel()->isVisible());
        EXPECT_EQ(proxyHelp->CtlClassPanelMode(), 1);
        EXPECT_EQ(proxyHelp->FramedImage().size(), QSize(228, 216));
        EXPECT_EQ(proxyHelp->CtlClassPanel()->height(), 224);
        EXPECT_LT(proxyHelp->CtlClassPanel()->y(), proxyHelp->LMDRE()->y());
        // The frame's corner shows the highlight colour, the picture the page's check box.
        EXPECT_EQ(proxyHelp->FramedImage().pixelColor(1, 1), proxyHelp->palette().color(QPalette::Highlight));
        const QImage window = proxyHelp->grab().toImage();
        EXPECT_TRUE(ImageMatchesReference(window, u"help-window-proxy"_s));
        SaveGuidePicture(u"help-window.png"_s, *proxyHelp);
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(5451));
    driver.ExpectAllWindowsSeen();

    help = PressF1(driver, &main);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->ShownHelpID(), 6331);
    // Alt+F1 hides it, and shows it again.
    QTest::keyClick(&main, Qt::Key_F1, Qt::AltModifier);
    driver.Settle();
    EXPECT_EQ(ShownHelpWindow(), nullptr);
    QTest::keyClick(&main, Qt::Key_F1, Qt::AltModifier);
    driver.Settle();
    ASSERT_NE(ShownHelpWindow(), nullptr);
    EXPECT_EQ(ShownHelpWindow()->ShownHelpID(), 6331);
}

// Back, forward and the menu of the last viewed topics: going back and then to a new topic drops
// the forward entries; the menu lists at most ten earlier visits, newest first, never the current.
TEST(HelpWindow, TheHistoryGoesBackAndForward)
{
    TBorlexWindowDriver driver;
    TBorlexOM& main = driver.Start();
    TDlg_BorlexHelp* help = PressF1(driver, &main);
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->TB_Prev()->isEnabled());
    EXPECT_FALSE(help->BTThemeHist()->isEnabled());
    const QList<int32_t> topics = VisibleTopics(*help, 13);
    ASSERT_EQ(topics.size(), 13);
    for (int i = 0; i < 12; ++i)
        ClickTopic(driver, *help, topics[i]);
    EXPECT_TRUE(help->TB_Prev()->isEnabled());
    EXPECT_EQ(help->TB_Prev()->toolTip(), LocalizedString(3335) + u": "_s + TopicName(topics[10]));
    EXPECT_FALSE(help->TB_Next()->isEnabled());

    driver.Click(help->BTThemeHist());
    QMenu* menu = help->MenuThemeHist();
    EXPECT_TRUE(menu->isVisible());
    QStringList listed;
    for (QAction* action : menu->actions())
        listed << action->text();
    QStringList expected;
    for (int i = 10; i >= 1; --i)
        expected << TopicName(topics[i]);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(menu->actions().value(0)->objectName(), u"Hist0"_s);
    menu->close();

    driver.Click(help->TB_Prev());
    EXPECT_EQ(help->ShownHelpID(), topics[10]);
    driver.Click(help->TB_Prev());
    EXPECT_EQ(help->ShownHelpID(), topics[9]);
    ASSERT_TRUE(help->TB_Next()->isEnabled());
    EXPECT_EQ(help->TB_Next()->toolTip(), LocalizedString(3336) + u": "_s + TopicName(topics[10]));
    driver.Click(help->TB_Next());
    EXPECT_EQ(help->ShownHelpID(), topics[10]);
    driver.Click(help->TB_Prev());
    EXPECT_EQ(help->ShownHelpID(), topics[9]);
    // A new topic now: the forward entries are gone.
    ClickTopic(driver, *help, topics[12]);
    EXPECT_FALSE(help->TB_Next()->isEnabled());
    driver.Click(help->TB_Prev());
    EXPECT_EQ(help->ShownHelpID(), topics[9]);

    // A topic of the menu is shown without becoming a visit.
    const qsizetype visits = GlobalHelpHelper()->HelpHistory().LinearHistory().size();
    driver.Click(help->BTThemeHist());
    ASSERT_GE(menu->actions().size(), 3);
    QAction* third = menu->actions().at(2);
    const int32_t target = third->data().toInt();
    third->trigger();
    menu->close();
    driver.Settle();
    EXPECT_EQ(help->ShownHelpID(), target);
    EXPECT_EQ(GlobalHelpHelper()->HelpHistory().LinearHistory().size(), visits);
}

// A picture 300 wide and 500 high stands left of the text in a panel 316 wide; a wide one on top.
TEST(HelpWindow, ATallPictureStandsLeftOfTheText)
{
    TBorlexWindowDriver driver;
    TBorlexOM& main = driver.Start();
    // In place of the program's pictures until the program ends.
    TSizedPictures tall(QSize(300, 500));
    struct TRestore
    {
        IBorlexHelpPictures* Pictures;
        ~TRestore() { IBorlexHelpPictures::Install(Pictures); }
    } restore{IBorlexHelpPictures::Install(&tall)};
    TDlg_BorlexHelp* help = PressF1(driver, &main);
    ASSERT_NE(help, nullptr);
    // The start page's link leads to the proxy configuration.
    ClickLink(driver, *help, u"Proxy configuration"_s);
    ASSERT_EQ(help->ShownHelpID(), 6331);
    EXPECT_TRUE(help->CtlClassPanel()->isVisible());
    EXPECT_EQ(help->CtlClassPanelMode(), 0);
    EXPECT_EQ(help->CtlClassPanelSize(), 316);
    EXPECT_EQ(help->CtlClassPanel()->width(), 316);
    EXPECT_LT(help->CtlClassPanel()->x(), help->LMDRE()->x());
    EXPECT_EQ(help->CtlClassImage()->geometry(), QRect(4, 4, 308, 508));

    TSizedPictures wide(QSize(500, 300));
    IBorlexHelpPictures::Install(&wide);
    struct TBackToTall
    {
        TSizedPictures* Tall;
        ~TBackToTall() { IBorlexHelpPictures::Install(Tall); }
    } backToTall{&tall};
    driver.Click(help->TB_Prev());
    ClickTopic(driver, *help, 6331);
    EXPECT_EQ(help->CtlClassPanelMode(), 1);
    EXPECT_EQ(help->CtlClassPanel()->height(), 316);
    EXPECT_LT(help->CtlClassPanel()->y(), help->LMDRE()->y());
}

// Texts from the language folder: a link that is no number names itself as a bad link, a topic
// without text shows the note, the full-text search finds and marks, and blanks search nothing.
TEST(HelpWindow, LinksAndSearchesOfTheTexts)
{
    TBorlexWindowDriver driver;
    TBorlexOM& main = driver.Start();
    const QString folder = UseLanguageFolder(driver.ProgramDataFolder());
    WriteTopic(folder, 56,
               "{\\rtf1\\ansi Start here with #BorlexHelpLink:<an odd link>x# or "
               "#BorlexHelpLink:<the proxy>6331#.\\par}");
    WriteTopic(folder, 6331, "{\\rtf1\\ansi The proxy carries every download.\\par}");
    TDlg_BorlexHelp* help = PressF1(driver, &main);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->LMDRE()->toPlainText().trimmed(), u"Start here with an odd link or the proxy."_s);

    QString message;
    driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickLink(driver, *help, u"an odd link"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, u"Bad link: x"_s);
    EXPECT_EQ(help->ShownHelpID(), 56);

    // A topic without text shows the note of a missing text.
    ClickTopic(driver, *help, 569);
    EXPECT_TRUE(help->LMDRE()->toPlainText().startsWith(u"\n"_s + LocalizedString(3657)))
        << help->LMDRE()->toPlainText().toStdString();

    // The full-text search: blanks do nothing; a word finds its topics, the first shown marked.
    QTabBar* tabs = help->PageControl()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ASSERT_EQ(help->PageControl()->currentIndex(), 1);
    EXPECT_FALSE(help->BTSearchRTFStart()->isEnabled());
    driver.Type(help->EdSearchRTF(), u"   "_s);
    const QString before = help->LMDRE()->toPlainText();
    driver.Click(help->BTSearchRTFStart());
    EXPECT_EQ(help->LVRTF()->count(), 0);
    EXPECT_EQ(help->LMDRE()->toPlainText(), before);
    EXPECT_EQ(help->ShownHelpID(), 569);

    driver.Type(help->EdSearchRTF(), u"PROXY"_s);
    driver.Click(help->BTSearchRTFStart());
    ASSERT_EQ(help->LVRTF()->count(), 2);
    EXPECT_EQ(help->ShownHelpID(), help->LVRTF()->item(0)->data(Qt::UserRole).toInt());
    int marked = 0;
    for (QTextBlock block = help->LMDRE()->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().background().color() == Qt::yellow) {
                EXPECT_EQ(it.fragment().text().toLower(), u"proxy"_s);
                ++marked;
            }
    EXPECT_EQ(marked, 1);

    driver.Type(help->EdSearchRTF(), u"nowhere-to-be-found"_s);
    driver.Click(help->BTSearchRTFStart());
    EXPECT_EQ(help->LVRTF()->count(), 0);
    EXPECT_EQ(help->LMDRE()->toPlainText(), u"\n"_s + LocalizedStringFmt(3342, {u"nowhere-to-be-found"_s}));

    // The title search lists the topics whose title holds the text.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    driver.Type(help->EDSearchIndex(), u"proxy config"_s);
    ASSERT_GE(help->LVIndex()->count(), 1);
    QListWidgetItem* first = help->LVIndex()->item(0);
    EXPECT_TRUE(first->text().contains(LocalizedString(1701)));
    QTest::mouseClick(help->LVIndex()->viewport(), Qt::LeftButton, {},
                      help->LVIndex()->visualItemRect(first).center());
    driver.Settle();
    EXPECT_EQ(help->ShownHelpID(), 6331);
}

// The printed topic begins with "Borlex - Help" and the topic's extended name, and holds the
// picture of its window as its one image.
TEST(HelpWindow, ThePrintedTopicCarriesItsCaptionAndPicture)
{
    TBorlexWindowDriver driver;
    TBorlexOM& main = driver.Start();
    TDlg_BorlexHelp* help = PressF1(driver, &main);
    ASSERT_NE(help, nullptr);
    ClickTopic(driver, *help, 6331);
    ASSERT_TRUE(help->HasFormImage());
    const QString pdf = driver.Folder() + u"help.pdf"_s;
    driver.OnWindow<QPrintDialog>([&](QPrintDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>(u"printers"_s);
        ASSERT_NE(printers, nullptr);
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains(u"PDF"_s))
                printers->setCurrentIndex(i);
        auto* fileName = dialog.findChild<QLineEdit*>(u"filename"_s);
        ASSERT_NE(fileName, nullptr);
        fileName->clear();
        driver.Type(fileName, pdf);
        dialog.accept();
    });
    driver.Click(help->TB_Print());
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    QStringList lines;
    for (const QString& line : text.Output.split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed().normalized(QString::NormalizationForm_KC); // "ﬁ" as "fi"
    ASSERT_GE(lines.size(), 3) << text.Output.toStdString();
    EXPECT_EQ(lines[0], u"Borlex - Help"_s);
    EXPECT_EQ(lines[1], GlobalHelpHelper()->HelpRoot().FindHelpClassByID(6331)->ExtendedHelpClassName());
    const TOutsideToolRun images = RunOutsideTool(u"pdfimages"_s, {u"-list"_s, pdf});
    ASSERT_TRUE(OutsideToolSucceeded(images));
    // Two header lines, then one line per image.
    QStringList rows = images.Output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 2) << images.Output.toStdString();
    EXPECT_EQ(rows.size() - 2, 1) << images.Output.toStdString();
    // The shown topic stays as it was.
    EXPECT_FALSE(help->LMDRE()->toPlainText().startsWith(u"Borlex - Help"_s));
}

// A help update that fails shows the topic again, then the error; the package stays.
TEST(HelpWindow, AFailedUpdateKeepsTheTopicAndShowsTheError)
{
    TLoopbackHTTPServer server;
    TBorlexWindowDriver driver;
    TBorlexOM& main = driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"UpdateServerURL"_s, server.BaseURL());
    TDlg_BorlexHelp* help = PressF1(driver, &main);
    ASSERT_NE(help, nullptr);
    ClickTopic(driver, *help, 6331);
    const QString shown = help->LMDRE()->toPlainText();
    QString question;
    driver.OnMessageBox([&](const QString& text) { question = text; });
    QStringList lines;
    driver.OnErrorDialog([&](const QStringList& shownLines) { lines = shownLines; });
    driver.Click(help->TB_Update());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question.simplified(), LocalizedString(2420).simplified());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join(u'\n').contains(server.BaseURL() + u"/help/80/english.zip"_s))
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(server.Requests(), QStringList{u"/help/80/english.zip"_s});
    EXPECT_EQ(help->ShownHelpID(), 6331);
    EXPECT_EQ(help->LMDRE()->toPlainText(), shown);
    EXPECT_TRUE(QFile::exists(driver.ProgramDataFolder() + u"HELP/english.zip"_s));
}
