/*
 * Carries out the graphic's work on sections, site plans, the section tool and the layer preview.
 * Sections and plans are plain TW_Borlex objects here, so questions about them go to
 * IBorlexSections and questions about log columns to IBorlexLogColumns, while the graphic itself
 * changes layers, page and elements. Searches that cover a master and its sub objects ask the
 * master first. The preview works in a fixed order: LayerPreview_Prepare builds a frame with a
 * log, LayerPreview_Init gives the frame a data object, and LayerPreview_Change and
 * LayerPreview_GetMacro find both again as the first single frame and its first log.
 */
#include "graphics/documents/document/TW_Graphic.h"

#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_PaperSizes.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/editing/TGraphicMouseEditor.h"
#include "graphics/documents/hooks/IBorlexGraphicNotify.h"
#include "graphics/documents/hooks/IBorlexLogColumns.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TGO_SectionToolItem.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logdata/TW_ScaleParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"

#include <QFileInfo>

#include <atomic>

using namespace Qt::StringLiterals;

namespace TWGraphicSectionsDetail {

// "The layer preview template %s is missing from the system library or does not load; the
// preview is drawn without it."
constexpr uint16_t TextNoPreviewTemplate = 10790;
constexpr uint16_t TextDraw = 1518;
// The window's property data refresh for a changed site-plan scale selector.
constexpr int32_t PropertyDataScaleSelector = 10;
// Number of the log class in the class registry. The preview reaches the class through this number
// alone, so it works without the class's own header and can cope when nothing is registered.
constexpr uint16_t ClassDrawLog = 178;
// Searched for in the system library folder, and named in the message when the search finds
// nothing.
const QString LayerPreviewTemplate = u"LAYERPREVIEW.WLO"_s;
// Sections of the layer data whose names do not begin with this are passed over by
// SECTION_LoadLayers.
const QString LayerSectionPrefix = u"LAYER_"_s;
// Almost white, so that the preview's background is not taken for "no fill".
constexpr uint32_t PreviewBackground = 0xFFFFFE;

// Shared by all graphics of the program. As a static inside the function it is made on first use,
// so it does not depend on the order in which globals of different files are set up.
std::atomic<int>& LayerPreviewsRunning()
{
    static std::atomic<int> running{0};
    return running;
}

// Marks a running layer preview change while it lives, also when the change fails.
class TLayerPreviewRunning
{
public:
    // Counts instead of setting a flag: when two changes overlap, the end of the first leaves the
    // count at 1 and LayerPreviewRunning() stays true until the second ends too.
    TLayerPreviewRunning() { ++LayerPreviewsRunning(); }
    ~TLayerPreviewRunning() { --LayerPreviewsRunning(); }
    // A copy would run the destructor once more without a matching increment and pull the count
    // below the true number of changes.
    TLayerPreviewRunning(const TLayerPreviewRunning&) = delete;
    TLayerPreviewRunning& operator=(const TLayerPreviewRunning&) = delete;
};

// A null element and an element without Basic() both give WLOT_Null, so callers can compare kinds
// without a null check of their own.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : uint16_t(WLOT_Null);
}

// The vector holds borrowed pointers; the list keeps its items. A null list gives an empty vector,
// and entries that are no TW_Borlex are dropped, so a position in the result need not be the
// position in the list.
std::vector<TW_Borlex*> ListItems(const TW_Borlex* list)
{
    std::vector<TW_Borlex*> items;
    for (qsizetype i = 0; list && i < list->Count(); ++i) {
        if (TW_Borlex* item = list->At(i)->AsBorlex())
            items.push_back(item);
    }
    return items;
}

// Looks through the top-level elements alone and takes the first match in list order. The preview
// methods share this search, which is how they agree on the same frame without storing a pointer
// to it.
TWClass_SObjectFrame* FirstSingleFrame(const TWClass_Graphic& graphic)
{
    const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        if (auto* frame = dynamic_cast<TWClass_SObjectFrame*>(objects->ElementAt(i)))
            return frame;
    }
    return nullptr;
}

// The first log element of the frame; with a name, the first whose element name is that one
// (any letter case).
TWClass_GraphicElementar* FrameLog(const TWClass_GraphicGroup& frame, const QString& name = QString())
{
    for (qsizetype i = 0; i < frame.ChildCount(); ++i) {
        TWClass_GraphicElementar* child = frame.ChildAt(i);
        if (KindOf(child) != WLOT_DrawLog)
            continue;
        // A child that got this far has a Basic(), because KindOf() reports WLOT_Null without one.
        // An empty name accepts the first log whatever it is called.
        if (name.isEmpty() || child->Basic()->ElementName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

// NoPaper is kept apart from Unchanged because SECTION_AdaptPageSize gives up on the first,
// without touching the projection, but carries on after the second.
enum class TPageFit
{
    NoPaper,
    Unchanged,
    Changed,
};

// The page takes the new size when a stored paper holds it (upright or turned) and the elements
// accept it; a refused size leaves the old one.
TPageFit AdaptPage(TWClass_Graphic& graphic, int32_t width, int32_t height)
{
    int32_t paper = 0;
    bool turned = false;
    FindPaperSize(width, height, paper, turned);
    TWClass_GraphicPage* page = graphic.Page();
    TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    // A paper number of 7 or more is taken as "no stored paper holds this size". The page has not
    // been touched yet at this return.
    if (paper >= 7 || width <= 0 || height <= 0 || !params)
        return TPageFit::NoPaper;
    const int32_t oldX = params->PageSizeX();
    const int32_t oldY = params->PageSizeY();
    // The old size has to be recorded before the setters below replace it. The local copies serve
    // the comparison and the way back as well.
    params->SetOldPaperSize();
    params->OldPageSizeX = oldX;
    params->OldPageSizeY = oldY;
    params->SetPageSizeX(width);
    params->SetPageSizeY(height);
    // Compares what the parameters report after setting, not the values passed in, so a setter
    // that keeps or adjusts a value is taken into account.
    if (params->PageSizeX() == oldX && params->PageSizeY() == oldY)
        return TPageFit::Unchanged;
    // The elements are asked while the new size is already in the parameters, so a refusal must
    // put both old values back. The caller then gets the same answer as for a size that was there
    // before.
    if (!graphic.CanSetNewPage()) {
        params->SetPageSizeX(oldX);
        params->SetPageSizeY(oldY);
        return TPageFit::Unchanged;
    }
    graphic.SetNewPage();
    graphic.Notify(IBorlexGraphicNotify::PageAdapted, 0);
    return TPageFit::Changed;
}

} // namespace TWGraphicSectionsDetail

// --- Sections ----------------------------------------------------------------------------------------

std::vector<TW_Borlex*> TWClass_Graphic::SubSections() const
{
    return TWGraphicSectionsDetail::ListItems(GetChildObject(PropSubSections));
}

std::vector<TW_Borlex*> TWClass_Graphic::SubSitePlans() const
{
    return TWGraphicSectionsDetail::ListItems(GetChildObject(PropSubSiteplans));
}

// Switches the layers the section uses and skips numbers that have no layer. Layers already in the
// wanted state do not count as a change, so a repeated call neither marks the document nor asks
// for a redraw.
void TWClass_Graphic::SECTION_SetVisibility(const TW_Borlex& section, bool visible)
{
    TWClass_Layers* layers = Layers();
    if (!layers)
        return;
    bool changed = false;
    for (const uint8_t number : IBorlexSections::Current().LayerNumbers(section)) {
        TWClass_Layer* layer = layers->ByNumber(number);
        if (layer && layer->Visible() != visible) {
            layer->SetVisible(visible);
            changed = true;
        }
    }
    if (!changed)
        return;
    // Runs once, after the loop, so that it works on the final state of the layers and is done
    // before the redraw is requested.
    layers->CreateVisTab();
    MarkChanged();
    RequestRedraw();
}

void TWClass_Graphic::SECTION_Arange(const TW_Borlex& section, bool toFront)
{
    TWRect changedArea;
    bool moved = false;
    // The |= on a bool still evaluates its right side when moved is already true, so each layer
    // gets its turn. Written with || the loop would stop rearranging after the first layer that
    // moved.
    for (const uint8_t layer : IBorlexSections::Current().LayerNumbers(section))
        moved |= toFront ? OBJECTS_ArangeElementsForward(GraphicObjects(), layer, changedArea)
                         : OBJECTS_ArangeElementsBackward(GraphicObjects(), layer, changedArea);
    if (moved)
        MarkChanged();
}

void TWClass_Graphic::SECTION_BreakOff(TW_Borlex& section)
{
    const IBorlexSections& sections = IBorlexSections::Current();
    // The numbers are taken while the section is still attached. After BreakOff() the code works
    // from this copy and does not touch the section again, so it does not matter here what has
    // become of it.
    const std::vector<uint8_t> layerNumbers = sections.LayerNumbers(section);
    sections.BreakOff(section, *this);
    if (TWClass_Layers* layers = Layers()) {
        for (const uint8_t number : layerNumbers)
            if (TWClass_Layer* layer = layers->ByNumber(number))
                layer->SetSectionObjectLayer(false);
    }
    // Frames on layers that no longer belong to a section show their icons again.
    RequestRedraw();
}

// One section that needs the dialog is enough. SECTION_Finish puts the same question to the
// sections again, so both methods agree on which ones are concerned.
bool TWClass_Graphic::SECTION_MustShowFinishDialog() const
{
    const IBorlexSections& sections = IBorlexSections::Current();
    if (const TW_Borlex* master = MasterCross(); master && sections.MustShowFinishDialog(*master))
        return true;
    for (const TW_Borlex* section : SubSections())
        if (sections.MustShowFinishDialog(*section))
            return true;
    return false;
}

// Finishes the sections that need the dialog, the master first, and stops at the first one that
// returns false. Nothing is rolled back: if the master succeeds and the first sub section refuses,
// the master stays finished and the second sub section is not asked. With no section waiting the
// result is true.
bool TWClass_Graphic::SECTION_Finish(const TSectionFinishDialog& finishDialog)
{
    const IBorlexSections& sections = IBorlexSections::Current();
    if (TW_Borlex* master = MasterCross();
        master && sections.MustShowFinishDialog(*master) && !sections.Finish(*master, finishDialog))
        return false;
    for (TW_Borlex* section : SubSections())
        if (sections.MustShowFinishDialog(*section) && !sections.Finish(*section, finishDialog))
            return false;
    return true;
}

// Without a master the sub sections alone decide; with neither, the answer is false.
bool TWClass_Graphic::SECTION_Running() const
{
    const IBorlexSections& sections = IBorlexSections::Current();
    if (const TW_Borlex* master = MasterCross(); master && sections.WorkStarted(*master))
        return true;
    for (const TW_Borlex* section : SubSections())
        if (sections.WorkStarted(*section))
            return true;
    return false;
}

// Makes one polyline on the active layer for each usable "LAYER_" section of the INI text and
// returns how many were made. It needs a master section with points, an element list and the
// page's projection; if one of them is missing it returns 0 before the text is read. A layer that
// fails is removed again and does not stop the others.
int32_t TWClass_Graphic::SECTION_LoadLayers(const QString& layerData,
                                            const std::vector<TSectionLayerInfo>* layerInfos)
{
    using namespace TWGraphicSectionsDetail;
    const IBorlexSections& sections = IBorlexSections::Current();
    TW_Borlex* master = MasterCross();
    TWClass_GraphicObjects* objects = GraphicObjects();
    const TWClass_GraphicPage* page = Page();
    const TWClass_ProjectionParams* projection = page ? page->GetProjectionParams() : nullptr;
    if (!master || !objects || !projection || !sections.HasSectionPoints(*master))
        return 0;
    TExtMemIniFile ini;
    ini.SetStringsFromString(layerData);
    QStringList names;
    ini.ReadSections(names);
    int32_t added = 0;
    for (qsizetype position = 0; position < names.size(); ++position) {
        const QString& name = names[position];
        // Letter case counts: a section named "LAYER_1" is read, one named "layer_1" is not.
        if (!name.startsWith(LayerSectionPrefix, Qt::CaseSensitive))
            continue;
        QStringList lines;
        ini.ReadSectionValues(name, lines);
        // A section with a single line or none is skipped before an element is made for it.
        if (lines.size() <= 1)
            continue;
        QStringList values;
        for (const QString& line : lines) {
            // Keeps what follows the first equals sign: "A=1;2" becomes "1;2" and "A=B=C" becomes
            // "B=C". A line without the sign is kept whole.
            const qsizetype equals = line.indexOf(u'=');
            values.append(equals >= 0 ? line.mid(equals + 1) : line);
        }
        // Declared outside the try block so that the handler can tell whether a polyline had
        // already been put into the list and has to be taken out.
        TWClass_DrawPolyLine* polyline = nullptr;
        try {
            auto points = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
            points->AddFromASCII(values);
            polyline = objects->AddClassToCollection<TWClass_DrawPolyLine>();
            TWClass_GraphicBasic* basic = polyline->Basic();
            basic->SetLayer(ActLayer());
            basic->SetStyle(uint16_t(basic->Style() | TWClass_GraphicElementar::StyleFixed));
            // The polyline already stands in the element list at this point, so a refused one must
            // be freed there before the loop goes on.
            if (!sections.LoadTin(*master, *points, *projection, *polyline)) {
                objects->FreeI(polyline);
                continue;
            }
            polyline->SetExtention();
            // The position counts all sections of the text, not just the layers, so layerInfos has
            // to run parallel to the full list of names. With the sections HEAD, LAYER_1 and
            // LAYER_2, the info for LAYER_2 is entry 2. A shorter list leaves the later polylines
            // with the name and style they were made with.
            if (layerInfos && position < qsizetype(layerInfos->size())) {
                const TSectionLayerInfo& info = (*layerInfos)[size_t(position)];
                basic->SetElementName(info.Name);
                if (info.Style && polyline->GetSignOutLine())
                    polyline->GetSignOutLine()->AssignClass(info.Style);
            }
            // Counted last, when name and style are in place, so a polyline that the handler
            // removes is not included.
            ++added;
        } catch (const std::exception&) {
            // A layer whose polyline cannot be made is left out; the others still load.
            if (polyline && objects->IndexOf(polyline) >= 0)
                objects->FreeI(polyline);
        }
    }
    // Once after the loop is enough, since it then sees the list with the failed polylines already
    // gone.
    RenumberElements();
    return added;
}

// The master is left out on purpose of the question: objects that hang on it alone give false.
bool TWClass_Graphic::SECTION_HasSubSectionObjects() const
{
    const IBorlexSections& sections = IBorlexSections::Current();
    for (const TW_Borlex* section : SubSections())
        if (sections.HasObjects(*section))
            return true;
    return false;
}

// The result tells whether the page size changed. A call that only prepares the projection returns
// false even though it did its work.
bool TWClass_Graphic::SECTION_AdaptPageSize()
{
    const IBorlexSections& sections = IBorlexSections::Current();
    TW_Borlex* master = MasterCross();
    TSectionPageRequest request;
    if (!master || !sections.PageRequest(*master, request))
        return false;
    using TWGraphicSectionsDetail::TPageFit;
    bool changed = false;
    if (request.KonfigurePage) {
        const TPageFit fit =
            TWGraphicSectionsDetail::AdaptPage(*this, request.RequiredLength, request.RequiredHeight);
        // Ends the whole call, so the projection is not prepared for a page that could not take
        // the required size.
        if (fit == TPageFit::NoPaper)
            return false;
        changed = fit == TPageFit::Changed;
    }
    if (request.KonfigureProjection) {
        TWClass_GraphicPage* page = Page();
        if (TWClass_ProjectionParams* projection = page ? page->GetProjectionParams() : nullptr)
            sections.PrepareProjection(*master, *projection);
    }
    return changed;
}

// If the master and a sub section use the same layer, the master is returned; between sub sections
// the earlier one wins. A layer that none of them uses gives null.
TW_Borlex* TWClass_Graphic::SECTION_FindByLayer(uint8_t layer) const
{
    const IBorlexSections& sections = IBorlexSections::Current();
    if (TW_Borlex* master = MasterCross(); master && sections.UsesLayer(*master, layer))
        return master;
    for (TW_Borlex* section : SubSections())
        if (sections.UsesLayer(*section, layer))
            return section;
    return nullptr;
}

// --- Site plans --------------------------------------------------------------------------------------

void TWClass_Graphic::SITEPLAN_Arange(const TW_Borlex& plan, bool toFront)
{
    // Site plans report their layer numbers through the same hook as sections, so the section
    // method can do the work unchanged.
    SECTION_Arange(plan, toFront);
}

void TWClass_Graphic::SITEPLAN_BreakOff(TW_Borlex& plan)
{
    const IBorlexSections& sections = IBorlexSections::Current();
    // Read first, as in SECTION_BreakOff, so that the layers are known from the time when the plan
    // was still attached. Here the layer marks are cleared before the plan is broken off, not
    // after.
    const std::vector<uint8_t> layerNumbers = sections.LayerNumbers(plan);
    if (TWClass_Layers* layers = Layers()) {
        for (const uint8_t number : layerNumbers)
            if (TWClass_Layer* layer = layers->ByNumber(number))
                layer->SetSitePlanLayer(false);
    }
    sections.BreakOff(plan, *this);
    RequestRedraw();
}

bool TWClass_Graphic::SITEPLAN_HasSubSitePlanObjects() const
{
    const IBorlexSections& sections = IBorlexSections::Current();
    for (const TW_Borlex* plan : SubSitePlans())
        if (sections.HasObjects(*plan))
            return true;
    return false;
}

// Appends to whatever the list already holds: the master's name first, then those of the sub
// plans. Plans without a name are left out and equal names are kept, so an index in the list
// cannot be used as the index of a plan.
void TWClass_Graphic::SITEPLAN_AddNames(QStringList& list) const
{
    const IBorlexSections& sections = IBorlexSections::Current();
    if (const TW_Borlex* master = MasterSitePlan()) {
        if (const QString name = sections.SitePlanName(*master); !name.isEmpty())
            list.append(name);
    }
    for (const TW_Borlex* plan : SubSitePlans()) {
        if (const QString name = sections.SitePlanName(*plan); !name.isEmpty())
            list.append(name);
    }
}

TW_Borlex* TWClass_Graphic::SITEPLAN_FindByName(const QString& name) const
{
    const IBorlexSections& sections = IBorlexSections::Current();
    // A plan without a name is never the one asked for.
    if (name.isEmpty())
        return nullptr;
    // "North" and "NORTH" count as the same name. If several plans match, the master is returned
    // before a sub plan and an earlier sub plan before a later one.
    auto matches = [&](const TW_Borlex& plan) {
        return sections.SitePlanName(plan).compare(name, Qt::CaseInsensitive) == 0;
    };
    if (TW_Borlex* master = MasterSitePlan(); master && matches(*master))
        return master;
    for (TW_Borlex* plan : SubSitePlans())
        if (matches(*plan))
            return plan;
    return nullptr;
}

// True only if the page took a new size. Unlike SECTION_AdaptPageSize this goes on to the
// projection even when no paper fits.
bool TWClass_Graphic::SITEPLAN_AdaptPageSize()
{
    const IBorlexSections& sections = IBorlexSections::Current();
    TW_Borlex* master = MasterSitePlan();
    TSitePlanPageRequest request;
    if (!master || !sections.SitePlanPageRequest(*master, request))
        return false;
    bool changed = false;
    // The page has to reach from its own origin to the far edge of the plan, so the offset is
    // added to the size: a plan 5000 long placed at 300 asks for a width of 5300.
    if (request.KonfigurePage)
        changed = TWGraphicSectionsDetail::AdaptPage(*this, request.XPosition + request.PlanLength,
                                                     request.YPosition + request.PlanHeight) ==
                  TWGraphicSectionsDetail::TPageFit::Changed;
    if (request.KonfigureProjection) {
        TWClass_GraphicPage* page = Page();
        if (TWClass_ProjectionParams* projection = page ? page->GetProjectionParams() : nullptr) {
            // The paper position and the world position describe the same point. It is the corner
            // with the smallest X and the largest Y, because X runs to the right and Y does not
            // run down: from there the plan spreads to the right and downwards on the paper.
            projection->SetPaperPosX(request.XPosition);
            projection->SetPaperPosY(request.YPosition);
            projection->SetWorldPosX(request.FinalMinX * 100);
            projection->SetWorldPosY(request.FinalMaxY * 100);
            // Both axes get the same value, so the plan is not distorted. A MapScale of 500 gives
            // 5.
            projection->SetScaleX(request.MapScale / 100);
            projection->SetScaleY(request.MapScale / 100);
            projection->SetXDirectionRight(true);
            projection->SetYDirectionDown(false);
            // Switched on after position, scale and directions have been set.
            projection->SetUseProjection(true);
        }
    }
    return changed;
}

void TWClass_Graphic::SITEPLAN_AssignScaleSelector(const TW_Borlex& plan)
{
    using namespace TWGraphicSectionsDetail;
    const IBorlexSections& sections = IBorlexSections::Current();
    TSitePlanPageRequest request;
    sections.SitePlanPageRequest(plan, request);
    // The window is told to refresh its property data only if the hook reports that a selector was
    // changed.
    if (sections.AssignScaleSelector(*this, request))
        Notify(IBorlexGraphicNotify::ElementsMoved, PropertyDataScaleSelector);
}

// --- Section tool ------------------------------------------------------------------------------------

TGO_SectionTool& TWClass_Graphic::SectionTool()
{
    // Made on the first call and kept from then on. The const methods cannot make it and test
    // FSectionTool for null instead.
    if (!FSectionTool)
        FSectionTool = std::make_unique<TGO_SectionTool>();
    return *FSectionTool;
}

// The tool object itself stays, so a reference obtained from SectionTool() remains valid over a
// reset.
void TWClass_Graphic::ResetSectionTool()
{
    SectionTool().Reset();
}

bool TWClass_Graphic::SectionToolStarted() const
{
    // No tool yet means not started; the question does not create one.
    return FSectionTool && FSectionTool->ToolStarted;
}

void TWClass_Graphic::SetSectionToolStarted(bool started)
{
    SectionTool().ToolStarted = started;
}

void TWClass_Graphic::FindSectionToolLayer(const QPoint& pagePoint, bool shift)
{
    using namespace TWGraphicSectionsDetail;
    // Comes before the check for objects, so no update area of an earlier search is left behind
    // even when there is nothing to look through.
    ClearUpdRectNew();
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    const IBorlexLogColumns& logs = IBorlexLogColumns::Current();
    TGO_SectionTool& tool = SectionTool();
    // Goes through the top-level groups and their direct children. Logs that lie deeper are not
    // reached.
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* group = dynamic_cast<TWClass_GraphicGroup*>(objects->ElementAt(i));
        if (!group)
            continue;
        for (qsizetype c = 0; c < group->ChildCount(); ++c) {
            TWClass_GraphicElementar* child = group->ChildAt(c);
            // The kind is tested first, which also rules out a null child before it is
            // dereferenced. The break leaves only the inner loop: one log per group may answer,
            // and the remaining groups are still asked.
            if (KindOf(child) == WLOT_DrawLog &&
                logs.FindSectionToolLayer(*child, tool, Page(), pagePoint, shift))
                break;
        }
    }
}

// Adds four handles for each picked item, one on each corner of its rectangle. The shapes are
// appended, so those already collected by the caller stay.
void TWClass_Graphic::ShowSelectedSectionToolLayers(int32_t markerSize,
                                                    std::vector<TGraphicFeedbackShape>& shapes) const
{
    if (!FSectionTool)
        return;
    for (qsizetype i = 0; i < FSectionTool->Count(); ++i) {
        const TWRect& r = FSectionTool->Item(i)->RightInfo.RightRect;
        for (const QPoint corner : {QPoint(r.Left, r.Top), QPoint(r.Right, r.Top), QPoint(r.Left, r.Bottom),
                                    QPoint(r.Right, r.Bottom)}) {
            TGraphicFeedbackShape mark;
            mark.Kind = TGraphicFeedbackShape::Handle;
            // The marker size is half the side of the square. With 3, a corner at (100, 200) gives
            // a mark from (97, 197) to (103, 203).
            mark.Rect = TWRect{corner.x() - markerSize, corner.y() - markerSize, corner.x() + markerSize,
                               corner.y() + markerSize};
            shapes.push_back(mark);
        }
    }
}

// Turns the picked items of the section tool into a polyline on the active layer, selects it and
// stores the step. Without a tool, or with fewer than two picked items, it returns null and
// changes nothing.
TWClass_GraphicElementar* TWClass_Graphic::UI_AddSectionToolPoly(const TWClass_SignOutLine& style)
{
    using namespace TWGraphicSectionsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects || !FSectionTool || FSectionTool->Count() < 2)
        return nullptr;
    // The polyline is in the element list from this call on, before it has any points. That is why
    // a failure further down frees it there and then passes the exception on.
    auto* polyline = objects->AddClassToCollection<TWClass_DrawPolyLine>();
    try {
        TWClass_GraphicBasic* basic = polyline->Basic();
        basic->SetLayer(ActLayer());
        basic->SetStyle(uint16_t(basic->Style() | TWClass_GraphicElementar::StyleFixed));
        FSectionTool->FillPolyPoints(Page(), *polyline->PolyPoints());
        if (TWClass_SignOutLine* own = polyline->GetSignOutLine())
            own->AssignClass(&style);
        // The extents depend on the points and the line style, so this follows both.
        polyline->SetExtention();
        TWO_DeviceContext information(nullptr);
        // Without a screen context the calculation uses one made without a device.
        polyline->CalcDraw(UIScreenDC ? *UIScreenDC : information);
    } catch (...) {
        objects->FreeI(polyline);
        throw;
    }
    // Marking, selecting and storing wait until the polyline is complete, so a failed one leaves
    // no trace in the selection or in the stored steps.
    MarkChanged();
    SetSelectionToThis(polyline);
    StoreToBackStream(polyline->GetUserClassName() + u' ', TextDraw, false);
    return polyline;
}

// --- Layer preview -----------------------------------------------------------------------------------

bool TWClass_Graphic::LayerPreviewRunning()
{
    // The count belongs to the program and not to one graphic, so a change running in another
    // graphic gives true as well.
    return TWGraphicSectionsDetail::LayerPreviewsRunning() > 0;
}

// Replaces the whole content of this graphic by the preview: a background rectangle and a single
// frame that holds a log. Without an element list or page parameters nothing is removed.
void TWClass_Graphic::LayerPreview_Prepare()
{
    using namespace TWGraphicSectionsDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    TWClass_GraphicPage* page = Page();
    TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    if (!objects || !params)
        return;
    // The selection refers to elements that the next call removes, so it has to be given up first.
    ClearSelection();
    objects->Clear();
    params->SetPageSizeX(LayerPreviewWidth);
    params->SetPageSizeY(LayerPreviewHeight);

    auto* background = objects->AddClassToCollection<TWClass_DrawRectangle>();
    background->SetElementPosition(0, -5, LayerPreviewWidth, LayerPreviewHeight + 4);
    background->Basic()->SetLayer(ActLayer());
    background->Basic()->SetAnchorType(at_Center);
    if (TWClass_SignOutLine* fill = background->GetSignOutLine()) {
        fill->SetSolidSingleColor(PreviewBackground);
        if (TWClass_Line* outline = fill->OutLine())
            outline->SetStyle(0);
    }

    auto* frame = objects->AddClassToCollection<TWClass_SObjectFrame>();
    frame->SetElementPosition(0, 0, LayerPreviewWidth, LayerPreviewWidth);
    frame->Basic()->SetLayer(ActLayer());
    frame->Basic()->SetAnchorType(at_Center);
    // The layer column comes from the logs subsystem; without it the frame stays empty.
    std::unique_ptr<TW_Borlex> made;
    // If the class is not registered, made stays empty, the cast below gives null and the frame is
    // left without a log. The later preview methods check for that.
    if (TW_ClassRegistry::Current().IsRegistered(ClassDrawLog))
        made = TW_ClassRegistry::Current().CreateClassByNumber(ClassDrawLog);
    if (auto* log = dynamic_cast<TWClass_GraphicElementar*>(made.get())) {
        // Ownership changes hands in two steps: made lets go, and a pointer of the element type
        // carries the object into the frame. Without the release both would delete it. The raw
        // pointer stays usable for the settings below because the frame now holds the object.
        made.release();
        frame->AddElement(std::unique_ptr<TWClass_GraphicElementar>(log));
        log->SetElementPosition(15, 0, LayerPreviewWidth, LayerPreviewWidth);
        log->Basic()->SetLayer(ActLayer());
        log->Basic()->SetAnchorType(at_Center);
    }
    RenumberElements();
    CalcAllDraw();
}

// Returns the template, or null with the reason in message; after a success message is empty. A
// missing file and a std::exception while loading both end this way, so the caller can go on
// without a template.
std::unique_ptr<TWClass_Graphic>
TWClass_Graphic::LayerPreview_LoadTemplate(const QString& systemLibraryFolder, QString& message)
{
    using namespace TWGraphicSectionsDetail;
    message.clear();
    // An empty folder is not searched and is treated like a file that was not found.
    const QString fileName = systemLibraryFolder.isEmpty()
                                 ? QString()
                                 : Ext_FindSystemLibraryFile(systemLibraryFolder, LayerPreviewTemplate);
    if (fileName.isEmpty()) {
        message = LocalizedStringFmt(TextNoPreviewTemplate, {TWVariant(LayerPreviewTemplate)});
        return nullptr;
    }
    auto preview = CreateRoot<TWClass_Graphic>();
    try {
        preview->LoadFromFileExt(fileName, nullptr);
    } catch (const std::exception& error) {
        // The general sentence comes first and the messages of the failed load follow, each on its
        // own line. The partly loaded graphic is freed on return.
        QStringList lines;
        GetErrorMessages(error, lines);
        lines.prepend(LocalizedStringFmt(TextNoPreviewTemplate, {TWVariant(QFileInfo(fileName).fileName())}));
        message = lines.join(u'\n');
        return nullptr;
    }
    return preview;
}

// Takes the library folder from the configuration. Without a configuration the folder is empty,
// which costs the preview its template and puts a message on ExceptionStack, but does not stop the
// initialisation.
void TWClass_Graphic::LayerPreview_Init(const TWClass_BorlexObject& object,
                                        const QString& drawTableDescriptor, int32_t translationId)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString folder =
        config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
    LayerPreview_Init(object, drawTableDescriptor, translationId, folder);
}

void TWClass_Graphic::LayerPreview_Init(const TWClass_BorlexObject& object,
                                        const QString& drawTableDescriptor, int32_t translationId,
                                        const QString& systemLibraryFolder)
{
    using namespace TWGraphicSectionsDetail;
    QString message;
    // Has to live until the end of the method, because templateLog points into this graphic.
    const std::unique_ptr<TWClass_Graphic> preview = LayerPreview_LoadTemplate(systemLibraryFolder, message);
    if (!message.isEmpty())
        ExceptionStack.append(message);
    const TWClass_GraphicElementar* templateLog = nullptr;
    // Picks the template's log named after the draw table; an empty descriptor takes the first
    // log. No template, no frame or no such log leaves templateLog null, and the setup below is
    // called with that.
    if (const TWClass_SObjectFrame* templateFrame = preview ? FirstSingleFrame(*preview) : nullptr)
        templateLog = FrameLog(*templateFrame, drawTableDescriptor);

    TWClass_SObjectFrame* frame = FirstSingleFrame(*this);
    if (!frame)
        return;
    if (TWClass_ScaleParams* scale = frame->INFO_GetScaleParams()) {
        scale->SetAutoScale(false);
        scale->SetScale(100);
    }
    const QString objectType = object.ObjectDescriptor();
    if (TWClass_GraphicElementar* log = FrameLog(*frame))
        IBorlexLogColumns::Current().LayerPreviewInit(*log, objectType, drawTableDescriptor, templateLog,
                                                      translationId);
    // Drops the object of an earlier call, so that DATA_FirstObject() in LayerPreview_Change finds
    // the new one.
    frame->DATA_ReleaseObjects();
    try {
        // The frame gets an object of its own, set up with the ids and type definitions of the
        // given one. The object passed in is only read.
        auto runtime = CreateRoot<TWClass_BorlexObject>();
        // An object without its type's definitions gives the preview no object.
        if (const TWClass_ObjectTypeDefinitions* definitions = object.ReadObjectTypeDefinitions()) {
            runtime->RUNTIME_Initialisation(object.ProjectID(), object.ObjectID(), *definitions, objectType);
            // The frame takes over the object here, so runtime is empty afterwards. Connecting
            // follows because the draw elements are linked to what the frame holds by then.
            frame->DATA_SetDataObject(std::move(runtime), UnitSystemName());
            frame->DATA_ConnectToDrawElements();
        }
    } catch (const std::exception& error) {
        // The failure may come after the frame has taken the object. Releasing it brings the frame
        // back to the state without data, in which LayerPreview_Change returns at once.
        frame->DATA_ReleaseObjects();
        ExceptionStack.append(GetErrorMessageText(error, true));
    }
    // Also reached after a failure, so the preview is calculated with or without data.
    CalcAllDraw();
}

QString TWClass_Graphic::LayerPreview_GetMacro(int32_t translationId)
{
    using namespace TWGraphicSectionsDetail;
    const TWClass_SObjectFrame* frame = FirstSingleFrame(*this);
    TWClass_GraphicElementar* log = frame ? FrameLog(*frame) : nullptr;
    if (!log)
        return QString();
    const IBorlexLogColumns& logs = IBorlexLogColumns::Current();
    // Set before the text is read, so that the macro belongs to the asked translation. The log
    // keeps this setting after the call.
    logs.SetLogTextTranslation(*log, translationId);
    return logs.LogTextMacro(*log);
}

// Hands the preview's own object and the source object to the log hook and then rebuilds the
// picture. It does nothing until LayerPreview_Init has given the frame an object and the frame
// holds a log.
void TWClass_Graphic::LayerPreview_Change(TWClass_BorlexObject* sourceObject,
                                          const QString& dataTableDescriptor, int32_t translationId,
                                          int32_t recordIndex, TW_Borlex* groundDescriptionLayers,
                                          const QString& drawTableDescriptor)
{
    using namespace TWGraphicSectionsDetail;
    TWClass_SObjectFrame* frame = FirstSingleFrame(*this);
    const TWClass_LoadedBorlexObject* loaded = frame ? frame->DATA_FirstObject() : nullptr;
    TWClass_BorlexObject* dataObject = loaded ? loaded->LoadedObject() : nullptr;
    TWClass_GraphicElementar* log = frame ? FrameLog(*frame) : nullptr;
    if (!dataObject || !log)
        return;
    // Lives to the end of the method, so LayerPreviewRunning() is true during the hook call and
    // the drawing alike. It comes after the early return, where no change takes place.
    const TLayerPreviewRunning running;
    const IBorlexLogColumns& logs = IBorlexLogColumns::Current();
    logs.SetLogTextTranslation(*log, translationId);
    // The divisor 100.0 keeps the fraction: a page height of 352 passes on 3.5.
    logs.LayerPreviewChange(*dataObject, sourceObject, dataTableDescriptor, (GetPageSizeY() - 2) / 100.0,
                            recordIndex, groundDescriptionLayers, drawTableDescriptor);
    // The pictures of the frame are renewed first, so that the calculation of the whole graphic
    // works with the changed data.
    frame->CALC_CreateAllPictures();
    CalcAllDraw();
}
