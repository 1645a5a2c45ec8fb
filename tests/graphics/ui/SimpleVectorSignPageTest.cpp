// The page of a single vector fill (layer queries, symbols): the picked sign is main sign 1 in the
// standard colours of its library unless the user's own are chosen, the library is the query's own
// below a layer query, a single layer query reports its whole area, a library that does not load
// leaves the fill as it was, and the preview shows the fill.
#include "PropertyFrameHost.h"
#include "SignPickerSteps.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphics/elements/shapes/TWFrame_SymbolSignOutLine.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/ui/TWFRM_SimpleRaster.h"
#include "graphics/elements/symbols/ui/TWFRM_SimpleSignColors.h"
#include "graphics/elements/symbols/ui/TWFRM_SimpleVectorSign.h"
#include "graphics/elements/symbols/ui/TWFRM_SymbolSignOutLine.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TSignBox.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace SimpleVectorSignPageDetail {

// A fill below the owners of the class numbers, the first outermost.
struct TOwnedSign
{
    // The owners are declared before the sign, so the sign is destroyed first, while its parent
    // still exists. Moving the struct keeps the raw pointer good, since the objects themselves
    // stay where they are on the heap.
    std::vector<std::unique_ptr<TW_Borlex>> Owners;
    std::unique_ptr<TWClass_GraphicSign> Held;
    TWClass_GraphicSign* Sign = nullptr;
};

TOwnedSign SignBelow(std::initializer_list<uint16_t> owners)
{
    TOwnedSign made;
    for (uint16_t number : owners) {
        made.Owners.push_back(TW_ClassRegistry::Current().CreateClassByNumber(number));
        // Each owner hangs below the one before it. For {857, 757} the object of class 757 gets
        // that of 857 as parent, and the sign then goes below 757.
        if (made.Owners.back() && made.Owners.size() > 1)
            made.Owners.back()->SetParentBorlex(made.Owners[made.Owners.size() - 2].get());
    }
    // With no owner, or a last one that could not be created, Sign stays null. The tests check for
    // that before they bind a page.
    if (made.Owners.empty() || !made.Owners.back())
        return made;
    made.Held = TW_Borlex::CreateChild<TWClass_GraphicSign>(made.Owners.back().get());
    made.Sign = made.Held.get();
    made.Sign->SignDefs()->SetSignType(FTWL_Vector);
    made.Sign->SignDefs()->SetSignTab(u"BRLXDEF"_s);
    return made;
}

void Click(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    // The click goes near the left edge at half height, where a check box or radio button has its
    // mark. Such a button takes clicks on its mark and text alone, so the middle of a wide one
    // could miss.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    // Events still in the queue are handled here, so the caller can check the model right after
    // the click.
    QApplication::processEvents();
}

std::set<QRgb> ColoursOf(const QImage& image)
{
    std::set<QRgb> colours;
    // The alpha byte is masked off so that pixels compare by colour alone. Rgb below does the same
    // to its value: blue is 0x0000FF and not 0xFF0000FF. The order is red, green, blue, the
    // reverse of the colours in the model.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFFu);
    return colours;
}

// A colour as ColoursOf holds it, without its alpha.
QRgb Rgb(int red, int green, int blue)
{
    return qRgb(red, green, blue) & 0xFFFFFFu;
}

TEST(SimpleVectorSignPage, ThePickedSignTakesItsStandardColoursAndReportsByItsOwner)
{
    const TW_SignRegistriesScope registries;
    const struct
    {
        const char* Name;
        std::initializer_list<uint16_t> Owners;
        uint16_t Code;
        bool OwnLibrary;
    } cases[] = {
        {"graphic symbol", {144}, 201, true},
        {"single layer query", {189}, 203, true},
        {"layer of a layer query", {857, 757}, 201, false},
    };
    // The same steps run below three kinds of owner. What differs is the code reported for a
    // change, 203 for the single layer query and 201 for the others, and whether the library may
    // be chosen on the page.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwnedSign owned = SignBelow(c.Owners);
        ASSERT_NE(owned.Sign, nullptr);
        TPropertyFrameHost host(QSize(720, 520));
        auto* page = host.Bind<TWFRM_SimpleVectorSign>(owned.Sign);
        EXPECT_EQ(page->CBSignTabs()->isEnabled(), c.OwnLibrary);
        EXPECT_EQ(page->CBSignTabs()->currentText().toUpper(), u"BRLXDEF"_s);
        EXPECT_FALSE(page->BackColBox()->isEnabled()) << "standard colours are not picked";

        const TSGN_SgnReg* registry = SignRegistry();
        ASSERT_GT(registry->GetSignCount(u"BRLXDEF"_s), 3);
        ClickSignCell(*page->TheSignBox(), 3);
        QApplication::processEvents();
        // The box works with the index 3, the fill keeps the number of that sign. The two need not
        // be equal, so the test asks the registry for the number.
        const int32_t number = registry->GetSignNumberByIndex(u"BRLXDEF"_s, 3);
        EXPECT_EQ(owned.Sign->SignDefs()->MainSign(1)->Index(), number);
        // The standard background is the colour at the sign's own index in the colour table of the
        // same name. The sign itself is drawn in 0, black.
        EXPECT_EQ(owned.Sign->Colors()->BackColor(), registry->GetColorByIndex(u"BRLXDEF"_s, 3));
        EXPECT_EQ(owned.Sign->Colors()->SignColor(), 0u);
        // The colour box is disabled with standard colours but must still follow them.
        EXPECT_EQ(page->BackColBox()->GDIColor(), owned.Sign->Colors()->BackColor());
        EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{c.Code}));

        // The user's own background: picked in the box, stored, reported.
        Click(page->RBUser());
        EXPECT_TRUE(owned.Sign->Colors()->UserDefined());
        ASSERT_TRUE(page->BackColBox()->isEnabled());
        // Item 2 is picked next, so the box must have at least three items.
        ASSERT_GT(page->BackColBox()->count(), 2);
        PickComboItem(*page->BackColBox(), 2);
        QApplication::processEvents();
        EXPECT_EQ(owned.Sign->Colors()->BackColor(), page->BackColBox()->GDIColor());
        EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{c.Code, c.Code}));
        // Standard again: the library's colour comes back.
        Click(page->RBDefault());
        EXPECT_FALSE(owned.Sign->Colors()->UserDefined());
        // The sign is still the one at index 3, so its standard colour replaces the background the
        // user picked.
        EXPECT_EQ(owned.Sign->Colors()->BackColor(), registry->GetColorByIndex(u"BRLXDEF"_s, 3));
        EXPECT_FALSE(page->BackColBox()->isEnabled());
        // The page works on the sign and reports to the host, so it is deleted while both still
        // exist.
        delete page;
    }
}

TEST(SimpleVectorSignPage, ThePreviewShowsTheFillInItsColours)
{
    const TW_SignRegistriesScope registries;
    TOwnedSign owned = SignBelow({144});
    ASSERT_NE(owned.Sign, nullptr);
    TPropertyFrameHost host(QSize(720, 520));
    auto* page = host.Bind<TWFRM_SimpleVectorSign>(owned.Sign);
    // The user's colours are switched on first, so that the two set below are the ones the fill
    // uses and not the standard ones.
    Click(page->RBUser());
    owned.Sign->Colors()->SetBackColor(0x00FFFF); // yellow (0x00BBGGRR)
    owned.Sign->Colors()->SetSignColor(0xFF0000); // blue
    const TSGN_SgnReg* registry = SignRegistry();
    // The first sign of the library that draws lines of its own.
    int32_t drawn = -1;
    // drawn stays -1 until a sign shows blue, and that ends the loop. The sign found therefore
    // remains set in the fill, and the picture read after the loop is its picture.
    for (int32_t index = 1; index < registry->GetSignCount(u"BRLXDEF"_s) && drawn < 0; ++index) {
        // The index goes straight into the model and not through the box, so the preview has to
        // take the fill as it stands whenever its picture is asked for.
        owned.Sign->SignDefs()->MainSign(1)->SetIndex(uint16_t(registry->GetSignNumberByIndex(u"BRLXDEF"_s, index)));
        if (ColoursOf(page->MonBox()->Picture()).count(Rgb(0, 0, 255)) > 0)
            drawn = index;
    }
    ASSERT_GE(drawn, 0) << "no sign of the library draws in its sign colour";
    const std::set<QRgb> colours = ColoursOf(page->MonBox()->Picture());
    // The model's 0x00FFFF is red 255 and green 255 without blue, so it is looked for as Rgb(255,
    // 255, 0).
    EXPECT_TRUE(colours.count(Rgb(255, 255, 0)) > 0) << "the background";
    EXPECT_TRUE(colours.count(Rgb(0, 0, 255)) > 0) << "the sign";
    delete page;
}

TEST(SimpleVectorSignPage, AnotherLibraryEmptiesTheSignAndOneThatDoesNotLoadChangesNothing)
{
    const TW_SignRegistriesScope registries;
    {
        // The block closes the file, and so writes it out, before the registry reads the list. The
        // name gets into the list although the contents are no library, and the error comes when
        // it is chosen.
        QFile broken(registries.Folder() + u"BROKEN.SGN"_s);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray("no sign library at all"));
    }
    SignRegistry()->ReadSignList();
    TOwnedSign owned = SignBelow({144});
    ASSERT_NE(owned.Sign, nullptr);
    // A sign is set beforehand, so that losing it would show in the saved bytes.
    owned.Sign->SignDefs()->MainSign(1)->SetIndex(
        uint16_t(SignRegistry()->GetSignNumberByIndex(u"BRLXDEF"_s, 2)));
    TPropertyFrameHost host(QSize(720, 520));
    auto* page = host.Bind<TWFRM_SimpleVectorSign>(owned.Sign);
    // Saved after the page is bound, so the comparison covers just what the failed choice does.
    const QByteArray before = owned.Sign->SaveToBytes();

    QStringList errors;
    // The hook collects the message in place of the usual handling. It refers to the local list,
    // so the previous hook must be back before the test ends.
    const TApplicationExceptionHook previous = SetApplicationExceptionHook(
        [&errors](const std::exception& e) { errors.append(QString::fromUtf8(e.what())); });
    const int broken = page->CBSignTabs()->findText(u"BROKEN"_s, Qt::MatchFixedString);
    ASSERT_GE(broken, 0);
    PickComboItem(*page->CBSignTabs(), broken);
    QApplication::processEvents();
    SetApplicationExceptionHook(previous);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(owned.Sign->SaveToBytes(), before);
    // The combo had moved to BROKEN with the pick and must return to the library the fill still
    // uses.
    EXPECT_EQ(page->CBSignTabs()->currentText().toUpper(), u"BRLXDEF"_s);
    EXPECT_TRUE(host.ChangeCodes().empty());

    // The library chosen anew: its fill starts without a sign, in the standard colours.
    const int library = page->CBSignTabs()->findText(u"BRLXDEF"_s, Qt::MatchFixedString);
    // The library is the current one already, yet choosing it counts as a new choice: the sign
    // goes to 0 and one change is reported.
    PickComboItem(*page->CBSignTabs(), library);
    QApplication::processEvents();
    EXPECT_EQ(owned.Sign->SignDefs()->MainSign(1)->Index(), 0);
    EXPECT_EQ(owned.Sign->SignDefs()->SignTab().toUpper(), u"BRLXDEF"_s);
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{201}));
    delete page;
}

TEST(SimpleVectorSignPage, HelpModeShowsTheSamplesAndWritesNothing)
{
    const TW_SignRegistriesScope registries;
    TOwnedSign owned = SignBelow({144});
    ASSERT_NE(owned.Sign, nullptr);
    // Saved before the page is bound, so neither binding nor the help mode may write to the fill.
    const QByteArray before = owned.Sign->SaveToBytes();
    TPropertyFrameHost host(QSize(720, 520));
    auto* page = host.Bind<TWFRM_SimpleVectorSign>(owned.Sign);
    page->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(page->RBUser()->isChecked());
    // 8701183 is 0x84C4FF, so red 255, green 196 and blue 132. It is a sample for the help picture
    // and does not come from the fill.
    EXPECT_EQ(page->BackColBox()->GDIColor(), 8701183u);
    EXPECT_EQ(page->SignColBox()->GDIColor(), 0u);
    EXPECT_EQ(owned.Sign->SaveToBytes(), before);
    EXPECT_TRUE(host.ChangeCodes().empty());
    delete page;
}

// A symbol's body: its bitmap pattern, its two colours and transparency, and its outline's line on
// one page, each part writing its own object.
TEST(SymbolSignOutLinePage, ThePatternColoursAndOutlineOfASymbolAreEditedOnOnePage)
{
    const TW_SignRegistriesScope registries;
    auto symbol = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
    TWClass_SignOutLine* outline = symbol->SignOutLine();
    ASSERT_NE(outline, nullptr);
    // The addresses are compared, since a frame class is known by its one class object.
    EXPECT_EQ(&outline->GetFrameClass(nullptr), &TWFrame_SymbolSignOutLine::StaticClass());
    TPropertyFrameHost host(QSize(720, 560));
    auto* page = host.Bind<TWFRM_SymbolSignOutLine>(outline);
    // The sub frames come back as a general type. A cast gives null if the page holds another kind
    // of frame, and the assertions below stop the test before it is used.
    auto* raster = dynamic_cast<TWFRM_SimpleRaster*>(page->SubFrameSign());
    auto* colours = dynamic_cast<TWFRM_SimpleSignColors*>(page->SubFrameColors());
    auto* line = dynamic_cast<TWFRM_BasicLineHorz*>(page->SubFrameLine());
    ASSERT_NE(raster, nullptr);
    ASSERT_NE(colours, nullptr);
    ASSERT_NE(line, nullptr);
    // The three parts work on three different objects below the outline: the pattern, the colours
    // and the line. A part bound to the wrong one would write its edits in the wrong place.
    EXPECT_EQ(raster->GetPropertyClassObject(), outline->Sign()->SignDefs());
    EXPECT_EQ(colours->GetPropertyClassObject(), outline->Sign()->Colors());
    EXPECT_EQ(line->GetPropertyClassObject(), outline->OutLine());
    // Strictly less, so the parts stand one below the other without sharing a row of pixels.
    EXPECT_LT(raster->geometry().bottom(), colours->geometry().top());
    EXPECT_LT(colours->geometry().bottom(), line->geometry().top());
    EXPECT_EQ(raster->TheSignBox()->SgnIndex(), outline->Sign()->SignDefs()->MainSign(1)->Index());
    EXPECT_TRUE(host.ChangeCodes().empty());

    ClickSignCell(*raster->TheSignBox(), 3);
    QApplication::processEvents();
    // A bitmap pattern is stored by its index as it is, without the translation to a number that a
    // library sign needs.
    EXPECT_EQ(outline->Sign()->SignDefs()->MainSign(1)->Index(), 3);
    // The state is read before the click, so the test does not depend on how a new symbol starts.
    const bool transparent = outline->Sign()->Colors()->Transparent();
    Click(colours->CBTrans());
    EXPECT_EQ(outline->Sign()->Colors()->Transparent(), !transparent);
    PickComboItem(*colours->BackColBox(), 3);
    QApplication::processEvents();
    EXPECT_EQ(outline->Sign()->Colors()->BackColor(), colours->BackColBox()->GDIColor());
    Click(line->RBPixel());
    EXPECT_FALSE(outline->OutLine()->ExtendedPen());
    // Four edits, namely pattern, transparency, background and pen, give four reports. The list
    // was empty before them, so opening the page reports nothing.
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{201, 201, 201, 201}));

    // Help pictures: the sample colours, nothing written.
    const QByteArray before = symbol->SaveToBytes();
    colours->SetHelpCtrlClassMode(true);
    EXPECT_EQ(colours->BackColBox()->GDIColor(), 8701183u);
    EXPECT_EQ(colours->SignColBox()->GDIColor(), 0u);
    EXPECT_TRUE(colours->CBTrans()->isChecked());
    EXPECT_EQ(symbol->SaveToBytes(), before);
    delete page;
}

} // namespace SimpleVectorSignPageDetail
