#include "measurements/ui/inputproperties/TInputValueEditor.h"

#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

using enum TInputPropertyVariationType;

uint16_t TInputValueEditor::VariationCaption(TInputPropertyVariationType type)
{
    switch (type) {
    case ipnt_constant: return 4215;
    case ipnt_list: return 4216;
    case ipnt_increment: return 4217;
    case ipnt_statistic: return 6687;
    case ipnt_novalue: return 4588;
    case ipnt_auto: return 1038;
    default: return 0;
    }
}

bool TInputValueEditor::IsNumeric() const
{
    const TWClass_InputProperty* definition = FValue ? FValue->PropertyDefinitions() : nullptr;
    return definition && definition->PropertyType() == TInputPropertyType::iptp_numeric;
}

bool TInputValueEditor::IsText() const
{
    const TWClass_InputProperty* definition = FValue ? FValue->PropertyDefinitions() : nullptr;
    return definition && definition->PropertyType() == TInputPropertyType::iptp_text;
}

bool TInputValueEditor::MenuShows(TInputPropertyVariationType type) const
{
    const TWClass_InputProperty* definition = FValue ? FValue->PropertyDefinitions() : nullptr;
    if (!definition)
        return true;
    if (IsNumeric()) {
        const TWClass_InputPropertyNumeric* numeric = definition->NumericDefinitions();
        return !numeric || numeric->AllowsInputType(type);
    }
    if (IsText()) {
        const TWClass_InputPropertyString* text = definition->StringDefinitions();
        switch (type) {
        case ipnt_constant: return !text || text->AllowInputTypeConstant();
        case ipnt_list: return !text || text->AllowInputTypeList();
        case ipnt_novalue: return !text || text->AllowInputTypeNoValue();
        case ipnt_auto: return !text || text->AllowInputTypeAuto();
        default: return false;
        }
    }
    return true;
}

int TInputValueEditor::AllowedCount() const
{
    if (!IsNumeric() && !IsText())
        return 0;
    int count = 0;
    for (TInputPropertyVariationType type : MenuOrder)
        count += MenuShows(type) ? 1 : 0;
    return count;
}

bool TInputValueEditor::ChooseVariation(TInputPropertyVariationType type, double spinNumber)
{
    if (!FValue || FValue->VariationType() == type)
        return false;
    switch (type) {
    case ipnt_novalue:
    case ipnt_auto:
        FValue->SetVariationType(type);
        FValue->SetInputValue(QString());
        break;
    case ipnt_constant: {
        const QString first =
            FValue->VariationType() == ipnt_list ? FValue->FirstValueFromList().trimmed() : QString();
        FValue->SetVariationType(ipnt_constant);
        if (IsNumeric())
            FValue->SetRealValue(spinNumber);
        else if (IsText() && !first.isEmpty())
            FValue->SetInputValue(first);
        break;
    }
    default:
        FValue->SetVariationType(type);
        break;
    }
    FollowProfileVariation();
    return true;
}

bool TInputValueEditor::FollowUseInAnalysisName()
{
    if (!FValue)
        return false;
    const TInputPropertyVariationType type = FValue->VariationType();
    const bool varies = type == ipnt_list || type == ipnt_increment;
    if (!varies) {
        if (!FValue->UseInAnalysisName())
            return false;
        FValue->SetUseInAnalysisName(false);
        return true;
    }
    if (FValue->UseInAnalysisName())
        return false;
    if (IsNumeric()) {
        const TWClass_InputPropertyNumeric* numeric = FValue->ApplicableNumericDef();
        if (numeric && numeric->DoNotCountVariations())
            return false;
    }
    FValue->SetUseInAnalysisName(true);
    return true;
}

void TInputValueEditor::SetNumericList(const QString& typed)
{
    if (!FValue)
        return;
    // The entries are separated by commas, so a list takes decimal points; blanks around an
    // entry are the user's spacing, not part of it.
    QStringList entries = typed.split(u',');
    for (QString& entry : entries)
        entry = entry.trimmed();
    FValue->SetInputValueList(FValue->RoundNumericValueList(entries.join(u',')));
    FValue->CheckWarning = true;
}

void TInputValueEditor::SetNumber(double number)
{
    if (!FValue)
        return;
    FValue->SetRealValue(number);
    FValue->CheckWarning = true;
}

void TInputValueEditor::SetIncrementStart(double number)
{
    if (!FValue)
        return;
    FValue->SetIncrementStart(number);
    FValue->CheckWarning = true;
}

void TInputValueEditor::SetIncrementEnd(double number)
{
    if (!FValue)
        return;
    FValue->SetIncrementEnd(number);
    FValue->CheckWarning = true;
}

void TInputValueEditor::SetIncrement(double number)
{
    if (FValue)
        FValue->SetIncrement(number);
}

namespace TInputValueEditorDetail {

// The grids' tables change their numbers, never their rows.
std::unique_ptr<TWClass_Table> NewFixedRowsTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableDescription* description = table->TableStructure()->Description();
    description->SetAllowInsertRecord(false);
    description->SetAllowDeleteRecord(false);
    return table;
}

TWClass_FieldDef* AddNumberField(TWClass_Table& table, const QString& name, const QString& longName, int decimals,
                                 bool readOnly)
{
    TWClass_FieldDef* field = table.TableStructure()->FieldDefs()->AddField(
        name, u"N"_s, longName, static_cast<uint8_t>(std::max(decimals, 0)), 20);
    field->SetField_Long(longName);
    field->SetIsReadOnly(readOnly);
    return field;
}

// A column of numbers as a list with the decimals and ".".
QString ColumnList(const TWClass_Table& table, qsizetype field, int decimals)
{
    QStringList entries;
    for (int32_t row = 0; row < table.RecordCount(); ++row)
        entries.append(Ext_FloatToStrFixedDot(table.GetRecord(row)->GetValueReal(field), std::max(decimals, 0)));
    return entries.join(u',');
}

// The rows of a range's group table.
constexpr int RowMin = 0;
constexpr int RowMax = 1;
constexpr int RowInc = 2;

} // namespace TInputValueEditorDetail

bool TInputValueEditor::HasProfile() const
{
    const TWClass_InputProperty* definition = FValue ? FValue->PropertyDefinitions() : nullptr;
    return definition && definition->ProfileInput();
}

std::unique_ptr<TWClass_Table> TInputValueEditor::NewProfileTable(bool readOnly) const
{
    using namespace TInputValueEditorDetail;
    std::unique_ptr<TWClass_Table> table = NewFixedRowsTable();
    const TWClass_InputPropertyValue* profile = FValue ? FValue->GetProfileValue() : nullptr;
    AddNumberField(*table, u"DEPTH"_s, FValue ? FValue->GetDisplayName() : QString(),
                   FValue ? FValue->UnitDependedDecimals() : 2, true);
    AddNumberField(*table, u"DEPTHV"_s, profile ? profile->GetDisplayName() : QString(),
                   profile ? profile->UnitDependedDecimals() : 2, readOnly);
    return table;
}

void TInputValueEditor::FillProfileTable(TWClass_Table& table) const
{
    if (FValue)
        FValue->BuildProfileInputTable(table);
}

void TInputValueEditor::StoreProfileColumn(const TWClass_Table& table) const
{
    TWClass_InputPropertyValue* profile = FValue ? FValue->GetProfileValue() : nullptr;
    if (!profile)
        return;
    FollowProfileVariation();
    profile->SetInputValueList(TInputValueEditorDetail::ColumnList(table, 1, profile->UnitDependedDecimals()));
}

void TInputValueEditor::FollowProfileVariation() const
{
    TWClass_InputPropertyValue* profile = FValue ? FValue->GetProfileValue() : nullptr;
    if (!profile)
        return;
    const TInputPropertyVariationType type = FValue->VariationType();
    profile->SetVariationType(type == ipnt_novalue || type == ipnt_auto ? type : ipnt_list);
}

void TInputValueEditor::RefreshProfileCaptions(TWClass_Table& table) const
{
    TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    const TWClass_InputPropertyValue* profile = FValue ? FValue->GetProfileValue() : nullptr;
    if (fields->Count() < 2 || !FValue)
        return;
    fields->FieldDef(0)->SetField_Long(FValue->GetDisplayName());
    fields->FieldDef(1)->SetField_Long(profile ? profile->GetDisplayName() : QString());
}

bool TInputValueEditor::HasParameterGroup() const
{
    const TWClass_InputProperty* definition = FValue ? FValue->PropertyDefinitions() : nullptr;
    return definition && definition->EditParameterGroup();
}

std::unique_ptr<TWClass_Table> TInputValueEditor::NewParameterGroupTable() const
{
    using namespace TInputValueEditorDetail;
    std::unique_ptr<TWClass_Table> table = NewFixedRowsTable();
    TWClass_FieldDef* label = table->TableStructure()->FieldDefs()->AddField(u"V"_s, u"C"_s, QString(), 0, 5);
    label->SetField_Long(QString());
    label->SetIsReadOnly(true);
    std::vector<TWClass_InputPropertyValue*> values = FValue ? FValue->GetParameterGroupValues()
                                                              : std::vector<TWClass_InputPropertyValue*>{};
    if (FValue)
        values.insert(values.begin(), FValue);
    for (size_t i = 0; i < values.size(); ++i)
        AddNumberField(*table, u"P"_s + QString::number(i + 1), values[i]->GetDisplayName(),
                       values[i]->UnitDependedDecimals(), false);
    return table;
}

bool TInputValueEditor::ParameterGroupCount(int& count, bool& changeable) const
{
    changeable = false;
    if (!FValue)
        return false;
    switch (FValue->VariationType()) {
    case ipnt_constant:
        count = 1;
        return true;
    case ipnt_list:
        count = FValue->InputValueListCount();
        changeable = true;
        return true;
    case ipnt_increment:
        count = FValue->VariationCount();
        changeable = true;
        return true;
    case ipnt_statistic:
        return false;
    default:
        count = 0;
        return true;
    }
}

void TInputValueEditor::FillParameterGroupTable(TWClass_Table& table)
{
    if (!FValue)
        return;
    FValue->BuildParameterGroupInputTable(table);
}

void TInputValueEditor::StoreParameterGroupTable(const TWClass_Table& table) const
{
    using namespace TInputValueEditorDetail;
    if (!FValue || table.RecordCount() == 0)
        return;
    std::vector<TWClass_InputPropertyValue*> values = FValue->GetParameterGroupValues();
    values.insert(values.begin(), FValue);
    const TInputPropertyVariationType type = FValue->VariationType();
    const qsizetype columns = table.TableStructure()->FieldDefs()->Count() - 1;
    for (qsizetype column = 0; column < std::min<qsizetype>(columns, values.size()); ++column) {
        TWClass_InputPropertyValue* value = values[column];
        const qsizetype field = column + 1;
        if (type == ipnt_constant) {
            value->SetRealValue(table.GetRecord(0)->GetValueReal(field, int(value->UnitDependedDecimals())));
        } else if (type == ipnt_list) {
            value->SetInputValueList(ColumnList(table, field, value->UnitDependedDecimals()));
        } else if (type == ipnt_increment && table.RecordCount() > RowInc) {
            value->SetIncrementStart(table.GetRecord(RowMin)->GetValueReal(field));
            value->SetIncrementEnd(table.GetRecord(RowMax)->GetValueReal(field));
            value->SetIncrement(table.GetRecord(RowInc)->GetValueReal(field));
        }
    }
}

void TInputValueEditor::ParameterGroupRowChanged(TWClass_Table& table, int row, int count) const
{
    using namespace TInputValueEditorDetail;
    StoreParameterGroupTable(table);
    if (!FValue || FValue->VariationType() != ipnt_increment || table.RecordCount() <= RowInc)
        return;
    std::vector<TWClass_InputPropertyValue*> values = FValue->GetParameterGroupValues();
    values.insert(values.begin(), FValue);
    for (size_t column = 0; column < values.size(); ++column) {
        TWClass_InputPropertyValue* value = values[column];
        const qsizetype field = static_cast<qsizetype>(column) + 1;
        if (row == RowMin || row == RowMax) {
            value->AdjustParameterIncrement(count);
            table.GetRecord(RowInc)->SetValueReal(field, value->Increment());
        } else if (row == RowInc) {
            value->AdjustParameterIncrementEnd(count);
            table.GetRecord(RowMax)->SetValueReal(field, value->IncrementEnd());
        }
    }
}

void TInputValueEditor::SetParameterGroupCount(int count)
{
    if (!FValue)
        return;
    if (FValue->VariationType() == ipnt_list)
        FValue->AdjustParameterGroupValueCount(count);
    else
        FValue->AdjustParameterGroupIncrement(count);
}
