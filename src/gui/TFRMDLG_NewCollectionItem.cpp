/*
 * Lets the user pick one of the sample objects a collection supplies, and hands back either its
 * class or the object itself. Setup must run before exec: it fills FInstances, which owns the
 * objects, and the list view, which shows them. On acceptance the selection sets ResultClass and,
 * if asked for, the object moves to ResultInstance. Two free functions wrap this sequence and
 * report a null collection like a cancel.
 */
#include "gui/TFRMDLG_NewCollectionItem.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_Borlex.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFRMDLG_NewCollectionItem::TFRMDLG_NewCollectionItem(QWidget* parent) : TBorlexDlgForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    FLBCaption = new TBorlexLabel(this);
    FLBCaption->setObjectName(u"LBCaption"_s);
    layout->addWidget(FLBCaption);
    FLVClasses = new TBorlexListView(this);
    FLVClasses->setObjectName(u"LVClasses"_s);
    FLVClasses->setHeaderHidden(true);
    FLVClasses->SetImages(PropImagesMasked());
    FLVClasses->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(FLVClasses, 1);
    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    connect(FLVClasses, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (FBtOK->isEnabled())
            accept();
    });
    resize(320, 360);
}

// FInstances is destroyed right after this body, but the list view, as a child widget, lives on
// until the base destructor runs. Without the explicit clearing its items would outlast their
// objects.
TFRMDLG_NewCollectionItem::~TFRMDLG_NewCollectionItem()
{
    // The items go before the instances they show.
    FLVClasses->ListViewHandler()->Clear();
}

void TFRMDLG_NewCollectionItem::Setup(TW_Borlex* collection, const QPoint& position, bool returnInstance)
{
    move(position);
    FTheCollection = collection;
    FReturnInstance = returnInstance;
    std::vector<std::unique_ptr<TW_Borlex>> newClasses;
    FLBCaption->SetCaption(collection->ListViewUI_SelectNewClass(newClasses));
    for (std::unique_ptr<TW_Borlex>& instance : newClasses) {
        // A null entry gets neither a row nor a place in FInstances.
        if (!instance)
            continue;
        // The row is added before the pointer is moved; moving a unique_ptr leaves the object at
        // its address, so references to it stay valid.
        instance->ListViewUI_AddListItem(FLVClasses->ListViewHandler(), -1);
        FInstances.push_back(std::move(instance));
    }
    // With nothing to offer, OK is disabled and accept refuses too. Otherwise the first row is
    // preselected, so Enter works at once.
    FBtOK->setEnabled(!FInstances.empty());
    if (FLVClasses->topLevelItemCount() > 0)
        FLVClasses->setCurrentItem(FLVClasses->topLevelItem(0));
}

void TFRMDLG_NewCollectionItem::accept()
{
    std::vector<TW_Borlex*> selected;
    FLVClasses->ListViewHandler()->GetSelectedClasses(selected);
    // Double-click and Enter also end here; without a selected object the dialog stays open.
    if (!FBtOK->isEnabled() || selected.empty() || !selected.front())
        return;
    TW_Borlex* chosen = selected.front();
    // SelectNewCollectionItemClass passes this pointer on after the dialog and its instances are
    // gone, so the class object must outlive them.
    ResultClass = &chosen->ClassType();
    if (FReturnInstance) {
        for (auto it = FInstances.begin(); it != FInstances.end(); ++it) {
            if (it->get() == chosen) {
                // The chosen object survives the dialog, so its links to the list item and handler
                // are cut before ownership moves; otherwise they would dangle.
                chosen->SetListViewUI_ListItem(nullptr);
                chosen->SetListViewUI_Handler(nullptr);
                ResultInstance = std::move(*it);
                // Erasing invalidates the iterator, so the loop has to end here.
                FInstances.erase(it);
                break;
            }
        }
    }
    TBorlexDlgForm::accept();
}

void TFRMDLG_NewCollectionItem::keyPressEvent(QKeyEvent* event)
{
    // Both Enter keys are consumed even when OK is disabled, so the base class does not act on
    // them.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (FBtOK->isEnabled())
            accept();
        return;
    }
    TBorlexDlgForm::keyPressEvent(event);
}

bool SelectNewCollectionItemClass(TW_Borlex* collection, const QPoint& position,
                                  const TW_MetaClass*& itemClass)
{
    itemClass = nullptr;
    if (!collection)
        return false;
    TFRMDLG_NewCollectionItem dialog;
    dialog.Setup(collection, position, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    itemClass = dialog.ResultClass;
    return itemClass != nullptr;
}

std::unique_ptr<TW_Borlex> SelectNewCollectionItemInstance(TW_Borlex* collection, const QPoint& position)
{
    if (!collection)
        return nullptr;
    TFRMDLG_NewCollectionItem dialog;
    dialog.Setup(collection, position, true);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // A member of a local object is not moved implicitly on return, so the move must be written
    // out.
    return std::move(dialog.ResultInstance);
}
