/*
 * Shows the members of the bound TWClass_GraphicObjects in a list and lets the user reorder or
 * delete them. The frame changes nothing itself: SetupEdits has the object fill the list, and the
 * buttons and drops call the object's ListViewUI methods, which work with that list. When such a
 * call returns true, the tree is refreshed and a change code is reported. SetStatus follows each
 * attempt, so the buttons match the selection and the number of members.
 */
#include "graphics/documents/ui/TWFRM_GroupElements.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/TFrameListLayout.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMGroupElementsDetail {

constexpr uint16_t TextHint = 3287;
constexpr uint16_t TextToFront = 1535;
constexpr uint16_t TextToBack = 1536;
constexpr uint16_t TextDelete = 1519;
constexpr uint16_t TextConfirmation = 1732;
// Sample rows that SetHelpCtrlClassMode puts into the list in place of real members.
constexpr uint16_t HelpSamples[3] = {1064, 1214, 1004};

constexpr uint16_t ChangeGroup = 201;
constexpr uint16_t ChangeDocument = 291;
constexpr uint16_t ChangeDeleted = 294;

} // namespace TWFRMGroupElementsDetail

TWFRM_GroupElements::TWFRM_GroupElements(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGroupElementsDetail;
    AlignClient = true;
    SetDesignSize(300, 260);
    TBorlexPanel* panel = FindFramePanel();
    const TFrameListLayout list = TFrameListLayout::Build(*this, panel, u"LVElements"_s);
    FLBHint = list.Hint;
    FLBHint->SetCaption(LocalizedString(TextHint));
    FList = list.List;
    const auto button = [this, &list](const char16_t* name, int top, uint16_t hint, CPR_GlyphsImages1 glyph,
                                      std::function<void()> onClick) {
        return list.AddButton(*this, name, top, hint, glyph, std::move(onClick));
    };
    // The tops 0 and 26 keep the move buttons together, while 60 sets delete apart by 8 more than
    // that step.
    FSBUp = button(u"SB_Up", 0, TextToFront, GlyphI_PfeilHoch, [this] { MoveUp(); });
    FSBDown = button(u"SB_Down", 26, TextToBack, GlyphI_PfeilRunter, [this] { MoveDown(); });
    FSBDelete = button(u"SB_Delete", 60, TextDelete, GlyphI_Delete, [this] { DeleteElements(); });

    // Filling the list changes its selection as well; those signals are ignored, and SetupEdits
    // calls SetStatus itself when the list is ready.
    connect(FList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!InSetup())
            SetStatus();
    });
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && !InSetup())
            SelectTVNode(FList, true);
    });
    // The dropped data is not read: only the position counts, turned into a destination index in
    // the list. eventFilter has already turned away drags from other sources.
    FList->OnDragDrop = [this](const QPoint& position, const QMimeData*) {
        TWClass_GraphicObjects* objects = Objects();
        if (!objects || ShowDisabled())
            return;
        if (objects->ListViewUI_DragItems(FList->GetDragDropDestinationIndex(position.x(), position.y())))
            AfterMove();
        SetStatus();
    };
}

TWFRM_GroupElements::~TWFRM_GroupElements()
{
    // The list empties itself while the widgets go; the frame no longer listens by then.
    QObject::disconnect(FList, nullptr, this, nullptr);
    FList->OnDragDrop = nullptr;
}

TWClass_GraphicObjects* TWFRM_GroupElements::Objects() const
{
    return dynamic_cast<TWClass_GraphicObjects*>(FPropBorlex);
}

// Without a bound object the list keeps its rows, and SetStatus disables the buttons.
void TWFRM_GroupElements::SetupEdits()
{
    if (TWClass_GraphicObjects* objects = Objects())
        objects->ListViewUI_Build(FList->ListViewHandler());
    SetStatus();
}

void TWFRM_GroupElements::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the selection handler quiet while the real rows are replaced by samples.
    const TSetupGuard guard(this);
    FList->clear();
    for (uint16_t text : TWFRMGroupElementsDetail::HelpSamples)
        FList->AddSimpleItem(LocalizedString(text));
}

void TWFRM_GroupElements::SetStatus()
{
    TWClass_GraphicObjects* objects = Objects();
    const bool writable = objects && !ShowDisabled();
    // True only when an object is bound, which is why the lines below may call Count() on it. With
    // a single member selected, delete is enabled but both move buttons stay off.
    const bool selected = writable && !FList->selectedItems().isEmpty();
    FSBUp->setEnabled(selected && objects->Count() > 1);
    FSBDown->setEnabled(selected && objects->Count() > 1);
    FSBDelete->setEnabled(selected);
}

// Expects a bound object, which its callers have tested, and runs only after a move reported
// success.
void TWFRM_GroupElements::AfterMove()
{
    using namespace TWFRMGroupElementsDetail;
    TWClass_GraphicObjects* objects = Objects();
    if (TW_Borlex* visible = objects->TreeViewUI_FindVisibleClass())
        visible->TreeViewUI_RefreshChildNodes(false);
    // The parent of the collection decides the code: 201 when it is a group, 291 otherwise.
    const bool inGroup = dynamic_cast<const TWClass_GraphicGroup*>(objects->ParentBorlex()) != nullptr;
    PropertyChange(inGroup ? ChangeGroup : ChangeDocument);
}

// Public, so it repeats the tests behind the button's enabled state instead of relying on them.
void TWFRM_GroupElements::MoveUp()
{
    TWClass_GraphicObjects* objects = Objects();
    if (!objects || ShowDisabled() || FList->selectedItems().isEmpty())
        return;
    if (objects->ListViewUI_UpItems(FList->GetFirstSelectedIndex()))
        AfterMove();
    SetStatus();
}

void TWFRM_GroupElements::MoveDown()
{
    TWClass_GraphicObjects* objects = Objects();
    if (!objects || ShowDisabled() || FList->selectedItems().isEmpty())
        return;
    // Moving down starts from its own index, GetItemsDownIndex, not from the first selected row
    // that MoveUp passes.
    if (objects->ListViewUI_DownItems(FList->GetItemsDownIndex()))
        AfterMove();
    SetStatus();
}

void TWFRM_GroupElements::DeleteElements()
{
    using namespace TWFRMGroupElementsDetail;
    TWClass_GraphicObjects* objects = Objects();
    if (!objects || ShowDisabled() || FList->selectedItems().isEmpty())
        return;
    const QPoint centre = GetCenterPos();
    // No is the preselected answer, and any result other than mrYes leaves the members alone.
    if (MessageDialogTextAt(LocalizedString(TextDelete) + u'?', LocalizedString(TextConfirmation), {mbYes, mbNo},
                            mbNo, mtConfirmation, centre.x(), centre.y(), ewpt_Center) != mrYes)
        return;
    // The tree is refreshed before the change is reported, so listeners find it without the
    // deleted nodes.
    if (objects->ListViewUI_DeleteItems()) {
        if (TW_Borlex* visible = objects->TreeViewUI_FindVisibleClass())
            visible->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(ChangeDeleted);
    }
    SetStatus();
}

// Qt delivers an item view's drag events to its viewport, hence the test on that widget. The cast
// holds for all three types because the enter and move events derive from QDropEvent. source() is
// null for a drag from another application, so that is refused too, and returning true stops the
// event there.
bool TWFRM_GroupElements::eventFilter(QObject* watched, QEvent* event)
{
    // Only the list's own items are dragged within it; drops from elsewhere are refused.
    if (watched == FList->viewport() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
         event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() != FList) {
            drop->ignore();
            return true;
        }
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}
