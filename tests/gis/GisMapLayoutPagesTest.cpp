// The pages of a layout map's parts from the click: a layout with a map picture opened in the
// graphics window, the picture double-clicked, the part's node picked in the property panel's
// tree; values typed key by key and read back from the saved layout.
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_MapLegend.h"
#include "gis/layout/TW_VEZO_MapNorthArrow.h"
#include "gis/layout/TW_VEZO_MapScaleBar.h"
#include "gis/ui/frames/TWFRM_VEZO_MapLegend.h"
#include "gis/ui/frames/TWFRM_VEZO_MapNorthArrow.h"
#include "gis/ui/frames/TWFRM_VEZO_MapScaleBar.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TFRM_Dlg_IntegerSpin.h"
#include "logs/elements/TW_DrawVarPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisMapLayoutPagesTest {

constexpr TWRect MapPlace{400, 800, 1400, 1600};

class GisMapLayoutPages : public ::testing::Test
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
        Steps.DoubleClickAt(MapPlace);
        ASSERT_TRUE(Steps.Window().Props_PageActive());
        TBorlexFrameHandler& handler = Steps.Panel().FrameHandler();
        handler.OnNotify = [this, next = handler.OnNotify](uint16_t notification, uint16_t code,
                                                           TW_Borlex* sender) {
            if (notification == fnt_PropertyChange)
                Codes.push_back(code);
            next(notification, code, sender);
        };
    }

    // A layout with one variable picture holding a map layout, on "Layer 1".
    void SaveLayout()
    {
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetDescription(u"Site plan"_s);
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

    TWClass_VEZO_MapLayout& MapLayout() const
    {
        auto* picture = dynamic_cast<TWClass_DrawVarPicture*>(Steps.Graphic().GraphicObjects()->ElementAt(0));
        auto* layout = picture ? dynamic_cast<TWClass_VEZO_MapLayout*>(picture->VEZOMapLayout()) : nullptr;
        if (!layout)
            throw std::runtime_error("the picture shows no map layout");
        return *layout;
    }

    template <class T> T* ShownPage() const
    {
        for (TW3PropertyFrame* frame : Steps.Frames())
            if (auto* page = dynamic_cast<T*>(frame))
                return page;
        return nullptr;
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString File;
    std::vector<uint16_t> Codes;
};

// With angle 0 neither rotation point choice nor the point edits can be used; the angle and the
// user's point are entered in their number dialogs, which open when the user goes into the edit.
// Millimetres are kept as tenths; the saved layout holds what was entered.
TEST_F(GisMapLayoutPages, TheNorthArrowsRotationPointFollowsTheAngle)
{
    ASSERT_NE(Steps.PickPageOf(MapLayout().NorthArrow()), nullptr);
    Driver.Settle();
    auto* page = ShownPage<TWFRM_VEZO_MapNorthArrow>();
    ASSERT_NE(page, nullptr) << Steps.PageCaptions().join(u" | "_s).toStdString();
    TWClass_VEZO_MapNorthArrow* arrow = MapLayout().NorthArrow();
    ASSERT_EQ(arrow->Angle(), 0);
    EXPECT_FALSE(page->RBViewCenterPos()->isEnabled());
    EXPECT_FALSE(page->RBUserDefined()->isEnabled());
    EXPECT_FALSE(page->EDRotationX()->isEnabled());
    EXPECT_FALSE(page->EDRotationY()->isEnabled());

    Codes.clear();
    Steps.TypeAndLeave(page->EDX(), u"12,37"_s);
    EXPECT_EQ(arrow->X1(), 124) << "12.37 mm rounded to tenths";
    // Tab from the height goes into the angle: its dialog opens; cancelled, nothing changes.
    Driver.OnWindow<TFRM_Dlg_IntegerSpin>([&](TFRM_Dlg_IntegerSpin& dialog) {
        QTest::keyClick(dialog.SpInteger(), Qt::Key_Escape);
    });
    Steps.TypeAndLeave(page->EDHeight(), u"25"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(arrow->Height(), 250);
    EXPECT_EQ(arrow->Angle(), 0);
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), 201);

    // A click into the angle opens its dialog; what is confirmed goes into the edit and is stored.
    const auto enterAngle = [&](const QString& typed) {
        Driver.OnWindow<TFRM_Dlg_IntegerSpin>([&, typed](TFRM_Dlg_IntegerSpin& dialog) {
            Driver.Type(dialog.SpInteger(), typed);
            QTest::keyClick(dialog.SpInteger(), Qt::Key_Return);
        });
        QTest::mouseClick(page->SpinAngle()->Editor(), Qt::LeftButton);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
    };
    // 400 lies outside 0..359: refused at the field, the dialog stays open, nothing is stored.
    QString refusal;
    bool stayedOpen = false;
    Driver.OnWindow<TFRM_Dlg_IntegerSpin>([&](TFRM_Dlg_IntegerSpin& dialog) {
        Driver.Type(dialog.SpInteger(), u"400"_s);
        QTest::keyClick(dialog.SpInteger(), Qt::Key_Return);
        stayedOpen = dialog.isVisible();
        QTest::keyClick(dialog.SpInteger(), Qt::Key_Escape);
    });
    Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    QTest::mouseClick(page->SpinAngle()->Editor(), Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(refusal, OutOfRangeMessage(0, 359, 0));
    EXPECT_EQ(arrow->Angle(), 0);
    enterAngle(u"30"_s);
    EXPECT_EQ(arrow->Angle(), 30);
    EXPECT_EQ(page->SpinAngle()->CheckedIntValue(), 30);
    EXPECT_EQ(Codes.back(), 203);
    EXPECT_TRUE(page->RBViewCenterPos()->isEnabled());
    EXPECT_TRUE(page->RBUserDefined()->isEnabled());
    EXPECT_TRUE(page->RBViewCenterPos()->isChecked());
    EXPECT_FALSE(page->EDRotationX()->isEnabled());

    Driver.Click(page->RBUserDefined());
    Driver.Settle();
    EXPECT_EQ(arrow->RotationType(), rpt_UserPoint);
    EXPECT_TRUE(page->EDRotationX()->isEnabled());
    EXPECT_TRUE(page->EDRotationY()->isEnabled());
    // The point's dialogs: "Rotation point:" with the axis; the typed decimal comma is kept.
    const auto enterPoint = [&](TBorlexSpinEdit* edit, const QString& axis, const QString& typed) {
        Driver.OnWindow<TWRF_EditReal>([&, axis, typed](TWRF_EditReal& dialog) {
            EXPECT_EQ(dialog.LB2()->text(), axis);
            Driver.Type(dialog.EDReal(), typed);
            QTest::keyClick(dialog.EDReal(), Qt::Key_Return);
        });
        QTest::mouseClick(edit->Editor(), Qt::LeftButton);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
    };
    Codes.clear();
    enterPoint(page->EDRotationX(), u"X: "_s, u"3500,5"_s);
    enterPoint(page->EDRotationY(), u"Y: "_s, u"5800"_s);
    EXPECT_DOUBLE_EQ(arrow->UserRotationPointX(), 3500.5);
    EXPECT_DOUBLE_EQ(arrow->UserRotationPointY(), 5800.0);
    EXPECT_DOUBLE_EQ(page->EDRotationX()->Value(), 3500.5);
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), 203);
    EXPECT_FALSE(page->EDRotationY()->hasFocus()) << "the focus went back to the tree";

    // Back to 0: the choices and the edits are off again, the user's point stays chosen.
    enterAngle(u"0"_s);
    EXPECT_EQ(arrow->Angle(), 0);
    EXPECT_FALSE(page->RBViewCenterPos()->isEnabled());
    EXPECT_FALSE(page->RBUserDefined()->isEnabled());
    EXPECT_FALSE(page->EDRotationX()->isEnabled());
    EXPECT_FALSE(page->EDRotationY()->isEnabled());
    EXPECT_EQ(arrow->RotationType(), rpt_UserPoint);

    Steps.Save();
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(File, nullptr);
    auto* picture = dynamic_cast<TWClass_DrawVarPicture*>(reread->GraphicObjects()->ElementAt(0));
    ASSERT_NE(picture, nullptr);
    auto* stored = dynamic_cast<TWClass_VEZO_MapLayout*>(picture->VEZOMapLayout());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->NorthArrow()->X1(), 124);
    EXPECT_EQ(stored->NorthArrow()->Height(), 250);
    EXPECT_EQ(stored->NorthArrow()->Angle(), 0);
    EXPECT_DOUBLE_EQ(stored->NorthArrow()->UserRotationPointX(), 3500.5);
}

// The legend's and the scale bar's pages below the map picture: the millimetres typed are kept as
// tenths (rounded), the scale bar's width as a whole percent clamped to 10..100; each change
// redraws the element (201).
TEST_F(GisMapLayoutPages, TheLegendAndTheScaleBarKeepTheTypedMillimetresAsTenths)
{
    EXPECT_TRUE(Steps.PageCaptions().contains(MapLayout().Legend()->GetUserClassName()));
    ASSERT_NE(Steps.PickPageOf(MapLayout().Legend()), nullptr);
    Driver.Settle();
    auto* legendPage = ShownPage<TWFRM_VEZO_MapLegend>();
    ASSERT_NE(legendPage, nullptr);
    EXPECT_NE(legendPage->LineFrame()->GetPropertyClassObject(), nullptr) << "the border's line page";
    Codes.clear();
    const bool drawn = MapLayout().Legend()->DrawLegend();
    Driver.Click(legendPage->CBDrawLegend());
    Driver.Settle();
    EXPECT_EQ(MapLayout().Legend()->DrawLegend(), !drawn);
    Steps.TypeAndLeave(legendPage->EDX(), u"-50"_s);
    Steps.TypeAndLeave(legendPage->EDXWide(), u"42,56"_s);
    EXPECT_EQ(MapLayout().Legend()->XOffset(), -500);
    EXPECT_EQ(MapLayout().Legend()->XWide(), 426);
    ASSERT_FALSE(Codes.empty());
    EXPECT_TRUE(std::all_of(Codes.begin(), Codes.end(), [](uint16_t code) { return code == 201; }));

    ASSERT_NE(Steps.PickPageOf(MapLayout().ScaleBar()), nullptr);
    Driver.Settle();
    auto* barPage = ShownPage<TWFRM_VEZO_MapScaleBar>();
    ASSERT_NE(barPage, nullptr);
    Steps.TypeAndLeave(barPage->EDWidth(), u"35"_s);
    EXPECT_EQ(MapLayout().ScaleBar()->ScaleBarWidthPercent(), 35);
    // Outside 10..100 the field refuses the share and the stored one stays.
    for (const QString& typed : {u"5"_s, u"150"_s}) {
        QString refusal;
        Driver.OnWindow(
            u"the refusal"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
            [&](QWidget& window) {
                auto& box = static_cast<QMessageBox&>(window);
                refusal = box.text();
                Driver.Click(box.buttons().value(0));
            });
        Steps.TypeAndLeave(barPage->EDWidth(), typed);
        Driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(refusal.contains(u"10"_s) && refusal.contains(u"100"_s)) << refusal.toStdString();
        EXPECT_EQ(MapLayout().ScaleBar()->ScaleBarWidthPercent(), 35) << typed.toStdString();
    }
    Steps.TypeAndLeave(barPage->EDHeight(), u"5"_s);
    Steps.TypeAndLeave(barPage->EDY(), u"7,5"_s);
    EXPECT_EQ(MapLayout().ScaleBar()->ScaleBarHeight(), 50);
    EXPECT_EQ(MapLayout().ScaleBar()->Y1(), 75);
    // Back on the page, stored tenths show as whole millimetres.
    ASSERT_NE(Steps.PickPageOf(MapLayout().Legend()), nullptr);
    ASSERT_NE(Steps.PickPageOf(MapLayout().ScaleBar()), nullptr);
    Driver.Settle();
    barPage = ShownPage<TWFRM_VEZO_MapScaleBar>();
    ASSERT_NE(barPage, nullptr);
    EXPECT_EQ(barPage->EDY()->Value(), 7.0);
}

} // namespace GisMapLayoutPagesTest
