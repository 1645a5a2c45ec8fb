#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexEdit;
class TWClass_Torvid_Config;

// The frame of the analysis configuration: its version, which analysis objects record when they
// are stamped, and the export of the whole configuration as class XML.
class TWFRM_Torvid_Config : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_Config(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetFrameEditMode(bool editMode) override;

    TBorlexEdit* EDVersion() const { return FEDVersion; }
    TBorlexButton* BTXML() const { return FBTXML; }

private:
    TWClass_Torvid_Config* Configuration() const;
    // The configuration written as class XML to the file chosen in the save dialog.
    void ExportXML();

    TBorlexEdit* FEDVersion = nullptr;
    TBorlexButton* FBTXML = nullptr;
};
