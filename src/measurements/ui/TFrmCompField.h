#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_CompListField;
class TWClass_CompListFields;
class TWClass_FieldDef;

// The dialog of one comparison value of a list: in add mode the parameter (by field name, checked
// against the list and the data type of the system library), always the value and its unit. OK
// checks them and refuses at the offending edit; the value takes the user's decimal separator or
// the point.
class TFrmCompField : public TBorlexDlgForm
{
public:
    enum TMode : uint8_t
    {
        ModeEdit = 0,
        ModeAdd = 1,
    };

    TFrmCompField(TMode mode, const QString& dataTypeDescriptor, const TWClass_CompListFields* values,
                  const TWClass_CompListField& value, QWidget* parent = nullptr);

    TBorlexButtonEdit* EdtFieldName() const { return FEdtFieldName; }
    TBorlexLabel* PanLongName() const { return FPanLongName; }
    TBorlexEdit* EdtCompValue() const { return FEdtCompValue; }
    TBorlexEdit* EdtCmpUnit() const { return FEdtCmpUnit; }
    TBorlexButton* BtnOk() const { return FBtnOk; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }

    // The text number that refuses the entries, 0 when they may be confirmed; the field name is
    // taken upper-cased and, when found, its parameter is kept for WriteTo.
    uint16_t CheckEntries();
    // The confirmed entries into the value (in add mode with the system's parameter).
    void WriteTo(TWClass_CompListField& value) const;

    // Shows the dialog modally; true after OK, with the value written.
    static bool Execute(TMode mode, const QString& dataTypeDescriptor, const TWClass_CompListFields* values,
                        TWClass_CompListField& value);

private:
    void Confirm();
    void ChooseParameter();
    const TWClass_FieldDef* SystemParameter(const QString& fieldName) const;
    bool DataTypeKnown() const;

    TMode FMode;
    QString FDataTypeDescriptor;
    const TWClass_CompListFields* FValues;
    const TWClass_FieldDef* FFieldObj = nullptr;
    TBorlexButtonEdit* FEdtFieldName = nullptr;
    TBorlexLabel* FPanLongName = nullptr;
    TBorlexEdit* FEdtCompValue = nullptr;
    TBorlexEdit* FEdtCmpUnit = nullptr;
    TBorlexButton* FBtnOk = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
