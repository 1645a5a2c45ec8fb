#pragma once

#include "agency/ui/TAgencyExchangeNode.h"
#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexImage;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpeedButton;

// "Import SEP3" of an object-query node: the SEP3 exchange database is chosen, with the options for
// boreholes the project holds already, and its boreholes are imported into the node's project.
class TImpSEP3Dlg : public TBorlexMethodForm
{
public:
    explicit TImpSEP3Dlg(QWidget* parent = nullptr);
    ~TImpSEP3Dlg() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void SetControlStatus() override;

    void BtDBClick();
    void ButtonOKClick();

    TBorlexSpeedButton* BtDB() const { return FBtDB; }
    TBorlexLabel* LabDBSelect() const { return FLabDBSelect; }
    TBorlexRadioButton* RdBActualize() const { return FRdBActualize; }
    TBorlexRadioButton* RdBOverwrite() const { return FRdBOverwrite; }
    TBorlexCheckBox* CBxOverwrite() const { return FCBxOverwrite; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    bool FileChosen() const;

    TAgencyExchangeNode FNode;
    // The exchange file chosen; empty until one is.
    QString FFileName;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FTracingCaption = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLBAuswahl = nullptr;
    TBorlexLabel* FLabDBSelect = nullptr;
    TBorlexSpeedButton* FBtDB = nullptr;
    TBorlexLabel* FLabOptions = nullptr;
    TBorlexLabel* FLabStammdaten = nullptr;
    TBorlexRadioButton* FRdBActualize = nullptr;
    TBorlexRadioButton* FRdBOverwrite = nullptr;
    TBorlexLabel* FLabSchichten = nullptr;
    TBorlexCheckBox* FCBxOverwrite = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
