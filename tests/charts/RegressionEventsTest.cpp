/*
 * Drives the value events, excluded time slots and text results of regression charts directly and
 * checks what they report. The event tests build a collection holding one event, pass values to
 * CheckAndFireEvents and compare what a receiver has recorded. The slot tests type rows into a
 * table, call SaveSettings and then ask for slots and excluded times. Some tests also pass an
 * object through SaveToBytes and LoadFromBytes into a fresh one. The registry checks tie class
 * numbers to static class objects, so changing a number or dropping a registration breaks them.
 */
#include "BorlexTestSupport.h"

#include "charts/regression/TW_Regression_ExcludeTimeSlot.h"
#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "charts/regression/TW_RegressionSettings.h"
#include "charts/regression/TW_RegressionTextResult.h"
#include "charts/timeline/TW_EventFieldAction.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace RegressionEventsTestDetail {

// An ordered comparison with NaN is false, so this value tells a check written as "below the
// limit" from one written as "not at or above it".
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// Holds one call of the callback. The arguments are copied, so they can still be compared after
// the check has returned and its event collection is gone.
struct TFired
{
    TValueCheckType Kind;
    int32_t SmpId;
    QString DataType;
    QStringList Values;
};

// Records what the events report.
struct TReceiver
{
    // Calls are appended in order and none are merged, so a size of 1 shows that an event fired
    // once and not twice.
    std::vector<TFired> Fired;
    // The lambda keeps a pointer to this receiver. The receiver must therefore outlive the
    // callback and stay at the same address while the callback is in use.
    TValueCheckEvent Callback()
    {
        return [this](TValueCheckType kind, int32_t smpid, const QString& dataType, const QStringList& values) {
            Fired.push_back({kind, smpid, dataType, values});
        };
    }
};

// One event of the trigger with a field action on data type "WLEVEL".
std::unique_ptr<TWClass_RegressionMesValueEvents> EventsOf(TEventTrigger trigger, bool withAction = true)
{
    // The caller owns the collection through the returned pointer. The event pointer is only
    // borrowed to set it up and is not deleted here.
    auto events = TW_Borlex::CreateRoot<TWClass_RegressionMesValueEvents>();
    auto* event = events->AddClassToCollection<TWClass_RegressionMesValueEvent>();
    event->SetEventTrigger(trigger);
    event->SetEventDestDataType(u"WLEVEL"_s);
    // Without the actions the event still has a trigger and a data type but no field to report,
    // which is the state the test for silent events needs.
    if (withAction) {
        // The order of these two calls counts: the receiver is expected to get "CHECKED=X" first
        // and "REMARK=beyond" second, each as field, equals sign and value.
        event->EventFieldActions()->AddAction(u"CHECKED"_s, u"X"_s);
        event->EventFieldActions()->AddAction(u"REMARK"_s, u"beyond"_s);
    }
    return events;
}

} // namespace RegressionEventsTestDetail

using namespace RegressionEventsTestDetail;

TEST(MesValueEvents, TheBandFormComparesStrictlyOnBothSides)
{
    // Low band 10, high band 20.
    struct Case
    {
        TEventTrigger Trigger;
        double Value;
        // Says whether the high band takes part. With false, 25.0 fires nothing although it lies
        // above 20.
        bool High;
        bool Low;
        int Fires; // -1: nothing, else the kind
    };
    // A value on a band does not count as beyond it: 20.0 is silent and 20.5 fires cvt_ToHigh. A
    // good value must lie strictly between the bands and needs both switched on, so 15.0 fires
    // with both and is silent once the low band is off. NaN is expected to fire as too low.
    const Case cases[] = {
        {mvet_OnExceed, 20.0, true, true, -1},        {mvet_OnExceed, 20.5, true, true, cvt_ToHigh},
        {mvet_OnExceed, 25.0, false, true, -1},       {mvet_OnExceed, 5.0, true, true, -1},
        {mvet_OnBelow, 10.0, true, true, -1},         {mvet_OnBelow, 9.5, true, true, cvt_ToLow},
        {mvet_OnBelow, 9.5, true, false, -1},         {mvet_OnBelow, Nan, true, true, cvt_ToLow},
        {mvet_OnExceedOrBelow, 25.0, true, true, cvt_ToHigh},
        {mvet_OnExceedOrBelow, 5.0, true, true, cvt_ToLow},
        {mvet_OnExceedOrBelow, 15.0, true, true, -1}, {mvet_OnExceedOrBelow, 20.0, true, true, -1},
        {mvet_OnExceedOrBelow, 10.0, true, true, -1}, {mvet_OnExceedOrBelow, 25.0, false, true, -1},
        {mvet_OnGoodValue, 15.0, true, true, cvt_GoodVal}, {mvet_OnGoodValue, 20.0, true, true, -1},
        {mvet_OnGoodValue, 10.0, true, true, -1},     {mvet_OnGoodValue, 15.0, true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Trigger) << " " << c.Value << " " << c.High << c.Low);
        auto events = EventsOf(c.Trigger);
        TReceiver receiver;
        // Mind the order of the arguments: the two flags come high before low, but the two limits
        // come low before high, here 10.0 and then 20.0.
        events->CheckAndFireEvents(42, c.High, c.Low, 10.0, 20.0, c.Value, receiver.Callback());
        // A negative number stands for silence, so this table works only as long as the expected
        // kinds are not negative themselves.
        if (c.Fires < 0) {
            EXPECT_TRUE(receiver.Fired.empty());
            continue;
        }
        // This has to be a fatal check, because the lines below read element 0, which does not
        // exist in an empty vector. A failure ends the whole test and skips the cases that remain.
        ASSERT_EQ(receiver.Fired.size(), 1u);
        EXPECT_EQ(receiver.Fired[0].Kind, TValueCheckType(c.Fires));
        EXPECT_EQ(receiver.Fired[0].SmpId, 42);
        EXPECT_EQ(receiver.Fired[0].DataType, u"WLEVEL"_s);
        EXPECT_EQ(receiver.Fired[0].Values, (QStringList{u"CHECKED=X"_s, u"REMARK=beyond"_s}));
    }
}

TEST(MesValueEvents, WithoutFieldActionsOrReceiverNothingFiresAndTheLimitFormKnowsTwoTriggers)
{
    // One receiver serves both calls, so the single check for emptiness covers the band form and
    // the limit form together.
    TReceiver receiver;
    // The value 100.0 is far above the high band of 1.0, so the trigger condition is met and the
    // missing field actions are what keeps the event silent.
    EventsOf(mvet_OnExceed, false)->CheckAndFireEvents(1, true, true, 0.0, 1.0, 100.0, receiver.Callback());
    // The shorter form takes the sample id, one limit and the value, here 1.0 and 100.0.
    EventsOf(mvet_OnExceed, false)->CheckAndFireEvents(1, 1.0, 100.0, receiver.Callback());
    EXPECT_TRUE(receiver.Fired.empty());
    // No receiver: nothing is called and nothing raised.
    EventsOf(mvet_OnExceed)->CheckAndFireEvents(1, true, true, 0.0, 1.0, 100.0, TValueCheckEvent());

    struct Case
    {
        TEventTrigger Trigger;
        double Value;
        int Fires;
    };
    // With the limit at 50, 51 fires cvt_ToHigh, 49 fires cvt_ToLow and 50 itself is silent. The
    // other two triggers have no meaning against a single limit: mvet_OnExceedOrBelow stays silent
    // even at 99.
    const Case cases[] = {
        {mvet_OnExceed, 50.0, -1},  {mvet_OnExceed, 51.0, cvt_ToHigh}, {mvet_OnBelow, 50.0, -1},
        {mvet_OnBelow, 49.0, cvt_ToLow}, {mvet_OnExceedOrBelow, 99.0, -1}, {mvet_OnGoodValue, 50.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Trigger) << " " << c.Value);
        TReceiver limit;
        // The collection is a temporary that lives to the end of this statement. The callback has
        // run by then, and the checks below use the receiver's own copies.
        EventsOf(c.Trigger)->CheckAndFireEvents(7, 50.0, c.Value, limit.Callback());
        // The expected size follows from the case: -1 gives 0 calls, a kind gives exactly 1. The
        // fatal form protects the access to element 0.
        ASSERT_EQ(limit.Fired.size(), c.Fires < 0 ? 0u : 1u);
        if (c.Fires >= 0) {
            EXPECT_EQ(limit.Fired[0].Kind, TValueCheckType(c.Fires));
        }
    }
}

TEST(MesValueEvents, ANewEventTakesItsTriggerFromItsOwnerAndTheBandsShowTheirEvents)
{
    struct Case
    {
        // Class number of the parent to create. Zero means no parent, and the event is then made
        // as a root.
        uint16_t Owner;
        TEventTrigger Trigger;
    };
    // Parents 1127 and 1357 give a new event mvet_OnExceedOrBelow, while 1359 and an event without
    // a parent give mvet_OnExceed.
    const Case cases[] = {
        {1127, mvet_OnExceedOrBelow}, {1357, mvet_OnExceedOrBelow}, {1359, mvet_OnExceed}, {0, mvet_OnExceed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Owner);
        // Declared before the events, so it is destroyed after them. They are created with a plain
        // pointer to it and must not outlive it.
        std::unique_ptr<TW_Borlex> owner = c.Owner ? TW_ClassRegistry::Current().CreateClassByNumber(c.Owner) : nullptr;
        auto event = owner ? TW_Borlex::CreateChild<TWClass_RegressionMesValueEvent>(owner.get())
                           : TW_Borlex::CreateRoot<TWClass_RegressionMesValueEvent>();
        EXPECT_EQ(event->EventTrigger(), c.Trigger);
        EXPECT_EQ(event->GetUserClassName(), u"Event"_s);
        EXPECT_EQ(event->HelpClassID(), 8714);
        // A stored trigger stays.
        event->SetEventTrigger(mvet_OnGoodValue);
        auto read = owner ? TW_Borlex::CreateChild<TWClass_RegressionMesValueEvent>(owner.get())
                          : TW_Borlex::CreateRoot<TWClass_RegressionMesValueEvent>();
        // The second object begins with the default of its parent. As mvet_OnGoodValue is none of
        // the expected defaults, finding it afterwards shows that it came from the bytes.
        read->LoadFromBytes(event->SaveToBytes());
        EXPECT_EQ(read->EventTrigger(), mvet_OnGoodValue);
    }
    // The band's events are the charts' collection, declared by number by the logs.
    auto band = TW_Borlex::CreateRoot<TWClass_CurveVisualResult>();
    // The cast proves that the band has created the collection class of the charts and not just
    // some base class. On another type it yields null, which the next line catches before the
    // pointer is used.
    auto* events = dynamic_cast<TWClass_RegressionMesValueEvents*>(band->MesValueEvents());
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->GetUserClassName(), u"Events"_s);
    events->AddClassToCollection<TWClass_RegressionMesValueEvent>();
    EXPECT_TRUE(band->HasMesValueEvents());
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    // Addresses are compared here: the registry must hand out the very class object that
    // StaticClass refers to, not an equal one.
    EXPECT_EQ(registry.GetBorlexClass(1138), &TWClass_RegressionMesValueEvent::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1139), &TWClass_RegressionMesValueEvents::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1363), &TWClass_EventFieldAction::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1364), &TWClass_EventFieldActions::StaticClass());
}

TEST(EventFieldAction, ItsNameShowsFieldAndValueWhenBothAreSet)
{
    auto actions = TW_Borlex::CreateRoot<TWClass_EventFieldActions>();
    EXPECT_EQ(actions->GetUserClassName(), u"Data fields"_s);
    // With a field but no value yet, the action keeps its general name. Once the value is set, the
    // name is put together from both parts.
    auto* action = actions->AddAction(u"CHECKED"_s, QString());
    EXPECT_EQ(action->GetUserClassName(), u"Data field"_s);
    action->SetEventValue(u"X"_s);
    EXPECT_EQ(action->GetUserClassName(), u"CHECKED --> X"_s);
}

TEST(ExcludeTimeSlots, TheTableRowsBecomeSlotsReversedOnesSwappedEqualOnesDropped)
{
    auto settings = TW_Borlex::CreateRoot<TWClass_Regression_ExcludeSettings>();
    EXPECT_EQ(settings->GetUserClassName(), u"Exclude values"_s);
    TWClass_Regression_ExcludeTimeSlots* slotList = settings->Regression_ExcludeTimeSlots();
    ASSERT_NE(slotList, nullptr);
    TWClass_Table* table = slotList->TimeSlotTable();
    ASSERT_NE(table, nullptr);
    // 1 March 2020 is day 43891, 31 March 43921 (as in a spreadsheet's day numbers).
    const double rows[][2] = {{43891.0, 43921.0}, {43960.5, 43950.25}, {44000.0, 44000.0}};
    for (const auto& row : rows) {
        TWClass_Record* record = table->AppendRecord();
        // Column 0 holds the start and column 1 the end of a slot.
        record->SetValueTimeStamp(0, row[0]);
        record->SetValueTimeStamp(1, row[1]);
    }
    // Saving has to come before the slots are read: the three rows are turned into two slots, the
    // second with its ends swapped to 43950.25 and 43960.5.
    settings->SaveSettings();
    ASSERT_EQ(slotList->Count(), 2);
    EXPECT_EQ(slotList->Slot(0)->StartDateTime(), 43891.0);
    EXPECT_EQ(slotList->Slot(0)->EndDateTime(), 43921.0);
    EXPECT_EQ(slotList->Slot(1)->StartDateTime(), 43950.25);
    EXPECT_EQ(slotList->Slot(1)->EndDateTime(), 43960.5);
    // Both bounds included.
    struct Case
    {
        double Time;
        bool Excluded;
    };
    // The times 43890.99 and 43921.01 lie just outside the first slot, whose own ends are excluded
    // with it. 44000.0 belongs to the dropped row and must stay usable.
    const Case cases[] = {{43890.99, false}, {43891.0, true}, {43905.0, true}, {43921.0, true},
                          {43921.01, false}, {43950.25, true}, {44000.0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(settings->DateTimeInExcludeSlots(c.Time), c.Excluded) << c.Time;

    // A stored collection builds its table from its slots.
    auto read = TW_Borlex::CreateRoot<TWClass_Regression_ExcludeSettings>();
    read->LoadFromBytes(settings->SaveToBytes());
    ASSERT_NE(read->Regression_ExcludeTimeSlots()->TimeSlotTable(), nullptr);
    EXPECT_EQ(read->Regression_ExcludeTimeSlots()->Count(), 2);
}

TEST(ExcludeTimeSlots, ARowWithAnEmptyDateIsNoSlot)
{
    auto settings = TW_Borlex::CreateRoot<TWClass_Regression_ExcludeSettings>();
    TWClass_Regression_ExcludeTimeSlots* slotList = settings->Regression_ExcludeTimeSlots();
    TWClass_Table* table = slotList->TimeSlotTable();
    ASSERT_NE(table, nullptr);
    // A whole row for March 2020, then one with only "from" typed and one with only "to".
    TWClass_Record* whole = table->AppendRecord();
    whole->SetValueTimeStamp(0, 43891.0);
    whole->SetValueTimeStamp(1, 43921.0);
    // These two rows leave one column unset. If an empty date were read as day 0, they would
    // become slots from 0 to 44000 and from 0 to 44100 and exclude almost everything.
    table->AppendRecord()->SetValueTimeStamp(0, 44000.0);
    table->AppendRecord()->SetValueTimeStamp(1, 44100.0);
    settings->SaveSettings();
    ASSERT_EQ(slotList->Count(), 1);
    EXPECT_EQ(slotList->Slot(0)->StartDateTime(), 43891.0);
    EXPECT_EQ(slotList->Slot(0)->EndDateTime(), 43921.0);
    // Each of these times would fall into one of those false slots: the first three into 0 to
    // 44000, and 44050.0 into 0 to 44100.
    for (const double time : {1.0, 43000.0, 43999.0, 44050.0})
        EXPECT_FALSE(settings->DateTimeInExcludeSlots(time)) << time;
    EXPECT_TRUE(settings->DateTimeInExcludeSlots(43900.0));

    auto read = TW_Borlex::CreateRoot<TWClass_Regression_ExcludeSettings>();
    read->LoadFromBytes(settings->SaveToBytes());
    EXPECT_EQ(read->Regression_ExcludeTimeSlots()->Count(), 1);
    // Asked again after loading, so that a half-filled row cannot come back as a slot by way of
    // the stored bytes.
    EXPECT_FALSE(read->DateTimeInExcludeSlots(43000.0));
}

TEST(RegressionTextResults, NamesAndTextsDependOnWhereTheResultLies)
{
    // Both parents are made by number and live outside the loop, so the results created below them
    // in each pass are gone before they are.
    auto regression = TW_ClassRegistry::Current().CreateClassByNumber(1127);
    auto line = TW_ClassRegistry::Current().CreateClassByNumber(392);
    struct Case
    {
        TRegrResTextType Type;
        const char16_t* BelowRegression;
        const char16_t* BelowLine;
    };
    // An empty text means that the type has no name under that parent. The Fit types with a name
    // show it below the line only, the others below the regression only, and rrtt_FitRSquare has
    // none in either place.
    const Case cases[] = {
        {rrtt_RegressionFormula, u"Regression equation", u""}, {rrtt_CriticalT, u"Critical t-value", u""},
        {rrtt_ChiSquare, u"chi²", u""},                        {rrtt_FitFormula, u"", u"Formula"},
        {rrtt_FitQuality, u"", u"Curve quality"},              {rrtt_FitRSquare, u"", u""},
        {rrtt_ValStatistics, u"Values", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        auto belowRegression = TW_Borlex::CreateChild<TWClass_RegressionTextResult>(regression.get());
        belowRegression->SetTextType(c.Type);
        EXPECT_EQ(belowRegression->GetUserClassName(), QString::fromUtf16(c.BelowRegression));
        auto belowLine = TW_Borlex::CreateChild<TWClass_RegressionTextResult>(line.get());
        belowLine->SetTextType(c.Type);
        EXPECT_EQ(belowLine->GetUserClassName(), QString::fromUtf16(c.BelowLine));
        // A critical t below a calculated line shows nothing; neither does a parent that
        // answers no texts.
        EXPECT_EQ(belowLine->DisplayText(), QString());
    }
    // With false, the four types are compared including their order. With true, just the number of
    // types is fixed.
    EXPECT_EQ(TWClass_RegressionTextResult::OfferedTypes(false),
              (QList<TRegrResTextType>{rrtt_FitFormula, rrtt_FitCorrCoeff, rrtt_FitQuality, rrtt_FitFValue}));
    EXPECT_EQ(TWClass_RegressionTextResult::OfferedTypes(true).size(), 10);

    auto results = TW_Borlex::CreateRoot<TWClass_RegressionTextResults>();
    EXPECT_EQ(results->GetUserClassName(), u"Results (text)"_s);
    TWClass_RegressionTextResult* result = results->AddResult(rrtt_CriticalF);
    // NaN marks a value that has not been calculated yet. It is unequal even to itself, so it has
    // to be tested with isnan and not with a comparison.
    EXPECT_TRUE(std::isnan(result->BufferedValue()));
    EXPECT_EQ(result->HelpClassID(), 8677);
    ASSERT_NE(result->FTestSettings(), nullptr);
    EXPECT_DOUBLE_EQ(result->FTestSettings()->Probability(), 0.95);
    result->SetBufferedValue(3.5);
    // Clearing is called on the collection but must reach its results: the 3.5 set just before
    // turns back into NaN.
    results->ClearDisplays();
    EXPECT_TRUE(std::isnan(result->BufferedValue()));
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    EXPECT_EQ(registry.GetBorlexClass(1135), &TWClass_RegressionTextResult::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1136), &TWClass_RegressionTextResults::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1351), &TWClass_Regression_ExcludeTimeSlot::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1352), &TWClass_Regression_ExcludeTimeSlots::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1356), &TWClass_Regression_ExcludeSettings::StaticClass());
}
