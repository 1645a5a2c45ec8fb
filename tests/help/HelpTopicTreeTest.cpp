/*
 * Checks the help topic tree against fixed values and against a second count that a Python process
 * takes from the table file. The first two tests build a root and look at its shape, its lookups
 * by ID and the flat lists that ListViewFill gives. The last one builds a new root for each state
 * of a setting in the main ini, with the configuration set up before the root and released at the
 * end of each pass.
 */
#include "foundation/config/TW_BorlexConfig.h"
#include "help/TW_BorlexHelp.h"

#include "RegisteredDatabaseTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace HelpTopicTreeTestDetail {

// Goes depth first and calls visit on a topic before its children, the starting topic included.
// Each level of the tree costs one level of recursion.
void Walk(TW_BorlexHelp& topic, const std::function<void(TW_BorlexHelp&)>& visit)
{
    visit(topic);
    for (qsizetype i = 0; i < topic.Count(); ++i)
        Walk(*topic.At(i), visit);
}

QStringList Captions(const std::vector<TW_BorlexHelp*>& list)
{
    QStringList captions;
    for (const TW_BorlexHelp* topic : list)
        captions << topic->ExtendedHelpClassName();
    return captions;
}

// Topics and depth of the table, counted by python3 from the table's own rows.
QStringList PythonCount()
{
    // Topic rows are the lines that start with a digit; column 0 holds the ID, column 9 the
    // parent's. The dictionary folds repeated IDs, so the first two numbers agree only without
    // duplicates. Depth counts the steps up to the row with an empty parent: 0 for the root, 1 for
    // a chapter.
    const QString script = uR"(
import sys
rows=[l.rstrip('\n').split('\t') for l in open(sys.argv[1], encoding='utf-8') if l[:1].isdigit()]
parent={r[0]: r[9] for r in rows}
def depth(i):
    d=0
    while parent[i]:
        i=parent[i]; d+=1
    return d
print(len(rows), len(set(parent)), sum(1 for r in rows if r[9]=='56'), max(depth(i) for i in parent))
)"_s;
    QProcess python;
    python.start(u"python3"_s,
                 {u"-c"_s, script, QStringLiteral(BORLEX_SOURCE_DIR "/syslib/help/topics.tsv")});
    // EXPECT and not ASSERT, which returns without a value and cannot stand in a function with a
    // result. If Python does not run, the output is empty and the caller's comparison with four
    // numbers fails.
    EXPECT_TRUE(python.waitForFinished(30000));
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(u' ');
}

} // namespace HelpTopicTreeTestDetail

using namespace HelpTopicTreeTestDetail;

// The tree holds every topic of the table once, 17 chapters below the root, 11 levels deep.
TEST(HelpTopicTree, TheTreeHoldsEveryTopicOnce)
{
    TW_BorlexHelpRoot root;
    EXPECT_EQ(root.HelpClassID, 56);
    EXPECT_EQ(root.HelpClassName(), u"Borlex Help"_s);
    EXPECT_EQ(root.ImageIndex, 177);
    EXPECT_EQ(root.SummaryCount(), 1051);
    EXPECT_EQ(root.Count(), 17);
    EXPECT_EQ(root.Depth(), 11);
    QSet<int32_t> ids;
    int untitled = 0;
    Walk(root, [&](TW_BorlexHelp& topic) {
        ids.insert(topic.HelpClassID);
        if (topic.HelpClassName().isEmpty())
            ++untitled;
    });
    EXPECT_EQ(ids.size(), 1051);
    EXPECT_EQ(untitled, 0);
    EXPECT_EQ(PythonCount(), (QStringList{u"1051"_s, u"1051"_s, u"17"_s, u"11"_s}));

    // In tree order, not number order: 569 comes before 67.
    const std::vector<int32_t> chapters = {569,  67,   141,  3752, 33,   1684, 1722, 1744, 2942,
                                           2999, 3001, 5283, 5642, 5928, 7758, 7789, 10667};
    for (size_t i = 0; i < chapters.size(); ++i)
        EXPECT_EQ(root.At(static_cast<qsizetype>(i))->HelpClassID, chapters[i]);
    // Valid indexes run from 0 to 16, so 17 is the first one past the end.
    EXPECT_THROW(root.At(17), std::exception);
    EXPECT_EQ(root.FindHelpClassByID(56), &root);
    EXPECT_EQ(root.FindHelpClassByID(1), nullptr);
    EXPECT_EQ(root.FindHelpClassByID(7219)->Count(), 9);
}

// The telling rows: qualifying titles, a hidden topic that is still found, pictures by window.
TEST(HelpTopicTree, TheTellingRowsReadAsGiven)
{
    TW_BorlexHelpRoot root;
    EXPECT_EQ(root.FindHelpClassByID(3143)->ExtendedHelpClassName(),
              u"Layer query file (Layer query - Borehole log)"_s);
    EXPECT_EQ(root.FindHelpClassByID(6331)->ExtendedHelpClassName(),
              u"Proxy configuration (User settings)"_s);
    EXPECT_EQ(root.FindHelpClassByID(6331)->HelpCtrlClass, u"TWFRM_HTTP_ProxyConfig"_s);
    EXPECT_EQ(root.FindHelpClassByID(7202)->ExtendedHelpClassName(), u"Update Borlex (Configuration)"_s);
    EXPECT_EQ(root.FindHelpClassByID(569)->ExtendedHelpClassName(), u"Databases"_s);
    const TW_BorlexHelp* shp = root.FindHelpClassByID(7849);
    EXPECT_EQ(shp->HelpCtrlPanel, u"TopPanel"_s);
    EXPECT_EQ(shp->HelpCtrlClassMode, 1);

    TW_BorlexHelp* hidden = root.FindHelpClassByID(7073);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->Visible);
    std::vector<TW_BorlexHelp*> all;
    root.ListViewFill(QString(), all);
    EXPECT_EQ(std::count(all.begin(), all.end(), hidden), 0);

    // The list is filled anew: what it held goes.
    std::vector<TW_BorlexHelp*> proxy = all;
    root.ListViewFill(u"PROXY"_s, proxy);
    // The search ignores case: PROXY finds "Proxy".
    EXPECT_EQ(Captions(proxy), QStringList{u"Proxy configuration (User settings)"_s});
}

// The ground-description standards and their five children appear only with EditUGLConfig.
TEST(HelpTopicTree, TheGroundStandardsFollowTheirSetting)
{
    QTemporaryDir dir;
    // The base count comes from a root of its own, gone before the loop sets up a configuration.
    const int always = [] {
        TW_BorlexHelpRoot root;
        std::vector<TW_BorlexHelp*> all;
        root.ListViewFill(QString(), all);
        return static_cast<int>(all.size());
    }();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        ASSERT_TRUE(
            ConfigureFromMainIni(dir.path(), on ? u"[System]\nEditUGLConfig=1\n"_s : u"[System]\n"_s));
        TW_BorlexHelpRoot root;
        TW_BorlexHelp* standards = root.FindHelpClassByID(5349);
        ASSERT_NE(standards, nullptr);
        EXPECT_EQ(standards->Count(), 5);
        EXPECT_EQ(standards->Visible, on);
        std::vector<TW_BorlexHelp*> all;
        root.ListViewFill(QString(), all);
        EXPECT_EQ(std::count(all.begin(), all.end(), standards->At(0)), on ? 1 : 0);
        // SummaryCount includes the topic itself: the root's 1051 equals the number of IDs Walk
        // collected from the root down. With the setting on, the list grows by the standards topic
        // and everything below it.
        EXPECT_EQ(static_cast<int>(all.size()), on ? always + standards->SummaryCount() : always);
        FreeConfiguration();
    }
}
