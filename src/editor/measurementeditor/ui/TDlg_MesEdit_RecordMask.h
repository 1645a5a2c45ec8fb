#pragma once

#include "editor/measurementeditor/TMesEditRecordMask.h"
#include "gui/TBorlexDlgForm.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStatusBar;
class TBorlexButton;
class TBorlexCxTimeEdit;
class TBorlexDateEdit;
class TWClass_IDList;
class TWClass_MeasurementDataType;
class TWClass_MeasurementParameterGroup;
class TWClass_Record;

// One measurement record as a form: the sample name, date and time, and a row per parameter with
// its value, unit and, for numbers, qualifier, detection limit and method. Values go into the
// record as each field is left; the caller hands a copy and takes it over on OK. Saves the record's
// values to a defaults file and loads them back.
class TDlgRecord : public TBorlexDlgForm
{
public:
    TDlgRecord(const TWClass_MeasurementDataType& dataType, TWClass_Record& record, const TWClass_IDList* gridFields,
               const QString& groupText, uint16_t captionText, bool editMode, QWidget* parent = nullptr);
    ~TDlgRecord() override;

    int32_t GetHelpID() const override { return 3822; }

    // ---- What the dialog shows
    QLineEdit* NameEdit() const { return FName; }
    TBorlexDateEdit* DateEdit() const { return FDate; }
    TBorlexCxTimeEdit* TimeEdit() const { return FTime; }
    QComboBox* GroupBox() const { return FGroups; }
    QCheckBox* ShortNameBox() const { return FShortName; }
    TBorlexButton* SearchButton() const { return FSearch; }
    TBorlexButton* OKButton() const { return FBtOK; }
    TBorlexButton* CancelButton() const { return FBtCancel; }
    TBorlexButton* HelpButton() const { return FBtHelp; }
    TBorlexButton* SaveButton() const { return FBtExport; }
    TBorlexButton* LoadButton() const { return FBtImport; }
    QStatusBar* StatusBar() const { return FStatusBar; }
    // The control of a row: its kind ("Fld", "Lab", "Edt", "MCh", "Nwg", "CBx") and field index.
    QWidget* RowControl(const QString& kind, int fieldIndex) const;
    // The field indexes of the rows, in their order.
    const QList<int>& RowFields() const { return FRowFields; }
    TMesEditRecordMask::TMode Mode() const { return FMode; }

    // Name and time stamp into the record.
    void WriteHeaderToRecord();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadHeaderFromRecord();
    void FillGroups(const QString& groupText);
    void HeaderVisibility();
    // The rows of the selected group (all groups without one) made afresh and filled.
    void SetStfGrpToForm();
    void CreateRows();
    void AddRow(int row, int fieldIndex);
    void FillRow(int fieldIndex);
    // Methods and qualifiers of every row into the value extensions.
    void GetStfGrpFromForm();
    void ValueLeft(int fieldIndex);
    void LimitLeft(int fieldIndex);
    void ExtensionChanged(int fieldIndex);
    void FieldEntered(int fieldIndex);
    bool CheckFields();
    void GroupChanged();
    void ShortNameClick();
    void SearchClick();
    void DictionaryButtonClick(int fieldIndex);
    void SaveClick();
    void LoadClick();

    const TWClass_MeasurementDataType& FDataType;
    TWClass_Record& FRecord;
    const TWClass_IDList* FGridFields = nullptr;
    TMesEditRecordMask::TMode FMode = TMesEditRecordMask::rmm_DataSet;
    bool FEditMode = true;
    bool FLabelShort = false;
    bool FInSetup = false;
    // A value left by the user was refused with its message (read when OK is pressed).
    bool FRefused = false;
    bool FAccepting = false;
    QString FParamGroup;
    QList<int> FRowFields;
    QHash<QString, QWidget*> FControls;

    QLabel* FNameLabel = nullptr;
    QLineEdit* FName = nullptr;
    QLabel* FDateLabel = nullptr;
    TBorlexDateEdit* FDate = nullptr;
    QLabel* FTimeLabel = nullptr;
    TBorlexCxTimeEdit* FTime = nullptr;
    QComboBox* FGroups = nullptr;
    QCheckBox* FShortName = nullptr;
    TBorlexButton* FSearch = nullptr;
    QScrollArea* FScroll = nullptr;
    QWidget* FRows = nullptr;
    QGridLayout* FRowLayout = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    TBorlexButton* FBtHelp = nullptr;
    TBorlexButton* FBtExport = nullptr;
    TBorlexButton* FBtImport = nullptr;
    QStatusBar* FStatusBar = nullptr;
    QLabel* FStatus0 = nullptr;
    QLabel* FStatus1 = nullptr;
};

// The record in the mask; true on OK. The record keeps what was changed in either case: the caller
// passes a copy. gridFields (may be none) limits the rows until another group is chosen;
// captionText 7435 edits a data set, 7434 the presets of new records.
bool ExecuteRecordMaskDialog(QWidget* parent, const TWClass_MeasurementDataType& dataType, TWClass_Record& record,
                             const TWClass_IDList* gridFields, const QString& groupText, uint16_t captionText,
                             bool editMode);
