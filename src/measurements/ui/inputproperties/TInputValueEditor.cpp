#include "measurements/ui/inputproperties/TInputValueEditor.h"

#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"

#include <QStringList>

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
