#pragma once

#include "gui/TW3PropertyFrame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TBorlexSpeedButton;

// The page of one file-name import format: its name, expression, example file name, kind and
// whether it is the default; every change goes to the format at once, and the button shows what
// the expression makes of the example.
class TWFRM_DocumentImportRegExStandard : public TW3PropertyFrame
{
public:
    explicit TWFRM_DocumentImportRegExStandard(QWidget* owner = nullptr);

    void SetupEdits() override;
    // The assignment the expression makes of the example, in the preview dialog.
    void ShowExampleResult();

    QLineEdit* TbxName() const { return FTbxName; }
    QPlainTextEdit* MemRegEx() const { return FMemRegEx; }
    QLineEdit* TbxExample() const { return FTbxExample; }
    QComboBox* DdType() const { return FDdType; }
    QCheckBox* CbxDefault() const { return FCbxDefault; }
    TBorlexSpeedButton* SpdInfo() const { return FSpdInfo; }

private:
    void DefaultClicked();

    QLineEdit* FTbxName = nullptr;
    QPlainTextEdit* FMemRegEx = nullptr;
    QLineEdit* FTbxExample = nullptr;
    QComboBox* FDdType = nullptr;
    QCheckBox* FCbxDefault = nullptr;
    TBorlexSpeedButton* FSpdInfo = nullptr;
};
