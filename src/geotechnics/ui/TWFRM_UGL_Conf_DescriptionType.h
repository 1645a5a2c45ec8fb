#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QStringList>

class TBorlexCBDropDownList;
class TBorlexEdit;
class TBorlexMemo;

// The page of a description type of a ground-description standard: its name, the style-sheet set
// it is translated with, the data-source macro that names it and its text macro for borehole logs.
class TWFRM_UGL_Conf_DescriptionType : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Conf_DescriptionType(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexEdit* TbxName() const { return FTbxName; }
    TBorlexCBDropDownList* CBStylesheet() const { return FCBStylesheet; }
    TBorlexEdit* TbxMacro() const { return FTbxMacro; }
    TBorlexMemo* EDMacro() const { return FEDMacro; }

private:
    TBorlexEdit* FTbxName = nullptr;
    TBorlexCBDropDownList* FCBStylesheet = nullptr;
    TBorlexEdit* FTbxMacro = nullptr;
    TBorlexMemo* FEDMacro = nullptr;
    QStringList FStyles;
};
