#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class QLineEdit;
class QRadioButton;
class TBorlexButton;

// How a print template that is no archive document yet is taken into the graphics window: as a
// new, unsaved graphic, or first stored under a name as a new document next to the map.
class TDlg_VEZO_PrintTemplate : public TBorlexDlgForm
{
public:
    explicit TDlg_VEZO_PrintTemplate(QWidget* parent = nullptr);

    QRadioButton* RBGrf() const { return FRBGrf; }
    QRadioButton* RBADC() const { return FRBADC; }
    QLineEdit* EDName() const { return FEDName; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    QRadioButton* FRBGrf = nullptr;
    QRadioButton* FRBADC = nullptr;
    QLineEdit* FEDName = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// The user's choice of TDlg_VEZO_PrintTemplate.
enum TVEZOTemplateUse : uint8_t
{
    vtu_Cancelled = 0,
    vtu_NewGraphic = 1,
    vtu_NewDocument = 2,
};

// Asks modally, centred on the active window, with the name proposed; the name as edited comes
// back for a new document.
TVEZOTemplateUse AskTemplateUse(QString& name);
