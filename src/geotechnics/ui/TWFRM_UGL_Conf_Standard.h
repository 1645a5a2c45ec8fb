#pragma once

#include "geotechnics/ui/UGLConfPageBindings.h"
#include "gui/TW3PropertyFrame.h"

class QComboBox;
class TBorlexButton;
class TBorlexEdit;
class TBorlexSpinEdit;

// The page of a coding standard of a ground-description configuration: its GUID and name, the code
// lists of its interbedding and its unit symbols, and the translation type its code lists are
// written in.
class TWFRM_UGL_Conf_Standard : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Conf_Standard(QWidget* owner = nullptr);

    void SetupEdits() override;
    // The online help's picture shows sample values.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDGUID() const { return FEDGUID; }
    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDDictIB() const { return FEDDictIB; }
    TBorlexEdit* EDDictUS() const { return FEDDictUS; }
    QComboBox* ddl_Language() const { return FDdlLanguage; }
    TBorlexButton* BTCreateIB() const { return FBTCreateIB; }
    TBorlexButton* BTCreateUS() const { return FBTCreateUS; }

private:
    TUGLConfPageBindings FBindings;
    TBorlexSpinEdit* FEDGUID = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDDictIB = nullptr;
    TBorlexEdit* FEDDictUS = nullptr;
    QComboBox* FDdlLanguage = nullptr;
    TBorlexButton* FBTCreateIB = nullptr;
    TBorlexButton* FBTCreateUS = nullptr;
};
