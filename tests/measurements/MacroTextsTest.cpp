/*
 * Checks how a macro text is split into its $...$ parameters, how values are put in their place,
 * and how collections of macros share parameter values. Most tests take the same path: Split
 * creates the macro and its parameters, Bind gives a parameter its field definition and value, and
 * Final produces the texts. The results are compared as text, evaluated as a formula or matched as
 * a condition against a record. Bind and Final can be repeated on one macro, and several tests
 * rely on that.
 */
#include "BorlexTestSupport.h"
#include "TestDictionaries.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "measurementdata/evaluation/TW_Macro.h"
#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "measurementdata/evaluation/TW_Macros.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_Record.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MacroTextsTest {

// A macro of the text and type, split.
std::unique_ptr<TWClass_Macro> Split(const QString& text, TMacroType type)
{
    // The text has to be set before PrepareMacroParameters, which finds the tokens in it. The
    // parameters are reached through the macro, so a caller keeps the returned pointer while it
    // uses them.
    auto macro = TW_Borlex::CreateRoot<TWClass_Macro>();
    macro->SetMacro(text);
    macro->SetMacroType(type);
    macro->PrepareMacroParameters();
    return macro;
}

// Gives the parameter a value as the parser does for a field of the own data type: a number field
// without negative values unless said otherwise.
void Bind(TWClass_MacroParameter& parameter, const QString& value, bool below = false,
          const QString& type = u"N"_s, bool negativeAllowed = false)
{
    // The definition is filled in before the value, so that type and sign rule are in place when
    // the value is interpreted. Without the negative flag "-0.5" counts as a detection limit, with
    // it "-3" is an ordinary number.
    parameter.SetParameterType(mpaty_DataType);
    parameter.ParameterDef()->SetField_Name(parameter.Parameter());
    parameter.ParameterDef()->SetField_Type(type);
    parameter.ParameterDef()->SetMesParamNegativeAllowed(negativeAllowed);
    parameter.SetRecordValueFromValue(value, below);
}

// Formats first and builds second, because the final text is put together from the formatted
// values. The same call also brings the calculation macro and, for a condition, the selection
// record and its field definitions up to date.
QString Final(TWClass_Macro& macro)
{
    macro.FormatValues();
    macro.BuildFinalMacro();
    return macro.FinalMacro();
}

TEST(MacroTexts, ConditionOverARecordOfItsOwn)
{
    auto macro = Split(u"$WST:WASSPNN$<20"_s, mpmact_Condition);
    TWClass_MacroParameters* parameters = macro->MacroParameters();
    ASSERT_EQ(parameters->Count(), 1);
    // The relation keeps the dollar signs of the token, while the parameter name is only what
    // stands between them.
    EXPECT_EQ(parameters->Parameter(0)->ParameterRelation(), u"$WST:WASSPNN$"_s);
    EXPECT_EQ(parameters->Parameter(0)->Parameter(), u"WST:WASSPNN"_s);
    // 15 is below 20 and matches, 25 does not. Both passes use the same macro, so the field count
    // of 1 also shows that building again does not add a second field.
    for (const auto& [value, fires] : {std::pair{u"15"_s, true}, std::pair{u"25"_s, false}}) {
        Bind(*parameters->Parameter(0), value);
        // The final text is the same for both values, because it only names a field. The value
        // itself is in the selection record.
        EXPECT_EQ(Final(*macro), u"$FLD0#WST:WASSPNN$<20"_s);
        ASSERT_EQ(macro->SelectionFieldDefs()->Count(), 1);
        EXPECT_EQ(macro->SelectionFieldDefs()->FieldDef(0)->Field_Name(), u"FLD0#WST:WASSPNN"_s);
        EXPECT_EQ(macro->SelectionRecord()->GetValue(0), value);
        EXPECT_EQ(RecordMatchesSelection(macro->FinalMacro(), macro->SelectionRecord(),
                                         macro->SelectionFieldDefs()),
                  fires)
            << value.toStdString();
    }
    // A count compares as an integer field.
    parameters->Parameter(0)->SetStatisticType(mpstat_Count);
    // The field definition follows the statistic type only when the macro is built again.
    Final(*macro);
    EXPECT_TRUE(macro->SelectionFieldDefs()->FieldDef(0)->IsLongInt());
}

TEST(MacroTexts, NumericAndTextValues)
{
    struct TCase
    {
        const char16_t* Macro;
        TMacroType Type;
        const char16_t* Value;
        bool Below;
        const char16_t* Final;
    };
    // Negative values are put in parentheses, so "10-$A$" with -2.5 does not become "10--2.5". A
    // value below the limit is written as a negative number, 0.5 as (-0.5), unless @B gives a
    // factor: 0.5 * 0.5 = 0.25, whether the limit is marked by the flag or by the sign. An empty
    // value becomes 0 or the default after @D, whose decimal comma turns into a point; a comma in
    // the macro text itself stays.
    const TCase cases[] = {
        {u"10-$A$", mpmact_Numeric, u"-2.5", false, u"10-(-2.5)"},
        {u"$A$+1", mpmact_Numeric, u"", false, u"0+1"},
        {u"$A$*2", mpmact_Numeric, u"0.5", true, u"(-0.5)*2"},
        {u"$A@B(0.5)$*2", mpmact_Numeric, u"0.5", true, u"0.25*2"},
        {u"$A@B(0.5)$*2", mpmact_Numeric, u"-0.5", false, u"0.25*2"},
        {u"$A$+1", mpmact_Numeric, u"-99", false, u"0+1"},
        {u"$A@D(-1)$", mpmact_Numeric, u"", false, u"(-1)"},
        {u"$A@D(1,5)$", mpmact_Numeric, u"", false, u"1.5"},
        {u"$A$,5", mpmact_Numeric, u"2", false, u"2,5"},
        {u"§T>$A$ m", mpmact_Text, u"7", false, u"§T>7 m"},
        {u"pH $[is ]A[ now]$.", mpmact_Text, u"7", false, u"pH is 7 now."},
        {u"pH $[is ]A[ now]$.", mpmact_Text, u"", false, u"pH ."},
        {u"$A$ and $A$", mpmact_Text, u"$B$", false, u"$B$ and $B$"},
    };
    for (const TCase& c : cases) {
        auto macro = Split(QString::fromUtf16(c.Macro), c.Type);
        // "$A$ and $A$" also has just one parameter, since equal tokens share it and both places
        // get its value. The texts in square brackets inside a token appear only when there is a
        // value: "pH is 7 now." but "pH .".
        ASSERT_EQ(macro->MacroParameters()->Count(), 1) << QString::fromUtf16(c.Macro).toStdString();
        Bind(*macro->MacroParameters()->Parameter(0), QString::fromUtf16(c.Value), c.Below);
        EXPECT_EQ(Final(*macro), QString::fromUtf16(c.Final)) << QString::fromUtf16(c.Macro).toStdString();
    }
}

TEST(MacroTexts, NoDataCodesCountAsEmptyAndBelowLimitsAreKept)
{
    auto macro = Split(u"$A$"_s, mpmact_Numeric);
    TWClass_MacroParameter* parameter = macro->MacroParameters()->Parameter(0);
    Bind(*parameter, u"-99"_s);
    // Although negative values normally count as detection limits in this field, -99 gives 0 and
    // the empty state, not (-99).
    EXPECT_EQ(Final(*macro), u"0"_s);
    EXPECT_EQ(parameter->ParameterState(), mpast_EmptyValue);

    Bind(*parameter, u"0.5"_s, true);
    EXPECT_EQ(Final(*macro), u"(-0.5)"_s);
    EXPECT_TRUE(parameter->BelowDetectionLimit());
    EXPECT_EQ(parameter->BelowDetectionValue(), -0.5);
    // The macro has a single parameter and it is below its limit, so this holds and minimum and
    // maximum are both -0.5.
    EXPECT_TRUE(macro->MacroParameters()->HasOnlyDetectionLimits());
    EXPECT_EQ(macro->MacroParameters()->GetMinBelowDetectionValue(), -0.5);
    EXPECT_EQ(macro->MacroParameters()->GetMaxBelowDetectionValue(), -0.5);

    // A field that allows negative values takes them as they are.
    Bind(*parameter, u"-3"_s, false, u"N"_s, true);
    EXPECT_EQ(Final(*macro), u"(-3)"_s);
    EXPECT_FALSE(parameter->BelowDetectionLimit());
    EXPECT_FALSE(macro->MacroParameters()->HasOnlyDetectionLimits());
    // With no parameter below its limit the maximum falls back to 0.0.
    EXPECT_EQ(macro->MacroParameters()->GetMaxBelowDetectionValue(), 0.0);

    // A missing or unbound parameter: 0 in a numeric macro, nothing in a text macro.
    parameter->SetParameterState(mpast_ParameterMissing);
    // The parameter still has the -3 from the last Bind, so the 0 shows that the state decides and
    // not the stored value.
    EXPECT_EQ(Final(*macro), u"0"_s);
    auto text = Split(u"[$A$]"_s, mpmact_Text);
    // These brackets stand outside the dollar signs, so they are ordinary text and remain when the
    // token gives nothing.
    EXPECT_EQ(Final(*text), u"[]"_s);
}

TEST(MacroTexts, TokenParts)
{
    // Five tokens in one text: a condition with a statistic, a name between two bracket texts, a
    // format after "@", a format after "~", and the empty token "$$".
    auto macro = Split(u"$%COND[#X#>1]MAX>WAN:NO3$ + $[a]%PI[b]$ - $C@R(2)$ * $D~B(0.5)$ / $$ $ rest"_s,
                       mpmact_Numeric);
    TWClass_MacroParameters* parameters = macro->MacroParameters();
    ASSERT_EQ(parameters->Count(), 5);
    // Tokens within a condition are written with "#", since a "$" would end the outer token. They
    // come back with dollar signs: "#X#>1" is read as "$X$>1".
    EXPECT_EQ(parameters->Parameter(0)->RecordCondition(), u"$X$>1"_s);
    // Splitting leaves "MAX>" in the name.
    EXPECT_EQ(parameters->Parameter(0)->Parameter(), u"MAX>WAN:NO3"_s);
    EXPECT_EQ(parameters->Parameter(1)->Parameter(), u"%PI"_s);
    EXPECT_EQ(parameters->Parameter(1)->TextBefore(), u"a"_s);
    EXPECT_EQ(parameters->Parameter(1)->TextAfter(), u"b"_s);
    EXPECT_EQ(parameters->Parameter(2)->Format(), u"R(2)"_s);
    EXPECT_EQ(parameters->Parameter(2)->ParameterFormat(), mpfmt_DictionaryRecode);
    // "@" is dropped from the format but "~" is kept as its first character, so the B behind it
    // does not select the detection limit format.
    EXPECT_EQ(parameters->Parameter(3)->Format(), u"~B(0.5)"_s);
    EXPECT_EQ(parameters->Parameter(3)->ParameterFormat(), mpfmt_without);
    // "$$" counts as a parameter with an empty name.
    EXPECT_EQ(parameters->Parameter(4)->Parameter(), QString());
    // Splitting again adds nothing; the single "$" stays in the text.
    macro->PrepareMacroParameters();
    EXPECT_EQ(parameters->Count(), 5);
    EXPECT_TRUE(Final(*macro).endsWith(u" $ rest"_s));

    // The order has to match the values of TMacroStatisticType from 1 on, as the loop compares
    // with i + 1: MIN is 1 and VARIANCECOEFF is 8. The mixed spelling shows that case does not
    // matter.
    const QStringList statistics{u"MIN"_s,  u"max"_s,    u"Sum"_s,      u"COUNT"_s,
                                 u"MEAN"_s, u"STDDEV"_s, u"VARIANCE"_s, u"VARIANCECOEFF"_s};
    TWClass_MacroParameter* parameter = parameters->Parameter(0);
    for (qsizetype i = 0; i < statistics.size(); ++i) {
        EXPECT_TRUE(parameter->DetectStatisticType(statistics[i]));
        EXPECT_EQ(parameter->StatisticType(), TMacroStatisticType(i + 1));
    }
    EXPECT_FALSE(parameter->DetectStatisticType(u"MEDIAN"_s));
    // An unknown name leaves the type as it was, here the one from the last pass of the loop.
    EXPECT_EQ(parameter->StatisticType(), mpstat_VarianceCoeff);
}

TEST(MacroTexts, FormatLetters)
{
    struct TCase
    {
        const char16_t* Token;
        TMacroParameterFormat Format;
    };
    // The first letter after "@" selects the format and its case counts: "B(2)" is the detection
    // limit format, "b(2)" is none. A number pattern such as "0.00" selects none either.
    const TCase cases[] = {
        {u"$A@B(2)$", mpfmt_CalcDetectionLimit},
        {u"$A@D(0)$", mpfmt_UseDefaultValue},
        {u"$A@M$", mpfmt_CalcMean},
        {u"$A@O$", mpfmt_OriginalValue},
        {u"$A@R(1)$", mpfmt_DictionaryRecode},
        {u"$A@b(2)$", mpfmt_without},
        {u"$A@0.00$", mpfmt_without},
        {u"$A$", mpfmt_without},
    };
    // The macro returned by Split is a temporary that lives until the end of the whole expression,
    // long enough to read its parameter.
    for (const TCase& c : cases)
        EXPECT_EQ(Split(QString::fromUtf16(c.Token), mpmact_Numeric)
                      ->MacroParameters()
                      ->Parameter(0)
                      ->ParameterFormat(),
                  c.Format)
            << QString::fromUtf16(c.Token).toStdString();
}

TEST(MacroTexts, DictionaryRecodeTakesAPartOfTheStandardText)
{
    TTestDictionaries dictionaries;
    // The parameter later refers to this dictionary only by the name RCD, so it has to exist
    // before Final recodes the value.
    dictionaries.Add(u"RCD"_s, 0, QString(), [](TWClass_Dictionary& dictionary) {
        TTestDictionaries::AddCode(dictionary, u"X"_s, u"Ix"_s)->SetDefaultNormText(u"a|b|c"_s);
        TTestDictionaries::AddCode(dictionary, u"Y"_s, u"Ypsilon"_s)->SetDefaultNormText(u"1,5"_s);
    });
    struct TCase
    {
        const char16_t* Token;
        const char16_t* Code;
        const char16_t* Final;
    };
    // The number picks a part of the standard text split at "|", counted from 1: 2 gives "b" from
    // "a|b|c". A number past the end gives nothing, while 0 or no number gives the whole text. The
    // "1,5" of code Y comes out with a decimal point.
    const TCase cases[] = {
        {u"$A@R(2)$", u"X", u"b"},  {u"$A@R(5)$", u"X", u""},    {u"$A@R(0)$", u"X", u"a|b|c"},
        {u"$A@R$", u"X", u"a|b|c"}, {u"$A@R(1)$", u"Y", u"1.5"},
    };
    for (const TCase& c : cases) {
        auto macro = Split(QString::fromUtf16(c.Token), mpmact_Text);
        TWClass_MacroParameter* parameter = macro->MacroParameters()->Parameter(0);
        Bind(*parameter, QString::fromUtf16(c.Code), false, u"C"_s);
        // Bind does not set a dictionary, so it is added here, before Final does the recoding.
        parameter->ParameterDef()->SetField_Dic(u"RCD"_s);
        EXPECT_EQ(Final(*macro), QString::fromUtf16(c.Final)) << QString::fromUtf16(c.Token).toStdString();
    }
}

TEST(MacroTexts, ValuesAreReplacedOnceAndTheTextFormulaCalculates)
{
    // A value that holds another token stays as it is, even when that token has a value too.
    auto macro = Split(u"$A$ and $B$"_s, mpmact_Text);
    Bind(*macro->MacroParameters()->Parameter(0), u"$B$"_s, false, u"C"_s);
    Bind(*macro->MacroParameters()->Parameter(1), u"x"_s, false, u"C"_s);
    // Replacing one token after the other would also turn the inserted "$B$" into x and give "x
    // and x".
    EXPECT_EQ(Final(*macro), u"$B$ and x"_s);

    auto text = Split(u"§T>$A$ m"_s, mpmact_Text);
    Bind(*text->MacroParameters()->Parameter(0), u"value"_s, false, u"C"_s);
    Final(*text);
    // The calculation macro no longer has the "§T>" that the final macro keeps.
    EXPECT_EQ(text->CalculationMacro(), u"value m"_s);

    auto numeric = Split(u"($A$+$B$)/2"_s, mpmact_Numeric);
    Bind(*numeric->MacroParameters()->Parameter(0), u"3"_s);
    Bind(*numeric->MacroParameters()->Parameter(1), u"0.5"_s, true);
    Final(*numeric);
    double value = 0.0;
    QString error;
    ASSERT_TRUE(EvaluateFormulaText(numeric->CalculationMacro(), value, error)) << error.toStdString();
    // The value below its limit enters as a negative number: (3 + (-0.5)) / 2 = 1.25.
    EXPECT_DOUBLE_EQ(value, 1.25);
}

TEST(MacroTexts, ManyTokens)
{
    // More tokens than a short search takes: every one still finds its value.
    QString text;
    for (int i = 0; i < 20; ++i)
        text += u"$P"_s + QString::number(i) + u"$+"_s;
    // The repeated $P0$ gives the last "+" its right operand. That makes 21 tokens but only 20
    // parameters.
    auto macro = Split(text + u"$P0$"_s, mpmact_Numeric);
    ASSERT_EQ(macro->MacroParameters()->Count(), 20);
    for (int i = 0; i < 20; ++i)
        Bind(*macro->MacroParameters()->Parameter(i), QString::number(i));
    double value = 0.0;
    QString error;
    Final(*macro);
    ASSERT_TRUE(EvaluateFormulaText(macro->CalculationMacro(), value, error)) << error.toStdString();
    // 0 + 1 + ... + 19 = 190, and the second P0 adds 0. Whole numbers of this size are exact in a
    // double, so an exact comparison works.
    EXPECT_EQ(value, 190.0);
}

TEST(Macros, CollectionOperations)
{
    auto macros = TW_Borlex::CreateRoot<TWClass_Macros>();
    // An empty text adds no macro and gives null.
    EXPECT_EQ(macros->CheckAddMacro(QString(), mpmact_Numeric), nullptr);
    TWClass_Macro* first = macros->CheckAddMacro(u"$A$+$b$"_s, mpmact_Numeric);
    // The text alone identifies a macro. Asking for it again with another type returns the
    // existing one, which keeps its first type.
    EXPECT_EQ(macros->CheckAddMacro(u"$A$+$b$"_s, mpmact_Condition), first);
    EXPECT_EQ(first->MacroType(), mpmact_Numeric);
    TWClass_Macro* second = macros->CheckAddMacro(u"$a$>1"_s, mpmact_Condition);
    TWClass_Macro* third = macros->CheckAddMacro(u"$T$"_s, mpmact_Text);
    // The parameters exist only after the split, so this has to come before anything that looks
    // for them.
    for (qsizetype i = 0; i < macros->Count(); ++i)
        macros->Macro(i)->PrepareMacroParameters();
    EXPECT_EQ(macros->FindMacro(u"$a$>1"_s), second);
    // Macro texts are compared with their case, whereas the parameter "b" is found as "B" in the
    // next check.
    EXPECT_EQ(macros->FindMacro(u"$A$>1"_s), nullptr);
    EXPECT_TRUE(macros->HasMacroParameter(u"B"_s));

    // One reference passes its outcome to every parameter of that name, in every macro.
    auto reference = TW_Borlex::CreateRoot<TWClass_MacroParameter>();
    reference->SetParameter(u"A"_s);
    reference->SetParameterType(mpaty_RecordStructure);
    reference->SetParameterIndex(9);
    reference->ParameterDef()->SetField_Name(u"A"_s);
    reference->ParameterDef()->SetField_Type(u"N"_s);
    // The parsing info carries the index and the value info carries value and state. The reference
    // A also reaches the "$a$" of the second macro, because names are matched without case.
    macros->SetParsingInfo(*reference);
    reference->SetRecordValueFromString(u"4"_s);
    macros->SetValueInfo(*reference);
    EXPECT_EQ(first->MacroParameters()->Parameter(0)->ParameterIndex(), 9);
    EXPECT_EQ(second->MacroParameters()->Parameter(0)->RecordValue(), u"4"_s);
    EXPECT_EQ(second->MacroParameters()->Parameter(0)->ParameterState(), mpast_RecordValue);
    macros->ResetValueInfo();
    EXPECT_EQ(second->MacroParameters()->Parameter(0)->ParameterState(), mpast_undefined);

    // A text parameter keeps its macro when the others of its state go.
    third->MacroParameters()->Parameter(0)->ParameterDef()->SetField_Type(u"C"_s);
    third->MacroParameters()->Parameter(0)->SetParameterState(mpast_ParameterMissing);
    first->MacroParameters()->Parameter(1)->ParameterDef()->SetField_Type(u"N"_s);
    first->MacroParameters()->Parameter(1)->SetParameterState(mpast_ParameterMissing);
    // One missing number parameter is enough to remove the whole of "$A$+$b$". After this call
    // first is no longer in the collection and must not be used.
    macros->RemoveMacrosByState(mpast_ParameterMissing, true);
    EXPECT_EQ(macros->Count(), 2);
    EXPECT_EQ(macros->FindMacro(u"$A$+$b$"_s), nullptr);

    auto references = TW_Borlex::CreateRoot<TWClass_MacroParameters>();
    for (const QString& name : {u"a"_s, u"B"_s, u"T"_s}) {
        references->AddParameter()->SetParameter(name);
    }
    macros->RemoveUselessParameterReferences(*references);
    // B was used only by the macro that was removed, so its reference goes. "a" and T remain,
    // which moves T to index 1.
    ASSERT_EQ(references->Count(), 2);
    EXPECT_EQ(references->Parameter(1)->Parameter(), u"T"_s);

    third->MacroParameters()->Parameter(0)->SetParameterType(mpaty_System);
    macros->RemoveMacrosByType(mpaty_System);
    // Only "$a$>1" is left, and it has no "@O" format.
    EXPECT_EQ(macros->Count(), 1);
    EXPECT_FALSE(macros->HasMacroParametersFormat(mpfmt_OriginalValue));
}

TEST(MacroParameters, SameParameterIgnoresCaseOfNameAndCondition)
{
    auto first = TW_Borlex::CreateRoot<TWClass_MacroParameter>();
    auto second = TW_Borlex::CreateRoot<TWClass_MacroParameter>();
    first->SetParameter(u"wan:no3"_s);
    second->SetParameter(u"WAN:NO3"_s);
    EXPECT_TRUE(first->IsSameMacroParameter(*second));
    first->SetRecordCondition(u"$x$>1"_s);
    // A condition on one side only makes the two differ, even though their names match.
    EXPECT_FALSE(first->IsSameMacroParameter(*second));
    second->SetRecordCondition(u"$X$>1"_s);
    EXPECT_TRUE(first->IsSameMacroParameter(*second));
}

} // namespace MacroTextsTest
