#pragma once

#include "gui/TBorlexDlgForm.h"

#include <memory>

class QLabel;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexPanel;
class TBorlexSpeedButton;
class TFieldDefMesParamDBRules;
class TPJO_Database;
class TWClass_FieldDef;
class TWClass_MeasurementDataType;

// One parameter of a database data type beside the system library's parameter of the same field
// name, property by property: a differing property can be taken over into the database (by button
// or by dragging the system cell onto the database cell of its row), or the system library's
// property edited. A parameter the system library lacks is offered to be added there on opening.
// Every change is made at once; the rules live in TFieldDefMesParamDBRules.
class TDlgFieldDefMesParamDB : public TBorlexDlgForm
{
public:
    // The columns of the property view.
    enum TColumn : uint8_t
    {
        colProperty,
        colDatabase,
        colSystem,
    };

    TDlgFieldDefMesParamDB(TWClass_MeasurementDataType& dataType, TWClass_FieldDef& fieldDef,
                           TWClass_FieldDef* sysField, TPJO_Database* database, QWidget* parent = nullptr);
    ~TDlgFieldDefMesParamDB() override;

    int32_t GetHelpID() const override { return 8633; }

    TBorlexCxTreeList* Properties() const { return FTree; }
    TBorlexSpeedButton* SBSysToDB() const { return FSBSysToDB; }
    TBorlexSpeedButton* SBEditSysParam() const { return FSBEditSysParam; }
    TBorlexButton* ButtonClose() const { return FButtonClose; }
    QLabel* LBToDB() const { return FLBToDB; }
    QLabel* LBSys() const { return FLBSys; }
    // The row node of the property row number; none when it is not shown.
    QTreeWidgetItem* RowNode(int row) const;
    // The system library's parameter shown beside the database's; none.
    TWClass_FieldDef* SysField() const;

    void SysToDBClick();
    void EditSysParamClick();
    // Without a system parameter: offers to add the parameter (or its data type) to the system
    // library, or says why its properties cannot be edited.
    void CheckCopyParamToSysConfig();

    // Shows the dialog for the parameter; the changes are made while it is open.
    static void ExecuteFieldDefMesParamDB(TWClass_MeasurementDataType& dataType, TWClass_FieldDef& fieldDef,
                                          TWClass_FieldDef* sysField, TPJO_Database* database);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void UpdateButtons();
    int SelectedRow() const;
    // Edits the row's system value with its editor; true when the editor reports a new value.
    bool EditRow(int row, TWClass_FieldDef& field);
    QPoint BelowSystemHeader() const;

    std::unique_ptr<TFieldDefMesParamDBRules> FRules;
    bool FInSetup = false;
    TBorlexPanel* FPNView = nullptr;
    TBorlexCxTreeList* FTree = nullptr;
    TBorlexSpeedButton* FSBSysToDB = nullptr;
    TBorlexSpeedButton* FSBEditSysParam = nullptr;
    QLabel* FLBToDB = nullptr;
    QLabel* FLBSys = nullptr;
    TBorlexButton* FButtonClose = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
