#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TBorlexButton;

// Which values a work status goes to: all values of the shown records, the focused record's, the
// focused column's or the focused value alone.
enum TMesWorkStatusScope : int
{
    mwss_All = 0,
    mwss_Row = 1,
    mwss_Column = 2,
    mwss_Value = 3,
};

// One laboratory work status for many values of the measurement editor: the status chosen from the
// five of the laboratory, and the values it goes to.
class TDlgExtMesDataAllRecords : public TBorlexDlgForm
{
public:
    explicit TDlgExtMesDataAllRecords(QWidget* parent = nullptr);

    // The status code (1 to 5) of the box's text; empty for a text that names none.
    QString StatusCode() const;
    TMesWorkStatusScope Scope() const;

    QComboBox* StatusBox() const { return FStatus; }
    QRadioButton* RowButton() const { return FRow; }
    QRadioButton* ColumnButton() const { return FColumn; }
    QRadioButton* ValueButton() const { return FValue; }
    QCheckBox* AllBox() const { return FAll; }
    TBorlexButton* OKButton() const { return FBtOK; }
    TBorlexButton* CancelButton() const { return FBtCancel; }

    // OK with a typed text that names no status is refused at the box; the dialog stays open.
    void accept() override;

private:
    QComboBox* FStatus = nullptr;
    QRadioButton* FRow = nullptr;
    QRadioButton* FColumn = nullptr;
    QRadioButton* FValue = nullptr;
    QCheckBox* FAll = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
};

// True only on OK with a status the box names and a scope; code and scope then hold them.
bool ExecuteWorkStatusDialog(QWidget* parent, QString& code, TMesWorkStatusScope& scope);
