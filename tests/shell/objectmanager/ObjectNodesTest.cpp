/*
 * Checks object, query, folder and project nodes against a real database on each backend: their
 * commands, captions and ids, the texts handed to plug-ins, and the queries that describe their
 * objects. A test opens the tree, adds objects to a project and reaches the nodes through the
 * project's object folder. Command lists are composed anew on request, so a test changes one
 * condition, such as a right, an open window or a read-only database, and asks again. Global
 * settings changed on the way are put back before the test ends.
 */
#include "BorlexTestSupport.h"
#include "ObjectNodesTestSupport.h"

#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "database/model/IBorlexQueryExecution.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TADC_Types.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TTempFileList.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "sql/connection/TWDO_ConnectionString.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectNodesTestCases {

using ObjectNodes = ObjectNodesTest;

TEST_P(ObjectNodes, DoubleClickCommandsAndCaptionsFollowTypeAndDatabase)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    // The number is that of the first object and is followed by how many to add: 7 and 2 give the
    // objects 7 and 8.
    AddObjects(u"P00001"_s, 1, 1, u"tavroag"_s);
    AddObjects(u"P00001"_s, 2, 1, u"TavroPV"_s);
    AddObjects(u"P00001"_s, 3, 1);
    TWOMDB_ObjectQuery& all = AllObjects(ProjectObjects());
    TWOMDB_Object* graphic = all.GetLocationNode(u"P00001"_s, 1);
    TWOMDB_Object* other = all.GetLocationNode(u"P00001"_s, 3);
    ASSERT_NE(graphic, nullptr);
    ASSERT_NE(other, nullptr);
    // The graphics command becomes the default only while the command list is built; until then
    // the node has the general editor. The two type texts differ in upper and lower case and lead
    // to the same command.
    EXPECT_EQ(graphic->DefaultMethod, CWT_BASEditor);
    graphic->BuildMethodList();
    EXPECT_EQ(graphic->DefaultMethod, CWT_GrfMain);
    all.GetLocationNode(u"P00001"_s, 2)->BuildMethodList();
    EXPECT_EQ(all.GetLocationNode(u"P00001"_s, 2)->DefaultMethod, CWT_GrfMain);
    const TW3_Methods& methods = other->BuildMethodList();
    EXPECT_EQ(other->DefaultMethod, CWT_BASEditor);
    ASSERT_NE(methods.Find(CWT_BASEditor), nullptr);
    EXPECT_EQ(methods.Find(CWT_BASEditor)->MethodName, LocalizedString(2314));
    EXPECT_EQ(methods.Find(CWT_MESEditor)->MethodName, LocalizedString(6210));
    EXPECT_NE(methods.Find(CWT_DeleteLoc), nullptr);
    // Documents are allowed on objects by default: their manager and the measurement check.
    EXPECT_TRUE(methods.Contains(CWT_ADCManager));
    EXPECT_TRUE(methods.Contains(CWT_CheckImportValues));
    // The close command keeps the last place, whatever the conditions add before it.
    EXPECT_EQ(methods.At(methods.Count() - 1).MethodIdent, CWT_Func_CloseQueryNode);
    // Details: the type's name; the image: neither measurements nor documents.
    EXPECT_EQ(other->GetDetails(), u"Test boreholes"_s);
    EXPECT_EQ(graphic->GetDetails(), u"..."_s);
    EXPECT_EQ(other->ClassImageIndex(), I_LocNoINVADC);
    // Composed of the project "P00001", the number in four digits "0003", three letters and "000".
    // The template id has question marks in place of the letters, so it fits any type.
    EXPECT_EQ(other->INV_ID(), u"P000010003TES000"_s);
    EXPECT_EQ(other->GetQueryTemplateObjectID(), u"P000010003???000"_s);

    // Without documents on object nodes neither is offered.
    TADCObjectTypeDefs& documents = ConfigADCObjectTypeDefs();
    // The setting is global. The answer is stored in `offered` and the old value restored before
    // the assertion, so later checks see the usual setting.
    const TADCObjectNodes nodes = documents.ObjectNodes;
    documents.ObjectNodes = ADCObjectNodeBit(adcn_Project);
    const bool offered = other->BuildMethodList().Contains(CWT_ADCManager) ||
                         other->BuildMethodList().Contains(CWT_CheckImportValues);
    documents.ObjectNodes = nodes;
    EXPECT_FALSE(offered);

    // In a read-only database the editors are for looking only.
    FOne->PPJO_Database()->SetReadOnly();
    // The commands stay in the list and only their texts change: 2142 instead of 2314 and 2441
    // instead of 6210.
    const TW3_Methods& readOnly = other->BuildMethodList();
    EXPECT_EQ(readOnly.Find(CWT_BASEditor)->MethodName, LocalizedString(2142));
    EXPECT_EQ(readOnly.Find(CWT_MESEditor)->MethodName, LocalizedString(2441));
    EXPECT_EQ(LocalizedString(2142), u"General data"_s);
    EXPECT_EQ(LocalizedString(2441), u"Measurement values"_s);
}

TEST_P(ObjectNodes, InvestigationIdsGroupWindowsAndChildMarks)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 7, 1);
    // Installed for this test only; its destructor brings back the previous window side.
    TW_FakeWOMOpenMethods windows;
    TWOMDB_Objects& objects = ProjectObjects();
    ASSERT_TRUE(objects.Expand());
    TWOMDB_ObjectQuery* all = objects.GetDescLocQuery(QString());
    TWClass_WQConfigWOM* configWOM = all->ObjectQueryNeeded()->QueryConfig()->ConfigWOM();
    // Both settings go off before the first expansion, because the marks are decided when the
    // object nodes are created.
    configWOM->SetDetailsForChildsNodes(false);
    configWOM->SetAllowOpenChildNodes(false);
    // A system query for object nodes exists, but child nodes are not allowed: no mark.
    AddSystemQuery(u"Below objects"_s, 1, QString(), 4);
    ASSERT_TRUE(all->Expand());
    TWOMDB_Object* object = all->GetLocationNode(u"P00001"_s, 7);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(FView.Node(object->TreeViewUI_TreeNode())->HasChildren);
    configWOM->SetAllowOpenChildNodes(true);
    // Changing the setting does not touch existing nodes, so the query node has to be rebuilt.
    // That frees the old object nodes, and `object` must be looked up again before it is used.
    all->Refresh(true, false);
    object = all->GetLocationNode(u"P00001"_s, 7);
    EXPECT_TRUE(FView.Node(object->TreeViewUI_TreeNode())->HasChildren);
    ASSERT_TRUE(object->Expand());
    EXPECT_EQ(Captions(*object), QStringList{u"Below objects"_s});

    // The project and number, the first ten characters, must match exactly, including case. The
    // three letters after them do not matter, so "ABC" is accepted. The last three must stand for
    // 0: "001" fails, while "xyz", which is no number, passes like "000".
    const struct
    {
        QString Invid;
        bool Expected;
    } cases[] = {
        {u"P000010007TES000"_s, true},  {u"P000010007ABC000"_s, true},  {u"P000010007TES001"_s, false},
        {u"P000010008TES000"_s, false}, {u"p000010007TES000"_s, false}, {u"P000010007TESxyz"_s, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(object->IsADCINVID(c.Invid), c.Expected) << c.Invid.toStdString();

    // While a group is being edited, objects are not deleted.
    EXPECT_TRUE(object->BuildMethodList().Contains(CWT_DeleteLoc));
    EXPECT_TRUE(all->BuildMethodList().Contains(CWT_DeleteAllLocs));
    windows.OpenForms.insert(CWT_BuildLocGroup);
    EXPECT_FALSE(object->BuildMethodList().Contains(CWT_DeleteLoc));
    EXPECT_FALSE(all->BuildMethodList().Contains(CWT_DeleteAllLocs));
    // Closed again, so the refusals that follow can only come from the project's option.
    windows.OpenForms.erase(CWT_BuildLocGroup);

    // A user without the project's right to delete objects is offered neither command.
    TWClass_ProjectParams* project = FOne->Database()->ProjectList()->FindProjectParams(u"P00001"_s);
    ASSERT_NE(project, nullptr);
    // Adds one bit and keeps the options the project already had.
    project->SetPrjOptions(project->PrjOptions() | TWClass_ProjectParams::poNoObjectDelete);
    EXPECT_FALSE(object->BuildMethodList().Contains(CWT_DeleteLoc));
    EXPECT_FALSE(all->BuildMethodList().Contains(CWT_DeleteAllLocs));
}

TEST_P(ObjectNodes, PluginTextsOfAnObjectNode)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 12, 1);
    TWOMDB_Object* object = AllObjects(ProjectObjects()).GetLocationNode(u"P00001"_s, 12);
    ASSERT_NE(object, nullptr);
    TPJO_Database& physical = *FOne->PPJO_Database();
    const QString password = physical.Password();
    // A blank and a quotation mark make the password awkward to quote, and easy to spot should it
    // turn up in a text.
    physical.SetPassword(u"se cret\""_s);
    // The same call in two forms: one text with quoted parts and a list with one entry per
    // argument. Both start with left, top and the node id, which is 6 for an object.
    const QString text = object->GetPluginExecuteParams(100, 200);
    const QStringList args = object->GetPluginExecuteArgs(100, 200);
    EXPECT_TRUE(text.startsWith(u" 100 200 6 \""_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"\"P00001\" 12"_s)) << text.toStdString();
    // The connection text is expected without its password item, behind the name of the database.
    const QString databasePart =
        u"One:"_s + WDO_RemoveConnectionStringItem(physical.DatabaseConnectionParam(), u"Password"_s);
    // The empty sixth entry keeps its place, so project and object number stay seventh and eighth.
    // An empty user name is likewise written as "" in the text form.
    EXPECT_EQ(args, (QStringList{u"100"_s, u"200"_s, u"6"_s, databasePart, physical.UserName(), QString(),
                                 u"P00001"_s, u"12"_s}));
    // The password never reaches the command line; the plug-in gets it in its environment.
    EXPECT_FALSE(text.contains(u"se cret"_s));
    EXPECT_FALSE(args.join(u' ').contains(u"se cret"_s));
    EXPECT_EQ(object->GetPluginPassword(), u"se cret\""_s);
    if (physical.UserName().isEmpty())
        EXPECT_TRUE(text.contains(u"\"\" \"\" \"P00001\""_s)) << text.toStdString();

    // The server text carries what the plug-in interface names, the objects last.
    const QString server = object->GetPluginServerParams(1, 2, u"Tool"_s, u"Mod"_s);
    EXPECT_TRUE(
        server.startsWith(u"[Params]\r\nLeft=1\r\nTop=2\r\nPluginName=Tool\r\nModule=Mod\r\nDBNode=6\r\n"
                          u"Database=One:"_s))
        << server.toStdString();
    // Here the password is part of the text, written as it is up to the end of the line, with its
    // quotation mark unchanged.
    EXPECT_TRUE(server.contains(u"\r\nPassword=se cret\"\r\n"_s));
    // The object's query is the one of its query node; a system template adds its own block.
    EXPECT_TRUE(server.contains(u"PRJID=P00001\r\nQueryName="_s + LocalizedString(2316) +
                                u"\r\n\r\n[Objects]\r\nP00001,12\r\n\r\n"_s))
        << server.toStdString();
    physical.SetPassword(password);

    // The automation path: projects and the object's investigation id.
    const QString path = object->GetAPIPluginServerParams(0, 0, QString(), QString());
    // Holds the position of each quoted name in the path; rising positions prove the order from
    // the application down to the object. The quotation marks keep "Database" from being found
    // inside "Databases".
    QStringList order;
    for (const QString& item : {u"BorlexApplication"_s, u"Databases"_s, u"Database"_s, u"DatabaseProjects"_s,
                                u"DatabaseProject"_s, u"DatabaseObject"_s, u"P000010012TES000"_s})
        order.append(QString::number(path.indexOf(u'"' + item + u'"')));
    EXPECT_TRUE(path.contains(u"BorlexClass"_s)) << path.toStdString();
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(order.at(i - 1).toInt(), order.at(i).toInt()) << path.toStdString();
    // A missing name gives -1. For later names the rising order already rules that out, so only
    // the first needs its own check.
    EXPECT_GE(order.at(0).toInt(), 0);
}

TEST_P(ObjectNodes, PluginTextsOfQueryNodes)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 7, 2);
    TWOMDB_Objects& objects = ProjectObjects();
    TWOMDB_ObjectQuery& all = AllObjects(objects);
    const QStringList args = all.GetPluginExecuteArgs(0, 0);
    // Must stop the test if it fails, since entries up to index 7 are read below.
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args.at(2), u"4"_s);
    EXPECT_EQ(args.at(6), u"P00001"_s);
    // A query node stands for many objects, so the last argument is the path of a file that lists
    // them, where an object node gives its number.
    const QString listFile = args.at(7);
    EXPECT_TRUE(all.GetPluginExecuteParams(0, 0).contains(u"\"P00001\" \""_s));
    QFile file(listFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One "project,number" pair per line, ended by a plain line feed, unlike the server text with
    // its carriage returns.
    EXPECT_EQ(file.readAll(), QByteArray("P00001,7\nP00001,8\n"));
    // Closed before the deletion below, because Windows does not normally delete a file that is
    // still open.
    file.close();
    // No read or write bit may be set for group or others.
    EXPECT_EQ(QFileInfo(listFile).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                   QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(TempFilesToDelete().Files().contains(listFile));
    // The file is merely noted when the arguments are made; it exists until this call removes the
    // noted files.
    DoneTempFilesToDelete();
    EXPECT_FALSE(QFileInfo::exists(listFile));
    const QString server = all.GetPluginServerParams(0, 0, u"Tool"_s, QString());
    EXPECT_TRUE(server.contains(u"PRJID=P00001\r\nQueryName="_s + LocalizedString(2316) +
                                u"\r\n\r\n[Objects]\r\n"
                                u"P00001,7\r\nP00001,8\r\n"_s))
        << server.toStdString();

    // The folder has no objects: no objects section.
    EXPECT_FALSE(objects.GetPluginServerParams(0, 0, u"Tool"_s, QString()).contains(u"[Objects]"_s));
    // A database without project level: "DB".
    TWOMDB_Objects* databaseObjects = FOne->GetLocationsNode();
    EXPECT_TRUE(
        databaseObjects->GetPluginServerParams(0, 0, u"Tool"_s, QString()).contains(u"\r\nPRJID=DB\r\n"_s));
    AddSystemQuery(u"Everything"_s, 1, QString(), 1);
    ASSERT_TRUE(databaseObjects->Expand());
    auto* system = dynamic_cast<TWOMDB_ObjectQuery*>(databaseObjects->At(0)->AsBorlex());
    ASSERT_NE(system, nullptr);
    // A query directly below the database has no project either and passes "DB" in its place.
    EXPECT_TRUE(system->GetPluginExecuteParams(0, 0).contains(u"\"DB\" \""_s));

    // A query that cannot run starts no plug-in.
    IBorlexQueryExecution* runner = IBorlexQueryExecution::Install(nullptr);
    // Otherwise the result of the earlier run would still serve and nothing would have to be
    // executed.
    all.ObjectQueryNeeded()->Executed = false;
    // Written out instead of EXPECT_THROW, because the error number is checked too.
    try {
        all.GetPluginExecuteArgs(0, 0);
        ADD_FAILURE() << "a query that cannot run must refuse";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3229);
    }
    EXPECT_THROW(all.GetPluginServerParams(0, 0, QString(), QString()), EBorlexError);
    // Reached even after failed expectations, as these do not leave the test, so later tests find
    // the runner in place.
    IBorlexQueryExecution::Install(runner);
}

TEST_P(ObjectNodes, QueriesOfExactlyTheNodesObjects)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 3);
    AddObjects(u"P00002"_s, 1, 2);
    TWOMDB_Object* object = AllObjects(ProjectObjects()).GetLocationNode(u"P00001"_s, 2);
    ASSERT_NE(object, nullptr);
    // The node only describes its objects in the query; the database then runs it. A fresh query
    // for each node keeps results apart, and sorting makes the comparison independent of the order
    // in which objects are returned.
    const auto run = [this](TWOM_Elementar& node) {
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        EXPECT_TRUE(node.PrepareObjectQuery(*query));
        FOne->Database()->QUERY_Execute(*query, nullptr, 0, QString(), 0);
        QStringList idents;
        for (qsizetype i = 0; i < query->ObjectCount(); ++i)
            idents.append(query->ObjectAt(i)->ObjectIdent().left(10));
        idents.sort();
        return idents;
    };
    EXPECT_EQ(run(*object), QStringList{u"P000010002"_s});
    EXPECT_EQ(run(*object->GetProjektKnoten()),
              (QStringList{u"P000010001"_s, u"P000010002"_s, u"P000010003"_s}));
    // The database node covers both projects: three objects and two make five.
    EXPECT_EQ(run(*FOne).size(), 5);
    EXPECT_EQ(object->GetProjektKnoten()->GetQueryTemplateObjectID(), u"P00001"_s);
}

TEST_P(ObjectNodes, PluginsTakeTheirPlaceInTheCommandList)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    QFile ini(FDir.filePath(u"PLUGINS.INI"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // DBNode lists the node id, database, open state, project and insert index. The index counts
    // from 1: First with 1 lands at 0 and Hidden with 2 at 1, while 0, -2 and 999 put a plug-in at
    // the end in file order. OtherDB and OtherProject name a different database and project and
    // are left out.
    ini.write("[Plugins]\n1=First\n2=Zero\n3=Negative\n4=Beyond\n5=Hidden\n6=OtherDB\n7=OtherProject\n"
              "[First]\nServer=S\nName=First\nDBNode=4,,,,1\n"
              "[Zero]\nServer=S\nName=Zero\nDBNode=4,,,,0\n"
              "[Negative]\nServer=S\nName=Negative\nDBNode=4,,,,-2\n"
              "[Beyond]\nServer=S\nName=Beyond\nDBNode=4,,,,999\n"
              "[Hidden]\nServer=S\nName=Hidden\nHide=True\nPopup=True\nDBNode=4,,,,2\n"
              "[OtherDB]\nServer=S\nName=OtherDB\nDBNode=4,Two\n"
              "[OtherProject]\nServer=S\nName=OtherProject\nDBNode=4,,,P99999\n");
    // Closing writes out what is still buffered, before the file is read again by name.
    ini.close();
    BorlexMethodHandler().PLUGINS_ReadFromConfig(ini.fileName());
    TWOMDB_Objects& objects = ProjectObjects();
    ASSERT_TRUE(objects.Expand());
    const TW3_Methods& methods = objects.GetDescLocQuery(QString())->BuildMethodList();
    QStringList plugins;
    // Picks out the plug-ins in list order, which hides any built-in commands between them; the
    // checks by index below fix the real places. A hidden plug-in stays in the list and is only
    // marked as not visible.
    for (const TW3_Method& method : methods) {
        if (method.MethodIdent == CWT_ExecutePIFunc)
            plugins.append(method.MethodName + (method.MethodWOMVisible ? QString() : u" (hidden)"_s) +
                           (method.MethodCallType == MCT_Popup ? u" (popup)"_s : QString()));
    }
    EXPECT_EQ(plugins,
              (QStringList{u"First"_s, u"Hidden (hidden) (popup)"_s, u"Zero"_s, u"Negative"_s, u"Beyond"_s}));
    EXPECT_EQ(methods.At(0).MethodName, u"First"_s);
    EXPECT_EQ(methods.At(0).PopupImage, PR_COMPlugin);
    EXPECT_EQ(methods.At(1).MethodName, u"Hidden"_s);
    EXPECT_EQ(methods.At(methods.Count() - 1).MethodName, u"Beyond"_s);
}

// Value-parameterized tests run only when instantiated, so without this line none of the tests
// above would be executed.
BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(ObjectNodes);

} // namespace ObjectNodesTestCases
