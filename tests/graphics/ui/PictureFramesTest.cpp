#include "PropertyFrameTestSupport.h"

#include "TW_FakeViewHandlers.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/pictures/TW_PictureCreateFromURL.h"
#include "graphics/elements/pictures/TW_PictureEffectColoring.h"
#include "graphics/elements/pictures/TW_PictureEffectTransparency.h"
#include "graphics/elements/pictures/TW_PictureEffectVignette.h"
#include "graphics/elements/pictures/TW_PictureEffects.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureCreateFromURL.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectColoring.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectTransparency.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectVignette.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureEffects.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PictureFramesTestDetail {

// Replaces the edit's text as a user does: everything selected, the new text typed, left by Tab.
void TypeInto(QLineEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void ClickCheckBox(TBorlexCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

TEST(PictureFrames, UsingEffectsShowsThemInThePropertyTree)
{
    TW_FakeTreeViewHandler handler;
    auto effects = TW_Borlex::CreateRoot<TWClass_PictureEffects>();
    effects->TreeViewUI_AddRootClassTree(&handler);
    TPropertyFrameOn<TWFRM_PictureEffects> f(effects.get());
    EXPECT_EQ(f.Frame->CBUseEffects()->text(), LocalizedString(8850));
    EXPECT_FALSE(f.Frame->CBUseEffects()->isChecked());
    EXPECT_TRUE(handler.Roots.back()->Children.empty());

    ClickCheckBox(f.Frame->CBUseEffects());
    EXPECT_TRUE(effects->UseEffects());
    EXPECT_EQ(handler.Roots.back()->Children.size(), 4u);

    ClickCheckBox(f.Frame->CBUseEffects());
    EXPECT_FALSE(effects->UseEffects());
    EXPECT_TRUE(handler.Roots.back()->Children.empty());
    effects->TreeViewUI_RemoveClass();
}

TEST(PictureFrames, TheVignetteWidthIsTypedInPixels)
{
    auto vignette = TW_Borlex::CreateRoot<TWClass_PictureEffectVignette>();
    TPropertyFrameOn<TWFRM_PictureEffectVignette> f(vignette.get());
    EXPECT_DOUBLE_EQ(f.Frame->EDD()->Value(), 10.0);

    ClickCheckBox(f.Frame->CBDrawVignette());
    EXPECT_TRUE(vignette->DrawVignette());

    // Whole pixels are stored as typed. A fraction, a text that is no number and a width outside
    // 1 to 500 are refused and the stored width stays: never rounded, never moved to a bound.
    const struct
    {
        QString Typed;
        int16_t Stored;
    } cases[] = {{u"25"_s, 25}, {u"12,6"_s, 25}, {u"2"_s, 2},     {u"abc"_s, 2},
                 {u"0,4"_s, 2}, {u"501"_s, 2},   {u"500"_s, 500}, {u"1"_s, 1}};
    for (const auto& c : cases) {
        TypeInto(f.Frame->EDD()->Editor(), c.Typed);
        EXPECT_EQ(vignette->Dimension(), c.Stored) << c.Typed.toStdString();
    }
    f.Frame->RunSetupEdits();
    EXPECT_DOUBLE_EQ(f.Frame->EDD()->Value(), 1.0);
    EXPECT_TRUE(vignette->DrawVignette());
}

TEST(PictureFrames, CreatingFromTheAddressIsSwitchedByItsCheckBox)
{
    auto create = TW_Borlex::CreateRoot<TWClass_PictureCreateFromURL>();
    TPropertyFrameOn<TWFRM_PictureCreateFromURL> f(create.get());
    EXPECT_FALSE(f.Frame->CBCreate()->text().isEmpty());
    ClickCheckBox(f.Frame->CBCreate());
    EXPECT_TRUE(create->CreateFromURL());
    create->SetCreateFromURL(false);
    f.Frame->RunSetupEdits();
    EXPECT_FALSE(f.Frame->CBCreate()->isChecked());
}

TEST(PictureFrames, TheTransparencyIsSetByKeysOnItsSlider)
{
    auto transparency = TW_Borlex::CreateRoot<TWClass_PictureEffectTransparency>();
    transparency->SetGUITransparency(100);
    TPropertyFrameOn<TWFRM_PictureEffectTransparency> f(transparency.get());
    EXPECT_EQ(f.Frame->TBTransp()->value(), 100);
    EXPECT_EQ(f.Frame->LBT()->text(), LocalizedString(4916) + u" (100):"_s);

    ClickCheckBox(f.Frame->CBUseTransparency());
    EXPECT_TRUE(transparency->UseTransparency());

    // The stored value is the opposite of what the user sets.
    QTest::keyClick(f.Frame->TBTransp(), Qt::Key_Right);
    QTest::keyClick(f.Frame->TBTransp(), Qt::Key_Right);
    EXPECT_EQ(transparency->GUITransparency(), 102);
    EXPECT_EQ(transparency->Transparency(), 153);
    EXPECT_EQ(f.Frame->LBT()->text(), LocalizedString(4916) + u" (102):"_s);
    QTest::keyClick(f.Frame->TBTransp(), Qt::Key_End);
    EXPECT_EQ(transparency->Transparency(), 0);
    QTest::keyClick(f.Frame->TBTransp(), Qt::Key_Home);
    EXPECT_EQ(transparency->Transparency(), 255);
    EXPECT_TRUE(transparency->UseTransparency());
}

TEST(PictureFrames, TheColoringIsSetByKeysOnItsSliders)
{
    auto coloring = TW_Borlex::CreateRoot<TWClass_PictureEffectColoring>();
    TPropertyFrameOn<TWFRM_PictureEffectColoring> f(coloring.get());
    ClickCheckBox(f.Frame->CBColoring());
    EXPECT_TRUE(coloring->Coloring());

    QTest::keyClick(f.Frame->Slider(0), Qt::Key_End);
    EXPECT_EQ(coloring->Hue(), 239);
    EXPECT_EQ(f.Frame->Label(0)->text(), LocalizedString(8865) + u" (239):"_s);
    QTest::keyClick(f.Frame->Slider(1), Qt::Key_Right);
    EXPECT_EQ(coloring->Saturation(), f.Frame->Slider(1)->value());
    QTest::keyClick(f.Frame->Slider(2), Qt::Key_Home);
    EXPECT_EQ(coloring->Brightness(), -255);
    EXPECT_EQ(f.Frame->Label(2)->text(), LocalizedString(8867) + u" (-255):"_s);
    EXPECT_EQ(coloring->Hue(), 239);
}

TEST(PictureFrames, HelpModeShowsASampleAndWritesNothing)
{
    auto vignette = TW_Borlex::CreateRoot<TWClass_PictureEffectVignette>();
    vignette->SetDimension(77);
    const QByteArray before = vignette->SaveToBytes();
    TPropertyFrameOn<TWFRM_PictureEffectVignette> f(vignette.get());
    f.Frame->SetHelpCtrlClassMode(true);
    EXPECT_DOUBLE_EQ(f.Frame->EDD()->Value(), 20.0);
    EXPECT_TRUE(f.Frame->CBDrawVignette()->isChecked());
    EXPECT_EQ(vignette->SaveToBytes(), before);

    auto effects = TW_Borlex::CreateRoot<TWClass_PictureEffects>();
    effects->SetUseEffects(true);
    TPropertyFrameOn<TWFRM_PictureEffects> e(effects.get());
    e.Frame->SetHelpCtrlClassMode(true);
    EXPECT_FALSE(e.Frame->CBUseEffects()->isChecked());
    EXPECT_TRUE(effects->UseEffects());
}

// The program's frame registry opens these frames on the picture classes.
TEST(PictureFrames, RegisteredAtStartUp)
{
    RegisterFrameClasses();
    auto effects = TW_Borlex::CreateRoot<TWClass_PictureEffects>();
    auto vignette = TW_Borlex::CreateRoot<TWClass_PictureEffectVignette>();
    auto create = TW_Borlex::CreateRoot<TWClass_PictureCreateFromURL>();
    auto transparency = TW_Borlex::CreateRoot<TWClass_PictureEffectTransparency>();
    auto coloring = TW_Borlex::CreateRoot<TWClass_PictureEffectColoring>();
    EXPECT_EQ(FrameClassRegistry().FindClass(coloring.get(), nullptr),
              &FrameClassOf<TWFRM_PictureEffectColoring>());
    EXPECT_EQ(FrameClassRegistry().FindClass(transparency.get(), nullptr),
              &FrameClassOf<TWFRM_PictureEffectTransparency>());
    EXPECT_EQ(FrameClassRegistry().FindClass(effects.get(), nullptr), &FrameClassOf<TWFRM_PictureEffects>());
    EXPECT_EQ(FrameClassRegistry().FindClass(vignette.get(), nullptr),
              &FrameClassOf<TWFRM_PictureEffectVignette>());
    EXPECT_EQ(FrameClassRegistry().FindClass(create.get(), nullptr),
              &FrameClassOf<TWFRM_PictureCreateFromURL>());
}

} // namespace PictureFramesTestDetail
