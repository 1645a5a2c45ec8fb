// The value of an input property: its default made explicit, the numeric definition of its unit,
// the variations it asks for, its number lists, the switch of the unit system, the input the
// editor shows and the chosen pick items.
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "measurements/model/inputproperties/IBorlexAnalysisConfiguration.h"
#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumerics.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TInputPropertyVariationType;
using enum TPropertyValueInputType;

namespace InputPropertyValueTest {

// Reads the shown names of a collection in order, so that pick items can be compared with a plain
// list of texts. It works through the base class and so does not depend on the kind of item.
QStringList Names(const TW_Borlex& items)
{
    QStringList names;
    for (qsizetype i = 0; i < items.Count(); ++i)
        names.append(items.CollectionItemClass(i)->GetUserClassName());
    return names;
}

// SU: 2 decimals, default 2.5 in kPa for the system "kN", 0.25 in MPa for "MN".
class InputPropertyValue : public ::testing::Test
{
protected:
    InputPropertyValue()
    {
        // The property belongs to the collection; Su is a plain pointer to it and stays usable as
        // long as Properties lives.
        Su = Properties->AddClassToCollection<TWClass_InputProperty>();
        Su->SetMacroName(u"SU"_s);
        Su->SetDescription(u"Undrained shear strength"_s);
        TWClass_InputPropertyNumeric* main = Su->NumericDefinitions();
        main->SetDecimals(2);
        main->SetDefaultValue(2.5);
        // The unit is given twice, as text and as GUID. The GUID needs a configuration that knows
        // it; without one the text "kPa" is what gets shown.
        main->SetPropertyUnit(u"kPa"_s);
        main->SetPropertyUnitGUID(u"{unit-kpa}"_s);
        main->SetPropertyUnitSystemGUIDs(u"{system-kn}"_s);
        // The second definition differs from the main one in decimals, default, value list and
        // unit, so a test can tell from any of them which definition is in use.
        auto* mpa = Su->NumericsDefinitions()->AddClassToCollection<TWClass_InputPropertyNumeric>();
        mpa->SetDecimals(3);
        mpa->SetDefaultValue(0.25);
        mpa->SetDefaultValueList(u"0.1,0.2"_s);
        mpa->SetPropertyUnitGUID(u"{unit-mpa}"_s);
        mpa->SetPropertyUnitSystemGUIDs(u"{system-mn}"_s);
    }
    // Creates a value and binds it to the property with sort number 0 and no unit system, so the
    // main definition applies. Tests that change Su bind a new value afterwards and do not rely on
    // one bound earlier.
    std::unique_ptr<TWClass_InputPropertyValue> Bound(const TWClass_InputProperty& property)
    {
        auto value = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
        value->AssignInputPropertyDefinitions(property, 0);
        return value;
    }

    std::unique_ptr<TWClass_InputProperties> Properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    TWClass_InputProperty* Su = nullptr;
};

// A configuration that knows kPa by its GUID.
class TKiloPascal : public IBorlexAnalysisConfiguration
{
public:
    bool HasUnits() const override { return true; }
    std::optional<TBorlexAnalysisUnit> UnitByGUID(const QString& unitGUID) const override
    {
        // Any other GUID gives no unit, which lets a test reach the fallback to the unit text of
        // the definition.
        if (unitGUID != u"{unit-kpa}"_s)
            return std::nullopt;
        // The abbreviation kN/m² differs on purpose from the text "kPa" of the definition, so the
        // display tells which of the two sources was used.
        return TBorlexAnalysisUnit{unitGUID, u"kilopascal"_s, u"kN/m²"_s};
    }
};

} // namespace InputPropertyValueTest

using namespace InputPropertyValueTest;

TEST_F(InputPropertyValue, TheDefaultBecomesExplicitWithItsDecimals)
{
    auto value = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
    // A value without definitions must answer these calls too: the texts are empty, there are no
    // decimals, and it counts as one variation.
    EXPECT_EQ(value->ResultValue(), QString());
    EXPECT_EQ(value->VariationCount(), 1);
    EXPECT_EQ(value->DisplayValue(), QString());
    EXPECT_EQ(value->UnitDependedDecimals(), 0);

    value->AssignInputPropertyDefinitions(*Su, 3);
    EXPECT_EQ(value->TorvidUnitGUID(), u"{unit-kpa}"_s);
    // The default 2.5 is written into the input as text with the two decimals of the definition.
    EXPECT_EQ(value->InputValue(), u"2.50"_s);
    EXPECT_DOUBLE_EQ(value->RealValue(), 2.5);
    EXPECT_EQ(value->InputPropertySortID, 3);
    EXPECT_EQ(value->GetDisplayName(), u"Undrained shear strength [kPa]"_s);
    EXPECT_EQ(value->GetDisplayNameWithoutUnit(), u"Undrained shear strength"_s);
    // The number behind the point in the format is the number of decimals, 2 here; with 3 decimals
    // a later test gets "20.3".
    EXPECT_EQ(value->PropertyDefinitions()->FieldDef()->Field_Fmt(), u"20.2"_s);

    // An emptied input still yields the default as its result. The variation "no value" below is
    // the way to get an empty result.
    value->SetInputValue(QString());
    EXPECT_EQ(value->ResultValue(), u"2.50"_s);
    value->SetVariationType(ipnt_novalue);
    EXPECT_EQ(value->ResultValue(), QString());
    value->SetVariationType(ipnt_constant);
    // The definition can also state that it has no default. A value bound after that has an empty
    // result and not 2.50.
    Su->NumericDefinitions()->SetWithoutDefaultValue(true);
    auto without = Bound(*Su);
    EXPECT_EQ(without->ResultValue(), QString());

    // A number is stored as text in the decimals of the definition, so 1/3 becomes "0.33" and the
    // further digits are lost.
    value->SetRealValue(1.0 / 3.0);
    EXPECT_EQ(value->InputValue(), u"0.33"_s);
    // Blanks around the number are ignored and a comma is read as the decimal sign, so this is
    // 4.5.
    value->SetInputValue(u" 4,5 "_s);
    EXPECT_DOUBLE_EQ(value->RealValue(), 4.5);
    // Text that is no number reads as 0 and raises no error.
    value->SetInputValue(u"x"_s);
    EXPECT_DOUBLE_EQ(value->RealValue(), 0.0);
}

// A value that is bound gets a start, an end and a step from the definition. The recommended range
// goes before the valid one, and the step first covers the whole range.
TEST_F(InputPropertyValue, AnUnsetRangeTakesTheRecommendedOrTheValidRange)
{
    TWClass_InputPropertyNumeric* main = Su->NumericDefinitions();
    main->SetMinValue(0);
    main->SetMaxValue(500);
    auto valid = Bound(*Su);
    EXPECT_DOUBLE_EQ(valid->IncrementStart(), 0);
    EXPECT_DOUBLE_EQ(valid->IncrementEnd(), 500);
    // The step is end minus start, 500 - 0, which means one step from the lower to the upper
    // limit.
    EXPECT_DOUBLE_EQ(valid->Increment(), 500);
    main->SetMinValueWarning(10);
    main->SetMaxValueWarning(100);
    auto recommended = Bound(*Su);
    EXPECT_DOUBLE_EQ(recommended->IncrementStart(), 10);
    EXPECT_DOUBLE_EQ(recommended->IncrementEnd(), 100);
    // With the recommended range of 10 to 100 the step is 90, although the valid range up to 500
    // is still set.
    EXPECT_DOUBLE_EQ(recommended->Increment(), 90);
}

// A range gives the whole steps that fit, plus one for the start value. A range or list that
// yields nothing usable counts as one variation, never as 0.
TEST_F(InputPropertyValue, RangesAndListsCountTheirVariations)
{
    struct Case
    {
        TInputPropertyVariationType Variation;
        double Start, End, Step;
        QString List;
        int Expected;
        bool TooLong;
    };
    // From 0 to 1 by 0.25 there are 4 steps and so 5 values. By 0.3 the values are 0, 0.3, 0.6 and
    // 0.9, so 4, and the end is not reached. A step of 0 or an end not above the start gives 1.
    // From 0 to 1000 by 1e-9 would be about 1e12 values: the range is reported as too long and
    // counts as 1. In "1, 2,,3" the empty entry is skipped.
    const Case cases[] = {
        {ipnt_increment, 0, 1, 0.25, {}, 5, false},
        {ipnt_increment, 0, 1, 0.3, {}, 4, false},
        {ipnt_increment, 0, 1, 0, {}, 1, false},
        {ipnt_increment, 1, 1, 0.25, {}, 1, false},
        {ipnt_increment, 2, 1, 0.25, {}, 1, false},
        {ipnt_increment, 0, 1000, 1e-9, {}, 1, true},
        {ipnt_list, 0, 0, 0, u"1, 2,,3"_s, 3, false},
        {ipnt_list, 0, 0, 0, {}, 1, false},
        {ipnt_constant, 0, 1, 0.25, u"1,2"_s, 1, false},
        {ipnt_auto, 0, 1, 0.25, u"1,2"_s, 1, false},
    };
    // One value is used for all rows, so the row after the range that is too long also shows that
    // RangeTooLong goes back to false.
    auto value = Bound(*Su);
    for (const Case& c : cases) {
        value->SetVariationType(c.Variation);
        value->SetIncrementStart(c.Start);
        value->SetIncrementEnd(c.End);
        value->SetIncrement(c.Step);
        value->SetInputValueList(c.List);
        EXPECT_EQ(value->VariationCount(), c.Expected) << c.Start << ".." << c.End << " step " << c.Step;
        EXPECT_EQ(value->RangeTooLong(), c.TooLong) << c.Start << ".." << c.End << " step " << c.Step;
    }
    value->SetVariationType(ipnt_list);
    value->SetInputValueList(u"1,2,3"_s);
    // As a member of a parameter group the value counts once, although its list still has three
    // entries.
    value->ParameterGroupMember = true;
    EXPECT_EQ(value->VariationCount(), 1);
    value->ParameterGroupMember = false;
    Su->NumericDefinitions()->SetDoNotCountVariations(true);
    EXPECT_EQ(Bound(*Su)->VariationCount(), 1);
}

TEST_F(InputPropertyValue, NumberListsSplitCompareAndRound)
{
    auto value = Bound(*Su);
    struct FirstCase
    {
        QString List;
        QString First;
        int Count;
    };
    // The first value is the text before the first comma, so a list without a comma has none: "3"
    // gives an empty text but a count of 1. In " ,7" the first value is the blank itself, not
    // trimmed, while the count leaves the blank entry out.
    const FirstCase firsts[] = {
        {u"3,4"_s, u"3"_s, 2}, {u"3"_s, QString(), 1}, {QString(), QString(), 0}, {u" ,7"_s, u" "_s, 1}};
    for (const FirstCase& c : firsts) {
        value->SetInputValueList(c.List);
        EXPECT_EQ(value->FirstValueFromList(), c.First) << c.List.toStdString();
        EXPECT_EQ(value->InputValueListCount(), c.Count) << c.List.toStdString();
    }
    value->SetInputValueList(u"5,x,-1.5,2"_s);
    // The entry "x" is left out and the rest is sorted by number, so -1.5 stands before 2 and 5.
    EXPECT_EQ(value->GetSortedNumericValueList(), (QList<double>{-1.5, 2, 5}));

    struct SameCase
    {
        QString A, B;
        bool Same;
    };
    // The lists are compared entry by entry as numbers, so "1" equals "1.0". The order matters,
    // and so does the length. Here "x" counts as 0, whereas the sorted list above drops it.
    const SameCase sames[] = {{u"1,2"_s, u"1.0, 2"_s, true},
                              {u"1,2"_s, u"1,2,3"_s, false},
                              {u"x,2"_s, u"0,2"_s, true},
                              {u"1,2"_s, u"2,1"_s, false}};
    for (const SameCase& c : sames)
        EXPECT_EQ(TWClass_InputPropertyValue::SameNumericValueList(c.A, c.B), c.Same) << c.A.toStdString() << " / " << c.B.toStdString();

    Su->NumericDefinitions()->SetDecimals(1);
    auto oneDecimal = Bound(*Su);
    // A half is rounded away from zero: 1.25 becomes 1.3 and not 1.2. An entry that is no number
    // stays as it is.
    EXPECT_EQ(oneDecimal->RoundNumericValueList(u"1.25,x"_s), u"1.3,x"_s);
    // The same holds below zero, so -1.25 becomes -1.3. Whole numbers are filled up to the
    // decimals of the definition, and 0.04 becomes 0.0.
    EXPECT_EQ(oneDecimal->RoundNumericValueList(u"-1.25,2,0.04"_s), u"-1.3,2.0,0.0"_s);
    // Decimal halves that binary cannot hold exactly are halves too.
    Su->NumericDefinitions()->SetDecimals(2);
    // As doubles, 1.005 and 2.675 lie slightly below the half. Rounding the binary value would
    // give 1.00 and 2.67, so the decimal text has to decide.
    auto twoDecimals = Bound(*Su);
    EXPECT_EQ(twoDecimals->RoundNumericValueList(u"1.005,2.675"_s), u"1.01,2.68"_s);
}

TEST_F(InputPropertyValue, SwitchingTheUnitSystemReplacesOnlyDefaults)
{
    // One value has an input that was typed and one still has its default; the switch must treat
    // the two differently.
    auto typed = Bound(*Su);
    typed->SetInputValue(u"12.5"_s);
    auto untouched = Bound(*Su);
    // The second value is set to a list, but its texts are still those of the definition, so it
    // counts as untouched.
    untouched->SetVariationType(ipnt_list);
    typed->SetupUnitSystem(u"{system-mn}"_s);
    untouched->SetupUnitSystem(u"{system-mn}"_s);
    EXPECT_EQ(typed->TorvidUnitGUID(), u"{unit-mpa}"_s);
    // The typed number is kept as it is and is not converted: 12.5 in kPa becomes 12.5 in MPa.
    // Just the unit changes.
    EXPECT_EQ(typed->InputValue(), u"12.5"_s);
    // The default of the MPa definition takes the place of the old one, in its 3 decimals, and its
    // value list comes along.
    EXPECT_EQ(untouched->InputValue(), u"0.250"_s);
    EXPECT_EQ(untouched->UnitDependedDecimals(), 3);
    EXPECT_EQ(untouched->InputValueList(), u"0.1,0.2"_s);

    // No definition lists this system, so the main definition applies again. The typed input stays
    // untouched by this switch too.
    typed->SetupUnitSystem(u"{system-unknown}"_s);
    EXPECT_EQ(typed->TorvidUnitGUID(), u"{unit-kpa}"_s);
    EXPECT_EQ(typed->InputValue(), u"12.5"_s);

    auto bound = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
    // The unit system can be given at binding, which leads to the same default as a later switch.
    bound->AssignInputPropertyDefinitions(*Su, 0, u"{system-mn}"_s);
    EXPECT_EQ(bound->TorvidUnitGUID(), u"{unit-mpa}"_s);
    EXPECT_EQ(bound->InputValue(), u"0.250"_s);
}

// The kind of input depends on the type of the property, on whether it has pick items, and on the
// variation. Combinations without an input of their own end at the plain numeric value.
TEST_F(InputPropertyValue, TheInputTypeFollowsKindAndVariation)
{
    auto* text = Properties->AddClassToCollection<TWClass_InputProperty>();
    text->SetPropertyType(TInputPropertyType::iptp_text);
    // A new text definition is an enumeration, so the type has to be changed here to get a text
    // without pick items.
    text->StringDefinitions()->SetPropertyType(TInpPropTp::tipt_Simple);
    auto* file = Properties->AddClassToCollection<TWClass_InputProperty>();
    file->SetPropertyType(TInputPropertyType::iptp_filename);
    auto* date = Properties->AddClassToCollection<TWClass_InputProperty>();
    date->SetPropertyType(TInputPropertyType::iptp_date);
    auto* picked = Properties->AddClassToCollection<TWClass_InputProperty>();
    // The enumeration alone makes a numeric property one to pick from; its type stays numeric.
    picked->NumericDefinitions()->SetEnumeration(u"1\n2"_s);
    auto* enumText = Properties->AddClassToCollection<TWClass_InputProperty>();
    enumText->SetPropertyType(TInputPropertyType::iptp_text);
    enumText->StringDefinitions()->SetPropertyType(TInpPropTp::tipt_Enum);

    struct Case
    {
        const TWClass_InputProperty* Property;
        TInputPropertyVariationType Variation;
        TPropertyValueInputType Expected;
    };
    // A value without a property is numeric even when its variation is a list. A list of texts is
    // always picked, also for a simple text. A file name keeps its own input whatever the
    // variation, while a date and a text with an increment fall to the numeric value.
    const Case cases[] = {
        {nullptr, ipnt_list, ipft_numericValue},
        {Su, ipnt_constant, ipft_numericValue},
        {Su, ipnt_novalue, ipft_numericValue},
        {Su, ipnt_auto, ipft_numericValue},
        {picked, ipnt_constant, ipft_numericPickup},
        {picked, ipnt_auto, ipft_numericPickup},
        {Su, ipnt_list, ipft_numericList},
        {picked, ipnt_list, ipft_numericPickupList},
        {Su, ipnt_increment, ipft_numericIncrement},
        {Su, ipnt_statistic, ipft_numericStatistic},
        {picked, ipnt_listAllButton, ipft_numericValue},
        {text, ipnt_constant, ipft_stringValue},
        {text, ipnt_novalue, ipft_stringValue},
        {enumText, ipnt_constant, ipft_stringPickup},
        {enumText, ipnt_auto, ipft_stringPickup},
        {text, ipnt_list, ipft_stringPickupList},
        {enumText, ipnt_list, ipft_stringPickupList},
        {text, ipnt_increment, ipft_numericValue},
        {file, ipnt_constant, ipft_stringFileName},
        {file, ipnt_list, ipft_stringFileName},
        {date, ipnt_list, ipft_numericValue},
    };
    // The rows have no names, so the running number, counted from 0, tells which of them failed.
    int row = 0;
    for (const Case& c : cases) {
        auto value = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
        // The first row has no property and tests a value that was never bound.
        if (c.Property)
            value->AssignInputPropertyDefinitions(*c.Property, 0);
        value->SetVariationType(c.Variation);
        EXPECT_EQ(value->PropertyValueInputType(), c.Expected) << "row " << row;
        ++row;
    }
}

// A variation that the definition allows is kept; one that it does not allow is replaced by a
// constant when CheckAllowVariation is called. Setting the variation alone does not check it,
// which is why the test calls the check itself.
TEST_F(InputPropertyValue, AVariationTheDefinitionForbidsFallsBackToASingleValue)
{
    TWClass_InputPropertyNumeric* main = Su->NumericDefinitions();
    const TInputPropertyVariationType variations[] = {ipnt_list, ipnt_increment, ipnt_statistic, ipnt_novalue,
                                                      ipnt_auto};
    for (const TInputPropertyVariationType variation : variations) {
        // The same variation is first allowed and then forbidden on the shared definition, so at
        // the end of each round just the constant is allowed again.
        main->SetAllowsInputType(variation, true);
        auto allowed = Bound(*Su);
        allowed->SetVariationType(variation);
        allowed->CheckAllowVariation();
        EXPECT_EQ(allowed->VariationType(), variation) << int(variation);
        main->SetAllowsInputType(variation, false);
        // A new value is bound after the change, so that it works with the definition as it now
        // is.
        auto forbidden = Bound(*Su);
        forbidden->SetVariationType(variation);
        forbidden->CheckAllowVariation();
        EXPECT_EQ(forbidden->VariationType(), ipnt_constant) << int(variation);
    }
    // Now no variation is allowed at all. The value still ends at a constant, so the fallback does
    // not depend on the constant being allowed.
    main->SetAllowsInputType(ipnt_constant, false);
    auto constant = Bound(*Su);
    constant->CheckAllowVariation();
    EXPECT_EQ(constant->VariationType(), ipnt_constant);
}

TEST_F(InputPropertyValue, AChoiceOfPickItemsAlwaysRewritesTheList)
{
    auto value = Bound(*Su);
    // Adds up the number of items passed to the callback. The expected 2 means one call with both
    // names; a second call would make it 4.
    int told = 0;
    value->OnSetCurrentPickupItems = [&told](TWClass_InputPropertyValue&, const TW_Borlex& items) {
        told += static_cast<int>(items.Count());
    };
    // A collection of input properties serves as the list of pick items here, since the macro name
    // of a property is also its shown name.
    auto items = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    for (const QString& name : {u"clay"_s, u"silt"_s})
        items->AddClassToCollection<TWClass_InputProperty>()->SetMacroName(name);
    value->SetCurrentPickupItems(*items);
    EXPECT_EQ(told, 2);
    // The names are joined with commas into the value list, which replaces the former content of
    // the list.
    EXPECT_EQ(value->InputValueList(), u"clay,silt"_s);

    auto current = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    // The way back: the names in the list become items again in the collection passed in, in the
    // same order.
    value->GetCurrentPickupItems(*current);
    ASSERT_EQ(current->Count(), 2);
    EXPECT_EQ(current->CollectionItemClass(1)->GetUserClassName(), u"silt"_s);

    QString field;
    EXPECT_TRUE(value->CanAddToStructure(u"P_"_s, field));
    // The field name is a percent sign, the prefix and the macro name: "%", "P_" and "SU".
    EXPECT_EQ(field, u"%P_SU"_s);
    value->Visible = false;
    EXPECT_FALSE(value->CanAddToStructure(u"P_"_s, field));
    // A hidden value is refused and the output text is emptied, so the name from the call before
    // does not remain in it.
    EXPECT_EQ(field, QString());
}

TEST_F(InputPropertyValue, PickItemsComeFromTheDefinition)
{
    // The blanks around 2 and the empty line are there to show that the items are trimmed and
    // blank lines are skipped.
    Su->NumericDefinitions()->SetEnumeration(u"1\n 2 \n\n3"_s);
    auto* mpa = Su->NumericsDefinitions()->Definition(0);
    // The second definition has its own enumeration, so the items change with the unit system and
    // not just with the property.
    mpa->SetEnumeration(u"0.1\n0.2"_s);
    auto* enumText = Properties->AddClassToCollection<TWClass_InputProperty>();
    enumText->SetPropertyType(TInputPropertyType::iptp_text);
    enumText->StringDefinitions()->SetPropertyType(TInpPropTp::tipt_Enum);
    enumText->StringDefinitions()->SetEnumeration(u"dry\nwet"_s);
    enumText->StringDefinitions()->SetDefaultValue(u"wet"_s);
    auto* coded = Properties->AddClassToCollection<TWClass_InputProperty>();
    coded->SetPropertyType(TInputPropertyType::iptp_text);
    coded->StringDefinitions()->SetPropertyType(TInpPropTp::tipt_Dict);
    TWClass_Dictionary* dictionary = coded->StringDefinitions()->Dictionary();
    for (const auto& [code, text] : {std::pair{u"G"_s, u"gravel"_s}, std::pair{u"S"_s, u"sand"_s},
                                     std::pair{u"U"_s, u"silt"_s}})
        dictionary->Codes()->AddCode(code)->SetDefaultLong(text);
    dictionary->Codes()->PrepareRuntimes();
    // The nodes are added in the order U, G, S, while the codes were added as G, S, U. The
    // expected order of the items therefore shows that they follow the tree.
    TWClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
    root->AddChildNode(dicttn_code, u"U"_s);
    root->AddChildNode(dicttn_code, u"G"_s);
    root->AddChildNode(dicttn_code, u"S"_s);

    struct Case
    {
        const TWClass_InputProperty* Property;
        QString UnitSystem;
        bool Defaults;
        QStringList Expected;
    };
    // With Defaults set, just the default items are asked for. The main definition of SU has no
    // default list, so none come, although it has three items; the text gives its default "wet".
    const Case cases[] = {
        {Su, QString(), false, {u"1"_s, u"2"_s, u"3"_s}},
        {Su, u"{system-mn}"_s, false, {u"0.1"_s, u"0.2"_s}},
        {Su, QString(), true, {}},
        {enumText, QString(), false, {u"dry"_s, u"wet"_s}},
        {enumText, QString(), true, {u"wet"_s}},
        {coded, QString(), false, {u"silt"_s, u"gravel"_s, u"sand"_s}},
    };
    for (const Case& c : cases) {
        auto value = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
        value->AssignInputPropertyDefinitions(*c.Property, 0, c.UnitSystem);
        auto items = TW_Borlex::CreateRoot<TWClass_InputProperties>();
        value->GetPossiblePickupItems(*items, c.Defaults);
        EXPECT_EQ(Names(*items), c.Expected) << c.Property->Description().toStdString() << c.Defaults;
    }

    auto value = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
    value->AssignInputPropertyDefinitions(*coded, 0);
    // False selects all possible items and true the default ones. The list holds the long texts
    // and not the codes.
    value->SelectAllOrDefaultPickupItems(false);
    EXPECT_EQ(value->InputValueList(), u"silt,gravel,sand"_s);
    value->SetInputValueList(u"sand,clay,silt"_s);
    // Each text is replaced by its code. "clay" has none and leaves an empty place, so the codes
    // keep the positions of the texts: "S", nothing, "U".
    EXPECT_EQ(value->GetCodesForStringValueList(), u"S,,U"_s);
    auto unbound = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
    unbound->SetInputValueList(u"sand"_s);
    // Without a definition there is no code list to search, and the text comes back as it is.
    EXPECT_EQ(unbound->GetCodesForStringValueList(), u"sand"_s);

    auto text = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
    text->AssignInputPropertyDefinitions(*enumText, 0);
    // Binding already puts the default into the value list, before any item was selected.
    EXPECT_EQ(text->InputValueList(), u"wet"_s);
    text->SelectAllOrDefaultPickupItems(true);
    EXPECT_EQ(text->InputValueList(), u"wet"_s);
    text->SelectAllOrDefaultPickupItems(false);
    EXPECT_EQ(text->InputValueList(), u"dry,wet"_s);
}

TEST_F(InputPropertyValue, AUnitSystemOfTheGeneralConversionConvertsTheValue)
{
    const QString centimetres = u"{75B31B90-E720-4986-83C8-099AAD85F1A7}"_s;
    // The chosen unit system is a stored user setting and not part of the fixture, so the end of
    // the test writes it back to an empty text.
    ExtReg_WriteString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, centimetres);
    QTemporaryDir folder;
    LoadUnitSystems(folder.path());
    LoadUnitConversionSystem(QFileInfo(QString::fromUtf8(BORLEX_UNITCONVERSION_FILE)).absolutePath());

    auto* depth = Properties->AddClassToCollection<TWClass_InputProperty>();
    depth->NumericDefinitions()->SetDecimals(3);
    depth->NumericDefinitions()->SetDefaultValue(1.5);
    depth->NumericDefinitions()->SetPropertyUnit(u"m"_s);
    TWClass_FieldDef* field = depth->FieldDef();
    ASSERT_NE(field, nullptr);
    field->SetField_Type(u"N"_s);
    field->SetField_Len(20);
    // The field has 4 decimals and the definition 3. The format "20.3" checked below shows that
    // the definition decides when the value is bound.
    field->SetField_Dec(4);
    field->SetField_Unit(u"m"_s);
    // The parameter view ties the unit system to the symbol cm and a format of its own. Without a
    // matching view the value is not converted, as the unlisted system shows.
    auto* view = field->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>();
    view->SetUnitSymbol(u"cm"_s);
    view->SetFormat(u"10.1"_s);
    view->UnitSystems()->AddString(centimetres);

    auto value = Bound(*depth);
    ASSERT_EQ(value->PropertyDefinitions()->FieldDef()->Field_Fmt(), u"20.3"_s);
    value->SetInputValue(u"1,2345"_s);
    value->UNITS_GRAPHIC_UnitSystemConvert(centimetres);
    // 1.2345 m is 123.45 cm, written with the 3 decimals of the definition. Rounding to 3 decimals
    // before the conversion would have given 123.500 from 1.235. The format "10.1" of the view
    // goes to the field and does not shorten the input.
    EXPECT_EQ(value->InputValue(), u"123.450"_s);
    EXPECT_EQ(value->PropertyDefinitions()->FieldDef()->Field_Unit(), u"cm"_s);
    EXPECT_EQ(value->PropertyDefinitions()->FieldDef()->Field_Fmt(), u"10.1"_s);

    auto unlisted = Bound(*depth);
    // The field has no view for this system, so neither the number nor the unit changes and the
    // default 1.500 stays in metres.
    unlisted->UNITS_GRAPHIC_UnitSystemConvert(u"{0D6C1F43-3A5B-4C1E-9C2B-6E1A2B3C4D5E}"_s);
    EXPECT_EQ(unlisted->InputValue(), u"1.500"_s);
    EXPECT_EQ(unlisted->PropertyDefinitions()->FieldDef()->Field_Unit(), u"m"_s);

    // A value that was never bound has no field to take a unit from, so the call leaves its input
    // alone.
    auto text = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
    text->SetInputValue(u"1.5"_s);
    text->UNITS_GRAPHIC_UnitSystemConvert(centimetres);
    EXPECT_EQ(text->InputValue(), u"1.5"_s);

    // The loaded conversion and unit systems do not belong to the fixture, so the test releases
    // them itself, in the reverse order of loading.
    FreeUnitConversionSystem();
    FreeUnitSystems();
    ExtReg_WriteString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, QString());
}

TEST_F(InputPropertyValue, TheDisplayUsesTheLocaleAndTheConfiguredUnit)
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    // The scope object lives until the end of the test, so the comma applies to all the display
    // texts below.
    TWFormatSettingsScope scope(settings);
    auto value = Bound(*Su);
    EXPECT_EQ(value->DisplayValue(), u"2,50"_s);
    // The stored input keeps the point whatever the locale, so stored data does not depend on the
    // settings of the user.
    EXPECT_EQ(value->InputValue(), u"2.50"_s);
    value->SetVariationType(ipnt_increment);
    value->SetIncrementStart(0);
    value->SetIncrementEnd(1.5);
    value->SetIncrement(0.25);
    // The three numbers of the range use the decimals of the definition and the comma: 1.5 is
    // shown as 1,50.
    EXPECT_EQ(value->DisplayValue(), u"Min:0,00 Max:1,50 Inc:0,25"_s);
    value->SetVariationType(ipnt_list);
    value->SetInputValueList(u"1.5,2"_s);
    // A list is shown as stored, with points, because the comma already separates its entries.
    EXPECT_EQ(value->DisplayValue(), u"1.5,2"_s);

    EXPECT_EQ(value->GetCurrentUnitAbbreviationInBrackets(), u"[kPa]"_s);
    // Without a configuration the GUID leads to no unit, and the abbreviation above came from the
    // text of the definition.
    EXPECT_FALSE(value->GetCurrentTorvidUnit().has_value());
    TKiloPascal configuration;
    // Install returns the configuration that was active before. It has to be put back at the end,
    // because this one is a local object that ends with the test.
    IBorlexAnalysisConfiguration* before = IBorlexAnalysisConfiguration::Install(&configuration);
    EXPECT_EQ(value->GetCurrentTorvidUnit()->LongName, u"kilopascal"_s);
    EXPECT_EQ(value->GetDisplayName(), u"Undrained shear strength [kN/m²]"_s);
    // The installed configuration does not know this GUID, so the abbreviation falls back from
    // "kN/m²" to the text "kPa" of the definition.
    value->SetTorvidUnitGUID(u"{unit-none}"_s);
    EXPECT_EQ(value->GetCurrentUnitAbbreviation(), u"kPa"_s);
    IBorlexAnalysisConfiguration::Install(before);
}

TEST_F(InputPropertyValue, NoValueAutomaticAndDependencies)
{
    struct Case
    {
        TInputPropertyVariationType Variation;
        bool Automatic;
        TPropAutomaticType Current;
        bool Expected;
    };
    // The variations "no value" and automatic are enough by themselves. A constant needs both the
    // automatic flag and the type "all": with "mixed", or without the flag, the answer is false.
    const Case cases[] = {
        {ipnt_novalue, false, TPropAutomaticType::prautot_without, true},
        {ipnt_auto, false, TPropAutomaticType::prautot_without, true},
        {ipnt_constant, true, TPropAutomaticType::prautot_all, true},
        {ipnt_constant, true, TPropAutomaticType::prautot_mixed, false},
        {ipnt_constant, false, TPropAutomaticType::prautot_all, false},
        {ipnt_list, false, TPropAutomaticType::prautot_without, false},
    };
    auto value = Bound(*Su);
    for (const Case& c : cases) {
        value->SetVariationType(c.Variation);
        value->SetAutomaticValue(c.Automatic);
        value->CurrentAutomaticType = c.Current;
        EXPECT_EQ(value->HasNoValueAutoAllVariation(), c.Expected) << int(c.Variation) << c.Automatic;
    }
    EXPECT_FALSE(value->HasUseFullDependencies());
    // One dependence is enough, even without a name or an expression. The value is bound anew
    // after it was added.
    Su->Dependencies()->AddClassToCollection<TWClass_InputPropertyDependence>();
    auto dependent = Bound(*Su);
    EXPECT_TRUE(dependent->HasUseFullDependencies());
    // A hidden value reports no dependencies in use, although its definition still has one.
    dependent->Visible = false;
    EXPECT_FALSE(dependent->HasUseFullDependencies());
    auto copy = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
    // These members are set to values that the copy must take over, together with the visibility
    // and the binding to the definition.
    dependent->CheckWarning = true;
    dependent->SeriesValueCheck = TPropRefSeriesValueCheck::prrsvch_decrease_equal;
    copy->AssignClass(dependent.get());
    EXPECT_FALSE(copy->Visible);
    EXPECT_TRUE(copy->CheckWarning);
    EXPECT_EQ(copy->SeriesValueCheck, TPropRefSeriesValueCheck::prrsvch_decrease_equal);
    // The copy is hidden like its source and so reports no dependencies. The second part makes
    // sure that this is not due to a missing definition.
    EXPECT_TRUE(copy->HasUseFullDependencies() == false && copy->PropertyDefinitions() != nullptr);
}
