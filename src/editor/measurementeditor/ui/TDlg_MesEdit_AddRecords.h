#pragma once

#include "editor/measurementeditor/TMesEditIntervals.h"
#include "gui/TBorlexDlgForm.h"

#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class TBorlexButton;
class TBorlexCxTimeEdit;
class TBorlexDateEdit;
class TWClass_MeasurementDataType;
class TWClass_Table;

// Records at the offsets of a time interval file from a start: the file, the start date and time,
// how far down the list to go, and constant values for parameters. On OK the records are appended
// to the table handed in.
class TDlgAddRecords : public TBorlexDlgForm
{
public:
    TDlgAddRecords(const TWClass_MeasurementDataType& dataType, const QString& invid, TWClass_Table& table,
                   uint16_t captionText, QWidget* parent = nullptr);
    ~TDlgAddRecords() override;

    int32_t GetHelpID() const override { return 4246; }

    QLabel* FileLabel() const { return FLabIntervals; }
    TBorlexButton* FileButton() const { return FBtnFile; }
    TBorlexDateEdit* DateEdit() const { return FDate; }
    QLineEdit* TimeEdit() const { return FTime; }
    QComboBox* IntervalNames() const { return FIntervalNames; }
    QTreeWidget* Defaults() const { return FDefaults; }
    QLineEdit* DefaultValue() const { return FDefValue; }
    TBorlexButton* OKButton() const { return FBtOK; }
    TBorlexButton* CancelButton() const { return FBtCancel; }
    TBorlexButton* HelpButton() const { return FBtHelp; }
    const std::vector<TMesEditInterval>& Intervals() const { return FIntervals; }

protected:
    void done(int result) override;

private:
    void LoadIntervals(const QString& fileName);
    void FileClick();
    // The edit's value checked against the current parameter; false (told once) when it does not fit.
    bool CheckCurrentValue();
    void RowChanged(int row);
    void SetControlStatus();
    // The refusal of the field's text told; the field takes the focus again.
    void RefuseAt(QWidget* field, uint16_t text);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The date was left with a text that is no date (the editor kept its value).
    bool FDateRefused = false;

    const TWClass_MeasurementDataType& FDataType;
    QString FInvID;
    TWClass_Table& FTabData;
    std::vector<TMesEditInterval> FIntervals;
    QString FSelectedFile;
    int FCurrentRow = -1;
    bool FInInit = true;
    bool FError = false;

    QLabel* FLabIntervals = nullptr;
    TBorlexButton* FBtnFile = nullptr;
    TBorlexDateEdit* FDate = nullptr;
    QLineEdit* FTime = nullptr;
    QComboBox* FIntervalNames = nullptr;
    QTreeWidget* FDefaults = nullptr;
    QLineEdit* FDefValue = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    TBorlexButton* FBtHelp = nullptr;
};

// The records appended to the table on OK; true then.
bool ExecuteAddRecordsDialog(QWidget* parent, const TWClass_MeasurementDataType& dataType, const QString& invid,
                             TWClass_Table& table, uint16_t captionText);
