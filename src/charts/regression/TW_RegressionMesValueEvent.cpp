/*
 * Checks a measured value against a band or a single limit and reports to a callback which
 * configured events apply. The two CheckAndFireEvents overloads supply just the decision for a
 * trigger; FireEach does the walk they share and calls the receiver before it returns. An event
 * keeps its trigger, destination data type and field actions as properties. Its lookups of data
 * types, fields and dictionaries start from the database of the enclosing object frame, so outside
 * such a frame they find nothing.
 */
#include "charts/regression/TW_RegressionMesValueEvent.h"

#include "charts/timeline/TW_EventFieldAction.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <optional>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_RegressionMesValueEvent, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_RegressionMesValueEvents, TW_Borlex)

namespace TWRegressionMesValueEventDetail {

constexpr uint16_t TextEvent = 8583;
constexpr uint16_t TextEvents = 8584;
constexpr int32_t HelpEvent = 8714;
// Class numbers that CheckPropertyValues looks for among the parents, unlike the text ids above,
// which go to LocalizedString.
constexpr uint16_t ClassRegression = 1127;
constexpr uint16_t ClassGenerator = 1357;

// Walks the events with a non-empty field list and fires what decide answers.
template <class Decide>
void FireEach(const TWClass_RegressionMesValueEvents& events, int32_t smpid, const TValueCheckEvent& callback,
              Decide decide)
{
    // Calling an empty std::function throws, so without a receiver the walk does not start.
    if (!callback)
        return;
    for (qsizetype i = 0; i < events.Count(); ++i) {
        const TWClass_RegressionMesValueEvent* event = events.Event(i);
        if (!event)
            continue;
        QStringList values;
        event->PrepareFieldValueList(values);
        // An event without field actions is not reported even when its trigger matches, since the
        // receiver would have nothing to assign.
        if (values.isEmpty())
            continue;
        // An event calls back at most once per check, because decide answers one kind or none.
        // Several events with the same trigger all fire, in the order of the collection.
        if (const std::optional<TValueCheckType> kind = decide(event->EventTrigger()))
            callback(*kind, smpid, event->EventDestDataType(), values);
    }
}

} // namespace TWRegressionMesValueEventDetail

// --- Event ---

void TWClass_RegressionMesValueEvent::InitProperties()
{
    TW_Borlex::InitProperties();
    // The answer is kept because the final default depends on the parents and is chosen in
    // CheckPropertyValues; mvet_OnExceed holds until then.
    FTriggerCreated = InitProperty<TW_PropertyByte>(PropEventTrigger);
    if (FTriggerCreated)
        SetEventTrigger(mvet_OnExceed);
    InitProperty<TW_PropertyString>(PropEventDestDataType);
    InitBorlexClass<TWClass_EventFieldActions>(PropEventFieldActions, 1);
}

// Replaces the provisional trigger of a new event by the default that suits its parents. Code that
// wants another trigger on a new event has to set it after this has run, or it is overwritten.
void TWClass_RegressionMesValueEvent::CheckPropertyValues()
{
    using namespace TWRegressionMesValueEventDetail;
    TW_Borlex::CheckPropertyValues();
    if (!FTriggerCreated)
        return;
    // Cleared so that the default is applied once; a later call then leaves a trigger chosen in
    // the meantime alone.
    FTriggerCreated = false;
    SetEventTrigger(HasAsParent(ClassRegression) || HasAsParent(ClassGenerator) ? mvet_OnExceedOrBelow
                                                                                : mvet_OnExceed);
}

void TWClass_RegressionMesValueEvent::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(TWRegressionMesValueEventDetail::HelpEvent);
}

QString TWClass_RegressionMesValueEvent::GetUserClassName() const
{
    return LocalizedString(TWRegressionMesValueEventDetail::TextEvent);
}

TWClass_EventFieldActions* TWClass_RegressionMesValueEvent::EventFieldActions() const
{
    return ChildAs<TWClass_EventFieldActions>(PropEventFieldActions);
}

// Clears the list first, so a caller can reuse one. A field Status with the value 3 gives
// "Status=3". Without an action collection the list stays empty, which makes FireEach skip the
// event.
void TWClass_RegressionMesValueEvent::PrepareFieldValueList(QStringList& list) const
{
    list.clear();
    const TWClass_EventFieldActions* actions = EventFieldActions();
    for (qsizetype i = 0; actions && i < actions->Count(); ++i)
        if (const TWClass_EventFieldAction* action = actions->Action(i))
            list.append(action->EventDestField() + u'=' + action->EventValue());
}

namespace TWRegressionMesValueEventDetail {

// Null both when no parent offers the frame interface and when the frame has no database, so
// callers need a single check.
TPJO_Database* FrameDatabase(const TW_Borlex& object)
{
    const auto* frame = object.ParentSupports<IBorlexObjectFrame>();
    return frame ? frame->DATA_PJODatabase() : nullptr;
}

const TWClass_MeasurementDescription* FrameDescription(const TW_Borlex& object)
{
    const TPJO_Database* database = FrameDatabase(object);
    return database ? database->MEASUREMENTS_Description() : nullptr;
}

} // namespace TWRegressionMesValueEventDetail

// Appends without clearing, unlike GetPossibleDestFieldNames, so entries the caller has already
// put in stay in front.
void TWClass_RegressionMesValueEvent::GetPossibleDataTypes(QStringList& list) const
{
    const TWClass_MeasurementDescription* description = TWRegressionMesValueEventDetail::FrameDescription(*this);
    if (!description)
        return;
    for (const TWClass_MeasurementDataType* dataType : description->COMPLEX_AllDataTypes())
        if (dataType)
            list.append(dataType->Descriptor());
}

// Builds a new field list on each call and hands it to the caller, who keeps it while reading its
// definitions.
std::unique_ptr<TWClass_FieldDefs> TWClass_RegressionMesValueEvent::DestFieldDefs() const
{
    const TWClass_MeasurementDescription* description = TWRegressionMesValueEventDetail::FrameDescription(*this);
    // An empty type name is not looked up but treated like a type that was not found.
    const TWClass_MeasurementDataType* dataType =
        description && !EventDestDataType().isEmpty() ? description->DATATYPE_COMPLEX_FindDataType(EventDestDataType())
                                                      : nullptr;
    if (!dataType)
        return nullptr;
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
    return fields;
}

void TWClass_RegressionMesValueEvent::GetPossibleDestFieldNames(QStringList& list) const
{
    list.clear();
    const std::unique_ptr<TWClass_FieldDefs> fields = DestFieldDefs();
    for (qsizetype i = 0; fields && i < fields->Count(); ++i)
        if (const TWClass_FieldDef* field = fields->FieldDef(i))
            list.append(field->Field_Name());
}

TWClass_Dictionary* TWClass_RegressionMesValueEvent::DestFieldDictionary(const QString& fieldName) const
{
    // These checks come first because DestFieldDefs builds the complete field list each time it is
    // called.
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!registration || fieldName.isEmpty())
        return nullptr;
    const std::unique_ptr<TWClass_FieldDefs> fields = DestFieldDefs();
    const TWClass_FieldDef* field = fields ? fields->FindFieldDef(fieldName) : nullptr;
    if (!field || field->Field_Dic().isEmpty())
        return nullptr;
    // A code list kept in the database is read from the frame's database.
    TPJO_Database* database = TWRegressionMesValueEventDetail::FrameDatabase(*this);
    return registration->LoadDictionary(field->Field_Dic(), database ? database->OwnerDatabase() : nullptr);
}

// --- Events ---

void TWClass_RegressionMesValueEvents::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_RegressionMesValueEvent::StaticClass());
}

void TWClass_RegressionMesValueEvents::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_RegressionMesValueEvent::StaticClass();
    options.MinItemCount = 0;
}

QString TWClass_RegressionMesValueEvents::GetUserClassName() const
{
    return LocalizedString(TWRegressionMesValueEventDetail::TextEvents);
}

// Null for an index out of range and for an item of another class, so loops have to test the
// result.
TWClass_RegressionMesValueEvent* TWClass_RegressionMesValueEvents::Event(qsizetype index) const
{
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_RegressionMesValueEvent*>(CollectionItemClass(index))
                                         : nullptr;
}

// With both bands checked at 2 and 8, the value 9 fires mvet_OnExceed and mvet_OnExceedOrBelow as
// cvt_ToHigh, 1 fires mvet_OnBelow and mvet_OnExceedOrBelow as cvt_ToLow, and 5 fires
// mvet_OnGoodValue. Exactly 2 or 8 fires nothing.
void TWClass_RegressionMesValueEvents::CheckAndFireEvents(int32_t smpid, bool checkHighBand, bool checkLowBand,
                                                          double lowValue, double highValue, double checkValue,
                                                          const TValueCheckEvent& callback) const
{
    const double c = checkValue;
    const bool high = checkHighBand && c > highValue;
    // Written as "not at or above", so that a value that is no number counts as below.
    const bool low = checkLowBand && !(c >= lowValue);
    // Capturing by reference works because FireEach runs the lambda before it returns and does not
    // store it.
    TWRegressionMesValueEventDetail::FireEach(
        *this, smpid, callback, [&](TEventTrigger trigger) -> std::optional<TValueCheckType> {
            switch (trigger) {
            case mvet_OnExceed:
                if (high)
                    return cvt_ToHigh;
                break;
            case mvet_OnBelow:
                if (low)
                    return cvt_ToLow;
                break;
            case mvet_OnExceedOrBelow:
                if (high || low)
                    return c > highValue ? cvt_ToHigh : cvt_ToLow;
                break;
            case mvet_OnGoodValue:
                // With one band unchecked no value counts as good. A value that is no number
                // passes the negated comparison but fails c > lowValue, so it is not reported as
                // good.
                if (checkHighBand && checkLowBand && !(c >= highValue) && c > lowValue)
                    return cvt_GoodVal;
                break;
            }
            // A stored trigger byte outside the four enumerators also ends here and fires nothing.
            return std::nullopt;
        });
}

// With a limit of 10, the value 10.5 fires mvet_OnExceed, 9 fires mvet_OnBelow, and exactly 10
// fires neither.
void TWClass_RegressionMesValueEvents::CheckAndFireEvents(int32_t smpid, double limitValue, double checkValue,
                                                          const TValueCheckEvent& callback) const
{
    TWRegressionMesValueEventDetail::FireEach(
        *this, smpid, callback, [&](TEventTrigger trigger) -> std::optional<TValueCheckType> {
            if (trigger == mvet_OnExceed && checkValue > limitValue)
                return cvt_ToHigh;
            // Negated as in the band form, so a value that is no number counts as below the limit.
            if (trigger == mvet_OnBelow && !(checkValue >= limitValue))
                return cvt_ToLow;
            return std::nullopt;
        });
}
