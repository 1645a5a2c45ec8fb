#pragma once

#include "database/TCopyObjectOption.h"
#include "gui/TBorlexDlgForm.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QCheckBox;
class QLabel;
class QTreeWidget;
class TBorlexButton;
class TBorlexImage;
class TWClass_Database;
class TWClass_MeasurementDataTypeDiffs;

// "Datatype comparison": how the measurement data types of the objects to be copied differ between
// source and destination, with the choice whether missing data types and parameters are added.
// Proceed is offered only while no parameter's unit differs; giving up data asks first.
class TDlg_ShowDataTypeDiffs : public TBorlexDlgForm
{
public:
    TDlg_ShowDataTypeDiffs(const TWClass_MeasurementDataTypeDiffs& diffs, const QString& databaseName,
                           TCopyObjectOptions options, QWidget* parent = nullptr);

    int32_t GetHelpID() const override { return 8607; }

    TCopyObjectOptions CopyObjectOptions() const { return FCopyObjectOptions; }
    QTreeWidget* LV() const { return FLV; }
    QCheckBox* CBAddDataTypes() const { return FCBAddDataTypes; }
    QCheckBox* CBAddParameters() const { return FCBAddParameters; }
    QCheckBox* CBSkipEmptyDataTypes() const { return FCBSkipEmptyDataTypes; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TBorlexButton* ButtonSave() const { return FButtonSave; }
    QLabel* LBHelp() const { return FLBHelp; }
    // The legend labels: data type missing, parameter missing, unit differs, name differs.
    QLabel* LL(int number) const { return FLL[number - 1]; }
    int32_t CMissingDataTypes = 0;
    int32_t CMissingParams = 0;
    int32_t CUnit = 0;
    int32_t CName = 0;

    // The lines of the CSV file Save writes.
    QStringList SaveLines() const;

private:
    void FillList();
    void ButtonOKClick();
    void ButtonSaveClick();

    const TWClass_MeasurementDataTypeDiffs& FDiffs;
    TCopyObjectOptions FCopyObjectOptions = 0;
    TBorlexImage* FMethodIcon = nullptr;
    QLabel* FLBHelp = nullptr;
    QLabel* FLL[4] = {};
    QLabel* FLT2 = nullptr;
    QLabel* FLT3 = nullptr;
    QTreeWidget* FLV = nullptr;
    QCheckBox* FCBAddDataTypes = nullptr;
    QCheckBox* FCBAddParameters = nullptr;
    QCheckBox* FCBSkipEmptyDataTypes = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    TBorlexButton* FButtonSave = nullptr;
};

// Shows the differences; true when closed with Proceed, and only then the options take the
// dialog's choices.
bool ExecuteDataTypeDiffsDialog(const TWClass_MeasurementDataTypeDiffs& diffs, const QString& databaseName,
                                TCopyObjectOptions& options);
// Compares the measurement data types the object types use in the source with the destination's
// and asks when they differ; false when the user cancelled. Within one physical database nothing
// is compared and the options stay.
bool CheckDataTypeDiffs(TWClass_Database& source, TWClass_Database& destination,
                        const QStringList& objectTypes, TCopyObjectOptions& options);
