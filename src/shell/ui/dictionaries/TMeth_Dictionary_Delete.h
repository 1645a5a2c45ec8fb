#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexLabel;
class TWOMSY_Dictionary;

// Deletes a registered dictionary that no definition uses: its registration item, then its file.
// The node offers it only with system editing while the dictionary is unused.
class TMeth_Dictionary_Delete : public TBorlexMethodForm
{
public:
    explicit TMeth_Dictionary_Delete(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 56; }
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    // Removes the dictionary, writes the registration, drops the node and deletes the file (a file
    // that cannot be deleted stays without message).
    void BtnOKClick();

    TBorlexLabel* LTName() const { return FLTName; }
    TBorlexLabel* LBInfo() const { return FLBInfo; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    TWOMSY_Dictionary* FNode = nullptr;
    QString FDescriptor;

    TBorlexLabel* FLBQuestion = nullptr;
    TBorlexLabel* FLTName = nullptr;
    TBorlexLabel* FLBInfo = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
