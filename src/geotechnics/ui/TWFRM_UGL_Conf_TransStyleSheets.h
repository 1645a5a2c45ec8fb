#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QStringList>

class TBorlexCBDropDownList;
class TBorlexEdit;

// The page of a set of translation style sheets: the name and macro of an extended set (the
// standard's default set has neither to edit) and the translation type its layer texts use.
class TWFRM_UGL_Conf_TransStyleSheets : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Conf_TransStyleSheets(QWidget* owner = nullptr);

    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDMacro() const { return FEDMacro; }
    TBorlexCBDropDownList* CBLTRC() const { return FCBLTRC; }

private:
    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDMacro = nullptr;
    TBorlexCBDropDownList* FCBLTRC = nullptr;
    QStringList FTypes;
};
