#pragma once

#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"
#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class QLabel;
class QRadioButton;
class TBorlexButton;
class TBorlexButtonEdit;

// How the Excel export of a quick-view layout is split for several objects: all into one workbook
// file, or one workbook per object into a folder. The destination is the file or folder the user
// last chose with a button, or the field of the option last clicked; OK only with a destination.
class TDLG_Print_Excel : public TBorlexDlgForm
{
public:
    explicit TDLG_Print_Excel(int32_t objectCount, QWidget* parent = nullptr);

    // The dialog for objectCount objects, centred on the parent: 0 when cancelled, else 2 (one
    // workbook) or 3 (one workbook per object) with the chosen file or folder.
    static int32_t Execute(int32_t objectCount, QString& destination, QWidget* parent = nullptr);

    QRadioButton* OptionSingle() const { return RBSingle; }
    QRadioButton* OptionMultiple() const { return RBMultiple; }
    TBorlexButtonEdit* FileEdit() const { return EdFile; }
    TBorlexButtonEdit* FolderEdit() const { return EdFolder; }
    QLabel* FolderLabel() const { return LBFolder; }
    TBorlexButton* ButtonOK() const { return BtOK; }
    QString Destination() const { return FDestination; }
    int32_t Answer() const;

private:
    void ChooseFile();
    void ChooseFolder();
    void TakeFromOption();
    void UpdateButtons();

    QRadioButton* RBSingle = nullptr;
    QRadioButton* RBMultiple = nullptr;
    QLabel* LBFile = nullptr;
    QLabel* LBFolder = nullptr;
    QLabel* LBHint = nullptr;
    TBorlexButtonEdit* EdFile = nullptr;
    TBorlexButtonEdit* EdFolder = nullptr;
    TBorlexButton* BtOK = nullptr;
    TBorlexButton* BtCancel = nullptr;
    QString FDestination;
};
