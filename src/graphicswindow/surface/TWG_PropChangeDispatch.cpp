/*
 * Carries out what has to follow a change in an object's properties: recalculation, redraw, change
 * flags, undo entries and messages to the surface sink. DoPropChange is the entry and sends quick
 * view objects to DoQPropChange, cross sections and site plans to IBorlexSectionDispatch, and the
 * rest to ElementChange, which picks the steps by action number. Many actions clear the document's
 * update rectangle, let the change fill it and finish with Tail, which redraws and marks the
 * document. Some actions store their undo entry at once; others only set IsChangedGraph, which
 * CheckClosePropsElementConnection later turns into one entry.
 */
#include "graphicswindow/surface/TWG_PropChangeDispatch.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"
#include "graphicswindow/hooks/IBorlexSectionDispatch.h"
#include "graphicswindow/hooks/IBorlexSurfaceSink.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"

namespace TWGPropChangeDispatchDetail {

constexpr uint16_t TextChange = 1520;
constexpr uint16_t TextDeleteElements = 1519;
constexpr uint16_t TextChangePageLayout = 1521;
constexpr uint16_t TextNewDrawingLayer = 1088;
constexpr uint16_t TextChangeDrawingLayers = 3112;
constexpr uint16_t TextDrawingLayerRenamed = 3113;
constexpr uint16_t TextLayoutSnippetChanged = 2004;

// Properties-refresh details.
constexpr int32_t RefreshCoordinates = 1;
constexpr int32_t RefreshScale = 2;
constexpr int32_t RefreshCrossSection = 8;
constexpr int32_t RefreshSitePlan = 9;
constexpr int32_t RefreshEmbeddedLayout = 11;

uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    return element && element->Basic() ? element->Basic()->Ident() : 0;
}

// The group holds the object at any depth.
bool GroupContains(const TWClass_GraphicElementar& group, const TW_Borlex& object)
{
    // The walk starts at the object's parent, so a group does not contain itself.
    for (const TW_Borlex* parent = object.ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (parent == &group)
            return true;
    return false;
}

// The drawing bracket of interactive operations: the document's screen world follows the view
// while the operation runs; the context is released on every path.
class TDrawingBracket
{
public:
    TDrawingBracket(TWClass_Graphic& graphic, const TWO_System& world) : FGraphic(graphic)
    {
        FGraphic.UIScreenWorld = world;
    }
    // Only the context pointer is cleared; UIScreenWorld keeps the view it was given.
    ~TDrawingBracket() { FGraphic.UIScreenDC = nullptr; }
    TDrawingBracket(const TDrawingBracket&) = delete;
    TDrawingBracket& operator=(const TDrawingBracket&) = delete;

private:
    TWClass_Graphic& FGraphic;
};

} // namespace TWGPropChangeDispatchDetail

bool TWG_PropChangeDispatch::IsQuickViewObject(const TW_Borlex& object) const
{
    if (dynamic_cast<const TWClass_QVC_Elementar*>(&object))
        return true;
    // Any ancestor is enough, so an object nested deep below the quick view configurations is also
    // recognised.
    for (const TW_Borlex* parent = object.ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (dynamic_cast<const TWClass_QVConfigs*>(parent) || dynamic_cast<const TWClass_QVC_Elementar*>(parent))
            return true;
    return false;
}

void TWG_PropChangeDispatch::DoPropChange(TW_Borlex* frameSelected, TW_Borlex* frameSender, int32_t action,
                                          int32_t detail)
{
    using namespace TWGPropChangeDispatchDetail;
    // Runs before the checks below, so a call without an object or document still removes an old
    // highlight; action 101 may set a new one afterwards.
    FSurface.ClearHighlightElement();
    TWClass_Graphic* graphic = FSurface.Graphic();
    if (!frameSelected || !graphic)
        return;
    // Decided before the bracket is built, so quick view changes leave the document's screen world
    // and context untouched.
    if (IsQuickViewObject(*frameSelected)) {
        DoQPropChange(frameSelected, frameSender, action);
        return;
    }
    // It needs a name: a temporary would be destroyed at the end of this statement and not cover
    // the calls below.
    const TDrawingBracket bracket(*graphic, FSurface.ScreenWorld());
    const IBorlexSectionDispatch& sections = IBorlexSectionDispatch::Current();
    // Asked before the site plan, so an object that both lookups answer for is handled as a cross
    // section.
    if (TW_Borlex* section = sections.CrossSectionOf(*frameSelected)) {
        graphic->ClearUpdRectNew();
        sections.CrossSectionChange(*graphic, *section, *frameSelected, frameSender, action, detail);
        FSurface.GraphicUpdRectNewRedraw();
        FSurface.Sink().PostCode(IBorlexSurfaceSink::PropertiesRefresh, RefreshCrossSection);
        return;
    }
    if (TW_Borlex* sitePlan = sections.SitePlanOf(*frameSelected)) {
        graphic->ClearUpdRectNew();
        sections.SitePlanChange(*graphic, *sitePlan, *frameSelected, frameSender, action, detail);
        FSurface.GraphicUpdRectNewRedraw();
        FSurface.Sink().PostCode(IBorlexSurfaceSink::PropertiesRefresh, RefreshSitePlan);
        return;
    }
    ElementChange(frameSelected, frameSender, action, detail);
}

void TWG_PropChangeDispatch::DoQPropChange(TW_Borlex* frameSelected, TW_Borlex* frameSender, int32_t action)
{
    TWClass_Graphic* graphic = FSurface.Graphic();
    // Actions 101 and 102, which highlight and select in ElementChange, have no effect in the
    // quick view, nor does a change without a sender.
    if (!graphic || !frameSelected || action == 101 || action == 102 || !frameSender)
        return;
    // The sender takes precedence and the selected object is the fallback. If neither is a quick
    // view class, no change is passed on, but the redraw and the flag below still follow.
    if (auto* selector = dynamic_cast<TWClass_QVC_Elementar*>(frameSender))
        graphic->QView_DoPropChange(*selector, action);
    else if (auto* selected = dynamic_cast<TWClass_QVC_Elementar*>(frameSelected))
        graphic->QView_DoPropChange(*selected, action);
    FSurface.FullScreenRedraw();
    // A quick layout gets its own flag and leaves IsBadGraph alone.
    if (graphic->IsQuickLayout())
        graphic->IsBadQVCGraph = true;
    else
        graphic->IsBadGraph = true;
}

void TWG_PropChangeDispatch::CheckClosePropsElementConnection(TW_Borlex* object)
{
    TWClass_Graphic* graphic = FSurface.Graphic();
    if (!graphic)
        return;
    // However many property edits set IsChangedGraph, one undo entry results. The text is complete
    // in the prefix, class name plus text 1520, hence the text number 0.
    if (auto* element = dynamic_cast<TWClass_GraphicElementar*>(object); element && graphic->IsChangedGraph)
        StoreUndoNamed(element->GetUserClassName() + u' ' + LocalizedString(TWGPropChangeDispatchDetail::TextChange),
                       0);
    // Reset even when no entry was stored, so a pending change is not credited to the element
    // whose properties close next.
    graphic->IsChangedGraph = false;
}

// Sets the flag that CheckClosePropsElementConnection reads, so calling this is what makes a
// change eligible for the undo entry at closing. The document must exist; DoPropChange has checked
// that for the callers here.
void TWG_PropChangeDispatch::Mark()
{
    TWClass_Graphic* graphic = FSurface.Graphic();
    graphic->IsBadGraph = true;
    graphic->IsChangedGraph = true;
}

// Common end of the recalculating actions. The update rectangle must be filled by now, because the
// redraw comes first and uses it; coordinates, pages and quick view classes are brought up to date
// afterwards.
void TWG_PropChangeDispatch::Tail()
{
    TWClass_Graphic* graphic = FSurface.Graphic();
    FSurface.GraphicUpdRectNewRedraw();
    Mark();
    graphic->W4_OneObjectKoordMessage();
    graphic->SetGRLPagesC();
    graphic->QView_PrepareInternalClasses();
}

// Requires a selected element, which is dereferenced unchecked; the callers in ElementChange test
// it. The rectangle is cleared before the calculation, as clearing it later would discard the area
// to redraw.
void TWG_PropChangeDispatch::RecalculateSelected(TW_Borlex* frameSender)
{
    TWClass_Graphic* graphic = FSurface.Graphic();
    graphic->ClearUpdRectNew();
    TWO_DeviceContext calcDC(nullptr);
    graphic->W4_SelectedElement->PropertyChangeCalcDraw(calcDC, frameSender);
    Tail();
}

void TWG_PropChangeDispatch::StoreUndo(uint16_t textNumber)
{
    StoreUndoNamed(QString(), textNumber);
}

// Callers give either a finished text with number 0 or, through StoreUndo, an empty prefix with a
// text number.
void TWG_PropChangeDispatch::StoreUndoNamed(const QString& prefix, uint16_t textNumber)
{
    FSurface.Graphic()->StoreToBackStream(prefix, textNumber, true);
}

void TWG_PropChangeDispatch::RaiseCollected()
{
    TWClass_Graphic* graphic = FSurface.Graphic();
    if (graphic->ExceptionStack.isEmpty())
        return;
    // Copied before the stack is cleared, and cleared before the throw, so the messages reach the
    // user once and do not turn up again with the next action.
    const QStringList lines = graphic->ExceptionStack;
    graphic->EXCEPTION_ClearStack();
    throw EBorlexError::CreateList(lines);
}

void TWG_PropChangeDispatch::ElementChange(TW_Borlex* frameSelected, TW_Borlex* frameSender, int32_t action,
                                           int32_t detail)
{
    using namespace TWGPropChangeDispatchDetail;
    // Dereferenced without a check because DoPropChange returns early when there is no document.
    TWClass_Graphic& graphic = *FSurface.Graphic();
    TWClass_GraphicElementar* selected = graphic.W4_SelectedElement;
    auto* frameElement = dynamic_cast<TWClass_GraphicElementar*>(frameSelected);
    IBorlexSurfaceSink& sink = FSurface.Sink();
    TWO_DeviceContext calcDC(nullptr);
    TWRect invalid;
    switch (action) {
    case 101: {
        // A detail of 0 means three loops; any other value is the number of loops itself, so 5
        // gives five.
        const int32_t loops = detail == 0 ? 3 : detail;
        auto* group = dynamic_cast<TWClass_GraphicGroup*>(selected);
        // Highlights only inside the selected group or when nothing is selected; with a single
        // element selected that is no group, nothing happens.
        if (frameElement && ((group && GroupContains(*group, *frameElement)) || !selected))
            FSurface.SetHighlightElement(frameElement, loops);
        break;
    }
    case 102:
        if (frameElement)
            FSurface.SetSelectionToThisElement(frameElement);
        break;
    case 201:
    case 209:
        if (!selected)
            break;
        // 209 differs from 201 only in this call, made before the redraw.
        if (action == 209)
            graphic.SIG_Change();
        graphic.ClearUpdRectNew();
        selected->PropertyChangeRedraw(frameSelected);
        FSurface.GraphicUpdRectNewRedraw();
        // Tail is not used here: this path redraws without recalculating, and sends no coordinate
        // message.
        Mark();
        break;
    case 202:
        if (selected)
            RecalculateSelected(frameSender);
        break;
    case 203:
    case 204:
        if (!selected)
            break;
        graphic.ClearUpdRectNew();
        selected->PropertyChangeCalcDrawPict(calcDC);
        // Done before Tail so that one redraw covers both the element and the selector texts.
        if (action == 204)
            graphic.CALC_SelectorContentTextElements();
        Tail();
        break;
    case 205:
        // Works on the document's texts, so unlike its neighbours it needs no selected element.
        graphic.ClearUpdRectNew();
        graphic.CALC_SelectorContentTextElements();
        Tail();
        break;
    case 206:
        if (!selected)
            break;
        selected->PropertyChangeScale(calcDC);
        Tail();
        sink.PostCode(IBorlexSurfaceSink::PropertiesRefresh, RefreshScale);
        break;
    case 207:
        if (!selected)
            break;
        selected->PropertyChangeRange(calcDC);
        Tail();
        break;
    case 208:
        Mark();
        graphic.W4_RefreshSelectedObjName();
        break;
    case 210:
        // The kind is tested first, so the column width call is made for a WLOT_DrawLog only; Tail
        // follows only if that call reports a change.
        if (selected && KindOf(selected) == WLOT_DrawLog && selected->PropertyChangeSignColumnWidth(calcDC))
            Tail();
        break;
    case 211:
        if (selected && KindOf(selected) == WLOT_DrawLog) {
            // The new drawing type has to be in place before the recalculation uses it.
            selected->PropertyChangeDrawingType();
            RecalculateSelected(frameSender);
        }
        break;
    case 212:
        if (selected && KindOf(selected) == WLOT_DrawWell) {
            TWRect changed;
            if (selected->PropertyChangeHorizontalScale(changed)) {
                graphic.ClearUpdRectNew();
                selected->PropertyChangeCalcDrawPict(calcDC);
                // Added after ClearUpdRectNew, which would otherwise wipe it; the local rectangle
                // keeps the area until then.
                graphic.AddUpdRectNew(changed);
                Tail();
            }
        }
        break;
    case 213:
        if (selected && KindOf(selected) == WLOT_DrawDataSequence) {
            // As with 211, the axis change comes first and the recalculation builds on it.
            selected->PropertyChangeParameterAxis();
            RecalculateSelected(frameSender);
        }
        break;
    case 214:
    case 215: {
        auto* picture = dynamic_cast<TWClass_DrawPicture*>(selected);
        if (!picture)
            break;
        if (action == 214) {
            picture->ScaleToPage();
        } else {
            int32_t width = 0;
            int32_t height = 0;
            graphic.PORTAL_GetPageSizeForPortalResolution(width, height);
            picture->ScaleToPortalResolution(width, height);
        }
        Mark();
        graphic.W4_OneObjectKoordMessage();
        // A full redraw also covers the area the picture occupied before scaling, which its new
        // rectangle might miss.
        FSurface.FullScreenRedraw();
        break;
    }
    case 216:
    case 217:
    case 218:
    case 219:
    case 220: {
        auto* picture = dynamic_cast<TWClass_DrawPicture*>(selected);
        if (!picture)
            break;
        switch (action) {
        case 216: picture->PictureEffectsChanged(); break;
        case 217: picture->PictureEffectsShadowChanged(); break;
        case 218: picture->PictureEffectsColoringChanged(); break;
        case 219: picture->PictureEffectsVignetteChanged(); break;
        // Stands for 220, the one action left of the five that reach this switch.
        default: picture->PictureEffectsTransparencyChanged(); break;
        }
        Mark();
        // Assigned outright rather than collected, so no ClearUpdRectNew is needed before the
        // redraw.
        graphic.W4_UpdRectNew = selected->CalculateScreenRefreshRectangle();
        FSurface.GraphicUpdRectNewRedraw();
        break;
    }
    case 250:
        if (selected && graphic.Page()) {
            TWRect moved;
            // If the position does not change, neither flag nor redraw follows, but the
            // coordinates refresh below is posted in both cases.
            if (graphic.ChangeObjKoord(FSurface.ScreenWorld(), selected, moved, graphic.Page()->ObjPosPoint)) {
                graphic.IsChangedGraph = true;
                FSurface.RectRedraw(moved);
            }
            sink.PostCode(IBorlexSurfaceSink::PropertiesRefresh, RefreshCoordinates);
        }
        break;
    case 255:
        if (selected) {
            graphic.CorrectPosChanging(selected);
            // ExtR is read after the correction, so the redraw uses the extent the element has
            // then.
            FSurface.RectRedraw(selected->ExtR);
        }
        break;
    case 251:
        if (selected) {
            graphic.IsChangedGraph = true;
            graphic.FixSelectedObjects(false);
            FSurface.FullScreenRedraw();
        }
        break;
    case 252:
        if (selected) {
            graphic.IsChangedGraph = true;
            graphic.UnFixSelectedObjects(false);
            FSurface.FullScreenRedraw();
        }
        break;
    case 253:
        Mark();
        graphic.W4_CoordChangedUnknown();
        break;
    case 254:
        Mark();
        // The redraw is spent only when anchor points are shown; the document is marked either
        // way.
        if (GraphicEditorOptions().ShowAnchorPoint)
            FSurface.FullScreenRedraw();
        break;
    case 256:
        // From here to 262 the document calls hand back the area to redraw through invalid. 256
        // and 257 arrange without a layer, while 258 and 259 pass the active one.
        graphic.OBJECTS_ArangeForward(invalid);
        FSurface.RectRedraw(invalid);
        break;
    case 257:
        graphic.OBJECTS_ArangeBackward(invalid);
        FSurface.RectRedraw(invalid);
        break;
    case 258:
        graphic.OBJECTS_ArangeLayerForward(invalid, graphic.ActLayer());
        FSurface.RectRedraw(invalid);
        break;
    case 259:
        graphic.OBJECTS_ArangeLayerBackward(invalid, graphic.ActLayer());
        FSurface.RectRedraw(invalid);
        break;
    case 260:
        graphic.CreateGroup(invalid);
        FSurface.RectRedraw(invalid);
        break;
    case 261:
        // Handed to the sink, unlike creating and joining groups, which call the document
        // directly.
        sink.PostCode(IBorlexSurfaceSink::DissolveGroup, 0);
        break;
    case 262:
        graphic.JoinGroups(invalid);
        FSurface.RectRedraw(invalid);
        break;
    case 263:
        // The new page must be set before the view zooms to it, and the undo entry is stored after
        // the change.
        graphic.SetNewPage();
        FSurface.ZoomToPage();
        StoreUndo(TextChangePageLayout);
        break;
    case 264:
    case 265:
        // 265 passes true and 264 false.
        graphic.EnableDisableGroupElements(action == 265);
        FSurface.FullScreenRedraw();
        break;
    case 266:
        if (selected && graphic.LEGEND_BreakOff(selected))
            FSurface.GraphicUpdRectNewRedraw();
        break;
    case 267:
        if (const TWClass_GraphicLayers* layers = graphic.GraphicLayers()) {
            TWRect rect;
            // The view stays as it is when no extent is found for the layer.
            if (graphic.GetExtRForLayerElements(static_cast<uint8_t>(layers->ZoomToLayer), rect))
                FSurface.ZoomToWorldRect(rect);
        }
        break;
    case 270:
        graphic.IsBadGraph = true;
        StoreUndo(TextNewDrawingLayer);
        break;
    case 271:
        graphic.IsBadGraph = true;
        // The selection is dropped before the redraw, so the redrawn view no longer treats
        // elements as selected; the selection message follows.
        graphic.SetAllSelectionFlag(false);
        FSurface.FullScreenRedraw();
        graphic.W4_SelectionChangedSelectUnknown();
        graphic.SetGRLPagesC();
        graphic.W4_ShowActLayer();
        StoreUndo(TextChangeDrawingLayers);
        break;
    case 272:
        graphic.IsBadGraph = true;
        graphic.W4_ShowActLayer();
        StoreUndo(TextDrawingLayerRenamed);
        break;
    case 273:
        if (TWClass_GraphicLayers* layers = graphic.GraphicLayers()) {
            graphic.UI_UnselectAll();
            layers->SetUseAllLayers(layers->UseAllLayers());
            graphic.IsBadGraph = true;
            FSurface.FullScreenRedraw();
        }
        break;
    case 274:
        graphic.SetNewLayerForSelectedObjects();
        FSurface.FullScreenRedraw();
        break;
    case 275:
    case 276:
    case 277: {
        auto* group = dynamic_cast<TWClass_GraphicGroup*>(selected);
        // 275 and 276 take any group, 277 only a group of kind WLOT_MObjectFrame.
        if (!group || (action == 277 && KindOf(group) != WLOT_MObjectFrame))
            break;
        bool failed = false;
        if (action == 277) {
            // Emptied first so that the errors raised at the end come from this refresh and not
            // from an earlier action.
            graphic.EXCEPTION_ClearStack();
            try {
                group->DATA_Refresh(true);
            } catch (const EBorlexError& error) {
                // The error is kept instead of passed on, so the group update, redraw and messages
                // below still run after a failed refresh.
                graphic.ExceptionStack.append(error.Message());
                failed = true;
            }
        }
        group->DATA_ObjectsChanged();
        if (!graphic.IsLayout())
            graphic.IsBadGraph = true;
        graphic.SetGRLPagesC();
        // The data refresh 277 stores no undo entry; 275 and 276 name the group in theirs.
        if (action != 277)
            StoreUndoNamed(group->GetUserClassName() + u' ' + LocalizedString(TextChange), 0);
        graphic.W4_RefreshSelectedObjName();
        graphic.W4_CoordChangedUnknown();
        FSurface.GraphicUpdRectNewRedraw();
        FSurface.FullScreenRedraw();
        if (action == 277 || failed)
            RaiseCollected();
        break;
    }
    case 278:
        if (selected && KindOf(selected) == WLOT_MObjectFrame) {
            graphic.ClearUpdRectNew();
            if (selected->INFO_ElementDrawAllMFrameSeries())
                FSurface.GraphicUpdRectNewRedraw();
        }
        break;
    case 290:
        if (frameElement) {
            FSurface.ZoomToElement(*frameElement);
            // The highlight is requested through the sink as action 101, after the view has moved
            // to the element.
            sink.PostPropertyChange(101);
        }
        break;
    case 291:
        Mark();
        FSurface.FullScreenRedraw();
        break;
    case 300:
    case 301:
        // 300 goes on only for an embedded layout; 301 has no such condition.
        if (action == 300 && !dynamic_cast<TWClass_EmbeddedLayout*>(frameSelected))
            break;
        // The layouts are refreshed before the full recalculation in the shared part below, so
        // that it works with their new content.
        graphic.LAYOUTSNIPPETS_RefreshLayouts();
        [[fallthrough]];
    case 292: {
        // 300 and 301 keep the stack, so messages collected during the layout refresh are raised
        // together with those of the recalculation.
        if (action == 292)
            graphic.EXCEPTION_ClearStack();
        try {
            graphic.FullReCalculation(false);
        } catch (const EBorlexError& error) {
            // Collected so that marking, redraw and undo entry still happen; RaiseCollected
            // reports it at the end.
            graphic.ExceptionStack.append(error.Message());
        }
        Mark();
        FSurface.FullScreenRedraw();
        if (action != 292) {
            StoreUndo(TextLayoutSnippetChanged);
            if (action == 300)
                sink.PostCode(IBorlexSurfaceSink::PropertiesRefresh, RefreshEmbeddedLayout);
        }
        RaiseCollected();
        break;
    }
    case 294:
        if (auto* group = dynamic_cast<TWClass_GraphicGroup*>(selected)) {
            graphic.ClearUpdRectNew();
            // The group's own redraw call is needed only when the elevation check returns false.
            // Without a selected group the whole view is redrawn instead.
            if (!group->CheckFrameElevationChange())
                group->PropertyChangeRedraw(frameSender);
            FSurface.GraphicUpdRectNewRedraw();
        } else {
            FSurface.FullScreenRedraw();
        }
        graphic.IsBadGraph = true;
        StoreUndo(TextDeleteElements);
        break;
    case 295:
        graphic.IsBadGraph = true;
        FSurface.FullScreenRedraw();
        break;
    case 299:
        graphic.PORTAL_SetLinkMapParams();
        Mark();
        break;
    case 293:
    case 304:
    case 305:
    case 306:
        // These actions need no redraw here; the flags are enough for the undo entry to follow
        // when the element's properties close.
        Mark();
        break;
    // An unknown action number is ignored, though DoPropChange has already cleared the highlight.
    default:
        break;
    }
}
