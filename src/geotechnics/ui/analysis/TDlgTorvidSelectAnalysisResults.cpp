/*
 * Lets the user tick stored results in a tree that mirrors the tree of the selection object. The
 * constructor builds the controls, connects them and fills the tree last; from then on NodeChanged
 * passes each tick straight to the selection, so the dialog keeps no list of its own. The OK
 * button follows the selection's OKEnabled, which accept asks again before it calls Confirm.
 * FInSetup tells changes made while filling from those of the user.
 */
#include "geotechnics/ui/analysis/TDlgTorvidSelectAnalysisResults.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidO_ExeResults.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgTorvidSelectAnalysisResultsDetail {

constexpr uint16_t TextAnalysisResults = 5281;
constexpr uint16_t TextSelectResults = 5282;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;

} // namespace TDlgTorvidSelectAnalysisResultsDetail

using namespace TDlgTorvidSelectAnalysisResultsDetail;

// The selection is held by reference, so it must outlive the dialog.
TDlgTorvidSelectAnalysisResults::TDlgTorvidSelectAnalysisResults(TTorvidAnalysisResultsSelection& selection,
                                                                 QWidget* parent)
    : TBorlexDlgForm(parent), FSelection(selection)
{
    setObjectName(u"DlgTorvidSelectAnalysisResults"_s);
    setWindowTitle(LocalizedString(TextAnalysisResults));
    resize(460, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    FLB1 = new TBorlexLabel(this);
    FLB1->setObjectName(u"LB1"_s);
    FLB1->SetCaption(LocalizedStringColon(TextSelectResults));
    FLB1->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(FLB1);
    FPNResults = new TBorlexPanel(this);
    FPNResults->setObjectName(u"PNResults"_s);
    layout->addWidget(FPNResults, 1);
    FAnalysisResultsView = new TBorlexCxTreeList(FPNResults);
    FAnalysisResultsView->setObjectName(u"AnalysisResultsView"_s);
    FAnalysisResultsView->PlaceInParent(FPNResults, 8, 5, 8, 30);
    FAnalysisResultsView->AddColumnRes(TextAnalysisResults, -1);
    FAnalysisResultsView->header()->setStretchLastSection(true);
    FAnalysisResultsView->SetReadOnlyView();
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 0, 8, 0);
    row->addStretch(1);
    FButtonOK = new TBorlexButton(this);
    FButtonOK->setObjectName(u"ButtonOK"_s);
    FButtonOK->SetCaptionAndGlyph(TextOK, GlyphI_OK);
    FButtonOK->setDefault(true);
    FButtonCancel = new TBorlexButton(this);
    FButtonCancel->setObjectName(u"ButtonCancel"_s);
    FButtonCancel->SetCaptionAndGlyph(TextCancel, GlyphI_CancelWork);
    row->addWidget(FButtonOK);
    row->addWidget(FButtonCancel);
    layout->addLayout(row);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { accept(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // itemChanged also fires when code sets flags or check states, and the connection exists
    // before FillView runs; FInSetup keeps those changes from reaching the selection.
    connect(FAnalysisResultsView, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* node, int) { ApplicationRunGuarded([&] { NodeChanged(node); }); });
    FillView();
}

TWClass_TorvidO_Analyse_ExeResult* TDlgTorvidSelectAnalysisResults::ResultOf(QTreeWidgetItem* node)
{
    // The cast gives null for an object of another class as well as for no object, so callers test
    // the result instead of the node's depth in the tree.
    return dynamic_cast<TWClass_TorvidO_Analyse_ExeResult*>(TBorlexCxTreeList::NodeObject(node));
}

void TDlgTorvidSelectAnalysisResults::FillView()
{
    FInSetup = true;
    FAnalysisResultsView->FillFromTree(&FSelection.Tree(), 0);
    for (QTreeWidgetItem* node : FAnalysisResultsView->AllNodes()) {
        const TWClass_TorvidO_Analyse_ExeResult* result = ResultOf(node);
        // Only results are ticked; the nodes above them group them.
        if (!result) {
            node->setFlags(node->flags() & ~Qt::ItemIsUserCheckable);
            // An empty variant removes the check box. Clearing the flag alone would only stop the
            // user from changing it, and the view would still draw a box for a stored state.
            node->setData(0, Qt::CheckStateRole, QVariant());
            continue;
        }
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        // Only a StateIndex of exactly 1 shows a tick; any other value shows an empty box.
        node->setCheckState(0, result->StateIndex == 1 ? Qt::Checked : Qt::Unchecked);
    }
    // The run's own project open with everything in it, the others closed.
    if (QTreeWidgetItem* root = FAnalysisResultsView->topLevelItem(0)) {
        root->setExpanded(true);
        const TWClass_BorlexTreeNode* current = FSelection.CurrentProjectNode();
        // The index of the project in the selection's tree is used as its position below the root,
        // so both trees must keep the same order: index 2 takes the third child. An index out of
        // range gives null and nothing is opened.
        QTreeWidgetItem* project = current ? root->child(int(current->NodeIndex())) : nullptr;
        if (project) {
            FAnalysisResultsView->expandRecursively(FAnalysisResultsView->indexFromItem(project));
            FAnalysisResultsView->setCurrentItem(project);
        }
    }
    FInSetup = false;
    // NodeChanged was silent during filling, so the button gets its first state here.
    FButtonOK->setEnabled(FSelection.OKEnabled());
}

void TDlgTorvidSelectAnalysisResults::NodeChanged(QTreeWidgetItem* node)
{
    if (FInSetup)
        return;
    if (TWClass_TorvidO_Analyse_ExeResult* result = ResultOf(node))
        FSelection.Mark(*result, node->checkState(0) == Qt::Checked);
    FButtonOK->setEnabled(FSelection.OKEnabled());
}

void TDlgTorvidSelectAnalysisResults::accept()
{
    if (!FSelection.OKEnabled())
        return;
    // Confirm runs before the base closes the dialog; if it throws, the dialog stays open.
    FSelection.Confirm();
    TBorlexDlgForm::accept();
}

bool SelectTorvidAnalysisResults(TTorvidAnalysisResultsSelection& selection)
{
    TDlgTorvidSelectAnalysisResults dialog(selection, QApplication::activeWindow());
    dialog.MoveToParentCenter();
    // Cancel does not take back marks already passed to the selection; Confirm has simply not run,
    // so the caller must go by the return value.
    return dialog.exec() == QDialog::Accepted;
}
