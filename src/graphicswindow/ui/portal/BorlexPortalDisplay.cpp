/*
 * Shows portal layouts filled with a node's objects and lets the user move between them.
 * WOMNodeToPortalDisplay gathers the objects into FWOMObjects, copies the node's favoured layouts
 * and picks one; FavouredLayoutToPortalDisplay loads it into the view's surface model, and
 * WOMClassToLayout puts the objects into its frames from FObjectStartIndex on. Clicks in the view
 * come back through HandleNotice, which turns a link into a jump for ExecuteJump, while FHistory
 * replays earlier jumps. The settings panel is tied to the graphic on show, so code that swaps
 * layouts detaches it first and attaches it again afterwards. Tool bar buttons run the command
 * table's actions against this object, and RefreshToolBar brings their state up to date.
 */
#include "graphicswindow/ui/portal/BorlexPortalDisplay.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/editing/TExcelTarget.h"
#include "graphics/documents/layoutlists/TLayoutListReportPDF.h"
#include "graphics/documents/layoutlists/TW_FavouredLayout.h"
#include "graphics/documents/layoutlists/TW_FavouredLayouts.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/elements/base/TGO_PortalData.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TGO_LinkJumpHistory.h"
#include "graphics/elements/layouts/TGO_LinkJumpItem.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphicswindow/hooks/IBorlexPortalNode.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/portal/TWL_PortalDisplayCommands.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TEIO_SaveName.h"
#include "gui/TWFRM_DLG_SelectListViewEntries.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace BorlexPortalDisplayDetail {

// The bar leaves room for a button of 24 pixels placed at top 1: it ends at 25, two pixels above
// the lower edge.
constexpr int PDTopPanelHeight = 27;
constexpr int PDSettingsWidth = 250;
constexpr int PDButtonTop = 1;
constexpr int PDButtonLeft = 2;
// Step less size is the space between neighbours: the first button covers 2 to 26, the second
// starts at 30, so 4 pixels stay free.
constexpr int PDButtonStep = 28;
constexpr int PDButtonSize = 24;
// The hide button's left edge lies this far left of the bar's right edge.
constexpr int PDHideButtonInset = 26;
// A button stays shown while its right edge and this gap lie left of the hide button.
constexpr int PDHideButtonGap = 4;
// Numbers of localized texts, looked up when a message, dialog title or filter is shown.
constexpr uint16_t PDTextNotInLayoutList = 3304;
constexpr uint16_t PDTextGoToPortalPage = 5917;
constexpr uint16_t PDTextLinkRefused = 10902;
constexpr uint16_t PDTextConfirmation = 1732;
constexpr uint16_t PDTextShowDocument = 2890;
constexpr uint16_t PDTextDocumentWithoutDatabase = 10960;
constexpr uint16_t PDTextLayout = 1423;
constexpr uint16_t PDTextLayouts = 2697;
constexpr uint16_t PDTextExcelFilter = 8844;
constexpr uint16_t PDTextNoReports = 3613;
constexpr uint16_t PDTextExport = 2438;

} // namespace BorlexPortalDisplayDetail

using namespace BorlexPortalDisplayDetail;

// The history and the object result exist from the start, because PortalHistory and WOMObjects
// hand out references without checking for null.
TWL_BorlexPortalDisplay::TWL_BorlexPortalDisplay(QWidget* owner)
    : TBorlexPanel(owner), FHistory(std::make_unique<TGO_LinkJumpHistory>()),
      FWOMObjects(TW_Borlex::CreateRoot<TWClass_WQResult>())
{
    setObjectName(u"BorlexPortalDisplay"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FTopPanel = new TBorlexPanel(this);
    FTopPanel->setObjectName(u"TopPanel"_s);
    FTopPanel->SetPanelStyle(wps_Raised);
    FTopPanel->setFixedHeight(PDTopPanelHeight);
    // The bar never holds the panel wide: buttons that do not fit are hidden.
    FTopPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(FTopPanel);
    auto* body = new QWidget(this);
    body->setObjectName(u"PortalBody"_s);
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    // The settings panel starts hidden and takes no width then. Once shown it keeps its fixed 250
    // pixels, and the graphic panel, which has the stretch, gives up that space.
    FClassEditPanel = new TBorlexClassEditPanel(body);
    FClassEditPanel->setObjectName(u"ClassEditPanel"_s);
    FClassEditPanel->setFixedWidth(PDSettingsWidth);
    FClassEditPanel->AlignVertical();
    FClassEditPanel->SetClassTreeVisible(false);
    FClassEditPanel->hide();
    bodyLayout->addWidget(FClassEditPanel);
    FGraphicPanel = new TBorlexPanel(body);
    FGraphicPanel->setObjectName(u"GraphicPanel"_s);
    auto* graphicLayout = new QVBoxLayout(FGraphicPanel);
    graphicLayout->setContentsMargins(1, 1, 1, 1);
    FGraphicDisplay = new TWGPaintForm(FGraphicPanel);
    FGraphicDisplay->setObjectName(u"GraphicDisplay"_s);
    graphicLayout->addWidget(FGraphicDisplay);
    bodyLayout->addWidget(FGraphicPanel, 1);
    layout->addWidget(body, 1);
    // Runs after the view and the settings panel exist: RefreshToolBar, called at the end, asks
    // the table's rules about this object, and those may reach both.
    BuildToolBar();
    // Notices come from the surface's mouse and key handlers: nothing may leave them.
    FGraphicDisplay->SetNoticeHandler(
        [this](int32_t code, int32_t detail) { ApplicationRunGuarded([&] { HandleNotice(code, detail); }); });
    // Beside the first button the hide button still fits.
    setMinimumWidth(PDButtonLeft + PDButtonStep + PDHideButtonInset);
    RefreshToolBar();
}

// The notice handler goes first, since it captures this object and the view, a child widget, is
// destroyed only after the members here are gone. The settings panel then lets go of the graphic's
// configuration before the layout is released and the graph reset.
TWL_BorlexPortalDisplay::~TWL_BorlexPortalDisplay()
{
    FGraphicDisplay->SetNoticeHandler({});
    FClassEditPanel->FrameHandler().OnNotify = nullptr;
    FClassEditPanel->ClearClassConnection();
    ReleaseShownLayout();
    FGraphicDisplay->Model().ResetGraph();
}

// Creates one button for each table entry and files it under its tag. Buttons aligned left take
// successive places, the third at 2 + 2 * 28 = 58; those aligned right start at 0 and use up no
// place in the row.
void TWL_BorlexPortalDisplay::BuildToolBar()
{
    int left = PDButtonLeft;
    for (const TWL_PortalDisplayCommand& command : TWL_PortalDisplayCommands::Table()) {
        auto* button = new TBorlexSpeedButton(FTopPanel);
        button->setObjectName(command.ButtonName);
        button->setAutoRaise(true);
        // The click handler captures the tag by value, so it does not depend on the loop's
        // reference.
        const int32_t tag = command.Tag;
        button->BorlexSetup(command.RightAligned ? 0 : left, PDButtonTop, command.GroupIndex, tag,
                            command.HintNumber, command.Glyph,
                            [this, tag] { ApplicationRunGuarded([this, tag] { ButtonClick(tag); }); });
        button->setFixedSize(PDButtonSize, PDButtonSize);
        if (command.Toggle)
            button->setCheckable(true);
        if (!command.RightAligned)
            left += PDButtonStep;
        FButtons[tag] = button;
    }
    // The table must contain the pointer and hide commands: their buttons are used here and in
    // ArrangeButtons without a check for null.
    Button(TWL_PortalDisplayCommands::CmdPointer)->setChecked(true);
    ArrangeButtons();
}

// Gives null for a tag that has no button.
TBorlexSpeedButton* TWL_BorlexPortalDisplay::Button(int32_t tag) const
{
    const auto found = FButtons.find(tag);
    return found == FButtons.end() ? nullptr : found->second;
}

TWClass_Graphic* TWL_BorlexPortalDisplay::Graphic() const
{
    return FGraphicDisplay->Model().Graphic();
}

// OnHide has to be set before this call, because the hide button's visibility is decided here and
// not looked at again when OnHide changes.
void TWL_BorlexPortalDisplay::InitGraphicDisplay(TWOM_Elementar* databasesRoot)
{
    FGraphicDisplay->Model().ResetGraph();
    FDatabasesRoot = databasesRoot;
    Button(TWL_PortalDisplayCommands::CmdHideAll)->setVisible(OnHide != nullptr);
    FClassEditPanel->InitLink(
        [this](uint16_t code, uint16_t detail, TW_Borlex* sender) {
            // A quick setting changed: the graphic takes it.
            if (code != fnt_PropertyChange || !Graphic())
                return;
            // The change is reported for the class selected in the settings frames; with none
            // selected, the sender stands in for it.
            TW_Borlex* selected = FClassEditPanel->FrameHandler().FrameSelectedClass();
            FGraphicDisplay->Dispatch().DoQPropChange(selected ? selected : sender, sender, detail);
            FGraphicDisplay->Model().FullScreenRedraw();
        },
        false);
    // The hide button may just have appeared or gone, which changes how many of the other buttons
    // fit.
    ArrangeButtons();
    RefreshToolBar();
}

TWOM_Elementar* TWL_BorlexPortalDisplay::SelectedNode() const
{
    return IBorlexPortalNode::SelectedNode(FDatabasesRoot);
}

// Counts what WOMNodeToPortalDisplay gathered; a result without an object list counts as 0.
int32_t TWL_BorlexPortalDisplay::WOMObjectCount() const
{
    const TWClass_WQResultObjects* objects = FWOMObjects->Objects();
    return objects ? int32_t(objects->Count()) : 0;
}

// --- Layouts ---------------------------------------------------------------------------------------------

void TWL_BorlexPortalDisplay::ReleaseShownLayout()
{
    TWG_SurfaceModel& model = FGraphicDisplay->Model();
    if (model.IsLayoutListPage())
        model.FreeLayoutList();
    else if (TWClass_Graphic* graphic = model.Graphic())
        graphic->SetIsQuickLayout(false);
}

void TWL_BorlexPortalDisplay::LoadLayout(const QString& fileName)
{
    // Must come before the load: afterwards the model no longer leads to the old graphic, and its
    // mark could not be taken back.
    ReleaseShownLayout();
    TWG_SurfaceModel& model = FGraphicDisplay->Model();
    model.LoadGraphFromFile(fileName);
    if (TWClass_Graphic* graphic = model.Graphic())
        graphic->SetIsQuickLayout(true);
    model.ZoomToPage();
}

void TWL_BorlexPortalDisplay::LoadLayoutList(const QString& fileName, int32_t layoutNumber)
{
    // A list that is already open is kept when its file name matches, ignoring case, so moving
    // between layouts of one file does not free it. A different file frees the old list first.
    TWG_SurfaceModel& model = FGraphicDisplay->Model();
    if (model.IsLayoutListPage()) {
        if (model.LayoutList() &&
            model.LayoutList()->ClassFileName().compare(fileName, Qt::CaseInsensitive) != 0)
            model.FreeLayoutList();
    } else if (TWClass_Graphic* graphic = model.Graphic()) {
        graphic->SetIsQuickLayout(false);
    }
    model.InitLayoutListPage(fileName, nullptr, layoutNumber);
    if (TWClass_Graphic* graphic = model.Graphic())
        graphic->SetIsQuickLayout(true);
}

// The node only decides whether anything happens; the objects come from FWOMObjects, so that
// result must already belong to the node. FObjectStartIndex says which object goes into the first
// frame.
void TWL_BorlexPortalDisplay::WOMClassToLayout(TWOM_Elementar* node)
{
    TWClass_Graphic* graphic = Graphic();
    if (!node || !graphic)
        return;
    QString names;
    graphic->AssignWOMObjects(nullptr, FWOMObjects.get(), names, false, FObjectStartIndex);
    FGraphicDisplay->Model().FullScreenRedraw();
}

// Loads a favoured layout and fills it with the node's objects. The reference usually points into
// FFavouredCopy, so nothing on this path may rebuild that copy before the last line has read it.
void TWL_BorlexPortalDisplay::FavouredLayoutToPortalDisplay(const TWClass_FavouredLayout& favoured,
                                                            TWOM_Elementar* node)
{
    // Loading replaces the graphic whose configuration the settings panel edits, so the panel lets
    // go first. The guard attaches it to the new graphic however the method is left.
    DetachSettings();
    const auto attach = qScopeGuard([this] { AttachSettings(); });
    QString fileName = favoured.FavLayoutFileName();
    if (TWClass_Database* database = IBorlexPortalNode::Database(node))
        fileName = database->FILE_CheckDBRoot(fileName);
    // An entry without a layout name stands for a file with one layout. With a name, the file is a
    // layout list and the name picks the layout inside it.
    if (favoured.FavLayoutName().isEmpty()) {
        LoadLayout(fileName);
    } else {
        LoadLayoutList(fileName, 0);
        TWG_SurfaceModel& model = FGraphicDisplay->Model();
        // A negative id means the list has no layout of that name; the page opened by
        // LoadLayoutList with number 0 then stays.
        const int32_t id = model.TrySetLayoutByName(favoured.FavLayoutName());
        if (id >= 0) {
            model.ChangeLayout(id);
            if (TWClass_Graphic* graphic = model.Graphic())
                graphic->SetIsQuickLayout(true);
        }
        model.ZoomToPage();
    }
    WOMClassToLayout(node);
    // Remembered so that the next node can open with the same layout if its own favourites contain
    // it.
    FCurrentFavouredLayout = favoured.GetCOMParameter();
}

// Old objects, the start index and the connection are dropped before anything can return early, so
// a null node cannot leave another node's objects behind. The guard refreshes the tool bar on each
// way out.
void TWL_BorlexPortalDisplay::WOMNodeToPortalDisplay(TWOM_Elementar* node, bool clearHistory,
                                                     bool navigateToStartLayout)
{
    FConnectedWOM = nullptr;
    FObjectStartIndex = 0;
    FWOMObjects = TW_Borlex::CreateRoot<TWClass_WQResult>();
    const auto refresh = qScopeGuard([this] { RefreshToolBar(); });
    if (!node)
        return;
    const IBorlexQVNode* data = IBorlexQVNode::OfNode(node);
    if (data)
        data->AddQVObjects(*FWOMObjects);
    // A set FConnectedWOM means that a node is connected; link jumps, tile paging and the layout
    // choice test it before they use the selected node.
    FConnectedWOM = IBorlexPortalNode::DatabasesRoot(node);
    if (clearHistory)
        FHistory->Clear();
    // FWOMFavLayouts points into FFavouredCopy, so it is cleared before the copy it refers to is
    // destroyed.
    FWOMFavLayouts = nullptr;
    FFavouredCopy.reset();
    if (TWClass_FavouredLayouts* favoured = data ? data->QVFavouredLayouts() : nullptr) {
        FFavouredCopy = favoured->CreateRootClassCopy();
        FWOMFavLayouts = dynamic_cast<TWClass_FavouredLayouts*>(FFavouredCopy.get());
    }
    if (!FWOMFavLayouts)
        return;
    TWClass_FavouredLayout* shown = nullptr;
    // The layout shown last is tried first, unless the start layout is asked for. If the new node
    // does not have it, the start layout is used.
    if (!navigateToStartLayout && !FCurrentFavouredLayout.isEmpty())
        shown = FWOMFavLayouts->HasLayout(FCurrentFavouredLayout);
    if (!shown)
        shown = FWOMFavLayouts->FindStartLayout();
    if (!shown)
        return;
    FavouredLayoutToPortalDisplay(*shown, node);
    // An entry is added only to an empty history. Stepping back therefore finds this first entry
    // instead of gaining another one, as that step comes through here with clearHistory false.
    if (FHistory->Count() == 0) {
        // The node's first entry: going back to it shows the node's start layout again.
        TGO_LinkJumpItem first;
        first.URL = shown->GetCOMParameter();
        first.Hint = Graphic() ? Graphic()->GetUserClassName() : shown->GetUserClassName();
        // glinkt_None marks the entry as the node itself; HistoryJump recognises it and reloads
        // the node instead of following a link.
        first.LinkType = glinkt_None;
        FHistory->AddJump(first);
    }
}

// --- Settings panel --------------------------------------------------------------------------------------

void TWL_BorlexPortalDisplay::AttachSettings()
{
    // The frames are built only while the panel shows them.
    if (FClassEditPanel->isHidden())
        return;
    TWClass_Graphic* graphic = Graphic();
    if (graphic && graphic->QVConfig())
        FClassEditPanel->InitClassConnection(graphic->QVConfig());
    else
        FClassEditPanel->ClearClassConnection();
}

void TWL_BorlexPortalDisplay::DetachSettings()
{
    FClassEditPanel->ClearClassConnection();
}

// The panel is made visible before attaching, because AttachSettings does nothing while it is
// hidden.
void TWL_BorlexPortalDisplay::ShowSettings(bool show)
{
    FClassEditPanel->setVisible(show);
    if (show)
        AttachSettings();
    else
        DetachSettings();
}

// --- Links
// --------------------------------------------------------------------------------------------------

void TWL_BorlexPortalDisplay::HandleNotice(int32_t code, int32_t detail)
{
    switch (code) {
    case 4:
    case 7:
        RefreshToolBar();
        break;
    case 30: {
        TWClass_Graphic* graphic = Graphic();
        // The notice does not carry the link itself. It is read from the graphic's link map, and
        // without a found item nothing happens.
        const TWClass_LinkMapItem* found = graphic ? graphic->LinkMapItems()->FoundedItem : nullptr;
        if (!found)
            return;
        TGO_LinkJumpItem jump;
        // The request is written into a local jump, because following it may replace the graphic
        // it came from.
        graphic->PORTAL_ClientPrepareRequest(*found, jump);
        ExecuteJump(jump, true);
        break;
    }
    case 33: {
        TWClass_Graphic* graphic = Graphic();
        if (!FConnectedWOM || !graphic || !graphic->IsTiledQuickLayout() || detail < 1)
            return;
        // The detail counts pages from 1. With 6 frames a page, page 3 starts at object 6 * (3 -
        // 1) = 12; values below 1 were turned away above, since they would give a negative start.
        FObjectStartIndex = graphic->Page()->PageInformation.Tiled_SingleFrameCount * (detail - 1);
        WOMClassToLayout(SelectedNode());
        RefreshToolBar();
        break;
    }
    default:
        break;
    }
}

// Follows a jump by its link type. Only a jump to a portal page loads another layout and can enter
// the history; the other types leave both alone.
void TWL_BorlexPortalDisplay::ExecuteJump(const TGO_LinkJumpItem& jump, bool addHistory)
{
    TWG_SurfaceModel& model = FGraphicDisplay->Model();
    // A jump that only changes the page within the shown layout is done by the model and ends
    // here, so it never becomes a history entry.
    if (model.PORTAL_CheckGotoPageOnly(jump))
        return;
    switch (jump.LinkType) {
    case glinkt_GetPortalPage: {
        if (jump.URL.isEmpty())
            break;
        DetachSettings();
        const auto attach = qScopeGuard([this] { AttachSettings(); });
        // Inside an open layout list the target is looked up by name in that list; otherwise the
        // URL is taken as the file name of a layout.
        if (model.IsLayoutListPage()) {
            const int32_t id = model.TrySetLayoutByName(u"LAYOUT:"_s + jump.URL);
            if (id < 0) {
                // The shown layout stays.
                MessageBoxFmt(LocalizedString(PDTextNotInLayoutList), {jump.URL},
                              LocalizedString(PDTextGoToPortalPage), mtError);
                return;
            }
            model.ChangeLayout(id);
            model.ZoomToPage();
        } else {
            LoadLayout(jump.URL);
        }
        // The graphic is fetched again, since the load may have replaced it. If there is none,
        // neither the current layout nor the history is changed.
        TWClass_Graphic* graphic = model.Graphic();
        if (!graphic)
            break;
        FCurrentFavouredLayout = jump.URL;
        // The entry is written only after a successful load, as its hint is the name of the new
        // graphic. Steps through the history pass false, so replaying an entry does not add it
        // again.
        if (addHistory) {
            TGO_LinkJumpItem entry = jump;
            entry.Hint = graphic->GetUserClassName();
            FHistory->AddJump(entry);
        }
        graphic->SetIsQuickLayout(true);
        // The parameters are joined into one string, one to a line, because both the parser and
        // the check for the node's own object take the request in that form.
        const QString request = jump.RequestParams.join(u"\r\n"_s);
        TGO_PortalData asked;
        asked.InitFromRequestString(request);
        // A link that names no objects or queries, or the node's own, shows the node's objects; a
        // request without any would only empty the frames.
        if ((asked.ObjectIDs.isEmpty() && asked.PortalQueries.isEmpty()) ||
            graphic->PORTAL_ObjectIsSelectedWOMObject(request)) {
            if (FConnectedWOM)
                WOMClassToLayout(SelectedNode());
        } else {
            model.PORTAL_ClientExecuteRequest(jump.RequestParams);
        }
        break;
    }
    case glinkt_GoToURL:
        // Only web and mail addresses go to the desktop; files, desktop entries and programs never.
        if (!TWGPaintForm::OpenLinkAddress(jump.URL))
            MessageBoxFmt(LocalizedString(PDTextLinkRefused), {jump.URL}, LocalizedString(PDTextConfirmation),
                          mtWarning);
        break;
    case glinkt_GetPortalReport: {
        QString fileName;
        ProduceLayoutListReportPDF(jump, true, fileName);
        break;
    }
    case glinkt_ShowDocument:
        if (!model.PORTAL_ShowDocument(jump))
            MessageBoxFmt(LocalizedString(PDTextDocumentWithoutDatabase), {jump.URL},
                          LocalizedString(PDTextShowDocument), mtWarning);
        break;
    default:
        break;
    }
    RefreshToolBar();
}

// The hint is filled by the history with the text for the step asked about.
bool TWL_BorlexPortalDisplay::CanGoHistory(bool next, QString& hint) const
{
    return next ? FHistory->CanGoNext(hint) : FHistory->CanGoPrev(hint);
}

void TWL_BorlexPortalDisplay::HistoryStep(bool next)
{
    // The history moves its position first and gives null when there is no entry in that
    // direction. The entry is copied, so the jump in progress does not refer to an object the
    // history owns.
    TGO_LinkJumpItem* item = next ? FHistory->GoNext() : FHistory->GoPrev();
    if (item)
        HistoryJump(TGO_LinkJumpItem(*item));
    RefreshToolBar();
}

// Example: after a node is opened and one link followed, going back reaches the glinkt_None entry
// and shows the node's start layout. The history is kept, so going forward can still follow the
// link.
void TWL_BorlexPortalDisplay::HistoryJump(const TGO_LinkJumpItem& jump)
{
    if (jump.LinkType == glinkt_None)
        WOMNodeToPortalDisplay(SelectedNode(), false, true);
    else
        ExecuteJump(jump, false);
}

// --- Buttons
// ------------------------------------------------------------------------------------------------

void TWL_BorlexPortalDisplay::ButtonClick(int32_t tag)
{
    if (const TWL_PortalDisplayCommand* command = TWL_PortalDisplayCommands::Find(tag);
        command && command->Action)
        command->Action(*this);
    RefreshToolBar();
}

// Needs both the favourites and a connection: a call with a null node clears the connection but
// leaves the earlier favourites in place.
void TWL_BorlexPortalDisplay::SelectLayout()
{
    if (!FWOMFavLayouts || !FConnectedWOM)
        return;
    std::vector<TW_Borlex*> chosen;
    if (!SelectListViewEntries(FWOMFavLayouts, LocalizedString(PDTextLayout),
                               LocalizedStringColon(PDTextLayouts), FGraphicDisplay->ScreenCenter(), chosen,
                               false) ||
        chosen.empty())
        return;
    // Only the first chosen entry is used; an entry of another class is ignored.
    if (auto* favoured = dynamic_cast<TWClass_FavouredLayout*>(chosen.front()))
        FavouredLayoutToPortalDisplay(*favoured, SelectedNode());
}

void TWL_BorlexPortalDisplay::ShowStartLayout()
{
    if (TWClass_FavouredLayout* start = FWOMFavLayouts ? FWOMFavLayouts->FindStartLayout() : nullptr)
        FavouredLayoutToPortalDisplay(*start, SelectedNode());
}

// Letting go of a tool button falls back to the pointer, so there is always a tool in force. A
// pressed button that is neither pointer nor zoom selects panning.
void TWL_BorlexPortalDisplay::SetZoomTool(int32_t tag, bool down)
{
    if (tag == TWL_PortalDisplayCommands::CmdPointer || !down) {
        Button(TWL_PortalDisplayCommands::CmdPointer)->setChecked(true);
        FGraphicDisplay->SetObjectType(TWGPaintForm::ToolNull);
        return;
    }
    FGraphicDisplay->SetObjectType(tag == TWL_PortalDisplayCommands::CmdZoomIn    ? TWGPaintForm::ToolZoomIn
                                   : tag == TWL_PortalDisplayCommands::CmdZoomOut ? TWGPaintForm::ToolZoomOut
                                                                                  : TWGPaintForm::ToolPan);
}

void TWL_BorlexPortalDisplay::ZoomPage()
{
    FGraphicDisplay->Model().ZoomToPage();
}

// The result decides how paging works. Below 2, pages of the graphic itself are turned; from 2 on,
// the start index moves through the node's objects by that many.
int32_t TWL_BorlexPortalDisplay::SingleFrames() const
{
    const TWClass_Graphic* graphic = Graphic();
    return graphic ? graphic->SingleFrameCount() : 0;
}

bool TWL_BorlexPortalDisplay::CanNextPage() const
{
    if (!Graphic())
        return false;
    const int32_t frames = SingleFrames();
    if (frames < 2)
        return FGraphicDisplay->Model().CanDoPageDown();
    // With 10 objects and 4 frames the starts are 0, 4 and 8: at 4, 4 + 4 < 10 allows another
    // page, at 8, 4 + 8 < 10 fails.
    return frames + FObjectStartIndex < WOMObjectCount();
}

bool TWL_BorlexPortalDisplay::CanPrevPage() const
{
    if (!Graphic())
        return false;
    if (SingleFrames() < 2)
        return FGraphicDisplay->Model().CanDoPageUp();
    return WOMObjectCount() > 0 && FObjectStartIndex > 0;
}

QString TWL_BorlexPortalDisplay::PageHint(bool next) const
{
    const QString text = LocalizedString(next ? 1385 : 1386);
    // The page count is added only where pages of the graphic are turned; when tiling, the model's
    // pages say nothing about the position among the objects.
    return Graphic() && SingleFrames() < 2 ? text + FGraphicDisplay->Model().PageCountHint() : text;
}

bool TWL_BorlexPortalDisplay::CanZoomIn() const
{
    return Graphic() && FGraphicDisplay->Model().CanZoomIn();
}

bool TWL_BorlexPortalDisplay::CanZoomOut() const
{
    return Graphic() && FGraphicDisplay->Model().CanZoomOut();
}

// Moves by one page of the graphic, or by one full set of frames when tiling. The upper limit is
// not tested here but in CanNextPage.
void TWL_BorlexPortalDisplay::TurnPage(bool next)
{
    const int32_t frames = SingleFrames();
    if (frames < 2) {
        if (next)
            FGraphicDisplay->Model().PageDown();
        else
            FGraphicDisplay->Model().PageUp();
        return;
    }
    // Going back stops at the first object: from 2 with 4 frames, max(0, 2 - 4) gives 0.
    FObjectStartIndex = next ? FObjectStartIndex + frames : std::max(0, FObjectStartIndex - frames);
    WOMClassToLayout(SelectedNode());
}

// Does nothing when there is no graphic or it does not allow printing from this panel; the Excel
// export obeys the same permission.
void TWL_BorlexPortalDisplay::PrintGraphic()
{
    TWClass_Graphic* graphic = Graphic();
    if (graphic && graphic->CanPrintFromPortalDisplay())
        FGraphicDisplay->Model().ExecutePrint(true, QString(), QString());
}

void TWL_BorlexPortalDisplay::ReportsToExcel()
{
    TWClass_Graphic* graphic = Graphic();
    if (!graphic || !graphic->CanPrintFromPortalDisplay())
        return;
    // Checked before the save dialog, so the user is not asked for a file name when the layout has
    // no report to export.
    if (graphic->W4_CountElementsByType(WLOT_DrawReport) == 0) {
        MessageBoxRes(PDTextNoReports, PDTextExport, mtInformation);
        return;
    }
    TEIO_SaveName dialog;
    dialog.Filters = QStringList{LocalizedString(PDTextExcelFilter)};
    dialog.BorlexRegKey = u"ExportExcelReports"_s;
    if (!dialog.Execute())
        return;
    graphic->ExportExcel(ExcelTarget_OneLayoutReportTabs, nullptr, false, dialog.FileName, 0);
}

void TWL_BorlexPortalDisplay::Hide()
{
    // Calling an empty std::function throws, so the missing handler is caught here.
    if (OnHide)
        OnHide();
}

// --- Tool bar
// -----------------------------------------------------------------------------------------------

void TWL_BorlexPortalDisplay::RefreshToolBar()
{
    for (const TWL_PortalDisplayCommand& command : TWL_PortalDisplayCommands::Table()) {
        TBorlexSpeedButton* button = Button(command.Tag);
        const bool enabled = !command.Enabled || command.Enabled(*this);
        button->setEnabled(enabled);
        const QString hint = enabled && command.Hint ? command.Hint(*this) : QString();
        button->setToolTip(hint.isEmpty() ? LocalizedString(command.HintNumber) : hint);
    }
}

QRect TWL_BorlexPortalDisplay::GraphicDisplayRect() const
{
    // The viewport leaves out the scroll bars and the frame, so the rectangle covers just the
    // drawing area, in screen coordinates.
    QWidget* view = FGraphicDisplay->viewport();
    return QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
}

// Moves relative to the present position; the scroll bars themselves keep the values within their
// range.
void TWL_BorlexPortalDisplay::Scroll(int deltaX, int deltaY)
{
    QScrollBar* horizontal = FGraphicDisplay->horizontalScrollBar();
    QScrollBar* vertical = FGraphicDisplay->verticalScrollBar();
    horizontal->setValue(horizontal->value() + deltaX);
    vertical->setValue(vertical->value() + deltaY);
}

void TWL_BorlexPortalDisplay::resizeEvent(QResizeEvent* event)
{
    TBorlexPanel::resizeEvent(event);
    ArrangeButtons();
}

void TWL_BorlexPortalDisplay::ArrangeButtons()
{
    // The hide button is placed first, since the other buttons are measured against its left edge.
    TBorlexSpeedButton* hide = Button(TWL_PortalDisplayCommands::CmdHideAll);
    const int hideLeft = width() - PDHideButtonInset;
    hide->move(hideLeft, PDButtonTop);
    // isHidden tells the button's own state, even while the panel is not on screen yet; isVisible
    // would be false then and every button would seem to fit.
    const bool hideShown = !hide->isHidden();
    for (const TWL_PortalDisplayCommand& command : TWL_PortalDisplayCommands::Table()) {
        // The layout choice is never hidden here, so it stays within reach at any width.
        if (command.Tag == TWL_PortalDisplayCommands::CmdSelLayout || command.RightAligned)
            continue;
        TBorlexSpeedButton* button = Button(command.Tag);
        // At a width of 200 the hide button starts at 174. A button at 142 gives 142 + 24 + 4 =
        // 170 and is shown; the next, at 170, gives 198 and is hidden. With no hide button, no
        // place is kept free and all are shown.
        button->setVisible(!hideShown || button->x() + button->width() + PDHideButtonGap < hideLeft);
    }
}
