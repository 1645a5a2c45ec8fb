#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexEdit;
class TWOMSY_Publications;

// "New publication": the name typed becomes the file name in the configuration folder. OK stays
// disabled while the name is empty or no plain file name; an existing file is replaced only
// when the user says Yes. The new publication is saved at once and opens in its editor.
class TMeth_NewPublication : public TBorlexMethodForm
{
public:
    explicit TMeth_NewPublication(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    TBorlexEdit* EditName() const { return FEditName; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    // The file of the name as typed; empty while OK is disabled.
    QString FileNameOfName() const;

    void ButtonOKClick();

private:
    void UpdateOK();

    TWOMSY_Publications* FNode = nullptr;
    QString FFileName;
    TBorlexEdit* FEditName = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
