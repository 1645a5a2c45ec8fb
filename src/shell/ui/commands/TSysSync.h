#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexEdit;

// The system comparison window: chooses another installation folder and the parts to take over
// (main INI file, object types with their dictionaries, masks and fill patterns, layouts), runs the
// comparison and tells that the program quits for the changes to take effect.
class TSysSync : public TBorlexMethodForm
{
public:
    explicit TSysSync(QWidget* parent = nullptr);
    // After an automatic start the list file of the update is gone.
    ~TSysSync() override;

    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 2174; }
    void ExecuteModalOK(bool& treeFocus) override;

    // Takes the folder: OK is enabled when it is an installation to take over from; otherwise
    // 2571 is shown (when showMessage) and OK stays disabled.
    bool ChooseSourceFolder(const QString& folder, bool showMessage);
    void BtnOKClick();
    // Started by the system update at start-up: the source is the first line of the update list
    // file, and no question is asked.
    void StartAutomaticUpdate();

    QString SourceDir;
    QString RepFileName;
    // Started by the system update at start-up: no question is asked.
    bool DoAutoUpdate = false;

    TBorlexEdit* EdFolder() const { return FEdFolder; }
    TBorlexCheckBox* CBxIniFile() const { return FCBxIniFile; }
    TBorlexCheckBox* CBxObjectTypes() const { return FCBxObjectTypes; }
    TBorlexCheckBox* CBxLayouts() const { return FCBxLayouts; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    TBorlexEdit* FEdFolder = nullptr;
    TBorlexButton* FBtnFolder = nullptr;
    TBorlexCheckBox* FCBxIniFile = nullptr;
    TBorlexCheckBox* FCBxObjectTypes = nullptr;
    TBorlexCheckBox* FCBxLayouts = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
