#include "graphics/documents/ui/TWFRM_MObjectFrameParams.h"

#include "commands/TW_MessageDialogs.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/ui/TFrameListLayout.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TGRF_ManCollection.h"
#include "gui/TWE_ComCtrlListViewHandler.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMMObjectFrameParamsDetail {

constexpr uint16_t TextDragHint = 3305;
constexpr uint16_t TextCtrlHint = 3647;
constexpr uint16_t TextLayoutListHint = 3309;
constexpr uint16_t TextDeleteFromList = 3306;
constexpr uint16_t TextMoveUp = 3227;
constexpr uint16_t TextMoveDown = 3228;
constexpr uint16_t TextWork = 3230;
constexpr uint16_t TextRefresh = 3310;
constexpr uint16_t TextDelete = 1717;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextAddObjects = 2393;
// The single-object image of the help picture.
constexpr int32_t ImageObject = 25;

constexpr uint16_t ChangeObjects = 276;
constexpr uint16_t ChangeRefresh = 277;
constexpr uint16_t ChangeSequences = 278;

constinit TBorlexFunctionHook<TMObjectFrameNodeDropHook> Hook(u"MObjectFrameNodeDropHook");
const TBorlexHookRegistration HookRegistered(Hook);

// The database the frame's data come from: its project parameters' database, else the database of
// the first project its objects belong to; empty for a frame without data.
QString FrameDatabaseName(const TWClass_MObjectFrameParams& params)
{
    if (const TWClass_ProjectParams* project = params.ProjectParams(); project && !project->PrjDatabaseName().isEmpty())
        return project->PrjDatabaseName();
    const TWClass_WQResult* elements = params.FrameElements();
    const TW_Borlex* first = elements && elements->ProjectCount() > 0 ? elements->ProjectAt(0) : nullptr;
    return first ? first->GetPVString(7) : QString();
}

} // namespace TWFRMMObjectFrameParamsDetail

void SetMObjectFrameNodeDropHook(TMObjectFrameNodeDropHook hook)
{
    TWFRMMObjectFrameParamsDetail::Hook.Install(std::move(hook));
}

const TMObjectFrameNodeDropHook& MObjectFrameNodeDropHook()
{
    return TWFRMMObjectFrameParamsDetail::Hook.Current();
}

TWFRM_MObjectFrameParams::TWFRM_MObjectFrameParams(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMMObjectFrameParamsDetail;
    AlignClient = true;
    SetDesignSize(300, 260);
    TBorlexPanel* panel = FindFramePanel();
    const TFrameListLayout list = TFrameListLayout::Build(*this, panel, u"ObjectsView"_s);
    FLBHint = list.Hint;
    FObjectsView = list.List;
    const auto button = [this, &list](const char16_t* name, int top, uint16_t hint, CPR_GlyphsImages1 glyph,
                                      std::function<void()> onClick) {
        return list.AddButton(*this, name, top, hint, glyph, std::move(onClick));
    };
    FSB_Delete = button(u"SB_Delete", 0, TextDeleteFromList, GlyphI_Delete, [this] { DeleteObjects(); });
    FSB_Up = button(u"SB_Up", 34, TextMoveUp, GlyphI_PfeilHoch, [this] { MoveUp(); });
    FSB_Down = button(u"SB_Down", 60, TextMoveDown, GlyphI_PfeilRunter, [this] { MoveDown(); });
    FSB_Work = button(u"SB_Work", 94, TextWork, GlyphI_Hammer, [this] { WorkOnList(); });
    FSB_Refresh = button(u"SB_Refresh", 128, TextRefresh, GlyphI_Refresh, [this] {
        if (Params() && ObjectCount() > 0)
            PropertyChange(ChangeRefresh);
    });

    connect(FObjectsView, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
    FObjectsView->OnDragDrop = [this](const QPoint& position, const QMimeData*) {
        TWClass_WQResultObjects* objects = ObjectList();
        if (!objects || FInLayoutList || FDisabledListWork || ShowDisabled())
            return;
        const int destination = FObjectsView->GetDragDropDestinationIndex(position.x(), position.y());
        if (ListWork([objects, destination] { return objects->ListViewUI_DragItems(destination); }))
            Changed(*objects);
        SetButtonStates();
    };
}

TWFRM_MObjectFrameParams::~TWFRM_MObjectFrameParams()
{
    // The list empties itself while the widgets go; the frame no longer listens by then.
    QObject::disconnect(FObjectsView, nullptr, this, nullptr);
    FObjectsView->OnDragDrop = nullptr;
}

TWClass_MObjectFrameParams* TWFRM_MObjectFrameParams::Params() const
{
    return dynamic_cast<TWClass_MObjectFrameParams*>(FPropBorlex);
}

TWClass_WQResultObjects* TWFRM_MObjectFrameParams::ObjectList() const
{
    const TWClass_MObjectFrameParams* params = Params();
    TWClass_WQResult* result = params ? params->FrameElements() : nullptr;
    return result ? result->Objects() : nullptr;
}

qsizetype TWFRM_MObjectFrameParams::ObjectCount() const
{
    const TWClass_WQResultObjects* objects = ObjectList();
    return objects ? objects->Count() : 0;
}

bool TWFRM_MObjectFrameParams::ListWork(const std::function<bool()>& work)
{
    // The list reselects its entries as they move: that is no choice of the user's.
    const TSetupGuard guard(this);
    return work();
}

void TWFRM_MObjectFrameParams::Changed(TWClass_WQResultObjects& objects)
{
    // The list finds its objects by an index of their order, which is made anew.
    objects.InvalidateIndex();
    PropertyChange(TWFRMMObjectFrameParamsDetail::ChangeObjects);
}

void TWFRM_MObjectFrameParams::SetupEdits()
{
    using namespace TWFRMMObjectFrameParamsDetail;
    const TWClass_MObjectFrameParams* params = Params();
    FInLayoutList = params && params->HasAsParent(TWClass_LayoutList::StaticClass());
    const auto* element =
        params ? dynamic_cast<const TWClass_GraphicElementar*>(params->GetParentGraphicElementar()) : nullptr;
    FDisabledListWork = element && element->DisableMFrameObjektListWork();
    BuildList();
    if (FInLayoutList)
        FLBHint->SetCaption(LocalizedString(TextLayoutListHint));
    else if (FDisabledListWork)
        FLBHint->SetCaption(LocalizedString(TextDragHint));
    else
        FLBHint->SetCaption(LocalizedString(TextDragHint) + u' ' + LocalizedString(TextCtrlHint));
    SetButtonStates();
}

void TWFRM_MObjectFrameParams::BuildList()
{
    const TSetupGuard guard(this);
    FObjectsView->clear();
    if (TWClass_WQResultObjects* objects = ObjectList())
        objects->ListViewUI_Build(FObjectsView->ListViewHandler());
}

void TWFRM_MObjectFrameParams::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMMObjectFrameParamsDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FLBHint->SetCaption(LocalizedString(TextDragHint) + u' ' + LocalizedString(TextCtrlHint));
    FObjectsView->clear();
    const TBorlexImageList* images = PropImagesMasked();
    for (int i = 1; i <= 4; ++i) {
        TBorlexListViewItem* item = FObjectsView->AddSimpleItem(u"B 0"_s + QString::number(i));
        if (images)
            item->setIcon(0, images->Icon(ImageObject));
    }
}

void TWFRM_MObjectFrameParams::SetButtonStates()
{
    const qsizetype count = ObjectCount();
    const bool changeable = Params() && !FInLayoutList && !FDisabledListWork && !ShowDisabled();
    const bool selected = !FObjectsView->selectedItems().isEmpty();
    FSB_Delete->setEnabled(changeable && selected);
    FSB_Up->setEnabled(changeable && selected && count > 1);
    FSB_Down->setEnabled(changeable && selected && count > 1);
    FSB_Work->setEnabled(changeable && count > 1);
    FSB_Refresh->setEnabled(Params() && count > 0);
}

void TWFRM_MObjectFrameParams::SelectionChanged()
{
    TWClass_MObjectFrameParams* params = Params();
    if (InSetup() || !params)
        return;
    SetButtonStates();
    const auto* selected = dynamic_cast<const TWClass_WQResultObject*>(
        FObjectsView->SelectedObjectClass(TWClass_WQResultObject::StaticClass()));
    const QString ident = selected ? selected->ObjectIdent() : QString();
    if (ident == params->CurrentSelectedObjectINVID)
        return;
    params->CurrentSelectedObjectINVID = ident;
    PropertyChange(TWFRMMObjectFrameParamsDetail::ChangeSequences);
}

void TWFRM_MObjectFrameParams::DeleteObjects()
{
    using namespace TWFRMMObjectFrameParamsDetail;
    TWClass_WQResultObjects* objects = ObjectList();
    if (!objects || !FSB_Delete->isEnabled())
        return;
    const QPoint centre = GetCenterPos();
    if (MessageDialogTextAt(LocalizedString(TextDelete) + u'?', LocalizedString(TextConfirmation), {mbYes, mbNo},
                            mbYes, mtConfirmation, centre.x(), centre.y(), ewpt_Center) != mrYes)
        return;
    if (ListWork([objects] { return objects->ListViewUI_DeleteItems(); }))
        Changed(*objects);
    SetButtonStates();
}

void TWFRM_MObjectFrameParams::MoveUp()
{
    TWClass_WQResultObjects* objects = ObjectList();
    if (!objects || !FSB_Up->isEnabled())
        return;
    const int first = FObjectsView->GetFirstSelectedIndex();
    if (ListWork([objects, first] { return objects->ListViewUI_UpItems(first); }))
        Changed(*objects);
    SetButtonStates();
}

void TWFRM_MObjectFrameParams::MoveDown()
{
    TWClass_WQResultObjects* objects = ObjectList();
    if (!objects || !FSB_Down->isEnabled())
        return;
    const int down = FObjectsView->GetItemsDownIndex();
    if (ListWork([objects, down] { return objects->ListViewUI_DownItems(down); }))
        Changed(*objects);
    SetButtonStates();
}

void TWFRM_MObjectFrameParams::WorkOnList()
{
    TWClass_WQResultObjects* objects = ObjectList();
    if (!objects || !FSB_Work->isEnabled())
        return;
    const QPoint topLeft = mapToGlobal(QPoint(5, 5));
    if (EditCollectionDialog(objects, topLeft, std::max(100, width() - 10), std::max(100, height() - 10))) {
        RunSetupEdits();
        Changed(*objects);
    }
    SetFocusToTreeView();
}

TMObjectFrameNodeDrop TWFRM_MObjectFrameParams::AcceptedNodeDrop(const QDropEvent& event) const
{
    using namespace TWFRMMObjectFrameParamsDetail;
    const TWClass_MObjectFrameParams* params = Params();
    if (!params || FInLayoutList || ShowDisabled() || !MObjectFrameNodeDropHook() ||
        !params->GetParentClass(TWClass_MObjectFrame::StaticClass()))
        return {};
    TMObjectFrameNodeDrop drop = MObjectFrameNodeDropHook()(event.mimeData(), event.source());
    if (!drop.Connect)
        return {};
    const bool append = (event.modifiers() & Qt::ControlModifier) != 0 && !FDisabledListWork;
    // Objects of two databases cannot be listed together; a replaced list may come from anywhere.
    if (append && drop.DatabaseName.compare(FrameDatabaseName(*params), Qt::CaseInsensitive) != 0)
        return {};
    return drop;
}

void TWFRM_MObjectFrameParams::DropNode(const TMObjectFrameNodeDrop& drop, bool append)
{
    using namespace TWFRMMObjectFrameParamsDetail;
    TWClass_MObjectFrameParams* params = Params();
    auto* frame = params ? dynamic_cast<TWClass_MObjectFrame*>(params->GetParentClass(TWClass_MObjectFrame::StaticClass()))
                         : nullptr;
    if (!frame)
        return;
    bool changed = false;
    {
        const TProgressActionScope progress(TextAddObjects, 0, true);
        BeginBusyCursor();
        struct TBusyEnd
        {
            ~TBusyEnd() { EndBusyCursor(); }
        } busyEnd;
        changed = drop.Connect(*frame, append);
    }
    if (!changed)
        return;
    BuildList();
    SetButtonStates();
    if (TWClass_WQResultObjects* objects = ObjectList())
        Changed(*objects);
}

bool TWFRM_MObjectFrameParams::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FObjectsView->viewport() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
         event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The list's own entries are dragged within it, unless it cannot be changed.
        if (drop->source() == FObjectsView) {
            if (FInLayoutList || FDisabledListWork) {
                drop->ignore();
                return true;
            }
            return TW3PropertyFrame::eventFilter(watched, event);
        }
        // A node of the object manager's tree.
        const TMObjectFrameNodeDrop node = AcceptedNodeDrop(*drop);
        if (!node.Connect) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (event->type() == QEvent::Drop) {
            const bool append = (drop->modifiers() & Qt::ControlModifier) != 0 && !FDisabledListWork;
            ApplicationRunGuarded([this, node, append] { DropNode(node, append); });
        }
        return true;
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}
