#pragma once

#include <QString>
#include <QTabWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class TBorlexCxChart;
class TBorlexCxGrid;
class TBorlexCxTreeList;
class TBorlexMemo;
class TWClass_CalcFormulas;
struct TMesdataPlausibilityFinding;

// One row of the list comparison: a value of the record above the chosen list's value.
struct TMesEditListExcess
{
    QString FieldName;
    QString LongName;
    double ListValue = 0.0;
    QString Unit;
    double MeasuredValue = 0.0;
    double Factor = 0.0;
    double Percent = 0.0;
    int FieldIndex = -1;
};

// The preview area below the measurement editor's grid: the focused column's and the focused
// record's values as charts, the rules the focused record breaks, the results of the last
// calculation, the values above a comparison list, and the ion balance. The editor moves it onto
// the active page and fills only the page shown.
class TMES_PreviewPages : public QTabWidget
{
public:
    enum TPreviewPage : int
    {
        ppg_ColumnChart = 0,
        ppg_RowChart = 1,
        ppg_Plausibilities = 2,
        ppg_Formulas = 3,
        ppg_ListCompare = 4,
        ppg_IonBalance = 5,
    };

    explicit TMES_PreviewPages(QWidget* parent = nullptr);

    void LanguageChanged();

    TBorlexCxChart* ColumnValuesChart() const { return FColumnValuesChart; }
    TBorlexCxChart* RowValuesChart() const { return FRowValuesChart; }
    TBorlexCxTreeList* PlausiTreeList() const { return FPlausiTreeList; }
    TBorlexCxTreeList* FormulaTreeList() const { return FFormulaTreeList; }
    QComboBox* CompLists() const { return FCompLists; }
    QCheckBox* CompListGrid() const { return FCompListGrid; }
    TBorlexCxTreeList* CompTreeList() const { return FCompTreeList; }
    TBorlexMemo* IonenBilanz() const { return FIonenBilanz; }

    // The charts follow the grid (none lets them go); the row chart names its values by field
    // names when the grid's headings do.
    void BindGrid(TBorlexCxGrid* grid, bool shortNames);
    // Whether a page's tab is offered.
    void SetPageShown(int page, bool shown);
    bool PageShown(int page) const;
    // The charts off, the lists and the memo empty.
    void ClearPreview();
    // The shown page's charts on (the chart pages only).
    void ActivateCharts(int page);

    void ShowPlausibilities(const std::vector<TMesdataPlausibilityFinding>& findings, const QString& descriptor);
    // The results of the last calculation; prefixed with their data type where the data type is
    // part of a tree of data types.
    void ShowFormulas(const TWClass_CalcFormulas& results, const QString& descriptor, bool prefixDescriptor);
    void ShowListExcesses(const std::vector<TMesEditListExcess>& excesses);
    void ShowIonBalance(const QStringList& lines);

    // The expression as a user reads it: the data type's "descriptor:" and every "$" taken out.
    static QString ReadableExpression(const QString& expression, const QString& descriptor);

private:
    void SetTexts();

    TBorlexCxChart* FColumnValuesChart = nullptr;
    TBorlexCxChart* FRowValuesChart = nullptr;
    TBorlexCxTreeList* FPlausiTreeList = nullptr;
    TBorlexCxTreeList* FFormulaTreeList = nullptr;
    QLabel* FCBCompList = nullptr;
    QComboBox* FCompLists = nullptr;
    QCheckBox* FCompListGrid = nullptr;
    TBorlexCxTreeList* FCompTreeList = nullptr;
    TBorlexMemo* FIonenBilanz = nullptr;
    std::vector<QWidget*> FPages;
};
