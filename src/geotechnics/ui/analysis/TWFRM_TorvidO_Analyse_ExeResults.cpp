/*
 * Shows the results collection of the edited object as a two-level tree and lets the user add to
 * it or delete from it. BuildTree refills the tree from the collection, and the raw entry pointers
 * it leaves in the items are what SetStatus and DeleteClick read back through EntryOf. AddClick
 * and DeleteClick both change the collection first, then rebuild the tree, set the buttons and
 * report the change, in that order. Because the tree holds only pointers, it has to be rebuilt
 * after a change to the collection.
 */
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Analyse_ExeResults.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "geotechnics/analysis/TW_TorvidO_ExeResults.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexSpeedButton.h"

#include <QHash>
#include <QHeaderView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace TWFRM_TorvidO_Analyse_ExeResultsDetail {

constexpr int TypeImage = 265;
constexpr int ResultImage = 97;
constexpr uint16_t ChangeObject = 296;

QIcon ClassIcon(int index)
{
    TBorlexImageList* images = PropImages();
    return images ? images->Icon(index) : QIcon();
}

// Gives null for a null item, for an item without user data and for an object of another class.
// Type nodes carry no user data, so this is how callers tell them from results.
TWClass_TorvidO_Analyse_ExeResult* EntryOf(const QTreeWidgetItem* item)
{
    auto* object = item ? static_cast<TW_Borlex*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
    return object && object->InheritsFrom(TWClass_TorvidO_Analyse_ExeResult::StaticClass())
               ? static_cast<TWClass_TorvidO_Analyse_ExeResult*>(object)
               : nullptr;
}

} // namespace TWFRM_TorvidO_Analyse_ExeResultsDetail

TWFRM_TorvidO_Analyse_ExeResults::TWFRM_TorvidO_Analyse_ExeResults(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* page = FindFramePanel();
    auto* list = new TBorlexPanel(page);
    list->setObjectName(u"PNList"_s);
    list->setGeometry(0, 0, 360, 240);
    FList = new QTreeWidget(list);
    FList->setObjectName(u"TreeList"_s);
    FList->setGeometry(5, 10, 350, 220);
    FList->setColumnCount(1);
    FList->setHeaderLabels({LocalizedString(5281)});
    FList->header()->setStretchLastSection(true);
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // BuildTree clears and refills the list under a setup guard, so selection signals raised
    // meanwhile are ignored here; its callers run SetStatus themselves afterwards.
    connect(FList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!InSetup())
            SetStatus();
    });
    auto* buttons = new TBorlexPanel(page);
    buttons->setObjectName(u"PNBt"_s);
    buttons->setGeometry(360, 0, 40, 240);
    FSBAdd = new TBorlexSpeedButton(buttons);
    FSBAdd->setObjectName(u"SB_Add"_s);
    FSBAdd->setToolTip(LocalizedString(4197));
    FSBAdd->setIcon(GlyphButtonIcon(GlyphI_Plus));
    FSBAdd->setGeometry(8, 10, 25, 25);
    FSBDelete = new TBorlexSpeedButton(buttons);
    FSBDelete->setObjectName(u"SB_Delete"_s);
    FSBDelete->setToolTip(LocalizedString(4200));
    FSBDelete->setIcon(GlyphButtonIcon(GlyphI_Delete));
    FSBDelete->setGeometry(8, 40, 25, 25);
    connect(FSBAdd, &QToolButton::clicked, this, [this] { ApplicationRunGuarded([this] { AddClick(); }); });
    connect(FSBDelete, &QToolButton::clicked, this, [this] { ApplicationRunGuarded([this] { DeleteClick(); }); });
    // The width is that of the list panel and the button panel side by side: 360 + 40 = 400.
    SetDesignSize(400, 240);
}

TWClass_TorvidO_Analyse_ExeResults* TWFRM_TorvidO_Analyse_ExeResults::Results() const
{
    return dynamic_cast<TWClass_TorvidO_Analyse_ExeResults*>(GetPropertyClassObject());
}

void TWFRM_TorvidO_Analyse_ExeResults::BuildTree()
{
    using namespace TWFRM_TorvidO_Analyse_ExeResultsDetail;
    TSetupGuard guard(this);
    FList->setUpdatesEnabled(false);
    FList->clear();
    const TWClass_TorvidO_Analyse_ExeResults* results = Results();
    const TWClass_Torvid_Analyses* types = AnalysisConfiguration().Torvid_Analyses();
    // One top node per analysis type, made when its first entry turns up. Entries of types A, B, A
    // give two top nodes, A with two children and B with one, in order of first appearance.
    QHash<const TWClass_Torvid_Analyse*, QTreeWidgetItem*> typeNodes;
    for (qsizetype i = 0; results && i < results->Count(); ++i) {
        TWClass_TorvidO_Analyse_ExeResult* entry = results->Item(i);
        if (!entry)
            continue;
        // An entry whose type is not found in the configuration is not dropped: parent stays null
        // and the entry becomes a top node itself.
        const TWClass_Torvid_Analyse* type = types ? types->FindAnalysis(entry->ResultAnalysisTypeGUID()) : nullptr;
        QTreeWidgetItem* parent = nullptr;
        if (type) {
            parent = typeNodes.value(type);
            if (!parent) {
                parent = new QTreeWidgetItem(FList);
                parent->setText(0, type->Name());
                parent->setIcon(0, ClassIcon(TypeImage));
                typeNodes.insert(type, parent);
            }
        }
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FList);
        node->setText(0, entry->ResultAnalysisName());
        node->setIcon(0, ClassIcon(ResultImage));
        node->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(entry)));
    }
    FList->expandAll();
    FList->setUpdatesEnabled(true);
}

void TWFRM_TorvidO_Analyse_ExeResults::SetStatus()
{
    // Add needs only an enabled page and a collection; Delete also needs at least one result among
    // the selected items. A rebuilt tree has no selection, so Delete is off after each add or
    // delete.
    const bool enabled = ShowEnabled() && Results();
    FSBAdd->setEnabled(enabled);
    bool entrySelected = false;
    for (const QTreeWidgetItem* item : FList->selectedItems())
        entrySelected = entrySelected || TWFRM_TorvidO_Analyse_ExeResultsDetail::EntryOf(item);
    FSBDelete->setEnabled(enabled && entrySelected);
}

void TWFRM_TorvidO_Analyse_ExeResults::SetupEdits()
{
    BuildTree();
    SetStatus();
}

void TWFRM_TorvidO_Analyse_ExeResults::SetFrameEditMode(bool editMode)
{
    // The base call comes first so that the button states worked out by SetStatus are the ones
    // that remain.
    TW3PropertyFrame::SetFrameEditMode(editMode);
    SetStatus();
}

void TWFRM_TorvidO_Analyse_ExeResults::AddClick()
{
    TWClass_TorvidO_Analyse_ExeResults* results = Results();
    if (InSetup() || !results)
        return;
    if (!results->DoUserDlgNewCollectionItems())
        return;
    BuildTree();
    SetStatus();
    PropertyChange(TWFRM_TorvidO_Analyse_ExeResultsDetail::ChangeObject);
}

void TWFRM_TorvidO_Analyse_ExeResults::DeleteClick()
{
    TWClass_TorvidO_Analyse_ExeResults* results = Results();
    if (InSetup() || !results)
        return;
    // Identifiers are gathered before anything is deleted, so the deleting loop needs neither the
    // tree items nor their pointers. A selected type node adds nothing, not even its children, and
    // with type nodes alone the method ends before asking.
    QStringList chosen;
    for (const QTreeWidgetItem* item : FList->selectedItems())
        if (const TWClass_TorvidO_Analyse_ExeResult* entry = TWFRM_TorvidO_Analyse_ExeResultsDetail::EntryOf(item))
            chosen << entry->ResultAnalysisGUID();
    if (chosen.isEmpty())
        return;
    if (MessageDialogText(LocalizedString(1717) + u"?"_s, LocalizedString(1732), {mbYes, mbNo}, mbNo, mtConfirmation) !=
        mrYes)
        return;
    for (const QString& guid : chosen)
        results->DeleteResult(guid);
    // Done once after the last deletion, and skipped when the collection has no run.
    if (TWClass_TorvidO_AnalyseExecute* run = results->Run())
        run->RefreshPostProcsOnSVObject();
    BuildTree();
    SetStatus();
    PropertyChange(TWFRM_TorvidO_Analyse_ExeResultsDetail::ChangeObject);
}
