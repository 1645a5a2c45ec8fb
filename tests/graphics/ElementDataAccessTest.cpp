/*
 * Exercises how graphic elements get at their data: object names, database objects, document
 * owners, measurement parameters and layer tables. Most tests put an element into a test object
 * frame inside a fake graphic, and the element's answers change with the database, measurement
 * description or loaded object that the frame is given. Without a frame or data the queries mostly
 * give empty or neutral answers. Two pieces of program-wide state, the data services and the
 * system's measurement description, are replaced by scope objects that put the earlier state back
 * at the end of a test.
 */
#include "ObjectTestSupport.h"
#include "TTestGroupChild.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "database/model/TW_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/elements/base/IBorlexGraphicDataServices.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The element lies directly in the graphic, so there is no frame to ask. None of the queries may
// raise; they answer with zero, null, an empty text or a placeholder.
TEST(ElementDataAccess, AnElementWithoutFrameGetsTheNeutralAnswers)
{
    auto graphic = TW_FakeGraphic::Create();
    TTestGroupChild* element = graphic->Add(TTestGroupChild::Create(WLOT_DrawText, u"text"_s, 0, 0, 10, 10));
    EXPECT_EQ(element->DATA_ObjectCount(), 0);
    EXPECT_EQ(element->DATA_GetObject(0), nullptr);
    // The hint begins with the localized word in upper case, so the expected text is built from
    // the same resource and holds in any language. The resource must not be empty, since its first
    // character is written to.
    QString label = LocalizedString(3134);
    label[0] = label[0].toUpper();
    EXPECT_EQ(element->DATA_GetFrameObjectNameHint(0), label + u": "_s);
    EXPECT_EQ(element->DATA_GetOverAllElevation(), 0);
    EXPECT_EQ(element->DATA_DatabaseName(), QString());
    EXPECT_EQ(element->DATA_GetMesPointINVID(), QString());
    EXPECT_FALSE(element->INFO_IsPartOfSFrame());
    // Without a frame an unknown parameter comes back in brackets. Inside a frame that has a
    // description, an unknown one comes back unchanged, as
    // NamesComeFromTheFramesMeasurementDescription shows. An empty name stays empty in both.
    EXPECT_EQ(element->INFO_GetUIGraphicParamName(u"CA"_s), u"[CA]"_s);
    EXPECT_EQ(element->INFO_GetUIGraphicParamName(QString()), QString());
    EXPECT_EQ(element->DATA_GetObjectTypeDefinitions(), nullptr);
    // Filled beforehand to show that the call clears the list even when it has nothing to put in.
    QStringList invids{u"stale"_s};
    element->DATA_GetINVIDList(0, 1, invids);
    EXPECT_TRUE(invids.isEmpty());
}

TEST(ElementDataAccess, WithoutProjectDatabaseThereIsNoDatabaseObject)
{
    auto graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    TTestGroupChild* child = frame->Add(TTestGroupChild::Create(WLOT_DrawText, u"text"_s, 0, 0, 10, 10));
    // The frame was given no database, so the element in it and the frame itself both answer null
    // instead of raising.
    EXPECT_EQ(child->DATA_GetDBBorlexObject(), nullptr);
    EXPECT_EQ(frame->DATA_GetDBBorlexObject(), nullptr);
    EXPECT_EQ(child->DATA_GetElementOrDBBorlexObject(), nullptr);
}

TEST(ElementDataAccess, AnUnknownDatabaseIsRecordedNotRaised)
{
    auto graphic = TW_FakeGraphic::Create();
    TTestGroupChild* element = graphic->Add(TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10));
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    params->SetPrjDatabaseName(u"No such database"_s);
    // A failed opening does not reach the caller as an exception. It ends up as a text in the
    // graphic's list, and that text has to name the database so the user can tell which one
    // failed.
    EXPECT_NO_THROW(element->DATA_TryOpenDataConnection(*params));
    // Stops the test when nothing was recorded, because front() on an empty list is not allowed.
    ASSERT_EQ(graphic->Exceptions.size(), 1);
    EXPECT_TRUE(graphic->Exceptions.front().contains(u"No such database"_s))
        << graphic->Exceptions.front().toStdString();
}

TEST(ElementDataAccess, UntilTheirLoadingComesLoadedObjectsAreNotAvailable)
{
    // A window test before this one leaves the program's data services installed, as the program
    // keeps them; this case is about the default until they come.
    struct TDefaultServices
    {
        // Install returns the services that were in place, and the destructor installs them again,
        // also when an assertion leaves the test early. As the first local of the test the object
        // is destroyed last, after the graphic and the database.
        IBorlexGraphicDataServices* Before = IBorlexGraphicDataServices::Install(nullptr);
        ~TDefaultServices() { IBorlexGraphicDataServices::Install(Before); }
    } defaultServices;
    auto graphic = TW_FakeGraphic::Create();
    // This switch decides how a failure is reported: recorded in the graphic while it is set,
    // raised as an exception when it is not.
    graphic->PrimaryCalc = true;
    TW_TestObjectFrame* frame = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    // The frame only borrows the database, which this test keeps. It is set back to null further
    // down.
    frame->Database = database.get();
    TTestGroupChild* child = frame->Add(TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10));
    EXPECT_EQ(child->DATA_TryLoadLocation(u"PRJ001"_s, 42), nullptr);
    child->DATA_LoadMessData(u"PRJ0010042BOH000"_s, {u"SIEB"_s});
    // Two calls, two entries with the same text: one from the location and one from the
    // measurement data.
    EXPECT_EQ(graphic->Exceptions, QStringList(2, LocalizedString(10540)));
    // Outside the primary calculation loading a location raises.
    graphic->PrimaryCalc = false;
    // The arguments are those of the first call, which returned null; only PrimaryCalc differs.
    EXPECT_THROW(child->DATA_TryLoadLocation(u"PRJ001"_s, 42), EBorlexError);
    // Without a database nothing is loaded and nothing is said.
    frame->Database = nullptr;
    EXPECT_EQ(child->DATA_TryLoadLocation(u"PRJ001"_s, 42), nullptr);
    // Still the two entries from before: neither the call that raised nor the one without a
    // database added another.
    EXPECT_EQ(graphic->Exceptions.size(), 2);
}

} // namespace

namespace {

// The project is the first six characters of the basic ID, so "PRJ0010042" gives "PRJ001".
// Database documents ignore both IDs and use fixed owners. Project documents combine the project
// with a fixed word, and location documents use the whole basic ID. For gpadcl_invid the
// measurement ID is the owner when there is one, otherwise the basic ID, which the last two cases
// show.
TEST(ElementDataSources, DocumentOwnersFollowTheLinkKind)
{
    const struct
    {
        TGraphPictureADCLink Link;
        QString Basic;
        QString Mes;
        QString PrjID;
        QString Invid;
    } cases[] = {
        {gpadcl_database, u"PRJ0010042"_s, u"PRJ0010042BOH"_s, u"DBDEF"_s, u"DATABASE"_s},
        {gpadcl_project, u"PRJ0010042"_s, QString(), u"PRJ001"_s, u"PROJECT"_s},
        {gpadcl_location, u"PRJ001004"_s, QString(), u"PRJ001"_s, u"PRJ001004"_s},
        {gpadcl_invid, u"PRJ0010042"_s, u"PRJ0010042MST001"_s, u"PRJ001"_s, u"PRJ0010042MST001"_s},
        {gpadcl_invid, u"PRJ0010042"_s, QString(), u"PRJ001"_s, u"PRJ0010042"_s},
    };
    for (const auto& c : cases) {
        // Both outputs start with a stale value in each round, so a link kind that left one of
        // them untouched would fail.
        QString prjID = u"stale"_s;
        QString invid = u"stale"_s;
        TWClass_GraphicElementar::DOCUMENTS_GetADCLinkInfo(c.Link, c.Basic, c.Mes, prjID, invid);
        EXPECT_EQ(prjID, c.PrjID) << int(c.Link);
        EXPECT_EQ(invid, c.Invid) << int(c.Link);
    }
}

// Here the element is not even part of a graphic. The short name still gives a visible
// placeholder, while the description is empty and the document cache null.
TEST(ElementDataSources, WithoutDataThereIsNoObjectName)
{
    auto element = TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10);
    EXPECT_EQ(element->GetLocationShortName(), u"???"_s);
    EXPECT_EQ(element->INFO_GetLTPDesc(), QString());
    EXPECT_EQ(element->DOCUMENTS_GetADCObjectsCache(), nullptr);
}

TEST(ElementDataSources, TheSeriesParameterNode)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    TWClass_GraphicElementar::AddMesParam(*tree);
    TWClass_BorlexTreeNode* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->NodeImage(), 125);
    EXPECT_TRUE(root->Text().startsWith(LocalizedString(3598))) << root->Text().toStdString();
    EXPECT_TRUE(root->Text().contains(u"CALCPARS"_s));
    // The children are indexed up to 2 below, so a different count has to end the test here.
    ASSERT_EQ(root->Items()->Count(), 3);
    QStringList children;
    // The items are handed out through a more general type. The static cast does no check and
    // relies on the tree holding nothing but TWClass_BorlexTreeNode.
    for (const auto& item : *root->Items())
        children.append(static_cast<TWClass_BorlexTreeNode*>(item->AsBorlex())->Text());
    EXPECT_TRUE(children[0].contains(u"%MESPARAMLONG"_s));
    EXPECT_TRUE(children[2].startsWith(LocalizedString(7090)));
}

} // namespace

namespace ElementParameterNamesTestCases {

// Water levels "GWS" with a numeric depth and a sample name, and the programme "Depth" listing
// the given field.
std::unique_ptr<TWClass_MeasurementDescription> WaterLevels(const QString& programmeField)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    auto* gws = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    gws->SetDescriptor(u"GWS"_s);
    gws->SetDisplayNameCLDefault(u"Levels"_s);
    auto* group =
        gws->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"GW"_s);
    group->SetDisplayNameCLDefault(u"GW"_s);
    group->SetIsVisible(true);
    TWClass_FieldDefs& fields = *group->ParamDefs();
    // This numeric field and the text field after it are what the numeric-only query is tested
    // with: it must keep the first and drop the second.
    fields.AddField(u"GWDEPTH"_s, u"N"_s, 0, QString(), QString(), QString(), u"GW"_s, QString(),
                    u"Depth to water"_s, 0, 1, 2, 20);
    fields.AddField(u"SMPNAME"_s, u"C"_s, 0, QString(), QString(), QString(), u"GW"_s, QString(), u"Sample"_s,
                    0, 2, 0, 40);
    auto* programme = gws->MesPrograms()->AddClassToCollection<TWClass_MesProgram>();
    programme->SetName(u"Depth"_s);
    // The list holds just the field chosen by the caller. Two descriptions can thus have a
    // programme of the same name and still be told apart by what it returns.
    programme->AddList(TBorlexStringList(QStringList{programmeField}));
    return description;
}

// Puts the description in place as the system's for the test's time.
class TSystemDescriptionScope
{
public:
    // The setter takes over the new description and replaces the current one, so the current
    // content has to be copied first. What the destructor puts back is this copy, equal in content
    // but another object; pointers taken before the scope must not be used after it.
    explicit TSystemDescriptionScope(std::unique_ptr<TWClass_MeasurementDescription> system)
    {
        if (SystemMeasurementDescription()) {
            FPrevious = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
            FPrevious->AssignClass(SystemMeasurementDescription());
        }
        SetSystemMeasurementDescription(std::move(system));
    }
    ~TSystemDescriptionScope() { SetSystemMeasurementDescription(std::move(FPrevious)); }

private:
    // Null when there was no system description before. The destructor then sets null, which
    // restores that state too.
    std::unique_ptr<TWClass_MeasurementDescription> FPrevious;
};

TEST(ElementParameterNames, NamesComeFromTheFramesMeasurementDescription)
{
    auto graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    TTestGroupChild* child = frame->Add(TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10));
    // The description passed in is a temporary that ends with this statement, so the answers below
    // can only come from what the frame holds.
    frame->DATA_GetMesData()->InitalizeMeasurementDescription(*WaterLevels(u"SMPNAME"_s), QString());

    // The part before the colon names the data type, the part after it the field. The answer is
    // the field's long name, three blanks and the full name in brackets.
    EXPECT_EQ(child->INFO_GetUIGraphicParamName(u"GWS:GWDEPTH"_s), u"Depth to water   [GWS:GWDEPTH]"_s);
    EXPECT_EQ(child->INFO_GetUIGraphicParamName(u"GWS:XX"_s), u"GWS:XX"_s);
    EXPECT_EQ(child->INFO_GetUIGraphicParamName(QString()), QString());

    QStringList names{u"stale"_s};
    // An empty programme name asks for all fields of the data type. The list is checked with
    // contains, so further fields may be there as well.
    child->INFO_GetMesProgramFieldNames(u"GWS"_s, QString(), false, names);
    EXPECT_TRUE(names.contains(u"GWDEPTH"_s)) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(u"SMPNAME"_s)) << names.join(u',').toStdString();
    // The list still holds SMPNAME from the call before. Its absence afterwards shows both the
    // numeric filter and that the list is rebuilt, not extended.
    child->INFO_GetMesProgramFieldNames(u"GWS"_s, QString(), true, names);
    EXPECT_TRUE(names.contains(u"GWDEPTH"_s)) << names.join(u',').toStdString();
    EXPECT_FALSE(names.contains(u"SMPNAME"_s)) << names.join(u',').toStdString();
    child->INFO_GetMesProgramFieldNames(u"XXX"_s, QString(), false, names);
    EXPECT_EQ(names, QStringList());
    // The call before left the list empty, so it is filled again to prove that an empty data type
    // clears it too.
    names = QStringList{u"stale"_s};
    child->INFO_GetMesProgramFieldNames(QString(), QString(), false, names);
    EXPECT_EQ(names, QStringList());
}

// Both descriptions have a programme "Depth" for GWS, but the system's lists GWDEPTH and the
// frame's lists SMPNAME. Getting GWDEPTH shows which one was asked.
TEST(ElementParameterNames, ProgrammesComeFromTheSystemsDescription)
{
    const TSystemDescriptionScope system(WaterLevels(u"GWDEPTH"_s));
    auto graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    TTestGroupChild* child = frame->Add(TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10));
    // The frame's own programme of the same name lists another field.
    frame->DATA_GetMesData()->InitalizeMeasurementDescription(*WaterLevels(u"SMPNAME"_s), QString());
    QStringList names;
    child->INFO_GetMesProgramFieldNames(u"GWS"_s, u"Depth"_s, true, names);
    EXPECT_EQ(names, QStringList{u"GWDEPTH"_s});
    child->INFO_GetMesProgramFieldNames(u"GWS"_s, u"Missing"_s, false, names);
    EXPECT_EQ(names, QStringList());
    // Outside a frame the system's programmes still answer; the field list does not.
    TTestGroupChild* loose = graphic->Add(TTestGroupChild::Create(WLOT_DrawLog, u"loose"_s, 0, 0, 10, 10));
    loose->INFO_GetMesProgramFieldNames(u"GWS"_s, u"Depth"_s, false, names);
    EXPECT_EQ(names, QStringList{u"GWDEPTH"_s});
    // An empty programme name asks for the field list, which comes from the frame's description.
    // This element has no frame, so the list is cleared although the system's description knows
    // GWS.
    loose->INFO_GetMesProgramFieldNames(u"GWS"_s, QString(), false, names);
    EXPECT_EQ(names, QStringList());
}

} // namespace ElementParameterNamesTestCases

namespace ElementLogSourceTestCases {

TEST(ElementLogSource, TheLayerTableFollowsTheNameOrIsFoundAutomatically)
{
    auto graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    TTestGroupChild* child = frame->Add(TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10));
    EXPECT_EQ(child->GetFinalLogDataSourceDesc(QString()), QString());
    // Naming the table does not help while the frame has no object that could contain it.
    EXPECT_EQ(child->GetFinalLogDataTableDesc(u"BHLAYER"_s), QString());

    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    // Fetched before the borehole is given away. The table lives on inside the loaded object, so
    // the pointer can still be used to add a record later.
    TWClass_Table* layers = borehole->TABLES_TableNeeded(u"BHLAYER"_s);
    ASSERT_NE(layers, nullptr);
    // release() gives up the borehole and leaves the unique_ptr null, so it must not be used from
    // here on.
    loaded->Initialize(borehole.release(), false, QString());
    frame->SetFirstObject(std::move(loaded));
    // An empty layer table is not chosen.
    EXPECT_EQ(child->GetFinalLogDataSourceDesc(QString()), QString());
    // One record is enough: the same query gave an empty text just before and now finds the table.
    AddTestRecord(*layers, {u"PRJ001"_s, u"42"_s});
    EXPECT_EQ(child->GetFinalLogDataSourceDesc(QString()), u"BHLAYER"_s);
    EXPECT_EQ(child->GetFinalLogDataSourceDesc(u"BHLAYER"_s), u"BHLAYER"_s);
    // A name that is neither a table nor a version stays as stored; only the part before ":"
    // names the table.
    EXPECT_EQ(child->GetFinalLogDataSourceDesc(u"SV_V0001"_s), u"SV_V0001"_s);
    EXPECT_EQ(child->GetFinalLogDataSourceDesc(u"X'; DROP TABLE BHLAYER"_s), u"X'; DROP TABLE BHLAYER"_s);
    // The version behind the colon is cut off, leaving the name of the table.
    EXPECT_EQ(child->GetFinalLogDataTableDesc(u"BHLAYER:2"_s), u"BHLAYER"_s);
    // The sign fields of the resolved table.
    TWClass_TableStructure* structure =
        child->DATA_GetObjectTypeDefinitions()->TableStructureByDescriptor(u"BHLAYER"_s);
    ASSERT_NE(structure, nullptr);
    TWClass_FieldDef* petro = structure->FieldDefs()->FindFieldDef(u"PETRO"_s);
    ASSERT_NE(petro, nullptr);
    // PETRO exists but has no dictionary, long name or option yet, so it does not count as a sign
    // field.
    EXPECT_EQ(child->GetSignLevelFieldNames(u"BHLAYER:2"_s, 0), QString());
    petro->SetField_Dic(u"PETRO"_s);
    petro->SetField_Long(u"Petrography"_s);
    petro->SetItemOption(TWClass_FieldDef::PropField_Opt, 2, true);
    EXPECT_EQ(child->GetSignLevelFieldNames(u"BHLAYER:2"_s, 0), u"Petrography"_s);
    // With an empty name the automatically found BHLAYER is used and gives the same field. Levels
    // 0 and 1 lead to it, level 2 has none.
    EXPECT_EQ(child->GetSignLevelFieldNames(QString(), 1), u"Petrography"_s);
    EXPECT_EQ(child->GetSignLevelFieldNames(QString(), 2), QString());
}

TEST(ElementLogSource, TheTablePickersOfferTheObjectsTablesAndKeepAnUnknownName)
{
    auto graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    TTestGroupChild* child = frame->Add(TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10));
    // The entry for the automatic choice is a localized word in brackets. It stands first in the
    // lists of both pickers.
    const QString automatic = u'(' + LocalizedString(1038) + u')';
    TWClass_GraphicElementar::TDataTableList list;
    child->SetLogDataTabName(list, QString());
    EXPECT_EQ(list.Items, QStringList{automatic});
    EXPECT_EQ(list.ItemIndex, 0);
    // With no table to be found, the answer is a text of its own and not the automatic entry that
    // is selected in the list.
    EXPECT_EQ(child->GetLogDataTabName(list, QString()), LocalizedString(3142));

    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    TWClass_Table* layers = borehole->TABLES_TableNeeded(u"BHLAYER"_s);
    ASSERT_NE(layers, nullptr);
    // Without a record the automatic choice would pass over the table, and the check with an empty
    // name further down would not get its entry.
    AddTestRecord(*layers, {u"PRJ001"_s, u"42"_s});
    loaded->Initialize(borehole.release(), false, QString());
    frame->SetFirstObject(std::move(loaded));

    child->SetLogDataTabName(list, u"BHLAYER"_s);
    ASSERT_GE(list.Items.size(), 2);
    EXPECT_EQ(list.Items.front(), automatic);
    // Index 0 is the automatic entry, so a table chosen by name must stand behind it.
    ASSERT_GE(list.ItemIndex, 1);
    // Only the end is checked, as the text before the bracketed table name depends on the object's
    // definitions.
    EXPECT_TRUE(list.Text().endsWith(u"[BHLAYER]"_s)) << list.Text().toStdString();
    const QString bhlayer = list.Text();
    EXPECT_EQ(child->GetLogDataTabName(list, u"BHLAYER"_s), bhlayer);
    // Automatic: the entry of the table found automatically.
    child->SetLogDataTabName(list, QString());
    EXPECT_EQ(list.ItemIndex, 0);
    EXPECT_EQ(child->GetLogDataTabName(list, QString()), bhlayer);
    // A stored name the object does not have is kept, in brackets, and selected.
    const qsizetype tables = list.Items.size();
    child->SetLogDataTabName(list, u"GONE"_s);
    // Exactly one entry more: the unknown name is added and none of the real tables is lost.
    ASSERT_EQ(list.Items.size(), tables + 1);
    EXPECT_EQ(list.Text(), u"[GONE]"_s);
    EXPECT_EQ(child->GetLogDataTabName(list, u"GONE"_s), u"[GONE]"_s);

    // Well versions: an unknown name is appended as it is.
    child->SetWellDataTabName(list, u"V9"_s);
    EXPECT_EQ(list.Items.front(), automatic);
    EXPECT_EQ(list.Text(), u"V9"_s);
    child->SetWellDataTabName(list, QString());
    // An empty name selects the automatic entry again, even though the call before had selected V9
    // in the same list.
    EXPECT_EQ(list.ItemIndex, 0);
}

} // namespace ElementLogSourceTestCases
