#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QStringList>

class TBorlexCBDropDownList;
class TBorlexMemo;

// The page of a default text macro of borehole logs: the translation type it is for and its
// full-text macro.
class TWFRM_UGL_Conf_DefaultMacro : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Conf_DefaultMacro(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCBDropDownList* CBLTRC() const { return FCBLTRC; }
    TBorlexMemo* EDMacro() const { return FEDMacro; }

private:
    TBorlexCBDropDownList* FCBLTRC = nullptr;
    TBorlexMemo* FEDMacro = nullptr;
    QStringList FTypes;
};
