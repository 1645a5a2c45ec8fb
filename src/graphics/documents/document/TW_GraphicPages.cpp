// The pages of a graphic document, the calculation of all its elements and the assignment of the
// objects of the object manager or of a query result to its object frames.

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/hooks/IBorlexGraphicNotify.h"
#include "graphics/elements/base/IBorlexGraphicWOMNodes.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_GraphicLayoutOverviewConfig.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/portal/TW_WLGraphicPortalConfig.h"
#include "graphics/elements/portal/TW_WLGraphicWebConfig.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TTableTypeSet.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace TWGraphicPagesDetail {

// Identifies a localized text: AssignWOMObjects hands it to the progress scope and, for
// multi-object frames, looks it up as the action text.
constexpr uint16_t TextRecalculation = 1494;
// The table type of an object's general (master) data.
constexpr uint16_t GeneralDataTableType = 1;
// Items of a project entry of a query result that is not a full project parameter object.
constexpr uint8_t ProjectIDItem = 1;
constexpr uint8_t ProjectDatabaseItem = 7;

// Gives 0 for a null element or one without basic data, so the frame collectors can pass list
// entries in without testing them first.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : 0;
}

// The element and every element inside it, at any depth, in drawing order.
void ForEachAtAnyDepth(TWClass_GraphicObjects* objects,
                       const std::function<void(TWClass_GraphicElementar&)>& visit)
{
    // This also ends the recursion when GroupChildren returns a null list.
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        // A group comes before its contents: for a group G holding A and B, followed by C, the
        // visits run G, A, B, C.
        visit(*element);
        ForEachAtAnyDepth(TWClass_GraphicObjects::GroupChildren(element), visit);
    }
}

// The top-level object frames of one kind (single- or multi-object), in order.
std::vector<TWClass_GraphicGroup*> TopLevelFrames(const TWClass_Graphic& graphic, TWL_OType kind)
{
    // Groups are not searched, so a frame nested in one is not found. The pointers are borrowed
    // from the graphic and must not outlive its elements. Callers that use front() rely on the
    // list order being kept.
    std::vector<TWClass_GraphicGroup*> frames;
    const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects)
        return frames;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (KindOf(element) != kind)
            continue;
        if (auto* frame = dynamic_cast<TWClass_GraphicGroup*>(element))
            frames.push_back(frame);
    }
    return frames;
}

// Every top-level frame of either kind.
std::vector<TWClass_GraphicGroup*> AllTopLevelFrames(const TWClass_Graphic& graphic)
{
    // A single pass keeps the order in which single- and multi-object frames are mixed. Joining
    // two results of TopLevelFrames would put all frames of one kind first.
    std::vector<TWClass_GraphicGroup*> frames;
    const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects)
        return frames;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        const uint16_t kind = KindOf(element);
        if (kind != WLOT_SObjectFrame && kind != WLOT_MObjectFrame)
            continue;
        if (auto* frame = dynamic_cast<TWClass_GraphicGroup*>(element))
            frames.push_back(frame);
    }
    return frames;
}

// Runs the closing work when it goes, also after a failure.
class TFinally
{
public:
    // The work runs when the scope ends, so anything it captures by reference has to be declared
    // before the guard.
    explicit TFinally(std::function<void()> work) : FWork(std::move(work)) {}
    ~TFinally()
    {
        // A destructor is noexcept by default: an exception leaving it would end the program
        // through std::terminate, so a failure of the closing work stops here.
        try {
            FWork();
        } catch (...) {
            // The failure that ended the work is the one the caller hears of.
        }
    }
    // A copy would run the closing work a second time.
    TFinally(const TFinally&) = delete;
    TFinally& operator=(const TFinally&) = delete;

private:
    std::function<void()> FWork;
};

TWClass_Databases* RegisteredDatabases()
{
    TWClass_BorlexApplication* application = BorlexApplication();
    return application ? application->Databases() : nullptr;
}

// The database of a project entry of the result, opened when needed; none without one.
TWClass_Database* ProjectDatabase(TW_Borlex& entry)
{
    TWClass_Databases* databases = RegisteredDatabases();
    if (!databases)
        return nullptr;
    if (auto* project = dynamic_cast<TWClass_ProjectParams*>(&entry))
        return databases->ProjectDatabaseNeeded(*project, 0);
    // An entry of another type still carries the project ID and database name. They go into
    // temporary project parameters that are destroyed on return; nothing else of the entry reaches
    // the lookup.
    auto standIn = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    standIn->SetPrjID(entry.GetPVString(ProjectIDItem));
    standIn->SetPrjDatabaseName(entry.GetPVString(ProjectDatabaseItem));
    return databases->ProjectDatabaseNeeded(*standIn, 0);
}

// The overview condition of the layout for one object: its macros take the object's general data
// (values as stored, texts in apostrophes). A condition that cannot be evaluated accepts.
bool MeetsOverviewCondition(const TWClass_Graphic& graphic, TWClass_Database& database,
                            const QString& projectID, int32_t locationID)
{
    const auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    const TWClass_GraphicLayoutOverviewConfig* overview = config ? config->LayoutOverviewConfig() : nullptr;
    // Without an enabled overview configuration and a condition text every object is accepted,
    // before any data is loaded from the database.
    if (!config || !config->LayoutOverviewConfiguration() || !overview ||
        overview->ObjectCondition().isEmpty())
        return true;
    TPJO_Database* physical = database.WDODatabase();
    // A missing physical database is an error, not an acceptance. This check, the loading and the
    // macro translation stand outside the try block below, so their failures reach the caller of
    // the assignment.
    if (!physical)
        throw EBorlexError::CreateRes(2014);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TObjectDatabaseAccess(*physical, &database)
        .OBJECT_LoadData(*object, projectID, locationID, MakeTableTypeSet({GeneralDataTableType}), {});
    const QString formula = object->TRANSLATE_GeneralData(overview->ObjectCondition(), 0,
                                                          TSVO_TransOpts(TSVO_TransOpt::to_WithOutReformat) |
                                                              TSVO_TransOpt::to_StringInApostroph);
    try {
        // Only the evaluation is guarded: a faulty condition shows the object rather than silently
        // dropping it from the layout.
        return EvaluateConditionFormula(formula);
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace TWGraphicPagesDetail

// --- Page size ------------------------------------------------------------------------------------

int32_t TWClass_Graphic::GetPageSizeX() const
{
    // Without a page or page parameters the size is 0, which PORTAL_GetLinkMapFullPage takes as a
    // page with nothing to map.
    const TWClass_GraphicPage* page = Page();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    return params ? params->PageSizeX() : 0;
}

int32_t TWClass_Graphic::GetPageSizeY() const
{
    const TWClass_GraphicPage* page = Page();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    return params ? params->PageSizeY() : 0;
}

// Asks the top-level elements whether they can follow the change from the old to the current size
// of the page parameters, and changes nothing itself. The new size must therefore already be set.
// The first refusal decides; without parameters or elements nothing can refuse. SetNewPage does
// not repeat this check.
bool TWClass_Graphic::CanSetNewPage() const
{
    const TWClass_GraphicPage* page = Page();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!params || !objects)
        return true;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (element && !element->PageSizeCanChange(params->OldPageSizeX, params->OldPageSizeY,
                                                   params->PageSizeX(), params->PageSizeY()))
            return false;
    }
    return true;
}

// Expects the page parameters to hold the new size as the current one and the size the elements
// were last laid out for as the old one. Without parameters nothing happens.
void TWClass_Graphic::SetNewPage()
{
    TWClass_GraphicPage* page = Page();
    TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    if (!params)
        return;
    const int32_t oldX = params->OldPageSizeX;
    const int32_t oldY = params->OldPageSizeY;
    const int32_t newX = params->PageSizeX();
    const int32_t newY = params->PageSizeY();
    if (TWClass_GraphicObjects* objects = GraphicObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            if (TWClass_GraphicElementar* element = objects->ElementAt(i))
                element->PageSizeChanged(oldX, oldY, newX, newY);
        }
    }
    // The web configuration of the portal keeps its own reaction to the page size and is not among
    // the graphic's elements, so it is told separately. Each step on the way to it may be missing.
    const auto* config = ChildAs<TWClass_GraphicExtConfig>(PropGraphicExtConfig);
    const TWClass_WLGraphicPortalConfig* portal = config ? config->WLGraphicPortalConfig() : nullptr;
    if (TWClass_WLGraphicWebConfig* web = portal ? portal->WebConfig() : nullptr)
        web->PageSizeChanged(oldX, oldY, newX, newY);
    // The old size catches up only after everyone has been told. After a change in width from 210
    // to 297, a further call would pass 297 and 297, so the same change is not applied twice.
    params->OldPageSizeX = newX;
    params->OldPageSizeY = newY;
    // The recalculation has to follow the notifications, because it works on the elements as
    // adapted to the new size.
    CalcAllDraw();
    IsBadGraph = true;
    W4_CoordChangedUnknown();
}

// Sets a new size and applies it at once. The current size must be saved as the old one before it
// is overwritten: going from 210 x 297 to 297 x 420, SetNewPage() then reads 210 x 297 as old and
// 297 x 420 as new.
void TWClass_Graphic::SetNewPage(int32_t newPageSizeX, int32_t newPageSizeY)
{
    TWClass_GraphicPage* page = Page();
    TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    if (!params)
        return;
    params->OldPageSizeX = params->PageSizeX();
    params->OldPageSizeY = params->PageSizeY();
    params->SetPageSizeX(newPageSizeX);
    params->SetPageSizeY(newPageSizeY);
    SetNewPage();
}

// --- Calculation ----------------------------------------------------------------------------------

void TWClass_Graphic::CalcAllDraw(TWO_DeviceContext& calcDC, bool calcAfterLoad)
{
    W4_UpdRectNew = TWRect();
    if (calcAfterLoad)
        AddGraphicState(gsta_InFirstCalculation);
    // Set up before the first return and before the loop, so the calculation state is removed and
    // SetGRLPagesC runs even when there are no elements or an element throws.
    TWGraphicPagesDetail::TFinally finish([this] {
        RemoveGraphicState(gsta_InFirstCalculation);
        SetGRLPagesC();
    });
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        if (!calcAfterLoad) {
            // Outside loading, a failing element ends the whole calculation and the exception goes
            // to the caller. After loading, the messages of each failing element are collected in
            // ExceptionStack and the loop goes on.
            element->CalcDraw(calcDC);
            continue;
        }
        try {
            element->CalcDraw(calcDC);
        } catch (const std::exception& e) {
            // A loaded layout with one faulty element still opens; the user reads why afterwards.
            QStringList lines;
            GetErrorMessages(e, lines);
            ExceptionStack.append(lines);
        }
    }
}

// Calculates with a temporary device context built without a handle. Since this is not a
// calculation after loading, the first element that fails raises its exception here.
void TWClass_Graphic::CalcAllDraw()
{
    TWO_DeviceContext information(nullptr);
    CalcAllDraw(information, false);
}

void TWClass_Graphic::ClearScreenBuffers()
{
    TWGraphicPagesDetail::ForEachAtAnyDepth(
        GraphicObjects(), [](TWClass_GraphicElementar& element) { element.ClearScreenBuffer(); });
}

void TWClass_Graphic::CountLayerElements()
{
    std::array<int32_t, 256> counts{};
    // One walk counts for all layers at once. Groups count as well as their contents: a group on
    // layer 2 with two elements on layer 3 adds one to layer 2 and two to layer 3.
    TWGraphicPagesDetail::ForEachAtAnyDepth(GraphicObjects(), [&counts](TWClass_GraphicElementar& element) {
        if (const TWClass_GraphicBasic* basic = element.Basic())
            ++counts[basic->Layer()];
    });
    TWClass_Layers* layers = Layers();
    if (!layers)
        return;
    for (qsizetype i = 0; i < layers->Count(); ++i) {
        // Layers without elements are written too, so a count from an earlier call falls back to
        // 0.
        if (TWClass_Layer* layer = layers->LayerAt(i))
            layer->ObjCount = counts[layer->Number()];
    }
}

// --- Link map -------------------------------------------------------------------------------------

void TWClass_Graphic::TLinkMapItemsDeleter::operator()(TWClass_LinkMapItems* items) const
{
    // The delete stands where the complete type is included, so its destructor is known.
    delete items;
}

// Creates the list on first use and returns the same one afterwards. The graphic stays its owner;
// callers must not delete it.
TWClass_LinkMapItems* TWClass_Graphic::LinkMapItems()
{
    if (!FLinkMapItems)
        FLinkMapItems.reset(CreateRoot<TWClass_LinkMapItems>().release());
    return FLinkMapItems.get();
}

void TWClass_Graphic::PORTAL_GetLinkMapFullPage()
{
    TWClass_LinkMapItems* items = LinkMapItems();
    // Emptied before the checks below, so a graphic whose portal is off or whose page has no size
    // ends with an empty map instead of the areas of an earlier call.
    items->FreeAll();
    const int32_t width = GetPageSizeX();
    const int32_t height = GetPageSizeY();
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!PortalEnabled() || !objects || width <= 0 || height <= 0)
        return;
    // Page units on both sides: the window finds the area under the mouse in page coordinates.
    const TWO_System world(0, 0, width, height, 0, 0, width, height, true, Center);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            element->PORTAL_GetLinkMap(world, *items);
    }
}

// --- Data assignment ------------------------------------------------------------------------------

void TWClass_Graphic::SetQueryResultToLayout(TW_Borlex* queryResult)
{
    using namespace TWGraphicPagesDetail;
    // Only the first frame of each kind receives the result. Other frames keep what they show,
    // unlike in SetObjectToFirstFrame, which clears all of them beforehand.
    for (TWL_OType kind : {WLOT_SObjectFrame, WLOT_MObjectFrame}) {
        const std::vector<TWClass_GraphicGroup*> frames = TopLevelFrames(*this, kind);
        if (!frames.empty())
            frames.front()->DATA_ConnectDataClassCalc(queryResult, nullptr, 0);
    }
}

void TWClass_Graphic::DATA_ClearObjects()
{
    using namespace TWGraphicPagesDetail;
    // Emptying frames is not to count as a change of the document, so the flag is saved by value
    // here and put back last, after whatever the clearing and SetGRLPagesC may set.
    const bool wasChanged = IsBadGraph;
    TFinally finish([this, wasChanged] {
        SetGRLPagesC();
        IsBadGraph = wasChanged;
    });
    for (TWClass_GraphicGroup* frame : AllTopLevelFrames(*this))
        frame->DATA_Clear(false);
}

void TWClass_Graphic::SetObjectToFirstFrame(TW_Borlex* object)
{
    using namespace TWGraphicPagesDetail;
    const bool wasChanged = IsBadGraph;
    // Runs even when connecting the object fails. The flag is restored as the last step so that
    // the refreshing calls before it cannot leave the graphic marked as changed.
    TFinally finish([this, wasChanged] {
        RefreshStatusBarText();
        W4_CoordChangedUnknown();
        SetGRLPagesC();
        IsBadGraph = wasChanged;
    });
    // All frames are cleared first, so after the call no frame but the first of each kind can
    // still show an earlier object.
    for (TWClass_GraphicGroup* frame : AllTopLevelFrames(*this))
        frame->DATA_Clear(false);
    for (TWL_OType kind : {WLOT_SObjectFrame, WLOT_MObjectFrame}) {
        const std::vector<TWClass_GraphicGroup*> frames = TopLevelFrames(*this, kind);
        if (!frames.empty())
            frames.front()->DATA_ConnectDataClassCalc(object, nullptr, 0);
    }
}

// Gives the largest number of objects a multi-object frame shows per page, or 0 when the result
// must not be split. One frame with a count of 0 is enough for that, since a page would withhold
// objects from it: counts of 4 and 6 give 6, counts of 4 and 0 give 0.
int32_t TWClass_Graphic::MFramePageObjectCount() const
{
    using namespace TWGraphicPagesDetail;
    int32_t pageObjects = 0;
    for (TWClass_GraphicGroup* frame : TopLevelFrames(*this, WLOT_MObjectFrame)) {
        const auto* multi = dynamic_cast<const TWClass_MObjectFrame*>(frame);
        const int32_t count = multi ? multi->PageObjectCount() : 0;
        if (count == 0)
            return 0;
        pageObjects = std::max(pageObjects, count);
    }
    return pageObjects;
}

// Fills the frames from the zero-based startIndex on and records paging and checking figures in
// the page information. If the graphic has multi-object frames, only those are filled and the
// method returns before the single-object part. Frames that get their data through the node are
// served by their own query instead of the result.
void TWClass_Graphic::AssignWOMObjects(TW_Borlex* node, TWClass_WQResult* queryResult, QString& resultText,
                                       bool allowAssignStartObjectOnly, int32_t startIndex)
{
    using namespace TWGraphicPagesDetail;
    TWClass_GraphicPage* page = Page();
    if (!page)
        return;
    TPageInformation& info = page->PageInformation;
    const std::vector<TWClass_GraphicGroup*> singleFrames = TopLevelFrames(*this, WLOT_SObjectFrame);
    const std::vector<TWClass_GraphicGroup*> multiFrames = TopLevelFrames(*this, WLOT_MObjectFrame);
    TWClass_WQResultObjects* objects = queryResult ? queryResult->Objects() : nullptr;
    const int32_t objectCount = objects ? int32_t(objects->Count()) : 0;
    const int32_t frameCount = SingleFrameCount();

    info.Tiled_SingleFrameCount = frameCount;
    info.Tiled_WOMObjectCount = objectCount;
    info.Tiled_ObjectStartIndex = startIndex;
    if (frameCount > 0) {
        // Rounds up: 10 objects in 4 frames give (10 - 1) / 4 + 1 = 3 pages, and a start index of
        // 4 lies on page 4 / 4 + 1 = 2. The multi-object part below replaces these values when it
        // pages.
        info.Tiled_MaxPageCount = (objectCount - 1) / frameCount + 1;
        info.Tiled_CurrentPage = startIndex / frameCount + 1;
    }
    info.QVPrint_CheckedWOMObjects = 0;
    info.QVPrint_ValidWOMObjects = 0;
    // -1 stands for no accepted object yet; findNextValid tests for it to record the first one
    // only.
    info.QVPrint_FirstValidWOMObject = -1;

    TWClass_WQSingleQuery* query =
        node ? IBorlexGraphicWOMNodes::Current().ParentSingleQuery(*node) : nullptr;
    const bool wasChanged = IsBadGraph;
    TProgressActionScope progress(TextRecalculation, 0, true);
    // Declared after the progress scope and so destroyed before it: SetGRLPagesC still runs within
    // the progress display, also after a cancellation.
    TFinally finish([this] { SetGRLPagesC(); });

    if (HasMFrames()) {
        // Frames whose elements name objects 1 to k show a page of k objects from startIndex on;
        // frames that show every object take the whole result.
        const int32_t pageObjects = MFramePageObjectCount();
        // Owns the reduced copy, if one is made. As connected may point to it, it has to live
        // until the frames are connected and the names are collected.
        std::unique_ptr<TW_Borlex> window;
        TWClass_WQResult* connected = queryResult;
        if (pageObjects > 0 && objects) {
            // With 10 objects, 4 per page and a start index of 8, first is 8 and end is 10: the
            // page shows the last two objects and is page 8 / 4 + 1 = 3 of 3. The clamp keeps a
            // start index outside the result from reaching beyond it.
            const int32_t first = std::clamp(startIndex, 0, objectCount);
            const int32_t end = std::min(objectCount, first + pageObjects);
            // A copy is made only when objects have to be left out. The removal works on that
            // copy, so the caller's result keeps all its objects.
            if (first > 0 || end < objectCount) {
                window = queryResult->CreateCopy();
                connected = static_cast<TWClass_WQResult*>(window.get());
                TWClass_WQResultObjects* kept = connected->Objects();
                // Runs backwards because removing an entry moves up those behind it; going
                // forwards would skip entries and miss the intended indexes.
                for (int32_t i = objectCount - 1; i >= 0; --i)
                    if (i < first || i >= end)
                        kept->AtFree(i);
            }
            info.Tiled_SingleFrameCount = pageObjects;
            info.Tiled_MaxPageCount = objectCount > 0 ? (objectCount - 1) / pageObjects + 1 : 0;
            info.Tiled_CurrentPage = first / pageObjects + 1;
            // The overview condition is not evaluated for multi-object frames, so every object of
            // the page counts as both checked and valid.
            info.QVPrint_CheckedWOMObjects = end - first;
            info.QVPrint_ValidWOMObjects = end - first;
            info.QVPrint_FirstValidWOMObject = end > first ? first : -1;
        }
        ProgressAction_SetMax(objectCount);
        ProgressAction_SetActionTxtInc(LocalizedString(TextRecalculation));
        SetActiveGraphPage(1);
        for (TWClass_GraphicGroup* frame : multiFrames) {
            if (UserAbortRequested())
                RaiseUserCancelled();
            // Such a frame gets its own data: its master query has to run before its elements are
            // connected and calculated, and the passed result is not used for it.
            if (frame->DATA_CheckConnectWOMDB(node)) {
                frame->DATA_CheckExecuteMasterFrameQuery();
                frame->DATA_ConnectAndCalcDrawElements();
            } else if (objectCount == 0) {
                // No objects: the frame shows none, as single-object frames do, instead of
                // loading the ones it showed before once more.
                frame->DATA_Clear(false);
                frame->CalcDrawDC();
            } else {
                frame->DATA_ConnectDataClassCalc(connected, query, 0);
            }
        }
        // Showing other objects does not count as a change of the document.
        IsBadGraph = wasChanged;
        if (pageObjects > 0 && objectCount > 0) {
            // A page of objects is named after them, as the single-object frames' pages are.
            const TWClass_WQResultObjects* shown = connected->Objects();
            // Each name is appended with a plus sign in front, so objects A and B add "+A+B" to
            // the text passed in. Without paging or objects, the description replaces that text
            // instead.
            for (qsizetype i = 0; shown && i < shown->Count(); ++i)
                if (const TWClass_WQResultObject* object = shown->Item(i))
                    resultText += u'+' + object->VisName();
        } else {
            resultText = Description();
        }
        return;
    }

    ProgressAction_SetMax(frameCount);
    SetActiveGraphPage(1);
    // Shared by all calls of findNextValid, so each frame continues behind the object the previous
    // one stopped at.
    int32_t index = startIndex;
    TWClass_WQResultObject* lastFound = nullptr;
    // The next object from the running index that the overview condition accepts; with
    // allowAssignStartObjectOnly the first object examined decides.
    const auto findNextValid = [&]() -> TWClass_WQResultObject* {
        while (info.QVPrint_ValidWOMObjects < frameCount && index >= 0 && index < objectCount) {
            if (UserAbortRequested())
                RaiseUserCancelled();
            // Kept because the index moves on before the check. Starting at 5, with object 5
            // rejected and 6 accepted, the first valid object is 6, two are checked, one is valid
            // and the search resumes at 7.
            const int32_t examined = index;
            TWClass_WQResultObject* object = objects->Item(index);
            ++info.QVPrint_CheckedWOMObjects;
            ++index;
            if (!object)
                continue;
            ProgressAction_SetActionTxtInc(object->VisName());
            TW_Borlex* project = queryResult->FindProject(object->PRJID());
            TWClass_Database* database = project ? ProjectDatabase(*project) : nullptr;
            // An object whose project or database cannot be found is passed over, but it remains
            // counted as checked.
            if (!database)
                continue;
            if (MeetsOverviewCondition(*this, *database, object->PRJID(), object->LocationID())) {
                if (info.QVPrint_FirstValidWOMObject < 0)
                    info.QVPrint_FirstValidWOMObject = examined;
                ++info.QVPrint_ValidWOMObjects;
                return object;
            }
            if (allowAssignStartObjectOnly)
                return nullptr;
        }
        return nullptr;
    };
    // Clearing alone does not recalculate the frame, so the calculation follows at once.
    const auto clearFrame = [](TWClass_GraphicGroup& frame) {
        frame.DATA_Clear(false);
        frame.CalcDrawDC();
    };
    for (TWClass_GraphicGroup* frame : singleFrames) {
        // Back to one page before new data arrives, so a page count from the previous object does
        // not carry over.
        if (TFlexPages* pages = frame->CALC_GetFlexPages())
            pages->PageCount = 1;
        if (frame->DATA_CheckConnectWOMDB(node)) {
            frame->DATA_CheckExecuteMasterFrameQuery();
            // Once an object has been examined in this mode, no further one is looked for: if the
            // start object was accepted, the remaining frames show the same object, otherwise they
            // are cleared. With three frames and an accepted object 5, all three show object 5,
            // and it is named once in the result text.
            frame->DATA_ConnectAndCalcDrawElements();
        } else if (allowAssignStartObjectOnly && info.QVPrint_CheckedWOMObjects > 0) {
            if (lastFound)
                frame->DATA_ConnectDataClassCalc(lastFound, query, 0);
            else
                clearFrame(*frame);
        } else if (TWClass_WQResultObject* found = findNextValid()) {
            // Remembered for the frames that follow, which repeat it when only the start object
            // may be assigned.
            lastFound = found;
            resultText += u'+' + found->VisName();
            frame->DATA_ConnectDataClassCalc(found, query, 0);
        } else {
            // Reached when the result is used up or the start object was rejected; the frame must
            // not go on showing its former object.
            clearFrame(*frame);
        }
    }
}
