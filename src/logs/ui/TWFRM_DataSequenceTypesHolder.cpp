/*
 * Shows a holder's data-sequence types in a tree and narrows it by a search column, a search text
 * and an option for empty values. Each of these inputs ends in RebuildTree, which hands all three
 * to the model and then sets expansion and column widths. The search text is kept in the holder's
 * SearchCondition, while the column and the option live only in their controls. Handlers skip the
 * rebuild while InSetup() is true, and SetupEdits does it once at its end. Work started by the
 * user runs inside ApplicationRunGuarded.
 */
#include "logs/ui/TWFRM_DataSequenceTypesHolder.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "logs/ui/TDataSequenceTypesModel.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"

#include <QHeaderView>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace TWFRMDataSequenceTypesHolderDetail {

constexpr uint16_t TextSearchFor = 1693;
constexpr uint16_t TextName = 2174;
constexpr uint16_t TextDisplayName = 5519;
constexpr uint16_t TextDefaultDescription = 9322;
constexpr uint16_t TextShowEmpty = 1783;
constexpr int TreeTop = 60;

} // namespace TWFRMDataSequenceTypesHolderDetail

namespace DSTH = TWFRMDataSequenceTypesHolderDetail;

TWFRM_DataSequenceTypesHolder::TWFRM_DataSequenceTypesHolder(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(620, 420);
    AlignClient = true;
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"lbl_SearchCategory"_s);
    label->SetCaption(LocalizedStringColon(DSTH::TextSearchFor));
    label->move(8, 10);
    FCategory = new TBorlexComboBox(panel);
    FCategory->setObjectName(u"ddl_SearchCategory"_s);
    FCategory->setGeometry(90, 6, 170, 21);
    FCategory->setToolTip(LocalizedString(DSTH::TextSearchFor));
    // The order of the entries matters: RebuildTree casts the chosen index straight to
    // TDataSequenceSearchCategory. With the entry added after the loop the indexes run from 0 to
    // 3, so a new or moved entry needs the same change in the enumeration.
    for (uint16_t text : {DSTH::TextName, DSTH::TextDisplayName, DSTH::TextDefaultDescription})
        FCategory->addItem(LocalizedString(text));
    FCategory->addItem(u"CUWA-ID"_s);
    FSearch = new TBorlexEdit(panel);
    FSearch->setObjectName(u"tbx_search"_s);
    FSearch->setGeometry(268, 6, 200, 21);
    FSearch->setToolTip(LocalizedString(DSTH::TextSearchFor));
    FShowEmpty = new TBorlexCheckBox(panel);
    FShowEmpty->setObjectName(u"cbx_ShowEmpty"_s);
    FShowEmpty->setText(LocalizedString(DSTH::TextShowEmpty));
    FShowEmpty->setToolTip(LocalizedString(DSTH::TextShowEmpty));
    FShowEmpty->setGeometry(8, 32, 300, 21);
    FModel = new TDataSequenceTypesModel(this);
    FTree = new QTreeView(panel);
    FTree->setObjectName(u"pan_Client"_s);
    FTree->setModel(FModel);
    FTree->setUniformRowHeights(true);
    FTree->setGeometry(0, DSTH::TreeTop, 620, 420 - DSTH::TreeTop);

    // The activated signal comes only from a user's choice, not from setCurrentIndex.
    connect(FCategory, &QComboBox::activated, this, [this] {
        if (!InSetup())
            ApplicationRunGuarded([this] { RebuildTree(); });
    });
    // The condition must be stored before the rebuild, because RebuildTree reads it from the
    // holder and not from the field. Without a holder the typed text is dropped and the tree stays
    // as it is.
    connect(FSearch, &QLineEdit::textChanged, this, [this] {
        auto* holder = dynamic_cast<TWClass_DataSequenceTypesHolder*>(FPropBorlex);
        if (InSetup() || !holder)
            return;
        ApplicationRunGuarded([this, holder] {
            holder->SearchCondition = FSearch->text().trimmed();
            RebuildTree();
        });
    });
    // The search field is switched even during setup, so that it is disabled whenever the box is
    // ticked; only the rebuild waits for the end of setup.
    connect(FShowEmpty, &QCheckBox::toggled, this, [this](bool on) {
        FSearch->setEnabled(!on);
        if (!InSetup())
            ApplicationRunGuarded([this] { RebuildTree(); });
    });
    // Only a row that stands for a data-sequence name leads to a node; on other rows this handler
    // does nothing. The index is copied into the inner function.
    connect(FTree, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        ApplicationRunGuarded([this, index] {
            TW_Borlex* object = FModel->ObjectAt(index);
            if (dynamic_cast<TWClass_DataSequenceNameObj*>(object))
                SelectTVNode(object, false);
        });
    });
}

// Each newly set object starts with the first search column; the guard keeps this reset from being
// taken as a user's change. The model receives null when the object is not a data-sequence types
// holder.
void TWFRM_DataSequenceTypesHolder::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    {
        const TSetupGuard guard(this);
        FCategory->setCurrentIndex(0);
    }
    FModel->SetHolder(dynamic_cast<const TWClass_DataSequenceTypesHolder*>(object));
}

// Restores the search text from the holder, or clears it when there is none. The rebuild is called
// directly because the text handler returns early during setup.
void TWFRM_DataSequenceTypesHolder::SetupEdits()
{
    const auto* holder = dynamic_cast<const TWClass_DataSequenceTypesHolder*>(FPropBorlex);
    FSearch->setText(holder ? holder->SearchCondition : QString());
    FSearch->setEnabled(!FShowEmpty->isChecked());
    RebuildTree();
}

// Applies the current filter and lays the tree out again, with painting switched off in between so
// that the intermediate states do not show.
void TWFRM_DataSequenceTypesHolder::RebuildTree()
{
    const auto* holder = dynamic_cast<const TWClass_DataSequenceTypesHolder*>(FPropBorlex);
    FTree->setUpdatesEnabled(false);
    // An empty selection has index -1 and is treated as column 0.
    FModel->SetFilter(static_cast<TDataSequenceSearchCategory>(std::max(0, FCategory->currentIndex())),
                      holder ? holder->SearchCondition : QString(), FShowEmpty->isChecked());
    // The full tree starts folded up, while a filtered one is opened so that the hits below the
    // top level can be seen at once.
    if (FModel->ShowsAll())
        FTree->collapseAll();
    else
        FTree->expandAll();
    // These are minimum widths, one for each column, so the model may not report more than four
    // columns. A column whose content needs 45 pixels under a minimum of 70 ends at 70; one that
    // needs 120 stays at 120.
    const int widths[] = {300, 70, 110, 70};
    for (int column = 0; column < FModel->columnCount(); ++column) {
        FTree->setColumnWidth(column, widths[column]);
        FTree->resizeColumnToContents(column);
        if (FTree->columnWidth(column) < widths[column])
            FTree->setColumnWidth(column, widths[column]);
    }
    FTree->setUpdatesEnabled(true);
}

// The height is what the panel leaves below TreeTop, but at least 60: a panel of 420 gives 360, a
// panel of 100 gives 60 and not 40.
void TWFRM_DataSequenceTypesHolder::resizeEvent(QResizeEvent* event)
{
    TW3PropertyFrame::resizeEvent(event);
    // The tree fills the page below the search.
    FTree->setGeometry(0, DSTH::TreeTop, FindFramePanel()->width(),
                       std::max(60, FindFramePanel()->height() - DSTH::TreeTop));
}
