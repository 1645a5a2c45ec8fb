/*
 * Edits the name and the ordered id list of a layout group or a layout report in one frame. The
 * buttons and the drop handler turn the selected rows into ids, change the id list and then call
 * Rebuild, which reports the change, fills the view again and selects the given ids. The edited
 * object is looked up afresh through NamedIDs and IDs, which give null for an object of another
 * kind, so the handlers test for that before they act. They also return while InSetup holds,
 * because filling the widgets raises the same signals as input by the user.
 */
#include "graphics/elements/layouts/ui/TWFRM_LayoutGroup.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_NamedIDList.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TWE_ComCtrlListViewHandler.h"
#include "gui/TWFRM_DLG_SelectListViewEntries.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRM_LayoutGroupDetail {

constexpr uint16_t TextName = 2051;
constexpr uint16_t TextLayouts = 2697;
constexpr uint16_t TextNew = 1084;
constexpr uint16_t TextDelete = 1086;
constexpr uint16_t TextUp = 3227;
constexpr uint16_t TextDown = 3228;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextDeleteQuestion = 1717;
constexpr uint16_t TextAddLayout = 1605;
// Groups and reports have no change code of their own: a plain change of the layout list.
constexpr uint16_t ChangeList = 0;
// The quick-view browser and the report lists show names whole.
constexpr int MaxNameLength = 255;

// Cuts one character per pass from its own copy, so "Plan  " becomes "Plan" and a text of nothing
// but blanks becomes empty. Blanks in front or inside stay.
QString WithoutTrailingBlanks(QString text)
{
    // The test for an empty text has to come first, since back() needs at least one character.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace TWFRM_LayoutGroupDetail

TWFRM_LayoutGroup::TWFRM_LayoutGroup(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_LayoutGroupDetail;
    AlignClient = true;
    SetDesignSize(320, 240);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    FLBName = new TBorlexLabel(panel);
    FLBName->setObjectName(u"LBName"_s);
    FLBName->SetCaption(LocalizedStringColon(TextName));
    layout->addWidget(FLBName);
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setMaxLength(MaxNameLength);
    SetControlIdent(FEDName, TWClass_NamedIDList::PropName);
    layout->addWidget(FEDName);
    FLBLayouts = new TBorlexLabel(panel);
    FLBLayouts->setObjectName(u"LBLayouts"_s);
    FLBLayouts->SetCaption(LocalizedStringColon(TextLayouts));
    layout->addWidget(FLBLayouts);

    auto* buttons = new TBorlexPanel(panel);
    buttons->setObjectName(u"PNButtons"_s);
    buttons->setFixedHeight(26);
    layout->addWidget(buttons);
    // Turns a member function into a button callback that runs through ApplicationRunGuarded. Both
    // lambdas capture this and action by value, so the callback stays usable after the constructor
    // and its local variables are gone.
    const auto guarded = [this](void (TWFRM_LayoutGroup::*action)()) {
        return [this, action] { ApplicationRunGuarded([this, action] { (this->*action)(); }); };
    };
    FSBAdd = new TBorlexSpeedButton(buttons);
    FSBAdd->setObjectName(u"SB_Add"_s);
    FSBAdd->BorlexSetup(0, 1, 0, 0, TextNew, GlyphI_Plus, guarded(&TWFRM_LayoutGroup::AddLayouts));
    FSBDelete = new TBorlexSpeedButton(buttons);
    FSBDelete->setObjectName(u"SB_Delete"_s);
    FSBDelete->BorlexSetup(28, 1, 0, 0, TextDelete, GlyphI_Delete,
                           guarded(&TWFRM_LayoutGroup::DeleteLayouts));
    FSBUp = new TBorlexSpeedButton(buttons);
    FSBUp->setObjectName(u"SB_Up"_s);
    FSBUp->BorlexSetup(62, 1, 0, 0, TextUp, GlyphI_PfeilHoch, guarded(&TWFRM_LayoutGroup::MoveUp));
    FSBDown = new TBorlexSpeedButton(buttons);
    FSBDown->setObjectName(u"SB_Down"_s);
    FSBDown->BorlexSetup(90, 1, 0, 0, TextDown, GlyphI_PfeilRunter, guarded(&TWFRM_LayoutGroup::MoveDown));

    FLayoutView = new TBorlexListView(panel);
    FLayoutView->setObjectName(u"LayoutView"_s);
    FLayoutView->SetImages(PropImagesMasked());
    FLayoutView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FLayoutView->setHeaderLabels({LocalizedString(TextLayouts)});
    FLayoutView->setHeaderHidden(false);
    FLayoutView->setRootIsDecorated(false);
    // The stretch factor of 1 gives the view the height that the labels, the name field and the
    // button row leave over.
    layout->addWidget(FLayoutView, 1);
    // Filling the view can change the selection too. That is ignored here, as SetupEdits calls
    // SetStatus itself once the rows are in place.
    connect(FLayoutView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!InSetup())
            SetStatus();
    });
    // textChanged also fires when the program calls setText, which is why NameChanged tests
    // InSetup.
    connect(FEDName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    // Dragging the selected layouts within the list moves their ids to the drop row.
    FLayoutView->setDragDropMode(QAbstractItemView::InternalMove);
    // ShowDisabled has to be tested here, because MoveSelectedTo does not look at it. A negative
    // drop row is turned away there.
    FLayoutView->OnDragDrop = [this](const QPoint& position, const QMimeData*) {
        if (!InSetup() && !ShowDisabled())
            MoveSelectedTo(FLayoutView->GetDragDropDestinationIndex(position.x(), position.y()));
    };
}

// The child widgets are deleted by the QWidget base destructor, when this class's part of the
// object is already gone. A selection signal or a drop arriving then would run a lambda on members
// that no longer exist, so both ways in are cut here.
TWFRM_LayoutGroup::~TWFRM_LayoutGroup()
{
    // The list empties itself while the widgets go; the frame no longer listens by then.
    QObject::disconnect(FLayoutView, nullptr, this, nullptr);
    FLayoutView->OnDragDrop = nullptr;
}

// A dynamic_cast of a null pointer gives null, so a frame without an edited object ends in the
// last return just like one with an object of another kind.
TWClass_NamedIDList* TWFRM_LayoutGroup::NamedIDs() const
{
    if (auto* group = dynamic_cast<TWClass_LayoutGroup*>(FPropBorlex))
        return group->GetNamedIDs();
    if (auto* report = dynamic_cast<TWClass_LayoutReport*>(FPropBorlex))
        return report->GetNamedIDs();
    return nullptr;
}

TWClass_IDList* TWFRM_LayoutGroup::IDs() const
{
    TWClass_NamedIDList* named = NamedIDs();
    return named ? named->IDs() : nullptr;
}

void TWFRM_LayoutGroup::SetupEdits()
{
    const TWClass_NamedIDList* named = NamedIDs();
    if (!named)
        return;
    FEDName->setText(named->Name());
    FPropBorlex->ListViewUI_Build(FLayoutView->ListViewHandler());
    // Set after the build, so that this heading stands whatever the build has done to the columns.
    FLayoutView->setHeaderLabels({LocalizedString(TWFRM_LayoutGroupDetail::TextLayouts)});
    SetStatus();
}

void TWFRM_LayoutGroup::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Putting the caption word into the field raises textChanged. Without the guard NameChanged
    // would store that word as the name of the edited object.
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(TWFRM_LayoutGroupDetail::TextName));
}

// Returns ids and not row pointers, so the result can still be used after the view has been filled
// again. Rows without a data object are left out.
std::vector<uint32_t> TWFRM_LayoutGroup::SelectedIDs() const
{
    std::vector<uint32_t> ids;
    for (int i = 0; i < FLayoutView->ItemsCount(); ++i) {
        TBorlexListViewItem* item = FLayoutView->Item(i);
        if (!item || !item->isSelected())
            continue;
        if (const auto* layout = item->Data())
            ids.push_back(TWClass_LayoutCollection::ListID(*layout));
    }
    return ids;
}

void TWFRM_LayoutGroup::SetStatus()
{
    const TWClass_IDList* ids = IDs();
    const bool writable = !ShowDisabled() && ids;
    const bool selected = !SelectedIDs().empty();
    FSBAdd->setEnabled(writable && TWClass_LayoutCollection::OfLayoutList(FPropBorlex));
    FSBDelete->setEnabled(writable && selected);
    // writable includes the null test of ids, so Count() is reached only with a valid list. The
    // place of the selection is not considered: with the ids 5 and 8 and the first row selected,
    // Up is enabled, and MoveSelected then finds nothing to swap.
    FSBUp->setEnabled(writable && selected && ids->Count() > 1);
    FSBDown->setEnabled(writable && selected && ids->Count() > 1);
}

void TWFRM_LayoutGroup::NameChanged()
{
    TWClass_NamedIDList* named = NamedIDs();
    if (InSetup() || !named)
        return;
    // The trimmed text goes to the object but not back into the field. While "Plan A" is typed,
    // the name is "Plan" after the blank, and the field keeps the blank so that the "A" can follow
    // it.
    named->SetName(TWFRM_LayoutGroupDetail::WithoutTrailingBlanks(FEDName->text()));
    RefreshClassName();
    PropertyChange(TWFRM_LayoutGroupDetail::ChangeList);
}

// The selection is handed over as ids because RunSetupEdits replaces the rows. Ids that have no
// row are passed over, and an empty list selects nothing.
void TWFRM_LayoutGroup::Rebuild(const std::vector<uint32_t>& select)
{
    PropertyChange(TWFRM_LayoutGroupDetail::ChangeList);
    RunSetupEdits();
    bool first = true;
    for (int i = 0; i < FLayoutView->ItemsCount(); ++i) {
        TBorlexListViewItem* item = FLayoutView->Item(i);
        const auto* layout = item ? item->Data() : nullptr;
        if (!layout || std::find(select.begin(), select.end(), TWClass_LayoutCollection::ListID(*layout)) ==
                           select.end())
            continue;
        // setCurrentItem clears the other selected rows in extended selection. It is therefore
        // called for the first match only; called for each one, it would leave just the last row
        // selected.
        if (first)
            FLayoutView->setCurrentItem(item);
        item->setSelected(true);
        first = false;
    }
    SetStatus();
}

void TWFRM_LayoutGroup::AddLayouts()
{
    using namespace TWFRM_LayoutGroupDetail;
    TWClass_IDList* ids = IDs();
    TWClass_LayoutCollection* layouts = TWClass_LayoutCollection::OfLayoutList(FPropBorlex);
    if (InSetup() || !ids || !layouts)
        return;
    std::vector<TW_Borlex*> chosen;
    // A false result and an empty choice both end here, so no change is reported for an untouched
    // list.
    if (!SelectListViewEntries(layouts, LocalizedString(TextAddLayout), LocalizedStringColon(TextLayouts),
                               GetCenterPos(), chosen, true) ||
        chosen.empty())
        return;
    std::vector<uint32_t> added;
    for (const TW_Borlex* layout : chosen) {
        ids->AddID(TWClass_LayoutCollection::ListID(*layout));
        added.push_back(TWClass_LayoutCollection::ListID(*layout));
    }
    Rebuild(added);
}

void TWFRM_LayoutGroup::DeleteLayouts()
{
    using namespace TWFRM_LayoutGroupDetail;
    TWClass_IDList* ids = IDs();
    // Ids first: the rows go when the list is built again.
    const std::vector<uint32_t> selected = SelectedIDs();
    if (InSetup() || !ids || selected.empty())
        return;
    const QPoint centre = GetCenterPos();
    // Any answer other than mrYes leaves the list as it is.
    if (MessageDialogTextAt(LocalizedString(TextDeleteQuestion) + u'?', LocalizedString(TextConfirmation),
                            {mbYes, mbNo}, mbNo, mtConfirmation, centre.x(), centre.y(),
                            ewpt_Center) != mrYes)
        return;
    // Deleting goes by id and not by position, since each deletion shifts the positions of the ids
    // behind it.
    for (uint32_t id : selected)
        ids->DeleteID(id);
    Rebuild({});
}

void TWFRM_LayoutGroup::MoveUp()
{
    MoveSelected(-1);
}

void TWFRM_LayoutGroup::MoveDown()
{
    MoveSelected(1);
}

// Splits the ids into those before the drop place, the moving block and those after it, and joins
// the three again. With the ids 10, 20, 30, 40, the first two rows selected and a drop on row 3,
// before is 30, block is 10, 20 and after is 40, which gives 30, 10, 20, 40.
void TWFRM_LayoutGroup::MoveSelectedTo(int row)
{
    TWClass_IDList* ids = IDs();
    const TWClass_LayoutCollection* layouts = TWClass_LayoutCollection::OfLayoutList(FPropBorlex);
    if (InSetup() || !ids || !layouts || row < 0)
        return;
    // The rows show the ids that have a layout, in id order.
    std::vector<qsizetype> indexOfRow;
    // Rows and ids do not share their index when an id has no layout. For the ids 10, 99, 30 with
    // no layout for 99, indexOfRow is 0, 2, so row 1 leads to the id at index 2.
    for (qsizetype i = 0; i < ids->Count(); ++i)
        if (layouts->LayoutByID(uint16_t(ids->GetID(i))))
            indexOfRow.push_back(i);
    std::vector<char> moving(size_t(ids->Count()), 0);
    for (int i = 0; i < FLayoutView->ItemsCount() && size_t(i) < indexOfRow.size(); ++i)
        if (FLayoutView->Item(i) && FLayoutView->Item(i)->isSelected())
            moving[size_t(indexOfRow[size_t(i)])] = 1;
    // A row past the last one shown means the end of the whole id list, behind any trailing ids
    // that have no row.
    const qsizetype destination = size_t(row) < indexOfRow.size() ? indexOfRow[size_t(row)] : ids->Count();
    std::vector<uint32_t> before;
    std::vector<uint32_t> block;
    std::vector<uint32_t> after;
    // Selected ids go to the block from either side of the destination, so dragging up and down
    // works alike. Ids without a row are never marked and keep their order among the rest.
    for (qsizetype i = 0; i < ids->Count(); ++i)
        (moving[size_t(i)] ? block : i < destination ? before : after).push_back(ids->GetID(i));
    if (block.empty())
        return;
    std::vector<uint32_t> order = before;
    order.insert(order.end(), block.begin(), block.end());
    order.insert(order.end(), after.begin(), after.end());
    bool changed = false;
    // order was completed before the first write, because the writes go into the list it was read
    // from. A drop that gives the same order, such as the middle of three rows onto itself,
    // changes nothing and is not reported.
    for (qsizetype i = 0; i < ids->Count(); ++i)
        if (ids->GetID(i) != order[size_t(i)]) {
            ids->SetIDValueAt(i, order[size_t(i)]);
            changed = true;
        }
    if (changed)
        Rebuild(block);
}

// Works on copies of the ids and of their marks and writes the list back only if something has
// moved.
void TWFRM_LayoutGroup::MoveSelected(int direction)
{
    TWClass_IDList* ids = IDs();
    const std::vector<uint32_t> selected = SelectedIDs();
    if (InSetup() || !ids || selected.empty() || ids->Count() < 2)
        return;
    std::vector<uint32_t> order;
    std::vector<char> marked;
    for (qsizetype i = 0; i < ids->Count(); ++i) {
        order.push_back(ids->GetID(i));
        marked.push_back(std::find(selected.begin(), selected.end(), order.back()) != selected.end());
    }
    // Each selected id passes the unselected neighbour on its side; a block at the edge stays.
    bool moved = false;
    const auto count = static_cast<qsizetype>(order.size());
    // The walk starts at the edge the ids move towards, which keeps a block together. Moving 2, 3
    // up in 1, 2, 3, 4 gives first 2, 1, 3, 4 and then 2, 3, 1, 4. Walking the other way, 3 would
    // be held by the marked 2 and the block would break apart.
    for (qsizetype step = 0; step < count; ++step) {
        const qsizetype i = direction < 0 ? step : count - 1 - step;
        const qsizetype j = i + direction;
        // The range tests on j must stand before marked[j] is read. With the first two ids
        // selected and direction -1, the first fails at j = -1 and the second meets a marked
        // neighbour, so neither moves.
        if (!marked[size_t(i)] || j < 0 || j >= count || marked[size_t(j)])
            continue;
        std::swap(order[size_t(i)], order[size_t(j)]);
        // The mark travels with its id. This clears the mark at the place just left, which lets
        // the next selected id move into it.
        std::swap(marked[size_t(i)], marked[size_t(j)]);
        moved = true;
    }
    if (!moved)
        return;
    for (qsizetype i = 0; i < count; ++i)
        ids->SetIDValueAt(i, order[size_t(i)]);
    // The moved ids are selected again, so the button can be pressed repeatedly to carry them
    // further.
    Rebuild(selected);
}
