#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QDate>

#include <functional>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TSurferIsoLineRun;
class TWClass_Database;

// The database of a database node (none for any other node), and how its documents node is shown
// anew after documents were filed.
struct TSurferIsoNode
{
    TWClass_Database* Database = nullptr;
    std::function<void()> RefreshDocuments;
};
using TSurferIsoNodeReader = std::function<TSurferIsoNode(TWOM_Elementar* node)>;

// The groundwater isoline command of a database: the month and year, the calculations the option
// file offers, the frame and grid size it sets (shown, not edited), the label settings; Proceed
// computes the month's grids and files them. The run decides what is offered and does the work.
class TSurferIso_Morlen : public TBorlexMethodForm
{
public:
    explicit TSurferIso_Morlen(QWidget* parent = nullptr);
    ~TSurferIso_Morlen() override;

    // The shell tells how a tree node is read.
    static TSurferIsoNodeReader SetNodeReader(TSurferIsoNodeReader reader);
    // The day the month preset counts from; today unless a test sets it.
    static void SetToday(const QDate& today);

    bool AcceptWOMClass() override;
    void SetControlStatus() override;

    TSurferIsoLineRun* Run() const { return FRun.get(); }

private:
    void ShowRun();
    void MonthChanged();
    void OKClick();
    void ShowError(const QString& text);

    std::unique_ptr<TSurferIsoLineRun> FRun;
    std::function<void()> FRefreshDocuments;
    bool FShowing = false;

    QLabel* FLBHelp = nullptr;
    QTabWidget* FPgCIsoline = nullptr;
    QComboBox* FCmBMonth = nullptr;
    QLineEdit* FEdtYear = nullptr;
    QListWidget* FCalculations = nullptr;
    QDoubleSpinBox* FXMin = nullptr;
    QDoubleSpinBox* FXMax = nullptr;
    QDoubleSpinBox* FYMin = nullptr;
    QDoubleSpinBox* FYMax = nullptr;
    QLineEdit* FEdtCols = nullptr;
    QLineEdit* FEdtRows = nullptr;
    QLineEdit* FEdtGrdName = nullptr;
    QLineEdit* FMEdDatum = nullptr;
    QSpinBox* FSpinEdit1 = nullptr;
    QSpinBox* FLabelSpins[2][3] = {};
    QComboBox* FMethoden = nullptr;
    QPushButton* FBtnOK = nullptr;
    QPushButton* FBtnCancel = nullptr;
    QPushButton* FButtonHelp = nullptr;
};
