#pragma once

#include "automationserver/ui/TWFRM_PortalMacroFrame.h"

class TBorlexComboBox;

// The page of a link that downloads the data of a portal layout: the layout's name and the format
// of the data (CSV or JSON).
class TWFRM_WLGetPortalData : public TWFRM_PortalMacroFrame
{
public:
    explicit TWFRM_WLGetPortalData(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexButtonEdit* EdName() const { return FEdName; }
    // "CSV" first, "JSON" second.
    TBorlexComboBox* CbFormats() const { return FCbFormats; }

private:
    void FormatChosen(int index);

    TBorlexButtonEdit* FEdName = nullptr;
    TBorlexComboBox* FCbFormats = nullptr;
};
