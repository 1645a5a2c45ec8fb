#pragma once

#include "gui/TBorlexDlgForm.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class TBorlexButton;
class TWClass_DataSeqImportFilter;

// Edits one data-sequence import filter: its name, the column layout, the reduction and the name
// and decimals of each value series. The series shown are written into the filter as the user
// moves between them; the rest on OK.
class TDlgImpFilt : public TBorlexDlgForm
{
public:
    explicit TDlgImpFilt(TWClass_DataSeqImportFilter& filter, QWidget* parent = nullptr);

    QLineEdit* EDName() const { return FEDName; }
    QSpinBox* SEDepthColumn() const { return FSEDepthColumn; }
    QSpinBox* SEColumnCount() const { return FSEColumnCount; }
    QLineEdit* EDDelimiter() const { return FEDDelimiter; }
    QSpinBox* SEDataStart() const { return FSEDataStart; }
    QSpinBox* SEReduction() const { return FSEReduction; }
    QSpinBox* SESeries() const { return FSESeries; }
    QLineEdit* EDSeriesName() const { return FEDSeriesName; }
    QSpinBox* SEDecimals() const { return FSEDecimals; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

    // Checks the entries and writes them into the filter; false (with the message, the faulty
    // entry focused) when one is missing.
    bool TakeOver();

    static constexpr int MaxSeries = 128;
    // The controls both import dialogs build: a named spin box of the range, a label of a text.
    static QSpinBox* NewSpinBox(QWidget* parent, const QString& name, int minimum, int maximum);
    static QLabel* NewLabel(QWidget* parent, uint16_t text);

private:
    void SeriesChanged(int number);
    void StoreSeries();
    void ShowSeries();

    TWClass_DataSeqImportFilter& FFilter;
    QLineEdit* FEDName = nullptr;
    QSpinBox* FSEDepthColumn = nullptr;
    QSpinBox* FSEColumnCount = nullptr;
    QLineEdit* FEDDelimiter = nullptr;
    QSpinBox* FSEDataStart = nullptr;
    QSpinBox* FSEReduction = nullptr;
    QSpinBox* FSESeries = nullptr;
    QLineEdit* FEDSeriesName = nullptr;
    QSpinBox* FSEDecimals = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    // The series shown (from 0).
    qsizetype FCurrentSeries = 0;
    bool FFilling = false;
};

// Edits the filter; true on OK.
bool ExecuteImportFilterDialog(TWClass_DataSeqImportFilter& filter, QWidget* parent = nullptr);
