#pragma once

#include "gui/TBorlexDlgForm.h"

class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexLabel;
class TBorlexPanel;
class TTorvidAnalysisResultsSelection;
class TWClass_TorvidO_Analyse_ExeResult;

// The choice of the stored results a post-processing run takes: per project of the database its
// analysis objects, under each their result types and the results with check boxes, those the
// run takes already ticked. OK, enabled while a result is ticked, makes the ticked ones the run's.
class TDlgTorvidSelectAnalysisResults : public TBorlexDlgForm
{
public:
    TDlgTorvidSelectAnalysisResults(TTorvidAnalysisResultsSelection& selection, QWidget* parent = nullptr);

    TBorlexCxTreeList* AnalysisResultsView() const { return FAnalysisResultsView; }
    TBorlexLabel* LB1() const { return FLB1; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    // The result of a node; none for the database, project, analysis and type nodes.
    static TWClass_TorvidO_Analyse_ExeResult* ResultOf(QTreeWidgetItem* node);

    void accept() override;

private:
    void FillView();
    void NodeChanged(QTreeWidgetItem* node);

    TTorvidAnalysisResultsSelection& FSelection;
    TBorlexPanel* FPNResults = nullptr;
    TBorlexCxTreeList* FAnalysisResultsView = nullptr;
    TBorlexLabel* FLB1 = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    bool FInSetup = false;
};

// Shows the filled selection modally, centred on the active window; on OK the ticked results
// become the run's choice and the result is true.
bool SelectTorvidAnalysisResults(TTorvidAnalysisResultsSelection& selection);
