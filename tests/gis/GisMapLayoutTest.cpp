#include "GisTestSupport.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"

#include "documents/TADC_VEZOMapInfo.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/layout/TBorlexVEZOLegend.h"
#include "gis/layout/TW_QVC_MapRotation.h"
#include "gis/layout/TW_QVC_VEZO.h"
#include "gis/layout/TW_ScaleBar.h"
#include "gis/layout/TW_ScaleBarParams.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_MapLayoutExtent.h"
#include "gis/layout/TW_VEZO_MapLegend.h"
#include "gis/layout/TW_VEZO_MapNorthArrow.h"
#include "gis/layout/TW_VEZO_MapScaleBar.h"
#include "gis/map/TW_VEZO_Map.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <optional>

#include "sections/siteplan/TW_SitePlanFrame.h"
#include "sections/siteplan/TW_SitePlanGrid.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisMapLayoutTest {

TEST(GisScaleBar, RoundLengthsKeepTheirFirstDigit)
{
    const std::pair<double, double> cases[] = {
        {123.45, 100}, {0.0456, 0.04}, {1.2345E-5, 1E-5}, {246.8, 200}, {6000, 6000}, {9.99, 9}};
    for (const auto& [length, rounded] : cases)
        EXPECT_DOUBLE_EQ(TWClass_VEZO_MapScaleBar::RoundScaleBarLength(length), rounded) << length;
}

// A map document in a picture element of a graphic: the picture shows the prepared map of an
// archive item, the map draws a viewer of its own with the areas and four wells.
class GisMapLayout : public ::testing::Test
{
protected:
    GisMapLayout()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        // The default symbols (the north arrow's) are read by the classes just registered.
        Signs.emplace();
    }
    void SetUp() override
    {
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Picture = Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawVarPicture>();
        Picture->Basic()->SetXPos(200);
        Picture->Basic()->SetYPos(300);
        Picture->Basic()->SetXWide(1000);
        Picture->Basic()->SetYWide(500);
        Picture->Basic()->SetLayer(1);
        Layout = static_cast<TWClass_VEZO_MapLayout*>(
            Picture->SetObject(TWClass_DrawVarPicture::PropVEZOMapLayout, TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>()));
        ASSERT_NE(Layout, nullptr);

        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        Map = map.get();
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        Viewer.SetCRS(TW_GisCRS::FromEPSG(25832));
        Viewer.Add(TW_GisFiles::Open(Fixture(u"areas.shp"_s), u"Areas"_s));
        auto wells = std::make_unique<TW_GisLayerVector>(u"Wells"_s);
        for (int i = 0; i < 4; ++i)
            wells->CreateShape(TGisShapeType::Point)->AddPoint(499500 + 1000.0 * i, 5761000);
        wells->ShapesChanged();
        Wells = static_cast<TW_GisLayerVector*>(Viewer.Add(std::move(wells)));
        Item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        Item->SetADC_TYPE(u"WGM"_s);
        Item->ADC_PRDATA = std::move(map);
        Picture->PictureDataSource()->CurrentADCObject = Item.get();
    }
    TADC_VEZOMapInfo& Info()
    {
        TADC_VEZOMapInfo* info = Picture->VEZO_GetMapInfo();
        EXPECT_NE(info, nullptr);
        return *info;
    }
    // The elements the layout adds over the map.
    std::unique_ptr<TWClass_GraphicObjects> Extras()
    {
        auto list = TW_Borlex::CreateChild<TWClass_GraphicObjects>(Graphic.get());
        Layout->VEZO_AddMapElements(*list, Picture->ExtR);
        return list;
    }

    // The A4 page as PDF at 150 dpi.
    void PrintPage(const QString& file)
    {
        QPdfWriter writer(file);
        writer.setResolution(150);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_PDF, 150, 2100, 2970, QRect());
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        options.OutDest = WLDT_Printer;
        options.ClipRect = TWRect{0, 0, 2100, 2970};
        Picture->DrawToDevice(&dc, nullptr, world, options);
    }
    // The dark pixels of the page at 150 dpi in a box of layout units.
    static int DarkPixels(const QImage& page, int x, int y, int wide, int high)
    {
        const double pixels = 150 / 254.0;
        const QRect box = QRectF(x * pixels, y * pixels, wide * pixels, high * pixels).toRect();
        int dark = 0;
        for (int row = box.top(); row <= box.bottom(); ++row)
            for (int column = box.left(); column <= box.right(); ++column)
                if (qGray(page.pixel(column, row)) < 80)
                    ++dark;
        return dark;
    }
    // The A4 page at 150 dpi, drawn as a printer would.
    QImage DrawPage()
    {
        QImage page(1240, 1754, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 150, 2100, 2970, page.rect());
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        options.OutDest = WLDT_Printer;
        options.ClipRect = TWRect{0, 0, 2100, 2970};
        Picture->DrawToDevice(&dc, nullptr, world, options);
        return page;
    }

    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    // The palettes and the default symbols.
    std::optional<TW_SignRegistriesScope> Signs;
    std::unique_ptr<TWClass_Graphic> Graphic;
    TWClass_DrawVarPicture* Picture = nullptr;
    TWClass_VEZO_MapLayout* Layout = nullptr;
    TW_GisViewer Viewer;
    TW_GisLayerVector* Wells = nullptr;
    TWClass_VEZO_Map* Map = nullptr;
    std::unique_ptr<TWClass_DocumentItem> Item;
};

TEST_F(GisMapLayout, TheShownExtentIsRoundedAndTheCentreScaleFitsTheMapRectangle)
{
    TWClass_VEZO_MapLayoutExtent* extent = Layout->Extent();
    extent->SetUseUserExtent(true);
    extent->SetUserExtent(TWO_Extent{1234.5, 1234.5, 5600, 6000});
    const TWO_Extent shown = Info().DisplayExtent();
    EXPECT_DOUBLE_EQ(shown.XMin, 1000);
    EXPECT_DOUBLE_EQ(shown.XMax, 6000);
    EXPECT_DOUBLE_EQ(shown.YMin, 1000);
    EXPECT_DOUBLE_EQ(shown.YMax, 6000);

    extent->SetUseUserExtent(false);
    extent->SetUseUserCenter(true);
    Info().MapLayoutRect = TWRect{0, 0, 1000, 500};
    extent->SetUserCenterExtent(TWO_Extent{500000, 5760000, 502000, 5761000});
    Layout->SetCenterScale(0);
    EXPECT_DOUBLE_EQ(extent->UserCenterExtent().XMax, 502000);
    Layout->SetCenterScale(2500);
    const TWO_Extent centred = extent->UserCenterExtent();
    EXPECT_DOUBLE_EQ(centred.XMax - centred.XMin, 250);
    EXPECT_DOUBLE_EQ(centred.YMax - centred.YMin, 125);
    EXPECT_DOUBLE_EQ((centred.XMin + centred.XMax) / 2, 501000);
    EXPECT_DOUBLE_EQ((centred.YMin + centred.YMax) / 2, 5760500);

    // A degenerate extent stores nothing; a wide one fits the 2 : 1 element in height.
    Layout->AdjustUserCenterTo(TWO_Extent{100, 100, 100, 300});
    EXPECT_DOUBLE_EQ(extent->UserCenterExtent().XMin, centred.XMin);
    Layout->AdjustUserCenterTo(TWO_Extent{0, 0, 4000, 1000});
    EXPECT_DOUBLE_EQ(extent->UserCenterExtent().YMin, -500);
    EXPECT_DOUBLE_EQ(extent->UserCenterExtent().YMax, 1500);
    EXPECT_DOUBLE_EQ(extent->UserCenterExtent().XMax, 4000);
}

TEST_F(GisMapLayout, ANorthArrowOf30TurnsTheMapBack30AndTheSameAngleAgainUpdatesNoViewer)
{
    int updates = 0;
    Viewer.AddListener([&](TW_GisViewer&) { ++updates; });
    Layout->SetNorthArrowAngle(30);
    Info();
    Map->PrepareDrawBorlexClass(Item.get());
    EXPECT_DOUBLE_EQ(Viewer.Rotation(), -30);
    // The centre of the shown extent (the map's 499000 .. 503000 x 5760000 .. 5762000).
    EXPECT_DOUBLE_EQ(Viewer.RotationPointX(), 501000);
    EXPECT_DOUBLE_EQ(Viewer.RotationPointY(), 5761000);
    EXPECT_EQ(updates, 1);
    Map->PrepareDrawBorlexClass(Item.get());
    EXPECT_EQ(updates, 1);
}

// The quick view's map rotation: prepared from the north arrow, its 90 turns the map by -90 and
// the arrow's symbol to 2700 tenths of a degree.
TEST_F(GisMapLayout, TheMapRotationSelectorTakesAndGivesTheNorthArrowsAngle)
{
    auto selector = TW_Borlex::CreateRoot<TWClass_QVC_MapRotation>();
    auto other = TW_Borlex::CreateRoot<TWClass_QVC_VEZO>();
    EXPECT_EQ(Picture->QView_IAmQVClassHandler(other.get()), nullptr);
    ASSERT_EQ(Picture->QView_IAmQVClassHandler(selector.get()), Picture);
    Layout->SetNorthArrowAngle(30);
    ASSERT_TRUE(Picture->QView_PrepareConfigClass(selector.get()));
    EXPECT_EQ(selector->Angle(), 30);
    selector->SetAngle(90);
    Picture->QView_DoPropChange(selector.get(), 0);
    EXPECT_EQ(Layout->NorthArrow()->Angle(), 90);
    // The element's pictures were made anew (without a database it finds no document).
    Picture->PictureDataSource()->CurrentADCObject = Item.get();
    Info();
    Map->PrepareDrawBorlexClass(Item.get());
    EXPECT_DOUBLE_EQ(Viewer.Rotation(), -90);
    EXPECT_EQ(TWClass_DrawVarPicture::NorthArrowRotation(Layout->VEZO_NorthArrow().Angle), 2700);
}

// The north arrow stands at its point 50, 50 from the element's corner at 200, 300, 70 x 70 units
// around it: that box gets the arrow's dark strokes over the map only when the arrow is drawn.
// A map frame of the map layout draws its border lines around the map rectangle on the page (a
// frame added as the layout adds one: borders only, no grid, no labels).
TEST_F(GisMapLayout, AMapFrameDrawsItsBordersAroundTheMap)
{
    Picture->SetExtention();
    auto* frames = dynamic_cast<TWClass_SitePlanFrames*>(Layout->GetChildObject(TWClass_VEZO_MapLayout::PropFrames));
    ASSERT_NE(frames, nullptr);
    const QImage without = DrawPage();
    const qsizetype before = Extras()->Count();
    TWClass_SitePlanFrame* frame = frames->AddSingleFrame();
    EXPECT_FALSE(frame->Grid()->DrawHorizontalGrid());
    EXPECT_FALSE(frame->Grid()->DrawVerticalGrid());
    // 3 mm outside the map, where the page is white.
    frame->SetOffsetX(30);
    frame->SetOffsetY(30);
    EXPECT_GT(Extras()->Count(), before);
    const QImage with = DrawPage();
    EXPECT_TRUE(ImageMatchesReference(with, u"gis-map-layout-frame"_s));
    // The left and the top border 30 units outside the map rectangle, on white page before.
    const TWRect& rect = Info().MapLayoutRect;
    EXPECT_EQ(DarkPixels(without, rect.Left - 35, rect.Top + 100, 10, 100), 0);
    EXPECT_GE(DarkPixels(with, rect.Left - 35, rect.Top + 100, 10, 100), 50);
    EXPECT_EQ(DarkPixels(without, rect.Left + 100, rect.Top - 35, 100, 10), 0);
    EXPECT_GE(DarkPixels(with, rect.Left + 100, rect.Top - 35, 100, 10), 50);
}

TEST_F(GisMapLayout, TheNorthArrowIsDrawnInItsBoxOverTheMap)
{
    Picture->SetExtention();
    const QImage without = DrawPage();
    EXPECT_TRUE(Picture->LastDrawOK);
    Layout->NorthArrow()->SetDrawNorthArrow(true);
    const QImage with = DrawPage();
    EXPECT_EQ(DarkPixels(without, 215, 315, 70, 70), 0);
    // More than a tenth of the box's 41 x 41 pixels: the arrow's filled half and its stem.
    EXPECT_GT(DarkPixels(with, 215, 315, 70, 70), 41 * 41 / 10);
}

// The shipped map page: A4 upright, the picture "Map" with legend, scale bar and north arrow. Shown
// with the archive's map it prints to PDF with the layer names and a scale bar, the arrow in its box.
TEST_F(GisMapLayout, TheShippedA4MapLayoutShowsTheMapWithItsExtras)
{
    Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    Graphic->LoadFromFileExt(QStringLiteral(BORLEX_MAP_A4_LAYOUT), nullptr);
    Picture = nullptr;
    for (const auto& item : *Graphic->GraphicObjects())
        if (auto* picture = dynamic_cast<TWClass_DrawVarPicture*>(item->AsBorlex()))
            if (picture->Basic()->ElementName() == u"Map"_s)
                Picture = picture;
    ASSERT_NE(Picture, nullptr);
    Layout = dynamic_cast<TWClass_VEZO_MapLayout*>(Picture->GetVEZOMapLayout());
    ASSERT_NE(Layout, nullptr);
    EXPECT_TRUE(Layout->Legend()->DrawLegend());
    EXPECT_TRUE(Layout->ScaleBar()->DrawScaleBar());
    EXPECT_TRUE(Layout->NorthArrow()->DrawNorthArrow());
    EXPECT_EQ(Graphic->GraphicPage()->GetPageParams()->PageSizeX(), 2100);
    EXPECT_EQ(Graphic->GraphicPage()->GetPageParams()->PageSizeY(), 2970);
    Picture->PictureDataSource()->CurrentADCObject = Item.get();
    Picture->SetExtention();

    QTemporaryDir folder;
    const QString file = folder.filePath(u"map.pdf"_s);
    PrintPage(file);
    EXPECT_TRUE(Picture->LastDrawOK);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    EXPECT_TRUE(text.Output.contains(u"Areas"_s)) << text.Output.toStdString();
    EXPECT_TRUE(text.Output.contains(u"Wells"_s)) << text.Output.toStdString();
    EXPECT_TRUE(text.Output.contains(u" m"_s)) << text.Output.toStdString();

    // The arrow's box: 70 x 70 units around its point 50, 50 from the element's corner at 150, 200.
    EXPECT_GT(DarkPixels(DrawPage(), 165, 215, 70, 70), 41 * 41 / 10);
}

TEST_F(GisMapLayout, APrintSelectionOfTwoWellsHidesTheOtherWells)
{
    Wells->Shape(1)->Selected = true;
    Wells->Shape(3)->Selected = true;
    Map->PRINT_AssignMapSelection(Viewer);
    Wells->DeselectAll();
    Info();
    Map->PrepareDrawBorlexClass(Item.get());
    EXPECT_TRUE(Wells->Shape(0)->Hidden);
    EXPECT_FALSE(Wells->Shape(1)->Hidden);
    EXPECT_TRUE(Wells->Shape(2)->Hidden);
    EXPECT_FALSE(Wells->Shape(3)->Hidden);
}

// 6170 m shown across a 1000-unit map rectangle, the bar 20 % of it with 4 dividers: 1234 m
// round to 5 segments of 200 m, 32 units each, labelled "1000 m".
TEST_F(GisMapLayout, TheScaleBarShowsARoundLengthInAlternatingSegments)
{
    TWClass_VEZO_MapLayoutExtent* extent = Layout->Extent();
    extent->SetRoundMapLimits(false);
    extent->SetUseUserExtent(true);
    extent->SetUserExtent(TWO_Extent{500000, 5760000, 506170, 5763085});
    Layout->ScaleBar()->SetDrawScaleBar(true);
    Layout->ScaleBar()->SetPosition(100, 50);
    Info().RecalcMapLayoutRect(TWRect{0, 0, 1000, 500});
    ASSERT_EQ(Info().MapLayoutRect.Right - Info().MapLayoutRect.Left, 1000);
    ASSERT_EQ(Info().ScalebarWidth(), 200);

    for (const bool right : {false, true}) {
        Layout->ScaleBar()->ScaleBarParams()->ScaleBar()->SetAlignment(right ? taRightJustify : taLeftJustify);
        std::unique_ptr<TWClass_GraphicObjects> extras = Extras();
        std::vector<int32_t> lefts;
        QString label;
        int32_t labelCentre = 0;
        for (qsizetype i = 0; i < extras->Count(); ++i) {
            TWClass_GraphicElementar* element = extras->ElementAt(i);
            if (dynamic_cast<TWClass_DrawRectangle*>(element)) {
                lefts.push_back(element->Basic()->XPos());
                EXPECT_EQ(element->Basic()->XWide(), 32);
            } else if (auto* text = dynamic_cast<TWClass_DrawText*>(element)) {
                label = text->TextParams()->Text();
                labelCentre = element->Basic()->XPos() + element->Basic()->XWide() / 2;
            }
        }
        const int32_t start = Info().ScalebarX1Pos();
        const std::vector<int32_t> expected =
            right ? std::vector<int32_t>{start - 32, start - 64, start - 96, start - 128, start - 160}
                  : std::vector<int32_t>{start, start + 32, start + 64, start + 96, start + 128};
        EXPECT_EQ(lefts, expected) << (right ? "right" : "left");
        EXPECT_EQ(label, u"1000 m"_s);
        EXPECT_NEAR(labelCentre, right ? start - 80 : start + 80, 2) << (right ? "right" : "left");
    }
}

TEST_F(GisMapLayout, ALegendWithoutLegendLayersIsOnlyItsFrame)
{
    Layout->Legend()->SetDrawLegend(true);
    TBorlexVEZOLegend empty;
    Layout->Legend()->ConnectCurrentLegend(&empty, TWRect{10, 20, 500, 800});
    std::unique_ptr<TWClass_GraphicObjects> extras = Extras();
    ASSERT_EQ(extras->Count(), 4);
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> lines;
    for (qsizetype i = 0; i < extras->Count(); ++i) {
        ASSERT_NE(dynamic_cast<TWClass_DrawLine*>(extras->ElementAt(i)), nullptr);
        const TWClass_GraphicBasic* basic = extras->ElementAt(i)->Basic();
        lines.emplace_back(basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide());
    }
    // Top, the two sides of 30 and the bottom at top + 30.
    EXPECT_EQ(std::get<1>(lines[0]), 20);
    EXPECT_EQ(std::get<2>(lines[0]), 490);
    EXPECT_EQ(std::get<3>(lines[1]), 30);
    EXPECT_EQ(std::get<3>(lines[2]), 30);
    EXPECT_EQ(std::get<0>(lines[2]), 500);
    EXPECT_EQ(std::get<1>(lines[3]), 50);
}

TEST(GisLegend, ZonesSectionsAndSwatches)
{
    TW_ClassRegistry registry;
    RegisterBorlexClasses(registry);
    TW_ClassRegistryScope scope(registry);
    TW_GisViewer viewer;
    viewer.SetCRS(TW_GisCRS::FromEPSG(25832));
    auto grid = TW_GisFiles::Open(Fixture(u"grid.tif"_s), u"Grid"_s);
    grid->SetParamsText(u"[TatukGIS Layer]\r\nAltitudeMapZone1=0,6,$0000FF,low\r\nAltitudeMapZone2=6,12,GREEN\r\n"
                        u"AltitudeMapZone3=12,14,BLUE,high,extra\r\nAltitudeMapZone4=14,17,NOCOLOUR,none\r\n"_s);
    viewer.Add(std::move(grid));
    auto areas = TW_GisFiles::Open(Fixture(u"areas.shp"_s), u"Areas"_s);
    areas->SetParamsText(u"[TatukGIS Layer]\r\nArea.Color=RED\r\nLegend=Districts\r\n"
                         u"[Detail]\r\nMinScale=1\r\nMaxScale=10000\r\nArea.Color=BLUE\r\nLegend=Detail\r\n"_s);
    viewer.Add(std::move(areas));

    TBorlexVEZOLegend legend;
    legend.Options = lo_IgnoreInactiveLayers | lo_VectorLayers | lo_PixelLayers | lo_IgnoreLayerWithoutItems;
    legend.RebuildLegend(viewer, 50000);
    ASSERT_EQ(legend.Layers().size(), 2u);
    // Only the zone line of three commas with a colour: red from "$0000FF".
    ASSERT_EQ(legend.Layers()[0].LegendItems.size(), 1u);
    EXPECT_EQ(legend.Layers()[0].LegendItems[0].DisplayName, u"low"_s);
    QImage swatch;
    ASSERT_TRUE(swatch.loadFromData(legend.GetLegendPicture(0, 0), "BMP"));
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(255, 0, 0));
    // At 1:50000 the detail section is out of its range.
    ASSERT_EQ(legend.Layers()[1].LegendItems.size(), 1u);
    EXPECT_EQ(legend.Layers()[1].LegendItems[0].DisplayName, u"Districts"_s);
    legend.RebuildLegend(viewer, 5000);
    ASSERT_EQ(legend.Layers()[1].LegendItems.size(), 2u);
    EXPECT_EQ(legend.Layers()[1].LegendItems[1].DisplayName, u"Detail"_s);
}

// An A4 page with the map (areas, wells) in a picture element, its legend to the right and the
// scale bar below: to PDF at 150 dpi and as a picture of the page.
TEST_F(GisMapLayout, TheMapWithLegendScaleBarAndNorthArrowPrintsOnAPage)
{
    Viewer.Layer(0)->SetParamsText(u"[TatukGIS Layer]\r\nArea.Color=$A0E0A0\r\nArea.OutlineColor=$206020\r\n"
                                   u"Label.Field=DISTRICT\r\nLabel.Font.Size=9\r\n"_s);
    Wells->SetParamsText(u"[TatukGIS Layer]\r\nMarker.Color=RED\r\nMarker.Style=CIRCLE\r\nMarker.Size=-8\r\n"_s);
    Layout->Legend()->SetDrawLegend(true);
    Layout->Legend()->SetOffset(1020, 0);
    Layout->ScaleBar()->SetDrawScaleBar(true);
    Layout->ScaleBar()->SetPosition(0, 530);
    Layout->NorthArrow()->SetDrawNorthArrow(true);
    Picture->SetExtention();

    QTemporaryDir folder;
    const QString file = folder.filePath(u"map.pdf"_s);
    PrintPage(file);
    EXPECT_TRUE(Picture->LastDrawOK);
    // Five segments and the label; the legend's top line, headline, separator, picture and text of
    // each of the two layers, its sides and bottom.
    EXPECT_EQ(Extras()->Count(), 5 + 1 + 1 + 2 * 4 + 3);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // 4000 m across 1000 units, a bar of 200: 800 m round to 5 x 100 m.
    EXPECT_TRUE(text.Output.contains(u"500 m"_s)) << text.Output.toStdString();
    EXPECT_TRUE(text.Output.contains(u"Areas"_s)) << text.Output.toStdString();
    EXPECT_TRUE(text.Output.contains(u"Wells"_s)) << text.Output.toStdString();

    const QImage page = DrawPage();
    SaveGuidePicture(u"maps-in-layouts.png"_s, page);
    EXPECT_TRUE(ImageMatchesReference(page, u"gis-map-layout-a4"_s));
}

} // namespace GisMapLayoutTest
