#include "BorlexTestSupport.h"
#include "ObjectNodesTestSupport.h"

#include "commands/TW_BorlexMessages.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelection.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelectionGroup.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelectionSingle.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectSelectionTestCases {

class ObjectSelection : public ObjectNodesTest
{
protected:
    // Lets the event loop deliver what was posted.
    static void Flush()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void SetUp() override
    {
        ObjectNodesTest::SetUp();
        Flush();
        FPrevious = SetBorlexMessageHook([this](const TBorlexMessage& message) {
            if (message.Code == bmc_ExecuteURLMethod || message.Code == bmc_StartMethod)
                Posted.push_back(message);
        });
    }
    void TearDown() override
    {
        Flush();
        SetBorlexMessageHook(FPrevious);
        ObjectNodesTest::TearDown();
    }

    static QString Request(const QString& lines) { return u"[Params]\nDatabase=One\n"_s + lines; }

    // The automation error number and the error text numbers of a failed selection.
    std::pair<int32_t, QList<uint16_t>> Failure(const QString& params)
    {
        AutomationState().AutomationErrorValue = 0;
        try {
            FRoot->COM_SelectObject(params);
        } catch (const EBorlexError& e) {
            QList<uint16_t> numbers{e.WDError()};
            return {AutomationState().AutomationErrorValue, numbers};
        }
        return {0, {}};
    }

    TWOMDB_ObjectQuery* GroupNode(const QString& name) const
    {
        TWOMDB_ObjectsSelection* selection = FOne->FirstChildNode<TWOMDB_ObjectsSelection>();
        if (!selection)
            return nullptr;
        for (TWOM_Elementar* holder : selection->ChildNodes<TWOM_Elementar>()) {
            for (TWOMDB_ObjectQuery* group : holder->ChildNodes<TWOMDB_ObjectQuery>()) {
                if (group->GetUserClassName() == name)
                    return group;
            }
        }
        return nullptr;
    }

    static QStringList ResultIds(TWOM_Elementar& node)
    {
        QStringList ids;
        const TWClass_WQQuery* query = node.GetObjectQuery();
        for (qsizetype i = 0; query && i < query->ObjectCount(); ++i)
            ids.append(query->ObjectAt(i)->ObjectIdent());
        return ids;
    }

    std::vector<TBorlexMessage> Posted;

private:
    TBorlexMessageHook FPrevious;
};

TEST_P(ObjectSelection, RequestsSelectTheNodesTheyName)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 3);
    // A short id has no object number: the folder itself.
    TWOM_Elementar* node =
        FRoot->COM_SelectObject(Request(u"ObjectType=1\nParentNode=Project\nObjectID=P00001"_s));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->InheritsFrom(TWOMDB_Objects::StaticClass()));
    EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());
    // An object of the project's "All objects", expanded only for "true" in any case.
    node = FRoot->COM_SelectObject(
        Request(u"ObjectType=1\nParentNode=project\nObjectID=P000010002TES000\nExpand=1"_s));
    auto* object = dynamic_cast<TWOMDB_Object*>(node);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->LOC_ID(), 2);
    EXPECT_FALSE(object->TreeViewUI_NodeIsExpanded());
    const QString allObjects = LocalizedString(2316);
    node = FRoot->COM_SelectObject(
        Request(u"ObjectType=1\nParentNode=ProjectQueries\nObjectID=P00001\nQuery="_s + allObjects.toUpper() +
                u"\nExpand=TRUE"_s));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetUserClassName(), allObjects);
    EXPECT_TRUE(node->TreeViewUI_NodeIsExpanded());
    node = FRoot->COM_SelectObject(Request(u"ObjectType=0\nParentNode=Database"_s));
    EXPECT_EQ(node, FOne);
    node = FRoot->COM_SelectObject(Request(u"ObjectType=0\nParentNode=Project\nObjectID=P00001"_s));
    EXPECT_TRUE(node->InheritsFrom(TWOMDB_Project::StaticClass()));
}

TEST_P(ObjectSelection, FailedRequestsGiveTheirAutomationErrors)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 1);
    struct TCase
    {
        QString Params;
        int32_t Automation;
        uint16_t Text;
    };
    const TCase cases[] = {
        {u"[Params]\nDatabase=Nowhere\nObjectType=0\nParentNode=Database"_s, 6, 2465},
        {Request(u"ObjectType=0\nParentNode=ProjectQueries\nObjectID=P00001"_s), 0, 3030},
        {Request(u"ObjectType=0\nParentNode=Project\nObjectID=P00099"_s), 6, 2466},
        {Request(u"ObjectType=1\nParentNode=Project\nObjectID=P000010009TES000"_s), 7, 2467},
        {Request(u"ObjectType=1\nParentNode=Somewhere\nObjectID=P00001"_s), 7, 3030},
        {Request(u"ObjectType=5\nParentNode=Project\nObjectID=P00001"_s), 7, 3030},
        {Request(u"ObjectType=1\nParentNode=Project\nObjectID=PRJ001$$$$"_s), 7, 3030},
        {Request(u"ObjectType=2\nParentNode=Project\nObjectID=P000010001PEG001"_s), 7, 3030},
    };
    for (const TCase& c : cases) {
        const auto [automation, texts] = Failure(c.Params);
        EXPECT_EQ(automation, c.Automation) << c.Params.toStdString();
        EXPECT_EQ(texts, QList<uint16_t>{c.Text}) << c.Params.toStdString();
    }
}

TEST_P(ObjectSelection, GroupsOfSelectedIds)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 4);
    FOne->PrepareExtendedObjectNodes();
    FOne->PrepareExtendedObjectNodes();
    TWOMDB_ObjectsSelection* selection = FOne->FirstChildNode<TWOMDB_ObjectsSelection>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(Captions(*selection), (QStringList{LocalizedString(3028), LocalizedString(3029)}));
    TWOMDB_ObjectsSelectionSingle* single = selection->FirstChildNode<TWOMDB_ObjectsSelectionSingle>();
    EXPECT_EQ(Captions(*single),
              (QStringList{LocalizedString(2330), LocalizedString(2379), LocalizedString(2857)}));
    // One id: the single-id group, which keeps what it had.
    FOne->AddExtendedObjectNodes(u"P000010001TES000=ignored"_s, 0, u"Mine"_s, 0);
    FOne->AddExtendedObjectNodes(u"P000010002TES000"_s, 0, u"Mine"_s, 0);
    FOne->AddExtendedObjectNodes(u"P000010002TES000"_s, 0, u"Mine"_s, 0);
    TWOMDB_ObjectQuery* singleObjects = GroupNode(LocalizedString(2330));
    ASSERT_NE(singleObjects, nullptr);
    EXPECT_EQ(ResultIds(*singleObjects), (QStringList{u"P000010001???000"_s, u"P000010002???000"_s}));
    auto* selected = dynamic_cast<TWOMDB_Object*>(singleObjects->GetLocationNode(u"P00001"_s, 2));
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(selected->GetUserClassName(), u"Obj0002"_s);
    // One id with a named group asked for, and a list with an id twice.
    FOne->AddExtendedObjectNodes(u"P000010003TES000"_s, 0, u"Mine"_s, teon_NoSingleObjects);
    ASSERT_NE(GroupNode(u"Mine"_s), nullptr);
    EXPECT_EQ(ResultIds(*GroupNode(u"Mine"_s)), QStringList{u"P000010003???000"_s});
    FOne->AddExtendedObjectNodes(u"P000010004TES000\r\nP000010004TES000\nP000010001TES000"_s, 0, u"Mine"_s,
                                 teon_UseExistingGroup);
    EXPECT_EQ(ResultIds(*GroupNode(u"Mine"_s)),
              (QStringList{u"P000010003???000"_s, u"P000010004???000"_s, u"P000010001???000"_s}));
}

TEST_P(ObjectSelection, PortalLinksBuildTheMapSelectionAndQueueTheirCommand)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 4);
    const QString gis = LocalizedString(4867);
    FOne->CallBorlexMethodFromURLParams(u"ObjectID=P000010001TES000:P000010002TES000&ObjectType=0"_s);
    ASSERT_NE(GroupNode(gis), nullptr);
    EXPECT_EQ(ResultIds(*GroupNode(gis)), (QStringList{u"P000010001???000"_s, u"P000010002???000"_s}));
    // One id leaves the group alone and goes to the single-id group.
    FOne->CallBorlexMethodFromURLParams(u"ObjectID=P000010003TES000"_s);
    EXPECT_EQ(ResultIds(*GroupNode(gis)).size(), 2);
    EXPECT_EQ(ResultIds(*GroupNode(LocalizedString(2330))), QStringList{u"P000010003???000"_s});
    // Several ids build it anew with exactly these.
    FOne->CallBorlexMethodFromURLParams(u"ObjectID=P000010004TES000:P000010001TES000&ObjectType=x"_s);
    EXPECT_EQ(ResultIds(*GroupNode(gis)), (QStringList{u"P000010004???000"_s, u"P000010001???000"_s}));
    Flush();
    EXPECT_TRUE(Posted.empty()) << "no command without MethodID";

    FOne->CallBorlexMethodFromURLParams(
        u"ObjectID=P000010001TES000&MethodID=14&MethodParams=Report%20Tool: first : second"_s);
    Flush();
    ASSERT_EQ(Posted.size(), 1u);
    EXPECT_EQ(Posted[0].Code, bmc_ExecuteURLMethod);
    EXPECT_EQ(Posted[0].Param, 14);
    EXPECT_EQ(Posted[0].Text,
              u"[Params]\r\nPlugin=Report Tool\r\n[PluginParams]\r\nParam1=first\r\nParam2=second\r\n"_s);
    // Parameters that would add a section or a key, and a command that is no number: nothing.
    Posted.clear();
    FOne->CallBorlexMethodFromURLParams(
        u"ObjectID=P000010001TES000&MethodID=14&MethodParams=Tool:[Params]"_s);
    FOne->CallBorlexMethodFromURLParams(u"ObjectID=P000010001TES000&MethodID=abc&MethodParams=x"_s);
    FOne->CallBorlexMethodFromURLParams(u"ObjectID=PRJ001$$$$&MethodID=3"_s);
    Flush();
    ASSERT_EQ(Posted.size(), 1u) << "the unknown command is the main window's to refuse";
    EXPECT_EQ(Posted[0].Param, 3);
}

TEST_P(ObjectSelection, CommandTextsOfFurtherStarts)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 2);
    TWOM_Elementar* node = FRoot->COM_ExecuteMethodParams(u"Database=One&ObjectID=P000010002TES000"_s);
    ASSERT_NE(dynamic_cast<TWOMDB_Object*>(node), nullptr);
    Flush();
    EXPECT_TRUE(Posted.empty());
    const auto errorOf = [this](const QString& text) {
        AutomationState().AutomationErrorValue = 0;
        try {
            FRoot->COM_ExecuteMethodParams(text);
        } catch (const EBorlexError& e) {
            return std::make_pair(AutomationState().AutomationErrorValue, e.WDError());
        }
        return std::make_pair(0, uint16_t{0});
    };
    EXPECT_EQ(errorOf(u"Database=Nowhere"_s), std::make_pair(6, uint16_t{2465}));
    EXPECT_EQ(errorOf(u"Database=One&ObjectID=PRJ001$$$$"_s), std::make_pair(7, uint16_t{3030}));
    EXPECT_EQ(errorOf(u"Database=One&ObjectID=P00001&MethodParams="_s + QString(10 * 1024 * 1024, u'x')),
              std::make_pair(7, uint16_t{10247}));
    EXPECT_EQ(errorOf(u"Database=One&ObjectID=P00001&MethodParams=a\r\nPassword=x"_s),
              std::make_pair(7, uint16_t{10248}));
    // The command goes to the main window, which is not there: nothing starts.
    EXPECT_EQ(errorOf(u"Database=One&ObjectID=P00001&MethodID=987654"_s), std::make_pair(15, uint16_t{2681}));
    Flush();
    EXPECT_TRUE(Posted.empty());
}

BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(ObjectSelection);

} // namespace ObjectSelectionTestCases
