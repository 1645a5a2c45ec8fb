/*
 * Exercises the macro parser, which binds the tokens between dollar signs to record fields, table
 * statistics, related data types or object data, and then either writes formula results into a
 * record or judges the record by rules. A test fills the fixture's tables, formulas and rules and
 * calls Calculate or Check. Both make a new parser, connect its callbacks in Configure, run it and
 * hand it back. Outcomes are then read from the returned parser's own lists and reference values,
 * and from the record itself. Object data is bound only after a test has set Definitions, which
 * must happen before the parser is made.
 */
#include "MacroParserTestSupport.h"
#include "ObjectTestSupport.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "measurementdata/evaluation/TW_MacroParserHooks.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MacroParserTest {

using namespace MacroParserTestSupport;

// Holds the data that the parsers of one test share. The formula and rule lists last from one
// calculation to the next, so a test that wants a different formula alone has to call FreeAll
// first.
class MacroParser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Description = ParserDescription();
        Table = DataTypeTable(*Description, u"WST"_s);
        // A fatal failure here keeps googletest from running the test body, which looks its fields
        // up by name and relies on the data type's own fields being in the table.
        ASSERT_GT(Table->TableStructure()->FieldDefs()->Count(), 6);
    }

    // A formula of the data type: active, overwriting, onto the destination.
    TWClass_CalcFormula* AddFormula(const QString& text, const QString& destination)
    {
        // The returned pointer lets a test change flags before it calls Calculate. It must not be
        // used after Formulas->FreeAll().
        auto* formula = Formulas->AddClassToCollection<TWClass_CalcFormula>();
        formula->SetFormel(text);
        formula->SetDestination(destination);
        formula->SetActive(true);
        formula->SetOverwrite(true);
        return formula;
    }

    // The mode decides which outcome fires: pm_UnPlausible fires when the condition is true,
    // pm_Plausible when it is false. The default type is the one Check evaluates by default; a
    // rule of another type needs that type passed to Check.
    TWClass_Plausibility* AddRule(const QString& name, const QString& condition, TPlausiMode mode,
                                  const QString& message = QString(), TPlausiType type = pt_Error)
    {
        auto* rule = Rules->AddClassToCollection<TWClass_Plausibility>();
        rule->SetName(name);
        rule->SetFormula(condition);
        rule->SetMessageMacro(message);
        rule->SetPlausiMode(mode);
        rule->SetPlausiType(type);
        return rule;
    }

    // A parser that has calculated the formulas of the list on the record.
    std::unique_ptr<TWClass_MacroParser> Calculate(TWClass_Record& record, int32_t fieldIndex = -1,
                                                   const QString& descriptor = u"WST"_s)
    {
        auto parser = DataTypeParser(*Description, descriptor);
        // Comes before the calculation, because the parser asks the callbacks for related tables
        // and objects while it resolves the tokens.
        Configure(*parser);
        // Passed in and out: the parser drops this flag when a formula writes the sample date.
        // SaveOptions keeps what came back for the test to look at.
        TMESSaveOptions options = msop_WithOutMESREGUpdate;
        parser->CalculateRecordFormulas(*Formulas, tuc_original, record, fieldIndex, options);
        SaveOptions = options;
        return parser;
    }

    // A parser that has evaluated the rules of the list on the record.
    std::unique_ptr<TWClass_MacroParser> Check(const TWClass_Record& record,
                                               TPlausibilityCalculationOptions options = {},
                                               TPlausiTypes types = PlausiTypeSet(pt_Error))
    {
        auto parser = DataTypeParser(*Description, u"WST"_s);
        Configure(*parser);
        // Selects the rules by type before anything is evaluated; a rule whose type is not in the
        // set has no say in the outcome.
        parser->InitializePlausibilities(*Rules, types);
        parser->CalculateRecordPlausibilities(record, options);
        return parser;
    }

    // The callbacks capture the fixture and hand out plain pointers to what it owns, so a
    // configured parser must not be used after the fixture is gone.
    void Configure(TWClass_MacroParser& parser)
    {
        // A data type for which the test made no table gives null, which stands for a reference
        // without data.
        parser.OnGetDataTypeData = [this](TWClass_MacroParser&, const QString&, const QString& related) {
            const auto found = Related.find(related.toUpper());
            return found == Related.end() ? nullptr : found->second.get();
        };
        // Definitions serves as the switch for object binding. Left null, a token such as "$0.5$"
        // stays a constant; set, the point separates table and field.
        if (Definitions) {
            parser.ObjectTypeDefinitions = Definitions.get();
            // Object is read at the time of the call and may be null, as in the test that sets
            // Definitions alone.
            parser.OnGetBorlexObject = [this](TWClass_MacroParser&, const QString&) { return Object.get(); };
            parser.OnGetBorlexObjectDescriptor = [](TWClass_MacroParser&, const QString&) {
                return u"BOREHOLE"_s;
            };
        }
    }

    // Makes the table on first use and returns the same one with its rows afterwards. Configure
    // searches in upper case, so the descriptor has to be given in upper case to be found.
    TWClass_Table& RelatedTable(const QString& descriptor)
    {
        auto& table = Related[descriptor];
        if (!table)
            table = DataTypeTable(*Description, descriptor);
        return *table;
    }

    QString Value(const TWClass_Record& record, const QString& field) const
    {
        return record.GetValue(record.FindFieldIndex(field));
    }

    // Declared first and therefore destroyed last, after the tables that were made from it.
    std::unique_ptr<TWClass_MeasurementDescription> Description;
    std::unique_ptr<TWClass_Table> Table;
    std::map<QString, std::unique_ptr<TWClass_Table>> Related;
    std::unique_ptr<TWClass_ObjectTypeDefinitions> Definitions;
    std::unique_ptr<TWClass_BorlexObject> Object;
    std::unique_ptr<TWClass_CalcFormulas> Formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    std::unique_ptr<TWClass_Plausibilities> Rules = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    // The save options as the latest Calculate left them.
    TMESSaveOptions SaveOptions;
};

// --- Binding ------------------------------------------------------------------------------------------

TEST_F(MacroParser, FreeIdsCountTheOtherRecordsOfTheInvestigation)
{
    // This record's own NR stays empty, and with no other record in the table the next id starts
    // at 1.
    TWClass_Record* first = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s);
    AddFormula(u"$%NEXTID:NR$"_s, u"A"_s);
    auto parser = Calculate(*first);
    EXPECT_EQ(ReferenceValue(*parser, u"%NEXTID:NR"_s), u"1"_s);

    AddSample(*Table, u"P1"_s, 2, u"02.01.2020"_s, {{u"NR"_s, u"A-3"_s}});
    AddSample(*Table, u"P1"_s, 3, u"03.01.2020"_s, {{u"NR"_s, u"7"_s}});
    AddSample(*Table, u"P2"_s, 4, u"03.01.2020"_s, {{u"NR"_s, u"20"_s}});
    parser = Calculate(*first);
    // The highest number in P1 is 7, so the next is 8. "A-3" does not raise it, and the 20 belongs
    // to P2.
    EXPECT_EQ(ReferenceValue(*parser, u"%NEXTID:NR"_s), u"8"_s);
    EXPECT_EQ(Value(*first, u"A"_s).toDouble(), 8.0);

    // Without this the NEXTID formula would stay in the list and write to A as well.
    Formulas->FreeAll();
    AddFormula(u"$%FIRSTID:NR$"_s, u"A"_s);
    parser = Calculate(*first);
    // FIRSTID looks for the lowest id not in use and not for the one after the highest: 7 is
    // taken, 1 is free.
    EXPECT_EQ(ReferenceValue(*parser, u"%FIRSTID:NR"_s), u"1"_s);
}

TEST_F(MacroParser, OwnTableStatisticsInRules)
{
    AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"WASSPNN"_s, u"5"_s}});
    AddSample(*Table, u"P1"_s, 2, u"02.01.2020"_s, {{u"WASSPNN"_s, u"10"_s}});
    AddSample(*Table, u"P2"_s, 3, u"02.01.2020"_s, {{u"WASSPNN"_s, u"1"_s}});
    TWClass_Record* current = AddSample(*Table, u"P1"_s, 4, u"03.01.2020"_s, {{u"WASSPNN"_s, u"2"_s}});
    // The state is what makes MIN pass over this record; its value 2 would otherwise be the
    // minimum of P1.
    current->SetRecordState(trst_update);

    // The comparison with 0 merely brings the token into a rule; the test looks at the bound
    // values and not at whether the rules fire.
    AddRule(u"Minimum"_s, u"$MIN>WST:WASSPNN$>0"_s, pm_Plausible);
    AddRule(u"Mean"_s, u"$MEAN>WST:WASSPNN$>0"_s, pm_Plausible);
    AddRule(u"Count"_s, u"$COUNT>WST:WASSPNN$>0"_s, pm_Plausible);
    const auto parser = Check(*current);
    // The record being updated is left out of MIN; other investigations never count.
    EXPECT_EQ(ReferenceValue(*parser, u"MIN>WST:WASSPNN"_s).toDouble(), 5.0);
    // Only MIN, MAX and COUNT are calculated over the own table.
    EXPECT_EQ(ReferenceValue(*parser, u"MEAN>WST:WASSPNN"_s), QString());
    // COUNT does include the record being updated: 5, 10 and 2 make three, and the record of P2 is
    // left out.
    EXPECT_EQ(ReferenceValue(*parser, u"COUNT>WST:WASSPNN"_s), u"3"_s);
}

TEST_F(MacroParser, SubStatisticsWithoutDetailsGiveZero)
{
    // The sample id 7 is what the details below refer to in PARSMPID.
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 7, u"01.01.2020"_s);
    // Makes the detail table exist without rows, so the sum is "0" and not empty.
    RelatedTable(u"WSD"_s);
    AddFormula(u"$SUM>WSD:VAL$"_s, u"A"_s);
    auto parser = Calculate(*record);
    EXPECT_EQ(ReferenceValue(*parser, u"SUM>WSD:VAL"_s), u"0"_s);

    // Details of this sample count, those of another do not.
    TWClass_Table& details = RelatedTable(u"WSD"_s);
    for (const auto& [parent, value] :
         {std::pair{7, u"1.5"_s}, std::pair{7, u"2"_s}, std::pair{8, u"100"_s}}) {
        // The detail's own id, 70 or 80, plays no part in the sum; PARSMPID, set on the next line,
        // ties it to its sample.
        TWClass_Record* detail = AddSample(details, u"P1"_s, parent * 10, QString(), {{u"VAL"_s, value}});
        detail->SetValue(detail->FindFieldIndex(u"PARSMPID"_s), QString::number(parent));
    }
    // The first parser has already resolved its token to 0, so the new rows need a new parser. 1.5
    // and 2 give 3.5, and the 100 hangs on sample 8.
    parser = Calculate(*record);
    EXPECT_EQ(ReferenceValue(*parser, u"SUM>WSD:VAL"_s), u"3.5"_s);
    EXPECT_EQ(Value(*record, u"A"_s).toDouble(), 3.5);
}

// A detail below its detection limit (stored negative) counts as the limit times the factor of
// the B format: -2 with B(0.5) is 1, which beats 0.4.
TEST_F(MacroParser, SubStatisticsTakeDetectionLimitsTimesTheFactor)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 7, u"01.01.2020"_s);
    TWClass_Table& details = RelatedTable(u"WSD"_s);
    for (const QString& value : {u"-2"_s, u"0.4"_s}) {
        TWClass_Record* detail = AddSample(details, u"P1"_s, 70, QString(), {{u"VAL"_s, value}});
        detail->SetValue(detail->FindFieldIndex(u"PARSMPID"_s), u"7"_s);
    }
    AddFormula(u"$MAX>WSD:VAL@B(0.5)$"_s, u"A"_s);
    Calculate(*record);
    // Compared as stored, -2 would lose and the result would be 0.4.
    EXPECT_DOUBLE_EQ(Value(*record, u"A"_s).toDouble(), 1.0);
}

TEST_F(MacroParser, ObjectBindingTakesAPointForATableField)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"A"_s, u"2"_s}});
    // The two formulas differ in the decimal sign alone: a point can also separate table and
    // field, a comma cannot.
    TWClass_CalcFormula* point = AddFormula(u"$WST:A$+$0.5$"_s, u"B"_s);
    TWClass_CalcFormula* comma = AddFormula(u"$WST:A$+$0,5$"_s, u"MG"_s);

    // Without object binding both are constants.
    Calculate(*record);
    EXPECT_EQ(Value(*record, u"B"_s).toDouble(), 2.5);
    EXPECT_EQ(Value(*record, u"MG"_s).toDouble(), 2.5);

    // Object stays null, so "0.5" now names a table field that cannot be read. The sum becomes 2 +
    // 0, while "0,5" still gives 2 + 0.5.
    Definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    // Both destinations are emptied so that the values checked below must come from this second
    // calculation.
    record->SetValue(record->FindFieldIndex(u"B"_s), QString());
    record->SetValue(record->FindFieldIndex(u"MG"_s), QString());
    auto parser = Calculate(*record);
    EXPECT_EQ(Value(*record, u"B"_s).toDouble(), 2.0) << "a missing table field counts as 0";
    EXPECT_EQ(Value(*record, u"MG"_s).toDouble(), 2.5);

    // With only complete values allowed, the missing table field no longer counts as 0 but stops
    // the formula, and B stays empty instead of becoming 2.
    point->SetOnlyComplete(true);
    comma->SetOnlyComplete(true);
    record->SetValue(record->FindFieldIndex(u"B"_s), QString());
    parser = Calculate(*record);
    EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_NotCalculatedOnlyComplete);
    // MG still holds 2.5 from the run before; the formula counts as calculated even though the
    // number does not change.
    EXPECT_EQ(parser->Formulas()->Formula(1)->CalculationState, tfcalcs_Calculated);
    EXPECT_EQ(Value(*record, u"B"_s), QString());
}

TEST_F(MacroParser, RelatedDataTypesByTheSampleDate)
{
    // Seen from 01.04.2020, P1 has two earlier samples, one on the same day and one later. P2 has
    // a sample on 15.03.2020 that lies nearer than P1's earlier ones and must not be picked.
    TWClass_Table& other = RelatedTable(u"ABC"_s);
    AddSample(other, u"P1"_s, 11, u"01.01.2020"_s, {{u"F"_s, u"1"_s}});
    AddSample(other, u"P1"_s, 12, u"01.03.2020"_s, {{u"F"_s, u"2"_s}});
    AddSample(other, u"P2"_s, 13, u"15.03.2020"_s, {{u"F"_s, u"9"_s}});
    AddSample(other, u"P1"_s, 14, u"01.04.2020"_s, {{u"F"_s, u"4"_s}});
    AddSample(other, u"P1"_s, 15, u"01.06.2020"_s, {{u"F"_s, u"5"_s}});
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.04.2020"_s);

    struct TCase
    {
        const char16_t* Relation;
        const char16_t* Expected;
    };
    // "<" takes the nearest earlier sample, so 2 and not 1. No relation means the same date, and
    // "<=" and ">=" prefer the same day, 4, to its neighbours. The field name may be in lower
    // case; an unknown operator yields nothing.
    const TCase cases[] = {
        {u"[<SMPDATE]", u"2"},  {u"", u"4"},           {u"[=SMPDATE]", u"4"},
        {u"[<=SMPDATE]", u"4"}, {u"[>SMPDATE]", u"5"}, {u"[>=smpdate]", u"4"},
        {u"[~SMPDATE]", u""},
    };
    for (const TCase& c : cases) {
        const QString relation = QString::fromUtf16(c.Relation);
        Formulas->FreeAll();
        AddFormula(u"$ABC:F"_s + relation + u"$*1"_s, u"A"_s);
        record->SetValue(record->FindFieldIndex(u"A"_s), QString());
        const auto parser = Calculate(*record);
        // The reference is kept under the plain token, without the relation in brackets.
        EXPECT_EQ(ReferenceValue(*parser, u"ABC:F"_s), QString::fromUtf16(c.Expected))
            << relation.toStdString();
    }
}

// A conversion that shifts the point by the two codes, so that the test sees what was asked.
class TShiftConversion : public IMacroCoordinateConversion
{
public:
    // Adds the source code to x and the destination code to y, so two swapped codes would show in
    // the result. With the codes 4326 and 25832 the point 10.5, 20 becomes 4336.5, 25852.
    bool CoordConvert2D(int32_t source, int32_t destination, double x, double y, double& convertedX,
                        double& convertedY) const override
    {
        convertedX = x + source;
        convertedY = y + destination;
        return true;
    }
};

TEST_F(MacroParser, MapTokensConvertTheRecordsCoordinates)
{
    const TShiftConversion shift;
    // Install returns the conversion used until now. It has to be put back at the end, because
    // shift lives no longer than this test.
    const IMacroCoordinateConversion* before = IMacroCoordinateConversion::Install(&shift);
    Definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    // An object without data is enough, since the coordinates come from the record; it is there so
    // that the object callback has something to return.
    Object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s,
                                       {{u"A"_s, u"10.5"_s}, {u"B"_s, u"20"_s}, {u"NR"_s, u"4326"_s}});
    struct TCase
    {
        const char16_t* Arguments;
        const char16_t* Expected;
    };
    // X, Y and EPSG name fields of the record, whereas DestEPSG is the code itself. Method and
    // Result are read without regard to case. An unknown method, result or field leaves the token
    // empty and does not raise.
    const TCase cases[] = {
        {u"Method=TransformCoord X=A Y=B EPSG=NR DestEPSG=25832 Result=X", u"4336.5"},
        {u"method=transformcoord X=A Y=B EPSG=NR DestEPSG=25832 Result=y", u"25852"},
        {u"Method=TransformCoord X=A Y=B EPSG=NR DestEPSG=25832 Result=Z", u""},
        {u"Method=TransformCoord X=A Y=NOFIELD EPSG=NR DestEPSG=25832 Result=X", u""},
        {u"Method=Other X=A Y=B EPSG=NR DestEPSG=25832 Result=X", u""},
        // A code that is no whole number leaves the token empty.
        {u"Method=TransformCoord X=A Y=B EPSG=NR DestEPSG=258.5 Result=X", u""},
    };
    for (const TCase& c : cases) {
        Formulas->FreeAll();
        // The reference is stored under the whole token text with its arguments, which is why the
        // same string is used for the lookup below.
        const QString token = u"VEZO("_s + QString::fromUtf16(c.Arguments) + u')';
        AddFormula(u"$"_s + token + u"$"_s, u"TXT"_s)->SetProvideText(true);
        record->SetValue(record->FindFieldIndex(u"TXT"_s), QString());
        // Declared outside the assertion because ASSERT_NO_THROW runs its statement in a block of
        // its own.
        std::unique_ptr<TWClass_MacroParser> parser;
        ASSERT_NO_THROW(parser = Calculate(*record));
        EXPECT_EQ(ReferenceValue(*parser, token), QString::fromUtf16(c.Expected)) << token.toStdString();
    }
    IMacroCoordinateConversion::Install(before);
}

// The design-profile tokens read the object's profile at the record's depth: interpolated, or with
// "@AREA" the area under the curve down to that depth. Profile P of the sequences "_DPBE:P" (0 10,
// 2 14, 5 20) and "_DPLE:P" (0 8, 5 12), side by side in one table by depth; expected values from
// python3 (linear interpolation, trapezoids): BE at 1 is 12 (area 11), at 3.5 17 (47.25), at 5 20
// (75), at 0.25 area 2.5625. A neighbour without a value leaves the value empty.
TEST_F(MacroParser, DesignProfileTokensReadTheProfileAtTheRecordsDepth)
{
    Definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    Object = TestSounding();
    // Depth and value are the fourth and fifth column of a data sequence; the three before them
    // can stay empty for the profile.
    const auto addSequence = [this](const QString& name, const QList<std::pair<QString, QString>>& points) {
        TWClass_Table& sequence = *Object->DATASEQ_CreateNew(name);
        for (const auto& [depth, value] : points)
            AddTestRecord(sequence, {QString(), QString(), QString(), depth, value});
    };
    addSequence(u"_DPBE:P"_s, {{u"0"_s, u"10"_s}, {u"2"_s, u"14"_s}, {u"5"_s, u"20"_s}});
    addSequence(u"_DPLE:P"_s, {{u"0"_s, u"8"_s}, {u"5"_s, u"12"_s}});
    const auto readings = DataTypeTable(*Description, u"DPR"_s);
    // Belongs to the DPR table and not to the fixture's Table, so its calculations have to name
    // the descriptor "DPR".
    TWClass_Record* record = AddSample(*readings, u"P1"_s, 1, u"01.01.2020"_s);
    struct TCase
    {
        const char16_t* Token;
        const char16_t* Depth;
        const char16_t* Expected;
    };
    // At 3.5 m the value lies between 14 at 2 m and 20 at 5 m: 14 + 6 * 1.5 / 3 = 17. The area is
    // (10 + 14) / 2 * 2 = 24 down to 2 m, plus (14 + 17) / 2 * 1.5 = 23.25, together 47.25. A
    // depth that is a row of the profile, such as 5, is read without a neighbour.
    const TCase cases[] = {
        {u"%DP_BE:P", u"1", u"12"},
        {u"%DP_BE:P@AREA", u"1", u"11"},
        {u"%DP_BE:P", u"3.5", u"17"},
        {u"%DP_BE:P@area", u"3.5", u"47.25"},
        {u"%DP_BE:P", u"5", u"20"},
        {u"%DP_BE:P@AREA", u"5", u"75"},
        {u"%DP_BE:P@AREA", u"0.25", u"2.5625"},
        {u"%DP_LE:P", u"5", u"12"},
        {u"%DP_LE:P", u"2.5", u""}, // the neighbour at 2 m has no low estimate
        {u"%DP_BE:P", u"6", u""},   // below the last depth
        {u"%DP_BE:Q", u"1", u""},   // no such profile
        {u"%DP_XX:P", u"1", u""},   // no such column
        {u"%DP_BE:", u"1", u""},    // no profile named
        {u"%DP_BE:P", u"", u""},    // the record has no depth
    };
    for (const TCase& c : cases) {
        const QString token = QString::fromUtf16(c.Token);
        // The reference is listed without its "@AREA" part, even when it holds the area.
        const QString name = token.section(u'@', 0, 0);
        Formulas->FreeAll();
        // The factor 2 shows that the value went through the calculation and was not just copied
        // into V.
        AddFormula(u"$"_s + token + u"$*2"_s, u"V"_s);
        record->SetValue(record->FindFieldIndex(u"DEPTH"_s), QString::fromUtf16(c.Depth));
        // Emptied for each case, so that V cannot still hold the result of the one before.
        record->SetValue(record->FindFieldIndex(u"V"_s), QString());
        std::unique_ptr<TWClass_MacroParser> parser;
        ASSERT_NO_THROW(parser = Calculate(*record, -1, u"DPR"_s)) << token.toStdString();
        const QString expected = QString::fromUtf16(c.Expected);
        EXPECT_EQ(ReferenceValue(*parser, name), expected)
            << token.toStdString() << " at " << QString::fromUtf16(c.Depth).toStdString();
        // The tolerance covers the rounding of V: 2 * 2.5625 is 5.125, and with two decimals it is
        // off by 0.005. Where no value is expected, only the reference is checked.
        if (!expected.isEmpty())
            EXPECT_NEAR(Value(*record, u"V"_s).toDouble(), 2 * expected.toDouble(), 0.0051)
                << token.toStdString() << " (V keeps two decimals)";
    }

    // A rule compares with the profile and names its value.
    AddRule(u"Above the profile"_s, u"$DPR:V$>$%DP_BE:P$"_s, pm_UnPlausible, u"Above $%DP_BE:P$"_s);
    // At this depth the profile gives 17, so 18 lies above it and 16.5 does not.
    record->SetValue(record->FindFieldIndex(u"DEPTH"_s), u"3.5"_s);
    for (const auto& [value, fires] : {std::pair{u"18"_s, true}, std::pair{u"16.5"_s, false}}) {
        record->SetValue(record->FindFieldIndex(u"V"_s), value);
        // Built by hand because Check makes its parser for the data type WST.
        auto checker = DataTypeParser(*Description, u"DPR"_s);
        Configure(*checker);
        checker->InitializePlausibilities(*Rules, PlausiTypeSet(pt_Error));
        checker->CalculateRecordPlausibilities(*record, {});
        const TWClass_Plausibility* rule = checker->Plausibilities()->Plausibility(0);
        EXPECT_EQ(int(rule->PlausiState), int(pstate_Calculated));
        EXPECT_EQ(rule->RecordConditionTrue(), fires) << value.toStdString();
        // The value is put into the message whether or not the rule fires.
        EXPECT_EQ(rule->MessageMacro(), u"Above 17"_s);
    }

    // A table without a depth field gives the token no value to read.
    TWClass_Record* level = AddSample(*Table, u"P1"_s, 2, u"01.01.2020"_s);
    Formulas->FreeAll();
    // Allowing only complete values makes the missing profile value stop the formula, so A stays
    // empty and no number is worked out from a 0.
    AddFormula(u"$%DP_BE:P$*2"_s, u"A"_s)->SetOnlyComplete(true);
    const auto parser = Calculate(*level);
    EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_NotCalculatedOnlyComplete);
    EXPECT_EQ(Value(*level, u"A"_s), QString());
}

// --- Rules ----------------------------------------------------------------------------------------------

TEST_F(MacroParser, RulesFireByTheirMode)
{
    // The record starts without a level; the loop below writes one before each check.
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s);
    AddRule(u"Low [WASSPNN]"_s, u"$WST:WASSPNN$<20"_s, pm_UnPlausible, u"Low $WST:WASSPNN$"_s);
    AddRule(u"Plausible low"_s, u"$WST:WASSPNN$<20"_s, pm_Plausible, u"High"_s);
    struct TCase
    {
        const char16_t* Value;
        bool UnPlausibleFires;
        bool PlausibleFires;
    };
    // Both rules ask whether the level is below 20. For 15 that is true, and the rule for
    // implausible values fires; for 25 it is false, and the rule for plausible values fires.
    for (const TCase& c : {TCase{u"15", true, false}, TCase{u"25", false, true}}) {
        record->SetValue(record->FindFieldIndex(u"WASSPNN"_s), QString::fromUtf16(c.Value));
        const auto parser = Check(*record);
        const TWClass_Plausibility* unPlausible = parser->Plausibilities()->Plausibility(0);
        const TWClass_Plausibility* plausible = parser->Plausibilities()->Plausibility(1);
        EXPECT_EQ(unPlausible->PlausiState, pstate_Calculated);
        EXPECT_EQ(unPlausible->RecordConditionTrue(), c.UnPlausibleFires);
        EXPECT_EQ(plausible->RecordConditionTrue(), c.PlausibleFires);
        // The message shows the value the condition used.
        EXPECT_EQ(unPlausible->MessageMacro(), u"Low "_s + QString::fromUtf16(c.Value));
        // The index is that of the field which the rule's name carries in square brackets.
        EXPECT_EQ(unPlausible->DestFieldIndex, record->FindFieldIndex(u"WASSPNN"_s));
    }
    // The source rules carry no outcome.
    EXPECT_EQ(Rules->Plausibility(0)->MessageMacro(), u"Low $WST:WASSPNN$"_s);
}

TEST_F(MacroParser, AnUnknownFieldIsNeitherPlausibleNorReported)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"WASSPNN"_s, u"15"_s}});
    // Three tokens that cannot be bound: an unknown field, an unknown data type and a name without
    // a data type. The record's 15 would satisfy "<20", so a token bound to it by mistake would
    // bring "Never" into the message.
    AddRule(u"Unknown"_s, u"$WST:NOFIELD$<20"_s, pm_UnPlausible, u"Never"_s);
    AddRule(u"Unknown type"_s, u"$XYZ:WASSPNN$<20"_s, pm_UnPlausible, u"Never"_s);
    AddRule(u"Unbound"_s, u"$NOTHING$<20"_s, pm_UnPlausible, u"Never"_s);
    const auto parser = Check(*record);
    for (qsizetype i = 0; i < parser->Plausibilities()->Count(); ++i)
        EXPECT_EQ(parser->Plausibilities()->Plausibility(i)->PlausiState, pstate_notCalculated) << i;
    TTW_ValidInfo info;
    parser->SetPlausibilityValidInfo(info);
    // A rule that was not calculated leaves the result as it was constructed: valid and without a
    // message.
    EXPECT_TRUE(info.IsValid);
    EXPECT_TRUE(info.ErrorMessage.isEmpty());
}

TEST_F(MacroParser, EmptyParametersAreSkippedUnlessTextTakesPart)
{
    // Field A is left empty on purpose; TXT is the text that takes part in the second rule.
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"TXT"_s, u"x"_s}});
    AddRule(u"Numeric"_s, u"$WST:A$<20"_s, pm_Plausible);
    AddRule(u"With text"_s, u"($WST:A$<20) OR ($WST:TXT$='x')"_s, pm_UnPlausible);
    const auto skipping = Check(*record, tplclcopt_DontCalcEmptyParameters);
    EXPECT_EQ(skipping->Plausibilities()->Plausibility(0)->PlausiState, pstate_notCalculated);
    EXPECT_EQ(skipping->Plausibilities()->Plausibility(1)->PlausiState, pstate_Calculated);
    // 'x' = 'x' alone makes the OR true, however the empty A compares with 20.
    EXPECT_TRUE(skipping->Plausibilities()->Plausibility(1)->RecordConditionTrue());
    // Without the option the numeric rule is decided on the empty value.
    const auto all = Check(*record);
    EXPECT_EQ(all->Plausibilities()->Plausibility(0)->PlausiState, pstate_Calculated);
}

TEST_F(MacroParser, ARuleWithoutMessageFailsTheRecordUnderItsName)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"WASSPNN"_s, u"15"_s}});
    // 15 <= 14 is false, which makes a pm_Plausible rule fire. It has no message, so its name is
    // reported, brackets included.
    AddRule(u"Range [WASSPNN]"_s, u"$WST:WASSPNN$<=14"_s, pm_Plausible);
    const auto parser = Check(*record);
    TTW_ValidInfo info;
    parser->SetPlausibilityValidInfo(info);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, LocalizedString(7491) + u"\r\n\r\nRange [WASSPNN]"_s);
}

TEST_F(MacroParser, FailuresJoinUnderTheTextOfTheirKind)
{
    TWClass_Record* record =
        AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"WASSPNN"_s, u"15"_s}, {u"A"_s, u"3"_s}});
    // With a level of 15 and an A of 3 the first two rules fire; 3 > 5 is false, so the third adds
    // nothing.
    AddRule(u"Low [WASSPNN]"_s, u"$WST:WASSPNN$<20"_s, pm_UnPlausible, u"Level $WST:WASSPNN$"_s);
    AddRule(u"Small [A]"_s, u"$WST:A$<5"_s, pm_UnPlausible, u"A is $WST:A$"_s);
    AddRule(u"Fine [B]"_s, u"$WST:A$>5"_s, pm_UnPlausible, u"Never"_s);
    const auto parser = Check(*record);

    TTW_ValidInfo errors;
    parser->SetPlausibilityValidInfo(errors);
    EXPECT_FALSE(errors.IsValid);
    // One heading for the kind, then the messages in the order of the rules, each set off by a
    // blank line.
    EXPECT_EQ(errors.ErrorMessage, LocalizedString(7491) + u"\r\n\r\nLevel 15\r\n\r\nA is 3"_s);
    // Of several failures the field of the last one remains: A and not WASSPNN.
    EXPECT_EQ(errors.InFieldIndex, record->FindFieldIndex(u"A"_s));

    TTW_ValidInfo warnings;
    // Set by the caller beforehand; it selects the heading for warnings in place of the one for
    // errors.
    warnings.IsWarning = true;
    parser->SetPlausibilityValidInfo(warnings);
    EXPECT_TRUE(warnings.ErrorMessage.startsWith(LocalizedString(3527) + u"\r\n\r\n"_s));
}

TEST_F(MacroParser, AReadOnlyRuleLocksTheRecord)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"TXT"_s, u"CHECKED"_s}});
    // Both rules have the same condition and both fire, so the type alone decides whether the
    // record is locked.
    AddRule(u"Checked"_s, u"$WST:TXT$='CHECKED'"_s, pm_UnPlausible, QString(), pt_RecordReadOnly);
    AddRule(u"Error"_s, u"$WST:TXT$='CHECKED'"_s, pm_UnPlausible);
    EXPECT_TRUE(Check(*record, {}, PlausiTypeSet(pt_RecordReadOnly))->HasPlausibleReadOnlyCondition());
    // The error rule does fire here, but it is not of the read-only type and locks nothing.
    EXPECT_FALSE(Check(*record, {}, PlausiTypeSet(pt_Error))->HasPlausibleReadOnlyCondition());
    // Makes the condition false: a read-only rule locks the record only while it applies.
    record->SetValue(record->FindFieldIndex(u"TXT"_s), u"OPEN"_s);
    EXPECT_FALSE(Check(*record, {}, PlausiTypeSet(pt_RecordReadOnly))->HasPlausibleReadOnlyCondition());
}

// --- Formulas ---------------------------------------------------------------------------------------------

TEST_F(MacroParser, NullClearsTheDestinationUnlessItMayNotOverwrite)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"A"_s, u"5"_s}});
    // "null" as the whole formula means an empty result and not a missing one, so it is written to
    // the destination.
    TWClass_CalcFormula* formula = AddFormula(u"null"_s, u"A"_s);
    auto parser = Calculate(*record);
    EXPECT_EQ(Value(*record, u"A"_s), QString());
    // Clearing a field counts as a calculated field like any other write.
    EXPECT_EQ(parser->CalculatedFields()->Count(), 1);

    record->SetValue(record->FindFieldIndex(u"A"_s), u"5"_s);
    // A is filled again, so without overwriting the formula is worked out but its result is not
    // stored.
    formula->SetOverwrite(false);
    parser = Calculate(*record);
    EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_CalculatedNoOverwrite);
    EXPECT_EQ(Value(*record, u"A"_s), u"5"_s);
}

TEST_F(MacroParser, WritingNeedsOverwriteAndANewNumber)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s,
                                       {{u"A"_s, u"1,50"_s}, {u"B"_s, u"1.5"_s}, {u"CA"_s, u"4"_s}});
    // Set to read so that a write would show up as a changed record state.
    record->SetRecordState(trst_read);
    AddFormula(u"$WST:B$*1"_s, u"A"_s);
    auto parser = Calculate(*record);
    EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_Calculated);
    // The formula gives 1.5, the same number as the stored "1,50". Numbers are compared and not
    // texts, so the field keeps its spelling, and the record is not marked as changed.
    EXPECT_EQ(Value(*record, u"A"_s), u"1,50"_s);
    EXPECT_EQ(record->RecordState(), trst_read);
    EXPECT_EQ(parser->CalculatedFields()->Count(), 0);

    Formulas->FreeAll();
    // Here the result 8 does differ from 1.5, and it is the filled destination that keeps it from
    // being written.
    AddFormula(u"$WST:CA$*2"_s, u"A"_s)->SetOverwrite(false);
    parser = Calculate(*record);
    EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_CalculatedNoOverwrite);
    EXPECT_EQ(Value(*record, u"A"_s), u"1,50"_s);
}

TEST_F(MacroParser, OfTwoLastValidFormulasTheLaterIsWritten)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"CA"_s, u"4"_s}});
    AddFormula(u"$WST:CA$*2"_s, u"A"_s)->SetLastValid(true);
    AddFormula(u"$WST:CA$*3"_s, u"A"_s)->SetLastValid(true);
    // Stands last but cannot be bound, so it does not count as valid and must not displace the
    // formula before it.
    AddFormula(u"$WST:NOFIELD$*5"_s, u"A"_s)->SetLastValid(true);
    const auto parser = Calculate(*record);
    // 4 * 2 = 8 was worked out but gives way to the later 4 * 3 = 12.
    EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_CalculatedNotLastValid);
    EXPECT_EQ(parser->Formulas()->Formula(1)->CalculationState, tfcalcs_Calculated);
    EXPECT_EQ(Value(*record, u"A"_s).toDouble(), 12.0);
}

TEST_F(MacroParser, EventBoundFormulasNeedTheirField)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"CA"_s, u"4"_s}});
    AddFormula(u"$WST:CA$*2"_s, u"A"_s)->SetEventField(u"CA"_s);
    // Without a triggering field, or with a different one, the formula is not even taken into the
    // parser's list.
    EXPECT_EQ(Calculate(*record, -1)->Formulas()->Count(), 0);
    EXPECT_EQ(Calculate(*record, record->FindFieldIndex(u"MG"_s))->Formulas()->Count(), 0);
    // The change of CA is the event the formula waits for, and 4 * 2 = 8 is written.
    Calculate(*record, record->FindFieldIndex(u"CA"_s));
    EXPECT_EQ(Value(*record, u"A"_s).toDouble(), 8.0);
}

TEST_F(MacroParser, SumsOfDetectionLimitsByTheirKind)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s);
    // Both summands lie below their limits, 0.5 and 0.2, so the formula's kind has to decide what
    // their sum is.
    SetBelowLimit(*record, u"CA"_s, u"0.5"_s);
    SetBelowLimit(*record, u"MG"_s, u"0.2"_s);
    struct TCase
    {
        TCalcFormulaDTL Kind;
        double Expected;
    };
    // A negative result again stands for "below the limit": the larger limit gives -0.5, the
    // smaller -0.2. The other two kinds give plain numbers, 0 or the value set on the formula.
    const TCase cases[] = {{tcfdtl_max, -0.5}, {tcfdtl_min, -0.2}, {tcfdtl_zero, 0.0}, {tcfdtl_value, 0.1}};
    for (const TCase& c : cases) {
        Formulas->FreeAll();
        TWClass_CalcFormula* sum = AddFormula(u"$WST:CA$+$WST:MG$"_s, u"A"_s);
        sum->SetDTLType(c.Kind);
        // Set for each kind, though the results show that only tcfdtl_value takes it up.
        sum->SetDetectionLimitValue(u"0.1"_s);
        record->SetValue(record->FindFieldIndex(u"A"_s), QString());
        const auto parser = Calculate(*record);
        EXPECT_EQ(parser->Formulas()->Formula(0)->CalculationState, tfcalcs_Calculated) << c.Kind;
        EXPECT_DOUBLE_EQ(Value(*record, u"A"_s).toDouble(), c.Expected) << c.Kind;
    }
}

TEST_F(MacroParser, ASampleDateDestinationUpdatesTheRegister)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"TXT"_s, u"02.02.2021"_s}});
    AddFormula(u"$WST:A$*2"_s, u"B"_s);
    Calculate(*record);
    // A formula onto an ordinary field leaves the flag as Calculate set it.
    EXPECT_TRUE(SaveOptions.testFlag(msop_WithOutMESREGUpdate));
    TWClass_CalcFormula* date = AddFormula(u"$WST:TXT$"_s, u"SMPDATE"_s);
    // The date has to be taken over as text and not be evaluated as a number.
    date->SetProvideText(true);
    Calculate(*record);
    // The sample date concerns the register too, so the parser removes the flag that would have
    // held back its update.
    EXPECT_FALSE(SaveOptions.testFlag(msop_WithOutMESREGUpdate));
    // Value 4 of a record is the sample date.
    EXPECT_EQ(record->GetValue(4), u"02.02.2021"_s);
}

TEST_F(MacroParser, ADivisionByZeroIsTheFormulasError)
{
    TWClass_Record* record = AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s,
                                       {{u"CA"_s, u"4"_s}, {u"MG"_s, u"0"_s}, {u"A"_s, u"7"_s}});
    AddFormula(u"$WST:CA$/$WST:MG$"_s, u"A"_s);
    AddFormula(u"$WST:CA$*2"_s, u"B"_s);
    const auto parser = Calculate(*record);
    const TWClass_CalcFormula* division = parser->Formulas()->Formula(0);
    // The error is recorded on the formula and not thrown, and the destination keeps its old 7.
    EXPECT_EQ(division->CalculationState, tfcalcs_CalculatedError);
    EXPECT_FALSE(division->CalculationError.isEmpty());
    EXPECT_EQ(Value(*record, u"A"_s), u"7"_s);
    // The next formula is calculated.
    EXPECT_EQ(Value(*record, u"B"_s).toDouble(), 8.0);
}

TEST_F(MacroParser, OneFormulaOverManyRecords)
{
    // Works without the fixture's Configure: a record formula names bare fields, and the field
    // definitions are enough to bind them.
    const auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
    // Binds the tokens once for all the records that follow. NOFIELD is unknown and adds 0, so a
    // CA of 1 gives 1 * 2 + 0 = 2.
    parser->InitializeRecordFormula(u"$CA$*2+$NOFIELD$"_s, *Table->TableStructure()->FieldDefs(), {});
    struct TCase
    {
        const char16_t* CA;
        bool OK;
        double Value;
    };
    // An existing but empty field is treated differently from an unknown one: the formula gives 0
    // and ok turns false.
    for (const TCase& c : {TCase{u"1", true, 2.0}, TCase{u"", false, 0.0}, TCase{u"2.5", true, 5.0}}) {
        TWClass_Record* record =
            AddSample(*Table, u"P1"_s, 1, QString(), {{u"CA"_s, QString::fromUtf16(c.CA)}});
        bool ok = false;
        EXPECT_DOUBLE_EQ(parser->CalculateRecordFormula(*record, ok), c.Value);
        EXPECT_EQ(ok, c.OK);
    }
    bool ok = false;
    TWClass_Record* empty = AddSample(*Table, u"P1"_s, 1, QString());
    // Binds and calculates in one call. Here the option lets the empty CA count as 0, so the
    // result is 1 and ok is true.
    EXPECT_DOUBLE_EQ(EvaluateRecordFormulaOnce(u"$CA$+1"_s, *empty, *Table->TableStructure()->FieldDefs(),
                                               trecfcopt_EmptyValuesToZero, ok),
                     1.0);
    EXPECT_TRUE(ok);
    // Each field name gets its dollar signs, and the operator between them stays.
    EXPECT_EQ(FieldListToMacro(u"CA+MG"_s), u"$CA$+$MG$"_s);
}

// --- Bad input -------------------------------------------------------------------------------------------

TEST_F(MacroParser, BadInputNeverRaises)
{
    TWClass_Record* record =
        AddSample(*Table, u"P1"_s, 1, u"01.01.2020"_s, {{u"CA"_s, u"abc"_s}, {u"MG"_s, u"2"_s}});
    // An unclosed token, a text where a number is needed and an unknown data type: none may throw
    // or put "Never" into the message.
    AddRule(u"Unclosed"_s, u"$WST:CA<20"_s, pm_UnPlausible, u"Never"_s);
    AddRule(u"Text in a number"_s, u"$WST:CA$<20"_s, pm_UnPlausible, u"Never"_s);
    AddRule(u"Missing type"_s, u"$QQQ:CA$<20"_s, pm_UnPlausible, u"Never"_s);
    std::unique_ptr<TWClass_MacroParser> parser;
    ASSERT_NO_THROW(parser = Check(*record));
    TTW_ValidInfo info;
    parser->SetPlausibilityValidInfo(info);
    EXPECT_TRUE(info.ErrorMessage.isEmpty()) << info.ErrorMessage.toStdString();

    AddFormula(u"$WST:CA$*2"_s, u"A"_s);
    // The unknown data type makes this formula incomplete, so it is passed over and does not count
    // as an error; the open bracket in the next one is an error of its own.
    AddFormula(u"$QQQ:F$*2"_s, u"B"_s)->SetOnlyComplete(true);
    AddFormula(u"$WST:MG$*(2"_s, u"B"_s);
    ASSERT_NO_THROW(parser = Calculate(*record));
    EXPECT_EQ(parser->Formulas()->Formula(1)->CalculationState, tfcalcs_NotCalculatedOnlyComplete);
    EXPECT_EQ(parser->Formulas()->Formula(2)->CalculationState, tfcalcs_CalculatedError);
    EXPECT_EQ(Value(*record, u"CA"_s), u"abc"_s);
    // Neither of the two formulas onto B has written anything.
    EXPECT_EQ(Value(*record, u"B"_s), QString());
}

} // namespace MacroParserTest
