/*
 * Defines how a text input property is entered: its enumeration or dictionary, its default and the
 * permitted ways of entry. InitProperties sets up the values and the dictionary child, and
 * CheckPropertyValues then copies identity data from the owning input property into the
 * dictionary's description. ClassIsValid applies its own rules only when the owner is an input
 * property of text type. Bytes that stand for enumerators are range-checked when read, so an
 * unknown stored value falls back to a fixed one.
 */
#include "measurements/model/inputproperties/TW_InputPropertyString.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"

#include <QRegularExpression>

BORLEX_CLASS_IMPL(TWClass_InputPropertyString, TW_Borlex)

namespace TWInputPropertyStringDetail {

constexpr uint16_t AnalysisConfigurationClass = 793;
// The code-list language of an input inside the analysis configuration and elsewhere.
constexpr uint16_t ConfigurationLanguage = 9;
constexpr uint16_t OtherLanguage = 1;

} // namespace TWInputPropertyStringDetail

// Splits a text into trimmed, non-empty lines, keeping their order and any duplicates. For example
// " A \r\n\r\nB" gives "A" and "B".
QStringList InputPropertyEnumerationLines(const QString& enumeration)
{
    // The two-character break stands first in the pattern, so it is taken as one break and not as
    // two. Being static, the expression is built once and reused.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString& line : enumeration.split(lineBreak)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

void TWClass_InputPropertyString::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropEnumeration);
    // The starting value is set only when InitProperty returns true; otherwise the property is
    // left as it is. The length and the constant entry below follow the same pattern.
    if (InitProperty<TW_PropertyByte>(PropPropertyType))
        SetPropertyType(TInpPropTp::tipt_Enum);
    if (InitProperty<TW_PropertyInt32>(PropPropertyLength))
        SetPropertyLength(80);
    InitBorlexClass<TWClass_Dictionary>(PropDictionary);
    InitProperty<TW_PropertyString>(PropDefaultValue);
    InitProperty<TW_PropertyByte>(PropDefaultInputType);
    // Constant entry is switched on here because ClassIsValid refuses a text property that permits
    // neither constant nor list.
    if (InitProperty<TW_PropertyByte>(PropAllowInputTypeConstant))
        SetAllowInputTypeConstant(true);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeList);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeNoValue);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeAuto);
}

void TWClass_InputPropertyString::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    DescribeDictionary();
}

// Copies in one direction, from the owning input property to the dictionary's description. It does
// nothing unless the direct parent is an input property and both the dictionary and its
// description exist.
void TWClass_InputPropertyString::DescribeDictionary()
{
    using namespace TWInputPropertyStringDetail;
    const TW_Borlex* owner = ParentBorlex();
    TWClass_Dictionary* dictionary = Dictionary();
    if (!dictionary || !owner || !owner->InheritsFrom(TWClass_InputProperty::StaticClass()))
        return;
    const auto* property = static_cast<const TWClass_InputProperty*>(owner);
    TWClass_DictionaryDescription* description = dictionary->Description();
    if (!description)
        return;
    // Descriptor and display name are overwritten on each call, so a change made to them in the
    // dictionary lasts only until the next check.
    description->SetDescriptor(property->PropertyGUID());
    description->SetDisplayName(property->Description());
    // The language is filled in only while it is 0, so one already chosen is kept. Inside an
    // analysis configuration it becomes 9, elsewhere 1.
    if (description->ClassLanguage() == 0)
        description->SetClassLanguage(HasAsParent(AnalysisConfigurationClass) ? ConfigurationLanguage : OtherLanguage);
}

QString TWClass_InputPropertyString::GetUserClassName() const
{
    return LocalizedString(3445);
}

void TWClass_InputPropertyString::TreeViewUI_CreateChildNodes()
{
    // InitProperties sets up the dictionary child whatever the property type, so the type has to
    // be tested here to keep it out of the tree for the other types.
    if (TreeViewUI_HasConnection() && PropertyType() == TInpPropTp::tipt_Dict)
        TreeViewUI_AddChildClass(Dictionary());
}

bool TWClass_InputPropertyString::ClassIsValid(TTW_ValidInfo& validInfo)
{
    using enum TInputPropertyVariationType;
    if (!TW_Borlex::ClassIsValid(validInfo))
        return false;
    const TW_Borlex* owner = ParentBorlex();
    // Any other owner or property type passes at this point, so the entry options of a string
    // definition cannot make a non-text property invalid.
    if (!owner || !owner->InheritsFrom(TWClass_InputProperty::StaticClass()) ||
        static_cast<const TWClass_InputProperty*>(owner)->PropertyType() != TInputPropertyType::iptp_text)
        return true;
    // "There must be at least one input variant be selected."
    if (!AllowInputTypeConstant() && !AllowInputTypeList())
        return validInfo.Refuse(this, 4218);
    const TInputPropertyVariationType defaultType = DefaultInputType();
    // A default of ipnt_list while only constant entry is permitted is refused with 4219.
    if ((defaultType == ipnt_constant && !AllowInputTypeConstant()) || (defaultType == ipnt_list && !AllowInputTypeList()))
        return validInfo.Refuse(this, 4219);
    return true;
}

TInpPropTp TWClass_InputPropertyString::PropertyType() const
{
    const uint8_t value = GetPVByte(PropPropertyType);
    // Values above tipt_Dict read as tipt_Simple, which differs from the tipt_Enum that
    // InitProperties sets as the starting value.
    return value <= static_cast<uint8_t>(TInpPropTp::tipt_Dict) ? static_cast<TInpPropTp>(value) : TInpPropTp::tipt_Simple;
}

TWClass_Dictionary* TWClass_InputPropertyString::Dictionary() const
{
    return ChildAs<TWClass_Dictionary>(PropDictionary);
}

TInputPropertyVariationType TWClass_InputPropertyString::DefaultInputType() const
{
    const uint8_t value = GetPVByte(PropDefaultInputType);
    // 6 (ipnt_listAllButton) is the highest value accepted; 7 and above read as ipnt_constant. A
    // new last enumerator needs this bound moved.
    return value <= static_cast<uint8_t>(TInputPropertyVariationType::ipnt_listAllButton)
               ? static_cast<TInputPropertyVariationType>(value)
               : TInputPropertyVariationType::ipnt_constant;
}

void TWClass_InputPropertyString::SetDefaultInputType(TInputPropertyVariationType value)
{
    SetPVByte(PropDefaultInputType, static_cast<uint8_t>(value));
}

bool TWClass_InputPropertyString::HasEnumerations(TBorlexStringList* list) const
{
    const QStringList lines = InputPropertyEnumerationLines(Enumeration());
    // The lines are added to what the list already holds. Without a list only the answer is worked
    // out, and an enumeration of blank lines alone counts as none.
    if (list)
        list->AddStrings(lines);
    return !lines.isEmpty();
}
