// Operations other parts of the system call to build or change a layout from outside the
// interactive editor: the print frame of a section cut-out, new primitive elements, the order of
// the elements, the break-up of a legend, the palette on the selection and the hit tests of a
// drag and of a right click.

#include "graphics/documents/document/TW_Graphic.h"

#include "foundation/config/TBorlexCustomIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/util/TW_Math.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "foundation/graphics/TW_Font.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace TWGraphicAutomationDetail {

constexpr uint16_t TextBringToFront = 1535;
constexpr uint16_t TextSendToBack = 1536;
constexpr uint16_t TextChangeProperties = 1528;
constexpr uint16_t TextBreakUpLegend = 2693;
constexpr uint16_t TextImageFailed = 4201;

const QString MethodSection = u"Method"_s;
const QString ZoomCrossSection = u"ZoomCrossSection"_s;
const QString FrameName = u"system print frame"_s;
const QString FrameTop = u"system print frame Top"_s;
const QString FrameBottom = u"system print frame Bottom"_s;
// The print frame is drawn red, one millimetre wide.
constexpr int32_t FrameColor = 255;
constexpr uint16_t FrameWidthHMM = 100;
const QString Ellipsis = u"..."_s;

// Zero stands for a null element or one without Basic, so callers can compare the kind without
// null tests of their own.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    return element && element->Basic() ? element->Basic()->Ident() : uint16_t(0);
}

// The size is tested first, so a kind beyond the end of the set answers false instead of being
// looked up.
bool InKinds(const TWL_OTypes& kinds, uint16_t kind)
{
    return kind < kinds.size() && kinds.test(kind);
}

// The static cast follows a test of the runtime class; null and elements that are no group both
// give null.
TWClass_GraphicGroup* AsGroup(TWClass_GraphicElementar* element)
{
    return element && element->InheritsFrom(TWClass_GraphicGroup::StaticClass())
               ? static_cast<TWClass_GraphicGroup*>(element)
               : nullptr;
}

TWClass_GraphicElementar* AsElement(TW_Object* item)
{
    TW_Borlex* borlex = item ? item->AsBorlex() : nullptr;
    return borlex && borlex->InheritsFrom(TWClass_GraphicElementar::StaticClass())
               ? static_cast<TWClass_GraphicElementar*>(borlex)
               : nullptr;
}

// SortID follows the position and starts at 1. An item that is no TW_Borlex still uses up its
// number: with such an item in the middle of three, the outer two get 1 and 3.
void RenumberSortIDs(TW_Borlex* list)
{
    if (!list)
        return;
    for (qsizetype i = 0; i < list->Count(); ++i)
        if (TW_Borlex* item = list->Items()[size_t(i)]->AsBorlex())
            item->SortID = int32_t(i + 1);
}

void Unite(TWRect& rect, const TWRect& with)
{
    // A rectangle equal to the default one counts as empty and is replaced whole; otherwise its
    // own corners would be drawn into the union. After that the outer edges win: Left 10, Right 20
    // united with Left 15, Right 30 gives Left 10, Right 30.
    if (rect == TWRect()) {
        rect = with;
        return;
    }
    rect.Left = std::min(rect.Left, with.Left);
    rect.Top = std::min(rect.Top, with.Top);
    rect.Right = std::max(rect.Right, with.Right);
    rect.Bottom = std::max(rect.Bottom, with.Bottom);
}

// Points on the edge count as inside, and swapped edges are put in order first: with Left 50 and
// Right 20, an x of 20, 35 or 50 lies inside.
bool Contains(const TWRect& rect, const QPoint& point)
{
    return point.x() >= std::min(rect.Left, rect.Right) && point.x() <= std::max(rect.Left, rect.Right) &&
           point.y() >= std::min(rect.Top, rect.Bottom) && point.y() <= std::max(rect.Top, rect.Bottom);
}

// The items of the list that match go to its front (toFront) or to its end, both parts keeping
// their order; the others close up. Answers whether the order changed.
bool PartitionList(TW_Borlex& list, bool toFront, const std::function<bool(TWClass_GraphicElementar&)>& matches)
{
    // Plain pointers into the list, which keeps the items; they serve to note the wanted order
    // before anything is moved.
    std::vector<const TW_Object*> moving;
    std::vector<const TW_Object*> staying;
    for (const auto& item : list.Items()) {
        // The match is asked at most once per item, and before it is known whether anything moves.
        // ArrangeElements relies on this, as its match also collects rectangles. Items that are no
        // graphic elements stay.
        TWClass_GraphicElementar* element = AsElement(item.get());
        (element && matches(*element) ? moving : staying).push_back(item.get());
    }
    // When no item or every item matches, the order cannot change.
    if (moving.empty() || staying.empty())
        return false;
    // For A B C D with B and D matching, the order becomes B D A C with toFront and A C B D
    // without it.
    std::vector<const TW_Object*> order = toFront ? moving : staying;
    const std::vector<const TW_Object*>& rest = toFront ? staying : moving;
    order.insert(order.end(), rest.begin(), rest.end());
    bool changed = false;
    for (size_t i = 0; i < order.size() && !changed; ++i)
        changed = list.Items()[i].get() != order[i];
    // Matching items that already stand in the right place count as no change, which spares the
    // callers an undo step for nothing.
    if (!changed)
        return false;
    // Works from the start: the places before i already hold their final items, so the item looked
    // for is found at i or behind it. IndexOf is asked anew in each pass because earlier moves
    // shift the others.
    for (size_t i = 0; i < order.size(); ++i) {
        const qsizetype at = list.IndexOf(order[i]);
        if (at != qsizetype(i))
            list.MoveItem(at, qsizetype(i));
    }
    RenumberSortIDs(&list);
    return true;
}

// The style object given to a new element replaces the element's own one of its class.
void CopyStyle(TW_Borlex* target, const TW_Borlex* style)
{
    // A null style or one of an unrelated class is ignored without an error, and the element keeps
    // the style it was created with.
    if (target && style && style->InheritsFrom(target->ClassType()))
        target->AssignClass(style);
}

// Creates the element directly in the list and gives it place and layer. The callers then copy the
// style and call Finish, in that order, so that the extent is worked out with the final style.
template <class T> T* AddPlaced(TW_Borlex* elementList, int32_t x, int32_t y, int32_t width, int32_t height,
                                uint8_t layer)
{
    // Anything but a list of graphic objects is refused with null, which the callers pass on.
    if (!elementList || !elementList->InheritsFrom(TWClass_GraphicObjects::StaticClass()))
        return nullptr;
    auto* element = elementList->AddClassToCollection<T>();
    element->SetBasicProperties(x, y, width, height, layer);
    return element;
}

// Last step for a new element: the extent and the world coordinates are derived from the
// properties set so far, so later changes to place or style are not covered by it.
void Finish(TWClass_GraphicElementar& element)
{
    element.SetExtention();
    element.CalcWorldCoord();
}

// Switches the use of all layers on for a scope and puts the former choice back.
class TAllLayersScope
{
public:
    // A null pointer is allowed and makes the whole scope do nothing.
    explicit TAllLayersScope(TWClass_GraphicLayers* layers) : FLayers(layers)
    {
        if (!FLayers)
            return;
        FFormer = FLayers->UseAllLayers();
        FLayers->SetUseAllLayers(true);
    }
    // Runs on every way out of the scope, early returns and exceptions included, so the user's
    // layer choice does not stay switched over.
    ~TAllLayersScope()
    {
        if (FLayers)
            FLayers->SetUseAllLayers(FFormer);
    }
    // A copy would put the former choice back a second time, at the end of its own life.
    TAllLayersScope(const TAllLayersScope&) = delete;
    TAllLayersScope& operator=(const TAllLayersScope&) = delete;

private:
    // Not owned; the layers have to outlive the scope.
    TWClass_GraphicLayers* FLayers;
    bool FFormer = false;
};

} // namespace TWGraphicAutomationDetail

// --- Print frame of a section cut-out ----------------------------------------------------------------

bool TWClass_Graphic::AUTOMATION_CalculatePaperX(double worldX, double worldY, int32_t& paperX) const
{
    // The master cross section places world points on the paper.
    const TW_Borlex* section = MasterCross();
    // Without a master cross section the answer is false and paperX is left as the caller set it.
    return section && IBorlexSections::Current().CalculatePaperX(*section, worldX, worldY, paperX);
}

// Handles the method name ZoomCrossSection, in any letter case, and answers null for others. Two
// world points give the left and right edge of the print frame, two named lines give top and
// bottom. A frame that already exists is moved, otherwise a new one is made; either way it ends up
// selected and is returned.
TWClass_GraphicElementar* TWClass_Graphic::COM_OpenGraphicFile(const TBorlexCustomIniFile& params)
{
    using namespace TWGraphicAutomationDetail;
    if (params.ReadString(MethodSection, u"Name"_s, QString()).trimmed().compare(ZoomCrossSection,
                                                                                 Qt::CaseInsensitive) != 0)
        return nullptr;
    TWClass_GraphicObjects* objects = GraphicObjects();
    TWClass_GraphicLayers* layers = GraphicLayers();
    if (!objects || !layers)
        return nullptr;
    // The frame's picture is made at this size later: a size no picture can have is refused now,
    // before anything changes.
    const int32_t resolution = params.ReadInteger(MethodSection, u"Resolution"_s, 1000);
    if (resolution < 1 || resolution > MaxImageSide)
        throw EBorlexError::CreateRes(TextImageFailed);

    layers->LayerNeeded(FrameName, true, true);
    int32_t left = 0;
    // Each edge has its own fallback, set again on failure in case the call wrote something: 0 for
    // the left, the page width for the right. If neither point can be placed, the frame spans the
    // whole page width.
    if (!AUTOMATION_CalculatePaperX(params.ReadFloat(MethodSection, u"X1"_s, 0),
                                    params.ReadFloat(MethodSection, u"Y1"_s, 0), left))
        left = 0;
    int32_t right = 0;
    if (!AUTOMATION_CalculatePaperX(params.ReadFloat(MethodSection, u"X2"_s, 0),
                                    params.ReadFloat(MethodSection, u"Y2"_s, 0), right))
        right = GetPageSizeX();
    PrintFrameResolution = resolution;

    int32_t top = 0;
    // Without a line named FrameTop the frame starts at 0.
    if (const TWClass_GraphicElementar* line = objects->FindByName(WLOT_DrawLine, FrameTop))
        top = line->Basic()->YPos();
    // The height reaches to the page's lower end unless a line named FrameBottom exists. With the
    // top line at 500 and the bottom line at 2500 the height is 2000; on a page 3000 high without
    // a bottom line it is 2500.
    int32_t height = GetPageSizeY() - top;
    if (const TWClass_GraphicElementar* line = objects->FindByName(WLOT_DrawLine, FrameBottom))
        height = line->Basic()->YPos() - top;

    TWClass_GraphicElementar* frame = objects->FindByName(WLOT_DrawRectangle, FrameName);
    if (frame) {
        // The last two values are a width and a height, as in the call for a new frame below.
        // Colour, line width and name of the existing frame are not set again.
        frame->SetElementRectangle(TWRect{left, top, right - left, height});
    } else {
        // The list is the graphic's own object list, so the null answer for a wrong list cannot
        // occur here. No outline style is given; colour and width are set below.
        frame = OBJECTS_AddRectangle(objects, left, top, right - left, height, ActLayer(), nullptr);
        frame->RemoveStyle(TWClass_GraphicElementar::StyleFixed);
        if (auto* outline = static_cast<TWClass_Line*>(frame->OutLine())) {
            outline->SetColor(FrameColor);
            outline->SetWidthHMM(FrameWidthHMM);
        }
        // The name lets the next call find this rectangle and move it instead of adding a second
        // one.
        frame->Basic()->SetElementName(FrameName);
        RenumberSortIDs(objects);
    }
    IsBadGraph = true;
    SetFullSelection(UIScreenDC, &UIScreenWorld, false);
    SetSelectionToThis(frame);
    // DragOver tries this element before all others, and so does W4_RightInfoOK outside the quick
    // layout.
    W4_SelectedElement = frame;
    return frame;
}

// --- New elements ------------------------------------------------------------------------------------

TWClass_GraphicElementar* TWClass_Graphic::OBJECTS_AddRectangle(TW_Borlex* elementList, int32_t x, int32_t y,
                                                                int32_t width, int32_t height, uint8_t layer,
                                                                const TW_Borlex* signOutLine)
{
    using namespace TWGraphicAutomationDetail;
    auto* rectangle = AddPlaced<TWClass_DrawRectangle>(elementList, x, y, width, height, layer);
    if (!rectangle)
        return nullptr;
    // The outline goes in before Finish, which works out the extent.
    CopyStyle(rectangle->SignOutLine(), signOutLine);
    Finish(*rectangle);
    return rectangle;
}

// Same path as OBJECTS_AddRectangle, with the style going to the element's own line. A null line
// keeps the default one.
TWClass_GraphicElementar* TWClass_Graphic::OBJECTS_AddLine(TW_Borlex* elementList, int32_t x, int32_t y,
                                                           int32_t width, int32_t height, uint8_t layer,
                                                           const TW_Borlex* line)
{
    using namespace TWGraphicAutomationDetail;
    auto* element = AddPlaced<TWClass_DrawLine>(elementList, x, y, width, height, layer);
    if (!element)
        return nullptr;
    CopyStyle(element->GetOutLine(), line);
    Finish(*element);
    return element;
}

TWClass_GraphicElementar* TWClass_Graphic::OBJECTS_AddSymbol(TW_Borlex* elementList, int32_t x, int32_t y,
                                                             int32_t width, int32_t height, uint8_t layer,
                                                             const TW_Borlex* symbol)
{
    using namespace TWGraphicAutomationDetail;
    auto* element = AddPlaced<TWClass_DrawSymbol>(elementList, x, y, width, height, layer);
    if (!element)
        return nullptr;
    // A symbol of an unrelated class is ignored by CopyStyle, so the element then shows the symbol
    // it was created with.
    CopyStyle(element->Symbol(), symbol);
    Finish(*element);
    return element;
}

TWClass_GraphicElementar* TWClass_Graphic::OBJECTS_AddImage(TW_Borlex* elementList, uint8_t layer, int32_t x,
                                                            int32_t y, int32_t width, int32_t height,
                                                            TBorlexStream& picture)
{
    // Refused before the stream is touched, so the caller's picture data is still unread.
    if (!elementList || !elementList->InheritsFrom(TWClass_GraphicObjects::StaticClass()))
        return nullptr;
    // Built beside the list: a picture that does not decode raises and leaves the list as it was.
    std::unique_ptr<TWClass_DrawPicture> element = TW_Borlex::CreateChild<TWClass_DrawPicture>(elementList);
    element->SetBasicProperties(x, y, width, height, layer);
    TWClass_PictureDataSource* source = element->PictureDataSource();
    source->PictureFromStream(picture);
    // Prepared data is dropped first, so that the test below speaks about the picture just read
    // and not about an earlier one.
    source->ClearPRDATA();
    source->PreparePictureClass();
    // On this exception the unique_ptr destroys the element, which has not entered the list yet.
    if (!source->HasPRDATA())
        throw EBorlexError::CreateRes(2816);
    TWO_DeviceContext information(nullptr);
    element->CalcDraw(information);
    TWGraphicAutomationDetail::Finish(*element);
    // Taken before the move, because the unique_ptr is empty afterwards.
    TWClass_DrawPicture* placed = element.get();
    elementList->Insert(std::move(element));
    TWGraphicAutomationDetail::RenumberSortIDs(elementList);
    return placed;
}

// Searches the top-level elements, ignoring letter case, and answers the first match; pictures
// inside groups are not looked at. A null list ends the loop at once and gives null.
TWClass_GraphicElementar* TWClass_Graphic::OBJECTS_FindPicture(const QString& name) const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        auto* picture = dynamic_cast<TWClass_DrawPicture*>(objects->ElementAt(i));
        if (picture && picture->GetUserClassName().compare(name, Qt::CaseInsensitive) == 0)
            return picture;
    }
    return nullptr;
}

TWClass_GraphicElementar* TWClass_Graphic::OBJECTS_AddPicture(uint8_t layer, int32_t x, int32_t y, int32_t width,
                                                              int32_t height, TBorlexStream& bitmap)
{
    TWClass_GraphicObjects* objects = GraphicObjects();
    // The graphic's own object list is the target; without one nothing is read from the stream.
    return objects ? OBJECTS_AddImage(objects, layer, x, y, width, height, bitmap) : nullptr;
}

// Takes a position but no width: the width comes out of text and font and can be read afterwards
// from Basic()->XWide(), as OBJECTS_AddTextClipped does.
TWClass_GraphicElementar* TWClass_Graphic::OBJECTS_AddText(TW_Borlex* elementList, int32_t x, int32_t y,
                                                           uint8_t layer, const QString& text, uint16_t align,
                                                           const TWClass_Font* font, TWO_DeviceContext& information)
{
    if (!elementList || !elementList->InheritsFrom(TWClass_GraphicObjects::StaticClass()))
        return nullptr;
    auto* element = elementList->AddClassToCollection<TWClass_DrawText>();
    element->SetProperties(x, y, information, font, align, text, layer);
    return element;
}

// Places the whole text first and measures it. If it is not narrower than maxWidth, that element
// is removed and the text is shortened by binary search until it fits with the ellipsis.
TWClass_GraphicElementar* TWClass_Graphic::OBJECTS_AddTextClipped(TW_Borlex* elementList, uint8_t layer,
                                                                  const QString& text, const TWClass_Font* font,
                                                                  int32_t x, int32_t y, int32_t maxWidth)
{
    using namespace TWGraphicAutomationDetail;
    // An empty text adds no element and gives null.
    if (text.isEmpty() || !elementList || !elementList->InheritsFrom(TWClass_GraphicObjects::StaticClass()))
        return nullptr;
    TWO_DeviceContext information(nullptr);
    // The font's own alignment: the default font's when none is given.
    auto alignOf = [&](const TWClass_Font* given) -> uint16_t { return given ? given->TextAlign() : 0; };
    uint16_t align = alignOf(font);
    if (!font) {
        // OBJECTS_AddText wants the alignment as a value of its own, so the default is read from a
        // throwaway text element that never enters the list.
        auto probe = TW_Borlex::CreateRoot<TWClass_DrawText>();
        align = alignOf(probe->Font());
    }
    TWClass_GraphicElementar* element = OBJECTS_AddText(elementList, x, y, layer, text, align, font, information);
    // The comparison is strict: a text exactly maxWidth wide is shortened too. A null from
    // OBJECTS_AddText is passed on here as well.
    if (!element || element->Basic()->XWide() < maxWidth)
        return element;
    // The full text has to leave the list before the trials, or it would remain beside the
    // shortened one.
    element->FreeMySelf();
    // The longest start of the text that fits with "..." behind it, none giving "..." alone. A
    // longer start is never narrower, so halving the range finds the one that dropping a letter
    // at a time would find, in a few measurements even for a long text.
    const auto fits = [&](qsizetype length) {
        // Each trial is a real element in the list, because that is how the width gets measured.
        // It is removed again before the answer, so trials do not pile up.
        TWClass_GraphicElementar* probe =
            OBJECTS_AddText(elementList, x, y, layer, text.left(length) + Ellipsis, align, font, information);
        const bool narrower = probe && probe->Basic()->XWide() < maxWidth;
        if (probe)
            probe->FreeMySelf();
        return narrower;
    };
    // Throughout the search low is a length that fits, or 0, and high is one that does not: the
    // full text was already too wide without the ellipsis. Length 0 is never measured, so "..." is
    // placed even where it is wider than maxWidth.
    qsizetype low = 0;
    qsizetype high = text.size();
    // For 8 letters of which 5 fit: 4 fits, 6 does not, 5 does, then low 5 and high 6 are
    // neighbours and the loop ends.
    while (high - low > 1) {
        const qsizetype middle = low + (high - low) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle;
    }
    // Built anew, as the trial of this length has been removed.
    return OBJECTS_AddText(elementList, x, y, layer, text.left(low) + Ellipsis, align, font, information);
}

// --- Order of the elements ---------------------------------------------------------------------------

namespace TWGraphicAutomationDetail {

// The selected elements of the top-level list, and the selected members of every unselected
// top-level group, go to the front (back) or the end of their list.
bool ArrangeSelected(TWClass_Graphic& graphic, bool toBack)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects)
        return false;
    const uint8_t actLayer = graphic.ActLayer();
    const bool allLayers = graphic.LAYER_AllEnabled();
    const auto selected = [&](TWClass_GraphicElementar& element) { return element.IsSelected(actLayer, allLayers); };
    // The front of the list is the back of the drawing, so toBack is handed on directly as
    // toFront.
    bool moved = PartitionList(*objects, toBack, selected);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        TWClass_GraphicGroup* group = AsGroup(element);
        // A selected group has just moved as a whole, so its members keep their order among
        // themselves.
        if (!group || selected(*group) || !group->Children())
            continue;
        // The call stands before the "or"; the other way round, groups after the first change
        // would be skipped.
        moved = PartitionList(*group->Children(), toBack, selected) || moved;
    }
    return moved;
}

bool ArrangeLayer(TWClass_Graphic& graphic, TWRect& invalidRect, int32_t layer, bool toBack)
{
    // Cleared here because ArrangeElements only widens the rectangle it is given. This happens
    // before the first return, so the caller gets an empty one when nothing is done.
    invalidRect = TWRect();
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects)
        return false;
    // A layer of -1 means the layer selected at the moment, or 0 when the graphic has no layers
    // object.
    if (layer == -1)
        layer = graphic.GraphicLayers() ? graphic.GraphicLayers()->SelectedLayer : 0;
    // Tested after -1 has been resolved and before the narrowing below, where 256 would turn into
    // layer 0.
    if (layer < 0 || layer > 255)
        return false;
    const auto number = uint8_t(layer);
    const auto arrange = [&](TW_Borlex* list) {
        return toBack ? TWClass_Graphic::OBJECTS_ArangeElementsBackward(list, number, invalidRect)
                      : TWClass_Graphic::OBJECTS_ArangeElementsForward(list, number, invalidRect);
    };
    bool moved = arrange(objects);
    // Goes one level down: the children of top-level groups are arranged within their group, while
    // groups inside groups are not entered.
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (TWClass_GraphicGroup* group = AsGroup(objects->ElementAt(i)); group && group->Children())
            moved = arrange(group->Children()) || moved;
    }
    return moved;
}

bool ArrangeElements(TW_Borlex* elementList, uint8_t layer, TWRect& rect, bool toFront)
{
    // Fewer than two elements have no order to change, and rect is then left as it was.
    if (!elementList || elementList->Count() < 2)
        return false;
    const auto onLayer = [&](TWClass_GraphicElementar& element) {
        if (!element.Basic() || element.Basic()->Layer() != layer)
            return false;
        // The extent joins in for each element on the layer, even if the order turns out to be
        // right already. The caller can thus get a filled rectangle together with the answer
        // false.
        Unite(rect, element.ExtR);
        return true;
    };
    return PartitionList(*elementList, toFront, onLayer);
}

} // namespace TWGraphicAutomationDetail

void TWClass_Graphic::OBJECTS_ArangeBackward(TWRect& invalidRect)
{
    using namespace TWGraphicAutomationDetail;
    // Asked before the arranging, so the caller's rectangle is handled even when the order does
    // not change and the method returns early.
    GetExtRForSelectedTypes(TWL_OTypes(), invalidRect);
    if (!ArrangeSelected(*this, true))
        return;
    IsBadGraph = true;
    // Stored after the move, since the step is written from the document as it stands at that
    // moment.
    StoreToBackStream(QString(), TextSendToBack, false);
}

void TWClass_Graphic::OBJECTS_ArangeForward(TWRect& invalidRect)
{
    using namespace TWGraphicAutomationDetail;
    GetExtRForSelectedTypes(TWL_OTypes(), invalidRect);
    if (!ArrangeSelected(*this, false))
        return;
    IsBadGraph = true;
    StoreToBackStream(QString(), TextBringToFront, false);
}

void TWClass_Graphic::OBJECTS_ArangeLayerBackward(TWRect& invalidRect, int32_t layer)
{
    using namespace TWGraphicAutomationDetail;
    // The rectangle is cleared and collected inside ArrangeLayer, unlike in the methods for the
    // selection above.
    if (!ArrangeLayer(*this, invalidRect, layer, true))
        return;
    IsBadGraph = true;
    StoreToBackStream(QString(), TextSendToBack, false);
}

void TWClass_Graphic::OBJECTS_ArangeLayerForward(TWRect& invalidRect, int32_t layer)
{
    using namespace TWGraphicAutomationDetail;
    if (!ArrangeLayer(*this, invalidRect, layer, false))
        return;
    IsBadGraph = true;
    StoreToBackStream(QString(), TextBringToFront, false);
}

bool TWClass_Graphic::OBJECTS_ArangeElementsBackward(TW_Borlex* elementList, uint8_t layer, TWRect& rect)
{
    // True moves the layer's elements to the front of the list, which is the back of the drawing.
    return TWGraphicAutomationDetail::ArrangeElements(elementList, layer, rect, true);
}

bool TWClass_Graphic::OBJECTS_ArangeElementsForward(TW_Borlex* elementList, uint8_t layer, TWRect& rect)
{
    return TWGraphicAutomationDetail::ArrangeElements(elementList, layer, rect, false);
}

bool TWClass_Graphic::OBJECTS_ArangeElementsForward(uint8_t layer)
{
    TWRect rect;
    // The rectangle is dropped here. This form arranges the top-level list, leaves group members
    // alone and stores no undo step.
    return OBJECTS_ArangeElementsForward(GraphicObjects(), layer, rect);
}

bool TWClass_Graphic::OBJECTS_DeleteByLayer(uint8_t layer)
{
    return DeleteGraphicElements(layer, false);
}

// --- Legend, palette ---------------------------------------------------------------------------------

bool TWClass_Graphic::LEGEND_BreakOff(TWClass_GraphicElementar* legend)
{
    using namespace TWGraphicAutomationDetail;
    // A null legend also has kind 0, but it is used directly further down, so it is ruled out
    // here.
    if (!legend || KindOf(legend) != WLOT_DrawGraphicLegend)
        return false;
    TW_Borlex* list = legend->ParentBorlex();
    if (!list || !list->InheritsFrom(TWClass_GraphicObjects::StaticClass()))
        return false;
    // The legend's area is noted while the legend still exists; the areas of its parts are added
    // below.
    AddUpdRectNew(legend->ScreenRefreshRectangle);
    // The parts are appended behind the existing elements, so the ones from this index on are the
    // new ones.
    const qsizetype before = list->Count();
    legend->DRAW_GetElementList(list, UIScreenWorld, legend->Basic()->Layer());
    // The items now belong to the list, whatever owner they named.
    TWO_DeviceContext information(nullptr);
    for (qsizetype i = before; i < list->Count(); ++i) {
        if (TWClass_GraphicElementar* item = AsElement(list->Items()[size_t(i)].get())) {
            item->SetParentBorlex(list);
            item->SetExtention();
            AddUpdRectNew(item->ScreenRefreshRectangle);
        }
    }
    // The selection is dropped before the legend is freed, since it may still point to it.
    ClearSelection();
    W4_SelectionChangedUnselectAll();
    legend->FreeMySelf();
    // Done after the removal, so the numbers have no gap where the legend stood.
    RenumberSortIDs(list);
    IsBadGraph = true;
    SetGRLPagesC();
    // Comes last, so that the step holds the list with the parts in place and the legend gone.
    StoreToBackStream(QString(), TextBreakUpLegend, false);
    return true;
}

bool TWClass_Graphic::AssignPropsFromPalette()
{
    using namespace TWGraphicAutomationDetail;
    // Reset before the test for editing, so a refused call leaves no old repaint area behind.
    W4_UpdRectNew = TWRect();
    if (!CanEdit())
        return false;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    bool changed = false;
    TWClass_GraphicObjects::ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        // The element's own method is called before the "or"; otherwise the palette would reach
        // just the first element that changes.
        if (element.IsSelected(actLayer, allLayers))
            changed = element.AssignPropsFromPalette() || changed;
    });
    if (!changed)
        return false;
    IsBadGraph = true;
    StoreToBackStream(QString(), TextChangeProperties, false);
    return true;
}

// --- Hit tests ---------------------------------------------------------------------------------------

TWClass_GraphicElementar* TWClass_Graphic::DragOver(const TWO_System& world, const QPoint& devicePoint,
                                                    bool& accept, const TWL_OTypes& wantedKinds)
{
    using namespace TWGraphicAutomationDetail;
    accept = false;
    const QPoint point(Ext_RoundEven32(world.ConXW(devicePoint.x())), Ext_RoundEven32(world.ConYW(devicePoint.y())));
    // An element fits when its kind is among the wanted ones and the point lies in its extent;
    // null is allowed and does not fit.
    const auto fits = [&](const TWClass_GraphicElementar* element) {
        return element && InKinds(wantedKinds, KindOf(element)) && Contains(element->ExtR, point);
    };
    // The selected element wins even when another fitting element lies over it.
    TWClass_GraphicElementar* answer = fits(W4_SelectedElement) ? W4_SelectedElement : nullptr;
    const TWClass_GraphicObjects* objects = GraphicObjects();
    // Runs from the end of the list, so the element lying on top is found first. Without objects
    // the index starts at -1 and the loop is skipped.
    for (qsizetype i = objects ? objects->Count() - 1 : -1; !answer && i >= 0; --i) {
        if (TWClass_GraphicElementar* element = objects->ElementAt(i); fits(element))
            answer = element;
    }
    accept = answer != nullptr;
    return answer;
}

bool TWClass_Graphic::W4_RightInfoOK(const TWO_System& world, const QPoint& devicePoint, TWL_RightInfo& rightInfo)
{
    using namespace TWGraphicAutomationDetail;
    // The repaint areas are the window's; a right click leaves them as they were.
    const TWRect formerOld = W4_UpdRectOld;
    const TWRect formerNew = W4_UpdRectNew;
    QPoint point;
    int32_t tolerance = 0;
    int32_t twoPixels = 0;
    PrepareMouseWorld(world, devicePoint, point, tolerance, twoPixels);
    // PrepareMouseWorld works on these members, so both are put back right after it.
    W4_UpdRectOld = formerOld;
    W4_UpdRectNew = formerNew;
    // Reset before the search, so values of an earlier click do not survive when nothing is hit.
    rightInfo.RightIParam = -1;
    rightInfo.RightDParam.clear();
    // Stays in force to the end of the method, so the element's GetRightInfo also runs with all
    // layers in use.
    const TAllLayersScope allLayers(GraphicLayers());
    const TWClass_GraphicObjects* objects = GraphicObjects();
    const bool quickView = IsQuickLayout();
    // In the quick layout the selection is passed over and the element under the mouse decides.
    TWClass_GraphicElementar* element = quickView ? nullptr : W4_SelectedElement;
    if (!element && objects)
        element = objects->GetSelectableElementByMouse(point, tolerance, false);
    // Groups come last, when no single element was hit, and not at all in the quick layout.
    if (!element && objects && !quickView)
        element = objects->GetSelectableGroupByMouse(false, point, tolerance);
    rightInfo.RightElement = element;
    if (!element)
        return false;
    element->GetRightInfo(Page(), point, rightInfo);
    // GetRightInfo may have emptied the field; it is filled again so that the answer true comes
    // with an element.
    if (!rightInfo.RightElement)
        rightInfo.RightElement = element;
    return true;
}
