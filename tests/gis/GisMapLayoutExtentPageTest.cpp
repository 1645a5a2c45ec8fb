// The section and scale page of a layout map from the click: a layout whose map picture shows a
// map document (a viewer with the areas of tests/fixtures/gis, 4000 m x 2000 m by ogrinfo), opened
// in the graphics window, the picture double-clicked and its extent node picked in the property
// panel's tree; values typed key by key, the layout saved and read back.
#include "GisTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "documents/TW_DocumentItem.h"
#include "foundation/text/Ext_Numbers.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_MapLayoutExtent.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/ui/frames/TWFRM_VEZO_MapLayoutExtent.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/elements/TW_DrawVarPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisMapLayoutExtentPageTest {

constexpr TWRect MapPlace{400, 800, 1400, 1600};

TEST(GisMapLayoutExtentStep, AHundredthOfTheScaleDownToItsLeadingDigit)
{
    const std::pair<double, double> cases[] = {{50, 0.1}, {100, 1}, {9999, 1}, {25000, 200}, {123456, 1000}};
    for (const auto& [scale, step] : cases)
        EXPECT_DOUBLE_EQ(MapLayoutExtentStep(scale), step) << scale;
}

class GisMapLayoutExtentPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        File = Driver.Folder() + u"map.WLO"_s;
        SaveLayout();
        Steps.Open();
        Steps.OpenFile(File);
        // The archive's map document the picture shows: a map over its own viewer.
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        map->LoadMapSettings(&Viewer, UseCompleteLoading);
        Viewer.SetCRS(TW_GisCRS::FromEPSG(25832));
        Viewer.Add(TW_GisFiles::Open(GisTestSupport::Fixture(u"areas.shp"_s), u"Areas"_s));
        Item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        Item->SetADC_TYPE(u"WGM"_s);
        Item->ADC_PRDATA = std::move(map);
        Picture().PictureDataSource()->CurrentADCObject = Item.get();

        Steps.DoubleClickAt(MapPlace);
        ASSERT_TRUE(Steps.Window().Props_PageActive());
        TBorlexFrameHandler& handler = Steps.Panel().FrameHandler();
        handler.OnNotify = [this, next = handler.OnNotify](uint16_t notification, uint16_t code,
                                                           TW_Borlex* sender) {
            if (notification == fnt_PropertyChange)
                Codes.push_back(code);
            next(notification, code, sender);
        };
        ASSERT_NE(Steps.PickPageOf(Layout().Extent()), nullptr)
            << Steps.PageCaptions().join(u" | "_s).toStdString();
        Driver.Settle();
        for (TW3PropertyFrame* frame : Steps.Frames())
            if (auto* page = dynamic_cast<TWFRM_VEZO_MapLayoutExtent*>(frame))
                Page = page;
        ASSERT_NE(Page, nullptr);
    }
    void TearDown() override
    {
        // The windows go before the map document they show.
        Driver.Stop();
        Item.reset();
    }

    void SaveLayout()
    {
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        layout->SetIsLayout(true);
        TWClass_Layers* layers = layout->Layers();
        if (!layers->FindLayer(u"Layer 1"_s))
            layers->AddNewLayer(u"Layer 1"_s);
        layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
        auto* picture = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawVarPicture>();
        picture->SetElementPosition(MapPlace);
        picture->Basic()->SetLayer(layout->ActLayer());
        picture->SetObject(TWClass_DrawVarPicture::PropVEZOMapLayout,
                           TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>());
        picture->SetExtention();
        layout->SetGRLPagesC();
        layout->SaveToFile(File);
    }

    TWClass_DrawVarPicture& Picture() const
    {
        auto* picture = dynamic_cast<TWClass_DrawVarPicture*>(Steps.Graphic().GraphicObjects()->ElementAt(0));
        if (!picture)
            throw std::runtime_error("the layout holds no picture");
        return *picture;
    }
    TWClass_VEZO_MapLayout& Layout() const
    {
        auto* layout = dynamic_cast<TWClass_VEZO_MapLayout*>(Picture().VEZOMapLayout());
        if (!layout)
            throw std::runtime_error("the picture shows no map layout");
        return *layout;
    }

    // A click into the scale opens its number dialog; the typed scale is confirmed.
    void EnterScale(const QString& typed)
    {
        Driver.OnWindow<TWRF_EditReal>([this, typed](TWRF_EditReal& dialog) {
            EXPECT_EQ(dialog.LB2()->text(), u"1 :"_s);
            Driver.Type(dialog.EDReal(), typed);
            QTest::keyClick(dialog.EDReal(), Qt::Key_Return);
        });
        QTest::mouseClick(Page->REScale()->Editor(), Qt::LeftButton);
        Driver.Settle();
    }

    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_DocumentItem> Item;
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString File;
    std::vector<uint16_t> Codes;
    TWFRM_VEZO_MapLayoutExtent* Page = nullptr;
};

// At 1:250 the 4000 m x 2000 m map would take 16 m x 8 m, more than the 10 m of the largest drawing:
// the message says so and nothing changes. At 1:25000 the picture takes 160 mm x 80 mm, the scale
// is kept and the graphic redrawn (291); the saved layout holds both.
TEST_F(GisMapLayoutExtentPage, AScaleBeyondTheLargestDrawingIsRefusedAndAFittingOneResizesThePicture)
{
    EXPECT_TRUE(Page->RB1()->isChecked());
    EXPECT_TRUE(Page->PanelAuto()->isVisible());
    EXPECT_FALSE(Page->PanelUser()->isVisible());
    // The map's extent ends at 503000 (ogrinfo), shown with three decimals.
    EXPECT_EQ(Page->AutoValue(2)->text(), Ext_FloatToStrFixed(503000, 3));
    const int32_t wide = Picture().Basic()->XWide();
    const int32_t high = Picture().Basic()->YWide();
    const double shownScale = Page->REScale()->Value();
    EXPECT_GT(shownScale, 1);

    QString refusal;
    Driver.OnWindow(
        u"the refusal"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            refusal = box.text() + u" | "_s + box.windowTitle();
            Driver.Click(box.buttons().value(0));
        });
    Codes.clear();
    EnterScale(u"250"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(refusal.contains(u"16m : 8m"_s)) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(u"10m"_s)) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(u"Scale"_s)) << refusal.toStdString();
    EXPECT_EQ(Picture().Basic()->XWide(), wide);
    EXPECT_EQ(Picture().Basic()->YWide(), high);
    EXPECT_FALSE(Layout().Extent()->KeepScale());
    EXPECT_FALSE(Page->CBKeep()->isChecked());
    EXPECT_DOUBLE_EQ(Page->REScale()->Value(), shownScale);
    EXPECT_TRUE(Codes.empty());

    EnterScale(u"25000"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(Picture().Basic()->XWide(), 1600);
    EXPECT_EQ(Picture().Basic()->YWide(), 800);
    EXPECT_DOUBLE_EQ(Page->REScale()->Value(), 25000);
    EXPECT_TRUE(Page->CBKeep()->isChecked());
    EXPECT_TRUE(Layout().Extent()->KeepScale());
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), 291);
    EXPECT_FALSE(Page->REScale()->hasFocus()) << "the focus went back to the tree";

    // Unticking the kept scale only marks the graphic changed.
    Codes.clear();
    Driver.Click(Page->CBKeep());
    Driver.Settle();
    EXPECT_FALSE(Layout().Extent()->KeepScale());
    ASSERT_EQ(Codes.size(), 1u);
    EXPECT_EQ(Codes.back(), 293);

    Steps.Save();
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(File, nullptr);
    auto* picture = dynamic_cast<TWClass_DrawVarPicture*>(reread->GraphicObjects()->ElementAt(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Basic()->XWide(), 1600);
    EXPECT_EQ(picture->Basic()->YWide(), 800);
    auto* stored = dynamic_cast<TWClass_VEZO_MapLayout*>(picture->VEZOMapLayout());
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->Extent()->KeepScale());
}

// The choices show their own panel; the user's extent is typed with a decimal comma, a text that is
// no number is refused at its field; the centred choice cannot keep the scale. Each change
// recalculates the element (202).
TEST_F(GisMapLayoutExtentPage, TheLimitsChoicesShowTheirPanelsAndTheUsersExtentIsStoredAsTyped)
{
    Codes.clear();
    Driver.Click(Page->RB2());
    Driver.Settle();
    EXPECT_TRUE(Layout().Extent()->UseUserExtent());
    EXPECT_TRUE(Page->PanelUser()->isVisible());
    EXPECT_FALSE(Page->PanelAuto()->isVisible());
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), 202);

    Steps.TypeAndLeave(Page->REX1(), u"499500,5"_s);
    Steps.TypeAndLeave(Page->REY1(), u"5760000"_s);
    Steps.TypeAndLeave(Page->REX2(), u"501500"_s);
    Steps.TypeAndLeave(Page->REY2(), u"5761000,25"_s);
    TWO_Extent user = Layout().Extent()->UserExtent();
    EXPECT_DOUBLE_EQ(user.XMin, 499500.5);
    EXPECT_DOUBLE_EQ(user.YMax, 5761000.25);
    EXPECT_EQ(Codes.back(), 202);

    // A letter is not taken by a number field.
    Steps.TypeAndLeave(Page->REX2(), u"501600x"_s);
    EXPECT_EQ(Page->REX2()->Text(), u"501600"_s);
    EXPECT_DOUBLE_EQ(Layout().Extent()->UserExtent().XMax, 501600);
    // A rounding step beyond 100000000 is refused at its field, and the step typed before stays.
    Steps.TypeAndLeave(Page->EDR(), u"250"_s);
    EXPECT_DOUBLE_EQ(Layout().Extent()->RoundStep(), 250);
    QString refusal;
    Driver.OnWindow(
        u"the refusal"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            refusal = box.text();
            Driver.Click(box.buttons().value(0));
        });
    Steps.TypeAndLeave(Page->EDR(), u"123456789"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_DOUBLE_EQ(Layout().Extent()->RoundStep(), 250) << refusal.toStdString();
    EXPECT_DOUBLE_EQ(Page->EDR1()->Value(), 250) << "the automatic panel's twin follows";

    // "Set to maximum" takes the map's whole extent.
    Driver.Click(Page->BTSetMax());
    Driver.Settle();
    user = Layout().Extent()->UserExtent();
    EXPECT_DOUBLE_EQ(user.XMin, 499000);
    EXPECT_DOUBLE_EQ(user.XMax, 503000);
    EXPECT_DOUBLE_EQ(user.YMax, 5762000);
    EXPECT_FALSE(Page->BTSetMax()->toolTip().isEmpty());

    // The rounding twins follow each other.
    Driver.Click(Page->CBR());
    Driver.Settle();
    EXPECT_FALSE(Layout().Extent()->RoundMapLimits());
    EXPECT_FALSE(Page->CBR1()->isChecked());

    Driver.Click(Page->RB3());
    Driver.Settle();
    EXPECT_TRUE(Layout().Extent()->UseUserCenter());
    EXPECT_FALSE(Layout().Extent()->UseUserExtent());
    EXPECT_TRUE(Page->PanelCenter()->isVisible());
    EXPECT_FALSE(Page->CBKeep()->isEnabled());
    Steps.TypeAndLeave(Page->REXC(), u"501000"_s);
    EXPECT_NEAR(Layout().Extent()->CenterX(), 501000, 1e-6);
    EXPECT_EQ(Codes.back(), 202);
}

} // namespace GisMapLayoutExtentPageTest
