#pragma once

#include "gui/TW3PropertyFrame.h"
#include "measurements/ui/inputproperties/TInputValueEditor.h"

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexDataGrid;
class TBorlexSpinEdit;
class TWClass_InputPropertyValue;
class TWClass_Table;

// One input value in one row: its label, the button that chooses the kind of value (constant,
// list, range, ...), the button of its unit, the input of the kind and the box that puts the value
// into the analysis name. Every change is written straight into the value.
class TWFRM_InputPropertyValue : public TW3PropertyFrame
{
public:
    // Widths of the row: the input column, the analysis-name box.
    static constexpr int InputWidth = 370;
    static constexpr int GIDWidth = 60;

    explicit TWFRM_InputPropertyValue(QWidget* owner = nullptr);
    ~TWFRM_InputPropertyValue() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetFrameEditMode(bool editMode) override;
    bool FrameIsValid(bool showErrorMessage) override;
    int HorAlignInputPropertyValue(int maxLength) override;

    // Called with the frame after every change.
    std::function<void(TWFRM_InputPropertyValue*)> FValueChangeNotify;

    TBorlexLabel* IPVLabel() const { return FIPVLabel; }
    TBorlexButton* VariationButton() const { return FBtnVariation; }
    TBorlexButton* UnitButton() const { return FBtnUnit; }
    QMenu* PopupVariation() const { return FPopupVariation; }
    QMenu* PopupUnit() const { return FPopupUnit; }
    // The menu item of the kind.
    QAction* VariationItem(TInputPropertyVariationType type) const;
    TBorlexSpinEdit* NumericValue() const { return FNumericValue; }
    TBorlexCBDropDownList* PickupValue() const { return FPickupValue; }
    TBorlexEdit* NumericList() const { return FNumericList; }
    TBorlexEdit* EditText() const { return FEditText; }
    TBorlexButtonEdit* PickupList() const { return FPickupList; }
    TBorlexButtonEdit* Filename() const { return FFilename; }
    TBorlexSpinEdit* IncFrom() const { return FIncFrom; }
    TBorlexSpinEdit* IncTo() const { return FIncTo; }
    TBorlexSpinEdit* Inc() const { return FInc; }
    TBorlexCheckBox* CBGID() const { return FCBGID; }
    TBorlexCheckBox* CBAuto() const { return FCBAuto; }
    TBorlexPanel* Panel(const QString& name) const;
    // The number of values of a parameter group.
    TBorlexSpinEdit* ParamGroupValues() const { return FParamGroupValues; }
    // The grid below the row: the depth profile or the parameter group; none before it is needed
    // (or without a grid in the program).
    TBorlexDataGrid* ProfileGrid() const { return FProfileGrid; }
    TBorlexDataGrid* ParameterGroupGrid() const { return FParamGroupGrid; }
    TWClass_Table* ProfileTable() const { return FProfileTable.get(); }
    TWClass_Table* ParameterGroupTable() const { return FParamGroupTable.get(); }
    // The grid's height.
    static constexpr int GridHeight = 95;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_InputPropertyValue* Value() const;
    void SetLabel();
    void FillPossibleItems();
    void ShowInputControls();
    void BuildMenus();
    void RefreshVariationCaption();
    void RefreshUnitCaption();
    void ChooseVariation(TInputPropertyVariationType type);
    void VariationChanged();
    void SelectUnit(const QString& unitGUID);
    void NotifyValueChange();
    // The entries of a pick list of several chosen in the enumeration dialog below the edit.
    void ChoosePickupList();
    // The file chosen in the open dialog (an input file) or the save dialog (an output file).
    void ChooseFilename();
    void StackPanels();
    // The depth profile's grid made at first need (its value column read-only when that first
    // need is a value that cannot be edited), then filled.
    void PrepareProfileGrid(bool readOnly);
    void FillProfileGrid();
    // The depths (a range's numbers or the list) are typed: the profile's rows follow them.
    void DepthsEdited();
    void PrepareParameterGroupGrid();
    void FillParameterGroupGrid();
    // A grid on the grid panel over the table; the handler hears of every changed row.
    TBorlexDataGrid* NewGrid(TWClass_Table* table, const QString& name, std::function<void(int row)> rowChanged);
    void ProfileRowChanged(int row);
    void ParameterGroupRowChanged(int row);
    void ParamGroupValuesChange();
    void SetGridsEditMode();
    // The grid shows the table's rows, fitted, editable as the frame shows.
    void ShowTable(TBorlexDataGrid* grid, TWClass_Table* table);

    TInputValueEditor FEditor;
    std::unique_ptr<TW_Borlex> FPossibleItems;
    TBorlexPanel* FPNLabel = nullptr;
    TBorlexLabel* FIPVLabel = nullptr;
    TBorlexPanel* FPNVariation = nullptr;
    TBorlexButton* FBtnVariation = nullptr;
    QMenu* FPopupVariation = nullptr;
    std::array<QAction*, TInputValueEditor::MenuOrder.size()> FVariationItems{};
    TBorlexPanel* FPNUnit = nullptr;
    TBorlexButton* FBtnUnit = nullptr;
    QMenu* FPopupUnit = nullptr;
    TBorlexPanel* FPNNumericValue = nullptr;
    TBorlexSpinEdit* FNumericValue = nullptr;
    TBorlexPanel* FPNPickupValue = nullptr;
    TBorlexCBDropDownList* FPickupValue = nullptr;
    TBorlexPanel* FPNNumericList = nullptr;
    TBorlexEdit* FNumericList = nullptr;
    // What the focused spin edit and the list held when entered.
    QString FEnteredText;
    QString FEnteredList;
    TBorlexPanel* FPNPickupList = nullptr;
    TBorlexButtonEdit* FPickupList = nullptr;
    TBorlexPanel* FPNEditText = nullptr;
    TBorlexEdit* FEditText = nullptr;
    TBorlexPanel* FPNFilename = nullptr;
    TBorlexButtonEdit* FFilename = nullptr;
    TBorlexPanel* FPNIncrement = nullptr;
    TBorlexSpinEdit* FIncFrom = nullptr;
    TBorlexSpinEdit* FIncTo = nullptr;
    TBorlexSpinEdit* FInc = nullptr;
    TBorlexPanel* FPNGID = nullptr;
    TBorlexCheckBox* FCBGID = nullptr;
    TBorlexPanel* FPNAuto = nullptr;
    TBorlexCheckBox* FCBAuto = nullptr;
    TBorlexPanel* FPNParameterGroup = nullptr;
    TBorlexSpinEdit* FParamGroupValues = nullptr;
    TBorlexPanel* FPNProfileGrid = nullptr;
    std::unique_ptr<TWClass_Table> FProfileTable;
    TBorlexDataGrid* FProfileGrid = nullptr;
    std::unique_ptr<TWClass_Table> FParamGroupTable;
    TBorlexDataGrid* FParamGroupGrid = nullptr;
    // The frame itself changes the number of the group's values.
    bool FInParamGroupChange = false;
    bool FHorizontal = false;
};
