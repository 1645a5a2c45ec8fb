#pragma once

#include "gui/TBorlexDlgForm.h"
#include "queries/commands/TWQ_QueryParamsModel.h"

#include <vector>

class QLineEdit;
class TBorlexButton;
class TBorlexLabel;
class TBorlexScrollBox;
class TBorlexSpinEdit;
class TPJO_Database;
class TW_Borlex;
class TWClass_WQSingleQuery;

// The parameter dialog: one row per condition of a sub-query's where tree, the parameter
// conditions with an operator and a value to enter (required ones in red, optional ones in blue,
// where an empty entry leaves the condition out). OK checks and sets every parameter and stays open
// on the first refusal, with the control of the refused entry focused.
class TDlgGetQueryPars : public TBorlexDlgForm
{
public:
    TDlgGetQueryPars(TPJO_Database* database, TWClass_WQSingleQuery& single, QWidget* parent = nullptr);
    ~TDlgGetQueryPars() override;

    void CreateHintsAndTags() override;
    int32_t GetHelpID() const override { return 2968; }

    TWQ_QueryParamsModel& Model() { return FModel; }
    // The controls of the parameters, in their order (valid once the dialog was shown).
    struct TParamControls
    {
        TBorlexLabel* Label = nullptr;
        QLineEdit* Operator = nullptr;
        // An edit, a combo box, a button edit or a date edit.
        QWidget* Value = nullptr;
        TBorlexLabel* PlusMinus = nullptr;
        TBorlexSpinEdit* Distance = nullptr;
    };
    const std::vector<TParamControls>& ParamControls() const { return FParams; }
    // Every label of the rows, top down.
    const std::vector<TBorlexLabel*>& RowLabels() const { return FRowLabels; }
    TBorlexLabel* CaptionLabel() const { return FLCap; }
    TBorlexLabel* HintLabel() const { return FLBHint; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

    // Builds the rows (on the first showing).
    void BuildRows();
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateValueControl(const TWQ_QueryParamsModel::TRow& row, QWidget* parent);
    void SearchCode(const TWQ_QueryParamsModel::TRow& row, QLineEdit& edit);
    std::vector<TWQ_QueryParamsModel::TEntry> Entries() const;

    TPJO_Database* FDatabase;
    TWQ_QueryParamsModel FModel;
    bool FFirstActivate = true;
    std::vector<TParamControls> FParams;
    std::vector<TBorlexLabel*> FRowLabels;

    TBorlexLabel* FLCap = nullptr;
    TBorlexLabel* FLBRequired = nullptr;
    TBorlexLabel* FLBOptional = nullptr;
    TBorlexLabel* FLBHint = nullptr;
    TBorlexScrollBox* FParamBox = nullptr;
    QWidget* FRowsPanel = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};

// The handler of the application's parameter question: shows the dialog for the sub-query; true
// when its values were accepted. A sub-query without a query is accepted without asking; while an
// automation request runs nothing is shown and the answer is false. After OK a required parameter
// without value raises 2511, and a where tree left without restriction asks before it runs.
bool ShowQueryParamsDialog(TW_Borlex* database, TW_Borlex* singleQuery);
