#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QToolButton>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexPageControl;
class TBorlexRadioButton;
class TBorlexSpeedButton;
class TBorlexSpinEdit;
class TGRFDialogFieldCheck;

// A colour of the editor options as a button showing it; a click lets the user choose another
// in the colour dialog.
class TGRFColorButton : public QToolButton
{
public:
    TGRFColorButton(const QString& objectName, const QString& hint, QWidget* parent);

    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t color);

private:
    uint32_t FColor = 0;
};

// The preferences of the graphic editor: markers and their colours, the auxiliary marks, the undo
// limits, printing and metafile options, the palette folder and the default sign library. OK
// changes the process-wide editor options and writes them at once; Cancel changes nothing.
class TDLG_GRF_Umgebung : public TBorlexDlgForm
{
public:
    // The undo steps and the bytes they hold in the active drawing surface, for the memory line.
    // replaceDefaultSigns runs when the user has the signs of the default table replaced in the
    // shown graphic (the window's part; none when there is no graphic).
    TDLG_GRF_Umgebung(int32_t undoStepCount, int64_t undoMemory, std::function<void()> replaceDefaultSigns,
                      QWidget* parent = nullptr);

    // 2 shows the undo page, 3 the print page (for the help's pictures of the dialog).
    void SetHelpCtrlClassMode(int mode);

    TBorlexPageControl* PageC() const { return FPageC; }
    TBorlexSpinEdit* P1_EdSelWide() const { return FP1_EdSelWide; }
    TGRFColorButton* DefCol() const { return FDefCol; }
    TGRFColorButton* FixCol() const { return FFixCol; }
    TGRFColorButton* SecCol() const { return FSecCol; }
    TGRFColorButton* PPCol() const { return FPPCol; }
    TGRFColorButton* AnchorCol() const { return FAnchorCol; }
    TBorlexCheckBox* PPDraw() const { return FPPDraw; }
    TBorlexCheckBox* AnchorDraw() const { return FAnchorDraw; }
    TBorlexCheckBox* CBShowFrameIcons() const { return FCBShowFrameIcons; }
    TBorlexRadioButton* RBLeft() const { return FRBLeft; }
    TBorlexRadioButton* RBRight() const { return FRBRight; }
    TBorlexCheckBox* CBShowAlignLines() const { return FCBShowAlignLines; }
    QLabel* P1_LBPal() const { return FP1_LBPal; }
    TBorlexSpeedButton* P1_SpeedPal() const { return FP1_SpeedPal; }
    TBorlexSpinEdit* P2_REMaxStep() const { return FP2_REMaxStep; }
    TBorlexSpinEdit* P2_REMaxMem() const { return FP2_REMaxMem; }
    QLabel* P2_ActMem() const { return FP2_ActMem; }
    TBorlexCheckBox* P3_AutoPaperSelect() const { return FP3_AutoPaperSelect; }
    TBorlexSpinEdit* P1_EdLineFact() const { return FP1_EdLineFact; }
    TBorlexCheckBox* P1_SignScale() const { return FP1_SignScale; }
    TBorlexRadioButton* RBWMF() const { return FRBWMF; }
    TBorlexRadioButton* RBEMF() const { return FRBEMF; }
    TBorlexCheckBox* CBScale() const { return FCBScale; }
    TBorlexSpinEdit* RWMFFakt() const { return FRWMFFakt; }
    QComboBox* CBDefS() const { return FCBDefS; }
    QComboBox* CBChangeBRLXDEF() const { return FCBChangeBRLXDEF; }
    TBorlexButton* BTChange() const { return FBTChange; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }

    // The undo count and memory (in bytes) OK takes from the fields: outside 0 .. 20 steps the
    // count is 11, outside 100 .. 500000 kB the memory 5000 kB.
    static int32_t UndoStepCountOf(int spinValue);
    static int64_t UndoMemoryOf(int kilobytes);

private:
    void BuildMarksPage(QWidget* page);
    void BuildUndoPage(QWidget* page);
    void BuildPrintPage(QWidget* page);
    void BuildSignsPage(QWidget* page);
    void FillControls();
    void ChoosePaletteFolder();
    void ReplaceDefaultSigns();
    void ShowHelp();
    void Confirm();

    int32_t DlgBSCount = 0;
    int64_t DlgBSMemory = 0;
    std::function<void()> FReplaceDefaultSigns;
    // The palette folder as chosen (the label may shorten it).
    QString FPaletteFolder;
    // The scale factor's text as the field was filled.
    QString FShownScale;

    TBorlexPageControl* FPageC = nullptr;
    TBorlexSpinEdit* FP1_EdSelWide = nullptr;
    TGRFColorButton* FDefCol = nullptr;
    TGRFColorButton* FFixCol = nullptr;
    TGRFColorButton* FSecCol = nullptr;
    TGRFColorButton* FPPCol = nullptr;
    TGRFColorButton* FAnchorCol = nullptr;
    TBorlexCheckBox* FPPDraw = nullptr;
    TBorlexCheckBox* FAnchorDraw = nullptr;
    TBorlexCheckBox* FCBShowFrameIcons = nullptr;
    TBorlexRadioButton* FRBLeft = nullptr;
    TBorlexRadioButton* FRBRight = nullptr;
    TBorlexCheckBox* FCBShowAlignLines = nullptr;
    QLabel* FP1_LBPal = nullptr;
    TBorlexSpeedButton* FP1_SpeedPal = nullptr;
    TBorlexSpinEdit* FP2_REMaxStep = nullptr;
    TBorlexSpinEdit* FP2_REMaxMem = nullptr;
    QLabel* FP2_ActMem = nullptr;
    TBorlexCheckBox* FP3_AutoPaperSelect = nullptr;
    TBorlexSpinEdit* FP1_EdLineFact = nullptr;
    TBorlexCheckBox* FP1_SignScale = nullptr;
    TBorlexRadioButton* FRBWMF = nullptr;
    TBorlexRadioButton* FRBEMF = nullptr;
    TBorlexCheckBox* FCBScale = nullptr;
    TBorlexSpinEdit* FRWMFFakt = nullptr;
    QComboBox* FCBDefS = nullptr;
    QComboBox* FCBChangeBRLXDEF = nullptr;
    TBorlexButton* FBTChange = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    TGRFDialogFieldCheck* FFieldCheck = nullptr;
};

// Shows the preferences centred on the parent with the undo steps and memory of the active
// surface. OK has applied and written everything when it returns.
void ExecuteGraphicPreferencesDialog(int32_t undoStepCount, int64_t undoMemory,
                                     const std::function<void()>& replaceDefaultSigns, QWidget* parent);
