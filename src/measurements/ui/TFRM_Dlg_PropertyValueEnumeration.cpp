/*
 * Lets the user build a subset of entries by carrying them between two lists. Buttons, double
 * clicks and drops all end in AddSelected or DeleteSelected, which test CanAdd or CanDelete
 * themselves, change the chosen collection and then rebuild its list. The collections are borrowed
 * and hold the real state; the list rows only show them. The all and default buttons work on the
 * input property value directly, so its earlier pick list is kept from the first press and written
 * back by reject. The lists are filled when the dialog is first shown, not in the constructor.
 */
#include "measurements/ui/TFRM_Dlg_PropertyValueEnumeration.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/BorlexPictures.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TWE_ComCtrlListViewHandler.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QVBoxLayout>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TFRM_Dlg_PropertyValueEnumerationDetail {

// The format that names the list a drag starts from.
const QString SideFormat = u"application/x-borlex-enumeration-side"_s;

// A list of the dialog: its drags name the list they start from; a drop is taken only when the
// dialog accepts it.
class TEnumerationListView final : public TBorlexListView
{
public:
    // The side is written into each drag and read back by DragSide. It must not be 0, which stands
    // there for a drag from elsewhere.
    TEnumerationListView(int side, QWidget* parent) : TBorlexListView(parent), FSide(side)
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
    }

    // Asked on entering, moving and dropping; while it is unset the list refuses every drag.
    // Dropped runs only after it has agreed to the drop.
    std::function<bool(const QMimeData*)> Accepts;
    std::function<void(const QMimeData*)> Dropped;

    // Opens the protected mimeData to the dialog, so DragData yields the same data as a real drag.
    // The caller owns the result.
    QMimeData* DragMime() const { return mimeData(selectedItems()); }

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        QMimeData* data = TBorlexListView::mimeData(items);
        // The base class may give no data, and the side has to travel all the same.
        if (!data)
            data = new QMimeData;
        data->setData(SideFormat, QByteArray::number(FSide));
        return data;
    }
    void dragEnterEvent(QDragEnterEvent* event) override { Judge(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { Judge(event); }
    void dropEvent(QDropEvent* event) override
    {
        if (!Accepts || !Accepts(event->mimeData())) {
            event->ignore();
            return;
        }
        // The dialog moves the entries itself and fills both lists again: the drag's source must
        // not remove its rows a second time, as a move would.
        event->setDropAction(Qt::CopyAction);
        // Plain accept keeps the copy action set above; acceptProposedAction would put the
        // proposed action, normally the move, back in its place.
        event->accept();
        if (Dropped)
            ApplicationRunGuarded([&] { Dropped(event->mimeData()); });
    }

private:
    // Takes the base class of both the enter and the move event, so one test serves the two and
    // the cursor shows the same answer throughout the drag.
    void Judge(QDropEvent* event)
    {
        if (Accepts && Accepts(event->mimeData()))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    int FSide;
};

// Both lists are flat and cannot be edited in place. They differ in side, name and selection mode:
// entries are added one at a time but several can be removed together.
TEnumerationListView* MakeList(int side, QWidget* parent, const QString& name, QAbstractItemView::SelectionMode mode)
{
    auto* list = new TEnumerationListView(side, parent);
    list->setObjectName(name);
    list->SetImages(PropImagesMasked());
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(mode);
    return list;
}

TBorlexLabel* MakeLabel(QWidget* parent, const QString& name, uint16_t text)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(LocalizedStringColon(text));
    return label;
}

// The model object behind a row; null for no row, for a row that is not a list view item, or for
// one without data.
TW_Borlex* ItemObject(QTreeWidgetItem* item)
{
    const TBorlexListViewItem* listItem = item ? TBorlexListViewItem::Of(item) : nullptr;
    return listItem ? listItem->Data() : nullptr;
}

// Goes from the last index down, 2, 1, 0 for three entries, so an entry that leaves shifts none of
// those still to come. An empty collection starts at -1 and skips the loop.
void EmptyCollection(TW_Borlex& collection)
{
    for (qsizetype i = collection.Count() - 1; i >= 0; --i)
        collection.FreeCollectionItem(collection.CollectionItemClass(i));
}

} // namespace TFRM_Dlg_PropertyValueEnumerationDetail

// Keeps the three pointers without owning them, and the code copes with any of them being null.
// The order matters: UpdateButtons reads both lists and both buttons, so the selection signals are
// connected only after all of these exist.
TFRM_Dlg_PropertyValueEnumeration::TFRM_Dlg_PropertyValueEnumeration(TWClass_InputPropertyValue* inputPropertyValue,
                                                                     TW_Borlex* currentItems,
                                                                     TW_Borlex* possibleItems, QWidget* parent)
    : TBorlexDlgForm(parent),
      FInputPropertyValue(inputPropertyValue),
      FCurrentItems(currentItems),
      FPossibleItems(possibleItems)
{
    using namespace TFRM_Dlg_PropertyValueEnumerationDetail;
    setObjectName(u"TFRM_Dlg_PropertyValueEnumeration"_s);
    setWindowTitle(LocalizedString(4229));
    resize(460, 260);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row, 1);

    auto* left = new QVBoxLayout;
    FLB1 = MakeLabel(this, u"LB1"_s, 4228);
    auto* possible = MakeList(1, this, u"LVPossible"_s, QAbstractItemView::SingleSelection);
    FLVPossible = possible;
    left->addWidget(FLB1);
    left->addWidget(FLVPossible, 1);
    row->addLayout(left, 1);

    auto* buttons = new QWidget(this);
    buttons->setObjectName(u"PNButtons"_s);
    buttons->setFixedWidth(30);
    // The buttons stand at fixed heights instead of in a layout: 24 and 52, then 92 and 120, which
    // is 28 within a pair and 40 between the pairs.
    const auto addButton = [buttons](const QString& name, int top, uint16_t hint, CPR_GlyphsImages1 glyph,
                                     std::function<void()> onClick) {
        auto* button = new TBorlexSpeedButton(buttons);
        button->setObjectName(name);
        // The click handler is captured by copy because the parameter is gone once addButton
        // returns.
        button->BorlexSetup(3, top, 0, 0, hint, glyph, [onClick] { ApplicationRunGuarded(onClick); });
        return button;
    };
    // "Add", "Remove", "Add all", "Reset".
    FSBAdd = addButton(u"SB_Add"_s, 24, 1436, GlyphI_Plus, [this] { AddSelected(); });
    FSBDelete = addButton(u"SB_Delete"_s, 52, 1324, GlyphI_Delete, [this] { DeleteSelected(); });
    FSBAddAll = addButton(u"SB_AddAll"_s, 92, 4657, GlyphI_AddAll, [this] { SelectAllOrDefault(false); });
    FSBDefault = addButton(u"SB_Default"_s, 120, 4656, GlyphI_Undo, [this] { SelectAllOrDefault(true); });
    // Without an input property value there is no pick list to set, and SelectAllOrDefault would
    // return at once.
    FSBAddAll->setVisible(FInputPropertyValue != nullptr);
    FSBDefault->setVisible(FInputPropertyValue != nullptr);
    row->addWidget(buttons);

    auto* right = new QVBoxLayout;
    FLB2 = MakeLabel(this, u"LB2"_s, 4229);
    auto* current = MakeList(2, this, u"LVCurrent"_s, QAbstractItemView::ExtendedSelection);
    FLVCurrent = current;
    right->addWidget(FLB2);
    right->addWidget(FLVCurrent, 1);
    row->addLayout(right, 1);

    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    FBtOK->setDefault(true);
    // The small pictures of dialog buttons: 5 OK, 1 Cancel.
    FBtOK->setIcon(BorlexListIcon(TBorlexPictureList::SmallGlyphs, 5));
    FBtCancel->setIcon(BorlexListIcon(TBorlexPictureList::SmallGlyphs, 1));
    // The tool tip is the caption without its shortcut marker, so "&OK" would show as "OK".
    FBtOK->setToolTip(FBtOK->text().remove(u'&'));
    FBtCancel->setToolTip(FBtCancel->text().remove(u'&'));

    connect(FLVPossible, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(FLVCurrent, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // The clicked item is not used: the entry added is the selected one, as with the button.
    connect(FLVPossible, &QTreeWidget::itemDoubleClicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (CanAdd())
                AddSelected();
        });
    });
    connect(FLVCurrent, &QTreeWidget::itemDoubleClicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (CanDelete())
                DeleteSelected();
        });
    });
    // Onto the chosen list only what can be added; onto the possible list only chosen entries.
    current->Accepts = [this](const QMimeData* data) { return DragSide(data) == 1 && CanAdd(); };
    // The dropped data only decides whether the drop is taken. What is added or removed is the
    // selection of the source list at that moment.
    current->Dropped = [this](const QMimeData*) { ApplicationRunGuarded([this] { AddSelected(); }); };
    // A drag that ends in the list it started from is refused: the possible list sends 1 and takes
    // only 2, the chosen list the reverse.
    possible->Accepts = [this](const QMimeData* data) { return DragSide(data) == 2 && CanDelete(); };
    possible->Dropped = [this](const QMimeData*) { ApplicationRunGuarded([this] { DeleteSelected(); }); };
    UpdateButtons();
}

TFRM_Dlg_PropertyValueEnumeration::~TFRM_Dlg_PropertyValueEnumeration()
{
    // The collections outlive the lists they were shown in.
    for (TW_Borlex* collection : {FPossibleItems, FCurrentItems}) {
        // Lets go only of handlers that belong to this dialog's two lists; a collection that has
        // meanwhile been shown elsewhere keeps its handler.
        if (collection && (collection->ListViewUI_Handler() == FLVPossible->ListViewHandler() ||
                           collection->ListViewUI_Handler() == FLVCurrent->ListViewHandler()))
            collection->SetListViewUI_Handler(nullptr);
    }
    // The lists are child widgets and are destroyed after this class's own members. A selection
    // signal sent then would run UpdateButtons on a dialog already half gone.
    disconnect(FLVPossible, nullptr, this, nullptr);
    disconnect(FLVCurrent, nullptr, this, nullptr);
}

void TFRM_Dlg_PropertyValueEnumeration::showEvent(QShowEvent* event)
{
    // Hiding and showing the dialog again does not rebuild the lists, so the selection is not
    // lost.
    if (!FBuilt) {
        FBuilt = true;
        if (FPossibleItems)
            FPossibleItems->ListViewUI_Build(FLVPossible->ListViewHandler());
        RebuildCurrent();
    }
    TBorlexDlgForm::showEvent(event);
}

bool TFRM_Dlg_PropertyValueEnumeration::CanAdd() const
{
    const TW_Borlex* chosen = TFRM_Dlg_PropertyValueEnumerationDetail::ItemObject(FLVPossible->GetFirstSelected());
    if (!chosen || !FCurrentItems)
        return false;
    // Entries are compared by display name, not by object, since the chosen ones are separate
    // objects. The comparison is exact: with "Length" chosen, "length" can still be added.
    const QString name = chosen->GetUserClassName();
    for (qsizetype i = 0; i < FCurrentItems->Count(); ++i) {
        const TW_Borlex* item = FCurrentItems->CollectionItemClass(i);
        if (item && item->GetUserClassName() == name)
            return false;
    }
    return true;
}

bool TFRM_Dlg_PropertyValueEnumeration::CanDelete() const
{
    return FCurrentItems && FLVCurrent->GetFirstSelected() != nullptr;
}

void TFRM_Dlg_PropertyValueEnumeration::AddSelected()
{
    if (!CanAdd())
        return;
    // The possible list is not rebuilt and keeps its row; from now on the name test in CanAdd bars
    // that entry, until it is removed from the chosen ones.
    FCurrentItems->AddClassCopyToCollection(
        TFRM_Dlg_PropertyValueEnumerationDetail::ItemObject(FLVPossible->GetFirstSelected()));
    RebuildCurrent();
}

void TFRM_Dlg_PropertyValueEnumeration::DeleteSelected()
{
    if (!CanDelete())
        return;
    // The selection is gathered before anything is freed, because freeing entries changes what the
    // list stands for.
    std::vector<TW_Borlex*> selected;
    FLVCurrent->ListViewHandler()->GetSelectedClasses(selected);
    for (TW_Borlex* item : selected) {
        // Only direct members of the chosen collection are freed; any other selected object is
        // left alone.
        if (item && item->ParentBorlex() == FCurrentItems)
            FCurrentItems->FreeCollectionItem(item);
    }
    RebuildCurrent();
}

QMimeData* TFRM_Dlg_PropertyValueEnumeration::DragData(const TBorlexListView* from) const
{
    using TFRM_Dlg_PropertyValueEnumerationDetail::TEnumerationListView;
    // The cast also covers null and lists of another kind, for which there is no drag data.
    const auto* list = dynamic_cast<const TEnumerationListView*>(from);
    return list ? list->DragMime() : nullptr;
}

void TFRM_Dlg_PropertyValueEnumeration::UpdateButtons()
{
    FSBAdd->setEnabled(CanAdd());
    FSBDelete->setEnabled(CanDelete());
}

void TFRM_Dlg_PropertyValueEnumeration::RebuildCurrent()
{
    if (FCurrentItems)
        FCurrentItems->ListViewUI_Build(FLVCurrent->ListViewHandler());
    else
        FLVCurrent->clear();
    // Needed even when no selection changed: CanAdd depends on the chosen entries too, so adding
    // the selected entry must disable its button.
    UpdateButtons();
}

void TFRM_Dlg_PropertyValueEnumeration::SelectAllOrDefault(bool defaults)
{
    if (!FInputPropertyValue || !FCurrentItems)
        return;
    // The value's pick list as it was, put back when the dialog is cancelled.
    if (!FPickListBefore) {
        // Copying the chosen collection yields a container of the right kind; its entries are then
        // exchanged for the value's own. This happens once only, so pressing all and then default
        // still keeps the state before the first press.
        FPickListBefore = FCurrentItems->CreateCopy();
        TFRM_Dlg_PropertyValueEnumerationDetail::EmptyCollection(*FPickListBefore);
        FInputPropertyValue->GetCurrentPickupItems(*FPickListBefore);
    }
    // The value changes first and the chosen entries are then read back from it, so entries added
    // or removed by hand since are replaced.
    FInputPropertyValue->SelectAllOrDefaultPickupItems(defaults);
    TFRM_Dlg_PropertyValueEnumerationDetail::EmptyCollection(*FCurrentItems);
    FInputPropertyValue->GetCurrentPickupItems(*FCurrentItems);
    RebuildCurrent();
}

void TFRM_Dlg_PropertyValueEnumeration::reject()
{
    // There is something to put back only if the all or default button was used. The chosen
    // collection itself is not restored here.
    if (FPickListBefore && FInputPropertyValue)
        ApplicationRunGuarded([this] { FInputPropertyValue->SetCurrentPickupItems(*FPickListBefore); });
    TBorlexDlgForm::reject();
}

int TFRM_Dlg_PropertyValueEnumeration::DragSide(const QMimeData* data)
{
    using TFRM_Dlg_PropertyValueEnumerationDetail::SideFormat;
    // A side that cannot be read as a number also gives 0, which neither list accepts.
    return data && data->hasFormat(SideFormat) ? data->data(SideFormat).toInt() : 0;
}

bool ExecutePropertyValueEnumeration(TWClass_InputPropertyValue* inputPropertyValue, TW_Borlex* currentItems,
                                     TW_Borlex* possibleItems, int width, const QPoint& position)
{
    TFRM_Dlg_PropertyValueEnumeration dialog(inputPropertyValue, currentItems, possibleItems,
                                             QApplication::activeWindow());
    // Only the width comes from the caller; the height stays as the constructor left it.
    dialog.resize(width, dialog.height());
    dialog.move(position);
    return dialog.exec() == QDialog::Accepted;
}
