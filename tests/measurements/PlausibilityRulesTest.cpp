/*
 * Tests plausibility rules one by one, as collections and as text files. A rule pairs a formula
 * with a mode that says whether a true formula means a good or a bad record, and it fires only
 * once it has been calculated. The collection tests cover refusals, queries by type, copying and
 * the data types and variables a rule uses. The file tests write exact bytes to a temporary folder
 * and compare the imported rules, including encodings, repeated names and texts that must be
 * refused as a whole.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TWFrame_PlausibilityReport.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Plausibility.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace PlausibilityRulesTest {

// Gives one line per rule made of name, formula and message, the three parts the text file can
// hold. Type, mode and the enabled flag don't show up here and need checks of their own.
QStringList RuleLines(const TWClass_Plausibilities& rules)
{
    QStringList lines;
    for (qsizetype i = 0; i < rules.Count(); ++i) {
        const TWClass_Plausibility* rule = rules.Plausibility(i);
        lines.append(rule->Name() + u'|' + rule->Formula() + u'|' + rule->MessageMacro());
    }
    return lines;
}

TEST(Plausibility, ANewRuleIsAnEnabledErrorOfImplausibleRecords)
{
    auto rule = TW_Borlex::CreateRoot<TWClass_Plausibility>();
    EXPECT_EQ(rule->Name(), LocalizedString(1042));
    EXPECT_EQ(rule->PlausiType(), pt_Error);
    EXPECT_EQ(rule->PlausiMode(), pm_UnPlausible);
    EXPECT_TRUE(rule->PlausiEnabled());
    EXPECT_EQ(rule->DestFieldIndex, -1);
    EXPECT_TRUE(rule->IsPlausible);
    EXPECT_EQ(rule->PlausiState, pstate_notCalculated);
    // A new rule counts as plausible and as not yet calculated, and either of these alone keeps it
    // from firing.
    EXPECT_FALSE(rule->RecordConditionTrue());
}

TEST(Plausibility, ConditionReadingByMode)
{
    auto rule = TW_Borlex::CreateRoot<TWClass_Plausibility>();
    struct TCase
    {
        TPlausiMode Mode;
        bool ConditionTrue;
        bool Plausible;
    };
    // The mode decides how a true formula is read: under pm_UnPlausible it describes a bad record,
    // under pm_Plausible a good one.
    const TCase cases[] = {
        {pm_UnPlausible, true, false},
        {pm_UnPlausible, false, true},
        {pm_Plausible, true, true},
        {pm_Plausible, false, false},
    };
    for (const TCase& c : cases) {
        rule->SetPlausiMode(c.Mode);
        EXPECT_EQ(rule->IsPlausibleCondition(c.ConditionTrue), c.Plausible);
        // Only an evaluated rule fires.
        rule->IsPlausible = rule->IsPlausibleCondition(c.ConditionTrue);
        for (const TPlausiState state : {pstate_notCalculated, pstate_Calculated, pstate_CalcException}) {
            rule->PlausiState = state;
            // A formula that failed with an exception never fires, whatever IsPlausible says. For
            // example, pm_UnPlausible with a true condition fires in pstate_Calculated only.
            EXPECT_EQ(rule->RecordConditionTrue(), state == pstate_Calculated && !c.Plausible);
        }
    }
}

TEST(Plausibility, MacroVariablesAndDataTypes)
{
    auto rule = TW_Borlex::CreateRoot<TWClass_Plausibility>();
    rule->SetFormula(u"($WAN:PH$>=0) AND ($WAN:PH$<=14) AND $GWS:GWDEPTH$>$LOCREG.ZCOORDB$"_s);
    rule->SetMessageMacro(u"pH $WAN:PH$ at $%NOW$"_s);
    // Variables are collected from formula and message together, sorted and without repeats:
    // WAN:PH occurs three times but is listed once.
    EXPECT_EQ(rule->MacroVariables().ToQStringList(),
              (QStringList{u"%NOW"_s, u"GWS:GWDEPTH"_s, u"LOCREG.ZCOORDB"_s, u"WAN:PH"_s}));
    TBorlexStringList used;
    rule->GetUsedDatTypes(used);
    // Data types are the parts before a colon, in the order they first appear and not sorted.
    // LOCREG.ZCOORDB has a point instead and so names none.
    EXPECT_EQ(used.ToQStringList(), (QStringList{u"WAN"_s, u"GWS"_s}));
}

TEST(Plausibilities, ValidityQueriesAndCopies)
{
    auto rules = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    TWClass_Plausibility* error = rules->AddPlausibility(u"Low [A]"_s, u"$CHE:A$<1"_s);
    TWClass_Plausibility* message = rules->AddPlausibility(u"High"_s, u"$GWS:B$>9"_s, u"B $GWS:B$"_s);
    message->SetPlausiType(pt_Message);
    TWClass_Plausibility* lock = rules->AddPlausibility(u"Lock"_s, u"$C$=1"_s);
    lock->SetPlausiType(pt_RecordReadOnly);
    // Switched off at first, to show below that a disabled rule doesn't count as a read-only
    // condition until it is enabled.
    lock->SetPlausiEnabled(false);

    EXPECT_EQ(RefusalOf(*error), 0);
    // Names must differ by more than case, so this one clashes with Low [A]. Each fault is
    // corrected before the next is made, so that only one can cause the refusal.
    message->SetName(u"low [a]"_s);
    EXPECT_EQ(RefusalOf(*message), 1644);
    message->SetName(QString());
    EXPECT_EQ(RefusalOf(*message), 7042);
    message->SetName(u"High"_s);
    message->SetFormula(QString());
    EXPECT_EQ(RefusalOf(*message), 6065);
    message->SetFormula(u"$GWS:B$>9"_s);

    EXPECT_TRUE(rules->HasActivePlausi());
    EXPECT_TRUE(rules->HasValidationConditions());
    EXPECT_FALSE(rules->HasReadOnlyConditions());
    lock->SetPlausiEnabled(true);
    EXPECT_TRUE(rules->HasReadOnlyConditions());
    EXPECT_TRUE(rules->HasPlausibilitiesTypes(pt_Message));
    // The count matches Low [A] and Lock and respects case, so a small l finds nothing.
    EXPECT_EQ(rules->CountPlausibility(u"L"_s), 2);
    EXPECT_EQ(rules->CountPlausibility(u"l"_s), 0);

    auto copies = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    // This entry must be gone after the copy, which shows that the target is emptied first and not
    // added to.
    copies->AddPlausibility(u"old"_s, u"1"_s);
    rules->GetPlausibilities(*copies, PlausiTypeSet(pt_Error) | PlausiTypeSet(pt_RecordReadOnly));
    EXPECT_EQ(RuleLines(*copies), (QStringList{u"Low [A]|$CHE:A$<1|"_s, u"Lock|$C$=1|"_s}));
    // A type set of 0 means no filter, so all three rules are copied. The count is 3 and not 5
    // because the two earlier copies are replaced.
    rules->GetPlausibilities(*copies, 0);
    EXPECT_EQ(copies->Count(), 3);

    TBorlexStringList used;
    used.Add(u"KEEP"_s);
    // Two similar names, two behaviours: this call adds to the list and leaves KEEP in it, while
    // GetUsedDatTypes below empties the list first.
    rules->GetUsedDataTypes(used);
    EXPECT_EQ(used.ToQStringList(), (QStringList{u"KEEP"_s, u"CHE"_s, u"GWS"_s}));
    rules->GetUsedDatTypes(used);
    EXPECT_EQ(used.ToQStringList(), (QStringList{u"CHE"_s, u"GWS"_s}));
    TBorlexStringList variables;
    rules->CalcAllMacroVariables(variables);
    // For the whole collection the variables follow the order of the rules and are not sorted, in
    // contrast to those of a single rule.
    EXPECT_EQ(variables.ToQStringList(), (QStringList{u"CHE:A"_s, u"GWS:B"_s, u"C"_s}));
}

TEST(Plausibilities, RulesOfADataTypeAndOfAReport)
{
    auto description = SampleDescription();
    TWClass_Plausibility* rule =
        description->DATATYPE_ROOT_FindDataType(u"CHE"_s)->Plausibilities()->AddPlausibility(
            u"pH"_s, u"$CHE:PH$>14"_s);
    // The rule was added to the collection of a data type, and that place makes it a data type
    // rule and not a report rule.
    EXPECT_TRUE(rule->IsDataType());
    EXPECT_FALSE(rule->IsReportPlausibility());
    EXPECT_EQ(&rule->GetFrameClass(nullptr), &TWClass_Plausibility::StaticClass());
    EXPECT_EQ(rule->GetFrameInfoHandler(), rule);
}

// Gives each test its own folder, so no file from another test can be read by mistake; the folder
// is deleted with the fixture.
class RuleFile : public ::testing::Test
{
protected:
    QString FileName() const { return Dir.filePath(u"rules.txt"_s); }
    QTemporaryDir Dir;
};

TEST_F(RuleFile, ExportAndImportNumberTheNamesAlreadyThere)
{
    auto source = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    TWClass_Plausibility* a = source->AddPlausibility(u"A"_s, u"$X$>1"_s, u"X is $X$"_s);
    // Type, mode and flag are all set away from their defaults, so that the import below can show
    // they are lost on the way through the file.
    a->SetPlausiType(pt_Message);
    a->SetPlausiMode(pm_Plausible);
    a->SetPlausiEnabled(false);
    source->AddPlausibility(u"Low level [WASSPNN]"_s, u"$WST:WASSPNN$<20"_s);
    // Without a formula only the name line is written, so this message doesn't reach the file.
    source->AddPlausibility(u"No condition"_s, QString(), u"lost"_s);
    source->ExportPlausis(FileName());
    // Compared byte by byte, which fixes the UTF-8 mark, the line ends and the separator that is
    // written even if the message is empty.
    EXPECT_EQ(ReadFileBytes(FileName()),
              QByteArray("\xEF\xBB\xBF[PLAUSIBILITIES]\r\n[A]\r\n$X$>1|X is $X$\r\n[Low level [WASSPNN]]\r\n"
                         "$WST:WASSPNN$<20|\r\n[No condition]\r\n"));

    auto destination = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    destination->AddPlausibility(u"A"_s, u"1"_s);
    // A and A (2) are both taken, so the imported A has to move on to A (3). Names without a clash
    // are kept, including their own inner brackets.
    destination->AddPlausibility(u"A (2)"_s, u"2"_s);
    destination->ImportPlausis(FileName());
    EXPECT_EQ(RuleLines(*destination),
              (QStringList{u"A|1|"_s, u"A (2)|2|"_s, u"A (3)|$X$>1|X is $X$"_s,
                           u"Low level [WASSPNN]|$WST:WASSPNN$<20|"_s, u"No condition||"_s}));
    // Type, mode and the enabled flag are not in the text: the imported rule has the defaults.
    EXPECT_EQ(destination->Plausibility(2)->PlausiType(), pt_Error);
    EXPECT_EQ(destination->Plausibility(2)->PlausiMode(), pm_UnPlausible);
    EXPECT_TRUE(destination->Plausibility(2)->PlausiEnabled());
}

TEST_F(RuleFile, LinesOfTheText)
{
    struct TCase
    {
        const char* Bytes;
        QStringList Rules;
    };
    // Only the first two parts of a line count. If a rule has several lines, the last one replaces
    // formula and message completely, so an empty line clears both. A header in lower case isn't
    // recognised, and the import then yields no rules but also no error.
    const TCase cases[] = {
        {"[PLAUSIBILITIES]\r\n[R]\r\nc|m|x\r\n", {u"R|c|m"_s}},
        {"[PLAUSIBILITIES]\r\n[R]\r\nfirst|one\r\nsecond\r\n", {u"R|second|"_s}},
        {"[PLAUSIBILITIES]\r\n[R]\r\nc|m\r\n\r\n", {u"R||"_s}},
        {"[PLAUSIBILITIES]\n[R]\n[S]\nc\n", {u"R||"_s, u"S|c|"_s}},
        {"[plausibilities]\r\n[R]\r\nc\r\n", {}},
        {"[PLAUSIBILITIES]\r\n", {}},
        {"", {}},
        // No byte-order mark: Windows-1252.
        {"[PLAUSIBILITIES]\r\n[Gr\xE4nze]\r\n$A$>1|\xE4\r\n", {u"Gränze|$A$>1|ä"_s}},
        {"\xEF\xBB\xBF[PLAUSIBILITIES]\r\n[Grenzwert \xC3\xBC]\r\n", {u"Grenzwert ü||"_s}},
    };
    for (const TCase& c : cases) {
        // Written as raw bytes, since the encoding and the line ends are themselves part of what
        // is tested.
        WriteFileBytes(FileName(), QByteArray(c.Bytes));
        auto rules = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
        rules->ImportPlausis(FileName());
        EXPECT_EQ(RuleLines(*rules), c.Rules) << c.Bytes;
    }
}

TEST_F(RuleFile, BadTextsAreRefusedAndChangeNothing)
{
    auto rules = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    rules->AddPlausibility(u"Kept"_s, u"$A$"_s);
    // Taken before any import, so that each refused text can be compared with the untouched state.
    const QStringList before = RuleLines(*rules);
    struct TCase
    {
        QByteArray Bytes;
        uint16_t Error;
    };
    // In the first text a condition stands before any rule name. The [A] after it must not be
    // imported either, as a text is taken over completely or not at all.
    const TCase cases[] = {
        {QByteArray("[PLAUSIBILITIES]\r\n$A$>1|m\r\n[A]\r\n"), 7537},
        // Marked as UTF-8 but holding bytes that are no UTF-8.
        {QByteArray("\xEF\xBB\xBF[PLAUSIBILITIES]\r\n[\xFF\xFE]\r\n"), 0},
    };
    for (const TCase& c : cases) {
        WriteFileBytes(FileName(), c.Bytes);
        try {
            rules->ImportPlausis(FileName());
            // Reached only if the import didn't throw; without it an accepted bad text would pass
            // unnoticed.
            ADD_FAILURE() << "not refused: " << c.Bytes.constData();
        } catch (const EBorlexError& e) {
            // Bad encoding has no number of its own and reports 0, so the last error text, which
            // names the file, is checked as well.
            EXPECT_EQ(e.WDError(), c.Error);
            EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(1044, {FileName()}));
        }
        EXPECT_EQ(RuleLines(*rules), before);
    }
    // A missing file as well.
    EXPECT_EQ(ErrorNumberOf([&] { rules->ImportPlausis(Dir.filePath(u"missing.txt"_s)); }), 0);
    EXPECT_EQ(RuleLines(*rules), before);
}

} // namespace PlausibilityRulesTest
