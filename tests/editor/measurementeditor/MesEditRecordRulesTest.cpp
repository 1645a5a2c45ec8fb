/*
 * Exercises TMesEditRecordRules on a small measurement description built in memory: how a new
 * record gets its first values, which cells accept input and where inserting is refused. The fill
 * tests hand FillNewRecord a data type, the options, a record and a context, then read the result
 * back from that same record. What was already in the record before the call therefore matters as
 * much as the context does. The last two tests need no model, since CanEditCell and
 * CanInsertRecord decide from plain arguments.
 */
#include "editor/measurementeditor/TMesEditRecordRules.h"
#include "editor/measurementeditor/TW_MesEdit_DatTypOptions.h"

#include "MesEditTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MesEditRecordRulesTest {

using MesEditTestSupport::AddNumberParameter;

// WAN with PH (default "7") and CL (keeps the previous value); L01 with its sub data type L02.
struct TRecordRulesModel
{
    TRecordRulesModel()
    {
        // The tree is built from the root down, because each data type, group and parameter is
        // added through the collection of its parent.
        Description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        TWClass_MeasurementDataTypes& roots = *Description->DataTypes();
        Wan = roots.AddClassToCollection<TWClass_MeasurementDataType>();
        Wan->SetDescriptor(u"WAN"_s);
        // The numbers 1 and 2 passed for PH and CL must stay in step with the PH and CL field
        // constants below, through which the tests read the values.
        AddNumberParameter(*Wan, u"PH"_s, 1)->SetField_Def(u"7"_s);
        AddNumberParameter(*Wan, u"CL"_s, 2)->SetMesParamLastValueDefault(true);
        auto* l01 = roots.AddClassToCollection<TWClass_MeasurementDataType>();
        l01->SetDescriptor(u"L01"_s);
        AddNumberParameter(*l01, u"DEPTH"_s, 1);
        auto* group =
            l01->MeasurementDataTypeGroups()->AddClassToCollection<TWClass_MeasurementDataTypeGroup>();
        group->SetName(u"Levels"_s);
        L02 = group->MeasurementDataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
        L02->SetDescriptor(u"L02"_s);
        AddNumberParameter(*L02, u"VALUE"_s, 1);
        Options = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
    }
    // Wan and L02 are plain pointers into the tree held by Description, so they must not be used
    // after the model is gone.
    std::unique_ptr<TWClass_MeasurementDescription> Description;
    TWClass_MeasurementDataType* Wan = nullptr;
    TWClass_MeasurementDataType* L02 = nullptr;
    std::unique_ptr<TWClass_MesEdit_DatTypOptions> Options;
};

constexpr int PH = MesFld_FirstParameter;
constexpr int CL = MesFld_FirstParameter + 1;

// Returns a new record on each call, so a test may let FillNewRecord change it. Its INVID ends in
// PRB002 while the tests use a BOH001 node, which shows where a filled INVID came from. SMPID and
// the GUID are set so that tests can prove they are not carried over.
std::unique_ptr<TWClass_Record> PreviousSample()
{
    auto previous = TW_Borlex::CreateRoot<TWClass_Record>();
    previous->SetValue(MesFld_INVID, u"PRJ0010001PRB002"_s);
    previous->SetValue(MesFld_SMPID, u"41"_s);
    previous->SetValue(MesFld_SMPNAME, u"W7"_s);
    previous->SetValue(MesFld_BORLEXGUID, u"{previous}"_s);
    previous->SetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME,
                                Ext_StrToDateTimeDMY(u"31.01.2024 12:00:00:000"_s));
    // 8,1 differs from the field default 7 and from the stored default 6,5, so the value found in
    // a new record reveals its source.
    previous->SetValue(PH, u"8,1"_s);
    previous->SetValue(CL, u"250"_s);
    return previous;
}

TEST(MesEditNewRecord, DefaultsByTheOptions)
{
    const QString node = u"PRJ0010001BOH001"_s;
    // With kind 2 the field default beats the previous sample: PH becomes 7, not 8,1, while CL has
    // no default of its own and takes 250, or stays empty without a previous record. Kind 3 also
    // takes over the previous INVID, but just when the INVID column is shown. Kind 1 reads the
    // stored default record, so PH is 6,5 and CL stays empty although a previous sample exists.
    const struct
    {
        const char* Label;
        int16_t Kind;
        bool WithPrevious;
        bool INVIDColumn;
        QString INVID, SMPNAME, PHValue, CLValue;
    } cases[] = {
        {"nothing", 0, true, false, node, QString(), QString(), QString()},
        {"previous and defaults, first record", 2, false, false, node, QString(), u"7"_s, QString()},
        {"previous and defaults", 2, true, false, node, u"W7"_s, u"7"_s, u"250"_s},
        {"with INVID, no column: the node stays", 3, true, false, node, u"W7"_s, u"7"_s, u"250"_s},
        {"with INVID and its column", 3, true, true, u"PRJ0010001PRB002"_s, u"W7"_s, u"7"_s, u"250"_s},
        {"the stored default record", 1, true, false, node, u"D1"_s, u"6,5"_s, QString()},
    };
    for (const auto& c : cases) {
        TRecordRulesModel model;
        model.Options->SetRecordDefault(c.Kind);
        // The stored defaults are filled in for every case, so the rows with another kind also
        // prove that they are ignored there.
        model.Options->DataDefaults().SetValue(MesFld_SMPNAME, u"D1"_s);
        model.Options->DataDefaults().SetValue(MesFld_SMPID, u"99"_s);
        model.Options->DataDefaults().SetValue(PH, u"6,5"_s);
        const auto previous = PreviousSample();
        TMesEditNewRecordContext context;
        context.Previous = c.WithPrevious ? previous.get() : nullptr;
        context.INVIDColumnShown = c.INVIDColumn;
        // With the column shown, the node's INVID sits in the record beforehand instead of in the
        // context, so the last INVID case shows an existing value being replaced.
        context.NodeINVID = c.INVIDColumn ? QString() : node;
        auto record = TW_Borlex::CreateRoot<TWClass_Record>();
        if (c.INVIDColumn)
            record->SetValue(MesFld_INVID, node);
        TMesEditRecordRules::FillNewRecord(*model.Wan, model.Options.get(), *record, context);
        EXPECT_EQ(record->GetValue(MesFld_INVID), c.INVID) << c.Label;
        // The type is the three characters from index 10 of the INVID: PRJ0010001BOH001 gives BOH,
        // PRJ0010001PRB002 gives PRB.
        EXPECT_EQ(record->GetValue(MesFld_INVTYPE), c.INVID.mid(10, 3)) << c.Label;
        // Must stay empty although the previous sample has 41 and the stored defaults have 99.
        EXPECT_EQ(record->GetValue(MesFld_SMPID), QString()) << c.Label;
        EXPECT_EQ(record->GetValue(MesFld_BORLEXGUID), QString()) << c.Label;
        EXPECT_EQ(record->GetValue(MesFld_SMPNAME), c.SMPNAME) << c.Label;
        EXPECT_EQ(record->GetValue(PH), c.PHValue) << c.Label;
        EXPECT_EQ(record->GetValue(CL), c.CLValue) << c.Label;
    }
}

TEST(MesEditNewRecord, FastInputAdvancesThePreviousSampleTime)
{
    // Starting from 31.01.2024, one day more crosses into February, while one month more lands on
    // the 29th, the last day of February in a leap year. The time of day is kept and stored as
    // hours and minutes.
    const struct
    {
        int32_t Month, Day;
        QString Date, Time;
    } cases[] = {{0, 1, u"01.02.2024"_s, u"12:00"_s}, {1, 0, u"29.02.2024"_s, u"12:00"_s}};
    for (const auto& c : cases) {
        TRecordRulesModel model;
        model.Options->SetRecordDefault(0);
        model.Options->SetFastInput(true);
        model.Options->TimeSpanMonth = c.Month;
        model.Options->TimeSpanDay = c.Day;
        const auto previous = PreviousSample();
        TMesEditNewRecordContext context;
        context.Previous = previous.get();
        context.NodeINVID = u"PRJ0010001BOH001"_s;
        auto record = TW_Borlex::CreateRoot<TWClass_Record>();
        TMesEditRecordRules::FillNewRecord(*model.Wan, model.Options.get(), *record, context);
        EXPECT_EQ(record->GetValue(MesFld_SMPDATE), c.Date);
        EXPECT_EQ(record->GetValue(MesFld_SMPTIME), c.Time);
        EXPECT_EQ(record->GetValue(PH), QString()); // fast input alone copies no values
    }
}

// Three fills share one model and one context, so their order matters: MasterINVID stays set
// throughout, and later steps change flags the earlier ones relied on.
TEST(MesEditNewRecord, INVIDOfAChildRecordADuplicateAndADateLessDataType)
{
    TRecordRulesModel model;
    model.Options->SetRecordDefault(2);
    TMesEditNewRecordContext context;
    // Master and node differ on purpose: the child record must get the master's PRB005, not the
    // node's BOH001.
    context.MasterINVID = u"PRJ0010001PRB005"_s;
    context.NodeINVID = u"PRJ0010001BOH001"_s;
    auto detail = TW_Borlex::CreateRoot<TWClass_Record>();
    // Set before the fill to prove that the link to the parent sample survives it.
    detail->SetValue(MesFld_PARSMPID, u"12"_s);
    TMesEditRecordRules::FillNewRecord(*model.L02, model.Options.get(), *detail, context);
    EXPECT_EQ(detail->GetValue(MesFld_INVID), u"PRJ0010001PRB005"_s);
    EXPECT_EQ(detail->GetValue(MesFld_PARSMPID), u"12"_s);

    // A duplicate keeps its values; only its GUID goes.
    auto duplicate = PreviousSample();
    context.Duplicated = true;
    TMesEditRecordRules::FillNewRecord(*model.Wan, model.Options.get(), *duplicate, context);
    EXPECT_EQ(duplicate->GetValue(MesFld_BORLEXGUID), QString());
    EXPECT_EQ(duplicate->GetValue(PH), u"8,1"_s);
    EXPECT_EQ(duplicate->GetValue(MesFld_INVID), u"PRJ0010001PRB002"_s);

    model.Wan->SetOption(TWClass_MeasurementDataType::dtopt_WithoutDateTime, true);
    // Has to be reset, or the next record would still be handled as a duplicate.
    context.Duplicated = false;
    // Today comes in through the context, so the expected date does not depend on the system
    // clock.
    context.Today = Ext_StrToDateDMY(u"15.06.2025"_s);
    auto dateless = TW_Borlex::CreateRoot<TWClass_Record>();
    TMesEditRecordRules::FillNewRecord(*model.Wan, model.Options.get(), *dateless, context);
    EXPECT_EQ(dateless->GetValue(MesFld_SMPDATE), u"15.06.2025"_s);
}

TEST(MesEditRecordRules, WhichCellsCanBeEdited)
{
    // The first two rows differ just in Grid, which alone turns a permitted edit into a refused
    // one. Converted and ReadOnly each refuse even a filled cell. With Laboratory set, an empty PH
    // is refused, a filled one passes with condition 2 but not with 3, and SMPNAME stays editable
    // while SMPID does not.
    const struct
    {
        bool Converted, ReadOnly, Laboratory;
        int Field;
        bool HasValue;
        int32_t Condition;
        bool Grid, Allowed;
    } cases[] = {
        {false, false, false, PH, false, 0, true, true},
        {false, false, false, PH, false, 0, false, false},
        {true, false, false, PH, true, 0, true, false},
        {false, true, false, PH, true, 0, true, false},
        {false, false, true, PH, false, 0, true, false},
        {false, false, true, PH, true, 2, true, true},
        {false, false, true, PH, true, 3, true, false},
        {false, false, true, MesFld_SMPID, true, 0, true, false},
        {false, false, true, MesFld_SMPNAME, true, 0, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TMesEditRecordRules::CanEditCell(c.Converted, c.ReadOnly, c.Laboratory, c.Field, c.HasValue,
                                                   c.Condition, c.Grid),
                  c.Allowed)
            << c.Converted << c.ReadOnly << c.Laboratory << " field " << c.Field << " condition "
            << c.Condition;
    }
}

TEST(MesEditRecordRules, WhereNewRecordsAreRefused)
{
    // One string goes through all the calls, so the checks for an empty text must come before the
    // refusal that fills it. The first flag refuses without any message.
    QString text;
    EXPECT_TRUE(TMesEditRecordRules::CanInsertRecord(false, false, false, text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(TMesEditRecordRules::CanInsertRecord(true, false, false, text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(TMesEditRecordRules::CanInsertRecord(false, true, false, text));
    EXPECT_FALSE(TMesEditRecordRules::CanInsertRecord(false, false, true, text));
    EXPECT_EQ(text, u"A selection cannot be added to a new data set!"_s);
}

} // namespace MesEditRecordRulesTest
