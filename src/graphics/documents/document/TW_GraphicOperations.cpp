// Operations of the graphic document on its elements as a whole: selecting by rectangle and kind,
// locking and fixing, deleting, duplicating and pasting, snapping, counting, and the operations
// that tie single-object frames to their location objects.
#include "graphics/documents/document/TW_Graphic.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/IBorlexClipboard.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_BorlexClipboard.h"
#include "foundation/util/TW_Math.h"
#include "foundation/util/W3_TC.h"
#include "graphics/documents/hooks/IBorlexSingleFrameServices.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "logdata/TW_ScaleParams.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

using namespace Qt::StringLiterals;

namespace TWGraphicOperationsDetail {

// Text numbers: most go with the undo step to StoreToBackStream, while the no-data, caption and
// exceeds-page texts serve the message boxes of DoArangeNN.
constexpr uint16_t TextDelete = 1519;
constexpr uint16_t TextCut = 1522;
constexpr uint16_t TextDuplicate = 1523;
constexpr uint16_t TextInsert = 1527;
constexpr uint16_t TextLock = 1531;
constexpr uint16_t TextUnlock = 1532;
constexpr uint16_t TextFix = 1533;
constexpr uint16_t TextMakeMovable = 1534;
constexpr uint16_t TextGroundSurface = 1538;
constexpr uint16_t TextNoDataLeftFrame = 1488;
constexpr uint16_t TextAlignCaption = 1489;
constexpr uint16_t TextMoveExceedsPage = 1490;

// Pictures a paste takes from the clipboard, in this order of preference: metafiles, then the
// PNG and SVG pictures the program itself offers.
const QString MimeEmf[] = {u"image/x-emf"_s, u"image/emf"_s};
const QString MimePng = u"image/png"_s;
const QString MimeSvg = u"image/svg+xml"_s;
// An SVG picture becomes a raster picture no larger than this on its longer side.
constexpr int SvgLargestSide = 4000;

// Kind 0 stands for a null element or one without basic data, so callers can compare kinds without
// testing the pointer first.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    return element && element->Basic() ? element->Basic()->Ident() : uint16_t(0);
}

// A kind beyond the size of the set counts as not contained, which keeps test within its range.
bool InKinds(const TWL_OTypes& kinds, uint16_t kind)
{
    return kind < kinds.size() && kinds.test(kind);
}

// Passes null through and gives null for an element that is no group, so the loops below can chain
// it straight onto ElementAt.
TWClass_GraphicGroup* AsGroup(TWClass_GraphicElementar* element)
{
    return element && element->InheritsFrom(TWClass_GraphicGroup::StaticClass())
               ? static_cast<TWClass_GraphicGroup*>(element)
               : nullptr;
}

int32_t CountDeep(const TWClass_GraphicObjects* objects, uint16_t kind)
{
    int32_t count = 0;
    TWClass_GraphicObjects::ForEachDeep(objects,
                [&](TWClass_GraphicElementar& element) { count += KindOf(&element) == kind ? 1 : 0; });
    return count;
}

// Numbers run from 1 in list order. A slot that yields no Borlex object still uses up its number:
// with three items and such a slot in the middle, the others get 1 and 3.
void RenumberSortIDs(TW_Borlex* list)
{
    if (!list)
        return;
    for (qsizetype i = 0; i < list->Count(); ++i)
        if (TW_Borlex* item = list->Items()[size_t(i)]->AsBorlex())
            item->SortID = int32_t(i + 1);
}

// The duplicating offset: 4 pixels of the world system, raised to the next step.
int32_t CloneOffset(const TWO_System& world)
{
    // The first step strictly greater than the length wins: 4 pixels worth 30 world units give 50,
    // a length of exactly 10 also gives 50, and 1000 or more ends at 5000. The sign of the
    // conversion is dropped.
    const int32_t length = std::abs(Ext_RoundEven32(world.ConToW(4)));
    for (int32_t step : {10, 50, 100, 500, 1000})
        if (length < step)
            return step;
    return 5000;
}

// Sets the state of the first calculation for a scope.
class TFirstCalculationScope
{
public:
    // The state is read before it is set, so FHad tells whether an outer scope or the document
    // itself already had it.
    explicit TFirstCalculationScope(TWClass_Graphic& graphic)
        : FGraphic(graphic), FHad(graphic.HasGraphicState(gsta_InFirstCalculation))
    {
        FGraphic.AddGraphicState(gsta_InFirstCalculation);
    }
    // An inner scope leaves the state alone when it was set before, so nested scopes end it only
    // with the outermost one.
    ~TFirstCalculationScope()
    {
        if (!FHad)
            FGraphic.RemoveGraphicState(gsta_InFirstCalculation);
    }
    // A copy would run the destructor a second time and could end the state while the first scope
    // still needs it.
    TFirstCalculationScope(const TFirstCalculationScope&) = delete;
    TFirstCalculationScope& operator=(const TFirstCalculationScope&) = delete;

private:
    TWClass_Graphic& FGraphic;
    bool FHad;
};

// A calculation that fails goes to the document's exception list, shown after the operation: the
// element stays, drawn with its error frame.
void CalculateRecorded(TWClass_Graphic& graphic, TWClass_GraphicElementar& element,
                       TWO_DeviceContext& information)
{
    // Catching here keeps the caller's loop going, so one failing element does not stop the
    // remaining copies or pasted elements. Only exceptions derived from std::exception are
    // recorded; others pass through.
    try {
        element.CalcDraw(information);
    } catch (const std::exception& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        graphic.ExceptionStack.append(lines);
    }
}

// The picture bytes of the clipboard as the picture data kind and subtype takes them; false when
// the clipboard holds no picture.
bool ClipboardPicture(QByteArray& bytes, TGraphPictureType& type, uint8_t& subType)
{
    // The first format found decides: a clipboard with both a metafile and a PNG gives the
    // metafile. The output arguments are set only along the way to returning true or raising, so
    // false leaves them as they were.
    IBorlexClipboard& clipboard = IBorlexClipboard::Current();
    for (const QString& mime : MimeEmf) {
        if (clipboard.HasFormat(mime)) {
            bytes = clipboard.GetData(mime);
            type = gpt_wmf;
            subType = gifmt_unknown;
            return true;
        }
    }
    if (clipboard.HasFormat(MimePng)) {
        bytes = clipboard.GetData(MimePng);
        type = gpt_mcm;
        subType = gifmt_png;
        return true;
    }
    if (clipboard.HasFormat(MimeSvg)) {
        // No picture kind keeps SVG itself: it is drawn once into a raster picture.
        QSvgRenderer renderer(clipboard.GetData(MimeSvg));
        QSize size = renderer.defaultSize();
        // An SVG that is present but cannot be read, or has no size, raises an error; returning
        // false would tell the caller that there is no picture at all.
        if (!renderer.isValid() || size.isEmpty())
            throw EBorlexError::CreateRes(2816);
        // Shrinks in proportion: 8000 by 2000 becomes 4000 by 1000. Smaller pictures keep their
        // default size.
        if (std::max(size.width(), size.height()) > SvgLargestSide)
            size.scale(SvgLargestSide, SvgLargestSide, Qt::KeepAspectRatio);
        // A very flat picture can lose a side in the scaling: 40000 by 2 becomes 4000 by 0.
        // Raising each side to at least 1 still gives an image that can be allocated.
        QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
        if (image.isNull())
            throw EBorlexError::CreateRes(4201);
        // A new QImage holds undefined pixels, so it is cleared before drawing; places the SVG
        // does not cover stay transparent.
        image.fill(Qt::transparent);
        {
            // The painter lives in a block of its own, so that it has finished with the image
            // before the image is saved.
            QPainter painter(&image);
            renderer.render(&painter);
        }
        // The buffer writes directly into the caller's byte array, so the encoded PNG needs no
        // further copy.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        type = gpt_mcm;
        subType = gifmt_png;
        return true;
    }
    return false;
}

} // namespace TWGraphicOperationsDetail

// --- Recalculation ---------------------------------------------------------------------------------------

void TWClass_Graphic::CALC_SelectorContentTextElements()
{
    using namespace TWGraphicOperationsDetail;
    // Walks nested elements too, but rebuilds the pictures of variable texts only where
    // HasSelectorContent is set.
    TWClass_GraphicObjects::ForEachDeep(GraphicObjects(), [](TWClass_GraphicElementar& element) {
        if (KindOf(&element) == WLOT_DrawVarText && element.HasSelectorContent)
            element.CreateElementPicturesCalcDrawDC();
    });
}

void TWClass_Graphic::ADCDataChanged(TW_Borlex* database)
{
    using namespace TWGraphicOperationsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    bool changed = false;
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_GraphicGroup* group = AsGroup(objects->ElementAt(i)))
            changed = group->ADCDataChanged(database) || changed;
    if (!changed)
        return;
    // One recalculation and redraw covers the changes of all groups, and neither runs when no
    // group reported one.
    CalcAllDraw();
    RequestRedraw();
}

// --- Selection -----------------------------------------------------------------------------------------

void TWClass_Graphic::SetFullSelection(TWO_DeviceContext* drawDC, const TWO_System* world, bool setIt)
{
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            element->SetSelection(drawDC, world, ActLayer(), LAYER_AllEnabled(), setIt);
}

void TWClass_Graphic::SetAllSelectionFlag(bool setIt)
{
    // Sets the bare flag with no device context, world system or layer, unlike SetFullSelection,
    // which hands all of these to the element.
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            element->SetSelectionFlag(setIt);
}

void TWClass_Graphic::SelectElementsInRect(const TWRect& rect)
{
    using namespace TWGraphicOperationsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    // An element counts when it lies wholly within the rectangle, edges included: for 0 to 100, an
    // element from 0 to 100 is taken and one from 50 to 101 is not. The rectangle must be ordered,
    // with Left not above Right and Top not above Bottom, or ordinary elements fail the test.
    const auto test = [&](TWClass_GraphicElementar& element) {
        const TWRect& e = element.ExtR;
        const bool inside =
            e.Left >= rect.Left && e.Top >= rect.Top && e.Right <= rect.Right && e.Bottom <= rect.Bottom;
        if (inside && element.CanSelect() && element.ElementInWorkLayer() &&
            !element.IsSelected(actLayer, allLayers))
            element.SetSelection(UIScreenDC, &UIScreenWorld, actLayer, allLayers, true);
    };
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        test(*element);
        TWClass_GraphicGroup* group = AsGroup(element);
        // A selected group stands for its members, so they are not tested separately. Otherwise
        // members inside the rectangle are selected one by one, even when the group reaches beyond
        // it.
        if (!group || group->IsSelected(actLayer, allLayers))
            continue;
        for (qsizetype j = 0; j < group->ChildCount(); ++j)
            if (TWClass_GraphicElementar* child = group->ChildAt(j))
                test(*child);
    }
}

// Gives the kind shared by the selected elements, nested ones included, or 0 when nothing is
// selected, the kinds differ or the shared kind is a plain group. CanSelectEqual relies on that 0
// to refuse the command.
uint16_t TWClass_Graphic::W4_GetEqualSelectedObjects() const
{
    using namespace TWGraphicOperationsDetail;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    uint16_t common = 0;
    bool differ = false;
    TWClass_GraphicObjects::ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        // The walk has no early exit here, so after the first mismatch the remaining elements are
        // merely passed over.
        if (differ || !element.IsSelected(actLayer, allLayers))
            return;
        const uint16_t kind = KindOf(&element);
        if (common == 0)
            common = kind;
        else if (common != kind)
            differ = true;
    });
    return differ || common == WLOT_GraphicGroup ? uint16_t(0) : common;
}

bool TWClass_Graphic::CanSelectEqual() const
{
    return CanEdit() && W4_GetEqualSelectedObjects() != 0;
}

void TWClass_Graphic::W4_SelectEqualObjects(TWO_DeviceContext* drawDC, const TWO_System* world, uint16_t kind)
{
    using namespace TWGraphicOperationsDetail;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    TWClass_GraphicObjects::ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        // Kind 0 also matches elements without basic data, so Basic is tested before its layer is
        // read. Elements on other layers are taken only while all layers are in use, and those
        // already selected are left untouched.
        if (KindOf(&element) == kind && element.Basic() &&
            (allLayers || element.Basic()->Layer() == actLayer) && !element.IsSelected(actLayer, allLayers))
            element.SetSelection(drawDC, world, actLayer, allLayers, true);
    });
    // Sent once after the walk, so the selection is evaluated in its final form.
    W4_SelectionChangedSelectUnknown();
}

TWClass_GraphicElementar* TWClass_Graphic::W4_GetFirstGroupByType(const TWL_OTypes& kinds) const
{
    using namespace TWGraphicOperationsDetail;
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return nullptr;
    // Looks at the top level only; the first match in list order wins, and members of groups are
    // not searched.
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i);
            element && InKinds(kinds, KindOf(element)))
            return element;
    return nullptr;
}

int32_t TWClass_Graphic::CountSelectedOnlyDelAV() const
{
    using namespace TWGraphicOperationsDetail;
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return 0;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    int32_t count = 0;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        // A selected top-level element counts once, if editable, and its members are skipped: a
        // selected group of five adds 1. An unselected group adds its selected members that may be
        // deleted from it, so two such members add 2.
        if (element->IsSelected(actLayer, allLayers)) {
            count += objects->IsEditableElement(element) ? 1 : 0;
            continue;
        }
        if (TWClass_GraphicGroup* group = AsGroup(element)) {
            for (qsizetype j = 0; j < group->ChildCount(); ++j) {
                const TWClass_GraphicElementar* child = group->ChildAt(j);
                count += child && child->IsSelected(actLayer, allLayers) && child->CanDeleteInGroup() ? 1 : 0;
            }
        }
    }
    return count;
}

// --- Locking, fixing -------------------------------------------------------------------------------------

void TWClass_Graphic::EnableDisableGroupElements(bool enable)
{
    using namespace TWGraphicOperationsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicGroup* group = AsGroup(objects->ElementAt(i));
        if (!group)
            continue;
        const bool groupSelected = group->IsSelected(actLayer, allLayers);
        // Unlocking is limited to the members of selected groups, while locking goes through the
        // members of every top-level group.
        if (enable && !groupSelected)
            continue;
        for (qsizetype j = 0; j < group->ChildCount(); ++j) {
            TWClass_GraphicElementar* child = group->ChildAt(j);
            if (!child || !child->Basic())
                continue;
            if (enable) {
                // A member that can already be selected needs no change, so its area is not added
                // to the repaint either.
                if (child->CanSelect())
                    continue;
                child->RemoveStyle(TWClass_GraphicElementar::StyleNotSelectable);
            } else {
                child->AddStyle(TWClass_GraphicElementar::StyleNotSelectable);
                // A member that can no longer be selected must not stay selected, so its flag goes
                // along with the lock.
                if (groupSelected || child->IsSelected(actLayer, allLayers))
                    child->SetSelectionFlag(false);
            }
            AddUpdRectNew(child->ExtR);
        }
    }
    IsBadGraph = true;
    // Stored after the loop, so one undo step covers all members changed.
    StoreToBackStream(QString(), enable ? TextUnlock : TextLock, false);
    W4_SelectionChangedSelectUnknown();
}

void TWClass_Graphic::FixSelectedObjects(bool writeUndoStep)
{
    using namespace TWGraphicOperationsDetail;
    // The style goes to each selected element together with its children. With writeUndoStep false
    // the document still counts as changed, but no undo step is stored here.
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    TWClass_GraphicObjects::ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (element.IsSelected(actLayer, allLayers))
            element.AddStyleIncludeChilds(TWClass_GraphicElementar::StyleFixed);
    });
    IsBadGraph = true;
    if (writeUndoStep)
        StoreToBackStream(QString(), TextFix, false);
    W4_CoordChangedUnknown();
}

void TWClass_Graphic::UnFixSelectedObjects(bool writeUndoStep)
{
    using namespace TWGraphicOperationsDetail;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    TWClass_GraphicObjects::ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (!element.IsSelected(actLayer, allLayers))
            return;
        // Undoes more than FixSelectedObjects sets: besides the style, which is removed from the
        // children as well, the separate vertical and horizontal fixing of the selected element is
        // cleared.
        element.RemoveStyleIncludeChilds(TWClass_GraphicElementar::StyleFixed);
        element.SetFixedVertical(false);
        element.SetFixedHorizontal(false);
    });
    IsBadGraph = true;
    if (writeUndoStep)
        StoreToBackStream(QString(), TextMakeMovable, false);
    W4_CoordChangedUnknown();
}

// --- Deleting, duplicating, pasting ----------------------------------------------------------------------

void TWClass_Graphic::W4_RemoveInsertedElement()
{
    // The pointer is copied first, so it can still be used after ClearSelection. The selection is
    // cleared while the element exists, before it frees itself. No undo step is stored here.
    TWClass_GraphicElementar* element = W4_SelectedElement;
    if (!element)
        return;
    if (element->Basic())
        element->Basic()->SetLayer(0);
    ClearSelection();
    // The element lies in the list of its group, or in the top-level list.
    element->FreeMySelf();
}

bool TWClass_Graphic::DeleteGraphicElements(int32_t layer, bool fromCut)
{
    using namespace TWGraphicOperationsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return false;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    // A layer of -1 means the selection; another value means the elements lying on that layer,
    // selected or not.
    const auto matches = [&](const TWClass_GraphicElementar& element) {
        if (layer == -1)
            return element.IsSelected(actLayer, allLayers);
        return element.Basic() && element.Basic()->Layer() == layer;
    };
    bool any = false;
    // Runs backwards because AtFree takes the element out of the list: the indexes still to be
    // visited stay valid, whereas a forward loop would step over the neighbour of a deleted
    // element.
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        if (matches(*element)) {
            // Notification and repaint area both need the living element, so they come before
            // AtFree.
            element->BeforeUserDelete();
            AddUpdRectNew(element->ExtR);
            objects->AtFree(i);
            any = true;
            continue;
        }
        TWClass_GraphicGroup* group = AsGroup(element);
        TWClass_GraphicObjects* children = group ? group->Children() : nullptr;
        if (!children)
            continue;
        bool lost = false;
        for (qsizetype j = children->Count() - 1; j >= 0; --j) {
            TWClass_GraphicElementar* child = children->ElementAt(j);
            // Members are weighed singly only when their group stays. One that may not be deleted
            // from its group remains, even if it is selected or lies on the layer.
            if (!child || !matches(*child) || !child->CanDeleteInGroup())
                continue;
            child->BeforeUserDelete();
            AddUpdRectNew(child->ExtR);
            children->AtFree(j);
            lost = true;
        }
        if (!lost)
            continue;
        any = true;
        // The group is adjusted once, after its last member has gone. ChildChanged is called only
        // when the elevation check returns false; the legend calculation follows in both cases.
        if (!group->CheckFrameElevationChange())
            group->ChildChanged(nullptr, WLPU_Delete);
        group->LEGEND_FinalCalculation();
    }
    // With nothing deleted, the document is not marked as changed and no undo step is stored.
    if (!any)
        return false;
    IsBadGraph = true;
    SetGRLPagesC();
    // Only deleting the selection stores an undo step; deleting by layer does not store one here.
    if (layer == -1) {
        ClearSelection();
        W4_SelectionChangedUnselectAll();
        StoreToBackStream(QString(), fromCut ? TextCut : TextDelete, false);
    } else {
        // A selected element on the layer is gone: the selection is counted anew.
        W4_SelectionChangedSelectUnknown();
    }
    return true;
}

bool TWClass_Graphic::DeleteActKnoten(TWRect& repaintRect)
{
    TWClass_GraphicElementar* element = W4_SelectedElement;
    if (!element || !element->InheritsFrom(TWClass_DrawPolyLine::StaticClass()))
        return false;
    auto* polyLine = static_cast<TWClass_DrawPolyLine*>(element);
    const TWClass_PolyPoints* points = polyLine->PolyPoints();
    // The number of points is kept to compare afterwards: the polyline may leave its points as
    // they are, and success is reported only if the number differs.
    const qsizetype before = points ? points->Count() : 0;
    // A value below 1 means that there is no point to delete.
    if (polyLine->ActSelPunkt < 1)
        return false;
    polyLine->DeleteActKnoten(repaintRect);
    if (!points || points->Count() == before)
        return false;
    W4_RefreshSelectedObjName();
    IsBadGraph = true;
    return true;
}

void TWClass_Graphic::Clone(const TWO_System& world, TWRect& repaintRect)
{
    using namespace TWGraphicOperationsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    // The copies of one call share a single offset, so they keep their positions relative to each
    // other.
    const int32_t offset = CloneOffset(world);
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    bool copied = false;
    {
        TWO_DeviceContext information(nullptr);
        // The inner block ends the first-calculation state before the undo step is stored and the
        // selection change is announced.
        const TFirstCalculationScope firstCalculation(*this);
        // The number is taken before copies join the list, so the loop does not go on to duplicate
        // the copies it has just appended.
        const qsizetype count = objects->Count();
        for (qsizetype i = 0; i < count; ++i) {
            TWClass_GraphicElementar* element = objects->ElementAt(i);
            if (!element)
                continue;
            if (element->IsSelected(actLayer, allLayers)) {
                // The original is repainted as well, since it loses its selection below.
                AddUpdRectNew(element->ExtR);
                auto* copy =
                    static_cast<TWClass_GraphicElementar*>(objects->AddClassCopyToCollection(element));
                copy->MoveBy(offset, 0);
                CalculateRecorded(*this, *copy, information);
                element->SetSelectionFlag(false);
                copied = true;
                continue;
            }
            TWClass_GraphicGroup* group = AsGroup(element);
            TWClass_GraphicObjects* children = group ? group->Children() : nullptr;
            if (!children)
                continue;
            // From here on members selected singly are copied into the same group, so a copied
            // member stays in the group of its original.
            group->ResetMoveStatus();
            bool memberCopied = false;
            const qsizetype childCount = children->Count();
            for (qsizetype j = 0; j < childCount; ++j) {
                TWClass_GraphicElementar* child = children->ElementAt(j);
                if (!child || !child->IsSelected(actLayer, allLayers))
                    continue;
                auto* copy =
                    static_cast<TWClass_GraphicElementar*>(children->AddClassCopyToCollection(child));
                copy->MoveBy(offset, 0);
                copy->SetParams();
                child->SetSelectionFlag(false);
                memberCopied = true;
            }
            if (!memberCopied)
                continue;
            // The group is calculated once, after its new members are numbered, rather than after
            // each copy. Copies at the top level are calculated one by one instead.
            RenumberSortIDs(children);
            CalculateRecorded(*this, *group, information);
            copied = true;
        }
    }
    // Set before the early return, so the caller gets a rectangle even when nothing was copied. It
    // is read again at the end, because the steps in between may have extended it.
    repaintRect = W4_UpdRectNew;
    if (!copied)
        return;
    RenumberSortIDs(objects);
    IsBadGraph = true;
    SetGRLPagesC();
    StoreToBackStream(QString(), TextDuplicate, false);
    W4_SelectionChangedSelectUnknown();
    repaintRect = W4_UpdRectNew;
}

bool TWClass_Graphic::UI_PasteFromClipboard()
{
    using namespace TWGraphicOperationsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return false;
    // The program's own format comes before pictures. When it is present the picture formats are
    // not tried, not even if its list turns out to be empty.
    const QString format = QString::fromUtf16(GraphicClipboardMimeType);
    if (IBorlexClipboard::Current().HasFormat(format)) {
        // Read whole before anything changes: an unreadable stream raises and inserts nothing.
        std::unique_ptr<TW_Borlex> read = CreateFromClipboard(format);
        if (!read || !read->InheritsFrom(TWClass_GraphicObjects::StaticClass()))
            throw EBorlexError::CreateRes(1631);
        auto* pasted = static_cast<TWClass_GraphicObjects*>(read.get());
        // The elements are collected first because Delete takes them out of the pasted list below,
        // which would upset a loop over its indexes.
        std::vector<TWClass_GraphicElementar*> elements;
        for (qsizetype i = 0; i < pasted->Count(); ++i)
            if (TWClass_GraphicElementar* element = pasted->ElementAt(i))
                elements.push_back(element);
        if (elements.empty())
            return false;
        // The old selection is dropped only once there is something to insert, so an empty
        // clipboard list leaves it alone.
        ClearSelection();
        const int32_t offset = Ext_RoundEven32(UIScreenWorld.ConToW(7));
        {
            TWO_DeviceContext information(nullptr);
            const TFirstCalculationScope firstCalculation(*this);
            for (TWClass_GraphicElementar* element : elements) {
                element->ChangeLayer(ActLayer(), false);
                // Ownership moves from the temporary list to the document. The raw pointer stays
                // usable, since only the owner changes and not the object. The parent is set
                // before the insertion, and the calculation comes after it, when the element
                // belongs to the document.
                std::unique_ptr<TW_Object> item = pasted->Delete(element);
                element->SetParentBorlex(objects);
                objects->Insert(std::move(item));
                // Seven pixels to the side and down in world units set the pasted element apart
                // from its source; a fixed element keeps its place.
                if (!element->IsFixed())
                    element->MoveBy(offset, offset);
                CalculateRecorded(*this, *element, information);
                element->CalcWorldCoord();
            }
        }
        RenumberSortIDs(objects);
        IsBadGraph = true;
        SetGRLPagesC();
        W4_SelectionChangedSelectUnknown();
        StoreToBackStream(QString(), TextInsert, false);
        return true;
    }

    QByteArray bytes;
    TGraphPictureType type = gpt_empty;
    uint8_t subType = gifmt_unknown;
    if (!ClipboardPicture(bytes, type, subType))
        return false;
    // Built outside the document: a picture that does not decode raises and leaves nothing.
    std::unique_ptr<TWClass_DrawPicture> picture = TW_Borlex::CreateChild<TWClass_DrawPicture>(objects);
    picture->Basic()->SetLayer(ActLayer());
    picture->SetElementPosition(0, 0, 1000, 1000);
    TWClass_PictureDataSource* source = picture->PictureDataSource();
    // Bytes, type and subtype are set before PreparePictureClass, which needs them to build the
    // picture. The extent and world coordinates follow, once the picture is known.
    source->PictureDataNeeded()->SetData(bytes);
    source->SetPictureType(type);
    source->SetPictureSubType(subType);
    source->ClearPRDATA();
    source->PreparePictureClass();
    picture->SetExtention();
    picture->CalcWorldCoord();
    // The old selection goes only after the picture has been built, so a failed paste leaves it as
    // it was. The new picture is then marked as the single selected element.
    SetAllSelectionFlag(false);
    picture->SetSelectionFlag(true);
    // Insert takes over ownership and leaves the unique_ptr empty, so the address is kept for
    // W4_SelectedElement.
    TWClass_DrawPicture* placed = picture.get();
    objects->Insert(std::move(picture));
    RenumberSortIDs(objects);
    IsBadGraph = true;
    W4_SelectedElement = placed;
    W4_SelectionChangedToOne();
    StoreToBackStream(QString(), TextInsert, false);
    return true;
}

// --- Snap, mouse preparation -----------------------------------------------------------------------------

bool TWClass_Graphic::W4_FindASnap(const TWClass_GraphicElementar* skip, QPoint& position)
{
    using namespace TWGraphicOperationsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return false;
    TWClass_GraphicPage* page = GraphicPage();
    bool found = false;
    QPoint best;
    int64_t bestDistance = 0;
    // Distances are measured from the unchanged position, which is why the best point is held
    // aside and written back only after the search. When nothing snaps, position stays as it was.
    const auto ask = [&](const TWClass_GraphicElementar& element) {
        if (&element == skip)
            return;
        QPoint point;
        if (!element.SnapPoint(page, position, point))
            return;
        // Squares are formed in 64 bits: a distance of 100000 squared no longer fits in 32.
        const int64_t dx = int64_t(point.x()) - position.x();
        const int64_t dy = int64_t(point.y()) - position.y();
        const int64_t distance = dx * dx + dy * dy;
        // On a tie the later element wins: from (0, 0), a point at (3, 4) gives 25, and a later
        // one at (5, 0) also gives 25 and replaces it.
        if (!found || distance <= bestDistance) {
            found = true;
            best = point;
            bestDistance = distance;
        }
    };
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        TWClass_GraphicGroup* group = AsGroup(element);
        // A group is not asked for a snap point itself; its members are asked in its place.
        if (!group) {
            ask(*element);
            continue;
        }
        for (qsizetype j = 0; j < group->ChildCount(); ++j)
            if (const TWClass_GraphicElementar* child = group->ChildAt(j))
                ask(*child);
    }
    if (found)
        position = best;
    return found;
}

void TWClass_Graphic::PrepareMouseWorld(const TWO_System& world, const QPoint& mousePoint, QPoint& worldPoint,
                                        int32_t& markerSize, int32_t& twoPixels)
{
    // Both update rectangles start empty, so areas collected afterwards belong to this mouse
    // action alone.
    W4_UpdRectOld = TWRect();
    W4_UpdRectNew = TWRect();
    worldPoint =
        QPoint(Ext_RoundEven32(world.ConXW(mousePoint.x())), Ext_RoundEven32(world.ConYW(mousePoint.y())));
    twoPixels = Ext_RoundEven32(world.ConToW(2));
    // The lower limit of 3 world units keeps the markers from shrinking to nothing when the view
    // is strongly enlarged.
    markerSize = std::max(3, Ext_RoundEven32(world.ConToW(GraphicEditorOptions().MarkerWide)));
}

// --- Counting and lookup ---------------------------------------------------------------------------------

int32_t TWClass_Graphic::W4_CountElementsByType(uint16_t kind) const
{
    using namespace TWGraphicOperationsDetail;
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return 0;
    // Object frames are counted at the top level only; for other kinds the elements inside groups
    // are added as well.
    const bool frames = kind == WLOT_SObjectFrame || kind == WLOT_MObjectFrame;
    int32_t count = 0;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        count += KindOf(element) == kind ? 1 : 0;
        if (!frames)
            count += CountDeep(TWClass_GraphicObjects::GroupChildren(element), kind);
    }
    return count;
}

// Takes top-level elements only and appends to the list without clearing it, so a caller can
// gather several layers in one list.
void TWClass_Graphic::GetSimpleLayerElements(uint8_t layer, const TWL_OTypes& kinds,
                                             std::vector<TWClass_GraphicElementar*>& list) const
{
    using namespace TWGraphicOperationsDetail;
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (element && element->Basic() && element->Basic()->Layer() == layer &&
            InKinds(kinds, KindOf(element)))
            list.push_back(element);
    }
}

bool TWClass_Graphic::DisableMFrameObjektListWork() const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return false;
    // One top-level element that objects is enough; an empty document disables nothing.
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (const TWClass_GraphicElementar* element = objects->ElementAt(i);
            element && element->DisableMFrameObjektListWork())
            return true;
    return false;
}

// --- Object frames and their data ------------------------------------------------------------------------

bool TWClass_Graphic::HasJoinedLoc(const QString& projectID, int32_t locationNumber) const
{
    using namespace TWGraphicOperationsDetail;
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return false;
    const IBorlexSingleFrameServices& services = IBorlexSingleFrameServices::Current();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_GraphicElementar* element = objects->ElementAt(i);
        // The kind test comes first, as KindOf accepts a null slot while the service needs a real
        // element.
        if (KindOf(element) == WLOT_SObjectFrame && services.IsJoinedTo(*element, projectID, locationNumber))
            return true;
    }
    return false;
}

void TWClass_Graphic::UpdateJoinedObjectFromWOM(TW_Borlex* node)
{
    using namespace TWGraphicOperationsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    const IBorlexSingleFrameServices& services = IBorlexSingleFrameServices::Current();
    QString projectID;
    int32_t locationNumber = 0;
    // The node is tested before it is passed on by reference; the service then fills in the
    // project and number that the loop compares with.
    if (!objects || !node || !services.LocationOfNode(*node, projectID, locationNumber))
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        TWClass_GraphicGroup* frame = AsGroup(element);
        // The search does not stop at the first match, so several frames joined to the same
        // location all receive the node.
        if (frame && KindOf(element) == WLOT_SObjectFrame &&
            services.IsJoinedTo(*frame, projectID, locationNumber))
            frame->DATA_ConnectDataClassCalc(node, nullptr, 0);
    }
}

// Shifts the selected single-object frames vertically so that their log starts differ as their
// elevations do, measured against the leftmost frame. Returns true only if a frame moved; a single
// selected frame has nothing to align with.
bool TWClass_Graphic::DoArangeNN()
{
    using namespace TWGraphicOperationsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return false;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    std::vector<TWClass_GraphicElementar*> frames;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (KindOf(element) == WLOT_SObjectFrame && element->IsSelected(actLayer, allLayers))
            frames.push_back(element);
    }
    if (frames.size() <= 1)
        return false;
    TWClass_GraphicElementar* reference = frames.front();
    // Reading Basic needs no test here, since KindOf finds a frame's kind through it. With equal
    // positions the frame earlier in the list stays the reference.
    for (TWClass_GraphicElementar* frame : frames)
        if (frame->Basic()->XPos() < reference->Basic()->XPos())
            reference = frame;
    const IBorlexSingleFrameServices& services = IBorlexSingleFrameServices::Current();
    TFrameElevationInfo referenceInfo;
    const TWClass_ScaleParams* scaleParams = reference->INFO_GetScaleParams();
    const double scale = scaleParams ? scaleParams->GraphicOutScale() : 0;
    // Written as !(scale > 0) so that a missing scale, a negative one and NaN all end here, before
    // the division below.
    if (!services.ElevationInfo(*reference, referenceInfo) || !(scale > 0)) {
        MessageBoxRes(TextNoDataLeftFrame, TextAlignCaption, mtWarning);
        return false;
    }
    const TWClass_GraphicPage* page = Page();
    const TWClass_PageParams* pageParams = page ? page->GetPageParams() : nullptr;
    // Without page parameters the height is 0, so a frame that needs a correction is reported
    // instead of moved.
    const int64_t pageHeight = pageParams ? pageParams->PageSizeY() : 0;
    bool moved = false;
    for (TWClass_GraphicElementar* frame : frames) {
        TFrameElevationInfo info;
        // A frame without elevation data is passed over without a message; the rest are still
        // aligned.
        if (frame == reference || !services.ElevationInfo(*frame, info))
            continue;
        // With a reference elevation of 100, a frame at 95 and a scale of 0.01, the wanted
        // distance is 500. If the log starts are 1000 and 1300, the present distance is 300, so
        // the frame moves by 200.
        const double wantedValue = std::nearbyint((referenceInfo.Elevation - info.Elevation) / scale);
        // The limits keep the conversion to an integer defined; a value that is not finite becomes
        // 0, which asks for equal log starts.
        const int64_t wanted = std::isfinite(wantedValue) ? int64_t(std::clamp(wantedValue, -2e9, 2e9)) : 0;
        const int64_t present = int64_t(info.LogStart) - referenceInfo.LogStart;
        if (wanted == present)
            continue;
        const int64_t correction = wanted - present;
        // A shift larger than the page is refused for this frame only, and the loop goes on with
        // the next.
        if (std::llabs(correction) > pageHeight) {
            MessageBoxResFmt(TextMoveExceedsPage, {TWVariant(frame->GetLocationShortName())},
                             TextAlignCaption, mtWarning);
            continue;
        }
        frame->ResetMoveStatus();
        frame->MoveBy(0, int32_t(correction));
        frame->ResetMoveStatus();
        IsBadGraph = true;
        moved = true;
    }
    // One undo step covers all the frames moved.
    if (moved)
        StoreToBackStream(QString(), TextGroundSurface, false);
    return moved;
}

void TWClass_Graphic::RunGeothermicSpecialFunction()
{
    using namespace TWGraphicOperationsDetail;
    const IBorlexSingleFrameServices& services = IBorlexSingleFrameServices::Current();
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects || !services.GeothermalConfigured(*this))
        return;
    TWClass_GraphicGroup* frame = nullptr;
    // The loop ends with the first single-object frame that is a group, so further frames are not
    // evaluated.
    for (qsizetype i = 0; i < objects->Count() && !frame; ++i)
        if (KindOf(objects->ElementAt(i)) == WLOT_SObjectFrame)
            frame = AsGroup(objects->ElementAt(i));
    if (!frame || !frame->DATA_Database())
        return;
    // The changed mark is kept and put back at the end, so evaluating and recalculating alone do
    // not make the document count as changed, while an earlier change remains noted.
    const bool wasChanged = IsBadGraph;
    services.RunGeothermalEvaluation(*this, *frame);
    CalcAllDraw();
    IsBadGraph = wasChanged;
}
