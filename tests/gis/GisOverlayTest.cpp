/*
 * Checks the small pictures shown beside map objects, from request to drawing, and the record a
 * layout keeps of them. A request of object IDs and screen points goes to ProcessOverlays of a
 * mini layout, which renders its page file, takes up or drops overlay objects and reports both
 * through the handlers of TEvents. The manager tests work from the other end: the fixture itself
 * plays the overlay control, keeps the handlers it is given and calls them directly. Both fixtures
 * open a registry scope before creating objects, because loading takes its classes from the
 * registry in scope.
 */
#include "GisTestSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_MetaClass.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_MiniLayout.h"
#include "gis/layout/TW_VEZO_OverlayManager.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "querymodel/TW_WQQuery.h"

#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisOverlayTestDetail {

// An empty layout page of width x height in 0.1 mm.
std::unique_ptr<TWClass_Graphic> MiniPage(int32_t width, int32_t height)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    // An inch is 254 of these units, so at 254 pixels per inch one unit becomes one pixel: a page
    // of 100 x 100 renders as 100 x 100 px.
    graphic->Page()->GetPageParams()->SetPageSizeX(width);
    graphic->Page()->GetPageParams()->SetPageSizeY(height);
    return graphic;
}

// Which events a mini layout reported.
struct TEvents
{
    QStringList Created;
    QStringList Removed;
    // Both handlers capture this, so a TEvents must stay where it was built while they are in use;
    // the handlers of a copy would still write into the first one's lists.
    TOnOverlayImageEvent OnCreate = [this](const QString& name, TEGISOverlayObject& object) {
        Created << name + u": "_s + object.ObjectID;
    };
    TOnOverlayImageEvent OnRemove = [this](const QString& name, TEGISOverlayObject& object) {
        Removed << name + u": "_s + object.ObjectID;
    };
};

std::vector<TEGISOverlayRequest> Request(const QList<std::pair<QString, QPointF>>& items)
{
    // The order is kept, and it matters: of two pictures that overlap too much, it is the one
    // asked for second that gets refused.
    std::vector<TEGISOverlayRequest> request;
    for (const auto& [id, at] : items)
        request.push_back(TEGISOverlayRequest{id, nullptr, at});
    return request;
}

// Gives the IDs in the order the layout holds them, so comparing with a list checks the sequence
// too.
QStringList IdsOf(const TWClass_VEZO_MiniLayout& layout)
{
    QStringList ids;
    for (const auto& object : layout.OverlayObjects())
        ids << object->ObjectID;
    return ids;
}

} // namespace GisOverlayTestDetail

using namespace GisOverlayTestDetail;

class GisOverlay : public ::testing::Test
{
protected:
    GisOverlay()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        Layouts = TW_Borlex::CreateRoot<TWClass_VEZO_MiniLayouts>();
        Mini = Layouts->AddMiniLayout();
        // Only the name is set here. A test that wants rendered pictures saves a page under it
        // first, and the test of the missing file relies on nothing being there.
        Mini->SetFileName(Folder.filePath(u"Mini.WLO"_s));
        // 100 x 100 px at 254 pixels per inch: a page of 10 mm.
        Mini->SetDPI(254);
    }

    TW_ClassRegistry Registry;
    // Declared after the registry it opens and before Layouts: members are built in this order and
    // destroyed in reverse, so the scope covers the whole life of the objects.
    TW_ClassRegistryScope Scope{Registry};
    QTemporaryDir Folder;
    std::unique_ptr<TWClass_VEZO_MiniLayouts> Layouts;
    TWClass_VEZO_MiniLayout* Mini = nullptr;
    TEvents Events;
};

TEST_F(GisOverlay, TheStoredSettingsHaveTheirDefaultsAndTheFileNamesTheMiniGraphic)
{
    EXPECT_EQ(Mini->PlacementCorner(), pc_TopLeft);
    EXPECT_EQ(Mini->OffsetX(), 30);
    EXPECT_EQ(Mini->OffsetY(), 0);
    EXPECT_FALSE(Mini->DrawOutLine());
    EXPECT_EQ(Mini->Alpha(), 255);
    EXPECT_EQ(Mini->OverlapValue(), 70);
    EXPECT_TRUE(Mini->Active());
    EXPECT_TRUE(Mini->RemoveWhite());
    // The user name is the file name without folder and extension, Mini.WLO giving Mini; without a
    // file name it falls back to untitled. The search by this name ignores case.
    EXPECT_EQ(Mini->GetUserClassName(), u"Mini"_s);
    EXPECT_EQ(Layouts->FindByName(u"MINI"_s), Mini);
    Mini->SetFileName(QString());
    EXPECT_EQ(Mini->GetUserClassName(), u"untitled"_s);
}

// A rendered picture of each object, refused where it covers more of a shown one than allowed.
TEST_F(GisOverlay, APictureCoveringMoreThanTheOverlapValueOfAShownOneIsRefused)
{
    MiniPage(100, 100)->SaveToFile(Mini->FileName());
    struct TCase
    {
        double Beside;
        bool Shown;
    };
    // 29 px beside covers 71 %, 30 px beside 70 %.
    for (const TCase& c : {TCase{29, false}, TCase{30, true}, TCase{0, false}, TCase{100, true}}) {
        SCOPED_TRACE(c.Beside);
        // Drops the objects of the round before, so the IDs and events compared below belong to
        // this round alone.
        Mini->ClearOverlayCache();
        Events.Created.clear();
        auto request = Request({{u"G1"_s, QPointF(500, 300)}, {u"G2"_s, QPointF(500 + c.Beside, 300)}});
        Mini->ProcessOverlays(u"BORLEX"_s, request, Events.OnRemove, Events.OnCreate);
        EXPECT_EQ(Mini->PictureSize(), QSize(100, 100));
        EXPECT_EQ(IdsOf(*Mini), c.Shown ? QStringList({u"G1"_s, u"G2"_s}) : QStringList({u"G1"_s}));
        EXPECT_EQ(Events.Created, c.Shown ? QStringList({u"Mini: G1"_s, u"Mini: G2"_s}) : QStringList({u"Mini: G1"_s}));
        // The rendered page: its white paper becomes transparent.
        const TEGISOverlayObject* first = Mini->GetOverlayObjectByID(u"g1"_s);
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(first->PNG.startsWith("\x89PNG"));
        QImage rendered;
        ASSERT_TRUE(rendered.loadFromData(first->PNG, "PNG"));
        EXPECT_EQ(rendered.size(), QSize(100, 100));
        // PNG keeps the page as rendered, with its white paper; the transparency is made in Image
        // only. The mask leaves the alpha byte out of the comparison.
        EXPECT_EQ(rendered.pixel(50, 50) & 0xFFFFFF, 0xFFFFFFu);
        ASSERT_EQ(first->Image.size(), QSize(100, 100));
        // Counts the pixels that are not fully transparent. The page has nothing drawn on it, so
        // once the white is gone none may remain.
        int opaque = 0;
        for (int r = 0; r < 100; ++r)
            for (int col = 0; col < 100; ++col)
                opaque += qAlpha(first->Image.pixel(col, r)) != 0;
        EXPECT_EQ(opaque, 0);
        EXPECT_EQ(first->AlphaImage.size(), QSize(100, 100));
    }
}

TEST_F(GisOverlay, AnInactiveMiniGraphicOrAnEmptyRequestChangesNothing)
{
    MiniPage(100, 100)->SaveToFile(Mini->FileName());
    auto request = Request({{u"G1"_s, QPointF(0, 0)}});
    Mini->ProcessOverlays(u"BORLEX"_s, request, Events.OnRemove, Events.OnCreate);
    ASSERT_EQ(IdsOf(*Mini), QStringList({u"G1"_s}));
    // An empty request does not mean that nothing is wanted any more: G1 stays. It takes a request
    // naming other objects to drop it, as the last call of this test shows.
    std::vector<TEGISOverlayRequest> empty;
    Mini->ProcessOverlays(u"BORLEX"_s, empty, Events.OnRemove, Events.OnCreate);
    EXPECT_EQ(IdsOf(*Mini), QStringList({u"G1"_s}));
    Mini->SetActive(false);
    auto other = Request({{u"G2"_s, QPointF(400, 0)}});
    Mini->ProcessOverlays(u"BORLEX"_s, other, Events.OnRemove, Events.OnCreate);
    EXPECT_EQ(IdsOf(*Mini), QStringList({u"G1"_s}));
    // Neither of the two ignored calls may reach a handler, so Created still holds just the entry
    // of the first call.
    EXPECT_TRUE(Events.Removed.isEmpty());
    EXPECT_EQ(Events.Created, QStringList({u"Mini: G1"_s}));
    // Active again, an object no longer asked for goes, the remove handler hearing first.
    Mini->SetActive(true);
    // The same request that was ignored before now takes effect: G1 is not in it and goes, G2 is
    // new and comes.
    Mini->ProcessOverlays(u"BORLEX"_s, other, Events.OnRemove, Events.OnCreate);
    EXPECT_EQ(IdsOf(*Mini), QStringList({u"G2"_s}));
    EXPECT_EQ(Events.Removed, QStringList({u"Mini: G1"_s}));
}

TEST_F(GisOverlay, AMissingLayoutFileAddsNothingAndNeverCallsTheCreateHandler)
{
    auto request = Request({{u"G1"_s, QPointF(0, 0)}, {u"G2"_s, QPointF(400, 0)}});
    Mini->ProcessOverlays(u"BORLEX"_s, request, Events.OnRemove, Events.OnCreate);
    EXPECT_TRUE(Mini->OverlayObjects().empty());
    EXPECT_TRUE(Events.Created.isEmpty());
    EXPECT_EQ(Mini->LayoutSizeX_CMM(), 0);
    // QSize() is the invalid size of -1 x -1, not 0 x 0: without a layout there is no picture size
    // at all.
    EXPECT_EQ(Mini->PictureSize(), QSize());
}

TEST_F(GisOverlay, PrintPreviewAddsTheObjectsWithoutPictures)
{
    MiniPage(100, 100)->SaveToFile(Mini->FileName());
    Mini->SetMapMode(emm_Layout);
    Mini->SetInPrintPreview(true);
    // One pixel beside G1, the second picture would cover 99 % of it, far above the default limit
    // of 70; on the interactive map it would be refused.
    auto request = Request({{u"G1"_s, QPointF(0, 0)}, {u"G2"_s, QPointF(1, 0)}});
    Mini->ProcessOverlays(u"BORLEX"_s, request, Events.OnRemove, Events.OnCreate);
    // In a layout pictures may cover each other.
    EXPECT_EQ(IdsOf(*Mini), QStringList({u"G1"_s, u"G2"_s}));
    EXPECT_EQ(Events.Created, QStringList({u"Mini: G1"_s, u"Mini: G2"_s}));
    for (const auto& object : Mini->OverlayObjects()) {
        // These objects are reported to the create handler like others but carry no image data, so
        // a handler cannot count on PNG being filled.
        EXPECT_TRUE(object->PNG.isEmpty());
        EXPECT_TRUE(object->AlphaImage.isNull());
    }
}

// White goes transparent; an outline of width 0 is the outermost pixel all round.
TEST_F(GisOverlay, WhiteBecomesTransparentAndAnOutlineOfWidthZeroIsOnePixel)
{
    Mini->SetDrawOutLine(true);
    Mini->OutLine()->SetWidth(0);
    // The low byte is red here, unlike in QRgb, where 0x0000FF would be blue; the frame is
    // expected as qRgba(255, 0, 0, 255).
    Mini->OutLine()->SetColor(0x0000FF); // red
    Mini->SetAlpha(128);
    TEGISOverlayObject object;
    // RGB32 has no alpha channel, so the transparency found below can only come from
    // PostProcessImage. It is called directly, and no page file is needed.
    object.Image = QImage(10, 8, QImage::Format_RGB32);
    object.Image.fill(Qt::white);
    // One pixel that is not white, to show that the removal leaves other colours opaque.
    object.Image.setPixel(4, 4, qRgb(0, 0, 0));
    Mini->PostProcessImage(object);
    // Image keeps its outline at full opacity; the Alpha of 128 goes into AlphaImage alone.
    const QImage& image = object.Image;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 10; ++c) {
            SCOPED_TRACE(QString(u"%1,%2"_s).arg(r).arg(c).toStdString());
            const QRgb pixel = image.pixel(c, r);
            // The outermost pixels of 10 x 8 are rows 0 and 7 and columns 0 and 9. They were white
            // as well, so the outline has to survive the removal of white.
            const bool frame = r == 0 || r == 7 || c == 0 || c == 9;
            if (frame)
                EXPECT_EQ(pixel, qRgba(255, 0, 0, 255));
            else if (r == 4 && c == 4)
                EXPECT_EQ(pixel, qRgba(0, 0, 0, 255));
            else
                EXPECT_EQ(qAlpha(pixel), 0);
        }
    }
    // The picture as drawn carries the opacity on top.
    EXPECT_NEAR(qAlpha(object.AlphaImage.pixel(0, 0)), 128, 1);
    // Opacity scales the alpha that is there: 255 becomes about 128, while a pixel already
    // transparent stays at 0.
    EXPECT_EQ(qAlpha(object.AlphaImage.pixel(2, 2)), 0);
    // Without white removal and outline the picture stays opaque.
    Mini->SetRemoveWhite(false);
    Mini->SetDrawOutLine(false);
    TEGISOverlayObject plain;
    plain.Image = QImage(4, 4, QImage::Format_RGB32);
    plain.Image.fill(Qt::white);
    Mini->PostProcessImage(plain);
    EXPECT_EQ(plain.Image.pixel(0, 0), qRgba(255, 255, 255, 255));
}

TEST(GisOverlayPlacement, TheCornerShiftsThePictureFromItsObject)
{
    struct TCase
    {
        TPlacementCorner Corner;
        // What is added to the object's point to get the picture's top left. The corner names the
        // point of the picture that lies on the object, so pc_BottomRight moves it back by its
        // full 60 x 40.
        QPoint Shift;
    };
    // A picture of 60 x 40.
    const TCase cases[] = {
        {pc_TopLeft, {0, 0}},         {pc_TopCenter, {-30, 0}},      {pc_TopRight, {-60, 0}},
        {pc_CenterLeft, {0, -20}},    {pc_CenterCenter, {-30, -20}}, {pc_CenterRight, {-60, -20}},
        {pc_BottomLeft, {0, -40}},    {pc_BottomCenter, {-30, -40}}, {pc_BottomRight, {-60, -40}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PlacementShift(c.Corner, 60, 40), c.Shift) << int(c.Corner);
    // Odd sizes halve rounding away from zero.
    EXPECT_EQ(PlacementShift(pc_CenterCenter, 61, 41), QPoint(-31, -21));
}

TEST_F(GisOverlay, TheInteractiveMapDrawsThePictureAtItsCorner)
{
    // 60 x 40 px at 254 pixels per inch.
    Mini->SetLoadedLayout(MiniPage(60, 40));
    // The page was handed over in memory, so the size is known without a file being read.
    ASSERT_EQ(Mini->PictureSize(), QSize(60, 40));
    TEGISOverlayObject object;
    object.ScreenPoint = QPointF(200, 100);
    Mini->SetPlacementCorner(pc_CenterCenter);
    // (200 - 30, 100 - 20) = (170, 80). The default OffsetX of 30 has no part in this position.
    EXPECT_EQ(Mini->DrawPosition(object), QPoint(170, 80));
    Mini->SetPlacementCorner(pc_BottomRight);
    EXPECT_EQ(Mini->DrawPosition(object), QPoint(140, 60));
    // 96 pixels per inch: round(6 mm / 25.4 * 96) = 23, round(4 mm / 25.4 * 96) = 15.
    Mini->SetDPI(96);
    // The new resolution applies to the layout already loaded; it need not be set again.
    EXPECT_EQ(Mini->PictureSize(), QSize(23, 15));
}

// The overlay manager of a layout's map element.
class GisOverlayManager : public ::testing::Test, public IVEZOOverlayControl
{
protected:
    GisOverlayManager()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        Layout = TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>();
        // The manager is a child the new layout already has. The pointer does not own it and is
        // dead once Layout is reset.
        Manager = Layout->ChildAs<TWClass_VEZO_OverlayManager>(TWClass_VEZO_MapLayout::PropOverlayManager);
    }

    TEGISOverlayObject* FindActiveOverlayObject(const QString&, const QString&) const override { return nullptr; }
    // Stands for the picture size of any overlay, whatever the name; with pc_BottomRight below,
    // the control's answers are fixed and easy to recognise.
    void OverlayDimensionByName(const QString&, int32_t& x, int32_t& y) const override
    {
        x = 60;
        y = 40;
    }
    TPlacementCorner OverlayPlacementByName(const QString&) const override { return pc_BottomRight; }
    // Map coordinates, y growing northwards: the rectangle's top at 5798000 is the southern edge,
    // and the centre lies at (500500, 5798250).
    QRectF DisplayExtent() const override { return QRectF(500000, 5798000, 1000, 500); }
    void SetOverlayEvents(TOnOverlayImageEvent onCreate, TOnOverlayImageEvent onRemove) override
    {
        // Keeping the handlers lets a test fire them as a map would. Empty ones passed later
        // replace them, which is how a disconnect becomes visible.
        Create = std::move(onCreate);
        Remove = std::move(onRemove);
    }

    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    std::unique_ptr<TWClass_VEZO_MapLayout> Layout;
    TWClass_VEZO_OverlayManager* Manager = nullptr;
    TOnOverlayImageEvent Create;
    TOnOverlayImageEvent Remove;
};

TEST_F(GisOverlayManager, TheControlsEventsAddAndRemoveOverlayObjects)
{
    ASSERT_NE(Manager, nullptr);
    EXPECT_FALSE(Manager->WasLoaded());
    // Makes the manager hand its two handlers to this fixture; before that, Create and Remove are
    // empty and calling them would throw.
    Manager->ConnectCurrentOverlayManager(this);
    ASSERT_TRUE(Create && Remove);
    TW_GisShape shape(1, TGisShapeType::Point);
    // The point the manager takes over as MapX and MapY of the overlay object it adds.
    shape.AddPoint(500250, 5798100);
    TEGISOverlayObject g1{u"G1"_s, &shape};
    TEGISOverlayObject g2{u"G2"_s, &shape};
    Create(u"Mini"_s, g1);
    // Overlay names match regardless of case, so G2 joins the overlay Mini. The second G1 for Mini
    // adds nothing, while Other opens an overlay of its own: two overlays, the first with two
    // objects.
    Create(u"MINI"_s, g2);
    Create(u"Mini"_s, g1);
    Create(u"Other"_s, g1);
    TWClass_VEZO_Overlays* overlays = Manager->VEZO_Overlays();
    ASSERT_EQ(overlays->Count(), 2);
    TWClass_VEZO_Overlay* mini = overlays->Overlay(0);
    EXPECT_EQ(mini->DisplayName(), u"Mini"_s);
    // Comes from the control: the overlay asked it for the placement, whose default in a mini
    // layout would be pc_TopLeft.
    EXPECT_EQ(mini->PlacementCorner(), pc_BottomRight);
    ASSERT_EQ(mini->VEZO_OverlayObjects()->Count(), 2);
    TWClass_VEZO_OverlayObject* first = mini->VEZO_OverlayObjects()->Object(0);
    EXPECT_EQ(first->NameID(), u"Mini: G1"_s);
    EXPECT_EQ(first->MapX, 500250);
    EXPECT_EQ(first->MapY, 5798100);
    QStringList ids;
    Manager->GetRequestedINVIDs(ids);
    // G1 is held by both overlays but listed once.
    EXPECT_EQ(ids, QStringList({u"G1"_s, u"G2"_s}));
    Remove(u"mini"_s, g1);
    ASSERT_EQ(mini->VEZO_OverlayObjects()->Count(), 1);
    EXPECT_EQ(mini->VEZO_OverlayObjects()->Object(0)->ObjectID(), u"G2"_s);
    // A manager that goes leaves the control without handlers.
    Layout.reset();
    // The control outlives the layout here, so handlers left behind would refer to a manager that
    // no longer exists.
    EXPECT_FALSE(Create);
}

// The extent 1000 x 500 fitted into an element of 2000 x 2000 layout units: 2 units a metre,
// centred; the page's y grows downwards, the map's upwards.
TEST_F(GisOverlayManager, ThePositionComesFromTheMapPointAndTheCorner)
{
    // 2000 / 1000 = 2 and 2000 / 500 = 4; the smaller scale wins so that the whole extent fits.
    // Its centre falls on (1000, 1000) of the element.
    Manager->SetMapToLayout(DisplayExtent(), QRect(0, 0, 2000, 2000));
    auto* object = Manager->VEZO_Overlays()->AddOverlay()->VEZO_OverlayObjects()->AddObject();
    // Any position that no calculation below yields, to show that it is left alone while there is
    // no map point.
    object->SetLayoutPosition(7, 9);
    Manager->PositionFromMap(*object, pc_TopLeft, QSize(60, 40));
    EXPECT_EQ(QPoint(object->LayoutX(), object->LayoutY()), QPoint(7, 9)) << "no map point yet";
    object->MapX = 500250;
    object->MapY = 5798100;
    // (250 * 2, 1000 - (100 - 250) * 2) = (500, 1300): below the centre, as the point lies south
    // of the extent's centre.
    Manager->PositionFromMap(*object, pc_TopLeft, QSize(60, 40));
    EXPECT_EQ(QPoint(object->LayoutX(), object->LayoutY()), QPoint(500, 1300));
    Manager->PositionFromMap(*object, pc_CenterCenter, QSize(60, 40));
    // The corner shifts the point by the picture size in layout units: (500 - 30, 1300 - 20) here
    // and (500 - 60, 1300 - 40) for the bottom right.
    EXPECT_EQ(QPoint(object->LayoutX(), object->LayoutY()), QPoint(470, 1280));
    Manager->PositionFromMap(*object, pc_BottomRight, QSize(60, 40));
    EXPECT_EQ(QPoint(object->LayoutX(), object->LayoutY()), QPoint(440, 1260));
}

TEST_F(GisOverlayManager, DeletingALinkedPictureElementRemovesItsOverlayObject)
{
    Manager->ConnectCurrentOverlayManager(this);
    TEGISOverlayObject g1{u"G1"_s};
    TEGISOverlayObject g2{u"G2"_s};
    Create(u"Mini"_s, g1);
    Create(u"Mini"_s, g2);
    TWClass_VEZO_OverlayObjects* objects = Manager->VEZO_Overlays()->Overlay(0)->VEZO_OverlayObjects();
    auto picture = TW_Borlex::CreateRoot<TWClass_DrawPicture>();
    // The link is a plain pointer; the test keeps owning the picture. Linking the second object
    // shows that the right one is removed, not simply the first.
    objects->Object(1)->DrawPicture = picture.get();
    picture->ConnectOvlManager(Manager);
    // The picture tells its connected manager before it is deleted, and true lets the deletion go
    // on. The manager drops the object linked to this picture, G2, and leaves G1.
    EXPECT_TRUE(picture->BeforeUserDelete());
    ASSERT_EQ(objects->Count(), 1);
    EXPECT_EQ(objects->Object(0)->ObjectID(), u"G1"_s);
}

TEST_F(GisOverlayManager, AReloadedLayoutKeepsItsPositionsAndKnowsItWasLoaded)
{
    auto* overlay = Manager->VEZO_Overlays()->AddOverlay();
    overlay->SetDisplayName(u"Mini"_s);
    overlay->SetGraphicLayerID(3);
    overlay->SetPlacementCorner(pc_CenterCenter);
    auto* object = overlay->VEZO_OverlayObjects()->AddObject();
    object->SetObjectID(u"G1"_s);
    // A negative coordinate, so that a loss of the sign in storage would show.
    object->SetLayoutPosition(470, -680);
    const QByteArray bytes = Layout->SaveToBytes();
    auto read = TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>();
    read->LoadFromBytes(bytes);
    auto* manager = read->ChildAs<TWClass_VEZO_OverlayManager>(TWClass_VEZO_MapLayout::PropOverlayManager);
    ASSERT_NE(manager, nullptr);
    // Tells a layout read from storage from a newly created one, where the first manager test
    // expects false.
    EXPECT_TRUE(manager->WasLoaded());
    const TWClass_VEZO_Overlay* back = manager->VEZO_Overlays()->FindByName(u"mini"_s);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GraphicLayerID(), 3);
    EXPECT_EQ(back->PlacementCorner(), pc_CenterCenter);
    const TWClass_VEZO_OverlayObject* again = back->VEZO_OverlayObjects()->FindByID(u"g1"_s);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->LayoutX(), 470);
    EXPECT_EQ(again->LayoutY(), -680);
    // No map point was set, and NaN says so. A 0 would pass for a real coordinate and let
    // PositionFromMap move the object away from its stored position.
    EXPECT_TRUE(std::isnan(again->MapX));
    EXPECT_EQ(read->SaveToBytes(), bytes);
}

// Maps and layouts written while these classes were kept as read come back and go out again
// byte for byte, read as the classes they are now and as the stand-ins alike.
TEST(GisOverlayStorage, StoredMiniGraphicsAndOverlaysRoundTripThroughTheStandIns)
{
    const QSet<uint16_t> overlayClasses{1366, 1367, 1370, 1371, 1372, 1373, 1374};
    TW_ClassRegistry real;
    RegisterBorlexClasses(real);
    RegisterGISClasses(real);
    TW_ClassRegistry kept;
    RegisterBorlexClasses(kept);
    for (std::size_t i = 0; i < GISClassRowCount; ++i) {
        const QString name = QString::fromLatin1(GISClassRows[i].Name);
        const TW_MetaClass* cls = TW_MetaClass::FindBuiltClass(name);
        if (cls && !overlayClasses.contains(GISClassRows[i].Number))
            kept.RegisterBorlexClass(*cls, GISClassRows[i].Number);
        else
            kept.RegisterStandIn(name, GISClassRows[i].Number);
    }
    // Declared outside the block, as the bytes are all that passes from one registry scope to the
    // next; the objects are gone before the other registry takes over.
    QByteArray mapBytes;
    QByteArray layoutBytes;
    {
        const TW_ClassRegistryScope scope(real);
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        auto* layer = map->VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
        layer->SetDisplayName(u"Boreholes"_s);
        layer->WQQuery()->InitLocTypeQuery(u"BOREHOLE"_s, u"BORLEX"_s);
        auto* config = dynamic_cast<TWClass_VEZO_LayerConfig*>(layer->WQQuery()->VEZO_LayerConfig());
        ASSERT_NE(config, nullptr);
        auto* minis = dynamic_cast<TWClass_VEZO_MiniLayouts*>(config->MiniLayouts());
        ASSERT_NE(minis, nullptr);
        TWClass_VEZO_MiniLayout* mini = minis->AddMiniLayout();
        // The name is stored with its placeholder as it stands. No file is read for this test, and
        // the name after the last backslash still gives Mini below.
        mini->SetFileName(u"$%BORLEXROOT$\\Layouts\\Mini.WLO"_s);
        // This and the next values differ from the defaults of pc_TopLeft, 70 and true; a value
        // lost on the way would otherwise come back as its default unnoticed.
        mini->SetPlacementCorner(pc_BottomCenter);
        mini->SetOverlapValue(40);
        mini->SetRemoveWhite(false);
        mini->OutLine()->SetWidth(2);
        // A second, inactive entry checks that the collection keeps its count and order.
        minis->AddMiniLayout()->SetActive(false);
        mapBytes = map->SaveToBytes();

        auto layout = TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>();
        auto* manager = layout->ChildAs<TWClass_VEZO_OverlayManager>(TWClass_VEZO_MapLayout::PropOverlayManager);
        ASSERT_NE(manager, nullptr);
        auto* overlay = manager->VEZO_Overlays()->AddOverlay();
        overlay->SetDisplayName(u"Mini"_s);
        auto* object = overlay->VEZO_OverlayObjects()->AddObject();
        object->SetObjectID(u"GIS0010001BOH000"_s);
        object->SetLayoutPosition(120, 340);
        layoutBytes = layout->SaveToBytes();
    }
    QByteArray mapKept;
    QByteArray layoutKept;
    {
        const TW_ClassRegistryScope scope(kept);
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        map->LoadFromBytes(mapBytes);
        mapKept = map->SaveToBytes();
        auto layout = TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>();
        layout->LoadFromBytes(layoutBytes);
        EXPECT_EQ(dynamic_cast<TWClass_VEZO_OverlayManager*>(
                      layout->GetChildObject(TWClass_VEZO_MapLayout::PropOverlayManager)),
                  nullptr)
            << "the stand-in registry holds the real class";
        layoutKept = layout->SaveToBytes();
    }
    EXPECT_EQ(mapKept, mapBytes);
    EXPECT_EQ(layoutKept, layoutBytes);
    const TW_ClassRegistryScope scope(real);
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    map->LoadFromBytes(mapKept);
    auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(map->GetBorlexLayer(u"Boreholes"_s));
    ASSERT_NE(layer, nullptr);
    auto* config = dynamic_cast<TWClass_VEZO_LayerConfig*>(layer->WQQuery()->VEZO_LayerConfig());
    // A missing config gives null here instead of a crash, and the assertion after it ends the
    // test.
    auto* minis = config ? dynamic_cast<TWClass_VEZO_MiniLayouts*>(config->MiniLayouts()) : nullptr;
    ASSERT_NE(minis, nullptr);
    ASSERT_EQ(minis->Count(), 2);
    const TWClass_VEZO_MiniLayout* mini = minis->MiniLayout(0);
    EXPECT_EQ(mini->GetUserClassName(), u"Mini"_s);
    EXPECT_EQ(mini->PlacementCorner(), pc_BottomCenter);
    EXPECT_EQ(mini->OverlapValue(), 40);
    EXPECT_FALSE(mini->RemoveWhite());
    EXPECT_EQ(mini->OutLine()->Width(), 2);
    EXPECT_FALSE(minis->MiniLayout(1)->Active());
    EXPECT_EQ(map->SaveToBytes(), mapBytes);
    auto layout = TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>();
    layout->LoadFromBytes(layoutKept);
    auto* manager = layout->ChildAs<TWClass_VEZO_OverlayManager>(TWClass_VEZO_MapLayout::PropOverlayManager);
    ASSERT_NE(manager, nullptr);
    const TWClass_VEZO_OverlayObject* object =
        manager->VEZO_Overlays()->FindByName(u"Mini"_s)->VEZO_OverlayObjects()->FindByID(u"GIS0010001BOH000"_s);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->LayoutX(), 120);
    EXPECT_EQ(object->LayoutY(), 340);
    EXPECT_EQ(layout->SaveToBytes(), layoutBytes);
}
