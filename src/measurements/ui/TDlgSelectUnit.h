#pragma once

#include "gui/TBorlexDlgForm.h"

class QLabel;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexEdit;
class TWClass_GUnitSystem;

// The unit dialog: every unit group of the conversion system with its units (name and symbol),
// filtered by what is typed in the search edit. OK or a double click on a unit row chooses it.
class TDlgSelectUnit : public TBorlexDlgForm
{
public:
    explicit TDlgSelectUnit(const TWClass_GUnitSystem* units, QWidget* parent = nullptr);

    TBorlexCxTreeList* Tree() const { return FTree; }
    TBorlexEdit* SearchEdit() const { return FSearch; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    // The short symbol of the selected unit row; empty without one.
    QString SelectedSymbol() const;
    // Rows shown for the trimmed text: every one when empty, else the units whose name or symbol
    // contain it (ignoring case) and their groups.
    void Filter(const QString& text);

    // The chosen unit's short symbol; empty when cancelled or no unit was chosen.
    static QString Execute();

private:
    void Fill();
    void RowDoubleClicked(QTreeWidgetItem* item);

    const TWClass_GUnitSystem* FUnits;
    QLabel* FLbl = nullptr;
    TBorlexEdit* FSearch = nullptr;
    TBorlexCxTreeList* FTree = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
