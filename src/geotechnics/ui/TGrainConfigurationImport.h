#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexImage;
class TBorlexLabel;
class TBorlexSpeedButton;

// Merges another grain-size configuration file into the program's: every entry whose name the
// configuration has not yet is appended, and the configuration is written to "GrainConf.wxc".
class TGrainConfigurationImport : public TBorlexMethodForm
{
public:
    explicit TGrainConfigurationImport(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 7069; }

    // The file chosen (the open-file dialog's answer): checked as a trial.
    void ChooseFile(const QString& fileName);
    void spd_WXCClick();
    void ButtonOKClick();
    void ButtonHelpClick();

    TBorlexSpeedButton* SpdWXC() const { return FSpdWXC; }
    TBorlexLabel* LblWXC() const { return FLblWXC; }
    TBorlexLabel* LblStatus() const { return FLblStatus; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    void SetStatus(const QString& text, bool failed);

    QString FFileName;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexSpeedButton* FSpdWXC = nullptr;
    TBorlexLabel* FLblWXC = nullptr;
    TBorlexLabel* FLblStatus = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
