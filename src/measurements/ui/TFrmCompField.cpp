/*
 * Asks for one comparison value, with its parameter and unit, and writes it back only after OK.
 * Execute runs the dialog; OK goes to Confirm, which closes it only if CheckEntries returns 0, and
 * then WriteTo fills the caller's value. CheckEntries leaves the parameter it found in FFieldObj,
 * a borrowed pointer into the system library that WriteTo relies on, so the check has to come
 * before the writing.
 */
#include "measurements/ui/TFrmCompField.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "commands/TW_MessageDialogs.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/ui/MeasurementsUiHooks.h"
#include "schema/fields/TW_FieldDef.h"

#include <QApplication>
#include <QFormLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TFrmCompFieldDetail {

// Editing is refused only by a configuration that is present and says so; without a configuration
// or its system part it is allowed.
bool CompFieldSystemEditAllowed()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return !system || system->SystemEdit();
}

// Null when there is no system description, the descriptor is empty or the type is not found.
// Callers treat all three alike, as an unknown data type.
const TWClass_MeasurementDataType* SystemDataType(const QString& descriptor)
{
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    return description && !descriptor.isEmpty() ? description->DATATYPE_COMPLEX_FindDataType(descriptor)
                                                : nullptr;
}

} // namespace TFrmCompFieldDetail

using namespace TFrmCompFieldDetail;

// The value is only read here, and only in edit mode; add mode starts with empty edits. The list
// of values is kept by pointer, may be null and must outlive the dialog.
TFrmCompField::TFrmCompField(TMode mode, const QString& dataTypeDescriptor, const TWClass_CompListFields* values,
                             const TWClass_CompListField& value, QWidget* parent)
    : TBorlexDlgForm(parent), FMode(mode), FDataTypeDescriptor(dataTypeDescriptor), FValues(values)
{
    setObjectName(u"TFrmCompField"_s);
    setWindowTitle(LocalizedString(mode == ModeAdd ? 6940 : 6941));
    resize(400, 200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* group = new TBorlexGroupBox(this);
    group->setObjectName(u"GroupBox1"_s);
    group->setTitle(LocalizedString(6939));
    auto* form = new QFormLayout(group);
    FEdtFieldName = new TBorlexButtonEdit(group);
    FEdtFieldName->setObjectName(u"EdtFieldName"_s);
    FEdtFieldName->SetButtonHint(LocalizedString(5896));
    form->addRow(LocalizedStringColon(6947), FEdtFieldName);
    FPanLongName = new TBorlexLabel(group);
    FPanLongName->setObjectName(u"PanLongName"_s);
    FPanLongName->setFrameShape(QFrame::StyledPanel);
    form->addRow(LocalizedStringColon(6956), FPanLongName);
    FEdtCompValue = new TBorlexEdit(group);
    FEdtCompValue->setObjectName(u"EdtCompValue"_s);
    form->addRow(LocalizedStringColon(6969), FEdtCompValue);
    FEdtCmpUnit = new TBorlexEdit(group);
    FEdtCmpUnit->setObjectName(u"EdtCmpUnit"_s);
    form->addRow(LocalizedStringColon(6968), FEdtCmpUnit);
    layout->addWidget(group);
    AddOKCancelButtons(layout, FBtnOk, FBtnCancel);
    FBtnOk->setText(LocalizedString(1651));
    FBtnCancel->setText(LocalizedString(1652));
    FBtnOk->setDefault(true);
    // OK closes only when the entries pass.
    disconnect(FBtnOk, nullptr, this, nullptr);
    connect(FBtnOk, &QAbstractButton::clicked, this, [this] { Confirm(); });
    FEdtFieldName->OnButtonClick = [this](QObject*) { ChooseParameter(); };

    if (mode == ModeEdit) {
        const TWClass_FieldDef* field = value.Field();
        FEdtFieldName->setText(field->Field_Name());
        FEdtFieldName->setEnabled(false);
        FPanLongName->SetCaption(field->Field_Long());
        // The number is shown in the format of its own field.
        FEdtCompValue->setText(field->GetRealFormatEString(value.Value()));
        FEdtCmpUnit->setText(field->Field_Unit());
        FEdtCompValue->setFocus();
    } else {
        FEdtFieldName->setFocus();
    }
    // The parameter can be picked from a list only if the data type is known; otherwise its name
    // has to be typed.
    FEdtFieldName->Button()->setEnabled(DataTypeKnown());
    // Comes last so that it overrides what the mode has enabled above.
    if (!CompFieldSystemEditAllowed()) {
        FEdtFieldName->setEnabled(false);
        FEdtCompValue->setEnabled(false);
        FBtnOk->setEnabled(false);
    }
}

bool TFrmCompField::DataTypeKnown() const
{
    return SystemDataType(FDataTypeDescriptor) != nullptr;
}

// Null can mean an unknown data type or a parameter missing from it; CheckEntries asks
// DataTypeKnown first to tell them apart.
const TWClass_FieldDef* TFrmCompField::SystemParameter(const QString& fieldName) const
{
    const TWClass_MeasurementDataType* type = SystemDataType(FDataTypeDescriptor);
    return type ? type->MESPARAM_DATTYPE_FindFieldDef(fieldName) : nullptr;
}

void TFrmCompField::ChooseParameter()
{
    const TWClass_MeasurementDataType* type = SystemDataType(FDataTypeDescriptor);
    if (!type)
        return;
    QString fieldName;
    const QPoint centre = mapToGlobal(rect().center());
    // The selection takes a non-const type, hence the cast. Cancelling it leaves all entries as
    // they were.
    if (!SelectMeasurementParameterMacro(const_cast<TWClass_MeasurementDataType*>(type), LocalizedString(5896),
                                         fieldName, centre))
        return;
    if (const TWClass_FieldDef* field = type->MESPARAM_DATTYPE_FindFieldDef(fieldName)) {
        // Not final: in add mode CheckEntries looks the name up again, so a name typed over this
        // one wins.
        FFieldObj = field;
        FEdtFieldName->setText(field->Field_Name());
        FPanLongName->SetCaption(field->Field_Long());
        FEdtCmpUnit->setText(field->Field_Unit());
    }
    FEdtCompValue->setFocus();
}

// Checks the name first and the number last, and returns at the first refusal. In edit mode the
// name is fixed, so it only has to be non-empty. In add mode " len " becomes "LEN" in the edit,
// must not be in the list yet and must belong to the data type if that is known.
uint16_t TFrmCompField::CheckEntries()
{
    const QString name = FEdtFieldName->text().trimmed();
    if (name.isEmpty())
        return 6931;
    if (FMode == ModeAdd) {
        const QString upper = name.toUpper();
        FEdtFieldName->setText(upper);
        // Drops the parameter of an earlier choice or check, so WriteTo cannot pair it with a
        // different name.
        FFieldObj = nullptr;
        if (FValues && FValues->FIELD_Get(upper)) {
            // The long name and unit shown may belong to another parameter, so they go with the
            // refusal.
            FPanLongName->SetCaption(QString());
            FEdtCmpUnit->clear();
            return 6930;
        }
        // With an unknown data type any name not yet in the list passes, and FFieldObj stays null.
        if (DataTypeKnown()) {
            FFieldObj = SystemParameter(upper);
            if (!FFieldObj) {
                FPanLongName->SetCaption(QString());
                FEdtCmpUnit->clear();
                return 6932;
            }
            // The unit is left alone here, as the user may have changed it.
            FPanLongName->SetCaption(FFieldObj->Field_Long());
        }
    }
    const QString text = FEdtCompValue->text().trimmed();
    if (text.isEmpty())
        return 6928;
    double number = 0.0;
    // Only tests the text; WriteTo converts it again.
    if (!Ext_TryStrToFloat(text, number))
        return 6927;
    return 0;
}

void TFrmCompField::Confirm()
{
    // OK is disabled when system editing is not allowed, and then nothing may be confirmed.
    if (!FBtnOk->isEnabled())
        return;
    const uint16_t refusal = CheckEntries();
    if (refusal == 0) {
        accept();
        return;
    }
    // Afterwards the focus goes to the value edit for 6927 and 6928, the two refusals about the
    // number, and to the field name for the others.
    MessageBoxRes(refusal, 6926, mtError);
    (refusal == 6927 || refusal == 6928 ? static_cast<QWidget*>(FEdtCompValue) : FEdtFieldName)->setFocus();
}

// Does not check the conversion, so it counts on CheckEntries having passed. In edit mode only the
// number and the unit change; the field keeps its name.
void TFrmCompField::WriteTo(TWClass_CompListField& value) const
{
    double number = 0.0;
    Ext_TryStrToFloat(FEdtCompValue->text(), number);
    value.SetValue(number);
    TWClass_FieldDef* field = value.Field();
    if (FMode == ModeAdd) {
        // Without a system parameter the new field gets just the typed name, upper-cased as in the
        // check.
        if (FFieldObj)
            field->AssignClass(FFieldObj);
        else
            field->SetField_Name(FEdtFieldName->text().trimmed().toUpper());
    }
    // Set after AssignClass, so the unit in the edit wins over the one of the system's parameter.
    field->SetField_Unit(FEdtCmpUnit->text());
}

// After Cancel the caller's value is untouched, since the dialog itself only reads it.
bool TFrmCompField::Execute(TMode mode, const QString& dataTypeDescriptor, const TWClass_CompListFields* values,
                            TWClass_CompListField& value)
{
    TFrmCompField dialog(mode, dataTypeDescriptor, values, value, QApplication::activeWindow());
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.WriteTo(value);
    return true;
}
