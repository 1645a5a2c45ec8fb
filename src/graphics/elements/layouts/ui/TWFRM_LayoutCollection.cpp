/*
 * Shows the layouts of a collection in a list with buttons to add, duplicate, delete and exchange
 * them. Each action checks its preconditions again, changes the collection and ends in Rebuild,
 * which refreshes the tree and refills the list through SetupEdits. SetStatus derives the button
 * states from the selection, both after a refill and when the user selects. Layout pointers come
 * from the list rows and hold only until the collection changes, so actions that replace or free
 * layouts carry ids across the change.
 */
#include "graphics/elements/layouts/ui/TWFRM_LayoutCollection.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/IBorlexGraphicDocumentFactory.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_LayoutCollectionDetail {

// Text resource numbers. Those of the four buttons go to BorlexSetup as numbers; the others are
// resolved through LocalizedString.
constexpr uint16_t TextLayouts = 2697;
constexpr uint16_t TextNew = 1084;
constexpr uint16_t TextDuplicate = 2259;
constexpr uint16_t TextExchange = 5943;
constexpr uint16_t TextLayoutFileFilter = 1407;
constexpr uint16_t TextDelete = 1086;
constexpr uint16_t TextCopyOf = 2362;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextDeleteLayouts = 3655;

} // namespace TWFRM_LayoutCollectionDetail

TWFRM_LayoutCollection::TWFRM_LayoutCollection(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_LayoutCollectionDetail;
    AlignClient = true;
    SetDesignSize(320, 220);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    FLBLayouts = new TBorlexLabel(panel);
    FLBLayouts->setObjectName(u"LBLayouts"_s);
    FLBLayouts->SetCaption(LocalizedString(TextLayouts) + u':');
    layout->addWidget(FLBLayouts);

    auto* buttons = new TBorlexPanel(panel);
    buttons->setObjectName(u"PNButtons"_s);
    buttons->setFixedHeight(26);
    layout->addWidget(buttons);
    // New and Exchange load files and may raise an error, so their clicks run inside
    // ApplicationRunGuarded. Duplicate and Delete read no file and are connected directly.
    const auto guarded = [this](void (TWFRM_LayoutCollection::*action)()) {
        return [this, action] { ApplicationRunGuarded([this, action] { (this->*action)(); }); };
    };
    FSBAdd = new TBorlexSpeedButton(buttons);
    FSBAdd->setObjectName(u"SB_Add"_s);
    FSBAdd->BorlexSetup(0, 1, 0, 0, TextNew, GlyphI_Plus, guarded(&TWFRM_LayoutCollection::NewLayout));
    FSBDuplicate = new TBorlexSpeedButton(buttons);
    FSBDuplicate->setObjectName(u"SB_Duplicate"_s);
    FSBDuplicate->BorlexSetup(28, 1, 0, 0, TextDuplicate, GlyphI_Duplicate, [this] { DuplicateLayout(); });
    FSBDelete = new TBorlexSpeedButton(buttons);
    FSBDelete->setObjectName(u"SB_Delete"_s);
    FSBDelete->BorlexSetup(56, 1, 0, 0, TextDelete, GlyphI_Delete, [this] { DeleteLayouts(); });
    FSBExchange = new TBorlexSpeedButton(buttons);
    FSBExchange->setObjectName(u"SB_Exchange"_s);
    FSBExchange->BorlexSetup(84, 1, 0, 0, TextExchange, GlyphI_Refresh,
                             guarded(&TWFRM_LayoutCollection::ExchangeLayout));

    FLayoutView = new TBorlexListView(panel);
    FLayoutView->setObjectName(u"LayoutView"_s);
    FLayoutView->SetImages(PropImagesMasked());
    // Several layouts can be selected for deletion, while Duplicate and Exchange work on exactly
    // one.
    FLayoutView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FLayoutView->setHeaderLabels({LocalizedString(TextLayouts)});
    FLayoutView->setHeaderHidden(false);
    layout->addWidget(FLayoutView, 1);
    // Refilling the list can change the selection too. Those signals are ignored during setup,
    // because SetupEdits sets the button states itself once the list is complete.
    QObject::connect(FLayoutView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!InSetup())
            SetStatus();
    });
}

TWFRM_LayoutCollection::~TWFRM_LayoutCollection()
{
    // The list empties itself while the widgets go; the frame no longer listens by then.
    QObject::disconnect(FLayoutView, nullptr, this, nullptr);
}

void TWFRM_LayoutCollection::SetupEdits()
{
    if (!FPropBorlex)
        return;
    FPropBorlex->ListViewUI_Build(FLayoutView->ListViewHandler());
    FLayoutView->setHeaderLabels({LocalizedString(TWFRM_LayoutCollectionDetail::TextLayouts)});
    SetStatus();
}

std::vector<TW_Borlex*> TWFRM_LayoutCollection::SelectedLayouts() const
{
    std::vector<TW_Borlex*> selected;
    FLayoutView->ListViewHandler()->GetSelectedClasses(selected);
    // Null entries are dropped because callers count the result and dereference its elements
    // without a further test.
    std::erase(selected, nullptr);
    return selected;
}

void TWFRM_LayoutCollection::SetStatus()
{
    const qsizetype selected = SelectedLayouts().size();
    // The cast also fails for a null property object, so an empty frame has all four buttons
    // disabled. With three layouts selected in a writable collection, Delete is enabled but
    // Duplicate and Exchange are not. Delete does not look at the layout count here; DeleteLayouts
    // keeps the last one.
    const bool writable = !ShowDisabled() && dynamic_cast<TWClass_LayoutCollection*>(FPropBorlex);
    FSBDelete->setEnabled(writable && selected >= 1);
    FSBDuplicate->setEnabled(writable && selected == 1);
    FSBAdd->setEnabled(writable && CanLoadLayouts());
    FSBExchange->setEnabled(writable && selected == 1 && CanLoadLayouts());
}

// Gates New and Exchange only. Duplicate copies a layout already in the list and needs no loading.
bool TWFRM_LayoutCollection::CanLoadLayouts() const
{
    // New layouts join a layout list only.
    return FPropBorlex && FPropBorlex->ParentBorlex() &&
           IBorlexGraphicDocumentFactory::Current().LoadsLayouts();
}

std::unique_ptr<TW_Borlex> TWFRM_LayoutCollection::ChooseLayoutFile() const
{
    QString fileName;
    if (!ExecuteOpenFileDialog(LocalizedString(TWFRM_LayoutCollectionDetail::TextLayoutFileFilter), fileName,
                               u"Graphics"_s))
        return nullptr;
    IBorlexGraphicDocumentFactory& factory = IBorlexGraphicDocumentFactory::Current();
    // A layout that fails is freed by the factory; the error goes to the caller.
    std::unique_ptr<TW_Borlex> layout = factory.LoadLayoutForList(fileName);
    // A file such as "plan.v2.ext" gives the name "plan.v2", since only the last suffix is cut. A
    // name stored in the layout takes precedence.
    if (layout && factory.LayoutName(*layout).isEmpty())
        factory.SetLayoutName(*layout, QFileInfo(fileName).completeBaseName());
    return layout;
}

// The property object is used without a test, so callers must have checked it. A null layout
// refreshes the views but leaves selection and focus alone.
void TWFRM_LayoutCollection::Rebuild(const TW_Borlex* select)
{
    if (TW_Borlex* visible = FPropBorlex->TreeViewUI_FindVisibleClass())
        visible->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(0);
    // The rows are built anew here, so the search for the layout's row has to come afterwards.
    RunSetupEdits();
    if (!select)
        return;
    if (TBorlexListViewItem* item = FLayoutView->FindItemByData(select, false, false)) {
        // The old selection is cleared first, so that only the given layout ends up selected and
        // the single-layout buttons can be used on it.
        FLayoutView->clearSelection();
        FLayoutView->setCurrentItem(item);
        item->setSelected(true);
        FLayoutView->scrollToItem(item);
    }
    FLayoutView->setFocus();
}

void TWFRM_LayoutCollection::NewLayout()
{
    auto* layouts = dynamic_cast<TWClass_LayoutCollection*>(FPropBorlex);
    // The method is public and can be called without the button, so the conditions behind the
    // button state are tested again.
    if (InSetup() || !layouts || ShowDisabled() || !CanLoadLayouts())
        return;
    const std::unique_ptr<TW_Borlex> loaded = ChooseLayoutFile();
    if (!loaded)
        return;
    // The collection takes a copy, and the loaded layout is freed on return. The row to select is
    // therefore found by the pointer AddLayout returns, not by the loaded one.
    Rebuild(layouts->AddLayout(*loaded));
}

void TWFRM_LayoutCollection::ExchangeLayout()
{
    auto* layouts = dynamic_cast<TWClass_LayoutCollection*>(FPropBorlex);
    const std::vector<TW_Borlex*> selected = SelectedLayouts();
    if (InSetup() || !layouts || ShowDisabled() || selected.size() != 1 || !CanLoadLayouts())
        return;
    // The id is read before the exchange and survives it. The layout is then looked up by this id,
    // so nothing relies on the old pointer still being the one in the list.
    const uint16_t id = TWClass_LayoutCollection::ListID(*selected.front());
    const std::unique_ptr<TW_Borlex> loaded = ChooseLayoutFile();
    // A cancelled dialog or an id that no longer has a layout ends here, without a rebuild.
    if (!loaded || !layouts->ExchangeLayout(id, *loaded))
        return;
    Rebuild(layouts->LayoutByID(id));
}

void TWFRM_LayoutCollection::DuplicateLayout()
{
    using namespace TWFRM_LayoutCollectionDetail;
    auto* layouts = dynamic_cast<TWClass_LayoutCollection*>(FPropBorlex);
    const std::vector<TW_Borlex*> selected = SelectedLayouts();
    if (!layouts || selected.size() != 1)
        return;
    // The name is taken from the original before the copy is made. Only the copy is renamed: with
    // the copy text "Copy of", "Plan" becomes "Copy of Plan" and the original stays "Plan".
    const QString name = layouts->LayoutName(*selected.front());
    TW_Borlex* copy = layouts->AddLayout(*selected.front());
    IBorlexGraphicDocumentFactory::Current().SetLayoutName(*copy, LocalizedString(TextCopyOf) + u' ' + name);
    Rebuild(copy);
}

void TWFRM_LayoutCollection::DeleteLayouts()
{
    using namespace TWFRM_LayoutCollectionDetail;
    auto* layouts = dynamic_cast<TWClass_LayoutCollection*>(FPropBorlex);
    const std::vector<TW_Borlex*> selected = SelectedLayouts();
    if (!layouts || selected.empty())
        return;
    const QPoint centre = GetCenterPos();
    // No is the preset answer, and any result other than Yes leaves the layouts as they are.
    if (MessageDialogTextAt(LocalizedString(TextDeleteLayouts), LocalizedString(TextConfirmation),
                            {mbYes, mbNo}, mbNo, mtConfirmation, centre.x(), centre.y(),
                            ewpt_Center) != mrYes)
        return;
    // Ids first: deleting frees the layouts the selection points at. The last layout stays.
    std::vector<uint16_t> ids;
    for (const TW_Borlex* layout : selected)
        ids.push_back(TWClass_LayoutCollection::ListID(*layout));
    // The count is read again before each deletion. With all of three layouts selected, the first
    // two go and the third stays, because the count is then 1.
    for (uint16_t id : ids)
        if (layouts->Count() > 1)
            layouts->DeleteLayoutByID(id);
    // The selected pointers may be dangling by now, so no layout is passed on for selection.
    Rebuild(nullptr);
}
