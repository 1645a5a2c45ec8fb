/*
 * Checks which publication commands are offered for a database node and for an object query node,
 * and how the publications node reads its folder. For the commands, a tree node is wrapped in a
 * TWOM_PublicationNode, SetupMethods fills a method list from it, and the captions of that list
 * are compared with localized texts. For the folder, files are written first, then the node is
 * refreshed and both its children and the global Publications() list are examined. The
 * configuration must be started before any node is created, since the folders and databases come
 * from it.
 */
#include "BorlexTestSupport.h"
#include "ObjectManagerTestSupport.h"
#include "ObjectNodesTestSupport.h"

#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/TW_PublicationMethodCreateDatabaseReport.h"
#include "export/publications/TW_PublicationMethod.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMSY_Publication.h"
#include "shell/objectmanager/TWOMSY_Publications.h"
#include "shell/objectmanager/TWOM_PublicationNode.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationConfig.h"
#include "export/publications/TW_Publications.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/TW_LocalizeStrings.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PublicationNodesTest {

// Goes through the whole list by index and not through VisibleMethods(), so hidden commands are
// included. The captions keep the list order, so comparing them checks the order as well; an empty
// list gives an empty result.
QStringList MethodCaptions(const TWClass_PublicationMethods& list)
{
    QStringList captions;
    for (qsizetype i = 0; i < list.Count(); ++i)
        captions.append(list.Method(i)->WOMName());
    return captions;
}

using PublicationNodes = ObjectManagerDatabaseTest;

TEST_P(PublicationNodes, AClosedDesktopDatabaseOffersToBeSentAndAnOpenOneTheReport)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    // The ini text registers the single database One and makes it the default. Its connection
    // comes from the backend under test, so the same steps run against each backend.
    PrepareDatabaseOne(Start(u"[SystemDataBases]\n1=One\n[Database]\nDefaultDB=One\n[One]\nFireDACConnection="_s +
                             BackendConnection() + u'\n'));
    TW_FakeTreeViewHandler tree;
    auto root = TW_Borlex::CreateRoot<TWOMDB_Databases>();
    root->TreeViewUI_AddRootClassNode(&tree);
    root->Expand();
    TWOMDB_Database* one = root->FindDatabaseByName(u"One"_s);
    ASSERT_NE(one, nullptr);
    // The first half of the test needs a closed database: expanding the root and finding the node
    // by name must not have opened it.
    ASSERT_FALSE(one->PPJO_Database()->IsOpen());

    TWOM_PublicationNode node(*one);
    EXPECT_EQ(node.Kind(), IBorlexPublicationNode::TKind::Database);
    EXPECT_EQ(node.Database(), one->GetDatabase());
    auto list = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    list->SetupMethods(node.Database(), node);
    // Only a desktop file can be packed as it stands.
    const bool desktop = GetParam() == TTestBackend::SQLite;
    EXPECT_EQ(MethodCaptions(*list), desktop ? QStringList{LocalizedString(5359)} : QStringList());

    ASSERT_TRUE(one->Expand());
    ASSERT_TRUE(one->PPJO_Database()->IsOpen());
    // The same list is filled a second time, now with the database open. On SQLite it held 5359
    // before, and only 8386 may be left, so SetupMethods has to replace the old entries and not
    // append to them.
    list->SetupMethods(node.Database(), node);
    EXPECT_EQ(MethodCaptions(*list), QStringList{LocalizedString(8386)});
    // The report works on the node's open database and waits for its files.
    auto* report = dynamic_cast<TWClass_PublicationMethodCreateDatabaseReport*>(list->Method(0));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->CurrentDatabase(), one->PPJO_Database());
    EXPECT_FALSE(report->GetExecuteEnabled());
    one->Close();
}

TEST_P(PublicationNodes, ThePublicationsNodeListsTheFilesOfTheConfigurationFolderOnRefresh)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    Start(u"[SystemDataBases]\n"_s);
    const QString folder = BorlexConfig()->ConfigSystem()->ConfigFolder();
    // The configuration names the folder but the test makes sure it exists; mkpath also succeeds
    // when the folder is already there.
    ASSERT_TRUE(QDir().mkpath(folder));
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    publication->WOMNameLocalizeStrings()->SetString(gstr_english, u"Nightly"_s);
    publication->Config()->WOMClassIDs()->AddID(1112);
    publication->SaveBorlexClassToFile(QDir(folder).filePath(u"Nightly.WPC"_s));
    {
        // The inner block ends the life of the QFile, which flushes and closes it, so the bytes
        // are on disk before the refresh reads the folder.
        QFile damaged(QDir(folder).filePath(u"Broken.WPC"_s));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("damaged");
    }
    TW_FakeTreeViewHandler tree;
    auto node = TW_Borlex::CreateRoot<TWOMSY_Publications>();
    node->TreeViewUI_AddRootClassNode(&tree);
    // The node offers "Refresh", which reads the folder again.
    EXPECT_TRUE(MethodIdents(node->BuildMethodList()).contains(QString::number(CWT_Refresh) + u":popup"_s));
    node->Refresh(true, false);
    QStringList captions;
    for (TWOMSY_Publication* child : node->ChildNodes<TWOMSY_Publication>())
        captions.append(child->GetUserClassName());
    // The damaged file still gets a node, named after its file. Broken comes before Nightly
    // although it was written second, so the order does not follow the creation of the files.
    EXPECT_EQ(captions, (QStringList{u"Broken"_s, u"Nightly"_s}));
    ASSERT_NE(Publications(), nullptr);
    ASSERT_EQ(Publications()->Count(), 2);
    // A file that cannot be read leaves its error text in its own entry and does not keep the next
    // one from loading.
    EXPECT_FALSE(Publications()->Publication(0)->LoadException.isEmpty());
    EXPECT_EQ(Publications()->Publication(1)->GetUserClassName(), u"Nightly"_s);
    // The tree node is destroyed before the global list is released, so no child node is left when
    // the publications go.
    node.reset();
    DonePublications();
}

BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(PublicationNodes);

using PublicationQueryNodes = ObjectNodesTest;

TEST_P(PublicationQueryNodes, AnObjectQueryOffersSendingXMLAndUnpackingButNoMeasurementExport)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 2);
    TWOMDB_ObjectQuery& all = AllObjects(ProjectObjects());
    TWOM_PublicationNode node(all);
    EXPECT_EQ(node.Kind(), IBorlexPublicationNode::TKind::ObjectQuery);
    EXPECT_EQ(node.ClassNumber(), 1112);
    auto list = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    list->SetupMethods(node.Database(), node);
    // The object type TESTA has no SEP kind, no ground descriptions and no layer queries.
    QStringList expected{LocalizedString(5359)};
    // The SHP export is expected only if the node itself reports that it can do it. Its place is
    // second, so the list has either three entries or four.
    if (all.Publication_CanSHPExport())
        expected.append(LocalizedString(5754));
    expected << LocalizedString(5703) << LocalizedString(2796);
    EXPECT_EQ(MethodCaptions(*list), expected);
    // As long as the query configuration names no commands, nothing is hidden and the visible
    // methods are as many as the listed ones.
    EXPECT_EQ(list->VisibleMethods().size(), expected.size());
    // The unpacking has no right id: a query configuration that lists only other commands keeps it.
    all.ObjectQueryNeeded()->QueryConfig()->ConfigWOM()->MethodListQuery()->AddID(1);
    // SetupMethods is not called again after the id was added. VisibleMethods() has to take the
    // changed configuration into account by itself: 5703 disappears while 2796 stays.
    QStringList visible;
    for (const TWClass_PublicationMethod* method : list->VisibleMethods())
        visible.append(method->WOMName());
    EXPECT_TRUE(visible.contains(LocalizedString(2796)));
    EXPECT_FALSE(visible.contains(LocalizedString(5703)));
}

BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(PublicationQueryNodes);

} // namespace PublicationNodesTest
