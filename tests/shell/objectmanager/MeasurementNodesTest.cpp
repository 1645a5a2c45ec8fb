/*
 * Checks measuring points in the object manager tree: filling a group, finding its points, their
 * images and commands, the information handed to the measurement editor, and the refresh after
 * measurements were saved. Most tests open the tree, expand the measuring-points folder of project
 * P00001 and hang a hand-made group below it. A group's query result holds the identifiers, and
 * expanding the group turns them into point nodes. Settings that steer this therefore have to be
 * made on the query before the group is expanded or refreshed.
 */
#include "BorlexTestSupport.h"
#include "ObjectNodesTestSupport.h"

#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_ObjectDetails.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MeasurementNodesTestCases {

// Builds groups without reading stored ones, so a test controls exactly which identifiers they
// contain.
class MeasurementNodes : public ObjectNodesTest
{
protected:
    // The project's measuring-points folder, expanded.
    TWOMDB_MesPoints& ProjectMesPoints()
    {
        TWOMDB_Project* project = FOne->SearchProjektKnoten(u"P00001"_s);
        EXPECT_NE(project, nullptr);
        // The project is expanded before its folder is requested, and the folder before it is
        // returned, so groups can be added to it at once.
        project->Expand();
        TWOMDB_MesPoints* mesPoints = project->GetMesPointsNode();
        EXPECT_NE(mesPoints, nullptr);
        mesPoints->Expand();
        return *mesPoints;
    }

    // A measurement group of the ids below the folder (its result as a stored group holds it).
    TWOMDB_MesQuery& AddGroup(TWOMDB_MesPoints& folder, const QStringList& invids,
                              const QString& name = u"Wells"_s)
    {
        // All groups carry the ident 77 and, unless a name is given, the name "Wells". A test with
        // several groups tells them apart by the returned references.
        auto definition = std::make_unique<TPJO_PrjDefObj>();
        definition->Obj_Ident = 77;
        definition->Obj_Desc = u"MESGROUP"_s;
        definition->Obj_Name = name;
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->SetQueryName(name);
        query->SetQueryExecuteType(wqqet_group);
        query->SetQueryResultType(wqqrt_mes);
        query->QueryResult()->CheckAddProject(u"P00001"_s, u"One"_s);
        TWClass_WQResultObjects* objects = query->QueryResult()->Objects();
        for (const QString& invid : invids) {
            auto* object = objects->AddClassToCollection<TWClass_WQResultObject>();
            object->SetObjectType(tmofot_mespoint);
            object->SetObjectIdent(invid);
            // The visible name uses the last six characters: P000010001PEG001 becomes "Point
            // PEG001".
            object->SetVisName(u"Point "_s + invid.right(6));
        }
        // Details are off from the start, because they alone bring up the progress window. A test
        // that wants them switches them on before expanding.
        query->QueryConfig()->ConfigWOM()->SetDetailsForChildsNodes(false);
        definition->Obj_TWData = std::move(query);
        TWOMDB_MesQuery* node = folder.AddMesQueryKnoten(definition.get(), -1);
        // Ownership moves only after the node was created from the raw pointer. Moving first would
        // leave the definition empty and pass null to AddMesQueryKnoten. From here on the
        // definition lives as long as the node needs it.
        node->SetOwnedPrjDefObj(std::move(definition));
        return *node;
    }

    static int PointCount(const TWOMDB_MesQuery& group)
    {
        int count = 0;
        // Looks at direct children only and skips nodes of other kinds, so extra entries in the
        // group do not distort the count.
        for (qsizetype i = 0; i < group.Count(); ++i)
            count += dynamic_cast<TWOMDB_MesPoint*>(group.At(i)->AsBorlex()) ? 1 : 0;
        return count;
    }

    static QStringList Ids(int count, const QString& type = u"PEG"_s)
    {
        QStringList ids;
        // Builds distinct identifiers from project, four-digit location, type and three-digit
        // number. Index 0 gives P000010001PEG001 and index 9998 gives P000019999PEG001; index 9999
        // starts again at location 0001 with PEG002. The padding keeps the parts at fixed
        // positions.
        for (int i = 0; i < count; ++i)
            ids.append(u"P00001"_s + QString::number(i % 9999 + 1).rightJustified(4, u'0') + type +
                       QString::number(i / 9999 + 1).rightJustified(3, u'0'));
        return ids;
    }
};

TEST_P(MeasurementNodes, AThousandPointsFillUnderTheProgressWindow)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    TWOMDB_MesPoints& folder = ProjectMesPoints();
    struct TCase
    {
        int Count;
        bool Details;
        bool Progress;
    };
    // 999 and 1000 lie on both sides of the limit at which the progress window appears. Three
    // points are far below it but show the window because details are requested.
    for (const TCase& c : {TCase{999, false, false}, TCase{1000, false, true}, TCase{3, true, true}}) {
        TWOMDB_MesQuery& group = AddGroup(folder, Ids(c.Count));
        // Set before Expand, which fills the group according to this switch.
        group.GetObjectQuery()->QueryConfig()->ConfigWOM()->SetDetailsForChildsNodes(c.Details);
        // A new recorder for each case, so captions of an earlier case cannot satisfy the check.
        TProgressRecorder progress;
        ASSERT_TRUE(group.Expand());
        EXPECT_EQ(PointCount(group), c.Count);
        EXPECT_EQ(progress.Captions.contains(2409), c.Progress)
            << c.Count << (c.Details ? " with details" : "");
        EXPECT_EQ(group.GetHint(), QString::number(c.Count) + u' ' + LocalizedString(2379));
    }
    // A cancel keeps the points made so far.
    TWOMDB_MesQuery& group = AddGroup(folder, Ids(1200));
    TProgressRecorder progress;
    // One step is counted for each point, so a cancel after 10 steps leaves 10 of the 1200 points.
    // The result of Expand is not checked here, only what remains.
    progress.CancelAfterSteps = 10;
    group.Expand();
    EXPECT_EQ(PointCount(group), 10);
}

TEST_P(MeasurementNodes, PointsAreFoundExactlyAndMarkedByTheirDetails)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    TWOMDB_MesPoints& folder = ProjectMesPoints();
    // The second identifier is stored in small letters on purpose. Looking for "peg001" must fail
    // although PEG001 exists, while "peg002" is found as it was stored.
    TWOMDB_MesQuery& group = AddGroup(folder, {u"P000010001PEG001"_s, u"P000010001peg002"_s});
    group.GetObjectQuery()->QueryConfig()->ConfigWOM()->SetAllowOpenChildNodes(false);
    TPJO_Database& physical = *FOne->PPJO_Database();
    // Only the first point is entered as having documents, and this happens before the group is
    // expanded. It gets the image I_InvHasADC, the other one I_InvNoINVADC.
    physical.ObjectDetailsDocuments()->CheckAddINVID(u"P000010001PEG001"_s);
    ASSERT_TRUE(group.Expand());
    EXPECT_EQ(group.GetMesPointNode(u"P000010001peg001"_s), nullptr);
    TWOMDB_MesPoint* point = group.GetMesPointNode(u"P000010001PEG001"_s);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetUserClassName(), u"Point PEG001"_s);
    EXPECT_EQ(point->ClassImageIndex(), I_InvHasADC);
    EXPECT_EQ(group.GetMesPointNode(u"P000010001peg002"_s)->ClassImageIndex(), I_InvNoINVADC);
    // Documents, but children may not be opened: no mark; allowed: the documents give one.
    EXPECT_FALSE(FView.Node(point->TreeViewUI_TreeNode())->HasChildren);
    group.GetObjectQuery()->QueryConfig()->ConfigWOM()->SetAllowOpenChildNodes(true);
    group.Refresh(true, false);
    // Looked up again after the refresh, which may have replaced the point nodes.
    point = group.GetMesPointNode(u"P000010001PEG001"_s);
    EXPECT_TRUE(FView.Node(point->TreeViewUI_TreeNode())->HasChildren);
    EXPECT_FALSE(
        FView.Node(group.GetMesPointNode(u"P000010001peg002"_s)->TreeViewUI_TreeNode())->HasChildren);
    EXPECT_EQ(point->PRJ_ID(), u"P00001"_s);
    // Taken from the four digits after the project: 0001 gives location 1.
    EXPECT_EQ(point->LOC_ID(), 1);
    EXPECT_EQ(point->GetPluginObjects(), u"P000010001PEG001\r\n"_s);
    // A group has no type descriptor: two empty values are equal.
    EXPECT_EQ(folder.GetDescMesQuery(QString()), &group);
    EXPECT_EQ(folder.GetDescMesQuery(u"PEG"_s), nullptr);
}

TEST_P(MeasurementNodes, EmptyAutomaticTypeQueriesAreHiddenUnlessTheyAsk)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    TWOMDB_Project* project = FOne->SearchProjektKnoten(u"P00001"_s);
    ASSERT_TRUE(project->Expand());
    TPJO_PrjDefs& definitions = project->GetProjekt()->ProjectQueries();
    // Adds a type query to the project's own definitions. The collection takes the definition
    // over, and the returned pointer is used to fill it. This must be done before the folder is
    // expanded, as its nodes are made from these definitions.
    const auto addAutomatic = [&](const QString& type, bool onlyWithResults, bool withPoint) {
        auto* definition = definitions.Add(std::make_unique<TPJO_PrjDefObj>());
        definition->Obj_Ident = -1;
        definition->Obj_Desc = u"MESQUERY"_s;
        definition->Obj_Name = type;
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->SetQueryName(type);
        query->SetQueryExecuteType(wqqet_group);
        query->SetQueryResultType(wqqrt_mes);
        query->ObjectDescriptor = type;
        query->SetOnlyIfResultsExists(onlyWithResults);
        if (withPoint) {
            auto* object = query->QueryResult()->Objects()->AddClassToCollection<TWClass_WQResultObject>();
            // For type BBB this is P000010001BBB001, the single result that keeps the query
            // visible.
            object->SetObjectIdent(u"P000010001"_s + type + u"001"_s);
        }
        definition->Obj_TWData = std::move(query);
    };
    // AAA asks to be shown only with results and has none, so it is hidden. BBB asks the same and
    // has one point. CCC is empty too but does not ask, so it stays.
    addAutomatic(u"AAA"_s, true, false);
    addAutomatic(u"BBB"_s, true, true);
    addAutomatic(u"CCC"_s, false, false);
    TWOMDB_MesPoints* folder = project->GetMesPointsNode();
    ASSERT_TRUE(folder->Expand());
    // Descriptors are compared without case, as "bbb" finding BBB shows next. Null here therefore
    // means that AAA is hidden, not that the spelling differs. Point identifiers, in contrast, are
    // matched exactly.
    EXPECT_EQ(folder->GetDescMesQuery(u"aaa"_s), nullptr);
    ASSERT_NE(folder->GetDescMesQuery(u"bbb"_s), nullptr);
    EXPECT_NE(folder->GetDescMesQuery(u"CCC"_s), nullptr);
    EXPECT_EQ(folder->GetDescMesQuery(u"BBB"_s)->ClassImageIndex(), I_InvTypes);
}

TEST_P(MeasurementNodes, TheEditorCaptionFollowsTheReadOnlyDatabase)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 1);
    TWOMDB_MesPoints& folder = ProjectMesPoints();
    TWOMDB_MesQuery& group = AddGroup(folder, {u"P000010001PEG001"_s});
    ASSERT_TRUE(group.Expand());
    TWOMDB_MesPoint* point = group.GetMesPointNode(u"P000010001PEG001"_s);
    const TW3_Methods& methods = point->BuildMethodList();
    ASSERT_NE(methods.Find(CWT_MESEditor), nullptr);
    // Text 6210 is the caption while measurements may be edited; text 2441 replaces it once the
    // database is read-only.
    EXPECT_EQ(methods.Find(CWT_MESEditor)->MethodName, LocalizedString(6210));
    EXPECT_EQ(point->DefaultMethod, CWT_MESEditor);
    EXPECT_TRUE(methods.Contains(CWT_MesMultiAdd));
    // The command that closes the query node comes last in the list.
    EXPECT_EQ(methods.At(methods.Count() - 1).MethodIdent, CWT_Func_CloseQueryNode);
    EXPECT_EQ(group.BuildMethodList().Find(CWT_MESEditor)->MethodName, LocalizedString(6210));
    // The command lists are built anew after this, because captions and the offer to add several
    // measurements are decided while building. The database stays read-only for the rest of the
    // test, so checks that need editing belong above.
    FOne->PPJO_Database()->SetReadOnly();
    EXPECT_EQ(point->BuildMethodList().Find(CWT_MESEditor)->MethodName, LocalizedString(2441));
    EXPECT_FALSE(point->BuildMethodList().Contains(CWT_MesMultiAdd));
    EXPECT_EQ(group.BuildMethodList().Find(CWT_MESEditor)->MethodName, LocalizedString(2441));
    // Pins the text itself, since the comparisons above would also pass with a wrong text behind
    // the number.
    EXPECT_EQ(LocalizedString(6210), u"Measurement data"_s);
}

TEST_P(MeasurementNodes, NodeInformationForTheMeasurementEditor)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    // Objects 1 to 3 are created because the identifiers below refer to locations 0001 to 0003.
    // Their object type TESTA is expected in the node information.
    AddObjects(u"P00001"_s, 1, 3);
    TWOMDB_MesPoints& folder = ProjectMesPoints();
    // PEG occurs twice and the types are not sorted, so the checks below show both the removal of
    // duplicates and the order.
    TWOMDB_MesQuery& group = AddGroup(
        folder, {u"P000010001PEG001"_s, u"P000010002ABC001"_s, u"P000010003PEG002"_s, u"P000010001XYZ001"_s});
    // Lists the type descriptors in the order in which the node information holds them.
    const auto typesOf = [](const TWClass_DataEditNodeInfo& info) {
        QStringList types;
        for (qsizetype i = 0; i < info.NodeInvTypes()->Count(); ++i)
            types.append(info.NodeInvTypes()->EditInvType(i)->InvTypeDesc());
        return types;
    };
    auto first = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
    // Only the type of the first point is wanted here, which is PEG.
    group.DataEdit_GetNodeInfo(*first, ColNodeInvTypeFirstOnly);
    EXPECT_EQ(typesOf(*first), QStringList{u"PEG"_s});
    EXPECT_EQ(first->GetPVString(TWClass_DataEditNodeInfo::PropObjectTypeDesc), u"TESTA"_s);
    EXPECT_FALSE(first->GetPVBoolean(TWClass_DataEditNodeInfo::PropNodeReadOnly));
    auto all = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
    group.DataEdit_GetNodeInfo(*all, ColNodeInvTypeAll);
    // Each type appears once, in the order of its first point: PEG, ABC, PEG, XYZ becomes PEG,
    // ABC, XYZ.
    EXPECT_EQ(typesOf(*all), (QStringList{u"PEG"_s, u"ABC"_s, u"XYZ"_s}));
    QStringList ids;
    QStringList names;
    TWClass_Selectors* selectors = nullptr;
    group.MESEdit_GetInvIDList(*all->NodeInvTypes()->EditInvType(0), ids, names, selectors);
    // The type passed in is PEG, yet all four points are returned: the list is not narrowed to
    // that type.
    EXPECT_EQ(ids.size(), 4);
    // A name entry consists of the identifier, a tab and the visible name.
    EXPECT_EQ(names.first(), u"P000010001PEG001\tPoint PEG001"_s);
    // Without the right to edit measurements the node is read-only.
    FOne->PPJO_Database()->SetReadOnly();
    auto readOnly = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
    // The group itself answered the questions above; now a point node is needed, so the group has
    // to be expanded first.
    ASSERT_TRUE(group.Expand());
    group.GetMesPointNode(u"P000010002ABC001"_s)->DataEdit_GetNodeInfo(*readOnly, ColNodeInvTypeFirstOnly);
    EXPECT_TRUE(readOnly->GetPVBoolean(TWClass_DataEditNodeInfo::PropNodeReadOnly));
    // A point reports its own type ABC, not the group's first type PEG.
    EXPECT_EQ(typesOf(*readOnly), QStringList{u"ABC"_s});
    // The object node of a project without the right is read-only too.
    TWOMDB_ObjectQuery& allObjects = AllObjects(ProjectObjects());
    auto objectInfo = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
    allObjects.GetLocationNode(u"P00001"_s, 2)->DataEdit_GetNodeInfo(*objectInfo, ColNodeInvTypeFirstOnly);
    EXPECT_TRUE(objectInfo->GetPVBoolean(TWClass_DataEditNodeInfo::PropNodeReadOnly));
    EXPECT_EQ(objectInfo->GetPVString(TWClass_DataEditNodeInfo::PropObjectTypeDesc), u"TESTA"_s);
}

TEST_P(MeasurementNodes, SavedMeasurementsRefreshTheDetailsBelowANode)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    TWOMDB_MesPoints& folder = ProjectMesPoints();
    TWOMDB_MesQuery& group = AddGroup(folder, {u"P000010001PEG001"_s, u"P000010001PEG002"_s});
    ASSERT_TRUE(group.Expand());
    TPJO_Database& physical = *FOne->PPJO_Database();
    // The details belong to the database, not to the nodes. The tests change them here and watch
    // the effect on the point images.
    TWClass_ObjectDetails& details = *physical.ObjectDetailsMeasurements();
    // The details claim data the database does not hold: a re-read drops them.
    const auto claim = [&] {
        details.CheckAddINVID(u"P000010001PEG001"_s);
        details.CheckAddINVID(u"P000010001PEG002"_s);
    };
    TWOMDB_MesPoint* point = group.GetMesPointNode(u"P000010001PEG001"_s);
    // The view's record of the point. Setting its image to -1 below makes a refresh visible,
    // because a refresh overwrites the value.
    TW_FakeTreeNode* shown = FView.Node(point->TreeViewUI_TreeNode());
    claim();
    const QStringList none;
    shown->ImageIndex = -1;
    // The argument has three meanings: an empty list re-reads nothing, a filled list re-reads the
    // identifiers in it, and null re-reads all. The claim is still in place after this call, so
    // the image shows measurements.
    FOne->DBMesEditChange(&none);
    EXPECT_TRUE(details.HasINVID(u"P000010001PEG001"_s)) << "an empty list re-reads nothing";
    EXPECT_EQ(shown->ImageIndex, I_InvHasINV) << "but the images are refreshed";
    const QStringList one{u"P000010001PEG002"_s};
    // Only PEG002 is re-read. The database holds no data for it, so its claim disappears while
    // that of PEG001 remains.
    FOne->DBMesEditChange(&one);
    EXPECT_TRUE(details.HasINVID(u"P000010001PEG001"_s));
    EXPECT_FALSE(details.HasINVID(u"P000010001PEG002"_s));
    // Repeated because the previous call dropped PEG002; both claims must exist for the null case
    // to prove anything.
    claim();
    FOne->DBMesEditChange(nullptr);
    EXPECT_FALSE(details.HasINVID(u"P000010001PEG001"_s));
    EXPECT_FALSE(details.HasINVID(u"P000010001PEG002"_s));
    // With its claim gone, the point changes from I_InvHasINV to the image for no data.
    EXPECT_EQ(shown->ImageIndex, I_InvNoINVADC);
    // Without details in the tree nothing is touched.
    ExtReg_WriteBool(u"Database\\"_s, u"One"_s, u"DetailsInObjectManager"_s, false);
    claim();
    shown->ImageIndex = -1;
    FOne->DBMesEditChange(nullptr);
    // Switched back on directly after the call and before the checks, so the setting does not stay
    // off for later tests.
    ExtReg_WriteBool(u"Database\\"_s, u"One"_s, u"DetailsInObjectManager"_s, true);
    EXPECT_TRUE(details.HasINVID(u"P000010001PEG001"_s));
    // The -1 is still there, so the image was not refreshed either, unlike in the case of the
    // empty list.
    EXPECT_EQ(shown->ImageIndex, -1);
}

BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(MeasurementNodes);

} // namespace MeasurementNodesTestCases
