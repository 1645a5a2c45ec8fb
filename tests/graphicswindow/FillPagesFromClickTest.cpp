// The fill pages of a layout element from the click, through the real main window: a rectangle of
// a layout opened in the graphics window, its fill pattern and its colours edited in the property
// panel, the layout saved and opened again.
#include "BorlexTestSupport.h"
#include "QVTestLayouts.h"
#include "SignPickerSteps.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/ui/TWFRM_MergedSign.h"
#include "graphics/elements/symbols/ui/TWFRM_SignColors.h"
#include "graphics/elements/symbols/ui/TWFRM_SingleSymbol.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TSignBox.h"

#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FillPagesFromClickDetail {

// Two tests drive the running main window and compare what the property pages show with what the
// model objects behind them hold. Both begin by writing a layout with one element straight through
// the model, then open that file in the graphics window and edit the element by clicks and typed
// text. The edited layout goes to a second file, which is opened to prove that the edits were
// stored. Small lookup helpers find the element, its fill or the visible page from the graphic or
// panel passed in, so they can be called again once another file has been opened.
const TWRect Place{2000, 1000, 3000, 2000};

// Returns the first element in collection order whose dynamic type fits T, or null if there is
// none. That is unambiguous here because the layouts written by SaveLayoutWith get a single
// element.
template <class T> T* ElementOf(TWClass_Graphic& graphic)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (auto* element = dynamic_cast<T*>(objects->ElementAt(i)))
            return element;
    return nullptr;
}

TWClass_DrawRectangle* RectangleOf(TWClass_Graphic& graphic)
{
    return ElementOf<TWClass_DrawRectangle>(graphic);
}

// Goes through the drawn element to the symbol object that the property page edits. Null means
// that the graphic holds no TWClass_DrawSymbol.
TWClass_SingleSymbol* SymbolOf(TWClass_Graphic& graphic)
{
    auto* element = ElementOf<TWClass_DrawSymbol>(graphic);
    return element ? element->GetSymbol()->SymbolDefs() : nullptr;
}

// A layout "Plan" holding the element at the place, saved into the file.
template <class T> void SaveLayoutWith(const QString& file)
{
    auto layout = QVTestLayouts::Layout(u"Plan"_s);
    TWClass_Layers* layers = layout->Layers();
    // Added only when the lookup finds nothing, because the result of the next lookup is
    // dereferenced without a check.
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    // The active layer has to be set before the element is created, since the element is assigned
    // to layout->ActLayer() below.
    layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
    auto* element = layout->GraphicObjects()->AddClassToCollection<T>();
    element->SetElementPosition(Place);
    element->Basic()->SetLayer(layout->ActLayer());
    element->SetExtention();
    layout->SaveToFile(file);
}

// Numbers typed as a user in Germany types them.
TWFormatSettings GermanNumbers()
{
    // The two separators trade their English roles: with these settings "123,4" is one hundred
    // twenty-three and four tenths, not a grouped number.
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
    return settings;
}

// Null covers both a graphic without a rectangle and an outline without a sign, so one assertion
// on the result guards the chained calls that follow it.
TWClass_GraphicSign* FillOf(TWClass_Graphic& graphic)
{
    TWClass_DrawRectangle* rectangle = RectangleOf(graphic);
    return rectangle ? rectangle->GetSignOutLine()->Sign() : nullptr;
}

// Searches the panel's whole widget tree, as findChildren is recursive. The visibility test
// matters: a page of the right type that exists but is hidden counts as not found, so a non-null
// result also proves that the page is on display.
template <class T> T* ShownPage(const TWGPropertyPanel& panel)
{
    for (QWidget* widget : panel.findChildren<QWidget*>())
        if (auto* page = dynamic_cast<T*>(widget); page && page->isVisible())
            return page;
    return nullptr;
}

// The entries of the library: two signs that mix as main signs and one that takes no place beside
// others (neither an extra nor an overlay sign).
struct TLibrarySigns
{
    // These are positions in the library, as ClickSignCell takes them, not sign numbers. -1 means
    // not found; 0 cannot occur because the search starts at 1.
    int32_t First = -1;
    int32_t Second = -1;
    int32_t Lone = -1;
};

// Fills the three places in one pass, keeping the first match for each. If entries 1 to 4 were
// Sgn4, another type, Sgn4 and another type, the result would be Lone 1, First 2 and Second 4.
// First and Second therefore always differ when both are found.
TLibrarySigns SignsOf(const QString& library)
{
    TLibrarySigns found;
    const TSGN_SgnReg* registry = SignRegistry();
    // Entry 0 is where the picker starts: a click on it changes nothing.
    for (int32_t index = 1; index < registry->GetSignCount(library); ++index) {
        const TSgnDrawType type = registry->GetSignType(library, index);
        // A sign number of 0 would look like an empty slot, since Intensities and the checks on
        // the extra slots read 0 as "no sign".
        if (registry->GetSignNumberByIndex(library, index) <= 0)
            continue;
        if (type == Sgn4 && found.Lone < 0)
            found.Lone = index;
        else if (type != Sgn4 && found.First < 0)
            found.First = index;
        else if (type != Sgn4 && found.Second < 0)
            found.Second = index;
    }
    return found;
}

// Collects the intensity codes of the occupied main signs, in order from 1 to 4. Empty ones are
// left out, so the length of the result is also the number of main signs in use. In the checks
// below, code 2 goes with 75%, 3 with 50% and 4 with 25%.
std::vector<uint8_t> Intensities(const TWClass_MergedSign& merged)
{
    std::vector<uint8_t> codes;
    for (int i = 1; i <= 4; ++i)
        if (merged.MainSign(i)->Index() != 0)
            codes.push_back(merged.MainSign(i)->Intensity());
    return codes;
}


TEST(FillPagesFromClick, TheRectanglesFillPatternAndColoursAreEditedAndSaved)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"plan.WLO"_s;
    SaveLayoutWith<TWClass_DrawRectangle>(file);
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(Place);
    ASSERT_NE(FillOf(steps.Graphic()), nullptr);
    QImage shown = steps.GrabSurface();
    // Each call compares the surface with the picture from the previous call and then makes the
    // new picture the reference. The answer is thus "changed since the last call", and a second
    // call in a row without an edit is expected to return false.
    const auto redrawn = [&] {
        const QImage now = steps.GrabSurface();
        const bool differs = now != shown;
        shown = now;
        return differs;
    };

    // The pattern: vector signs of the default library.
    ASSERT_NE(steps.PickPage(FillOf(steps.Graphic())->SignDefs()->GetUserClassName()), nullptr);
    auto* pattern = ShownPage<TWFRM_MergedSign>(steps.Panel());
    ASSERT_NE(pattern, nullptr);
    driver.Click(pattern->RBVector());
    ASSERT_EQ(FillOf(steps.Graphic())->SignDefs()->SignType(), FTWL_Vector);
    // MatchFixedString ignores case, so the library is found however the box spells it; the checks
    // on SignTab() use toUpper() for the same reason.
    const int library = pattern->CBSignTabs()->findText(u"BRLXDEF"_s, Qt::MatchFixedString);
    ASSERT_GE(library, 0);
    PickComboItem(*pattern->CBSignTabs(), library);
    driver.Settle();
    // This pointer is kept through the reset and the switches between raster and vector below, so
    // the test relies on the page editing this object in place rather than replacing it.
    const TWClass_MergedSign* merged = FillOf(steps.Graphic())->SignDefs();
    EXPECT_EQ(merged->SignTab().toUpper(), u"BRLXDEF"_s);
    EXPECT_EQ(merged->MainSignC(), 0) << "a new library starts without signs";
    EXPECT_TRUE(pattern->SlotButton(0)->isChecked());
    const TLibrarySigns signs = SignsOf(merged->SignTab());
    ASSERT_GE(signs.First, 0);
    ASSERT_GE(signs.Second, 0);
    const TSGN_SgnReg* registry = SignRegistry();
    // The box is clicked by position but the model stores the sign's number, so the expected
    // values are translated through the registry first.
    const int32_t firstNumber = registry->GetSignNumberByIndex(merged->SignTab(), signs.First);
    const int32_t secondNumber = registry->GetSignNumberByIndex(merged->SignTab(), signs.Second);

    // Slots 1 and 3: three quarters and a quarter.
    ClickSignCell(*pattern->TheSignBox(), signs.First);
    driver.Settle();
    EXPECT_EQ(merged->MainSign(1)->Index(), firstNumber);
    EXPECT_EQ(Intensities(*merged), (std::vector<uint8_t>{1}));
    EXPECT_TRUE(redrawn());
    driver.Click(pattern->SlotButton(2));
    ClickSignCell(*pattern->TheSignBox(), signs.Second);
    driver.Settle();
    // Buttons count from 0 and include empty slots, while main signs count from 1 and are packed.
    // The sign put into button 2 is therefore main sign 2, and the empty button 1 shows 0%.
    EXPECT_EQ(merged->MainSign(2)->Index(), secondNumber);
    EXPECT_EQ(Intensities(*merged), (std::vector<uint8_t>{2, 4}));
    EXPECT_EQ(pattern->SlotButton(0)->text(), u"75%"_s);
    EXPECT_EQ(pattern->SlotButton(1)->text(), u"0%"_s);
    EXPECT_EQ(pattern->SlotButton(2)->text(), u"25%"_s);
    // Started afresh, the second sign beside the first: halves.
    driver.Click(pattern->BTReset());
    driver.Click(pattern->RBVector());
    PickComboItem(*pattern->CBSignTabs(), library);
    driver.Settle();
    // The halves are only meaningful from an empty start; signs left from the 75% and 25% mix
    // would change the shares.
    ASSERT_EQ(merged->MainSignC(), 0);
    ClickSignCell(*pattern->TheSignBox(), signs.First);
    driver.Click(pattern->SlotButton(1));
    ClickSignCell(*pattern->TheSignBox(), signs.Second);
    driver.Settle();
    EXPECT_EQ(merged->MainSign(1)->Index(), firstNumber);
    EXPECT_EQ(merged->MainSign(2)->Index(), secondNumber);
    // Neighbouring slots 0 and 1 give 3 and 3, whereas the same two signs in slots 0 and 2 gave 2
    // and 4: the choice of slot, not just the number of signs, decides the shares.
    EXPECT_EQ(Intensities(*merged), (std::vector<uint8_t>{3, 3}));
    EXPECT_EQ(pattern->SlotButton(0)->text(), u"50%"_s);
    EXPECT_EQ(pattern->SlotButton(1)->text(), u"50%"_s);
    // A sign that stands only alone takes no extra or overlay slot.
    if (signs.Lone >= 0) {
        driver.Click(pattern->SlotButton(4));
        ClickSignCell(*pattern->TheSignBox(), signs.Lone);
        driver.Click(pattern->SlotButton(5));
        ClickSignCell(*pattern->TheSignBox(), signs.Lone);
        driver.Settle();
        EXPECT_EQ(merged->HelpSign()->Index(), 0);
        EXPECT_EQ(merged->GetAddSign(1), 0);
    }
    // Raster keeps the vector slots; back to vector shows them again.
    const auto vectorSlots = pattern->WorkSlots();
    driver.Click(pattern->RBRaster());
    EXPECT_EQ(merged->SignType(), FTWL_Brush);
    EXPECT_FALSE(pattern->CBSignTabs()->isEnabled());
    EXPECT_FALSE(pattern->SlotButton(1)->isEnabled());
    driver.Click(pattern->RBVector());
    EXPECT_EQ(pattern->WorkSlots(), vectorSlots);
    EXPECT_EQ(Intensities(*merged), (std::vector<uint8_t>{3, 3}));
    redrawn();

    // The colours: the user's own background, the pattern's line width typed key by key.
    ASSERT_NE(steps.PickPage(FillOf(steps.Graphic())->Colors()->GetUserClassName()), nullptr);
    auto* colours = ShownPage<TWFRM_SignColors>(steps.Panel());
    ASSERT_NE(colours, nullptr);
    const TWClass_SignColors* stored = FillOf(steps.Graphic())->Colors();
    EXPECT_FALSE(colours->BackColBox()->isEnabled()) << "standard colours are not picked";
    driver.Click(colours->RBUser());
    EXPECT_TRUE(stored->UserDefined());
    ASSERT_TRUE(colours->BackColBox()->isEnabled());
    // Entry 2 is picked next, so the box needs at least three entries.
    ASSERT_GT(colours->BackColBox()->count(), 2);
    PickComboItem(*colours->BackColBox(), 2);
    driver.Settle();
    // The expected colour is taken from the box instead of being written out, so the test does not
    // depend on the palette's order. It is compared again after reopening.
    const uint32_t background = colours->BackColBox()->GDIColor();
    EXPECT_EQ(stored->BackColor(), background);
    ASSERT_TRUE(colours->EdWidth()->isEnabled()) << "a vector fill has a line width";
    steps.TypeAndLeave(colours->EdWidth(), u"4"_s);
    // The model holds one less than the field shows: 4 is stored as 3, and 1 as 0.
    EXPECT_EQ(stored->PenWidth(), 3);
    // Letters are no width: the field takes none, and left empty it shows the stored width again.
    steps.TypeAndLeave(colours->EdWidth(), u"abc"_s);
    EXPECT_EQ(stored->PenWidth(), 3);
    EXPECT_EQ(colours->EdWidth()->Text(), u"4"_s);
    steps.TypeAndLeave(colours->EdWidth(), u"1"_s);
    EXPECT_EQ(stored->PenWidth(), 0) << "width 1 is stored as 0";

    // Saved and opened again: the fill as edited.
    const QString copy = driver.Folder() + u"plan2.WLO"_s;
    // A second file name keeps the proof honest: plan.WLO still holds the unedited rectangle, so
    // the values checked below can only come from what was saved here.
    steps.SaveAs(copy);
    steps.OpenFile(copy);
    // Looked up anew, because merged and stored point into the graphic that was open before.
    const TWClass_GraphicSign* reopened = FillOf(steps.Graphic());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->SignDefs()->SignType(), FTWL_Vector);
    EXPECT_EQ(reopened->SignDefs()->SignTab().toUpper(), u"BRLXDEF"_s);
    EXPECT_EQ(reopened->SignDefs()->MainSign(1)->Index(), firstNumber);
    EXPECT_EQ(reopened->SignDefs()->MainSign(2)->Index(), secondNumber);
    EXPECT_EQ(Intensities(*reopened->SignDefs()), (std::vector<uint8_t>{3, 3}));
    EXPECT_TRUE(reopened->Colors()->UserDefined());
    EXPECT_EQ(reopened->Colors()->BackColor(), background);
    EXPECT_EQ(reopened->Colors()->PenWidth(), 0);
    driver.Stop();
}

TEST(FillPagesFromClick, TheSymbolsAngleIsTypedWithADecimalCommaAndItsScalingSaved)
{
    // Held in a named object so that the German settings last until the end of the test, and
    // created before the window starts so that they are in force for all of its input.
    const TWFormatSettingsScope german(GermanNumbers());
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"plan.WLO"_s;
    SaveLayoutWith<TWClass_DrawSymbol>(file);
    steps.Open();
    steps.OpenFile(file);
    ASSERT_NE(ElementOf<TWClass_DrawSymbol>(steps.Graphic()), nullptr);
    steps.ShowProperties(*ElementOf<TWClass_DrawSymbol>(steps.Graphic()));
    ASSERT_NE(SymbolOf(steps.Graphic()), nullptr);
    // The element and its symbol share the caption: the symbol's node is told by its object.
    TBorlexTreeView* tree = steps.Window().PropsPanel()->PropsTV();
    QTreeWidgetItem* node = tree->SearchNodeByData(SymbolOf(steps.Graphic()), false);
    ASSERT_NE(node, nullptr);
    // visualItemRect gives viewport coordinates, so a node scrolled out of sight would have its
    // centre outside the viewport and the click would miss it.
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    driver.Settle();
    auto* page = ShownPage<TWFRM_SingleSymbol>(steps.Panel());
    ASSERT_NE(page, nullptr) << steps.PageCaptions().join(u", "_s).toStdString();
    const TWClass_SingleSymbol* symbol = SymbolOf(steps.Graphic());
    ASSERT_TRUE(symbol->UseSymbolAngle());
    ASSERT_TRUE(page->EdAngle()->isEnabled());
    // The reference picture from before the first edit; the check after typing 45 compares with
    // this one, not with the picture at 123,4.
    QImage shown = steps.GrabSurface();

    // Tenths of a degree, typed with the decimal comma; the track bar shows whole degrees.
    steps.TypeAndLeave(page->EdAngle(), u"123,4"_s);
    // The model counts in tenths of a degree: 123,4 becomes 1234, and the track bar drops the
    // fraction to show 123.
    EXPECT_EQ(symbol->SymbolAngle(), 1234);
    EXPECT_EQ(page->TBAngle()->value(), 123);
    // Letters are no angle: the field takes none, and left empty it shows the stored angle again.
    steps.TypeAndLeave(page->EdAngle(), u"abc"_s);
    EXPECT_EQ(symbol->SymbolAngle(), 1234);
    EXPECT_EQ(page->EdAngle()->Value(), 123.4);
    steps.TypeAndLeave(page->EdAngle(), u"45"_s);
    EXPECT_EQ(symbol->SymbolAngle(), 450);
    EXPECT_EQ(page->TBAngle()->value(), 45);
    EXPECT_NE(steps.GrabSurface(), shown) << "the turned symbol is drawn";
    // The track bar turns it by whole degrees.
    page->TBAngle()->setFocus();
    QTest::keyClick(page->TBAngle(), Qt::Key_Right);
    driver.Settle();
    // One key press moves the bar from 45 to 46, which is 460 in tenths. The typed 45 before it
    // gave a whole-degree start.
    EXPECT_EQ(symbol->SymbolAngle(), 460);
    EXPECT_EQ(page->EdAngle()->Value(), 46.0);
    // Remembered before the click, so the test holds whichever way the box starts; the reopened
    // symbol is checked against the opposite value too.
    const bool scaled = symbol->ScaleRotatedSymbol();
    driver.Click(page->CBScale());
    EXPECT_EQ(symbol->ScaleRotatedSymbol(), !scaled);

    // Another symbol of the library.
    const TSGN_SymReg* registry = SymbolRegistry();
    // Position 2 is clicked next and has to exist.
    ASSERT_GT(registry->GetSymbolCount(symbol->SymbTab()), 2);
    ClickSignCell(*page->TheSymbBox(), 2);
    driver.Settle();
    // As with the signs, the click takes a position while the symbol keeps the library's number
    // for it.
    const int32_t number = registry->GetSymbolNumberByIndex(symbol->SymbTab(), 2);
    EXPECT_EQ(symbol->Index(), number);

    const QString copy = driver.Folder() + u"plan2.WLO"_s;
    steps.SaveAs(copy);
    steps.OpenFile(copy);
    // Fetched from the newly opened graphic, since symbol belongs to the one shown before.
    const TWClass_SingleSymbol* reopened = SymbolOf(steps.Graphic());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->SymbolAngle(), 460);
    EXPECT_EQ(reopened->ScaleRotatedSymbol(), !scaled);
    EXPECT_EQ(reopened->Index(), number);
    driver.Stop();
}

} // namespace FillPagesFromClickDetail
