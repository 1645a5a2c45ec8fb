// The commands of the system queries in the system tree, started from the real main window on the
// default system library the program installs into the test's folder.
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexTreeView.h"
#include "queries/ui/TWFRM_WQConfigSysExecute.h"
#include "queries/ui/TWFRM_WQQuery.h"
#include "querymodel/TW_WQConfigSysExecute.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "shell/ui/commands/TMethNewSystemQuery.h"
#include "shell/ui/frames/TDlg_CompareClasses.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SystemQueryCommandsTestDetail {

QString SQQueryDefFolder()
{
    QString folder = BorlexConfig()->ConfigSystem()->QueryDefFolder();
    folder.replace(u'\\', u'/');
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QStringList SQSystemQueriesNode(TBorlexOM& window)
{
    return {window.SY_TreeView()->topLevelItem(0)->text(0), LocalizedString(4601)};
}

QByteArray SQFileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<TWClass_WQQuery> SQQueryOfFile(const QString& fileName)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->LoadFromWSQFile(fileName);
    return query;
}

template <class F> F* SQShownFrame(TDlg_TWProp& dialog)
{
    for (TBorlexCaptionPanel* panel : dialog.ClassEditPanel()->FrameHandler().ActivePropertyFrames()) {
        if (auto* frame = dynamic_cast<F*>(TBorlexFrameHandler::FrameOf(panel)))
            return frame;
    }
    return nullptr;
}

// Files of a folder, back-dated so that a write shows in their time.
void SQBackDate(const QString& folder)
{
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    for (const QFileInfo& info : QDir(folder).entryInfoList({u"*.WSQ"_s}, QDir::Files)) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
}

} // namespace SystemQueryCommandsTestDetail

using namespace SystemQueryCommandsTestDetail;

// The system-queries node lists the files of the query-definition folder; "New query" writes a new
// file and opens it in the property dialog at once. A name that exists asks before it replaces,
// and No keeps the file as it was; a name with a folder in it is refused.
TEST(SystemQueryCommands, ANewQueryIsWrittenAndOpensInThePropertyDialog)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList node = SQSystemQueriesNode(window);
    driver.ExpandNode(node);
    EXPECT_EQ(driver.ChildCaptions(node),
              (QStringList{u"BOREHOLE_SAMPLES"_s, u"BOREHOLES_DEEPER"_s, u"BOREHOLES_LAYERS"_s}));
    const QString fileName = SQQueryDefFolder() + u"Deep wells.WSQ"_s;

    driver.SelectNode(node);
    driver.OnWindow<TMethNewSystemQuery>([&](TMethNewSystemQuery& form) {
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        driver.Type(form.EDName(), u"Deep wells "_s);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.Click(form.ButtonOK());
    });
    QString caption;
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        caption = dialog.windowTitle();
        EXPECT_NE(SQShownFrame<TWFRM_WQQuery>(dialog), nullptr);
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(2341));
    EXPECT_TRUE(driver.WaitFor([&] { return driver.PendingWindows() == 0; }));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(fileName));
    EXPECT_EQ(caption, LocalizedStringColon(2317) + u" Deep wells"_s);
    const auto created = SQQueryOfFile(fileName);
    EXPECT_EQ(created->QueryName(), u"Deep wells"_s);
    EXPECT_EQ(created->QueryType(), wqwqt_SysExecute);
    EXPECT_EQ(driver.SelectedPath(), node + QStringList{u"Deep wells"_s});

    // The same name again: the question, and No leaves the file and the window as they were.
    const QByteArray before = SQFileBytes(fileName);
    driver.SelectNode(node);
    driver.OnWindow<TMethNewSystemQuery>([&](TMethNewSystemQuery& form) {
        driver.Type(form.EDName(), u"Deep wells"_s);
        QString asked;
        driver.OnMessageBox([&](const QString& text) { asked = text; },
                            MessageDialogButtonCaption(mbNo).remove(u'&'));
        driver.Click(form.ButtonOK());
        // The message is wrapped, also within the long file name.
        EXPECT_EQ(QString(asked).remove(QRegularExpression(u"\\s"_s)),
                  LocalizedStringFmt(2996, {TWVariant(fileName)}).remove(QRegularExpression(u"\\s"_s)));
        EXPECT_TRUE(form.isVisible());
        // A name with a folder in it is refused before anything is written.
        driver.Type(form.EDName(), u"../x"_s);
        QStringList error;
        driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
        driver.Click(form.ButtonOK());
        EXPECT_EQ(error.value(0), LocalizedStringFmt(10281, {u"../x"_s}));
        driver.Dismiss(form);
    });
    driver.ClickCommand(LocalizedString(2341));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(SQFileBytes(fileName), before);
    EXPECT_FALSE(QFileInfo::exists(SQQueryDefFolder() + u"../x.WSQ"_s));
    EXPECT_FALSE(QFileInfo::exists(SQQueryDefFolder() + u"x.WSQ"_s));
}

// A new query shows at once: in the system tree, selected, also when the node had not been opened
// before; and, made a query of project queries in its property dialog, below the open objects
// node of a project, without a refresh.
TEST(SystemQueryCommands, ANewQueryShowsInTheTreesAtOnce)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    const QStringList database{u"Databases"_s, u"Site A"_s};
    QStringList project = database;
    for (const QString& caption : driver.ChildCaptions(database)) {
        if (caption.contains(u"Pit 7"_s))
            project.append(caption);
    }
    ASSERT_EQ(project.size(), 3) << driver.ChildCaptions(database).join(u", "_s).toStdString();
    driver.ExpandNode(project);
    const QStringList objects = project + QStringList{LocalizedString(2330)};
    driver.ExpandNode(objects);
    const QStringList before = driver.ChildCaptions(objects);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_FALSE(before.contains(u"Shallow wells"_s));

    const QStringList node = SQSystemQueriesNode(window);
    driver.SelectNode(node);
    driver.OnWindow<TMethNewSystemQuery>([&](TMethNewSystemQuery& form) {
        driver.Type(form.EDName(), u"Shallow wells"_s);
        driver.Click(form.ButtonOK());
    });
    bool madeProjectQuery = false;
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        // The query's configuration, clicked in the dialog's tree.
        TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
        tree->expandAll();
        QTreeWidgetItem* configuration = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it && !configuration; ++it) {
            if (dynamic_cast<TWClass_WQConfigSysExecute*>(TBorlexTreeView::NodeData(*it)))
                configuration = *it;
        }
        ASSERT_NE(configuration, nullptr);
        tree->scrollToItem(configuration);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(configuration).center());
        driver.Settle();
        TWFRM_WQConfigSysExecute* frame = SQShownFrame<TWFRM_WQConfigSysExecute>(dialog);
        ASSERT_NE(frame, nullptr);
        driver.Click(*frame, u"RB4"_s);
        madeProjectQuery = true;
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(2341));
    EXPECT_TRUE(driver.WaitFor([&] { return driver.PendingWindows() == 0; }));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(madeProjectQuery);
    EXPECT_TRUE(driver.ChildCaptions(node).contains(u"Shallow wells"_s))
        << driver.ChildCaptions(node).join(u", "_s).toStdString();
    EXPECT_EQ(driver.SelectedPath(), node + QStringList{u"Shallow wells"_s});
    EXPECT_TRUE(driver.ChildCaptions(objects).contains(u"Shallow wells"_s))
        << driver.ChildCaptions(objects).join(u", "_s).toStdString();
}

// With system editing a changed query goes back into its file and the loaded system queries.
TEST(SystemQueryCommands, AnEditedQueryIsWrittenBack)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList node = SQSystemQueriesNode(window) + QStringList{u"BOREHOLES_DEEPER"_s};
    const QString fileName = SQQueryDefFolder() + u"BOREHOLES_DEEPER.WSQ"_s;
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        TWFRM_WQQuery* frame = SQShownFrame<TWFRM_WQQuery>(dialog);
        ASSERT_NE(frame, nullptr);
        driver.Type(frame->EDName(), u"Deeper than asked"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(2317));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(SQQueryOfFile(fileName)->QueryName(), u"Deeper than asked"_s);
    const TWClass_WQSystemQuery* loaded = WQSystemQueries().FindSystemQueryByFileName(fileName);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetWQQuery()->QueryName(), u"Deeper than asked"_s);
}

// Without system editing a query is only shown: Close, and nothing is written; the commands that
// change the set are not offered.
TEST(SystemQueryCommands, WithoutSystemEditingAQueryIsOnlyShown)
{
    TBorlexWindowDriver driver;
    driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    driver.Stop();
    TBorlexOM& window = driver.Start();
    ASSERT_FALSE(BorlexConfig()->ConfigSystem()->SystemEdit());
    const QStringList folder = SQSystemQueriesNode(window);
    driver.SelectNode(folder);
    EXPECT_FALSE(driver.Offers(LocalizedString(2341)));
    EXPECT_FALSE(driver.Offers(LocalizedString(5512)));
    const QString fileName = SQQueryDefFolder() + u"BOREHOLE_SAMPLES.WSQ"_s;
    const QByteArray before = SQFileBytes(fileName);
    driver.SelectNode(folder + QStringList{u"BOREHOLE_SAMPLES"_s});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_TRUE(dialog.ButtonOK->isHidden());
        EXPECT_EQ(dialog.ButtonCancel->text(), LocalizedString(2730));
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(1788));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(SQFileBytes(fileName), before);
}

// The comparison with another folder takes changed and new queries over and writes only those files
// into the query-definition folder; the others keep their time, a damaged file of the folder is
// left out, and the folder compared with stays as it was.
TEST(SystemQueryCommands, TheComparisonWritesOnlyTheChangedFiles)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString queryDef = SQQueryDefFolder();
    QTemporaryDir other;
    {
        auto changed = SQQueryOfFile(queryDef + u"BOREHOLES_DEEPER.WSQ"_s);
        changed->SetQueryName(u"Deeper, changed"_s);
        changed->SaveToWSQFile(other.filePath(u"BOREHOLES_DEEPER.WSQ"_s));
        auto added = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        added->SetQueryName(u"Brand new"_s);
        added->SetQueryType(wqwqt_SysExecute);
        added->SaveToWSQFile(other.filePath(u"BRAND_NEW.WSQ"_s));
        QFile damaged(other.filePath(u"DAMAGED.WSQ"_s));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("not a query at all"));
    }
    SQBackDate(queryDef);
    const QDateTime untouchedTime = QFileInfo(queryDef + u"BOREHOLE_SAMPLES.WSQ"_s).lastModified();
    const QByteArray untouched = SQFileBytes(queryDef + u"BOREHOLE_SAMPLES.WSQ"_s);
    const QByteArray otherChanged = SQFileBytes(other.filePath(u"BOREHOLES_DEEPER.WSQ"_s));

    driver.SelectNode(SQSystemQueriesNode(window));
    driver.OnFileDialog(other.path());
    driver.OnWindow<TDlg_CompareClasses>([&](TDlg_CompareClasses& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(5512));
        dialog.RunAction(TDlg_CompareClasses::cca_SyncAll);
        driver.Click(dialog.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(5512));
    driver.ExpectAllWindowsSeen();

    EXPECT_EQ(SQQueryOfFile(queryDef + u"BOREHOLES_DEEPER.WSQ"_s)->QueryName(), u"Deeper, changed"_s);
    ASSERT_TRUE(QFileInfo::exists(queryDef + u"BRAND_NEW.WSQ"_s));
    EXPECT_EQ(SQQueryOfFile(queryDef + u"BRAND_NEW.WSQ"_s)->QueryName(), u"Brand new"_s);
    EXPECT_FALSE(QFileInfo::exists(queryDef + u"DAMAGED.WSQ"_s));
    EXPECT_EQ(QFileInfo(queryDef + u"BOREHOLE_SAMPLES.WSQ"_s).lastModified(), untouchedTime);
    EXPECT_EQ(SQFileBytes(queryDef + u"BOREHOLE_SAMPLES.WSQ"_s), untouched);
    EXPECT_EQ(SQFileBytes(other.filePath(u"BOREHOLES_DEEPER.WSQ"_s)), otherChanged);
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files).size(), 3);
    // The tree shows the file taken over.
    driver.ExpandNode(SQSystemQueriesNode(window));
    EXPECT_TRUE(driver.ChildCaptions(SQSystemQueriesNode(window)).contains(u"BRAND_NEW"_s));
}
