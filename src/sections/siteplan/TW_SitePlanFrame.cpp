/*
 * Turns the settings of a map frame into line and text elements of the graphic that holds it.
 * GetElementList first gathers the settings of borders, grid and grid text through Style, has
 * TSitePlanFrameLayout compute positions from them and the map, and then adds one element per
 * computed line and label. Pens and font are not part of the style; they are fetched from the
 * child objects while the elements are made. The collection class at the end holds several such
 * frames and can add one reduced to its outline.
 */
#include "sections/siteplan/TW_SitePlanFrame.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "graphics/elements/lines/TW_Line.h"
#include "sections/siteplan/TSitePlanGraphicOf.h"
#include "foundation/resources/LocalizedString.h"
#include "sections/siteplan/TW_SitePlanBorders.h"
#include "sections/siteplan/TW_SitePlanGrid.h"
#include "sections/siteplan/TW_SitePlanGridText.h"

#include <memory>

BORLEX_CLASS_IMPL(TWClass_SitePlanFrame, TW_Borlex)

void TWClass_SitePlanFrame::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SitePlanBorders>(PropBorders, 1);
    InitBorlexClass<TWClass_SitePlanGrid>(PropGrid, 2);
    InitBorlexClass<TWClass_SitePlanGridText>(PropGridText, 3);
    InitProperty<TW_PropertyInt16>(PropOffsetX);
    InitProperty<TW_PropertyInt16>(PropOffsetY);
}

void TWClass_SitePlanFrame::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7460;
}

QString TWClass_SitePlanFrame::GetUserClassName() const
{
    return LocalizedString(1476);
}

TWClass_SitePlanBorders* TWClass_SitePlanFrame::Borders() const
{
    return ChildAs<TWClass_SitePlanBorders>(PropBorders);
}

TWClass_SitePlanGrid* TWClass_SitePlanFrame::Grid() const
{
    return ChildAs<TWClass_SitePlanGrid>(PropGrid);
}

TWClass_SitePlanGridText* TWClass_SitePlanFrame::GridText() const
{
    return ChildAs<TWClass_SitePlanGridText>(PropGridText);
}

namespace TWSitePlanFrameDetail {
constexpr int32_t HelpMapLayoutFrame = 10565;
constexpr uint16_t ClassMapLayout = 884;
} // namespace TWSitePlanFrameDetail

int32_t TWClass_SitePlanFrame::GetHelpClassID(int referenceType) const
{
    // The search starts at the parent and climbs through all levels, so a frame nested deeper
    // inside a map layout still gets the layout's help page.
    for (const TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (parent->BorlexClassRegGUID() == TWSitePlanFrameDetail::ClassMapLayout)
            return TWSitePlanFrameDetail::HelpMapLayoutFrame;
    return TW_Borlex::GetHelpClassID(referenceType);
}

TSitePlanFrameStyle TWClass_SitePlanFrame::Style() const
{
    // A missing part leaves its fields at the defaults of TSitePlanFrameStyle. A new setting that
    // should affect the drawing has to be copied here, as the layout sees nothing but this style
    // and the map.
    TSitePlanFrameStyle style;
    if (const TWClass_SitePlanBorders* borders = Borders()) {
        style.TopBorder = borders->DrawTopBorder();
        style.BottomBorder = borders->DrawBottomBorder();
        style.LeftBorder = borders->DrawLeftBorder();
        style.RightBorder = borders->DrawRightBorder();
    }
    if (const TWClass_SitePlanGrid* grid = Grid()) {
        style.HorizontalGrid = grid->DrawHorizontalGrid();
        style.VerticalGrid = grid->DrawVerticalGrid();
        style.GridStep = grid->GridStep();
        style.UseStepCount = grid->UseStepCount();
        style.StepCount = grid->StepCount();
    }
    if (const TWClass_SitePlanGridText* text = GridText()) {
        style.TextDecimals = text->TextDecimals();
        style.TopText = text->TopGridText();
        style.TopRotate = text->TopGridTextRotate();
        style.BottomText = text->BottomGridText();
        style.BottomRotate = text->BottomGridTextRotate();
        style.LeftText = text->LeftGridText();
        style.LeftRotate = text->LeftGridTextRotate();
        style.RightText = text->RightGridText();
        style.RightRotate = text->RightGridTextRotate();
    }
    return style;
}

void TWClass_SitePlanFrame::GetElementList(TW_Borlex* elementList, uint8_t layer, const TSitePlanFrameMap& map) const
{
    TWClass_Graphic* graphic = SitePlanGraphicOf(*this);
    // The scale is checked before the layout is built, so Build is not called with a scale of 0.
    if (!graphic || !elementList || map.MapScale == 0)
        return;
    const TSitePlanFrameLayout layout = TSitePlanFrameLayout::Build(Style(), map);
    const TWClass_Line* borderLine = Borders() ? Borders()->BorderLine() : nullptr;
    const TWClass_Line* gridLine = Grid() ? Grid()->GridLine() : nullptr;
    // Lines not marked as border take the grid pen. Without a borders or grid object the pen
    // passed is null.
    for (const TSitePlanFrameLine& line : layout.Lines)
        graphic->OBJECTS_AddLine(elementList, line.X, line.Y, line.Width, line.Height, layer,
                                 line.Border ? borderLine : gridLine);
    // The device context below serves the labels alone, so a frame without labels returns before
    // one is made.
    if (layout.Texts.empty())
        return;
    TWO_DeviceContext information(nullptr);
    const TWClass_Font* stored = GridText() ? GridText()->Font() : nullptr;
    for (const TSitePlanFrameText& text : layout.Texts) {
        // A copy per label: the stored font keeps its angle, so a save after a redraw is unchanged.
        std::unique_ptr<TW_Borlex> copy = stored ? stored->CreateCopy() : nullptr;
        // Without a stored font there is no copy, and the label is added with a null font and no
        // angle set. The copy lives for one pass of the loop.
        auto* font = dynamic_cast<TWClass_Font*>(copy.get());
        if (font)
            font->SetFontAngle(uint16_t(text.FontAngle));
        graphic->OBJECTS_AddText(elementList, text.X, text.Y, layer, text.Text, text.Align, font, information);
    }
}

BORLEX_CLASS_IMPL(TWClass_SitePlanFrames, TW_Borlex)

void TWClass_SitePlanFrames::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SitePlanFrame::StaticClass());
}

void TWClass_SitePlanFrames::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_SitePlanFrame::StaticClass();
    options.PropsMsg = 201;
    options.MinItemCount = 0;
}

QString TWClass_SitePlanFrames::GetUserClassName() const
{
    return LocalizedString(1476);
}

TWClass_SitePlanFrame* TWClass_SitePlanFrames::Frame(qsizetype index) const
{
    // The index is tested before the collection is asked, so -1 or Count() gives null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    // The class test must come before the static_cast, which checks nothing itself.
    return item && item->InheritsFrom(TWClass_SitePlanFrame::StaticClass()) ? static_cast<TWClass_SitePlanFrame*>(item)
                                                                           : nullptr;
}

TWClass_SitePlanFrame* TWClass_SitePlanFrames::AddSingleFrame()
{
    // The new frame arrives with the defaults of its parts: four borders, both grid directions and
    // labels on all sides. The borders are left as they are, so the outline remains.
    auto* frame = AddClassToCollection<TWClass_SitePlanFrame>();
    if (TWClass_SitePlanGrid* grid = frame->Grid()) {
        grid->SetDrawHorizontalGrid(false);
        grid->SetDrawVerticalGrid(false);
    }
    // Idents 7, 9, 11 and 13 are the top, bottom, left and right label flags of
    // TWClass_SitePlanGridText. The even idents between them are the rotation flags and stay
    // untouched. Renumbering that enum means changing this list too.
    if (TWClass_SitePlanGridText* texts = frame->GridText())
        for (const uint8_t ident : {7, 9, 11, 13})
            texts->SetPVBoolean(ident, false);
    return frame;
}
