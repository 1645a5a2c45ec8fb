#pragma once

#include "agency/ui/IAgencyProjectNodes.h"
#include "gui/TBorlexMethodForm.h"

class TBorlexLabel;

// "Delete project" of an agency project node: the project's rows of PROJ_AUF and PROJEKTE go,
// then its node.
class TMethProjectDeleteMIRD : public TBorlexMethodForm
{
public:
    explicit TMethProjectDeleteMIRD(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;

private:
    void BtnDeleteClick();

    TMIRDProjectNode FProject;
    TBorlexLabel* FLabel1 = nullptr;
    TBorlexLabel* FPrjName = nullptr;
    TBorlexLabel* FLabel2 = nullptr;
};
