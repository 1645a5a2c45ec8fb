/*
 * Stores one conversion rule as text properties and tells from the texts themselves which kind of
 * rule it is. No separate kind is kept, so editing a code can change how the dictionary applies
 * the rule.
 */
#include "import/conversion/TW_SvzCodeTransformItem.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SvzCodeTransformItem, TW_Borlex)

void TWClass_SvzCodeTransformItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropInputCode);
    InitProperty<TW_PropertyString>(PropOutputCode);
    InitProperty<TW_PropertyString>(PropAlternativField);
    InitProperty<TW_PropertyString>(PropAlternativTranslation);
    InitProperty<TW_PropertyString>(PropRemarks);
}

QString TWClass_SvzCodeTransformItem::GetUserClassName() const
{
    return InputCode().isEmpty() ? LocalizedString(1778) : InputCode() + u" --> "_s + OutputCode();
}

// The prefix counts at the very start and in capitals only; "re:" makes a plain text rule.
bool TWClass_SvzCodeTransformItem::IsRegexRule() const
{
    return InputCode().startsWith(u"RE:"_s);
}

// The output must be exactly these two characters; with a blank added it is an ordinary
// replacement.
bool TWClass_SvzCodeTransformItem::IsDeletionRule() const
{
    return OutputCode() == u"->"_s;
}
