#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_InputPropertiesValues, TW_Borlex)

namespace TWInputPropertiesValuesDetail {

// The sort position of a hidden value: behind every used one.
constexpr int32_t HiddenSortID = 9999;

} // namespace TWInputPropertiesValuesDetail

void TWClass_InputPropertiesValues::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_InputPropertyValue::StaticClass());
}

void TWClass_InputPropertiesValues::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_InputPropertyValue::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_InputPropertiesValues::GetUserClassName() const
{
    return LocalizedString(2235);
}

TWClass_InputPropertyValue* TWClass_InputPropertiesValues::Value(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_InputPropertyValue::StaticClass())
               ? static_cast<TWClass_InputPropertyValue*>(item)
               : nullptr;
}

TWClass_InputPropertyValue* TWClass_InputPropertiesValues::GetPropertyValueByGUID(const QString& guid) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_InputPropertyValue* value = Value(i);
        if (value && value->PropertyGUID().compare(guid, Qt::CaseInsensitive) == 0)
            return value;
    }
    return nullptr;
}

TWClass_InputPropertyValue* TWClass_InputPropertiesValues::AddProperty(const TWClass_InputProperty& property,
                                                                       qsizetype position)
{
    auto* value = AddClassToCollection<TWClass_InputPropertyValue>();
    value->AssignInputPropertyDefinitions(property, position);
    value->AssignInputPropertyDefaultVariation(property);
    return value;
}

void TWClass_InputPropertiesValues::PrepareFromConfig(const TWClass_InputProperties* definitions,
                                                      uint8_t options)
{
    using namespace TWInputPropertiesValuesDetail;
    std::vector<TW_Borlex*> unused;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_InputPropertyValue* value = Value(i);
        if (!value)
            continue;
        value->Visible = true;
        if (!definitions || !definitions->FindPropertyByGUID(value->PropertyGUID()))
            unused.push_back(value);
    }
    for (TW_Borlex* value : unused) {
        if (options & tipvpo_RemoveNotUsed) {
            FreeCollectionItem(value);
        } else if (options & tipvpo_UnvisibleNotUsed) {
            auto* hidden = static_cast<TWClass_InputPropertyValue*>(value);
            hidden->Visible = false;
            hidden->InputPropertySortID = HiddenSortID;
        }
    }
    if (!definitions)
        return;
    for (qsizetype i = 0; i < definitions->Count(); ++i) {
        const TWClass_InputProperty* property = definitions->Property(i);
        if (!property)
            continue;
        if (TWClass_InputPropertyValue* value = GetPropertyValueByGUID(property->PropertyGUID()))
            value->AssignInputPropertyDefinitions(*property, i);
        else if (!(options & tipvpo_PrepareExisting))
            AddProperty(*property, i);
    }
    SortUp(false);
}

QString TWClass_InputPropertiesValues::ReplaceFormelParams(const QString& formula) const
{
    QString text = formula;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_InputPropertyValue* value = Value(i);
        const TWClass_InputProperty* definition = value ? value->PropertyDefinitions() : nullptr;
        if (definition && !definition->MacroName().isEmpty())
            text.replace(u'$' + definition->MacroName() + u'$', value->ResultValue(), Qt::CaseInsensitive);
    }
    return text;
}
