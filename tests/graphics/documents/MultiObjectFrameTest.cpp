/*
 * Checks the frame that shows several objects: connecting, appending, clearing and relinking
 * results, storing a layout without its objects, the quick setting for the start elevation, and
 * the common elevation worked out from loaded boreholes. The first tests need no database, because
 * a result carries only idents, names and the project's database name. The database tests store
 * three boreholes, connect them by the same kind of result and let the frame load them when they
 * are asked for. Elements inside the frame name the objects they use, and these decide which
 * ground levels count for the elevation, so the elements have to be added before the frame is
 * connected to them.
 */
#include "BoreholeLogStore.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_FakeGraphic.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MObjectFrameElevation.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_MFrameStartElevation.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MultiObjectFrameTestCases {

// An element inside the frame that shows the frame objects of the numbers it is given, and can be
// told to fail while it is written.
class TTestFrameElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestFrameElement)

public:
    // Object numbers count from 1, and 0 stands for all objects of the frame. They are not the
    // indexes that DATA_GetObject takes, which begin at 0.
    std::vector<int32_t> UsedObjects;
    // Makes the next save fail inside the frame, after the base class has done its own preparation
    // for storing.
    bool FailStore = false;
    // Run-time: how often the element was calculated.
    int Calculated = 0;
    void CalcDraw(TWO_DeviceContext& calcDC) override
    {
        ++Calculated;
        TWClass_GraphicElementar::CalcDraw(calcDC);
    }
    void MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers) override
    {
        // Appends and leaves what is already in the list, because the frame may gather the numbers
        // of several elements in one list.
        objectNumbers.insert(objectNumbers.end(), UsedObjects.begin(), UsedObjects.end());
    }
    void BeforeTGStore() override
    {
        TWClass_GraphicElementar::BeforeTGStore();
        if (FailStore)
            throw EBorlexError::CreateStr(u"write failed"_s);
    }
};
BORLEX_CLASS_IMPL(TTestFrameElement, TWClass_GraphicElementar)

// A result of the locations of the project (numbers 1..count, named B1..) in the database "One".
std::unique_ptr<TWClass_WQResult> Locations(const QString& projectID, int count, int first = 1)
{
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    // Numbers run from first to first + count - 1: a count of 2 from 7 gives the locations 7 and
    // 8, named B7 and B8.
    for (int number = first; number < first + count; ++number)
        result->Objects()->AddLocationObject(projectID, number, u"B%1"_s.arg(number));
    // Ties the project to its database name. The frame takes this entry over with the objects, and
    // the database tests find their database through it.
    result->CheckAddProject(projectID, u"One"_s);
    return result;
}

// The idents in the frame's own order, so that a comparison covers the sequence as well as the
// content.
QStringList Idents(const TWClass_MObjectFrame& frame)
{
    QStringList idents;
    frame.DATA_GetObjectIDs(idents);
    return idents;
}

std::unique_ptr<TWClass_MObjectFrame> NewFrame()
{
    return TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
}

TEST(MultiObjectFrame, ConnectingAResultTakesItsObjectsAndAnEmptyOneIsRefused)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* frame = graphic->Add(NewFrame());
    // The icon follows the state of the frame: 248 while it is empty, 126 with locations, 240 with
    // locations and measuring points mixed.
    EXPECT_EQ(frame->GetIconImageIndex(), 248);
    EXPECT_FALSE(frame->DATA_HasData());
    EXPECT_EQ(frame->DATA_GetFirstObjectIdent(), QString());

    auto three = Locations(u"P00001"_s, 3);
    ASSERT_TRUE(frame->DATA_ConnectDataClass(three.get(), nullptr, 0));
    EXPECT_EQ(frame->DATA_ObjectCount(), 3);
    EXPECT_EQ(frame->GetIconImageIndex(), 126);
    EXPECT_TRUE(frame->DATA_HasData());
    EXPECT_EQ(frame->DATA_GetFirstObjectIdent(), u"P000010001???000"_s);
    // Names are asked by object number: 2 gives "B2", while 0 and the number 4 past the end give
    // fixed texts. The object itself is asked by index, so with three objects index 3 is already
    // outside and gives null.
    EXPECT_EQ(frame->DATA_GetObjectName(0), LocalizedString(3317));
    EXPECT_EQ(frame->DATA_GetObjectName(2), u"B2"_s);
    EXPECT_EQ(frame->DATA_GetObjectName(4), LocalizedString(1059));
    EXPECT_EQ(frame->DATA_GetObject(3), nullptr);

    // An empty result leaves the frame as it was; so does anything that is no result.
    auto empty = TW_Borlex::CreateRoot<TWClass_WQResult>();
    EXPECT_FALSE(frame->DATA_ConnectDataClass(empty.get(), nullptr, 0));
    EXPECT_FALSE(frame->DATA_ConnectDataClass(nullptr, nullptr, 0));
    EXPECT_FALSE(frame->DATA_ConnectDataClass(frame->FrameParams(), nullptr, 0));
    EXPECT_EQ(Idents(*frame),
              QStringList({u"P000010001???000"_s, u"P000010002???000"_s, u"P000010003???000"_s}));

    // A mixed result shows its own icon.
    auto mixed = Locations(u"P00001"_s, 1);
    mixed->Objects()->AddMesPointObject(u"P000010001GWM001"_s, u"M1"_s);
    ASSERT_TRUE(frame->DATA_ConnectDataClass(mixed.get(), nullptr, 0));
    EXPECT_EQ(frame->GetIconImageIndex(), 240);
}

TEST(MultiObjectFrame, AppendingKeepsTheObjectsAndTheQueryParameters)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* frame = graphic->Add(NewFrame());
    // The query is added before any data, so it has to survive both the first connection, made
    // with the keeping flag, and the appending one.
    TWClass_WQSingleQuery* query = frame->FrameSingleQueries()->AddSingleQuery();
    query->SetQueryName(u"Master"_s);
    auto first = Locations(u"P00001"_s, 2);
    ASSERT_TRUE(frame->DATA_ConnectDataClass(first.get(), nullptr, frclco_KeepFrameQueryParams));
    // Locations 2 and 3 of another project. Number 2 now occurs in both projects and both stay,
    // since the project is part of the ident.
    auto more = Locations(u"P00002"_s, 2, 2);
    ASSERT_TRUE(frame->DATA_ConnectDataClass(more.get(), nullptr, frclco_AppendData));
    EXPECT_EQ(Idents(*frame), QStringList({u"P000010001???000"_s, u"P000010002???000"_s,
                                           u"P000020002???000"_s, u"P000020003???000"_s}));
    EXPECT_EQ(frame->FrameElements()->ProjectCount(), 2);
    EXPECT_EQ(frame->FrameSingleQueries()->Count(), 1);

    // Without appending the new result replaces the objects.
    ASSERT_TRUE(frame->DATA_ConnectDataClass(more.get(), nullptr, 0));
    EXPECT_EQ(Idents(*frame), QStringList({u"P000020002???000"_s, u"P000020003???000"_s}));
}

TEST(MultiObjectFrame, ClearingReturnsToResultObjects)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* frame = graphic->Add(NewFrame());
    auto three = Locations(u"P00001"_s, 3);
    ASSERT_TRUE(frame->DATA_ConnectDataClass(three.get(), nullptr, 0));
    // A selection and a database connection are set up first, so that clearing has something to
    // reset besides the objects.
    frame->FrameParams()->CurrentSelectedObjectINVID = u"P000010002???000"_s;
    frame->SetDATA_DatabaseConnected(true);
    EXPECT_TRUE(frame->DATA_DatabaseConnected());
    frame->DATA_Clear(true);
    EXPECT_EQ(frame->DATA_ObjectCount(), 0);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), WLMCon_ResultObjects);
    EXPECT_EQ(frame->DATA_GetSelectedObjectINVID(), QString());
    EXPECT_EQ(frame->FrameElements()->ProjectCount(), 0);
    EXPECT_EQ(frame->GetIconImageIndex(), 248);
    // Without objects the icon shows the kind of connection: 330 for a project, 147 for a
    // database. The project connection is switched off before the other one is tried.
    frame->SetDATA_ProjectConnected(true);
    EXPECT_EQ(frame->GetIconImageIndex(), 330);
    frame->SetDATA_ProjectConnected(false);
    frame->SetDATA_DatabaseConnected(true);
    EXPECT_EQ(frame->GetIconImageIndex(), 147);

    // Both kinds of link are refused until the frame is told to allow them all.
    EXPECT_FALSE(frame->DATA_AllowDatabaseConnection());
    EXPECT_FALSE(frame->DATA_AllowProjectConnection());
    frame->DATA_AllowAllLinkTypes();
    EXPECT_TRUE(frame->DATA_AllowDatabaseConnection());
    EXPECT_TRUE(frame->DATA_AllowProjectConnection());
}

TEST(MultiObjectFrame, RelinkingMovesTheObjectsOfTheOldProject)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* frame = graphic->Add(NewFrame());
    auto result = Locations(u"030164"_s, 1);
    // A second project that the change does not name, to show that its idents and its database
    // name stay untouched.
    result->Objects()->AddLocationObject(u"030200"_s, 5, u"Other"_s);
    result->CheckAddProject(u"030200"_s, u"One"_s);
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));

    auto change = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    change->SetPVString(1, u"Two"_s);
    change->SetPVString(2, u"030164"_s);
    change->SetPVString(3, u"030999"_s);
    frame->ChangeInternalDocumentLinks(*change);
    EXPECT_EQ(Idents(*frame), QStringList({u"0309990001???000"_s, u"0302000005???000"_s}));
    EXPECT_EQ(frame->FrameElements()->ProjectAt(0)->GetPVString(1), u"030999"_s);
    EXPECT_EQ(frame->FrameElements()->ProjectAt(0)->GetPVString(7), u"Two"_s);
    EXPECT_EQ(frame->FrameElements()->ProjectAt(1)->GetPVString(7), u"One"_s);
    // The moved object is found under its new ident.
    EXPECT_NE(frame->FrameElements()->Objects()->FindLocationObject(u"030999"_s, 1), nullptr);

    // Without a new project id only the database name changes.
    change->SetPVString(3, QString());
    change->SetPVString(1, u"Three"_s);
    frame->ChangeInternalDocumentLinks(*change);
    EXPECT_EQ(Idents(*frame), QStringList({u"0309990001???000"_s, u"0302000005???000"_s}));
    EXPECT_EQ(frame->FrameElements()->ProjectAt(0)->GetPVString(7), u"Three"_s);
    EXPECT_EQ(frame->FrameElements()->ProjectAt(1)->GetPVString(7), u"Three"_s);
}

// A layout saved while the frame shows objects stores none, and the open layout keeps them, also
// when the write fails.
TEST(MultiObjectFrame, ALayoutIsStoredWithoutObjects)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    auto three = Locations(u"P00001"_s, 3);
    ASSERT_TRUE(frame->DATA_ConnectDataClass(three.get(), nullptr, 0));
    // The connection and the project id are set as well, because a stored layout must lose them
    // together with the objects.
    frame->SetDATA_ProjectConnected(true);
    frame->FrameParams()->ProjectParams()->SetPrjID(u"P00001"_s);

    const QByteArray bytes = layout->SaveToBytes();
    auto reloaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reloaded->LoadFromBytes(bytes);
    ASSERT_EQ(reloaded->GraphicObjects()->Count(), 1);
    const auto* stored =
        dynamic_cast<const TWClass_MObjectFrame*>(reloaded->GraphicObjects()->CollectionItemClass(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->DATA_ObjectCount(), 0);
    EXPECT_EQ(stored->FrameParams()->ConnectionType(), WLMCon_ResultObjects);
    EXPECT_EQ(stored->FrameParams()->ProjectParams()->PrjID(), QString());
    EXPECT_EQ(stored->FrameElements()->ProjectCount(), 0);

    // The open frame must look as before the save: what is left out of the stream may not be
    // missing in the document the user goes on with.
    EXPECT_EQ(frame->DATA_ObjectCount(), 3);
    EXPECT_TRUE(frame->DATA_ProjectConnected());
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), u"P00001"_s);

    auto element = TW_Borlex::CreateRoot<TTestFrameElement>();
    // The error comes while the frame's children are being written, that is in the middle of the
    // save. The objects, the project entry and the connection have to be back although the save
    // ends by an exception.
    element->FailStore = true;
    frame->Add(std::move(element));
    EXPECT_THROW(layout->SaveToBytes(), EBorlexError);
    EXPECT_EQ(Idents(*frame),
              QStringList({u"P000010001???000"_s, u"P000010002???000"_s, u"P000010003???000"_s}));
    EXPECT_EQ(frame->FrameElements()->ProjectCount(), 1);
    EXPECT_TRUE(frame->DATA_ProjectConnected());
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), u"P00001"_s);

    // A graphic (no layout) keeps its objects in the stream.
    frame->Children()->FreeAll();
    layout->SetIsLayout(false);
    auto kept = TW_Borlex::CreateRoot<TWClass_Graphic>();
    kept->LoadFromBytes(layout->SaveToBytes());
    const auto* keptFrame =
        dynamic_cast<const TWClass_MObjectFrame*>(kept->GraphicObjects()->CollectionItemClass(0));
    ASSERT_NE(keptFrame, nullptr);
    EXPECT_EQ(keptFrame->DATA_ObjectCount(), 3);
}

// ---- The start-elevation quick setting

TEST(MultiObjectFrameQuickView, TheStartElevationSettingIsAStoredSelectorOfItsOwn)
{
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_MFrameStartElevation>();
    // The number must lead to this very class and not to the base class given for unknown numbers,
    // or a stored setting could not be read back as what it was.
    EXPECT_EQ(&TW_ClassRegistry::Current().BorlexClassOrBase(913),
              &TWClass_QVC_MFrameStartElevation::StaticClass());
    EXPECT_EQ(setting->StartElevation(), 0);
    EXPECT_EQ(setting->GetUserClassName(), LocalizedString(4241));
    EXPECT_EQ(setting->ClassImageIndex(), 199);
    // The same number goes along with a changed setting when it is handed to the frame, as 203 in
    // the tests below.
    EXPECT_EQ(setting->ClassChangeMsg(), 203);
    EXPECT_EQ(setting->StateIndex, -1) << "no tree-list state of its own";

    // Negative, zero, fractional and large values are compared for exact equality, so the stream
    // may not round them.
    for (const double value : {-123.45, 0.0, 12.5, 99999.99}) {
        setting->SetStartElevation(value);
        auto reloaded = TW_Borlex::CreateRoot<TWClass_QVC_MFrameStartElevation>();
        reloaded->LoadFromBytes(setting->SaveToBytes());
        EXPECT_EQ(reloaded->StartElevation(), value);
        EXPECT_TRUE(reloaded->Compare_ClassIdenticalWith(setting.get())) << value;
    }
}

TEST(MultiObjectFrameQuickView, OnlyAFrameAlignedToAUsersStartElevationHandlesTheSetting)
{
    // Neither flag is enough alone: alignment without a user's start takes the elevation from the
    // objects, and a user's start without alignment is not used.
    const struct
    {
        bool Align;
        bool User;
        bool Handled;
    } cases[] = {
        {false, false, false},
        {true, false, false},
        {false, true, false},
        {true, true, true},
    };
    for (const auto& c : cases) {
        auto graphic = TW_FakeGraphic::Create();
        auto* frame = graphic->Add(NewFrame());
        frame->FrameElevation()->SetAlignElevation(c.Align);
        frame->FrameElevation()->SetUserStartElevation(c.User);
        frame->FrameElevation()->SetStartElevation(120.5);
        auto setting = TW_Borlex::CreateRoot<TWClass_QVC_MFrameStartElevation>();
        EXPECT_EQ(frame->QView_IAmQVClassHandler(setting.get()), c.Handled ? frame : nullptr)
            << c.Align << c.User;

        // Preparing copies the frame's start into the setting. When the frame does not handle it,
        // the setting keeps its initial 0 and not the frame's 120.5.
        EXPECT_EQ(frame->QView_PrepareConfigClass(setting.get()), c.Handled);
        EXPECT_EQ(setting->StartElevation(), c.Handled ? 120.5 : 0.0);

        setting->SetStartElevation(88.25);
        // The way back: a handled change puts 88.25 into the frame, a refused one leaves 120.5
        // there.
        frame->QView_DoPropChange(setting.get(), 203);
        EXPECT_EQ(frame->FrameElevation()->StartElevation(), c.Handled ? 88.25 : 120.5);
        double aligned = 0;
        // The frame has no objects here. A user's start elevation is available without loading
        // anything.
        EXPECT_EQ(frame->DATA_FrameElevation(aligned), c.Handled);
        if (c.Handled) {
            EXPECT_EQ(aligned, 88.25) << "the elements align to the new start";
        }
    }
    // Other settings are not the start elevation's: a frame without depth elements takes no
    // vertical scale, nor anything that is no setting.
    auto graphic = TW_FakeGraphic::Create();
    auto* frame = graphic->Add(NewFrame());
    // With both flags on this frame would handle its own setting, so the refusals below come from
    // the class of what is handed in.
    frame->FrameElevation()->SetAlignElevation(true);
    frame->FrameElevation()->SetUserStartElevation(true);
    auto vertical = TW_Borlex::CreateRoot<TWClass_QVC_ScaleParamsVerScale>();
    EXPECT_EQ(frame->QView_IAmQVClassHandler(vertical.get()), nullptr);
    EXPECT_EQ(frame->QView_IAmQVClassHandler(nullptr), nullptr);
    EXPECT_EQ(frame->QView_IAmQVClassHandler(frame->FrameElevation()), nullptr);
    EXPECT_FALSE(frame->QView_PrepareConfigClass(nullptr));
    EXPECT_NO_THROW(frame->QView_DoPropChange(nullptr, 203));
}

TEST(MultiObjectFrameQuickView, TheLayoutsQuickViewFillsTheSettingFromTheFrameAndHandsAChangeBack)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    frame->FrameElevation()->SetAlignElevation(true);
    frame->FrameElevation()->SetUserStartElevation(true);
    frame->FrameElevation()->SetStartElevation(310.75);
    layout->QVClasses()->AddQVClass(TWClass_QVC_MFrameStartElevation::ClassNumber);

    // The offered class survives the layout's stream.
    auto reloaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reloaded->LoadFromBytes(layout->SaveToBytes());
    ASSERT_EQ(reloaded->QVClasses()->Count(), 1);
    EXPECT_EQ(reloaded->QVClasses()->QVClass(0)->QVClassID(), 913);

    // An element of the frame (a class of this test only: the stream above does not know it).
    auto* element = frame->Add(TW_Borlex::CreateRoot<TTestFrameElement>());
    // Builds the live selectors from the classes the layout offers and fills each from the element
    // that handles it, here with the frame's 310.75.
    layout->QView_RefreshClasses();
    TWClass_QVConfigs* live = layout->QVLiveSelectors();
    ASSERT_EQ(live->Count(), 1);
    auto* setting = dynamic_cast<TWClass_QVC_MFrameStartElevation*>(live->Selector(0));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->StartElevation(), 310.75);
    // The layout finds the handler by asking its elements, and it is the same frame that filled
    // the setting.
    EXPECT_EQ(layout->QView_GetQVClassHandler(*setting), frame);

    setting->SetStartElevation(-4.5);
    // Counted just before the change, so that calculations made by the steps above are not taken
    // for its effect.
    const int calculated = element->Calculated;
    layout->QView_DoPropChange(*setting, setting->ClassChangeMsg());
    EXPECT_EQ(frame->FrameElevation()->StartElevation(), -4.5);
    EXPECT_GT(element->Calculated, calculated) << "the frame's elements are calculated again";

    // A frame on the automatic start offers no setting: the quick view drops it.
    frame->FrameElevation()->SetUserStartElevation(false);
    layout->QView_RefreshClasses();
    EXPECT_EQ(live->Count(), 0);
}

// Three boreholes of P00001 with the ground levels 45.30, 44.10 and 47.80 m in the database "One".
class MultiObjectFrameDatabase : public RegisteredDatabaseTest
{
protected:
    // Fills the tables over a connection of its own, then opens the same database through the
    // application and connects the three locations. It gives false with the reason in FWhyNot when
    // the backend cannot be used; the frame and the graphic are then still null.
    bool Open()
    {
        QString whyNot;
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        if (!setup) {
            FWhyNot = whyNot;
            return false;
        }
        BoreholeLogStore::PrepareBoreholeDatabase(*setup, {}, {u"A-1"_s, u"anna"_s, u"Site"_s});
        const QStringList levels{u"45.30"_s, u"44.10"_s, u"47.80"_s};
        for (int number = 1; number <= 3; ++number) {
            // The number is used twice, plain as LOCID and padded to four digits in the ident: 2
            // gives LOCID 2 and "P000010002BOH000".
            setup->ExecuteSQL(
                u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES "
                "('P00001', %1, 'BOREHOLE', 'P00001%2BOH000', 'B%1')"_s.arg(number)
                    .arg(number, 4, 10, QChar(u'0')));
            // ZCOORDB takes the ground level that the elevation tests expect. The list begins at 0
            // and the boreholes at 1, so borehole 2 gets 44.10.
            setup->ExecuteSQL(
                u"INSERT INTO BORLEX_LOC_BHHEAD (PRJ_ID, LOCID, RECID, LONGNAME, ZCOORDB) VALUES "
                "('P00001', %1, 1, 'B%1', %2)"_s.arg(number)
                    .arg(levels.at(number - 1)));
        }
        // Closes the setup connection before the application opens the same database.
        setup.reset();
        TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
        // The name has to be the "One" that Locations gives to the project, or the frame would not
        // find this database.
        FDatabase = databases.OpenDB(u"One"_s, QString(), QString(), true);
        FGraphic = TW_FakeGraphic::Create();
        FFrame = FGraphic->Add(NewFrame());
        auto result = Locations(u"P00001"_s, 3);
        // An EXPECT and not an ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(FFrame->DATA_ConnectDataClass(result.get(), nullptr, 0));
        return FDatabase != nullptr;
    }

    // The frame takes the element over; the pointer given back is good until the frame's children
    // are freed.
    TTestFrameElement* AddElement(std::vector<int32_t> objects)
    {
        auto element = TW_Borlex::CreateRoot<TTestFrameElement>();
        element->UsedObjects = std::move(objects);
        return FFrame->Add(std::move(element));
    }

    QString FWhyNot;
    TWClass_Database* FDatabase = nullptr;
    // Owns the frame that FFrame points to, so both are usable only after Open and as long as this
    // graphic lives.
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    TWClass_MObjectFrame* FFrame = nullptr;
};

// Belongs at the start of each database test, since nothing of the fixture's graphic exists before
// it. A macro, so that it can leave the test body itself.
#define OPEN_OR_END()                                                                                        \
    if (!Open())                                                                                             \
    BORLEX_END_UNREACHABLE(GetParam(), FWhyNot)

TEST_P(MultiObjectFrameDatabase, TheObjectsLoadThroughTheCacheOnce)
{
    OPEN_OR_END();
    EXPECT_EQ(FFrame->DATA_Database(), FDatabase);
    EXPECT_EQ(FFrame->DATA_PJODatabase(), FDatabase->WDODatabase());
    // Index 1 is the second borehole, the one with the ground level 44.10.
    TWClass_LoadedBorlexObject* second = FFrame->DATA_GetObject(1);
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->Elevation(), 44.10);
    // The second request gives the same pointer and the cache counts one entry: an object is
    // loaded when it is first asked for, and the other two are not loaded along with it.
    EXPECT_EQ(FFrame->DATA_GetObject(1), second);
    EXPECT_EQ(FFrame->LoadedSVs()->Count(), 1);
    // Starts as true, so that the false below must have been written by the call.
    bool isMesPoint = true;
    QString mesPoint;
    QString invid;
    FFrame->DATA_GetObjectInvidInfo(1, isMesPoint, mesPoint, invid);
    EXPECT_FALSE(isMesPoint);
    EXPECT_EQ(mesPoint, QString());
    EXPECT_EQ(invid, second->ObjectINVID());
}

TEST_P(MultiObjectFrameDatabase, TheElevationIsTheHighestOfTheUsedObjects)
{
    OPEN_OR_END();
    TWClass_MObjectFrameElevation* options = FFrame->FrameElevation();
    double elevation = -1;
    // Alignment off: no common elevation.
    AddElement({0});
    // Makes the frame take up the present elements and options. It is called again after each
    // change of them, before the elevation is read.
    FFrame->DATA_ConnectToDrawElements();
    EXPECT_FALSE(FFrame->DATA_FrameElevation(elevation));
    EXPECT_FALSE(FFrame->CalcFrameElevation(elevation));

    options->SetAlignElevation(true);
    FFrame->DATA_ConnectToDrawElements();
    ASSERT_TRUE(FFrame->DATA_FrameElevation(elevation));
    // The element uses object 0, so all three levels count: the highest of 45.30, 44.10 and 47.80.
    EXPECT_DOUBLE_EQ(elevation, 47.80);

    // The element for all objects has to go, or the third borehole would still count.
    FFrame->Children()->FreeAll();
    AddElement({1});
    AddElement({2});
    FFrame->DATA_ConnectToDrawElements();
    ASSERT_TRUE(FFrame->DATA_FrameElevation(elevation));
    // Only the objects 1 and 2 are in use now, so the highest of 45.30 and 44.10 is taken; the
    // 47.80 of the third is left out.
    EXPECT_DOUBLE_EQ(elevation, 45.30);

    options->SetUserStartElevation(true);
    options->SetStartElevation(50.0);
    // The user's start counts at once, without connecting the elements again, and goes before the
    // levels of the objects.
    ASSERT_TRUE(FFrame->DATA_FrameElevation(elevation));
    EXPECT_DOUBLE_EQ(elevation, 50.0);
    options->SetUserStartElevation(false);

    // A changed start for the used objects recalculates the frame.
    FFrame->Children()->FreeAll();
    AddElement({3});
    // The start moves from 45.30 to the 47.80 of object 3, so the check reports a change and takes
    // the new value over. That is why the same check a few lines on finds nothing to do.
    EXPECT_TRUE(FFrame->CheckFrameElevationChange());
    ASSERT_TRUE(FFrame->DATA_FrameElevation(elevation));
    EXPECT_DOUBLE_EQ(elevation, 47.80);
    EXPECT_FALSE(FFrame->CheckFrameElevationChange());
}

TEST_P(MultiObjectFrameDatabase, WithoutALoadableObjectTheElevationIsNotFound)
{
    OPEN_OR_END();
    FFrame->FrameElevation()->SetAlignElevation(true);
    // Locations 7 and 8 are not in the database. Connecting succeeds nevertheless, since a result
    // is not compared with the tables before its objects are loaded.
    auto missing = Locations(u"P00001"_s, 2, 7);
    ASSERT_TRUE(FFrame->DATA_ConnectDataClass(missing.get(), nullptr, 0));
    AddElement({0});
    double elevation = -1;
    // True here means that alignment is on, not that a level was found: the value is 0, and
    // ElevationFound tells the difference. DATA_FrameElevation, in contrast, gives false in this
    // case.
    ASSERT_TRUE(FFrame->CalcFrameElevation(elevation));
    EXPECT_EQ(elevation, 0);
    EXPECT_FALSE(FFrame->ElevationFound());
    // During the calculation the failed loads are listed for the user.
    FGraphic->PrimaryCalc = true;
    FFrame->DATA_ConnectToDrawElements();
    EXPECT_FALSE(FGraphic->Exceptions.isEmpty());
    EXPECT_FALSE(FFrame->DATA_FrameElevation(elevation));
    EXPECT_EQ(elevation, 0);
}

TEST_P(MultiObjectFrameDatabase, AnObjectIdThatIsNoNumberIsAnErrorAndRecordedWhileCalculating)
{
    OPEN_OR_END();
    auto bad = TW_Borlex::CreateRoot<TWClass_WQResult>();
    // Given as a whole ident, with "AB12" in the place of the four-digit number, so the location
    // number cannot be read from it.
    bad->Objects()->AddLocationObject(u"P00001AB12???000"_s, u"Bad"_s);
    bad->CheckAddProject(u"P00001"_s, u"One"_s);
    ASSERT_TRUE(FFrame->DATA_ConnectDataClass(bad.get(), nullptr, 0));
    // Outside a calculation the error goes to the caller; while the graphic calculates, the same
    // request gives null and adds one entry to the graphic's list, so that the calculation can go
    // on.
    EXPECT_THROW(FFrame->DATA_GetObject(0), EBorlexError);
    // The object stays in the frame although it cannot be loaded.
    EXPECT_EQ(FFrame->DATA_ObjectCount(), 1);
    FGraphic->PrimaryCalc = true;
    EXPECT_EQ(FFrame->DATA_GetObject(0), nullptr);
    EXPECT_EQ(FGraphic->Exceptions.size(), 1);
}

// Runs the database tests once, on SQLite, with the backend's name as the ending of each test
// name.
INSTANTIATE_TEST_SUITE_P(Backends, MultiObjectFrameDatabase, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace MultiObjectFrameTestCases
