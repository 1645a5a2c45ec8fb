#pragma once

#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"
#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class QLabel;
class QRadioButton;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexPanel;

// How the printing of a quick-view layout for several objects goes out: to the printer as one
// job, or as one PDF file per object into a folder, the files named after the objects' names or
// ids. OK while the printer is chosen or a folder is set.
class TDLG_Print_Printer : public TBorlexDlgForm
{
public:
    explicit TDLG_Print_Printer(int32_t objectCount, QWidget* parent = nullptr);

    // The dialog for objectCount objects, centred on the parent; false when cancelled. The folder
    // is empty for the printer's output.
    static bool Execute(int32_t objectCount, TQVPrinterOutputChoice& choice, QWidget* parent = nullptr);

    QRadioButton* OptionPrinter() const { return RBPrinter; }
    QRadioButton* OptionPdfFiles() const { return RBPdfFiles; }
    QRadioButton* OptionObjectName() const { return RBObjectName; }
    QRadioButton* OptionObjectId() const { return RBObjectId; }
    TBorlexButtonEdit* FolderEdit() const { return EdFolder; }
    TBorlexPanel* NamePanel() const { return PNNames; }
    TBorlexButton* ButtonOK() const { return BtOK; }
    TQVPrinterOutputChoice Choice() const;

private:
    void ChooseFolder();
    void UpdateControls();

    QLabel* LBQuestion = nullptr;
    QRadioButton* RBPrinter = nullptr;
    QRadioButton* RBPdfFiles = nullptr;
    QLabel* LBFolder = nullptr;
    TBorlexButtonEdit* EdFolder = nullptr;
    TBorlexPanel* PNNames = nullptr;
    QLabel* LBNames = nullptr;
    QRadioButton* RBObjectName = nullptr;
    QRadioButton* RBObjectId = nullptr;
    TBorlexButton* BtOK = nullptr;
    TBorlexButton* BtCancel = nullptr;
};
