/*
 * Checks what a graphic's object frame is told about a tree node. Tree() starts the program
 * settings with one database, builds the root on a fake view and returns the database node; the
 * test then describes the root, the database and a project in turn.
 */
#include "ObjectManagerTestSupport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOM_GraphicFrameNodes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicFrameNodesTest {

// The object frames of graphics learn the kind, the database and the project of the nodes of the
// database "One" with its project P00001.
class GraphicFrameNodes : public ObjectManagerDatabaseTest
{
protected:
    void TearDown() override
    {
        // The nodes go before the base class tears down the database they refer to.
        FRoot.reset();
        ObjectManagerDatabaseTest::TearDown();
    }

    TWOMDB_Database& Tree()
    {
        PrepareDatabaseOne(
            Start(u"[SystemDataBases]\n1=One\n[One]\nFireDACConnection="_s + BackendConnection()));
        // The root is attached to the view and expanded before the database node is looked up by
        // name.
        FRoot = TW_Borlex::CreateRoot<TWOMDB_Databases>();
        FRoot->TreeViewUI_AddRootClassNode(&FView);
        FRoot->Expand();
        return *FRoot->FindDatabaseByName(u"One"_s);
    }

    TW_FakeTreeViewHandler FView;
    std::unique_ptr<TWOMDB_Databases> FRoot;
};

TEST_P(GraphicFrameNodes, DatabaseAndProjectNodesAreDescribedOtherNodesAreNot)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    TWOMDB_Database& one = Tree();
    const TWOM_GraphicFrameNodes nodes;
    TGraphicWOMNodeInfo info;
    // The root is refused, and the info keeps its kind wnk_None.
    EXPECT_FALSE(nodes.DescribeNode(*FRoot, info));
    EXPECT_EQ(info.Kind, TGraphicWOMNodeInfo::wnk_None);

    // Expanded so that the project node can be found below.
    ASSERT_TRUE(one.Expand());
    ASSERT_TRUE(nodes.DescribeNode(one, info));
    EXPECT_EQ(info.Kind, TGraphicWOMNodeInfo::wnk_Database);
    ASSERT_NE(info.Database, nullptr);
    EXPECT_EQ(info.Database->DatabaseName(), u"One"_s);

    TWOMDB_Project* project = one.SearchProjektKnoten(u"P00001"_s);
    ASSERT_NE(project, nullptr);
    TGraphicWOMNodeInfo projectInfo;
    ASSERT_TRUE(nodes.DescribeNode(*project, projectInfo));
    EXPECT_EQ(projectInfo.Kind, TGraphicWOMNodeInfo::wnk_Project);
    // A project reports the same database object as its parent node, not merely an equal name.
    EXPECT_EQ(projectInfo.Database, info.Database);
    ASSERT_NE(projectInfo.ProjectParams, nullptr);
    EXPECT_EQ(projectInfo.ProjectParams->PrjID(), u"P00001"_s);
}

BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(GraphicFrameNodes);

} // namespace GraphicFrameNodesTest
