#pragma once

#include "gui/TBorlexMethodForm.h"

class TBorlexButton;
class TBorlexLabel;
class TWOMSY_LayerQuery;

// "Delete layer query": names the file of the layer-query node; Yes deletes it and lists the
// layer queries again, No keeps it.
class TWLQDeleteDlg : public TBorlexMethodForm
{
public:
    explicit TWLQDeleteDlg(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    TBorlexLabel* LabFileName() const { return FFileName; }

private:
    TWOMSY_LayerQuery* WLQObj = nullptr;
    TBorlexLabel* FFileName = nullptr;
    TBorlexButton* FBtnYes = nullptr;
    TBorlexButton* FBtnNo = nullptr;
};
