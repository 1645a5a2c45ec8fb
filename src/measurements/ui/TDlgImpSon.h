#pragma once

#include "gui/TBorlexDlgForm.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class TBorlexButton;
class TBorlexSpinEdit;
class TWClass_DataSeqImportFilter;
class TWClass_DataSeqImportFiltersDefs;

// The import of data sequences: the user picks an import filter and a file, sets the column
// layout of the user-defined format, the reduction and whether the values go into new data
// sequences or the current one. New, edited and deleted filters are written to the filter file at
// once.
class TDlgImpSon : public TBorlexDlgForm
{
public:
    // currentName: the data sequence shown on the page; empty offers new data sequences only.
    TDlgImpSon(TWClass_DataSeqImportFiltersDefs& definitions, const QString& currentName,
               QWidget* parent = nullptr);

    QListWidget* DescView() const { return FDescView; }
    QLabel* LBFileName() const { return FLBFileName; }
    QPlainTextEdit* FilePreview() const { return FFilePreview; }
    TBorlexSpinEdit* SEDepthColumn() const { return FSEDepthColumn; }
    TBorlexSpinEdit* SEColumnCount() const { return FSEColumnCount; }
    TBorlexSpinEdit* SEDataStart() const { return FSEDataStart; }
    TBorlexSpinEdit* SEDecimals() const { return FSEDecimals; }
    TBorlexSpinEdit* SEReduction() const { return FSEReduction; }
    QLineEdit* EDDelimiter() const { return FEDDelimiter; }
    QRadioButton* ModeItem(int index) const { return index == 0 ? FModeNew : FModeCurrent; }
    QToolButton* BtnNew() const { return FBtnNew; }
    QToolButton* BtnEdit() const { return FBtnEdit; }
    QToolButton* BtnDelete() const { return FBtnDelete; }
    TBorlexButton* BtnFile() const { return FBtnFile; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

    // The filter of the selected entry; none.
    TWClass_DataSeqImportFilter* Filter() const { return FFilter; }
    bool SelectFilter(const QString& descriptor);
    // The file to import: its name goes into the filter and the first 100 lines are shown; a file
    // that cannot be read clears the name and raises 1686.
    void LoadImportFile(const QString& fileName);
    // OK: the entries are checked and taken over; false (with the message) when refused or
    // while no file is chosen.
    bool TakeOver();
    // Writes the filter file; the list is filled anew, also when the write fails.
    void SaveFilters(const QString& selectDescriptor);

private:
    void FillList(const QString& selectDescriptor);
    void ListSelectionChanged();
    void ShowValues();
    void ModeClicked(bool current);
    void ChooseFile();
    void NewFilter();
    void EditFilter();
    void DeleteFilter();

    TWClass_DataSeqImportFiltersDefs& FDefinitions;
    TWClass_DataSeqImportFilter* FFilter = nullptr;
    QListWidget* FDescView = nullptr;
    QLabel* FLBFileName = nullptr;
    QPlainTextEdit* FFilePreview = nullptr;
    TBorlexSpinEdit* FSEDepthColumn = nullptr;
    TBorlexSpinEdit* FSEColumnCount = nullptr;
    TBorlexSpinEdit* FSEDataStart = nullptr;
    TBorlexSpinEdit* FSEDecimals = nullptr;
    TBorlexSpinEdit* FSEReduction = nullptr;
    QLineEdit* FEDDelimiter = nullptr;
    QRadioButton* FModeNew = nullptr;
    QRadioButton* FModeCurrent = nullptr;
    QToolButton* FBtnNew = nullptr;
    QToolButton* FBtnEdit = nullptr;
    QToolButton* FBtnDelete = nullptr;
    TBorlexButton* FBtnFile = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    QStringList FDescriptors;
    bool FFilling = false;
};

// The import dialog on the program's filters, the descriptor preset and returned; on OK the
// chosen filter carries the file, the mode and the reduction in its run-time fields.
bool ExecuteImportSondDialog(QString& descriptor, const QString& currentName, QWidget* parent = nullptr);
