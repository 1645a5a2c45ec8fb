#pragma once

#include "gui/TBorlexMethodForm.h"

class QRadioButton;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexEdit;

// Sends the system configuration by mail: packs it (without any password, optionally encrypted
// with a zip password and with the layouts) and hands the archive to the desktop's mail program,
// addressed to the support address of the settings or to nobody; the archive is deleted again.
class TMethSendSysData : public TBorlexMethodForm
{
public:
    explicit TMethSendSysData(QWidget* parent = nullptr);

    bool AcceptWOMClass() override { return true; }
    int32_t GetHelpID() const override { return 6769; }

    void BtnOKClick();

    QRadioButton* RBSupport() const { return FRBSupport; }
    QRadioButton* RBOther() const { return FRBOther; }
    TBorlexCheckBox* CBxPassword() const { return FCBxPassword; }
    TBorlexEdit* EdPassword() const { return FEdPassword; }
    TBorlexCheckBox* CBxLayouts() const { return FCBxLayouts; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    void UpdatePasswordState();

    QRadioButton* FRBSupport = nullptr;
    QRadioButton* FRBOther = nullptr;
    TBorlexCheckBox* FCBxPassword = nullptr;
    TBorlexEdit* FEdPassword = nullptr;
    TBorlexCheckBox* FCBxLayouts = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};

