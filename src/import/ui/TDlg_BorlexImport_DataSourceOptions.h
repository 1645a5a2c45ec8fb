#pragma once

#include "gui/TBorlexDlgForm.h"
#include "import/sources/TBorlexImportHelper.h"

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class TBorlexButton;
class TWClass_FieldDefs;
class TWClass_GMesImportDataSource;

// "Format options": whether the source holds one record per row, one value per row (then which
// columns group the values into records and which name the parameter and hold its value), or is a
// sampling device's text export. The settings are edited in place; OK closes only when the
// one-value-per-row columns make sense.
class TDlg_BorlexImport_DataSourceOptions : public TBorlexDlgForm
{
public:
    TDlg_BorlexImport_DataSourceOptions(TWClass_GMesImportDataSource& settings,
                                        const TWClass_FieldDefs* structure, TBorlexImportFileType fileType,
                                        QWidget* parent = nullptr);

    int32_t GetHelpID() const override { return 8823; }

private:
    void FormatClicked();
    void ButtonOKClick();
    void Refuse(const QString& text, QWidget* focus);

    TWClass_GMesImportDataSource& FSettings;
    QRadioButton* FFormats[3] = {};
    QLabel* FLBGroupFields = nullptr;
    QListWidget* FCLGroupFields = nullptr;
    QLabel* FLBParameterField = nullptr;
    QComboBox* FCBParameterField = nullptr;
    QLabel* FLBValueField = nullptr;
    QComboBox* FCBValueField = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
};

// Shows the dialog on the settings. True only when it closed with OK and the settings differ from
// what they were; a cancel leaves them exactly as they were.
bool ExecuteDataSourceOptions(QWidget* parent, TWClass_GMesImportDataSource& settings,
                              const TWClass_FieldDefs* structure, TBorlexImportFileType fileType);
