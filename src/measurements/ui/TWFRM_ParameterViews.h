#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QStringList>

#include <functional>
#include <memory>

class TBorlexDataGrid;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexSpeedButton;
class TWClass_FieldDef;
class TWClass_ParameterViews;
class TWClass_Table;

// The frame of a field's display units: one grid row per unit the field's values may be shown in
// (its symbol from the unit group of the field's unit, display format and, for a measurement
// parameter, default value) and one row per unit system with the display unit that shows the field
// there ("Basic unit": the field's own unit). Without the right to edit the system configuration
// everything is disabled.
class TWFRM_ParameterViews : public TW3PropertyFrame
{
public:
    explicit TWFRM_ParameterViews(QWidget* owner = nullptr);
    ~TWFRM_ParameterViews() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    // Writes a cell still being edited.
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexDataGrid* GridUnits() const { return FGridUnits; }
    TBorlexDataGrid* GridUnitSystems() const { return FGridUnitSystems; }
    TBorlexSpeedButton* SBAdd() const { return FSBAdd; }
    TBorlexSpeedButton* SBDel() const { return FSBDel; }
    // The unit-system GUID of each row of the unit-system grid.
    const QStringList& UnitSystemGUIDs() const { return FUnitSystemGUIDs; }

    void AddClick();
    void DeleteClick();
    // Removes every display unit.
    void DeleteParameterRecords();

    // After display units were added or deleted.
    std::function<void()> OnFieldFmtLabelChangeNotify;

    // Grid fields.
    static constexpr int FieldUnitName = 0;
    static constexpr int FieldFormat = 1;
    static constexpr int FieldDefault = 2;
    static constexpr int FieldUnitSystemName = 0;
    static constexpr int FieldUnitSymbol = 1;

private:
    TWClass_ParameterViews* Views() const;
    TWClass_FieldDef* Field() const;
    bool Editable() const;
    void WriteBack();
    void RebuildUnitsDictionary(const QString& currentSymbol);
    void RebuildUnitSystemsDictionary();
    void FreeGrid(TBorlexDataGrid*& grid, std::unique_ptr<TWClass_Table>& table);
    void BuildUnitsGrid();
    void BuildUnitSystemsGrid();
    void UnitSystemPosted(int row);
    void Notify();

    bool FIsMeasurementParameter = false;
    TBorlexPanel* FPanUnitsGrid = nullptr;
    TBorlexPanel* FPanUnitSystems = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDel = nullptr;
    std::unique_ptr<TWClass_Table> FTableUnits;
    std::unique_ptr<TWClass_Table> FTableUnitSystems;
    TBorlexDataGrid* FGridUnits = nullptr;
    TBorlexDataGrid* FGridUnitSystems = nullptr;
    QStringList FUnitSystemGUIDs;
};
