/*
 * Checks how an element inside a multi-object frame fills a tree with the tables of its borehole
 * and the measured values of an investigation type. Open writes a small database, opens it by name
 * and puts a frame with one element into a fake graphic; Connect then gives the frame its object,
 * which Built and DefinitionsAlone rely on. Both flatten the resulting tree into strings, so a
 * test compares the element's output with what the type definitions produce by themselves. Tests
 * that skip Connect or place the element outside the frame expect an empty tree. The last test
 * needs no database and loads its borehole from memory.
 */
#include "BoreholeLogStore.h"
#include "MeasurementTestSupport.h"
#include "ObjectTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TTestGroupChild.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ElementInvTypeParametersTestCases {

using O = TLTO_BuildFieldListOption;

// Every node of the tree in depth-first order: "level|text|image".
QStringList Nodes(const TWClass_BorlexTree& tree)
{
    // GetNext runs through the whole tree, not just the siblings, so a single loop reaches nested
    // nodes too. A tree without a root node gives an empty list, which the tests compare with
    // QStringList().
    QStringList nodes;
    for (TWClass_BorlexTreeNode* node = tree.RootNode(); node; node = node->GetNext())
        nodes.append(u"%1|%2|%3"_s.arg(node->Level()).arg(node->Text()).arg(node->NodeImage()));
    return nodes;
}

// The texts of the nodes whose text ends with the bracketed descriptor.
QStringList WithDescriptor(const QStringList& nodes, const QString& descriptor)
{
    // Only the middle part of "level|text|image" is examined, and the brackets make the match
    // exact: "GWDEPTH" does not match a text ending in "[GWS:GWDEPTH]". The complete node strings
    // are returned, so callers can still check level and image. This relies on node texts without
    // a '|', which would shift the sections.
    QStringList found;
    for (const QString& node : nodes)
        if (node.section(u'|', 1, 1).endsWith(u'[' + descriptor + u']'))
            found.append(node);
    return found;
}

// A SQLite database "One" with the borehole B1 (P000010001BOH000) of project P00001 and its
// groundwater level (data type "GWS" of the investigation type "BOH"), and an element in a
// multi-object frame over that borehole.
class ElementInvTypeParameters : public RegisteredDatabaseTest
{
protected:
    static inline const QString Borehole = u"P000010001BOH000"_s;

    // The graphic goes first, so the frame and the element no longer exist when the base class
    // tears down the database side. FFrame and FElement point into the graphic and must not be
    // used after the reset.
    void TearDown() override
    {
        FGraphic.reset();
        RegisteredDatabaseTest::TearDown();
    }

    // Must run before anything else in a test, because it sets FDatabase, FGraphic, FFrame and
    // FElement. When the backend cannot be prepared it leaves the reason in FWhyNot and returns
    // false with those pointers still null.
    bool Open()
    {
        QString whyNot;
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        if (!setup) {
            FWhyNot = whyNot;
            return false;
        }
        BoreholeLogStore::PrepareBoreholeDatabase(*setup, {}, {u"A-1"_s, u"anna"_s, u"Site"_s});
        // The key values have to agree with each other: PRJ_ID P00001 and LOCID 1 return in the
        // BHHEAD row below and in AddLocationObject in Connect, and the INVID is the one the
        // groundwater level is stored under.
        setup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES "
                          "('P00001', 1, 'BOREHOLE', '%1', 'B1')"_s.arg(Borehole));
        setup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_BHHEAD (PRJ_ID, LOCID, RECID, LONGNAME, ZCOORDB) VALUES "
                          "('P00001', 1, 1, 'B1', 45.3)"_s);
        AddTestGroundwaterLevel(*setup, Borehole);
        // The connection that wrote the rows is released before the same database is opened again
        // under the name "One".
        setup.reset();
        TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
        FDatabase = databases.OpenDB(u"One"_s, QString(), QString(), true);
        FGraphic = TW_FakeGraphic::Create();
        FFrame = FGraphic->Add(TW_Borlex::CreateRoot<TWClass_MObjectFrame>());
        FElement = FFrame->Add(TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10));
        return FDatabase != nullptr;
    }

    // Connects the frame to the borehole.
    void Connect()
    {
        // Needs a successful Open. The result refers to project P00001 in database "One", the name
        // used there for OpenDB. The method has to keep its void return type, since the ASSERT
        // macros leave it with a plain return.
        auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
        result->Objects()->AddLocationObject(u"P00001"_s, 1, u"B1"_s);
        result->CheckAddProject(u"P00001"_s, u"One"_s);
        ASSERT_TRUE(FFrame->DATA_ConnectDataClass(result.get(), nullptr, 0));
        // As the frame's primary calculation does.
        FFrame->DATA_CheckPrepareGroupMessData();
        ASSERT_NE(FElement->DATA_GetObject(), nullptr);
        ASSERT_NE(FElement->DATA_GetMeasurementDescription(), nullptr);
    }

    // Each call starts with a fresh tree, so results of several calls in one test never mix.
    QStringList Built(uint16_t invType, TLTO_BuildFieldListOptions options)
    {
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        FElement->BuildInvTypeParameters(*tree, invType, options);
        return Nodes(*tree);
    }

    // What the object's type definitions build alone.
    QStringList DefinitionsAlone(uint16_t invType, TLTO_BuildFieldListOptions options)
    {
        // Only usable after Connect: the object is dereferenced without a check. It is the same
        // object the element works with, so a difference from Built comes from the element and not
        // from other data.
        const TWClass_LoadedBorlexObject* object = FElement->DATA_GetObject();
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        object->ObjectTypeDefinitions()->BuildInvTypeParameters(*tree, object->ObjectDescriptor(), options,
                                                                invType);
        return Nodes(*tree);
    }

    QString FWhyNot;
    TWClass_Database* FDatabase = nullptr;
    // Owns the frame, which in turn holds the element; the two raw pointers below only refer to
    // them.
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    TWClass_MObjectFrame* FFrame = nullptr;
    TTestGroupChild* FElement = nullptr;
};

// The last line has no semicolon; the one after OPEN_OR_END() completes the statement.
#define OPEN_OR_END()                                                                                        \
    if (!Open())                                                                                             \
    BORLEX_END_UNREACHABLE(GetParam(), FWhyNot)

TEST_P(ElementInvTypeParameters, WithoutObjectNothingIsBuilt)
{
    OPEN_OR_END();
    // All three options are set, so the empty list is due to the missing object and not to a
    // missing option.
    EXPECT_EQ(Built(1, O::lbtvo_AddInvTables | O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader),
              QStringList());
}

TEST_P(ElementInvTypeParameters, TheObjectsTablesComeFirstThenTheMeasuredValuesOfItsInvestigation)
{
    OPEN_OR_END();
    Connect();
    // The expected tables come from the definitions instead of a fixed list, so the test keeps
    // working when tables gain fields. The check for BHHEAD prevents two empty lists from passing
    // as equal.
    const QStringList tables = DefinitionsAlone(1, O::lbtvo_AddInvTables);
    ASSERT_FALSE(WithDescriptor(tables, u"BHHEAD"_s).isEmpty()) << tables.join(u'\n').toStdString();
    // Without measured values the element builds what the type definitions build.
    EXPECT_EQ(Built(1, O::lbtvo_AddInvTables), tables);

    const QStringList nodes = Built(1, O::lbtvo_AddInvTables | O::lbtvo_AddMesswerte);
    ASSERT_GT(nodes.size(), tables.size());
    // The tables must form an unchanged prefix. With n table nodes, indexes 0 to n-1 are tables
    // and index n is the investigation type checked below.
    EXPECT_EQ(nodes.mid(0, tables.size()), tables);
    // Then, at the top level, the investigation type with the groundwater levels under it.
    const QStringList investigation = WithDescriptor(nodes, u"BOH"_s);
    ASSERT_EQ(investigation.size(), 1) << nodes.join(u'\n').toStdString();
    EXPECT_EQ(nodes.at(tables.size()), investigation.front());
    EXPECT_TRUE(investigation.front().startsWith(u"0|"_s));
    EXPECT_TRUE(investigation.front().endsWith(u"|98"_s));
    const QStringList dataType = WithDescriptor(nodes, u"GWS"_s);
    ASSERT_EQ(dataType.size(), 1);
    EXPECT_TRUE(dataType.front().startsWith(u"1|"_s));
    // The measured values carry their data type in front of the field name.
    ASSERT_EQ(WithDescriptor(nodes, u"GWS:GWDEPTH"_s).size(), 1) << nodes.join(u'\n').toStdString();
    // The bare field name must not appear as a descriptor of its own, and SMPNAME belongs to the
    // sample header, which was not requested here.
    EXPECT_TRUE(WithDescriptor(nodes, u"GWDEPTH"_s).isEmpty());
    EXPECT_TRUE(WithDescriptor(nodes, u"GWS:SMPNAME"_s).isEmpty());
}

TEST_P(ElementInvTypeParameters, TheSampleHeaderComesOnlyWhenAsked)
{
    OPEN_OR_END();
    Connect();
    const QStringList plain = Built(1, O::lbtvo_AddMesswerte);
    const QStringList header = Built(1, O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader);
    // Without lbtvo_AddInvTables no table of the object, only the measured values.
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_TRUE(WithDescriptor(plain, u"BHHEAD"_s).isEmpty());
    EXPECT_TRUE(plain.front().endsWith(u"[BOH]|98"_s)) << plain.front().toStdString();
    for (const QString& field : {u"GWS:SMPNAME"_s, u"GWS:SMPDATE"_s, u"GWS:SMPTIME"_s}) {
        EXPECT_TRUE(WithDescriptor(plain, field).isEmpty()) << field.toStdString();
        EXPECT_EQ(WithDescriptor(header, field).size(), 1) << field.toStdString();
    }
    // The three header fields checked in the loop account for the entire difference, so the header
    // option adds nothing else.
    EXPECT_EQ(header.size(), plain.size() + 3);
}

TEST_P(ElementInvTypeParameters, AnObjectTypeWithoutTableOfTheTypeGivesNothing)
{
    OPEN_OR_END();
    Connect();
    // Table type 77 is none of the borehole's.
    EXPECT_EQ(Built(77, O::lbtvo_AddInvTables | O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader),
              QStringList());
    // The samples' investigation has no data types in this database: only its node and tables.
    const QStringList samples = Built(9, O::lbtvo_AddInvTables | O::lbtvo_AddMesswerte);
    EXPECT_TRUE(WithDescriptor(samples, u"GWS"_s).isEmpty()) << samples.join(u'\n').toStdString();
    // Only the leading part is compared, which leaves room for the investigation node that may
    // follow the tables.
    EXPECT_EQ(samples.mid(0, DefinitionsAlone(9, O::lbtvo_AddInvTables).size()),
              DefinitionsAlone(9, O::lbtvo_AddInvTables));
}

TEST_P(ElementInvTypeParameters, OutsideAFrameNothingIsBuilt)
{
    OPEN_OR_END();
    Connect();
    // This element sits directly in the graphic, next to the frame. The borehole connected to the
    // frame is therefore out of its reach, although both share one graphic.
    TTestGroupChild* loose = FGraphic->Add(TTestGroupChild::Create(WLOT_DrawLog, u"loose"_s, 0, 0, 10, 10));
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    loose->BuildInvTypeParameters(*tree, 1, O::lbtvo_AddInvTables | O::lbtvo_AddMesswerte);
    EXPECT_EQ(Nodes(*tree), QStringList());
}

// A frame whose measurement data hold no data types yet: the object's tables, no measured values.
TEST(ElementInvTypeParametersInMemory, AnEmptyMeasurementDescriptionAddsNoMeasuredValues)
{
    auto graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    TTestGroupChild* child = frame->Add(TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10));
    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    // release() gives up the test's ownership of the borehole as it is passed on.
    loaded->Initialize(TestBorehole().release(), false, QString());
    frame->SetFirstObject(std::move(loaded));
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    child->BuildInvTypeParameters(*tree, 1, O::lbtvo_AddInvTables | O::lbtvo_AddMesswerte);
    const QStringList nodes = Nodes(*tree);
    // The tables prove that the object was found, so the missing BOH node below can only come from
    // the empty measurement description.
    EXPECT_FALSE(WithDescriptor(nodes, u"BHHEAD"_s).isEmpty()) << nodes.join(u'\n').toStdString();
    EXPECT_TRUE(WithDescriptor(nodes, u"BOH"_s).isEmpty()) << nodes.join(u'\n').toStdString();
}

// The TEST_P cases run only through this instantiation. The lambda supplies the test name suffix,
// which must be unique and consist of characters GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Backends, ElementInvTypeParameters, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace ElementInvTypeParametersTestCases
