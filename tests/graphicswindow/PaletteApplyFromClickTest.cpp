// The palette window from the click: View > Palettes over a selected rectangle, a colour chosen
// and applied; the rectangle takes the colour.
#include "QVTestLayouts.h"
#include "SignPickerSteps.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/palette/TRU_Palette.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TSignBox.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PaletteApplyFromClick, TheSelectedRectangleTakesTheAppliedColour)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    // The active palette "Site" of the program's system library, one colour.
    const QString folder = BorlexConfig()->ConfigSystem()->SyslibFolder();
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    palette->SetPaletteName(u"Site"_s);
    palette->ColorPalette()->AddColor(u"Ochre"_s, 0x2060A0);
    palette->SetPaletteFileName(QDir(folder).filePath(u"SITE.PAL"_s));
    palette->SaveChanges();
    ExtReg_WriteString(u"ChildWindows\\GRFMAIN"_s, u"UserPalOpt"_s, u"Active"_s, u"Site"_s);
    InitUserPalettes(folder);

    auto layout = QVTestLayouts::Layout(u"Plan"_s);
    TWClass_Layers* layers = layout->Layers();
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
    auto* rectangle = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    const TWRect place{2000, 1000, 3000, 2000};
    rectangle->SetElementPosition(place);
    rectangle->Basic()->SetLayer(layout->ActLayer());
    rectangle->SetExtention();
    const QString file = driver.Folder() + u"plan.WLO"_s;
    layout->SaveToFile(file);
    steps.Open();
    steps.OpenFile(file);
    steps.ClickAt(place);
    driver.Settle();
    ASSERT_EQ(steps.Graphic().W4_CountSelectedObjects(), 1);

    const int32_t stepsBefore = steps.Graphic().GetBackStepCount();
    steps.ChooseMenuCommand(TGRF_EditCommands::CmdViewPal);
    TRU_Palette* window = steps.Window().Palette();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->KindButton(1), Qt::LeftButton);
    // A new palette starts with black; the added colour follows it.
    const TWClass_ColorPalette* colours = ActiveUserPalette()->ColorPalette();
    int ochre = -1;
    for (qsizetype i = 0; i < colours->Count(); ++i)
        if (colours->GetColor(i) == 0x2060A0)
            ochre = int(i);
    ASSERT_GT(ochre, 0);
    ClickSignCell(*window->SignBox(), ochre);
    ASSERT_EQ(window->SignBox()->SgnIndex(), ochre);
    QTest::mouseClick(window->AssignButton(), Qt::LeftButton);
    driver.Settle();
    const auto* shown = dynamic_cast<TWClass_DrawRectangle*>(steps.Graphic().GraphicObjects()->ElementAt(0));
    ASSERT_NE(shown, nullptr);
    const TWClass_SignColors* colors = shown->GetSignOutLine()->Sign()->Colors();
    EXPECT_TRUE(colors->UserDefined());
    // A brush fill takes the colour as its drawing colour, any other fill as its background.
    const TWClass_GraphicSign* sign = shown->GetSignOutLine()->Sign();
    ASSERT_NE(sign->SignDefs(), nullptr);
    const bool brush = sign->SignDefs()->SignType() == FTWL_Brush;
    EXPECT_EQ(brush ? colors->SignColor() : colors->BackColor(), 0x2060A0u)
        << colors->BackColor() << " " << colors->SignColor();
    // One undo step, and the document is to be saved.
    EXPECT_EQ(steps.Graphic().GetBackStepCount(), stepsBefore + 1);
    EXPECT_TRUE(steps.Graphic().IsBadGraph);
    driver.Stop();
    DoneUserPalettes();
}
