#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

#include <cstdint>

class QTreeWidgetItem;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexCxTreeList;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexPanel;
class TBorlexSpeedButton;
class TBorlexSpinEdit;
class TWClass_FieldDef;
class TWClass_MeasurementDataType;
class TWFRM_ParameterViews;

// The page of a parameter of a measurement data type: its names, type, length, format, default,
// unit with its display units, options, dictionary, comment, additional properties and (with the
// laboratory solution) its laboratory values. Every change is written into the field definition at
// once; the short name, unit and long name show a mark with the reason when they cannot be used,
// and the page is valid only when they can.
class TWFRM_MeasurementFieldDef : public TW3PropertyFrame
{
public:
    explicit TWFRM_MeasurementFieldDef(QWidget* owner = nullptr);
    ~TWFRM_MeasurementFieldDef() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexButtonEdit* TbxLongName() const { return FTbxLongName; }
    TBorlexEdit* TbxShortName() const { return FTbxShortName; }
    TBorlexComboBox* DdlFieldType() const { return FDdlFieldType; }
    TBorlexSpinEdit* TbxFieldLength() const { return FTbxFieldLength; }
    TBorlexCheckBox* CbxNegative() const { return FCbxNegative; }
    TBorlexEdit* TbxFieldFmt() const { return FTbxFieldFmt; }
    TBorlexLabel* LblFieldFmt() const { return FLblFieldFmt; }
    TBorlexEdit* TbxFieldDef() const { return FTbxFieldDef; }
    TBorlexButtonEdit* TbxUnit() const { return FTbxUnit; }
    TBorlexGroupBox* GrpUnit() const { return FGrpUnit; }
    TBorlexPanel* PanUnit() const { return FPanUnit; }
    TWFRM_ParameterViews* ParameterViewsFrame() const { return FParameterViewsFrame; }
    TBorlexCxTreeList* TreeParameter() const { return FTreeParameter; }
    TBorlexComboBox* DdlDictionaries() const { return FDdlDictionaries; }
    TBorlexSpeedButton* SBDicAdd() const { return FSBDicAdd; }
    TBorlexComboBox* DdlDicType() const { return FDdlDicType; }
    TBorlexMemo* MemFieldCom() const { return FMemFieldCom; }
    TBorlexMemo* MemFieldPrp() const { return FMemFieldPrp; }
    TBorlexPanel* PanLaboratory() const { return FPanLaboratory; }
    TBorlexEdit* TbxFieldLab() const { return FTbxFieldLab; }
    TBorlexButtonEdit* TbxFieldMet() const { return FTbxFieldMet; }
    TBorlexSpinEdit* TbxFieldDtl() const { return FTbxFieldDtl; }
    // The option node of the bit; none when the field type does not list it.
    QTreeWidgetItem* OptionNode(int bit) const;

    void UnitButtonClick();
    void MethodButtonClick();
    void DictionaryAddClick();

    // The unit group's heights with and without the display units.
    static constexpr int UnitPanelOpen = 196;
    static constexpr int UnitGroupOpen = 190;
    static constexpr int UnitPanelClosed = 58;
    static constexpr int UnitGroupClosed = 52;

private:
    TWClass_FieldDef* Field() const;
    TWClass_MeasurementDataType* DataType() const;
    void BuildOptionTree();
    void FillLists();
    void ApplyEnabling();
    void ApplyRights();
    void RefreshFormatLabel();
    void SetUnitGroupOpen(bool open);
    void ShortNameChanged();
    void LongNameChanged();
    void LongNameButtonClick();
    void FieldTypeChanged();
    void UnitChanged();
    void OptionCheckChanged(QTreeWidgetItem* node);
    void DictionaryChanged();
    void DictionaryTypeChanged();
    void QuantificationLimitChanged();
    void ValidateShortName(const QString& text, int32_t& imageIndex, QString& hint);
    void ValidateLongName(const QString& text, int32_t& imageIndex, QString& hint);
    void ValidateUnit(const QString& text, int32_t& imageIndex, QString& hint);
    bool RefuseAt(QWidget* control, const QString& message);

    TBorlexButtonEdit* FTbxLongName = nullptr;
    TBorlexEdit* FTbxShortName = nullptr;
    TBorlexComboBox* FDdlFieldType = nullptr;
    TBorlexSpinEdit* FTbxFieldLength = nullptr;
    TBorlexCheckBox* FCbxNegative = nullptr;
    TBorlexLabel* FLblFieldFmt = nullptr;
    TBorlexEdit* FTbxFieldFmt = nullptr;
    TBorlexEdit* FTbxFieldDef = nullptr;
    TBorlexPanel* FPanUnit = nullptr;
    TBorlexGroupBox* FGrpUnit = nullptr;
    TBorlexButtonEdit* FTbxUnit = nullptr;
    TBorlexPanel* FPanParameterViews = nullptr;
    TWFRM_ParameterViews* FParameterViewsFrame = nullptr;
    TBorlexPanel* FPanSpecial = nullptr;
    TBorlexCxTreeList* FTreeParameter = nullptr;
    TBorlexComboBox* FDdlDictionaries = nullptr;
    TBorlexSpeedButton* FSBDicAdd = nullptr;
    TBorlexComboBox* FDdlDicType = nullptr;
    TBorlexMemo* FMemFieldCom = nullptr;
    TBorlexMemo* FMemFieldPrp = nullptr;
    TBorlexPanel* FPanLaboratory = nullptr;
    TBorlexEdit* FTbxFieldLab = nullptr;
    TBorlexButtonEdit* FTbxFieldMet = nullptr;
    TBorlexSpinEdit* FTbxFieldDtl = nullptr;
    bool FEditable = true;
};
