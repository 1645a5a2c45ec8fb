/*
 * Checks what TWClass_Graphic does to its element list when driven from outside: a print frame
 * opened from ini text, new elements, reordering, deleting by layer, breaking up a legend,
 * applying a palette and hit tests. The tests run on one fixture, which builds a fresh layout,
 * fills it through small helpers and reads the outcome back as names in list order, extents and
 * undo steps. The undo list has to be prepared before a test starts, because many tests compare
 * the step count before and after a call. The registry file name, the editor options and the
 * installed palette are process-wide, so whatever changes them puts them back.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeGraphicNotify.h"
#include "TW_FakeSections.h"
#include "TW_GraphicPalettesScope.h"

#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/IBorlexUserPaletteSelection.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/layouts/TWLO_BackStep.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A legend of the tests: broken up, it gives one rectangle per item, side by side below it.
class TTestBreakUpLegend : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestBreakUpLegend)

    void InitProperties() override
    {
        // The base runs first, so that whatever ident it sets is replaced by the legend's.
        TWClass_GraphicElementar::InitProperties();
        Basic()->SetIdent(WLOT_DrawGraphicLegend);
    }
    // Adds the items to the list handed in, not to the legend, and gives them the caller's layer.
    // All items share the legend's YPos; a legend at (1000, 500) gives rectangles at x 1000 and
    // 1100, each 90 wide, which leaves a gap of 10. The world is not needed, as positions are
    // taken in page units.
    void DRAW_GetElementList(TW_Borlex* elementList, const TWO_System& /*world*/, uint8_t layer) override
    {
        for (int i = 0; i < Items; ++i) {
            auto* item = elementList->AddClassToCollection<TWClass_DrawRectangle>();
            item->SetElementPosition(Basic()->XPos() + i * 100, Basic()->YPos(), 90, 40);
            item->Basic()->SetLayer(layer);
            item->Basic()->SetElementName(u"item %1"_s.arg(i + 1));
        }
    }

    // The break-up test expects exactly "item 1" and "item 2", so its names and indices have to
    // follow a change here.
    int Items = 2;
};

BORLEX_CLASS_IMPL(TTestBreakUpLegend, TWClass_GraphicElementar)

namespace GraphicAutomationTestCases {

// Sets the same scale on both axes and leaves the rest at its defaults. With 2 units per pixel the
// device point (70, 10) stands for the page point (140, 20).
TWO_System WorldOfPixel(double unitsPerPixel)
{
    TWO_System world;
    world.WorldXS = unitsPerPixel;
    world.WorldYS = unitsPerPixel;
    return world;
}

// The palette of the tests: colour mode 12 paints the outline of every element that has one.
class TColorPalette : public IBorlexUserPaletteSelection
{
public:
    // Answers true only when the colour was really set. The dynamic_cast gives null for an element
    // without outline as well as for an outline of another type, so both are refused unchanged, as
    // is any mode but 12.
    bool ApplyToElement(TWClass_GraphicElementar& element, int32_t applyMode) override
    {
        auto* line = dynamic_cast<TWClass_Line*>(element.OutLine());
        if (applyMode != 12 || !line)
            return false;
        line->SetColor(0x00FF00);
        return true;
    }
};

// A layout with layers 1 to 3 (1 active), undo prepared.
class GraphicAutomation : public ::testing::Test
{
protected:
    // The old registry file name is kept before it is replaced, since TearDown needs it. The
    // options are reset before the document is created, so no test starts with those of another.
    // Undo is prepared last, when the layers already exist, so that they belong to the starting
    // state and not to a test's steps.
    void SetUp() override
    {
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Graphic->SetIsLayout(true);
        Graphic->LAYER_SetOrAdd(0, u"Layer 2"_s, -1);
        Graphic->LAYER_SetOrAdd(0, u"Layer 3"_s, -1);
        Graphic->SetNotifySink(&Sink);
        Graphic->PrepareBackFunction();
    }
    // Also runs after a failed ASSERT, so the global settings are restored even when a test stops
    // early. The document is still alive here; it goes with the fixture's members.
    void TearDown() override
    {
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    TWClass_GraphicObjects& Objects() { return *Graphic->GraphicObjects(); }
    // Makes a rectangle of 100 by 50 page units that the list owns; the pointer is only for use
    // while the element stays there. SetExtention has to follow the position, because the extent
    // is what the tests compare: at (600, 100) it is {600, 100, 700, 150}.
    TWClass_DrawRectangle* Rectangle(TWClass_GraphicObjects& list, const QString& name, int32_t x, int32_t y,
                                     uint8_t layer = 1)
    {
        auto* element = list.AddClassToCollection<TWClass_DrawRectangle>();
        element->SetElementPosition(x, y, 100, 50);
        element->Basic()->SetLayer(layer);
        element->Basic()->SetElementName(name);
        element->SetExtention();
        return element;
    }
    TWClass_DrawRectangle* Rectangle(const QString& name, int32_t x = 0, int32_t y = 0, uint8_t layer = 1)
    {
        return Rectangle(Objects(), name, x, y, layer);
    }
    // Gives the names in list order, which runs from the back to the front. It does not descend
    // into groups; for their members pass the group's Children().
    static QStringList Names(const TWClass_GraphicObjects& list)
    {
        QStringList names;
        for (qsizetype i = 0; i < list.Count(); ++i)
            names << list.ElementAt(i)->Basic()->ElementName();
        return names;
    }
    QStringList Names() { return Names(Objects()); }
    // Answers an empty string when there is no undo list or only its first entry, which is the
    // starting state and not a step made by a test.
    QString LastStepName() const
    {
        const TWLO_BackSteps* steps = Graphic->BackSteps();
        return steps && steps->Count() > 1 ? steps->TheSteps.back()->StepName : QString();
    }
    // Includes the starting entry that LastStepName passes over, so tests compare the difference
    // between two counts and not the number itself. It relies on the undo list prepared in SetUp.
    qsizetype StepCount() const { return Graphic->BackSteps()->Count(); }
    // The elements found stay in the document's ownership; the vector holds plain pointers.
    std::vector<TWClass_GraphicElementar*> Named(const QString& name) const
    {
        std::vector<TWClass_GraphicElementar*> found;
        Graphic->FindElementsByName(name, found);
        return found;
    }

    // Has to exist until TearDown, as the registry file name points into it.
    QTemporaryDir FFolder;
    QString FPrevious;
    // Declared before Graphic on purpose: members are destroyed in reverse order, so the document,
    // which holds a pointer to the sink, goes first.
    TW_FakeGraphicNotify Sink;
    std::unique_ptr<TWClass_Graphic> Graphic;
};

// Turns ini text into the parameter object that COM_OpenGraphicFile takes, so each test can show
// its sections and keys in place.
TExtMemIniFile Params(const QString& text)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(text);
    return ini;
}

// --- Print frame of a section cut-out ----------------------------------------------------------------

TEST_F(GraphicAutomation, ZoomCrossSectionOffTheSectionSpansThePageAndASecondCallReusesTheFrame)
{
    // The page size is read from the document instead of being written down. The asserts rule out
    // an empty page, for which the extents compared below would say nothing.
    const int32_t pageWidth = Graphic->GetPageSizeX();
    const int32_t pageHeight = Graphic->GetPageSizeY();
    ASSERT_GT(pageWidth, 0);
    ASSERT_GT(pageHeight, 0);
    // Taken before the first call; the last check wants exactly one more layer after two calls, so
    // the second must reuse the first one's layer.
    const qsizetype layers = Graphic->Layers()->Count();
    // Selected beforehand to show that opening the frame takes the selection away from other
    // elements.
    Rectangle(u"other"_s)->SetSelectionFlag(true);
    // The odd capitals show that the method name is compared without regard to case. No section is
    // set up here, so the X values hit nothing and the frame keeps the page's edges.
    const TExtMemIniFile params =
        Params(u"[Method]\nName=zoomCROSSsection\nX1=10.5\nY1=20\nX2=300\nY2=40\nResolution=200\n"_s);
    TWClass_GraphicElementar* frame = Graphic->COM_OpenGraphicFile(params);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->InheritsFrom(TWClass_DrawRectangle::StaticClass()));
    EXPECT_EQ(frame->Basic()->ElementName(), u"system print frame"_s);
    EXPECT_EQ(frame->ExtR, (TWRect{0, 0, pageWidth, pageHeight}));
    EXPECT_FALSE(frame->IsFixed());
    const auto* outline = static_cast<TWClass_Line*>(frame->OutLine());
    EXPECT_EQ(outline->Color(), 255);
    EXPECT_EQ(outline->WidthHMM(), 100);
    // The frame lies on its layer, now visible and active, and is the only selected element.
    const int32_t layer = Graphic->LAYER_NumberByName(u"system print frame"_s);
    ASSERT_GT(layer, 0);
    EXPECT_EQ(frame->Basic()->Layer(), layer);
    EXPECT_EQ(Graphic->ActLayer(), layer);
    EXPECT_TRUE(Graphic->LAYER_Visible(uint8_t(layer)));
    EXPECT_TRUE(frame->IsSelected());
    EXPECT_FALSE(Named(u"other"_s)[0]->IsSelected());
    EXPECT_EQ(Graphic->PrintFrameResolution, 200);

    // The frame's picture takes the resolution as its larger side.
    {
        const TW_GraphicPalettesScope palettes;
        // The smaller side follows from the proportions of the page, so only the larger one can be
        // compared with a fixed number.
        const QImage picture = Graphic->CreateSystemPrintFrameBitmap(frame->ExtR);
        EXPECT_EQ(std::max(picture.width(), picture.height()), 200);
    }

    // With the top and bottom lines the frame spans between them; the same rectangle is used.
    auto* top = Objects().AddClassToCollection<TWClass_DrawLine>();
    // A height of 0 makes the line horizontal. With the lines at y 300 and 1300 the frame becomes
    // {0, 300, pageWidth, 1300}.
    top->SetElementPosition(0, 300, 1000, 0);
    top->Basic()->SetElementName(u"system print frame Top"_s);
    auto* bottom = Objects().AddClassToCollection<TWClass_DrawLine>();
    bottom->SetElementPosition(0, 1300, 1000, 0);
    bottom->Basic()->SetElementName(u"system print frame Bottom"_s);
    // Counted after both lines were added, so an equal count afterwards means that no second frame
    // was created.
    const qsizetype count = Objects().Count();
    TWClass_GraphicElementar* again = Graphic->COM_OpenGraphicFile(Params(u"[Method]\nName=ZoomCrossSection\n"_s));
    EXPECT_EQ(again, frame);
    EXPECT_EQ(Objects().Count(), count);
    EXPECT_EQ(frame->ExtR, (TWRect{0, 300, pageWidth, 1300}));
    // The second call names no resolution and gets the default of 1000; the 200 of the first call
    // is not carried over.
    EXPECT_EQ(Graphic->PrintFrameResolution, 1000);
    EXPECT_EQ(Graphic->Layers()->Count(), layers + 1);
}

// Points on the master section give the frame's left and right edge on the paper; a point off it
// leaves that edge at the page's.
TEST_F(GraphicAutomation, ZoomCrossSectionOnTheSectionSpansBetweenItsPoints)
{
    // The expected edges are the points less PaperXFrom: 350 - 100 = 250 on the left and 1100 -
    // 100 = 1000 on the right.
    TW_FakeSections sections;
    sections.Item(Graphic->MasterCross()).PaperXFrom = 100;
    TWClass_GraphicElementar* frame = Graphic->COM_OpenGraphicFile(
        Params(u"[Method]\nName=ZoomCrossSection\nX1=350\nY1=0\nX2=1100\nY2=0\n"_s));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ExtR, (TWRect{250, 0, 1000, Graphic->GetPageSizeY()}));
    // X1=50 would come to -50, off the section, so the left edge stays at the page's 0, while
    // X2=600 gives 500. The Y keys may be left out.
    frame = Graphic->COM_OpenGraphicFile(Params(u"[Method]\nName=ZoomCrossSection\nX1=50\nX2=600\n"_s));
    EXPECT_EQ(frame->ExtR, (TWRect{0, 0, 500, Graphic->GetPageSizeY()}));
}

TEST_F(GraphicAutomation, AnotherMethodOrAnImpossibleResolutionChangesNothing)
{
    const qsizetype layers = Graphic->Layers()->Count();
    // A foreign method name, or the right name in a section other than [Method], is answered with
    // null and not with an exception.
    EXPECT_EQ(Graphic->COM_OpenGraphicFile(Params(u"[Method]\nName=ZoomIn\n"_s)), nullptr);
    EXPECT_EQ(Graphic->COM_OpenGraphicFile(Params(u"[Other]\nName=ZoomCrossSection\n"_s)), nullptr);
    // One value at zero, one too large and one negative, so both ends of the allowed range are
    // covered.
    for (const QString& resolution : {u"0"_s, u"20001"_s, u"-5"_s}) {
        try {
            // Has to throw; ADD_FAILURE is reached only when it returns normally, and it names the
            // resolution that was let through.
            Graphic->COM_OpenGraphicFile(Params(u"[Method]\nName=ZoomCrossSection\nResolution="_s + resolution));
            ADD_FAILURE() << resolution.toStdString();
        } catch (const EBorlexError& error) {
            EXPECT_EQ(error.WDError(), 4201);
        }
    }
    // The resolution must be refused before anything is created or stored: no frame, no layer, the
    // default of 1000 still in place and no redraw marked.
    EXPECT_EQ(Objects().Count(), 0);
    EXPECT_EQ(Graphic->Layers()->Count(), layers);
    EXPECT_EQ(Graphic->PrintFrameResolution, 1000);
    EXPECT_FALSE(Graphic->IsBadGraph);
}

TEST_F(GraphicAutomation, ParametersThatAreNoNumbersTakeTheirDefaults)
{
    // Section and key names differ in case and the method name has blanks around it, yet all are
    // recognised. The values cover plain words, an empty entry and 1e999, which is beyond the
    // range of a double; each counts as not given, so the frame spans the page.
    const TExtMemIniFile params =
        Params(u"[method]\nNAME= ZoomCrossSection \nX1=west\nY1=\nX2=1e999\nResolution=many\n"_s);
    TWClass_GraphicElementar* frame = Graphic->COM_OpenGraphicFile(params);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ExtR, (TWRect{0, 0, Graphic->GetPageSizeX(), Graphic->GetPageSizeY()}));
    EXPECT_EQ(Graphic->PrintFrameResolution, 1000);
}

// --- New elements ------------------------------------------------------------------------------------

TEST_F(GraphicAutomation, NewElementsArePlacedFixedOnTheirLayerWithACopyOfTheStyle)
{
    // The style objects are roots of their own and are freed when the test ends. The new elements
    // therefore need copies, which is why the pointers are compared below and not only the
    // colours.
    auto fill = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    fill->SetSolidSingleColor(0x123456);
    fill->OutLine()->SetColor(0x00AA00);
    // The numbers are x, y, width, height and then the layer: 10 + 300 = 310 and 20 + 400 = 420
    // give the right and bottom edge.
    TWClass_GraphicElementar* rectangle = Graphic->OBJECTS_AddRectangle(&Objects(), 10, 20, 300, 400, 2, fill.get());
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->ExtR, (TWRect{10, 20, 310, 420}));
    EXPECT_EQ(rectangle->Basic()->Layer(), 2);
    EXPECT_TRUE(rectangle->IsFixed());
    EXPECT_EQ(static_cast<TWClass_Line*>(rectangle->OutLine())->Color(), 0x00AA00);
    EXPECT_NE(rectangle->SignOutLine(), fill.get());

    auto pen = TW_Borlex::CreateRoot<TWClass_Line>();
    pen->SetColor(0x0000CC);
    pen->SetWidthHMM(35);
    // For a line width and height are the way from start to end, so a negative height is allowed.
    auto* line = static_cast<TWClass_DrawLine*>(Graphic->OBJECTS_AddLine(&Objects(), 0, 0, 500, -20, 3, pen.get()));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetOutLine()->Color(), 0x0000CC);
    EXPECT_EQ(line->GetOutLine()->WidthHMM(), 35);
    EXPECT_EQ(line->Basic()->Layer(), 3);

    // Inside a group, without style: the element's own defaults.
    auto* group = Objects().AddClassToCollection<TWClass_GraphicGroup>();
    // The list decides where the element goes: with the group's children it becomes a member and
    // does not appear in the document's own list.
    TWClass_GraphicElementar* member = Graphic->OBJECTS_AddRectangle(group->Children(), 1, 2, 3, 4, 1, nullptr);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(group->ChildCount(), 1);
    // Without a list there is nowhere to put the element, so the answer is null and nothing is
    // created.
    EXPECT_EQ(Graphic->OBJECTS_AddRectangle(nullptr, 1, 2, 3, 4, 1, nullptr), nullptr);
    // Rectangle, line and group; the member inside the group is not counted here.
    EXPECT_EQ(Objects().Count(), 3);

    auto sign = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
    sign->SymbolDefs()->SetSymbTab(u"BRLXDEF"_s);
    sign->SymbolDefs()->SetIndex(17);
    // Centred on (5, 6) with a size of 70 by 80, the symbol reaches from -30 to 40 across and from
    // -34 to 46 down.
    auto* symbol = static_cast<TWClass_DrawSymbol*>(Graphic->OBJECTS_AddSymbol(&Objects(), 5, 6, 70, 80, 1, sign.get()));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->GetSymbol()->SymbolDefs()->SymbTab(), u"BRLXDEF"_s);
    EXPECT_EQ(symbol->GetSymbol()->SymbolDefs()->Index(), 17);
    // A symbol's position is its centre.
    EXPECT_EQ(symbol->ExtR, (TWRect{5 - 35, 6 - 40, 5 + 35, 6 + 40}));
    EXPECT_TRUE(symbol->IsFixed());
}

TEST_F(GraphicAutomation, AnImageComesFromItsStreamAndOneThatDoesNotDecodeAddsNothing)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The buffer writes straight into this array, so the array has to outlive it.
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    TBorlexStream stream(bmp);
    // Here the layer comes before the position, unlike in OBJECTS_AddRectangle. The element spans
    // 100 + 800 = 900 and 200 + 400 = 600, whatever the size of the image.
    TWClass_GraphicElementar* picture = Graphic->OBJECTS_AddImage(&Objects(), 2, 100, 200, 800, 400, stream);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->InheritsFrom(TWClass_DrawPicture::StaticClass()));
    EXPECT_EQ(picture->ExtR, (TWRect{100, 200, 900, 600}));
    int32_t w = 0, h = 0;
    // This is the size of the image in pixels, 8 by 4, not that of the element on the page.
    ASSERT_TRUE(static_cast<TWClass_DrawPicture*>(picture)->PictureDataSource()->GetImageSize(w, h));
    EXPECT_EQ(QSize(w, h), QSize(8, 4));

    TBorlexStream garbage(QByteArray("no picture at all"));
    // After the exception the count must still be 1: an element begun for the undecodable data may
    // not stay in the list.
    EXPECT_THROW(Graphic->OBJECTS_AddImage(&Objects(), 2, 0, 0, 10, 10, garbage), EBorlexError);
    EXPECT_EQ(Objects().Count(), 1);
}

struct TClipCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    QString Text;
    // The widest allowed, in multiples of the width of the whole text (0: a single unit).
    double WidthFactor;
    // A null string means that the result depends on the font and is checked by its properties; an
    // empty but non-null string would be compared literally.
    QString Expected;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GraphicClippedText : public GraphicAutomation, public ::testing::WithParamInterface<TClipCase>
{
};

// Font widths differ between machines, so the full text is placed and measured first and the limit
// is taken as a share of that width.
TEST_P(GraphicClippedText, TheTextIsShortenedWithAnEllipsisUntilItFits)
{
    const TClipCase& c = GetParam();
    TWO_DeviceContext information(nullptr);
    TWClass_GraphicElementar* whole =
        Graphic->OBJECTS_AddText(&Objects(), 0, 0, 1, c.Text, 0, nullptr, information);
    ASSERT_NE(whole, nullptr);
    const int32_t fullWidth = whole->Basic()->XWide();
    ASSERT_GT(fullWidth, 0);
    // Takes the measured text out of the list, otherwise the count of 1 below would not hold. The
    // pointer must not be used after this.
    whole->FreeMySelf();
    // The cast drops the fraction: a full width of 1001 with factor 0.6 gives a limit of 600.
    const int32_t maxWidth = c.WidthFactor == 0 ? 1 : int32_t(fullWidth * c.WidthFactor);
    auto* text = static_cast<TWClass_DrawText*>(
        Graphic->OBJECTS_AddTextClipped(&Objects(), 2, c.Text, nullptr, 50, 60, maxWidth));
    ASSERT_NE(text, nullptr);
    // Exactly one element may remain, so any texts tried out while shortening have to be gone from
    // the list.
    ASSERT_EQ(Objects().Count(), 1);
    const QString result = text->TextParams()->Text();
    EXPECT_EQ(text->Basic()->Layer(), 2);
    if (!c.Expected.isNull()) {
        EXPECT_EQ(result, c.Expected);
        return;
    }
    // Somewhere in between: a shortened text that fits, one character more would not.
    EXPECT_TRUE(result.endsWith(u"..."_s)) << result.toStdString();
    // Strictly less: a text exactly as wide as the limit does not count as fitting, which matches
    // the >= for the longer text at the end.
    EXPECT_LT(text->Basic()->XWide(), maxWidth);
    // Removes the three dots, leaving the part that must be an unchanged beginning of the
    // original.
    const QString start = result.chopped(3);
    EXPECT_TRUE(c.Text.startsWith(start));
    // Ensures that there is one more character to take; otherwise the longer text below would be
    // the same as the result.
    ASSERT_LT(start.size(), c.Text.size());
    TWClass_GraphicElementar* longer = Graphic->OBJECTS_AddText(
        &Objects(), 0, 0, 1, c.Text.left(start.size() + 1) + u"..."_s, 0, nullptr, information);
    EXPECT_GE(longer->Basic()->XWide(), maxWidth);
}

// With factor 0 the ellipsis is left even though it is wider than the limit, and it also replaces
// the single letter. The long text has 200 * 18 = 3600 characters, of which about one percent
// fits, so the shortening has to go far back from the end.
INSTANTIATE_TEST_SUITE_P(
    Widths, GraphicClippedText,
    ::testing::Values(TClipCase{"NarrowerThanTheEllipsis", u"Borehole B1"_s, 0, u"..."_s},
                      TClipCase{"WideEnough", u"Borehole B1"_s, 1.5, u"Borehole B1"_s},
                      TClipCase{"InBetween", u"Borehole B1 at the river bank"_s, 0.6, QString()},
                      TClipCase{"OneLetter", u"W"_s, 0, u"..."_s},
                      TClipCase{"LongText", u"Layer description "_s.repeated(200), 0.01, QString()}),
    [](const ::testing::TestParamInfo<TClipCase>& info) { return std::string(info.param.Name); });

TEST_F(GraphicAutomation, AnEmptyClippedTextAddsNothing)
{
    // No text gives no element, not one that holds only an ellipsis.
    EXPECT_EQ(Graphic->OBJECTS_AddTextClipped(&Objects(), 1, QString(), nullptr, 0, 0, 100), nullptr);
    EXPECT_EQ(Objects().Count(), 0);
}

// --- Order of the elements ---------------------------------------------------------------------------

struct TArrangeCase
{
    const char* Name;
    // One letter for each selected element; "abd" selects a, b and d.
    QString Selected;
    bool ToBack;
    // The names from back to front after the move.
    QStringList Expected;
};

class GraphicArrange : public GraphicAutomation, public ::testing::WithParamInterface<TArrangeCase>
{
};

TEST_P(GraphicArrange, TheSelectionGoesBehindOrInFrontKeepingItsOrder)
{
    const TArrangeCase& c = GetParam();
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}) {
        // The count is read before the element is added, so the rectangles start at x 0, 100, 200
        // and so on and lie edge to edge.
        TWClass_DrawRectangle* element = Rectangle(name, 100 * int32_t(Objects().Count()), 0);
        // Looking the name up in the string works because the names are single letters, none of
        // which is part of another.
        element->SetSelectionFlag(c.Selected.contains(name));
    }
    const qsizetype steps = StepCount();
    TWRect invalid;
    if (c.ToBack)
        Graphic->OBJECTS_ArangeBackward(invalid);
    else
        Graphic->OBJECTS_ArangeForward(invalid);
    EXPECT_EQ(Names(), c.Expected);
    // Derived from the expected order: where it equals the starting order, the call may neither
    // mark the document for redrawing nor store an undo step.
    const bool changed = c.Expected != (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s});
    EXPECT_EQ(Graphic->IsBadGraph, changed);
    EXPECT_EQ(StepCount(), steps + (changed ? 1 : 0));
    if (changed) {
        EXPECT_EQ(LastStepName(), LocalizedString(c.ToBack ? 1536 : 1535));
    }
    // The sort numbers have to run from 1 without gaps in list order, also when nothing was moved.
    for (qsizetype i = 0; i < Objects().Count(); ++i)
        EXPECT_EQ(Objects().ElementAt(i)->SortID, i + 1);
}

// Both parts keep their own order: with "ad" to the front, b, c and e stay in sequence and a and d
// follow. "ab" to the back and "e" to the front are already in place and count as unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicArrange,
    ::testing::Values(TArrangeCase{"AllSelectedToBack", u"abcde"_s, true, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
                      TArrangeCase{"AllSelectedToFront", u"abcde"_s, false, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
                      TArrangeCase{"NoneSelected", u""_s, true, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
                      TArrangeCase{"AlreadyAtTheBack", u"ab"_s, true, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
                      TArrangeCase{"ScatteredToBack", u"abd"_s, true, {u"a"_s, u"b"_s, u"d"_s, u"c"_s, u"e"_s}},
                      TArrangeCase{"TwoToBack", u"be"_s, true, {u"b"_s, u"e"_s, u"a"_s, u"c"_s, u"d"_s}},
                      TArrangeCase{"TwoToFront", u"ad"_s, false, {u"b"_s, u"c"_s, u"e"_s, u"a"_s, u"d"_s}},
                      TArrangeCase{"LastToFront", u"e"_s, false, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}}),
    [](const ::testing::TestParamInfo<TArrangeCase>& info) { return std::string(info.param.Name); });

TEST_F(GraphicAutomation, SelectedMembersOfAnUnselectedGroupMoveInsideTheirGroup)
{
    // Stands behind the group to show that the top-level order is not touched when only a member
    // moves.
    Rectangle(u"first"_s);
    auto* group = Objects().AddClassToCollection<TWClass_GraphicGroup>();
    group->Basic()->SetLayer(1);
    group->Basic()->SetElementName(u"group"_s);
    for (const QString& name : {u"m1"_s, u"m2"_s, u"m3"_s})
        Rectangle(*group->Children(), name, 0, 0);
    // Moves m3 away from the other members so that its extent can be told apart. SetExtention must
    // be called again, as the helper computed the extent at (0, 0).
    group->Children()->ElementAt(2)->SetElementPosition(300, 400, 100, 50);
    group->Children()->ElementAt(2)->SetExtention();
    group->Children()->ElementAt(2)->SetSelectionFlag(true);
    TWRect invalid;
    Graphic->OBJECTS_ArangeBackward(invalid);
    // Only the extent of the moved member is reported: 300 + 100 = 400 and 400 + 50 = 450.
    EXPECT_EQ(invalid, (TWRect{300, 400, 400, 450}));
    EXPECT_EQ(Names(), (QStringList{u"first"_s, u"group"_s}));
    EXPECT_EQ(Names(*group->Children()), (QStringList{u"m3"_s, u"m1"_s, u"m2"_s}));
    EXPECT_EQ(LastStepName(), LocalizedString(1536));
    // A selected group keeps its members' order.
    group->SetSelectionFlag(true);
    // The group is already the last element and moves as a whole, so m3 stays first among the
    // members although it was selected itself.
    Graphic->OBJECTS_ArangeForward(invalid);
    EXPECT_EQ(Names(), (QStringList{u"first"_s, u"group"_s}));
    EXPECT_EQ(Names(*group->Children()), (QStringList{u"m3"_s, u"m1"_s, u"m2"_s}));
}

TEST_F(GraphicAutomation, ByLayerTheLayersElementsMoveAndTheirExtentIsTheArea)
{
    Rectangle(u"a1"_s, 0, 0, 1);
    Rectangle(u"b2"_s, 200, 0, 2);
    Rectangle(u"c1"_s, 400, 0, 1);
    Rectangle(u"d2"_s, 600, 100, 2);
    auto* group = Objects().AddClassToCollection<TWClass_GraphicGroup>();
    group->Basic()->SetLayer(3);
    group->Basic()->SetElementName(u"g3"_s);
    // The members lie on other layers than their group, so a layer move has to look inside the
    // group and may leave the group itself where it is.
    Rectangle(*group->Children(), u"m1"_s, 0, 0, 1);
    Rectangle(*group->Children(), u"m2"_s, 0, 0, 2);

    TWRect invalid{1, 1, 1, 1};
    Graphic->OBJECTS_ArangeLayerBackward(invalid, 2);
    EXPECT_EQ(Names(), (QStringList{u"b2"_s, u"d2"_s, u"a1"_s, u"c1"_s, u"g3"_s}));
    EXPECT_EQ(Names(*group->Children()), (QStringList{u"m2"_s, u"m1"_s}));
    // The area joins b2 {200, 0, 300, 50}, d2 {600, 100, 700, 150} and the member m2 {0, 0, 100,
    // 50}. Without the member the left edge would be 200.
    EXPECT_EQ(invalid, (TWRect{0, 0, 700, 150}));
    EXPECT_EQ(LastStepName(), LocalizedString(1536));

    // -1 takes the layer chosen in the layer list.
    Graphic->GraphicLayers()->SelectedLayer = 1;
    Graphic->OBJECTS_ArangeLayerForward(invalid, -1);
    EXPECT_EQ(Names(), (QStringList{u"b2"_s, u"d2"_s, u"g3"_s, u"a1"_s, u"c1"_s}));
    // m1 is already last in the group, so this move changes the top level only.
    EXPECT_EQ(Names(*group->Children()), (QStringList{u"m2"_s, u"m1"_s}));
    EXPECT_EQ(LastStepName(), LocalizedString(1535));

    // Nothing to move: no step.
    const qsizetype steps = StepCount();
    Graphic->OBJECTS_ArangeLayerForward(invalid, 1);
    EXPECT_EQ(StepCount(), steps);

    // No element of the layer: nothing moves; the top-level form answers whether anything moved.
    TWRect rect;
    // This form works on one list and needs no document; here it is given the members of the
    // group.
    EXPECT_FALSE(TWClass_Graphic::OBJECTS_ArangeElementsBackward(group->Children(), 7, rect));
    EXPECT_TRUE(Graphic->OBJECTS_ArangeElementsForward(uint8_t(2)));
    EXPECT_EQ(Names(), (QStringList{u"g3"_s, u"a1"_s, u"c1"_s, u"b2"_s, u"d2"_s}));
}

TEST_F(GraphicAutomation, DeletingByLayerTakesEveryElementOfIt)
{
    Rectangle(u"a"_s, 0, 0, 1);
    Rectangle(u"b"_s, 0, 0, 2);
    EXPECT_TRUE(Graphic->OBJECTS_DeleteByLayer(2));
    EXPECT_EQ(Names(), QStringList{u"a"_s});
    // Layer 3 exists but holds no element, so the answer is false.
    EXPECT_FALSE(Graphic->OBJECTS_DeleteByLayer(3));
}

// --- Legend, palette ---------------------------------------------------------------------------------

TEST_F(GraphicAutomation, BreakingUpALegendLeavesItsItemsAndStoresTheStep)
{
    // An element that must survive the break-up and keep its place ahead of the items.
    Rectangle(u"before"_s);
    auto* legend = Objects().AddClassToCollection<TTestBreakUpLegend>();
    legend->SetElementPosition(1000, 500, 400, 100);
    legend->Basic()->SetLayer(3);
    legend->SetExtention();
    legend->SetSelectionFlag(true);
    // Points the document at the element about to be removed; afterwards the pointer has to be
    // null, as it would otherwise refer to a freed legend.
    Graphic->W4_SelectedElement = legend;
    const qsizetype steps = StepCount();

    EXPECT_TRUE(Graphic->LEGEND_BreakOff(legend));
    EXPECT_EQ(Names(), (QStringList{u"before"_s, u"item 1"_s, u"item 2"_s}));
    // Starts at 1 to pass over "before". The items must carry the legend's layer and have the
    // document's list as parent, not some intermediate list.
    for (qsizetype i = 1; i < 3; ++i) {
        EXPECT_EQ(Objects().ElementAt(i)->Basic()->Layer(), 3);
        EXPECT_EQ(Objects().ElementAt(i)->ParentBorlex(), &Objects());
    }
    // The second item starts at 1000 + 100 = 1100 and is 90 by 40, hence the edges 1190 and 540.
    EXPECT_EQ(Objects().ElementAt(2)->ExtR, (TWRect{1100, 500, 1190, 540}));
    EXPECT_EQ(Graphic->W4_SelectedElement, nullptr);
    EXPECT_TRUE(Graphic->IsBadGraph);
    EXPECT_EQ(StepCount(), steps + 1);
    EXPECT_EQ(LastStepName(), LocalizedString(2693));

    // Anything but a legend stays.
    EXPECT_FALSE(Graphic->LEGEND_BreakOff(Objects().ElementAt(0)));
    EXPECT_FALSE(Graphic->LEGEND_BreakOff(nullptr));
    // A refused call stores no step.
    EXPECT_EQ(StepCount(), steps + 1);
}

TEST_F(GraphicAutomation, ThePaletteReachesSelectedElementsAtAnyDepth)
{
    TColorPalette palette;
    // Install hands back the palette used so far, which is put back at the end because this one
    // lives only as long as the test. The checks in between are EXPECTs: an ASSERT would leave
    // early and skip that.
    IBorlexUserPaletteSelection* former = IBorlexUserPaletteSelection::Install(&palette);
    // The one mode TColorPalette reacts to; TearDown resets the options.
    GraphicEditorOptions().PaletteApplyMode = 12;
    TWClass_DrawRectangle* top = Rectangle(u"top"_s);
    TWClass_DrawRectangle* untouched = Rectangle(u"untouched"_s);
    auto* group = Objects().AddClassToCollection<TWClass_GraphicGroup>();
    group->Basic()->SetLayer(1);
    TWClass_DrawRectangle* member = Rectangle(*group->Children(), u"member"_s, 0, 0);
    const auto color = [](TWClass_GraphicElementar* element) {
        return static_cast<TWClass_Line*>(element->OutLine())->Color();
    };
    const int32_t before = color(untouched);

    // Nothing is selected yet, so there is nothing to apply and the answer is false.
    EXPECT_FALSE(Graphic->AssignPropsFromPalette());
    top->SetSelectionFlag(true);
    // The member is selected while its group is not, so the palette has to search inside groups.
    member->SetSelectionFlag(true);
    const qsizetype steps = StepCount();
    EXPECT_TRUE(Graphic->AssignPropsFromPalette());
    EXPECT_EQ(color(top), 0x00FF00);
    EXPECT_EQ(color(member), 0x00FF00);
    EXPECT_EQ(color(untouched), before);
    // Both elements are changed in one step, so a single undo covers them.
    EXPECT_EQ(StepCount(), steps + 1);
    EXPECT_EQ(LastStepName(), LocalizedString(1528));

    // A write-protected document is not changed.
    Graphic->SetGraphicOption(TWClass_Graphic::BitIsTramloPrint, true);
    // Another colour than the palette's, so that applying it in spite of the protection would
    // show.
    static_cast<TWClass_Line*>(top->OutLine())->SetColor(1);
    EXPECT_FALSE(Graphic->AssignPropsFromPalette());
    EXPECT_EQ(color(top), 1);
    // Has to come before the local palette goes out of scope.
    IBorlexUserPaletteSelection::Install(former);
}

// --- Hit tests ---------------------------------------------------------------------------------------

TEST_F(GraphicAutomation, ADragFindsTheSelectedElementFirstThenTheFrontMostOfAWantedKind)
{
    // Across the page the rectangles cover 0 to 100 and 50 to 150 and the ellipse 60 to 160, so
    // the page point (70, 20) lies in all three and (140, 20) is outside the first.
    TWClass_DrawRectangle* back = Rectangle(u"back"_s, 0, 0);
    TWClass_DrawRectangle* front = Rectangle(u"front"_s, 50, 0);
    auto* ellipse = Objects().AddClassToCollection<TWClass_DrawEllipse>();
    ellipse->SetElementPosition(60, 0, 100, 50);
    ellipse->SetExtention();
    const TWO_System world = WorldOfPixel(2);
    TWL_OTypes rectangles;
    rectangles.set(WLOT_DrawRectangle);
    // Written by each call: true on a hit, false when nothing wanted lies under the point.
    bool accept = true;

    // Device (35, 10) is page (70, 20): inside all three; the ellipse is no wanted kind.
    EXPECT_EQ(Graphic->DragOver(world, QPoint(35, 10), accept, rectangles), front);
    EXPECT_TRUE(accept);
    // From here on the selected element is preferred, although it lies behind the other one.
    Graphic->W4_SelectedElement = back;
    EXPECT_EQ(Graphic->DragOver(world, QPoint(35, 10), accept, rectangles), back);
    // The selected element outside the point does not count.
    EXPECT_EQ(Graphic->DragOver(world, QPoint(70, 10), accept, rectangles), front);
    EXPECT_EQ(Graphic->DragOver(world, QPoint(500, 500), accept, rectangles), nullptr);
    EXPECT_FALSE(accept);
    TWL_OTypes ellipses;
    ellipses.set(WLOT_DrawEllipse);
    // The selected rectangle is also under this point but is not of the wanted kind, so being
    // selected does not let it past the filter.
    EXPECT_EQ(Graphic->DragOver(world, QPoint(35, 10), accept, ellipses), ellipse);
}

TEST_F(GraphicAutomation, TheRightClickNamesTheSelectedOrTheElementUnderThePoint)
{
    TWClass_DrawRectangle* first = Rectangle(u"first"_s, 0, 0);
    // On layer 2 while layer 1 is active, and far away from the first rectangle.
    TWClass_DrawRectangle* second = Rectangle(u"second"_s, 1000, 1000, 2);
    const TWO_System world = WorldOfPixel(1);
    TWL_RightInfo info;
    // Old values, to show that a call which finds nothing still resets the whole answer.
    info.RightIParam = 7;
    info.RightDParam = u"old"_s;

    // Nothing there.
    EXPECT_FALSE(Graphic->W4_RightInfoOK(world, QPoint(5000, 5000), info));
    EXPECT_EQ(info.RightIParam, -1);
    EXPECT_EQ(info.RightDParam, QString());
    EXPECT_EQ(info.RightElement, nullptr);

    // An element on another layer is found while the test uses all layers, which ends with it.
    ASSERT_FALSE(Graphic->GraphicLayers()->UseAllLayers());
    // The point is on the left edge of the second rectangle, which spans 1000 to 1100 across and
    // 1000 to 1050 down.
    EXPECT_TRUE(Graphic->W4_RightInfoOK(world, QPoint(1000, 1020), info));
    EXPECT_EQ(info.RightElement, second);
    EXPECT_FALSE(Graphic->GraphicLayers()->UseAllLayers());

    // The selected element wins, except in a quick-view layout.
    Graphic->W4_SelectedElement = first;
    // Unlike in DragOver, the selected element need not lie under the point: the first rectangle
    // ends at (100, 50).
    EXPECT_TRUE(Graphic->W4_RightInfoOK(world, QPoint(1000, 1020), info));
    EXPECT_EQ(info.RightElement, first);
    Graphic->SetIsQuickLayout(true);
    EXPECT_TRUE(Graphic->W4_RightInfoOK(world, QPoint(1000, 1020), info));
    EXPECT_EQ(info.RightElement, second);
}

TEST_F(GraphicAutomation, TheRightClickFallsBackToTheGroupUnderThePointOutsideTheQuickView)
{
    auto* group = Objects().AddClassToCollection<TWClass_GraphicGroup>();
    // The group has no members, so at this place only the group itself can be found.
    group->SetElementPosition(3000, 3000, 1000, 1000);
    group->Basic()->SetLayer(1);
    group->SetExtention();
    TWL_RightInfo info;
    // On the group's border band.
    EXPECT_TRUE(Graphic->W4_RightInfoOK(WorldOfPixel(1), QPoint(3000, 3500), info));
    EXPECT_EQ(info.RightElement, group);
    Graphic->SetIsQuickLayout(true);
    // The same point finds nothing in the quick view, and the element from the call before is
    // cleared.
    EXPECT_FALSE(Graphic->W4_RightInfoOK(WorldOfPixel(1), QPoint(3000, 3500), info));
    EXPECT_EQ(info.RightElement, nullptr);
}

} // namespace GraphicAutomationTestCases
