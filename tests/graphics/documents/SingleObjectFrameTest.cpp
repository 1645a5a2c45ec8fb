/*
 * Checks how a single-object frame stores, reloads, links and drops its object, and how it turns
 * into a multi-object frame and back. The round trips start from TFrameDocument, which builds a
 * graphic or a layout in memory; Reloaded writes it to a file and reads that into a second
 * document, so saved and loaded frames can be compared. The state followed through the tests is
 * the connection type in the frame's parameters: it decides whether the frame counts as holding
 * data, as linked by IDs or as empty. The other tests build frames or parameters directly, without
 * a file.
 */
#include "ObjectTestSupport.h"

#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_ObjectFrameLinkOptions.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/documents/document/TW_SObjectFrameProperties.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "logdata/TW_ScaleParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SingleObjectFrameTestDetail {

// A document with one single-object frame holding a rectangle, the frame keeping a borehole.
struct TFrameDocument
{
    // Apart from the layout flag both variants get the same content, so one fixture serves the
    // graphic and the layout test.
    explicit TFrameDocument(bool layout)
    {
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Graphic->SetIsLayout(layout);
        Frame = Graphic->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
        Frame->SetElementPosition(100, 100, 1000, 2000);
        // The rectangle spans 200 to 300 in both directions and so lies inside the frame, which
        // spans 100 to 1100 across and 100 to 2100 down.
        Frame->Children()->AddClassToCollection<TWClass_DrawRectangle>()->SetElementPosition(200, 200, 100,
                                                                                             100);
        // Setting the object also switches the connection to WLSCon_Data; the tests expect that
        // type without setting it themselves.
        Frame->DATA_SetDataObject(TestBorehole(), QString());
    }

    // Saves the document and reads the file into a new root that the caller owns. The two
    // documents share no elements, so Frame still refers to the saved one and the loaded frame has
    // to be fetched with FirstFrame.
    std::unique_ptr<TWClass_Graphic> Reloaded(const QString& fileName) const
    {
        Graphic->SaveToFile(fileName);
        auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
        loaded->LoadFromFileExt(fileName, nullptr);
        return loaded;
    }

    // Gives null when the first element is of another class, which is why callers assert the
    // result before using it.
    static TWClass_SObjectFrame* FirstFrame(const TWClass_Graphic& graphic)
    {
        return dynamic_cast<TWClass_SObjectFrame*>(graphic.GraphicObjects()->ElementAt(0));
    }

    std::unique_ptr<TWClass_Graphic> Graphic;
    // Points into Graphic, which owns the frame, so it must not be used after Graphic is gone.
    TWClass_SObjectFrame* Frame = nullptr;
};

} // namespace SingleObjectFrameTestDetail

using namespace SingleObjectFrameTestDetail;

TEST(SingleObjectFrame, IsTheRegisteredClassOfItsNumber)
{
    // The comparison is by address: the registry has to return the class's own static descriptor,
    // not an equal copy.
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(137), &TWClass_SObjectFrame::StaticClass());
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(136), &TWClass_SObjectFrameParams::StaticClass());
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(192),
              &TWClass_SObjectFrameProperties::StaticClass());
    // Created as a root, the frame belongs to no graphic, yet its basic data and parameters must
    // already exist because they are used here without a check.
    auto frame = TW_Borlex::CreateRoot<TWClass_SObjectFrame>();
    EXPECT_EQ(frame->Basic()->Ident(), WLOT_SObjectFrame);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), WLSCon_Empty);
    EXPECT_EQ(frame->DATA_ObjectCount(), 0);
    // The icon follows the state of the frame: 247 here without a connection, 97 with the borehole
    // embedded, 249 for a link, 250 once the link has an INVID and 330 for a project connection.
    EXPECT_EQ(frame->GetIconImageIndex(), 247);
    EXPECT_EQ(frame->TreeViewUI_DefaultClass(), frame->FrameParams());
    EXPECT_EQ(frame->INFO_GetScaleParams(), frame->FrameParams()->ScaleParams());
}

// The graphic file carries the object: it is back after a reload without any database.
TEST(SingleObjectFrame, ADataFrameOfAGraphicKeepsItsObjectInTheFile)
{
    QTemporaryDir folder;
    const TFrameDocument document(false);
    EXPECT_EQ(document.Frame->GetIconImageIndex(), 97);
    const std::unique_ptr<TWClass_Graphic> loaded = document.Reloaded(folder.filePath(u"frame.WGF"_s));
    TWClass_SObjectFrame* frame = TFrameDocument::FirstFrame(*loaded);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), WLSCon_Data);
    const TWClass_LoadedBorlexObject* first = frame->DATA_FirstObject();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->LoadedObject()->ProjectID(), u"PRJ001"_s);
    EXPECT_EQ(first->LoadedObject()->ObjectID(), 42);
    // The index does not select anything: 5 is far beyond the single object and still gives the
    // first one.
    EXPECT_EQ(frame->DATA_GetObject(5), first);
    EXPECT_EQ(frame->DATA_ObjectCount(), 1);
    EXPECT_EQ(frame->ChildCount(), 1);
    // The document that was saved still has its connection and its object.
    EXPECT_EQ(document.Frame->FrameParams()->ConnectionType(), WLSCon_Data);
    EXPECT_NE(document.Frame->DATA_FirstObject(), nullptr);
}

// A layout never keeps an object: it is written without connection and without the object.
TEST(SingleObjectFrame, TheSameFrameInALayoutIsStoredEmpty)
{
    QTemporaryDir folder;
    const TFrameDocument document(true);
    const std::unique_ptr<TWClass_Graphic> loaded = document.Reloaded(folder.filePath(u"frame.WLO"_s));
    TWClass_SObjectFrame* frame = TFrameDocument::FirstFrame(*loaded);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), WLSCon_Empty);
    EXPECT_EQ(frame->DATA_FirstObject(), nullptr);
    // The stored stream must be missing too, not just the object that would be read from it.
    EXPECT_EQ(frame->FrameProperties()->BorholeData(), nullptr);
    // Emptying concerns only what is written. Saving must leave the frame in memory with its
    // connection and its borehole.
    EXPECT_EQ(document.Frame->FrameParams()->ConnectionType(), WLSCon_Data);
    EXPECT_NE(document.Frame->DATA_FirstObject(), nullptr);
}

// An embedded object stream that ends early is dropped; the first calculation then leaves the
// frame without connection.
TEST(SingleObjectFrame, ABrokenEmbeddedObjectIsDroppedSilently)
{
    QTemporaryDir folder;
    const TFrameDocument document(false);
    const QString fileName = folder.filePath(u"frame.WGF"_s);
    document.Graphic->SaveToFile(fileName);
    auto frame = TW_Borlex::CreateRoot<TWClass_SObjectFrame>();
    TBorlexStream whole;
    TestBorehole()->SaveBorlexClassToStream(whole);
    // Two kinds of bad input: a valid stream cut to half its length, and bytes that never were an
    // object stream.
    for (const QByteArray& bytes : {whole.Data().left(whole.Data().size() / 2), QByteArray("garbage")}) {
        // Set again on each pass, so both inputs meet a frame that claims to hold data.
        frame->FrameParams()->SetConnectionType(WLSCon_Data);
        frame->FrameProperties()->SetStreamProperty(TWClass_SObjectFrameProperties::PropBorholeData,
                                                    std::make_unique<TBorlexStream>(bytes));
        frame->CheckPropertyValues();
        EXPECT_EQ(frame->DATA_FirstObject(), nullptr);
    }
    // The whole stream reads.
    frame->FrameProperties()->SetStreamProperty(TWClass_SObjectFrameProperties::PropBorholeData,
                                                std::make_unique<TBorlexStream>(whole.Data()));
    frame->CheckPropertyValues();
    // Shows that the bytes caused the losses above, and that a failed read does not stop a later
    // good one.
    EXPECT_NE(frame->DATA_FirstObject(), nullptr);

    // In a document: a data frame without object falls back to no connection when first calculated.
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* empty = graphic->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    empty->SetElementPosition(0, 0, 500, 500);
    empty->FrameParams()->SetConnectionType(WLSCon_Data);
    graphic->CALC_Initialization();
    EXPECT_EQ(empty->FrameParams()->ConnectionType(), WLSCon_Empty);
}

TEST(SingleObjectFrame, OnlyALinkedFrameHasAConnectedObject)
{
    const TFrameDocument document(false);
    TWClass_SObjectFrameParams* params = document.Frame->FrameParams();
    params->ProjectParams()->SetPrjID(u"PRJ001"_s);
    params->SetLocationID(42);
    // Project and location already match, but the connection is still WLSCon_Data from the
    // fixture, so matching IDs alone are not enough.
    EXPECT_FALSE(document.Frame->DATA_HasConnectedObject(u"PRJ001"_s, 42));
    params->SetConnectionType(WLSCon_Link);
    EXPECT_TRUE(document.Frame->DATA_HasConnectedObject(u"PRJ001"_s, 42));
    // The project ID is compared with regard to case, and the location number has to match as
    // well.
    EXPECT_FALSE(document.Frame->DATA_HasConnectedObject(u"prj001"_s, 42));
    EXPECT_FALSE(document.Frame->DATA_HasConnectedObject(u"PRJ001"_s, 43));
    EXPECT_EQ(document.Frame->GetObjName(), document.Frame->GetUserClassName() + u" PRJ001"_s);
    EXPECT_EQ(document.Frame->GetIconImageIndex(), 249);
    params->SetINVID(u"PRJ0010042BK1001"_s);
    EXPECT_EQ(document.Frame->GetIconImageIndex(), 250);
    EXPECT_EQ(document.Frame->DATA_GetFirstINVID(), u"PRJ0010042BK1001"_s);
    // Starts as false, so the true expected below can only come from the call.
    bool isMesPoint = false;
    QString mesPoint;
    QString invid;
    document.Frame->DATA_GetObjectInvidInfo(3, isMesPoint, mesPoint, invid);
    EXPECT_TRUE(isMesPoint);
    EXPECT_EQ(invid, u"PRJ0010042BK1001"_s);

    // The connected flags are the connection kinds; clearing empties the frame.
    EXPECT_FALSE(document.Frame->DATA_AllowProjectConnection());
    document.Frame->DATA_AllowAllLinkTypes();
    EXPECT_TRUE(document.Frame->DATA_AllowProjectConnection());
    EXPECT_TRUE(document.Frame->DATA_AllowDatabaseConnection());
    // Replaces the link. Switching it off again ends in WLSCon_Empty and does not bring the link
    // back.
    document.Frame->SetDATA_ProjectConnected(true);
    EXPECT_TRUE(document.Frame->DATA_ProjectConnected());
    EXPECT_EQ(document.Frame->GetIconImageIndex(), 330);
    document.Frame->SetDATA_ProjectConnected(false);
    EXPECT_EQ(params->ConnectionType(), WLSCon_Empty);
    // The connection is already empty here, but the INVID, the IDs and the object remain until
    // this call. The parameters are cleared in place: params is read again afterwards.
    document.Frame->DATA_Clear(true);
    EXPECT_EQ(params->INVID(), QString());
    EXPECT_EQ(params->ProjectParams()->PrjID(), QString());
    EXPECT_EQ(document.Frame->DATA_FirstObject(), nullptr);
    EXPECT_EQ(document.Frame->DATA_ObjectCount(), 0);
}

// A stored connection kind beyond the known ones reads as no connection.
TEST(SingleObjectFrame, AnUnknownConnectionKindReadsAsNone)
{
    auto params = TW_Borlex::CreateRoot<TWClass_SObjectFrameParams>();
    // Writes the raw byte past SetConnectionType, as a stored value would arrive, so the getter
    // itself has to map 9 to WLSCon_Empty.
    params->SetPVByte(TWClass_SObjectFrameParams::PropConnectionType, 9);
    EXPECT_EQ(params->ConnectionType(), WLSCon_Empty);
}

// With the class built, a multi-object frame turns into a single-object frame and back.
TEST(SingleObjectFrame, AMultiObjectFrameBecomesOneAndBack)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* source = graphic->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    source->SetElementPosition(1000, 100, 500, 500);
    source->Basic()->SetElementName(u"Frame A"_s);
    auto* member = source->Children()->AddClassToCollection<TWClass_DrawRectangle>();
    member->SetElementPosition(1100, 200, 100, 100);
    TWRect invalid;
    ASSERT_TRUE(graphic->ChangeFrame(source, invalid));
    // The new frame takes the old one's place at index 0 and is a different object, so it is
    // fetched again instead of going on with source.
    auto* single = dynamic_cast<TWClass_SObjectFrame*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->Basic()->Ident(), WLOT_SObjectFrame);
    EXPECT_EQ(single->Basic()->ElementName(), u"Frame A"_s);
    ASSERT_EQ(single->ChildCount(), 1);
    // Compares pointers: the rectangle is handed over, not copied, and member stays valid through
    // both changes.
    EXPECT_EQ(single->ChildAt(0), member);
    ASSERT_TRUE(graphic->ChangeFrame(single, invalid));
    auto* multi = dynamic_cast<TWClass_MObjectFrame*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->ChildAt(0), member);
}
