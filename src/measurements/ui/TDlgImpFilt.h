#pragma once

#include "gui/TBorlexDlgForm.h"

class QLabel;
class QLineEdit;
class TBorlexButton;
class TBorlexSpinEdit;
class TWClass_DataSeqImportFilter;

// Edits one data-sequence import filter: its name, the column layout, the reduction and the name
// and decimals of each value series. The series shown are written into the filter as the user
// moves between them; the rest on OK.
class TDlgImpFilt : public TBorlexDlgForm
{
public:
    explicit TDlgImpFilt(TWClass_DataSeqImportFilter& filter, QWidget* parent = nullptr);

    QLineEdit* EDName() const { return FEDName; }
    TBorlexSpinEdit* SEDepthColumn() const { return FSEDepthColumn; }
    TBorlexSpinEdit* SEColumnCount() const { return FSEColumnCount; }
    QLineEdit* EDDelimiter() const { return FEDDelimiter; }
    TBorlexSpinEdit* SEDataStart() const { return FSEDataStart; }
    TBorlexSpinEdit* SEReduction() const { return FSEReduction; }
    TBorlexSpinEdit* SESeries() const { return FSESeries; }
    QLineEdit* EDSeriesName() const { return FEDSeriesName; }
    TBorlexSpinEdit* SEDecimals() const { return FSEDecimals; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

    // Checks the entries and writes them into the filter; false (with the message, the faulty
    // entry focused) when one is missing.
    bool TakeOver();

    static constexpr int MaxSeries = 128;
    // The controls both import dialogs build: a named spin box of the range, a label of a text.
    static TBorlexSpinEdit* NewSpinBox(QWidget* parent, const QString& name, int minimum, int maximum);
    static QLabel* NewLabel(QWidget* parent, uint16_t text);

private:
    void SeriesChanged(int number);
    void StoreSeries();
    void ShowSeries();

    TWClass_DataSeqImportFilter& FFilter;
    QLineEdit* FEDName = nullptr;
    TBorlexSpinEdit* FSEDepthColumn = nullptr;
    TBorlexSpinEdit* FSEColumnCount = nullptr;
    QLineEdit* FEDDelimiter = nullptr;
    TBorlexSpinEdit* FSEDataStart = nullptr;
    TBorlexSpinEdit* FSEReduction = nullptr;
    TBorlexSpinEdit* FSESeries = nullptr;
    QLineEdit* FEDSeriesName = nullptr;
    TBorlexSpinEdit* FSEDecimals = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    // The series shown (from 0).
    qsizetype FCurrentSeries = 0;
    bool FFilling = false;
};

// Edits the filter; true on OK.
bool ExecuteImportFilterDialog(TWClass_DataSeqImportFilter& filter, QWidget* parent = nullptr);
