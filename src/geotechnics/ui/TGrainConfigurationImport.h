#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <memory>

class TBorlexButton;
class TBorlexImage;
class TBorlexLabel;
class TBorlexSpeedButton;
class TWClass_GrainConfiguration;

// Merges another grain-size configuration file into the program's: every entry whose name the
// configuration has not yet is appended, and the configuration is written to "GrainConf.wxc".
class TGrainConfigurationImport : public TBorlexMethodForm
{
public:
    explicit TGrainConfigurationImport(QWidget* parent = nullptr);
    ~TGrainConfigurationImport() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 7069; }

    // The file chosen (the open-file dialog's answer): read once, and what was read is merged.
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
    std::unique_ptr<TWClass_GrainConfiguration> FChosen;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexSpeedButton* FSpdWXC = nullptr;
    TBorlexLabel* FLblWXC = nullptr;
    TBorlexLabel* FLblStatus = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
