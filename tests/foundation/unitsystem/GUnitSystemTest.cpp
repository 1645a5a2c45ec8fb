/*
 * Drives a catalogue of measuring units through lookup, conversion, sorting, validation, listing
 * and saving. Nearly every test builds the same small catalogue of lengths and times and then asks
 * for units by symbol, so the data runs from the collections through the symbol lookup to the
 * rules that define one unit by another. A rule such as 1000*m leads back to a base unit whose
 * rule is its own symbol, and a conversion succeeds when both sides lead to the same base. Units
 * added by hand need BuildUnitDict before they are looked up, whereas a catalogue read by
 * LoadFromBytes answers at once.
 */
#include "UnitSystemTestSupport.h"

#include "BorlexTestSupport.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TUnitConversionProtocol.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GUnitSystemTestDetail {

// Length (m, km, a foot entered in French only) and time (s, h); "ft" is also the French symbol
// of a later unit of time, which must lose to the length unit.
struct TSmallCatalogue
{
    // Member initializers run in declaration order, so System has to stay first, and each unit
    // type has to stand before the units added to it. The raw pointers refer to objects held in
    // the collections of System and are usable only as long as those objects exist.
    std::unique_ptr<TWClass_GUnitSystem> System = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
    TWClass_GUnitSystem_UnitsGroup* Length = AddUnitType(*System, u"Length"_s);
    TWClass_GUnitSystem_Unit* Metre = AddUnit(*Length, u"m"_s, u"m"_s, u"Metre"_s);
    TWClass_GUnitSystem_Unit* Kilometre = AddUnit(*Length, u"km"_s, u"1000*m"_s, u"Kilometre"_s);
    // The symbol goes in as French instead of the default German, which leaves the German slot
    // free for "ft" in the constructor.
    TWClass_GUnitSystem_Unit* Foot = AddUnit(*Length, u"pi"_s, u"0.3048*m"_s, u"Foot"_s, gstr_france);
    TWClass_GUnitSystem_UnitsGroup* Time = AddUnitType(*System, u"Time"_s);
    TWClass_GUnitSystem_Unit* Second = AddUnit(*Time, u"s"_s, u"s"_s, u"Second"_s);
    TWClass_GUnitSystem_Unit* Hour = AddUnit(*Time, u"h"_s, u"3600*s"_s, u"Hour"_s);

    TSmallCatalogue()
    {
        Foot->SymbolLocalizeStrings()->SetString(gstr_german, u"ft"_s);
        Hour->SymbolLocalizeStrings()->SetString(gstr_russian, u"ft"_s);
        Hour->SymbolLocalizeStrings()->SetString(gstr_turkish, u"sa"_s);
        // Comes last so that the lookup also covers the symbols set just above; the initializers
        // have already added all the units by then.
        System->BuildUnitDict();
    }
};

} // namespace GUnitSystemTestDetail

using namespace GUnitSystemTestDetail;

TEST(GUnitSystem, EmptySystem)
{
    const auto system = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
    EXPECT_FALSE(system->HasUnitDefinitions());
    EXPECT_EQ(system->Version(), 1u);
    EXPECT_EQ(system->FindUnit(u"m"_s), nullptr);
}

TEST(GUnitSystem, SymbolsInAnyLanguageTheFirstUnitWinning)
{
    TSmallCatalogue c;
    EXPECT_EQ(c.System->FindUnit(u"km"_s), c.Kilometre);
    // Entered only in French.
    EXPECT_EQ(c.System->FindUnit(u"pi"_s), c.Foot);
    // German symbol of a length unit, Russian symbol of a later time unit.
    EXPECT_EQ(c.System->FindUnit(u"ft"_s), c.Foot);
    EXPECT_EQ(c.System->FindUnit(u"sa"_s), c.Hour);
    // Symbols match by exact case, so "KM" does not find "km".
    EXPECT_EQ(c.System->FindUnit(u"KM"_s), nullptr);
    EXPECT_EQ(c.System->FindUnit(QString()), nullptr);

    QString rule;
    EXPECT_TRUE(c.System->ExistsRule(u"km"_s, rule));
    // The rule comes back as it was entered, not reduced to a number.
    EXPECT_EQ(rule, u"1000*m"_s);
    EXPECT_FALSE(c.System->ExistsRule(u"mile"_s, rule));
    EXPECT_TRUE(c.System->ExistsSymbol(u"s"_s));

    // The symbol may be in any language here too: the Turkish "sa" leads to Hour and from there to
    // its unit type.
    EXPECT_EQ(c.System->GetUnitsGroup(u"sa"_s), c.Time);
    EXPECT_EQ(c.System->GetUnitsGroupName(u"km"_s), u"Length"_s);
    EXPECT_EQ(c.System->GetUnitsGroupName(u"mile"_s), QString());
}

TEST(GUnitSystem, SearchSymbolFindsGermanThenRussianSymbolsOnly)
{
    TSmallCatalogue c;
    const TWClass_GUnitSystem_UnitsGroups* groups = c.System->GetUnitGroups();
    // SearchSymbol is narrower than FindUnit: the French "pi" and the Turkish "sa", both found by
    // FindUnit in the test above, give null here.
    EXPECT_EQ(groups->SearchSymbol(u"km"_s), c.Kilometre);
    EXPECT_EQ(groups->SearchSymbol(u"pi"_s), nullptr); // French
    EXPECT_EQ(groups->SearchSymbol(u"sa"_s), nullptr); // Turkish
    // Asked within Time alone, "ft" reaches Hour through its Russian symbol. Asked over all unit
    // types, the same text gives Foot, which stands in the earlier type and has it as its German
    // symbol.
    EXPECT_EQ(c.Time->Units()->SearchSymbol(u"ft"_s), c.Hour);
    EXPECT_EQ(groups->SearchSymbol(u"ft"_s), c.Foot);
    EXPECT_EQ(groups->SearchSymbol(QString()), nullptr);
}

TEST(GUnitSystem, NamesAndSymbolsByLanguage)
{
    TSmallCatalogue c;
    c.Kilometre->NameLocalizeStrings()->SetString(gstr_german, u"Kilometer"_s);
    EXPECT_EQ(c.System->GetUnitSymbolLongname(u"km"_s, gstr_german), u"Kilometer"_s);
    // A language without a name of its own falls back to the English one, and so does the
    // automatic language.
    EXPECT_EQ(c.System->GetUnitSymbolLongname(u"km"_s, gstr_italian), u"Kilometre"_s);
    EXPECT_EQ(c.System->GetUnitSymbolLongname(u"km"_s, gstr_automatic), u"Kilometre"_s);
    // The symbol that finds the unit and the language of the answer are independent: the French
    // "pi" finds Foot, which then answers with its German symbol.
    EXPECT_EQ(c.System->GetUnitSymbolShortname(u"pi"_s, gstr_german), u"ft"_s);
    EXPECT_EQ(c.System->GetUnitSymbolShortname(u"pi"_s, gstr_france), u"pi"_s);
    EXPECT_EQ(c.System->GetUnitSymbolShortname(u"mile"_s, gstr_german), QString());

    // By the resource language of a translation type.
    const TTranslationTypeLanguageHook previous =
        SetTranslationTypeLanguageHook([](int32_t id) { return id == 7 ? gstr_france : gstr_german; });
    // The int32_t argument selects the overloads that take a translation type id. The hook turns 7
    // into French and any other id, such as 99, into German.
    EXPECT_EQ(c.System->GetUnitSymbolShortname(u"ft"_s, int32_t{7}), u"pi"_s);
    EXPECT_EQ(c.System->GetUnitSymbolShortname(u"ft"_s, int32_t{99}), u"ft"_s);
    EXPECT_EQ(c.System->GetUnitSymbolLongname(u"km"_s, int32_t{99}), u"Kilometer"_s);
    // The hook outlives this test, so the previous one is put back for whatever runs next. The
    // checks before it are EXPECT, which do not leave the function on failure, so this line is
    // still reached.
    SetTranslationTypeLanguageHook(previous);

    // A unit without name.
    c.Hour->NameLocalizeStrings()->SetString(gstr_english, QString());
    // Hour has a name in English only, so once that is emptied the caption comes from text 3469,
    // which this scope supplies.
    TTextTableScope texts({{3469, u"not defined"_s}});
    EXPECT_EQ(c.Hour->GetUserClassName(), u"not defined"_s);
}

TEST(GUnitSystem, ListsOfSymbols)
{
    TSmallCatalogue c;
    // The old entry shows that the call replaces the content of the list: two entries are expected
    // afterwards, not three. An unknown symbol likewise leaves the list empty.
    QStringList list{u"old"_s};
    c.System->GetUnitsGroupUnitList(u"h"_s, list);
    // Units are listed in the order of the collection.
    QStringList expected;
    c.Time->GetSymbolsAsList(expected);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(list.size(), 2);
    c.System->GetUnitsGroupUnitList(u"mile"_s, list);
    EXPECT_TRUE(list.isEmpty());

    QStringList found;
    // The search looks at symbols, not names: Metre and Kilometre have a "t" in their names and
    // are still not listed. Each hit adds three entries, the unit type, the unit and the matching
    // symbol, so two hits give six.
    c.System->FindUnits(u"t"_s, found);
    EXPECT_EQ(found, QStringList({u"Length"_s, u"Foot"_s, u"ft"_s, u"Time"_s, u"Hour"_s, u"ft"_s}));
}

TEST(GUnitSystem, ConvertValuesAndTexts)
{
    TSmallCatalogue c;
    double value = -1.0;
    // The third argument receives the result and the last one is the input: 2.5 km * 1000 = 2500
    // m.
    EXPECT_TRUE(c.System->Convert(u"km"_s, u"m"_s, value, 2.5));
    EXPECT_DOUBLE_EQ(value, 2500.0);
    EXPECT_TRUE(c.System->Convert(u"pi"_s, u"pi"_s, value, 12.25));
    // Compared exactly, because converting a unit to itself must not bring in any rounding.
    EXPECT_EQ(value, 12.25);
    // A compound expression.
    EXPECT_TRUE(c.System->Convert(u"km/h"_s, u"m/s"_s, value, 36.0));
    // 36 km/h is 36 * 1000 / 3600 = 10 m/s; the expressions are worked out from the rules of km
    // and h, since no unit with such a symbol exists.
    EXPECT_DOUBLE_EQ(value, 10.0);

    value = -1.0;
    // Three ways to fail: a length into a time, an empty target and an unknown symbol. In each the
    // result variable keeps its -1.
    EXPECT_FALSE(c.System->Convert(u"km"_s, u"h"_s, value, 2.5));
    EXPECT_FALSE(c.System->Convert(u"km"_s, QString(), value, 2.5));
    EXPECT_FALSE(c.System->Convert(u"km"_s, u"mile"_s, value, 2.5));
    EXPECT_EQ(value, -1.0);

    QString text = u"7,5"_s;
    // The text overload accepts a decimal comma: 0.5 h * 3600 = 1800 s.
    EXPECT_TRUE(c.System->Convert(u"h"_s, u"s"_s, text, u"0,5"_s));
    EXPECT_EQ(text, u"1800"_s);
    // Not converted: the target text is rewritten all the same.
    text = u"7,5"_s;
    EXPECT_FALSE(c.System->Convert(u"h"_s, u"m"_s, text, u"0,5"_s));
    // The result is the old target value 7.5 with its comma turned into a point, not the source
    // value 0.5. This differs from the overload for doubles, which leaves its target alone.
    EXPECT_EQ(text, u"7.5"_s);

    TUnitConversionProtocol protocol;
    // Starts as true so that the check below proves that the call itself sets it to false.
    bool found = true;
    EXPECT_EQ(c.System->GetConversionFactor(QString(), u"m"_s, protocol, found), nullptr);
    EXPECT_FALSE(found);
    EXPECT_EQ(c.System->GetConversionFactor(u"h"_s, u"m"_s, protocol, found), nullptr);
    EXPECT_FALSE(found);
    EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedConverting);
    const std::unique_ptr<TAffineConstant> factor =
        c.System->GetConversionFactor(u"m"_s, u"km"_s, protocol, found);
    ASSERT_NE(factor, nullptr);
    EXPECT_TRUE(found);
    // One metre is 1/1000 km, so the rule of km is applied in reverse. The caller owns the
    // returned constant.
    EXPECT_DOUBLE_EQ(factor->Factor(), 0.001);
    EXPECT_EQ(factor->Offset(), 0.0);

    EXPECT_TRUE(c.System->IsConvertable(u"ft"_s, u"km"_s));
    EXPECT_FALSE(c.System->IsConvertable(u"ft"_s, QString()));
}

TEST(GUnitSystem, RuleCycleInAFileEndsInAnError)
{
    TSmallCatalogue c;
    // Each rule refers to the other unit, so following them never arrives at a base unit such as
    // m.
    AddUnit(*c.Length, u"ping"_s, u"2*pong"_s, u"Ping"_s);
    AddUnit(*c.Length, u"pong"_s, u"0.5*ping"_s, u"Pong"_s);
    auto system = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
    // The loaded copy is used without a call to BuildUnitDict, as loading already makes its
    // symbols known.
    system->LoadFromBytes(c.System->SaveToBytes());

    TUnitConversionProtocol protocol;
    bool found = true;
    // An error number of 0 means that nothing was raised; the cycle is reported through the
    // protocol instead.
    EXPECT_EQ(ErrorNumberOf([&] { system->GetConversionFactor(u"ping"_s, u"m"_s, protocol, found); }), 0);
    EXPECT_EQ(protocol.Code, TUnitConversionResult::InternalError);
    // Either unit may be the one at which the cycle is noticed, so both names are accepted.
    EXPECT_TRUE(protocol.Term == u"ping"_s || protocol.Term == u"pong"_s) << protocol.Term.toStdString();
    double value = 0.0;
    EXPECT_EQ(ErrorNumberOf([&] { system->Convert(u"m"_s, u"pong"_s, value, 1.0); }), 0);
    // Only the return without an error matters here; the answer itself is left open.
    EXPECT_EQ(ErrorNumberOf([&] { system->IsConvertable(u"ping"_s, u"ping"_s); }), 0);
    // The rest of the catalogue still converts.
    EXPECT_TRUE(system->Convert(u"km"_s, u"m"_s, value, 1.0));
    EXPECT_EQ(value, 1000.0);
}

TEST(GUnitSystem, LookUpNeverReachesARemovedUnit)
{
    TSmallCatalogue c;
    ASSERT_EQ(c.System->FindUnit(u"km"_s), c.Kilometre);
    // Kilometre is destroyed here, so c.Kilometre must not be dereferenced from now on. The lookup
    // has to notice the removal by itself, as BuildUnitDict is not called again.
    c.Length->Units()->FreeCollectionItem(c.Kilometre);
    EXPECT_EQ(c.System->FindUnit(u"km"_s), nullptr);
    EXPECT_EQ(c.System->FindUnit(u"pi"_s), c.Foot);

    // A whole unit type gone and the rest reordered.
    c.System->GetUnitGroups()->FreeCollectionItem(c.Length);
    EXPECT_EQ(c.System->FindUnit(u"m"_s), nullptr);
    EXPECT_EQ(c.System->FindUnit(u"h"_s), c.Hour);
    double value = 0.0;
    // Even m to m fails, because Metre went with its unit type and the symbol is no longer known.
    EXPECT_FALSE(c.System->Convert(u"m"_s, u"m"_s, value, 1.0));
}

TEST(GUnitSystem, UnitsAreSortedWhenLoadedAndByDoSort)
{
    TSmallCatalogue c;
    AddUnitType(*c.System, u"Area"_s);
    AddUnit(*c.System->GetUnitGroups()->Group(2), u"m2"_s, u"m^2"_s, u"Square metre"_s);
    // Flattens a catalogue into one list in its current order; the colon marks the names of unit
    // types, so one comparison checks both levels.
    auto sortedNames = [](const TWClass_GUnitSystem& system) {
        QStringList names;
        const TWClass_GUnitSystem_UnitsGroups* groups = system.GetUnitGroups();
        for (qsizetype g = 0; g < groups->GroupCount(); ++g) {
            names.append(groups->Group(g)->GetUserClassName() + u':');
            for (qsizetype u = 0; u < groups->Group(g)->Units()->UnitCount(); ++u)
                names.append(groups->Group(g)->Units()->Unit(u)->GetUserClassName());
        }
        return names;
    };
    // Loading sorts the units of each type; the types keep their order.
    auto loaded = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
    loaded->LoadFromBytes(c.System->SaveToBytes());
    EXPECT_EQ(sortedNames(*loaded),
              QStringList({u"Length:"_s, u"Foot"_s, u"Kilometre"_s, u"Metre"_s, u"Time:"_s, u"Hour"_s,
                           u"Second"_s, u"Area:"_s, u"Square metre"_s}));
    EXPECT_EQ(loaded->FindUnit(u"ft"_s)->GetUserClassName(), u"Foot"_s);

    // Unlike loading, DoSort orders the unit types as well, which moves Area from the end to the
    // front.
    c.System->DoSort();
    EXPECT_EQ(sortedNames(*c.System),
              QStringList({u"Area:"_s, u"Square metre"_s, u"Length:"_s, u"Foot"_s, u"Kilometre"_s, u"Metre"_s,
                           u"Time:"_s, u"Hour"_s, u"Second"_s}));
    // The first unit with a symbol wins by catalogue order, which sorting has changed.
    EXPECT_EQ(c.System->FindUnit(u"km"_s), c.Kilometre);
}

TEST(GUnitSystem, UnitValidity)
{
    TSmallCatalogue c;
    TTW_ValidInfo valid;
    EXPECT_TRUE(c.System->CheckClassValid(valid, true));

    struct Case
    {
        const char16_t* germanSymbol;
        const char16_t* rule;
        bool valid;
    };
    const Case cases[] = {{u"x", u"2*m", true}, {u"x", u"", false}, {u"", u"2*m", false}};
    for (const Case& test : cases) {
        auto unit = TW_Borlex::CreateRoot<TWClass_GUnitSystem_Unit>();
        // Each case has an English symbol, so the third one shows that it does not make up for an
        // empty German symbol.
        unit->SymbolLocalizeStrings()->SetString(gstr_english, u"y"_s);
        unit->SymbolLocalizeStrings()->SetString(gstr_german, QString::fromUtf16(test.germanSymbol));
        unit->SetExpression(QString::fromUtf16(test.rule));
        TTW_ValidInfo info;
        EXPECT_EQ(unit->ClassIsValid(info), test.valid);
        EXPECT_EQ(info.ErrorNumber, test.valid ? 0 : 1035);
        EXPECT_EQ(info.InvalidClass, test.valid ? nullptr : unit.get());
    }
}

TEST(GUnitSystem, UnitTree)
{
    TSmallCatalogue c;
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    c.System->BuildUnitTree(*tree);
    const TWClass_BorlexTreeNodes* types = tree->Items();
    ASSERT_EQ(types->Count(), 2);
    const TWClass_BorlexTreeNode* length = types->Node(0);
    EXPECT_EQ(length->Text(), u"Length"_s);
    // Data points at the object in the catalogue itself, so the catalogue has to outlive any use
    // of it through the tree.
    EXPECT_EQ(length->Data(), c.Length);
    EXPECT_EQ(length->NodeImage(), 509);
    ASSERT_EQ(length->Items()->Count(), 3);
    // Units keep the order in which they were added, as nothing has sorted them here: Metre,
    // Kilometre, Foot.
    const TWClass_BorlexTreeNode* kilometre = length->Items()->Node(1);
    EXPECT_EQ(kilometre->Text(), u"Kilometre   [km]"_s);
    EXPECT_EQ(kilometre->Data(), c.Kilometre);
    EXPECT_EQ(kilometre->NodeImage(), 205);
}

TEST(GUnitSystem, DiagnosticListing)
{
    TSmallCatalogue c;
    AddUnitType(*c.System, u"Current"_s);
    AddUnit(*c.System->GetUnitGroups()->Group(2), u"A"_s, u"A"_s, u"Ampere"_s);
    // A rule that refers to its own unit can never be resolved, which yields the FAILED lines of
    // the listing.
    AddUnit(*c.Time, u"loop"_s, u"2*loop"_s, u"Loop"_s);
    c.System->BuildUnitDict();
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"UnitsTest.csv"_s);
    c.System->Test_UnitsToFile(fileName);
    const QStringList lines = QString::fromUtf8(UnitTestFileBytes(fileName)).split(u'\n', Qt::SkipEmptyParts);
    // 3 * 2 ordered pairs of lengths, 3 * 2 of times, one line for the single current unit.
    ASSERT_EQ(lines.size(), 13);
    // A line holds the unit type, symbol and rule of the source, symbol and rule of the target,
    // and the factor. The factor is formatted by the same local function as in the listing, so the
    // test does not depend on the decimal separator.
    EXPECT_TRUE(lines.contains(u"Length;km;1000*m;m;m;"_s + Ext_FloatToStrLocal(1000)));
    EXPECT_TRUE(lines.contains(u"Length;m;m;km;1000*m;"_s + Ext_FloatToStrLocal(0.001)));
    EXPECT_TRUE(lines.contains(u"Time;h;3600*s;loop;2*loop;FAILED"_s));
    // A type with a single unit has nothing to pair with, so the target and factor fields stay
    // empty.
    EXPECT_EQ(lines.last(), u"Current;A;A;;;"_s);
}

TEST(GUnitSystem, CatalogueRoundTrip)
{
    TSmallCatalogue c;
    c.System->SetVersion(3);
    // Loading sorts the units of each type. Without sorting first, the loaded catalogue would be
    // in another order than the saved one, and the comparison of the bytes below would fail.
    c.System->DoSort();
    const QByteArray bytes = c.System->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
    loaded->LoadFromBytes(bytes);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(c.System.get()));
    EXPECT_EQ(loaded->SaveToBytes(), bytes);
    EXPECT_EQ(loaded->Version(), 3u);
    EXPECT_EQ(loaded->FindUnit(u"pi"_s)->GetUserClassName(), u"Foot"_s);
}
