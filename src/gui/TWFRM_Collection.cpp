/*
 * Shows the items of a collection object in a list and edits them through a column of buttons,
 * keys and dragging. SetPropertyClassObject fetches the collection's options, and SetupOptions
 * turns them into the layout: button places, hint, search panel and selection mode. SetupEdits
 * fills the list, and SetStatus derives the usable buttons from the selection, the item count and
 * the write state. The edits themselves are left to the collection's own methods; the frame makes
 * its checks first and afterwards reports a change through RefreshTree. New items are selected by
 * looking up their object in the list, because a refresh may have rebuilt the rows.
 */
#include "gui/TWFRM_Collection.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TFRMDLG_NewCollectionItem.h"
#include "gui/TGRF_ManCollection.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_CollectionDetail {

constexpr int ButtonSize = 23;
// The step leaves a gap of 2 pixels between buttons of 23; the panel width of 29 gives a margin of
// 3 on both sides of a button placed at x = 3.
constexpr int ButtonStep = 25;
constexpr int ButtonPanelWidth = 29;
constexpr uint16_t TextMaximumReached = 4244;
constexpr uint16_t TextAddNewElement = 4197;
constexpr uint16_t TextDelete = 1717;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextHelpModeHint = 3256;
constexpr int SearchImage = 322;

// Look of one tool button. Hint is the number of a localized string, and Ellipsis asks for that
// text with an ellipsis as the tooltip.
struct TButtonDesign
{
    const char16_t* Name;
    CPR_GlyphsImages1 Glyph;
    uint16_t Hint;
    bool Ellipsis;
};
// Indexed by TButton, so the rows must keep the order of that enum. A row out of order would give
// a button the name, picture and hint of another one, while its click action, chosen by the same
// index, stayed as it was.
constexpr TButtonDesign ButtonDesigns[TWFRM_Collection::cb_Count] = {
    {u"SB_Add", GlyphI_Plus, 4197, false},
    {u"SB_Insert", GlyphI_Insert, 4198, false},
    {u"SB_Duplicate", GlyphI_Duplicate, 4199, false},
    {u"SB_Delete", GlyphI_Delete, 4200, false},
    {u"SB_Up", GlyphI_PfeilHoch, 3227, false},
    {u"SB_Down", GlyphI_PfeilRunter, 3228, false},
    {u"SB_Work", GlyphI_Hammer, 3230, false},
    {u"SB_Import", GlyphI_Import, 2303, true},
    {u"SB_ImportCol", GlyphI_Import, 2303, true},
    {u"SB_Export", GlyphI_Export, 2438, true},
};

} // namespace TWFRM_CollectionDetail

// Builds the widgets once; what depends on the collection, such as places, visibility, hint text
// and selection mode, is set later by SetupOptions. The connections at the end call back into the
// frame, so the destructor has to cut them again.
TWFRM_Collection::TWFRM_Collection(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_CollectionDetail;
    AlignClient = true;
    AutoClassValid = true;
    SetDesignSize(320, 220);
    TBorlexPanel* framePanel = FindFramePanel();
    auto* layout = new QHBoxLayout(framePanel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    FPNBt = new TBorlexPanel(framePanel);
    FPNBt->setObjectName(u"PNBt"_s);
    FPNBt->setFixedWidth(ButtonPanelWidth);
    layout->addWidget(FPNBt);
    // The starting places follow the enum: button 0 at y = 2, button 1 at y = 27, button 9 at y =
    // 227. SetupOptions moves them as soon as the options are known.
    for (int i = 0; i < cb_Count; ++i) {
        auto* button = new TBorlexSpeedButton(FPNBt);
        const TButtonDesign& design = ButtonDesigns[i];
        button->setObjectName(QString::fromUtf16(design.Name));
        // The index and the button are captured by value, since both are locals of the loop; the
        // button itself is needed for the position of the popup in AddNewElement.
        button->BorlexSetup(3, 2 + i * ButtonStep, 0, 0, design.Hint, design.Glyph, [this, i, button] {
            switch (i) {
            case cb_Add:
                AddNewElement(button->PopupPos());
                break;
            case cb_Insert:
                InsertElement();
                break;
            case cb_Duplicate:
                DuplicateElement();
                break;
            case cb_Delete:
                DeleteElements();
                break;
            case cb_Up:
                MoveUp();
                break;
            case cb_Down:
                MoveDown();
                break;
            case cb_Work:
                WorkInDialog();
                break;
            case cb_Import:
                ImportElement();
                break;
            case cb_ImportCol:
                ImportCollection();
                break;
            case cb_Export:
                ExportElements();
                break;
            default:
                break;
            }
        });
        button->resize(ButtonSize, ButtonSize);
        // Comes after BorlexSetup, which was given the plain hint, so that the text with the
        // ellipsis is the one that stays.
        if (design.Ellipsis)
            button->setToolTip(LocalizedStringEllipsis(design.Hint));
        FButtons[i] = button;
    }

    FPNList = new TBorlexPanel(framePanel);
    FPNList->setObjectName(u"PNList"_s);
    layout->addWidget(FPNList, 1);
    auto* listLayout = new QVBoxLayout(FPNList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(2);
    FLBHint = new TBorlexLabel(FPNList);
    FLBHint->setObjectName(u"LBHint"_s);
    FLBHint->setWordWrap(true);
    listLayout->addWidget(FLBHint);
    FSeriesView = new TBorlexListView(FPNList);
    FSeriesView->setObjectName(u"SeriesView"_s);
    FSeriesView->SetImages(PropImagesMasked());
    FSeriesView->setHeaderHidden(true);
    FSeriesView->setDragDropMode(QAbstractItemView::InternalMove);
    // Lets eventFilter see the keys before the list handles them itself.
    FSeriesView->installEventFilter(this);
    listLayout->addWidget(FSeriesView, 1);
    FPNSearch = new TBorlexPanel(FPNList);
    FPNSearch->setObjectName(u"PNSearch"_s);
    auto* searchLayout = new QHBoxLayout(FPNSearch);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    FImSearch = new TBorlexImage(FPNSearch);
    FImSearch->setObjectName(u"ImSearch"_s);
    if (const TBorlexImageList* images = PropImages())
        FImSearch->SetImageFromImageList(*images, SearchImage);
    searchLayout->addWidget(FImSearch);
    FEdSearch = new TBorlexEdit(FPNSearch);
    FEdSearch->setObjectName(u"EdSearch"_s);
    searchLayout->addWidget(FEdSearch, 1);
    listLayout->addWidget(FPNSearch);
    // Hidden until SetupOptions finds tcfb_SearchPanel among the options.
    FPNSearch->hide();

    // While the list is being set up its selection may change many times over incomplete rows, so
    // the signal is ignored then; SetupEdits calls SetStatus itself once the list is built.
    QObject::connect(FSeriesView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!InSetup())
            SetStatus();
    });
    QObject::connect(FSeriesView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (DoRefresh && item)
            SelectTVNode(FSeriesView, false);
    });
    // Dragging is another way of moving items, so it needs what the move buttons need: a writable
    // frame and both buttons on display. A collection whose options hide Up or Down thus can't be
    // reordered with the mouse either. The collection does the move, and the frame refreshes only
    // if it reports success.
    FSeriesView->OnDragDrop = [this](const QPoint& position, const QMimeData*) {
        if (!Writable() || !FPNBt->isVisible() || !FButtons[cb_Up]->isVisible() ||
            !FButtons[cb_Down]->isVisible())
            return;
        const int destination = FSeriesView->GetDragDropDestinationIndex(position.x(), position.y());
        if (Collection() && Collection()->ListViewUI_DragItems(destination))
            RefreshTree();
    };
    // Setting the text during setup must not start a search, which would change the selection.
    QObject::connect(FEdSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!InSetup())
            Search(text);
    });
}

TWFRM_Collection::~TWFRM_Collection()
{
    // The list empties itself while the widgets go; the frame no longer listens by then.
    QObject::disconnect(FSeriesView, nullptr, this, nullptr);
    QObject::disconnect(FEdSearch, nullptr, this, nullptr);
    // The drag handler is a stored function and no signal connection, so disconnect does not reach
    // it; it captures this and has to be cleared separately.
    FSeriesView->OnDragDrop = nullptr;
}

QLabel* TWFRM_Collection::LBHint() const
{
    return FLBHint;
}

void TWFRM_Collection::SetHintHeight(int height)
{
    FLBHint->setFixedHeight(height);
}

// Resets the options to their defaults before asking the new object, so that nothing set for the
// previous collection carries over. With a null object the defaults remain and the layout is still
// brought up to date.
void TWFRM_Collection::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FCollectionOptions = TCollectionOptions();
    if (object)
        object->GetCollectionClassInfo(FCollectionOptions);
    SetupOptions();
}

// Places count from 1 at the top, and 0 hides the button. Place 3, for example, gives y = 2 + 2 *
// 25 = 52. The place is also recorded in FPlaces for ButtonPlace.
void TWFRM_Collection::PlaceButton(TButton button, int place)
{
    FPlaces[button] = place;
    FButtons[button]->setVisible(place > 0);
    if (place > 0)
        FButtons[button]->move(3, 2 + (place - 1) * TWFRM_CollectionDetail::ButtonStep);
}

// Asks for visibility relative to the button panel, so the answer is right even before the window
// is shown or while the panel itself is hidden; isVisible would be false in both cases.
int TWFRM_Collection::ButtonPlace(TButton button) const
{
    return FButtons[button]->isVisibleTo(FPNBt) ? FPlaces[button] : 0;
}

// Applies the options in layers, where a later step overrides an earlier one: default places, the
// reduced or hidden button set, the hidden work button, the special set, and last the limit of one
// item. The order of these steps is therefore part of the result.
void TWFRM_Collection::SetupOptions()
{
    using Option = TCollectionFrameOption;
    using Btn = TCollectionFrameButton;
    const TCollectionFrameOptions options = FCollectionOptions.CollectionFrameOption;
    // An empty hint text hides the label, so that it takes no room above the list.
    FLBHint->setText(LocalizedString(static_cast<uint16_t>(FCollectionOptions.HintRes)));
    FLBHint->setVisible(!FLBHint->text().isEmpty());
    // By default the design places; import and export only on request.
    for (int i = 0; i < cb_Count; ++i)
        PlaceButton(TButton(i), i < cb_Import ? i + 1 : 0);
    // Undoes the hiding done for an earlier collection with tcfb_hidebuttons.
    FPNBt->setVisible(true);
    // This option wins over tcfb_hidebuttons when both are set, because the other is only tested
    // in the else branch. All buttons are hidden first, then the four wanted ones are stacked from
    // the top.
    if (options.testFlag(Option::tcfb_onlymovedeletebuttons)) {
        for (int i = 0; i < cb_Count; ++i)
            PlaceButton(TButton(i), 0);
        PlaceButton(cb_Delete, 1);
        PlaceButton(cb_Up, 2);
        PlaceButton(cb_Down, 3);
        PlaceButton(cb_Work, 4);
    } else if (options.testFlag(Option::tcfb_hidebuttons)) {
        FPNBt->setVisible(false);
    }
    if (options.testFlag(Option::tcfb_hideworkbutton))
        PlaceButton(cb_Work, 0);
    // The special set places all ten buttons anew and so replaces whatever the steps above
    // decided, including a hidden work button.
    if (options.testFlag(Option::tcfb_SpecialButtonSet)) {
        const TCollectionFrameButtons set = FCollectionOptions.CollectionFrameButton;
        // The order here is the order on screen, and it differs from the enum: Up and Down stand
        // above Delete. The one export button serves two flags, for selected items and for the
        // whole collection.
        const std::pair<TButton, bool> stack[] = {
            {cb_Add, set.testFlag(Btn::tcfbtn_Add)},
            {cb_Insert, set.testFlag(Btn::tcfbtn_Insert)},
            {cb_Duplicate, set.testFlag(Btn::tcfbtn_Duplicate)},
            {cb_Up, set.testFlag(Btn::tcfbtn_Up)},
            {cb_Down, set.testFlag(Btn::tcfbtn_Down)},
            {cb_Delete, set.testFlag(Btn::tcfbtn_Delete)},
            {cb_Work, set.testFlag(Btn::tcfbtn_Work)},
            {cb_Import, set.testFlag(Btn::tcfbtn_Import)},
            {cb_ImportCol, set.testFlag(Btn::tcfbtn_ImportCol)},
            {cb_Export, set.testFlag(Btn::tcfbtn_Export) || set.testFlag(Btn::tcfbtn_ExportCol)},
        };
        // Counts only the shown buttons, so the stack has no gaps. With Add, Up and Delete in the
        // set, they get the places 1, 2 and 3, at y = 2, 27 and 52.
        int place = 0;
        for (const auto& [button, shown] : stack)
            PlaceButton(button, shown ? ++place : 0);
    }
    // With at most one item there is nothing to order, insert before or duplicate, so Add and
    // Delete take the top places, even against a special set.
    if (FCollectionOptions.MaxItemCount == 1) {
        PlaceButton(cb_Add, 1);
        PlaceButton(cb_Delete, 2);
        for (TButton button : {cb_Insert, cb_Up, cb_Down, cb_Duplicate, cb_Work})
            PlaceButton(button, 0);
    }
    FPNSearch->setVisible(options.testFlag(Option::tcfb_SearchPanel));
    FSeriesView->setSelectionMode(options.testFlag(Option::tcfb_DisableMultiSelect)
                                      ? QAbstractItemView::SingleSelection
                                      : QAbstractItemView::ExtendedSelection);
}

// Leaves the list alone when there is no collection. The order matters: build the rows, fix the
// selection mode, then SetStatus, which reads both.
void TWFRM_Collection::SetupEdits()
{
    TW_Borlex* collection = Collection();
    if (!collection)
        return;
    collection->ListViewUI_Build(FSeriesView->ListViewHandler());
    // Set again after the build, so that single selection holds whatever the build did to the
    // view; SetStatus treats the first and last row differently in that mode.
    if (FCollectionOptions.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_DisableMultiSelect))
        FSeriesView->setSelectionMode(QAbstractItemView::SingleSelection);
    SetStatus();
    // Zero means that no property has to be unique. Otherwise the collection returns a report of
    // what it found, and an empty report shows nothing. The warning only informs; the items stay
    // as they are.
    if (FCollectionOptions.CheckUniqueProperty != 0) {
        const QString report = collection->CheckUniqueStringProperty(FCollectionOptions.CheckUniqueProperty);
        if (!report.isEmpty()) {
            const QPoint centre = GetCenterPos();
            MessageBoxTextAt(report, collection->GetUserClassName(), mtWarning, centre.x(), centre.y());
        }
    }
}

// SetStatus comes last, so that the buttons are worked out after both this frame and the base
// class have taken over the new mode.
void TWFRM_Collection::SetFrameEditMode(bool editMode)
{
    FEditMode = editMode;
    TW3PropertyFrame::SetFrameEditMode(editMode);
    SetStatus();
}

// Puts the help text in place of the collection's own hint and shows the label even if
// SetupOptions had hidden it for an empty text. A later SetupOptions brings the collection's hint
// back.
void TWFRM_Collection::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    FLBHint->setText(LocalizedString(TWFRM_CollectionDetail::TextHelpModeHint));
    FLBHint->show();
}

// Walks the rows from top to bottom, so the indexes come out ascending. Callers rely on this:
// front() is the topmost selected row and back() the lowest.
std::vector<int> TWFRM_Collection::SelectedIndexes() const
{
    std::vector<int> indexes;
    for (int i = 0; i < FSeriesView->topLevelItemCount(); ++i) {
        if (FSeriesView->topLevelItem(i)->isSelected())
            indexes.push_back(i);
    }
    return indexes;
}

// Sets the enabled state of the buttons, not their visibility, which belongs to SetupOptions. It
// has to run after a change of the selection, the rows or the edit mode.
void TWFRM_Collection::SetStatus()
{
    using Btn = TCollectionFrameButton;
    TW_Borlex* collection = Collection();
    // Without a collection or a class for its items no action makes sense, so all buttons go off.
    if (!collection || !FCollectionOptions.CollectionClass) {
        for (TBorlexSpeedButton* button : FButtons)
            button->setEnabled(false);
        return;
    }
    const bool writable = Writable();
    const std::vector<int> selected = SelectedIndexes();
    const int count = FSeriesView->topLevelItemCount();
    const bool single = FSeriesView->selectionMode() == QAbstractItemView::SingleSelection;
    const TCollectionFrameButtons set = FCollectionOptions.CollectionFrameButton;
    for (TButton button : {cb_Add, cb_Insert, cb_Import, cb_ImportCol})
        FButtons[button]->setEnabled(writable);
    // Deleting needs more items than the minimum: with MinItemCount 1 and one item left, the
    // button is off. The collection is asked last and can still refuse.
    bool canDelete = writable && !selected.empty() && collection->Count() > FCollectionOptions.MinItemCount &&
                     collection->ListViewUI_CanDeleteItems();
    // The first row is protected if it is part of the selection at all. As the indexes ascend,
    // testing the front one is enough: rows 0 and 2 selected block the deletion, rows 1 and 2 do
    // not.
    if (canDelete &&
        FCollectionOptions.CollectionFrameOption.testFlag(
            TCollectionFrameOption::tcfb_DisableDeleteFirstItem) &&
        selected.front() == 0)
        canDelete = false;
    FButtons[cb_Delete]->setEnabled(canDelete);
    // The ends of the list are only tested with single selection, where row 0 can't go up and the
    // last row can't go down. With multiple selection the buttons stay on, and the collection
    // decides in ListViewUI_UpItems and ListViewUI_DownItems.
    const bool canMove = writable && !selected.empty() && count > 1;
    FButtons[cb_Up]->setEnabled(canMove && !(single && selected.front() == 0));
    FButtons[cb_Down]->setEnabled(canMove && !(single && selected.front() == count - 1));
    FButtons[cb_Duplicate]->setEnabled(writable && selected.size() == 1);
    // Exporting items needs a selection, while exporting the collection only needs a row in the
    // list; either one enables the shared button.
    FButtons[cb_Export]->setEnabled(writable && ((!selected.empty() && set.testFlag(Btn::tcfbtn_Export)) ||
                                                 (count > 0 && set.testFlag(Btn::tcfbtn_ExportCol))));
}

// Not a pure test: at the limit it also tells the user, so callers simply leave when it returns
// true. A maximum of zero or less means no limit. With a maximum of 5 it returns false for 4 items
// and true for 5.
bool TWFRM_Collection::MaximumReached()
{
    using namespace TWFRM_CollectionDetail;
    const int maximum = FCollectionOptions.MaxItemCount;
    if (maximum <= 0 || !Collection() || Collection()->Count() < maximum)
        return false;
    const QPoint centre = GetCenterPos();
    MessageBoxTextAt(LocalizedStringFmt(TextMaximumReached, {TWVariant::FromInt32(maximum)}),
                     LocalizedString(TextAddNewElement), mtInformation, centre.x(), centre.y());
    return true;
}

// Reports a change of the collection: first the child nodes of the visible class in the tree, then
// the property message from the options. While DoRefresh is off it does nothing. With
// NeedFullRefresh the setup runs again, so list item pointers fetched earlier should not be used
// after this call.
void TWFRM_Collection::RefreshTree()
{
    if (!DoRefresh || !Collection())
        return;
    if (TW_Borlex* visible = Collection()->TreeViewUI_FindVisibleClass())
        visible->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(static_cast<uint16_t>(FCollectionOptions.PropsMsg));
    if (FCollectionOptions.NeedFullRefresh)
        RunSetupEdits();
}

// Looks the row up by its object. If there is none, the present selection is kept, since clearing
// happens only after a hit.
void TWFRM_Collection::SelectItem(const TW_Borlex* item)
{
    if (TBorlexListViewItem* listItem = FSeriesView->FindItemByData(item, false, false)) {
        FSeriesView->clearSelection();
        FSeriesView->setCurrentItem(listItem);
        listItem->setSelected(true);
        FSeriesView->scrollToItem(listItem);
    }
}

// Common end of adding, inserting, duplicating and importing. The refresh must come before the
// selection, because a full refresh may rebuild the rows and lose it. A null item, when nothing
// was made, still refreshes and takes the focus, but selects nothing.
void TWFRM_Collection::AfterItemMade(const TW_Borlex* item)
{
    RefreshTree();
    if (item)
        SelectItem(item);
    FSeriesView->setFocus();
    SetStatus();
}

// Returns the new item, or null if the user or the collection declined. Null also comes back after
// the collection's own dialog, even when that dialog added items. The checks run from left to
// right, so the collection's BeforeUserAddCollectionItem is not called once the limit message has
// been shown.
TW_Borlex* TWFRM_Collection::AddNewElement(const QPoint& popupPosition)
{
    using Option = TCollectionFrameOption;
    TW_Borlex* collection = Collection();
    if (!collection || !FCollectionOptions.CollectionClass || MaximumReached() ||
        !collection->BeforeUserAddCollectionItem())
        return nullptr;
    const TCollectionFrameOptions options = FCollectionOptions.CollectionFrameOption;
    TW_Borlex* item = nullptr;
    // The options are tried in this order: the user picks a class, picks a prepared instance, or
    // works in the collection's dialog; without one of them an item of the collection's default
    // class is added. Index -1 is passed in all cases, as no row was chosen.
    if (options.testFlag(Option::tcfb_selectnewclass)) {
        const TW_MetaClass* cls = nullptr;
        if (!SelectNewCollectionItemClass(collection, popupPosition, cls) || !cls)
            return nullptr;
        item = collection->ListViewUI_AddItem(*cls, -1, nullptr);
    } else if (options.testFlag(Option::tcfb_addnewclassinstance)) {
        std::unique_ptr<TW_Borlex> instance = SelectNewCollectionItemInstance(collection, popupPosition);
        if (!instance)
            return nullptr;
        // The chosen instance stays owned by the local pointer and is destroyed at the end of this
        // branch; afterwards only the item returned by the collection is used.
        item = collection->ListViewUI_AddItem(instance->ClassType(), -1, instance.get());
    } else if (options.testFlag(Option::tcfb_AddNewClassesUserDialog)) {
        // The dialog may add several items, so there is no single one to select; the tree and the
        // list are refreshed here instead of through AfterItemMade.
        if (collection->DoUserDlgNewCollectionItems()) {
            RefreshTree();
            RunSetupEdits();
        }
        return nullptr;
    } else {
        item = collection->ListViewUI_AddItem(*FCollectionOptions.CollectionClass, -1, nullptr);
    }
    AfterItemMade(item);
    return item;
}

void TWFRM_Collection::InsertElement()
{
    TW_Borlex* collection = Collection();
    if (!collection || !FCollectionOptions.CollectionClass || MaximumReached() ||
        !collection->BeforeUserAddCollectionItem())
        return;
    const std::vector<int> selected = SelectedIndexes();
    // With several rows selected the lowest one counts: rows 1 and 3 give index 3. Without a
    // selection it is -1, the value AddNewElement passes.
    const int index = selected.empty() ? -1 : selected.back();
    const TW_MetaClass* cls = FCollectionOptions.CollectionClass;
    if (FCollectionOptions.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_selectnewclass)) {
        const QPoint at = mapToGlobal(FButtons[cb_Insert]->pos());
        if (!SelectNewCollectionItemClass(collection, at, cls) || !cls)
            return;
    }
    AfterItemMade(collection->ListViewUI_AddItem(*cls, index, nullptr));
}

// Works on the first selected object only. The collection is asked twice, first whether an item
// may be added at all, then whether this one may be duplicated.
void TWFRM_Collection::DuplicateElement()
{
    TW_Borlex* collection = Collection();
    if (!collection || MaximumReached())
        return;
    std::vector<TW_Borlex*> selected;
    FSeriesView->ListViewHandler()->GetSelectedClasses(selected);
    if (selected.empty() || !selected.front())
        return;
    TW_Borlex* item = selected.front();
    if (!collection->BeforeUserAddCollectionItem() || !collection->BeforeUserDuplicateCollectionItem(item))
        return;
    AfterItemMade(collection->ListViewUI_DuplicateItem(item, true));
}

// Asks first, with No as the default answer, and leaves everything untouched unless the answer is
// Yes. The collection deletes by its own knowledge of the selection, so no indexes are passed.
void TWFRM_Collection::DeleteElements()
{
    using namespace TWFRM_CollectionDetail;
    TW_Borlex* collection = Collection();
    if (!collection)
        return;
    const QPoint centre = GetCenterPos();
    if (MessageDialogTextAt(LocalizedString(TextDelete) + u'?', LocalizedString(TextConfirmation),
                            {mbYes, mbNo}, mbNo, mtConfirmation, centre.x(), centre.y(),
                            ewpt_Center) != mrYes)
        return;
    if (collection->ListViewUI_DeleteItems())
        RefreshTree();
    SetStatus();
}

// The status is set even if nothing moved; a successful move can bring the selected row to the end
// of the list, where its button has to go off.
void TWFRM_Collection::MoveUp()
{
    if (Collection() && Collection()->ListViewUI_UpItems(FSeriesView->GetFirstSelectedIndex()))
        RefreshTree();
    SetStatus();
}

void TWFRM_Collection::MoveDown()
{
    if (Collection() && Collection()->ListViewUI_DownItems(FSeriesView->GetItemsDownIndex()))
        RefreshTree();
    SetStatus();
}

// The import method leaves the new object inside the collection. It is taken out again and then
// added through ListViewUI_AddItem, the same way as other new items.
void TWFRM_Collection::ImportElement()
{
    TW_Borlex* collection = Collection();
    if (!collection)
        return;
    if (TW_Borlex* imported = collection->AddImportClassToCollection()) {
        // The import is added as a copy of its own; the imported object itself goes.
        std::unique_ptr<TW_Object> owned = collection->Delete(imported);
        // The object taken out is still alive here, because owned holds it until the block ends;
        // dropping the result of Delete would leave imported dangling for this call.
        AfterItemMade(collection->ListViewUI_AddItem(imported->ClassType(), -1, imported));
    }
}

// A whole import can replace many rows, so the setup is run again instead of selecting one item.
void TWFRM_Collection::ImportCollection()
{
    if (Collection() && Collection()->ImportCollectionClass())
        RunSetupEdits();
}

void TWFRM_Collection::ExportElements()
{
    if (Collection())
        Collection()->ListViewUI_ExportItems();
}

void TWFRM_Collection::WorkInDialog()
{
    if (!Collection())
        return;
    // The dialog is laid over the frame with a margin of 5 pixels on all sides: a frame of 320 by
    // 220 gives 310 by 210. List and tree are refreshed only if it returns true, but the focus
    // goes back to the tree either way.
    if (EditCollectionDialog(Collection(), mapToGlobal(QPoint(5, 5)), width() - 10, height() - 10)) {
        RunSetupEdits();
        RefreshTree();
    }
    SetFocusToTreeView();
}

// Selects the best match for the typed text and scrolls it to the top. Unlike SelectItem it clears
// the selection first, so a text that leads to no row leaves nothing selected.
void TWFRM_Collection::Search(const QString& text)
{
    if (!Collection())
        return;
    TW_Borlex* match = Collection()->CollectionClassItemBestMatch(text, true);
    FSeriesView->clearSelection();
    if (TBorlexListViewItem* item = FSeriesView->FindItemByData(match, false, false)) {
        item->setSelected(true);
        FSeriesView->setCurrentItem(item);
        FSeriesView->scrollToItem(item, QAbstractItemView::PositionAtTop);
    }
}

// Maps keys of the list to buttons: Insert, Delete and the plus of the numeric keypad. The plus of
// the main keyboard is passed on, so it still reaches the list as ordinary input.
bool TWFRM_Collection::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FSeriesView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        TButton button = cb_Count;
        if (key->key() == Qt::Key_Insert)
            button = cb_Insert;
        else if (key->key() == Qt::Key_Delete)
            button = cb_Delete;
        else if (key->key() == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier))
            button = cb_Add;
        if (button != cb_Count) {
            // These keys are taken in any case; they act only through a usable button.
            TBorlexSpeedButton* target = FButtons[button];
            // Clicking the button instead of calling the method keeps one path for mouse and keys,
            // so options that hide a button and a status that disables it also block its key.
            if (FPNBt->isVisible() && target->isVisible() && target->isEnabled())
                target->click();
            return true;
        }
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}
