#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "gui/TBorlexDlgForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexPanel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TGRFDialogFieldCheck;

// The output format of the graphic export and its options. The dialog works on a copy of the
// caller's export parameters and hands it back on OK; the DXF options are user settings and are
// written as soon as they change.
class TDLG_GRF_ExportBild : public TBorlexDlgForm
{
public:
    explicit TDLG_GRF_ExportBild(const TWL_ExportParams& params, QWidget* parent = nullptr);

    // The working copy as the controls have it now (after OK: what was taken).
    const TWL_ExportParams& WorkEP() const { return FWorkEP; }

    QComboBox* CbxFileTypes() const { return FCbxFileTypes; }
    QWidget* PanelBitmapOptions() const { return FPanelBitmapOptions; }
    QWidget* PanelWMFOptions() const { return FPanelWMFOptions; }
    QWidget* PanelDXFOptions() const { return FPanelDXFOptions; }
    QWidget* PanelNoOptions() const { return FPanelNoOptions; }
    QGroupBox* RGColor() const { return FRGColor; }
    // The colour-depth button of the index (0 .. 5 for 1, 4, 8, 16, 24, 32 bits).
    TBorlexRadioButton* ColorDepth(int index) const { return FColorDepth[index]; }
    TBorlexSpinEdit* EDRes() const { return FEDRes; }
    TBorlexSpinEdit* EDDPI() const { return FEDDPI; }
    QSlider* TQu() const { return FTQu; }
    QLabel* Lc() const { return FLc; }
    QLabel* LBScale() const { return FLBScale; }
    TBorlexRadioButton* RBDXFBlocks() const { return FRBDXFBlocks; }
    TBorlexRadioButton* RBDXFLiniear() const { return FRBDXFLiniear; }
    TBorlexCheckBox* CBDXFRemSolid() const { return FCBDXFRemSolid; }
    // PNG only: white stays white unless ticked.
    TBorlexCheckBox* CBPngTransparent() const { return FCBPngTransparent; }
    TBorlexRadioButton* RBcmm() const { return FRBcmm; }
    TBorlexRadioButton* RBmm() const { return FRBmm; }
    TBorlexRadioButton* RBcm() const { return FRBcm; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }

    // a x b / c rounded to the nearest whole number (halves away from zero); 0 for c = 0.
    static int32_t MulDiv(int32_t a, int32_t b, int32_t c);

private:
    void BuildBitmapPanel();
    void BuildMetafilePanel();
    void BuildDXFPanel();
    void FillControls();
    void ChooseFormat(int item);
    void ResolutionChanged();
    void DPIChanged();
    void DXFOptionsChanged();
    void Confirm();

    TWL_ExportParams FWorkEP;
    // While the controls are filled their change handlers do nothing.
    bool FInSetup = true;

    QComboBox* FCbxFileTypes = nullptr;
    QWidget* FPanelBitmapOptions = nullptr;
    QWidget* FPanelWMFOptions = nullptr;
    QWidget* FPanelDXFOptions = nullptr;
    QWidget* FPanelNoOptions = nullptr;
    QGroupBox* FRGColor = nullptr;
    TBorlexRadioButton* FColorDepth[6] = {};
    TBorlexSpinEdit* FEDRes = nullptr;
    TBorlexSpinEdit* FEDDPI = nullptr;
    QLabel* FLCom = nullptr;
    QLabel* FLn = nullptr;
    QLabel* FLh = nullptr;
    QSlider* FTQu = nullptr;
    QLabel* FLc = nullptr;
    QLabel* FLBScale = nullptr;
    TBorlexRadioButton* FRBDXFBlocks = nullptr;
    TBorlexRadioButton* FRBDXFLiniear = nullptr;
    TBorlexCheckBox* FCBDXFRemSolid = nullptr;
    TBorlexCheckBox* FCBPngTransparent = nullptr;
    TBorlexRadioButton* FRBcmm = nullptr;
    TBorlexRadioButton* FRBmm = nullptr;
    TBorlexRadioButton* FRBcm = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    TGRFDialogFieldCheck* FFieldCheck = nullptr;
};

// The export parameters the program keeps while it runs: the format and resolution chosen last.
TWL_ExportParams& ProgramExportParams();

// Shows the dialog centred on the parent for the caller's parameters (CurMaxSize and
// PortalResolution set by the caller). True on OK with the parameters taken back; the image
// writers' size, colour depth and JPEG quality follow them. On Cancel params stay as they were.
bool ExecuteImageExportDialog(TWL_ExportParams& params, QWidget* parent);
