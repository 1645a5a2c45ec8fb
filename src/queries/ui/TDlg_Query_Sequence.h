#pragma once

#include "gui/TBorlexDlgForm.h"
#include "queries/commands/TWQ_QuerySequenceModel.h"

#include <vector>

class TBorlexButton;
class TBorlexLabel;
class TBorlexListBox;
class TBorlexMemo;
class TBorlexSpeedButton;
class TPJO_Database;
class TW_Borlex;
class TWClass_WQQuery;

// The sequence dialog: the sub-queries of a sequence query are picked from the available ones
// (each asking its parameters) and ordered; OK hands the chosen list to the query.
class TDlg_Query_Sequence : public TBorlexDlgForm
{
public:
    TDlg_Query_Sequence(TPJO_Database* database, TWClass_WQQuery& query, QWidget* parent = nullptr);
    ~TDlg_Query_Sequence() override;

    void CreateHintsAndTags() override;

    TWQ_QuerySequenceModel& Model() { return FModel; }
    TBorlexListBox* AvailableList() const { return FLBAvailable; }
    TBorlexListBox* UsedList() const { return FLBUsed; }
    TBorlexMemo* DescriptionMemo() const { return FMEDescription; }
    TBorlexMemo* ParamMemo() const { return FMEParams; }
    TBorlexSpeedButton* ButtonAdd() const { return FBTAdd; }
    TBorlexSpeedButton* ButtonDelete() const { return FBTDelete; }
    TBorlexSpeedButton* ButtonUp() const { return FBTUp; }
    TBorlexSpeedButton* ButtonDown() const { return FBTDown; }
    TBorlexSpeedButton* ButtonParams() const { return FBTParams; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    void FillUsed(const std::vector<int>& selected);
    std::vector<int> SelectedUsed() const;
    void AvailableChanged();
    void UsedChanged();
    void Add();
    void Delete();
    void Move(bool up);
    void ChangeParams();
    void ButtonOKClick();
    bool AskParams(TWClass_WQSingleQuery& single);

    TPJO_Database* FDatabase;
    TWQ_QuerySequenceModel FModel;

    TBorlexLabel* FLBExplanation = nullptr;
    TBorlexLabel* FLBAvailableCaption = nullptr;
    TBorlexLabel* FLBUsedCaption = nullptr;
    TBorlexLabel* FLBDescriptionCaption = nullptr;
    TBorlexLabel* FLBParamsCaption = nullptr;
    TBorlexListBox* FLBAvailable = nullptr;
    TBorlexListBox* FLBUsed = nullptr;
    TBorlexMemo* FMEDescription = nullptr;
    TBorlexMemo* FMEParams = nullptr;
    TBorlexSpeedButton* FBTAdd = nullptr;
    TBorlexSpeedButton* FBTDelete = nullptr;
    TBorlexSpeedButton* FBTUp = nullptr;
    TBorlexSpeedButton* FBTDown = nullptr;
    TBorlexSpeedButton* FBTParams = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// The handler of the application's sequence question: true on OK. While an automation request runs
// nothing is shown and the answer is false.
bool ShowQuerySequenceDialog(TW_Borlex* database, TW_Borlex* query);
