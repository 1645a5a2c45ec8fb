/*
 * Supplies the exchange frame with a move step, then reports the changed projects and closes the
 * window.
 */
#include "agency/ui/TMeth_KWEP_MoveToArchive.h"

#include "agency/exchange/TKWEPMoveStep.h"

TMeth_KWEP_MoveToArchive::TMeth_KWEP_MoveToArchive(QWidget* parent) : TAgencyExchangeFrame(parent)
{
}

std::unique_ptr<TAgencyExchangeStep> TMeth_KWEP_MoveToArchive::CreateStep(TWClass_Database& destination)
{
    auto step = std::make_unique<TKWEPMoveStep>(*FNode.Source, destination);
    step->DeleteSource = FNode.DeleteObject;
    return step;
}

void TMeth_KWEP_MoveToArchive::AfterRun(TAgencyExchangeStep& step)
{
    // The cast holds because CreateStep makes a TKWEPMoveStep. The projects are read before
    // accept, while the step is at hand.
    if (FNode.RefreshProjects)
        FNode.RefreshProjects(static_cast<TKWEPMoveStep&>(step).ChangedProjects());
    accept();
}

void TMeth_KWEP_MoveToArchive::ExecuteModalOK(bool& treeFocus)
{
    if (FNode.SelectQueryNode)
        FNode.SelectQueryNode();
    treeFocus = true;
}
