/*
 * Stores pairs of destination field and value and supplies the choices for editing them. An action
 * does not hold the data type itself: it looks for an enclosing TWClass_RegressionMesValueEvent
 * and asks it for the field names or for the dictionary of the chosen field. The destination field
 * therefore has to be set before its codes can be listed.
 */
#include "charts/timeline/TW_EventFieldAction.h"

#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_EventFieldAction, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_EventFieldActions, TW_Borlex)

namespace TWEventFieldActionDetail {

constexpr uint16_t TextDataField = 5896;
constexpr uint16_t TextDataFields = 1119;

} // namespace TWEventFieldActionDetail

void TWClass_EventFieldAction::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropEventDestField);
    InitProperty<TW_PropertyString>(PropEventValue);
}

QString TWClass_EventFieldAction::GetUserClassName() const
{
    // Both parts are needed for the arrow form: "Status" and "3" give "Status --> 3", while
    // "Status" alone gives the general label.
    if (!EventDestField().isEmpty() && !EventValue().isEmpty())
        return EventDestField() + u" --> "_s + EventValue();
    return LocalizedString(TWEventFieldActionDetail::TextDataField);
}

void TWClass_EventFieldAction::GetPossibleDestFieldNames(QStringList& list) const
{
    // Cleared before the search, so no names of an earlier call remain when there is no enclosing
    // event.
    list.clear();
    if (const auto* event = dynamic_cast<const TWClass_RegressionMesValueEvent*>(
            GetParentClass(TWClass_RegressionMesValueEvent::StaticClass())))
        event->GetPossibleDestFieldNames(list);
}

bool TWClass_EventFieldAction::GetPossibleEventCodes(TBorlexStringList& list, int& itemIndex) const
{
    // Both outputs are reset before the early return, so a false result comes with an empty list
    // and index -1.
    list.Clear();
    itemIndex = -1;
    const auto* event = dynamic_cast<const TWClass_RegressionMesValueEvent*>(
        GetParentClass(TWClass_RegressionMesValueEvent::StaticClass()));
    const TWClass_Dictionary* dictionary = event ? event->DestFieldDictionary(EventDestField()) : nullptr;
    if (!dictionary)
        return false;
    dictionary->GetDefaultLongs(list, {}, gstr_automatic, nullptr);
    const QString value = EventValue();
    // The loop ends at the first match because itemIndex is then no longer negative. With codes A,
    // B, C and the value "b", it stops at position 1.
    for (int i = 0; i < list.Count() && itemIndex < 0; ++i) {
        // The cast is unchecked and relies on GetDefaultLongs attaching TWClass_DictionaryCode
        // objects. An entry without an object is passed over.
        const auto* code = static_cast<const TWClass_DictionaryCode*>(list.Objects(i));
        if (code && Ext_SameTextIgnoreCase(code->Code(), value))
            itemIndex = i;
    }
    // True reports that the field has a code list, even if the present value matches none of its
    // codes and itemIndex is still -1.
    return true;
}

void TWClass_EventFieldActions::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_EventFieldAction::StaticClass());
}

void TWClass_EventFieldActions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_EventFieldAction::StaticClass();
    options.MinItemCount = 0;
}

QString TWClass_EventFieldActions::GetUserClassName() const
{
    return LocalizedString(TWEventFieldActionDetail::TextDataFields);
}

TWClass_EventFieldAction* TWClass_EventFieldActions::Action(qsizetype index) const
{
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_EventFieldAction*>(CollectionItemClass(index))
                                         : nullptr;
}

// Neither text is checked against the possible fields or codes, and an action with an empty part
// is stored too.
TWClass_EventFieldAction* TWClass_EventFieldActions::AddAction(const QString& field, const QString& value)
{
    auto* action = AddClassToCollection<TWClass_EventFieldAction>();
    action->SetEventDestField(field);
    action->SetEventValue(value);
    return action;
}
