// Depth profiles and parameter groups: values of one set that are entered together.
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include "foundation/text/Ext_Numbers.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

using namespace Qt::StringLiterals;

namespace TWInputPropertyValueProfilesDetail {

// The depths of a range after its start.
constexpr int MaximumProfileSteps = 51;

bool Number(const QString& text, double& value)
{
    value = 0.0;
    return Ext_TryStrToFloat(text.trimmed(), value);
}

// The entry at the position when it is a number; 0 otherwise.
double EntryOrZero(const QStringList& entries, qsizetype index)
{
    double value = 0.0;
    return index < entries.size() && Number(entries[index], value) ? value : 0.0;
}

void ClearRecords(TWClass_Table& table)
{
    if (TWClass_TableData* data = table.TableData())
        data->ClearRecords();
}

TWClass_Record* RowOf(TWClass_Table& table, qsizetype row)
{
    return table.GetRecord(static_cast<int32_t>(row));
}

} // namespace TWInputPropertyValueProfilesDetail

using namespace TWInputPropertyValueProfilesDetail;

TWClass_InputPropertiesValues* TWClass_InputPropertyValue::ValueSet() const
{
    TW_Borlex* set = ParentBorlex();
    return set && set->InheritsFrom(TWClass_InputPropertiesValues::StaticClass())
               ? static_cast<TWClass_InputPropertiesValues*>(set)
               : nullptr;
}

TWClass_InputPropertyValue* TWClass_InputPropertyValue::GetProfileValue() const
{
    const TWClass_InputPropertiesValues* set = ValueSet();
    if (!set || !FPropertyDefinitions || !FPropertyDefinitions->ProfileInput())
        return nullptr;
    const TWClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions();
    return numeric ? set->GetPropertyValueByGUID(numeric->ProfileParam()) : nullptr;
}

bool TWClass_InputPropertyValue::IsProfileValue() const
{
    const TWClass_InputPropertiesValues* set = ValueSet();
    for (qsizetype i = 0; set && i < set->Count(); ++i) {
        const TWClass_InputPropertyValue* value = set->Value(i);
        if (value && value != this && value->GetProfileValue() == this)
            return true;
    }
    return false;
}

void TWClass_InputPropertyValue::GetProfileDepthValues(QStringList& depths) const
{
    depths.clear();
    switch (VariationType()) {
    case TInputPropertyVariationType::ipnt_list:
        GetNumericValueList(depths);
        break;
    case TInputPropertyVariationType::ipnt_increment:
        if (Increment() > 0.0 && IncrementStart() < IncrementEnd()) {
            double depth = IncrementStart();
            depths.append(Ext_FloatToStrGeneralDot(depth));
            for (int step = 0; step < MaximumProfileSteps; ++step) {
                depth += Increment();
                if (depth > IncrementEnd())
                    break;
                depths.append(Ext_FloatToStrGeneralDot(depth));
            }
        }
        break;
    default:
        break;
    }
}

void TWClass_InputPropertyValue::BuildProfileInputTable(TWClass_Table& table) const
{
    ClearRecords(table);
    const TWClass_InputPropertyValue* profile = GetProfileValue();
    if (!profile)
        return;
    QStringList depths;
    GetProfileDepthValues(depths);
    QStringList values;
    profile->GetNumericValueList(values);
    for (qsizetype i = 0; i < depths.size(); ++i) {
        double depth = 0.0;
        if (!Number(depths[i], depth))
            continue;
        TWClass_Record* record = table.AppendRecord();
        record->SetValueReal(0, depth);
        record->SetValueReal(1, EntryOrZero(values, i));
    }
}

std::vector<TWClass_InputPropertyValue*> TWClass_InputPropertyValue::GetParameterGroupValues() const
{
    std::vector<TWClass_InputPropertyValue*> members;
    const TWClass_InputPropertiesValues* set = ValueSet();
    if (!set || !FPropertyDefinitions || !FPropertyDefinitions->EditParameterGroup())
        return members;
    for (const QString& guid : FPropertyDefinitions->ParameterGroupParams().split(u',', Qt::SkipEmptyParts)) {
        TWClass_InputPropertyValue* member = set->GetPropertyValueByGUID(guid.trimmed());
        if (member && member != this)
            members.push_back(member);
    }
    return members;
}

bool TWClass_InputPropertyValue::IsParameterGroupValue() const
{
    const TWClass_InputPropertiesValues* set = ValueSet();
    for (qsizetype i = 0; set && i < set->Count(); ++i) {
        const TWClass_InputPropertyValue* leader = set->Value(i);
        if (!leader || leader == this)
            continue;
        for (const TWClass_InputPropertyValue* member : leader->GetParameterGroupValues())
            if (member == this)
                return true;
    }
    return false;
}

void TWClass_InputPropertyValue::AdjustParameterGroupValueCount(int count)
{
    std::vector<TWClass_InputPropertyValue*> values = GetParameterGroupValues();
    values.insert(values.begin(), this);
    for (TWClass_InputPropertyValue* value : values) {
        QStringList entries = value->InputValueList().split(u',');
        if (value->InputValueList().isEmpty())
            entries.clear();
        while (entries.size() > count)
            entries.removeLast();
        while (entries.size() < count)
            entries.append(u"0"_s);
        value->SetInputValueList(entries.join(u','));
    }
}

void TWClass_InputPropertyValue::BuildParameterGroupInputTable(TWClass_Table& table)
{
    using V = TInputPropertyVariationType;
    ClearRecords(table);
    const V variation = VariationType();
    QStringList labels;
    if (variation == V::ipnt_constant) {
        labels.append(u"1"_s);
    } else if (variation == V::ipnt_list) {
        for (qsizetype i = 0; i < InputValueList().split(u',').size() && !InputValueList().isEmpty(); ++i)
            labels.append(QString::number(i + 1));
    } else if (variation == V::ipnt_increment) {
        labels = {u"Min"_s, u"Max"_s, u"Inc"_s};
    }
    for (const QString& label : labels)
        table.AppendRecord()->SetValue(0, label);
    if (labels.isEmpty())
        return;
    std::vector<TWClass_InputPropertyValue*> values = GetParameterGroupValues();
    values.insert(values.begin(), this);
    for (qsizetype column = 0; column < static_cast<qsizetype>(values.size()); ++column) {
        TWClass_InputPropertyValue* value = values[column];
        if (value != this)
            value->SetVariationType(variation);
        const qsizetype field = column + 1;
        if (variation == V::ipnt_constant) {
            double number = 0.0;
            Number(value->InputValue(), number);
            RowOf(table, 0)->SetValueReal(field, number);
        } else if (variation == V::ipnt_list) {
            const QStringList entries = value->InputValueList().split(u',');
            for (qsizetype row = 0; row < labels.size(); ++row)
                RowOf(table, row)->SetValueReal(field, EntryOrZero(entries, row));
        } else {
            RowOf(table, 0)->SetValueReal(field, value->IncrementStart());
            RowOf(table, 1)->SetValueReal(field, value->IncrementEnd());
            RowOf(table, 2)->SetValueReal(field, value->Increment());
        }
    }
}

void TWClass_InputPropertyValue::AdjustParameterIncrement(int count)
{
    SetIncrement(count >= 2 ? (IncrementEnd() - IncrementStart()) / (count - 1) : 0.0);
}

void TWClass_InputPropertyValue::AdjustParameterIncrementEnd(int count)
{
    SetIncrementEnd(count < 2 ? IncrementStart() : IncrementStart() + Increment() * (count - 1));
}

void TWClass_InputPropertyValue::AdjustParameterGroupIncrement(int count)
{
    AdjustParameterIncrement(count);
    for (TWClass_InputPropertyValue* member : GetParameterGroupValues())
        member->AdjustParameterIncrement(count);
}

void TWClass_InputPropertyValue::SetSubValuesDependenceUnvisible()
{
    if (!DependenceUnvisible)
        return;
    if (TWClass_InputPropertyValue* profile = GetProfileValue())
        profile->DependenceUnvisible = true;
    for (TWClass_InputPropertyValue* member : GetParameterGroupValues())
        member->DependenceUnvisible = true;
}
