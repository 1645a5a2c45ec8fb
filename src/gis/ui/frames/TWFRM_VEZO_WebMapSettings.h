#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexRadioButton;
class TWClass_VEZO_WebMapSettings;

// The base map of a map offered on the web: streets or satellite pictures.
class TWFRM_VEZO_WebMapSettings : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_WebMapSettings(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexRadioButton* CBStreets() const { return FStreets; }
    TBorlexRadioButton* CBSat() const { return FSat; }

private:
    void Chosen();

    TBorlexRadioButton* FStreets = nullptr;
    TBorlexRadioButton* FSat = nullptr;
};
