/*
 * Tests how a single-object frame in a graphic document keeps, stores, relinks and loses the
 * object it shows. The tests without a database build a small document in memory and connect its
 * frame, either through the frame's own DATA_ calls or by setting its FrameParams directly. They
 * then save and reload, calculate, or send a link change, and read the connection type, ids and
 * object back. The parameterised test does the same against an opened project on each backend,
 * ending with the server stopped.
 */
#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "ObjectTestSupport.h"

#include "database/schema/TW_ProjectParams.h"
#include "documents/TW_DocumentLinksChangeInfo.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/documents/document/TW_SObjectFrameProperties.h"
#include "graphics/documents/hooks/IBorlexSingleFrameServices.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SingleObjectFrameConnectionTestDetail {

// A document with one single-object frame holding a rectangle.
struct TFrameGraphic
{
    // Graphic is already created by its member initialiser when this body runs. The layout flag is
    // set before the frame is added, so the frame belongs to a document of the right kind from the
    // start.
    explicit TFrameGraphic(bool layout)
    {
        Graphic->SetIsLayout(layout);
        Frame = Graphic->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
        Frame->SetElementPosition(100, 100, 1000, 2000);
        Frame->Children()->AddClassToCollection<TWClass_DrawRectangle>()->SetElementPosition(200, 200, 100,
                                                                                             100);
    }

    // Saves to the file and reads it into a fresh root, so the result shares no objects with
    // Graphic and shows only what the file carried. The file stays on disk, which lets a test
    // compare its bytes later.
    std::unique_ptr<TWClass_Graphic> Reloaded(const QString& fileName) const
    {
        Graphic->SaveToFile(fileName);
        auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
        loaded->LoadFromFileExt(fileName, nullptr);
        return loaded;
    }

    // Gives null when the first element is not a single-object frame, so callers assert on the
    // result before using it. The pointer refers into the graphic passed in and must not be used
    // after that graphic is gone.
    static TWClass_SObjectFrame* FirstFrame(const TWClass_Graphic& graphic)
    {
        return dynamic_cast<TWClass_SObjectFrame*>(graphic.GraphicObjects()->ElementAt(0));
    }

    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Plain pointer to the element in Graphic's collection, set by the constructor and never
    // deleted here.
    TWClass_SObjectFrame* Frame = nullptr;
};

// Adds nothing to its base; it gives these parameterised tests a suite name of their own to
// instantiate over the backends.
class FrameDatabase : public SectionProjectTest
{
};

} // namespace SingleObjectFrameConnectionTestDetail

using namespace SingleObjectFrameConnectionTestDetail;

// A frame that keeps its object's data shows it again after a reload and its calculation,
// without any database.
TEST(SingleObjectFrameConnection, ADataFrameReloadsItsObjectWithoutADatabase)
{
    QTemporaryDir folder;
    const TFrameGraphic document(false);
    document.Frame->DATA_SetDataObject(TestBorehole(), QString());
    const std::unique_ptr<TWClass_Graphic> loaded = document.Reloaded(folder.filePath(u"frame.WGF"_s));
    TWClass_SObjectFrame* frame = TFrameGraphic::FirstFrame(*loaded);
    ASSERT_NE(frame, nullptr);
    loaded->CALC_Initialization();
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), WLSCon_Data);
    ASSERT_NE(frame->DATA_FirstObject(), nullptr);
    EXPECT_EQ(frame->DATA_FirstObject()->LoadedObject()->ObjectID(), 42);
    // Holding object 42 is not the same as being connected to it: this data frame answers no for
    // PRJ001 and 42, while the linked frame in AnObjectOfTheDocumentIsLinkedDirectly answers yes
    // to the same question.
    EXPECT_EQ(frame->DATA_PJODatabase(), nullptr);
    EXPECT_FALSE(frame->DATA_HasData());
    EXPECT_FALSE(frame->DATA_HasConnectedObject(u"PRJ001"_s, 42));
    // Only the first eight characters, exactly the length of "Current:", are compared, so the rest
    // of the hint may vary.
    EXPECT_EQ(frame->DATA_GetMessPointNameHint(0, 0, 0).left(8), u"Current:"_s);
}

// A layout keeps no object: the frame is stored without connection and falls back to none when
// it is calculated.
TEST(SingleObjectFrameConnection, AFrameInALayoutIsStoredAndCalculatedEmpty)
{
    QTemporaryDir folder;
    const TFrameGraphic document(true);
    document.Frame->DATA_SetDataObject(TestBorehole(), QString());
    const std::unique_ptr<TWClass_Graphic> loaded = document.Reloaded(folder.filePath(u"frame.WLO"_s));
    TWClass_SObjectFrame* frame = TFrameGraphic::FirstFrame(*loaded);
    ASSERT_NE(frame, nullptr);
    // The reloaded frame is checked before any calculation, so the empty connection comes from
    // storing and loading alone. The calculation below runs on the original document, whose frame
    // was given the object directly.
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), WLSCon_Empty);
    EXPECT_EQ(frame->FrameProperties()->BorholeData(), nullptr);
    document.Graphic->CALC_Initialization();
    EXPECT_EQ(document.Frame->FrameParams()->ConnectionType(), WLSCon_Empty);
}

// An embedded object that no longer reads is kept: the frame stays a data frame without object,
// the document names the failure once, and the bytes are written back as they were.
TEST(SingleObjectFrameConnection, AnUnreadableEmbeddedObjectIsKeptAndWrittenBack)
{
    QTemporaryDir folder;
    TBorlexStream whole;
    TestBorehole()->SaveBorlexClassToStream(whole);
    // Cutting the last 10 bytes leaves a stream that begins like a real object but ends too early.
    const QByteArray truncated = whole.Data().left(whole.Data().size() - 10);
    const TFrameGraphic document(false);
    // Puts the frame in the state of a data frame with stored bytes. Type and bytes must both be
    // set before CheckPropertyValues, after which the frame has no object but still hands out the
    // bytes through UnreadEmbeddedData.
    document.Frame->FrameParams()->SetConnectionType(WLSCon_Data);
    document.Frame->FrameProperties()->SetStreamProperty(TWClass_SObjectFrameProperties::PropBorholeData,
                                                         std::make_unique<TBorlexStream>(truncated));
    document.Frame->CheckPropertyValues();
    EXPECT_EQ(document.Frame->DATA_FirstObject(), nullptr);
    EXPECT_EQ(document.Frame->UnreadEmbeddedData(), truncated);

    // Calculated twice on purpose: a message added on every run would be counted 2 times below
    // instead of once.
    document.Graphic->CALC_Initialization();
    document.Graphic->CALC_Initialization();
    const QStringList& errors = document.Graphic->ExceptionStack;
    EXPECT_EQ(errors.count(LocalizedString(2014)), 1) << errors.join(u'\n').toStdString();
    EXPECT_EQ(errors.count(LocalizedString(1631)), 1) << errors.join(u'\n').toStdString();
    // The first place of message 2014 is also the last line, so it follows message 1631. On an
    // empty list both sides would be -1 and the check would pass, so it relies on the counts
    // above.
    EXPECT_EQ(errors.indexOf(LocalizedString(2014)), errors.size() - 1);
    EXPECT_EQ(document.Frame->FrameParams()->ConnectionType(), WLSCon_Data);

    const QString first = folder.filePath(u"first.WGF"_s);
    const std::unique_ptr<TWClass_Graphic> loaded = document.Reloaded(first);
    TWClass_SObjectFrame* frame = TFrameGraphic::FirstFrame(*loaded);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->FrameProperties()->BorholeData(), nullptr);
    EXPECT_EQ(frame->FrameProperties()->BorholeData()->Data(), truncated);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), WLSCon_Data);
    // The first file was written by the original document, the second by its reloaded copy. Equal
    // bytes show that a load and a save change nothing in the file, the unreadable object
    // included.
    const QString second = folder.filePath(u"second.WGF"_s);
    loaded->SaveToFile(second);
    EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(first));
}

// A linked frame follows its project and object to their copy: the measuring point's id takes
// the new project and location number; with the project alone, only the project.
TEST(SingleObjectFrameConnection, ALinkedFrameFollowsItsCopiedProjectAndObject)
{
    // The first two fields go into the change; the last two are what the frame must hold
    // afterwards.
    struct TCase
    {
        int32_t OldLocation;
        int32_t NewLocation;
        int16_t Location;
        QString INVID;
    };
    // The frame starts with location 12 and PRJ0010012BK1001, which is PRJ001, 0012 and BK1001.
    // Moving 12 to 34 gives PRJ002, 0034 and BK1001. With -1 for both locations only the project
    // part changes, and 0012 stays.
    const TCase cases[] = {
        {12, 34, 34, u"PRJ0020034BK1001"_s},
        {-1, -1, 12, u"PRJ0020012BK1001"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.INVID.toStdString());
        const TFrameGraphic document(false);
        TWClass_SObjectFrameParams* params = document.Frame->FrameParams();
        params->SetConnectionType(WLSCon_Link);
        params->ProjectParams()->SetPrjID(u"PRJ001"_s);
        params->ProjectParams()->SetPrjDatabaseName(u"Old"_s);
        params->SetLocationID(12);
        params->SetINVID(u"PRJ0010012BK1001"_s);
        auto change = TW_Borlex::CreateRoot<TWClass_DocumentLinksChangeInfo>();
        change->SetDstDatabasename(u"New"_s);
        change->SetSrcProjectID(u"PRJ001"_s);
        change->SetDstProjectID(u"PRJ002"_s);
        change->SetSrcObjectID(c.OldLocation);
        change->SetDstObjectID(c.NewLocation);
        document.Graphic->ChangeInternalDocumentLinks(*change);
        EXPECT_EQ(params->ProjectParams()->PrjID(), u"PRJ002"_s);
        EXPECT_EQ(params->ProjectParams()->PrjDatabaseName(), u"New"_s);
        EXPECT_EQ(params->LocationID(), c.Location);
        EXPECT_EQ(params->INVID(), c.INVID);
        EXPECT_TRUE(document.Frame->DATA_HasConnectedObject(u"PRJ002"_s, c.Location));
    }
    // A frame of another project, and one that keeps its data, are left alone.
    const TFrameGraphic other(false);
    // Each of the two rounds breaks one condition only. First the frame is linked but names
    // PRJ009, not the source PRJ001; then it names PRJ001 but is a data frame.
    TWClass_SObjectFrameParams* params = other.Frame->FrameParams();
    params->SetConnectionType(WLSCon_Link);
    params->ProjectParams()->SetPrjID(u"PRJ009"_s);
    auto change = TW_Borlex::CreateRoot<TWClass_DocumentLinksChangeInfo>();
    change->SetSrcProjectID(u"PRJ001"_s);
    change->SetDstProjectID(u"PRJ002"_s);
    other.Graphic->ChangeInternalDocumentLinks(*change);
    EXPECT_EQ(params->ProjectParams()->PrjID(), u"PRJ009"_s);
    params->SetConnectionType(WLSCon_Data);
    params->ProjectParams()->SetPrjID(u"PRJ001"_s);
    other.Graphic->ChangeInternalDocumentLinks(*change);
    EXPECT_EQ(params->ProjectParams()->PrjID(), u"PRJ001"_s);
}

// An object the document made itself is linked into the frame without its database.
TEST(SingleObjectFrameConnection, AnObjectOfTheDocumentIsLinkedDirectly)
{
    const TFrameGraphic document(false);
    const std::unique_ptr<TWClass_BorlexObject> object = TestBorehole();
    // Only the database name and the object are passed in, so the project PRJ001 and location 42
    // expected below come from the object itself.
    document.Frame->DATA_ConnectDSCalcObject(u"One"_s, object.get());
    const TWClass_SObjectFrameParams* params = document.Frame->FrameParams();
    EXPECT_EQ(params->ConnectionType(), WLSCon_Link);
    EXPECT_EQ(params->ProjectParams()->PrjDatabaseName(), u"One"_s);
    EXPECT_EQ(params->ProjectParams()->PrjID(), u"PRJ001"_s);
    EXPECT_EQ(params->LocationID(), 42);
    ASSERT_NE(document.Frame->DATA_FirstObject(), nullptr);
    // The frame hands back the very same object, not a copy, so the object has to outlive the
    // frame's use of it.
    EXPECT_EQ(document.Frame->DATA_FirstObject()->LoadedObject(), object.get());
    EXPECT_TRUE(document.Frame->DATA_HasConnectedObject(u"PRJ001"_s, 42));
    // The frame holds no log, so no master element gives an elevation.
    double elevation = 0;
    int32_t start = 0;
    EXPECT_FALSE(document.Frame->DATA_GetElevationInfo(elevation, start));
    // Locals are destroyed in reverse order, so the object goes before the document. The frame is
    // cleared here while its object still exists.
    document.Frame->DATA_Clear(true);
}

// A frame linked to an object of a query result loads it from the project's database on every
// calculation; a stopped server gives the document one error and the frame no object.
TEST_P(FrameDatabase, ALinkedFrameLoadsItsObjectAndAStoppedServerGivesOneError)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    const TSectionHooksScope hooks;
    TWClass_Graphic& graphic = *Document->Graphic;
    auto* frame = graphic.GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    frame->SetElementPosition(0, 0, 500, 500);
    const auto result = ResultOf({u"S1"_s});
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result->Objects()->Item(0), nullptr, 0));
    const TWClass_SObjectFrameParams* params = frame->FrameParams();
    EXPECT_EQ(params->ConnectionType(), WLSCon_Link);
    EXPECT_EQ(params->LocationID(), 1);
    EXPECT_EQ(params->ProjectParams()->PrjID(), u"SEC001"_s);
    ASSERT_NE(frame->DATA_FirstObject(), nullptr);
    EXPECT_EQ(frame->DATA_GetObjectName(0), u"S1"_s);
    EXPECT_TRUE(frame->DATA_HasData());
    EXPECT_TRUE(graphic.HasJoinedLoc(u"SEC001"_s, 1));
    QString projectID;
    int32_t location = 0;
    // The hook resolves the same node by itself and must arrive at the project and location the
    // frame took from it.
    EXPECT_TRUE(IBorlexSingleFrameServices::Current().LocationOfNode(*result->Objects()->Item(0), projectID,
                                                                     location));
    EXPECT_EQ(projectID, u"SEC001"_s);
    EXPECT_EQ(location, 1);

    graphic.CALC_Initialization();
    EXPECT_TRUE(graphic.ExceptionStack.isEmpty()) << graphic.ExceptionStack.join(u'\n').toStdString();
    ASSERT_NE(frame->DATA_FirstObject(), nullptr);
    EXPECT_EQ(frame->DATA_FirstObject()->LoadedObject()->ObjectID(), 1);

    // A project the result does not list connects nothing and leaves the frame cleared.
    auto unknown = TW_Borlex::CreateRoot<TWClass_WQResult>();
    unknown->Objects()->AddLocationObject(u"XYZ001"_s, 1, u"X"_s);
    EXPECT_FALSE(frame->DATA_ConnectDataClass(unknown->Objects()->Item(0), nullptr, 0));
    // A failed connect is not without effect: the link to S1 made earlier is gone as well.
    EXPECT_EQ(params->ConnectionType(), WLSCon_Empty);
    // Links the frame again, this time from the whole result instead of one node, so that the part
    // with the stopped server starts from a working link.
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));

    // SQLite has no server to stop: its case ends here.
    if (!StopServerSession())
        return;
    // Empties the stack so that the lines checked below come from the next calculation alone.
    graphic.EXCEPTION_ClearStack();
    graphic.CALC_Initialization();
    EXPECT_EQ(frame->DATA_FirstObject(), nullptr);
    // Only the object is lost when the load fails; the frame keeps its link.
    EXPECT_EQ(params->ConnectionType(), WLSCon_Link);
    // Has to be an ASSERT, since last() below must not be called on an empty list.
    ASSERT_FALSE(graphic.ExceptionStack.isEmpty());
    // The lines of one error: its last line once.
    EXPECT_EQ(graphic.ExceptionStack.count(graphic.ExceptionStack.last()), 1)
        << graphic.ExceptionStack.join(u'\n').toStdString();
}

// Runs each test of the suite once per backend.
INSTANTIATE_TEST_SUITE_P(Backends, FrameDatabase,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             // GoogleTest needs a unique suffix of letters, digits or underscores
                             // for each value, so a backend's name must keep to that.
                             return std::string(TestBackendName(info.param));
                         });
