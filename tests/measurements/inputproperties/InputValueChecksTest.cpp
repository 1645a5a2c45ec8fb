// The checks of an input value (ranges, lists, increments, the previous section) and its form as a
// parameter element of the calculation kernel, written and read back.
#include "TW_OutsideTools.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using enum TInputPropertyVariationType;

namespace InputValueChecksTest {

using N = TWClass_InputPropertyNumeric;

// SU in kPa, 2 decimals, valid 0 to 10 unless a case says otherwise, lists and ranges allowed.
class InputValueChecks : public ::testing::Test
{
protected:
    // Two definitions are built that the tests share: a numeric one and a text one backed by a
    // dictionary. The numeric one is added first, so it has index 0 in the collection, and the
    // table-driven validity test passes that 0 directly. Adding another definition ahead of it
    // would break that test.
    InputValueChecks()
    {
        Su = Properties->AddClassToCollection<TWClass_InputProperty>();
        Su->SetPropertyGUID(u"{P-SU}"_s);
        Su->SetMacroName(u"SU"_s);
        Su->SetXMLName(u"su"_s);
        Su->SetDescription(u"Undrained shear strength"_s);
        N* numeric = Su->NumericDefinitions();
        numeric->SetDecimals(2);
        numeric->SetPropertyUnit(u"kPa"_s);
        // No lower limit is set here. The expected messages show it as 0.00, so the cases rely on
        // the default lower limit being 0.
        numeric->SetMaxValue(10.0);
        numeric->SetAllowsInputType(ipnt_list, true);
        numeric->SetAllowsInputType(ipnt_increment, true);
        numeric->SetAllowsInputType(ipnt_novalue, true);
        numeric->SetAllowsInputType(ipnt_auto, true);
        Kind = Properties->AddClassToCollection<TWClass_InputProperty>();
        Kind->SetPropertyGUID(u"{P-KIND}"_s);
        Kind->SetMacroName(u"KIND"_s);
        Kind->SetXMLName(u"soil"_s);
        Kind->SetPropertyType(TInputPropertyType::iptp_text);
        Kind->StringDefinitions()->SetPropertyType(TInpPropTp::tipt_Dict);
        Kind->StringDefinitions()->SetAllowInputTypeList(true);
        // Each code pairs a short form with a long text, G with gravel and S with sand. Tests
        // enter the long text and expect the short code in the written XML. Both codes are in
        // place before the runtimes are prepared.
        TWClass_Dictionary* dictionary = Kind->StringDefinitions()->Dictionary();
        dictionary->Codes()->AddCode(u"G"_s)->SetDefaultLong(u"gravel"_s);
        dictionary->Codes()->AddCode(u"S"_s)->SetDefaultLong(u"sand"_s);
        dictionary->Codes()->PrepareRuntimes();
    }

    // The index is looked up by GUID in the fixture's own collection, so the property passed in
    // must belong to that collection. The returned pointer refers to a value held by the set.
    TWClass_InputPropertyValue* Add(TWClass_InputPropertiesValues& set, const TWClass_InputProperty& property)
    {
        return set.AddProperty(property, Properties->IndexOfGUID(property.PropertyGUID()));
    }

    // Members are destroyed in reverse order, so the set of values goes before the definitions it
    // was built from. Keep this declaration above the set.
    std::unique_ptr<TWClass_InputProperties> Properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    std::unique_ptr<TWClass_InputPropertiesValues> Set = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    // Plain pointers into the collection above, filled in by the constructor. They own nothing and
    // are valid as long as the collection keeps its two entries.
    TWClass_InputProperty* Su = nullptr;
    TWClass_InputProperty* Kind = nullptr;
};

// The attributes of the first parameter element in their order, "name=value".
QStringList Attributes(const QByteArray& xml)
{
    const QString text = QString::fromUtf8(xml);
    // Matches a self-closing element that has attributes. An element with children or a separate
    // end tag gives no match, and the empty list returned then fails the comparison with any
    // non-empty expectation.
    const QRegularExpressionMatch element = QRegularExpression(u"<parameter ([^>]*)/>"_s).match(text);
    QStringList attributes;
    if (!element.hasMatch())
        return attributes;
    // The name part accepts hyphens, which min-value and use-in-object-ids need. Values are taken
    // as they stand between the quotes, so XML entities are not turned back into characters.
    QRegularExpressionMatchIterator it = QRegularExpression(uR"re(([\w-]+)="([^"]*)")re"_s).globalMatch(element.captured(1));
    while (it.hasNext()) {
        const QRegularExpressionMatch attribute = it.next();
        attributes.append(attribute.captured(1) + u'=' + attribute.captured(2));
    }
    return attributes;
}

} // namespace InputValueChecksTest

using namespace InputValueChecksTest;

TEST_F(InputValueChecks, ValuesAreCheckedByTheirWayOfEntryInTheRulesOrder)
{
    // The expected texts below, such as 0.00 and 10.00, are written with a point, so the separator
    // is fixed here and does not depend on whichever setting is current.
    TWFormatSettings settings;
    settings.DecimalSeparator = u'.';
    TWFormatSettingsScope scope(settings);
    struct Case
    {
        const char* Name;
        // Runs twice per case, first on a throwaway value and then on the real one, with the same
        // definition both times. It must therefore give the same result when repeated: set fixed
        // states, do not toggle or accumulate.
        std::function<void(TWClass_InputPropertyValue&, N&)> Setup;
        int Text; // 0: valid
        // A fragment to look for in the message. An empty string means the message text is not
        // checked for that case.
        QString InMessage;
        bool Warning = false;
    };
    const Case cases[] = {
        {"10 against an excluded upper limit of 10",
         [](TWClass_InputPropertyValue& v, N& n) {
             // With the upper limit excluded, 10 itself is outside the range, and the message
             // marks the limit with a less-than sign. The same input without the exclusion is
             // valid two cases further down.
             n.SetLimitExcluded(N::PropMaxValueExclude, true);
             v.SetInputValue(u"10"_s);
         },
         4227, u"  0.00  to  <10.00."_s},
        {"auto-correct reports no range",
         [](TWClass_InputPropertyValue& v, N& n) {
             n.SetLimitExcluded(N::PropMaxValueExclude, true);
             v.SetInputValue(u"10"_s);
             // Input and limits equal those of the case before, so this flag alone turns error
             // 4227 into a valid result.
             v.UseMinMaxAutoCorrect = true;
         },
         0, QString()},
        {"inside the range", [](TWClass_InputPropertyValue& v, N&) { v.SetInputValue(u"10"_s); }, 0, QString()},
        {"no error range: anything goes",
         [](TWClass_InputPropertyValue& v, N& n) {
             // Both limits are now 0, which stands for no range at all and not for a range that
             // admits just 0. That is why 1e9 passes.
             n.SetMaxValue(0.0);
             v.SetInputValue(u"1e9"_s);
         },
         0, QString()},
        {"empty without default",
         [](TWClass_InputPropertyValue& v, N& n) {
             n.SetWithoutDefaultValue(true);
             v.SetInputValue(QString());
         },
         4579, u"Undrained shear strength [kPa]:\r\n\r\n"_s},
        {"the invalid entry comes first",
         [](TWClass_InputPropertyValue& v, N&) {
             v.SetVariationType(ipnt_list);
             // Entries are judged from left to right and the first fault decides: x is reached
             // before 50, so the result is 4226 although 50 is also above 10. The next case swaps
             // the two and gets 4227.
             v.SetInputValueList(u"1,x,50"_s);
         },
         4226, QString()},
        {"outside before the invalid entry",
         [](TWClass_InputPropertyValue& v, N&) {
             v.SetVariationType(ipnt_list);
             v.SetInputValueList(u"50,x"_s);
         },
         4227, u"  0.00  to  10.00."_s},
        {"an empty list",
         [](TWClass_InputPropertyValue& v, N&) {
             v.SetVariationType(ipnt_list);
             v.SetInputValueList(QString());
         },
         4226, QString()},
        {"a range from 5 to 5",
         [](TWClass_InputPropertyValue& v, N&) {
             // The step of 1 is also longer than this range of length 0, which alone would give
             // 4225. Expecting 7326 pins down that equal bounds are reported before the step is
             // judged.
             v.SetVariationType(ipnt_increment);
             v.SetIncrementStart(5);
             v.SetIncrementEnd(5);
             v.SetIncrement(1);
         },
         7326, QString()},
        {"a step longer than the range",
         [](TWClass_InputPropertyValue& v, N&) {
             v.SetVariationType(ipnt_increment);
             v.SetIncrementStart(0);
             v.SetIncrementEnd(10);
             v.SetIncrement(20);
         },
         4225, QString()},
        {"a step of 0",
         [](TWClass_InputPropertyValue& v, N&) {
             v.SetVariationType(ipnt_increment);
             v.SetIncrementStart(0);
             v.SetIncrementEnd(10);
             // A step of 0 would never get from 0 to 10, so it shares the error number of a step
             // that is too long.
             v.SetIncrement(0);
         },
         4225, QString()},
        {"a range of more than a million values",
         [](TWClass_InputPropertyValue& v, N& n) {
             // The upper limit is raised so that the end of 1000 is not itself out of range. The
             // step of 1e-9 would then give about 1e12 values, and the count is what fails.
             n.SetMaxValue(1000.0);
             v.SetVariationType(ipnt_increment);
             v.SetIncrementStart(0);
             v.SetIncrementEnd(1000);
             v.SetIncrement(1e-9);
         },
         4225, QString()},
        {"a range beyond the upper limit",
         [](TWClass_InputPropertyValue& v, N&) {
             v.SetVariationType(ipnt_increment);
             v.SetIncrementStart(0);
             v.SetIncrementEnd(20);
             // The step is fine here, giving the five values 0, 5, 10, 15 and 20. The end of 20
             // lies above the limit of 10, so the range error is reported.
             v.SetIncrement(5);
         },
         4227, QString()},
        {"outside the recommended range",
         [](TWClass_InputPropertyValue& v, N& n) {
             // The recommended range of 1 to 5 lies inside the permitted 0 to 10. The input 8
             // passes the hard limits and fails the recommended ones, which makes the check return
             // false with the warning flag set.
             n.SetMinValueWarning(1.0);
             n.SetMaxValueWarning(5.0);
             v.SetInputValue(u"8"_s);
             v.CheckWarning = true;
         },
         4221, u"  1.00  to  5.00."_s, true},
        {"outside the recommended range without asking",
         [](TWClass_InputPropertyValue& v, N& n) {
             n.SetMinValueWarning(1.0);
             n.SetMaxValueWarning(5.0);
             // Without the request to check warnings, the same 8 counts as valid.
             v.SetInputValue(u"8"_s);
         },
         0, QString()},
        {"a list outside the recommended range",
         [](TWClass_InputPropertyValue& v, N& n) {
             n.SetMinValueWarning(1.0);
             n.SetMaxValueWarning(5.0);
             v.SetVariationType(ipnt_list);
             // The entry 2 is within the recommended range and 8 is not, so one entry is enough to
             // raise the warning for the whole list.
             v.SetInputValueList(u"2,8"_s);
             v.CheckWarning = true;
         },
         4221, QString(), true},
        {"not editable", [](TWClass_InputPropertyValue& v, N&) { v.SetInputValue(u"99"_s); v.AllowEdit = false; }, 0, QString()},
        {"hidden by a dependence",
         [](TWClass_InputPropertyValue& v, N&) { v.SetInputValue(u"99"_s); v.DependenceUnvisible = true; }, 0, QString()},
        {"no value", [](TWClass_InputPropertyValue& v, N&) { v.SetInputValue(u"99"_s); v.SetVariationType(ipnt_novalue); }, 0, QString()},
        {"automatic", [](TWClass_InputPropertyValue& v, N&) { v.SetInputValue(u"99"_s); v.SetVariationType(ipnt_auto); }, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case works on its own copy of the definitions, because the setups change limits and
        // exclusions that would otherwise leak into the cases that follow.
        auto properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
        properties->AssignClass(Properties.get());
        // The lookup yields the definition inside the copy. The fixture's own pointer still refers
        // to the original, which must stay unchanged.
        TWClass_InputProperty* su = properties->FindPropertyByGUID(u"{P-SU}"_s);
        auto set = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
        // The definition is set up before the value takes its copy of it.
        auto probe = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
        // The setup needs some value to act on, so a probe stands in for it. What counts here is
        // the change to the definition; the probe is not looked at again.
        c.Setup(*probe, *su->NumericDefinitions());
        TWClass_InputPropertyValue* value = set->AddProperty(*su, 0);
        // The second run prepares the value under test. It repeats the changes to the definition
        // with the same numbers, which alters nothing there.
        c.Setup(*value, *su->NumericDefinitions());
        TTW_ValidInfo info;
        EXPECT_EQ(value->ClassIsValid(info), c.Text == 0);
        EXPECT_EQ(info.ErrorNumber, c.Text);
        EXPECT_EQ(info.IsWarning, c.Warning);
        if (c.Text != 0)
            EXPECT_EQ(info.InvalidClass, value);
        if (!c.InMessage.isEmpty())
            EXPECT_TRUE(info.ErrorMessage.contains(c.InMessage)) << info.ErrorMessage.toStdString();
        if (c.Warning) {
            // The warning has been shown: the next check is quiet.
            TTW_ValidInfo again;
            // The first check reported the warning and cleared the request, so the unchanged value
            // now passes. A caller that wants the warning again has to set the flag again.
            EXPECT_TRUE(value->ClassIsValid(again));
            EXPECT_FALSE(value->CheckWarning);
        }
    }
}

TEST_F(InputValueChecks, TheRangeMessageNamesTheValueAndItsLimits)
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    TWFormatSettingsScope scope(settings);
    // Both exclusions are set before the value is added, since the value takes its copy of the
    // definition at that point.
    Su->NumericDefinitions()->SetLimitExcluded(N::PropMaxValueExclude, true);
    Su->NumericDefinitions()->SetLimitExcluded(N::PropMinValueExclude, true);
    TWClass_InputPropertyValue* value = Add(*Set, *Su);
    value->SetInputValue(u"10"_s);
    TTW_ValidInfo info;
    EXPECT_FALSE(value->ClassIsValid(info));
    // The expected text is built from the message resource and not spelled out, so the wording may
    // change as long as it keeps the quoted placeholder and the part with the two limits. If
    // either were missing, the replacement would do nothing and the comparison would fail.
    EXPECT_EQ(info.ErrorMessage,
              LocalizedString(4227)
                  .replace(u"'%s'"_s, u"'Undrained shear strength [kPa]'"_s)
                  .replace(u"of %s to %s"_s, u"of  >0,00  to  <10,00"_s));
}

TEST_F(InputValueChecks, TheLimitsOfAListCarryNoExcludedSign)
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u'.';
    TWFormatSettingsScope scope(settings);
    Su->NumericDefinitions()->SetLimitExcluded(N::PropMaxValueExclude, true);
    TWClass_InputPropertyValue* value = Add(*Set, *Su);
    value->SetVariationType(ipnt_list);
    value->SetInputValueList(u"3,12"_s);
    TTW_ValidInfo info;
    EXPECT_FALSE(value->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 4227);
    // The two blanks directly before 10.00 are the point of this check: with a single value the
    // same exclusion gives a less-than sign in that place. The entry 12 is what breaks the limit.
    EXPECT_TRUE(info.ErrorMessage.contains(u"  10.00."_s)) << info.ErrorMessage.toStdString();
}

TEST_F(InputValueChecks, ListsAndBoundsAnswerByTheirEntries)
{
    Su->NumericDefinitions()->SetMinValueWarning(1.0);
    Su->NumericDefinitions()->SetMaxValueWarning(5.0);
    TWClass_InputPropertyValue* value = Add(*Set, *Su);
    value->SetVariationType(ipnt_list);
    struct Case
    {
        QString List;
        // The results expected below are 0 for a good list, 1 for an empty list or an entry that
        // is no number, 2 for an entry outside the permitted range and 3 for one outside the
        // recommended range.
        int Numeric;
        bool HasBounds;
        double Min;
        double Max;
    };
    // A hard fault ends the judgement, so 12,x gives 2. A recommended-range fault does not: in
    // 4,8,x the later x still wins and gives 1. The list 8,3 has no bounds although its fault is
    // just a warning. A blank after a comma is accepted, and 5 on the edge of the recommended
    // range is inside.
    const Case cases[] = {
        {QString(), 1, false, 0, 0},     {u"1,x"_s, 1, false, 0, 0}, {u"12,x"_s, 2, false, 0, 0},
        {u"4,8,x"_s, 1, false, 0, 0},    {u"8,3"_s, 3, false, 0, 0}, {u"4,2,3"_s, 0, true, 2, 4},
        {u"4,2, 5"_s, 0, true, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.List.toStdString());
        value->SetInputValueList(c.List);
        EXPECT_EQ(value->NumericValueListOK(), c.Numeric);
        // Starting from -1 shows that a failed query still writes its output, since 0 is expected
        // when there are no bounds.
        double low = -1;
        double high = -1;
        EXPECT_EQ(value->GetMinRealValue(low), c.HasBounds);
        EXPECT_EQ(value->GetMaxRealValue(high), c.HasBounds);
        EXPECT_DOUBLE_EQ(low, c.Min);
        EXPECT_DOUBLE_EQ(high, c.Max);
    }
    // For a range the bounds come from its start and end, and the faulty or good list entered
    // before no longer matters.
    value->SetVariationType(ipnt_increment);
    value->SetIncrementStart(2);
    value->SetIncrementEnd(7);
    double low = 0;
    double high = 0;
    EXPECT_TRUE(value->GetMinRealValue(low));
    EXPECT_TRUE(value->GetMaxRealValue(high));
    EXPECT_DOUBLE_EQ(low, 2);
    EXPECT_DOUBLE_EQ(high, 7);
    value->SetVariationType(ipnt_statistic);
    EXPECT_FALSE(value->GetMinRealValue(low));
    // The variable still held 2 from the range, so 0 here means the failed query reset it.
    EXPECT_DOUBLE_EQ(low, 0);

    // Entries of a coded text are compared with the long texts of the dictionary. Clay is not
    // among them and gives 1866, while an empty list has its own number, 5908, unlike the numeric
    // list, where empty and invalid share 4226.
    TWClass_InputPropertyValue* kind = Add(*Set, *Kind);
    kind->SetVariationType(ipnt_list);
    kind->SetInputValueList(u"sand,gravel"_s);
    EXPECT_EQ(kind->StringValueListOK(), 0);
    TTW_ValidInfo valid;
    EXPECT_TRUE(kind->ClassIsValid(valid));
    kind->SetInputValueList(u"sand,clay"_s);
    EXPECT_EQ(kind->StringValueListOK(), 2);
    TTW_ValidInfo unknown;
    EXPECT_FALSE(kind->ClassIsValid(unknown));
    EXPECT_EQ(unknown.ErrorNumber, 1866);
    kind->SetInputValueList(QString());
    TTW_ValidInfo empty;
    EXPECT_FALSE(kind->ClassIsValid(empty));
    EXPECT_EQ(empty.ErrorNumber, 5908);
}

TEST_F(InputValueChecks, ASectionIsComparedWithThePreviousOne)
{
    struct Case
    {
        TPropRefSeriesValueCheck Check;
        QString Previous;
        QString Current;
        int Text;
    };
    using S = TPropRefSeriesValueCheck;
    // The strict checks reject 3 after 3 and the equal ones accept it. Each of the four has its
    // own error number. The current values stay between 0 and 10, so the range check cannot
    // interfere.
    const Case cases[] = {
        {S::prrsvch_decrease_equal, u"3"_s, u"3"_s, 0}, {S::prrsvch_decrease_equal, u"3"_s, u"4"_s, 4329},
        {S::prrsvch_decrease_equal, u"3"_s, u"2"_s, 0}, {S::prrsvch_decrease, u"3"_s, u"3"_s, 4325},
        {S::prrsvch_decrease, u"3"_s, u"2"_s, 0},       {S::prrsvch_increase, u"3"_s, u"3"_s, 4324},
        {S::prrsvch_increase, u"3"_s, u"4"_s, 0},       {S::prrsvch_increase_equal, u"3"_s, u"2"_s, 4328},
        {S::prrsvch_increase_equal, u"3"_s, u"3"_s, 0}, {S::prrsvch_none, u"3"_s, u"9"_s, 0},
        // What is no number counts as 0.
        {S::prrsvch_increase, u"x"_s, u"1"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.Previous + u" then "_s + c.Current).toStdString());
        auto sections = TW_Borlex::CreateRoot<TWClass_InputPropertiesValuesCollection>();
        // The order of adding decides which section is the previous one: the second is compared
        // with the first.
        auto* first = sections->AddClassToCollection<TWClass_InputPropertiesValues>();
        auto* second = sections->AddClassToCollection<TWClass_InputPropertiesValues>();
        TWClass_InputPropertyValue* previous = Add(*first, *Su);
        TWClass_InputPropertyValue* current = Add(*second, *Su);
        previous->SetInputValue(c.Previous);
        current->SetInputValue(c.Current);
        // The check is set on the first value too, to show that having no predecessor, and not a
        // missing setting, is what lets it pass.
        previous->SeriesValueCheck = c.Check;
        current->SeriesValueCheck = c.Check;
        // The value of the first section is never compared.
        TTW_ValidInfo firstInfo;
        EXPECT_TRUE(previous->ClassIsValid(firstInfo));
        TTW_ValidInfo info;
        EXPECT_EQ(current->ClassIsValid(info), c.Text == 0);
        EXPECT_EQ(info.ErrorNumber, c.Text);
        if (c.Text != 0)
            EXPECT_TRUE(info.ErrorMessage.startsWith(u"Undrained shear strength [kPa]:\r\n\r\n"_s));
    }
}

TEST_F(InputValueChecks, EachValueWritesOneKernelParameterWithItsAttributesInOrder)
{
    // The expected attributes are compared as an ordered list, so a changed order fails just as a
    // changed value does.
    struct Case
    {
        const char* Name;
        std::function<void(TWClass_InputPropertyValue&)> Setup;
        QStringList Expected;
    };
    // The input 12.5 is above the limit of 10 and is still written, so writing does not validate.
    // A list with one entry is written as a plain value without a variation. Range numbers follow
    // the two decimals of the definition: 0.5 becomes 0.50 and 2.126 becomes 2.13. The automatic
    // variation leaves auto=false; the separate automatic flag is what gives auto=true.
    const Case cases[] = {
        {"a constant", [](TWClass_InputPropertyValue& v) { v.SetInputValue(u"12.5"_s); },
         {u"guid={P-SU}"_s, u"name=su"_s, u"auto=false"_s, u"value=12.5"_s, u"type=float"_s, u"unit=kPa"_s}},
        {"named in the analysis, automatic",
         [](TWClass_InputPropertyValue& v) {
             v.SetInputValue(u"1"_s);
             v.SetUseInAnalysisName(true);
             v.SetAutomaticValue(true);
         },
         {u"guid={P-SU}"_s, u"name=su"_s, u"use-in-object-ids=yes"_s, u"auto=true"_s, u"value=1"_s, u"type=float"_s,
          u"unit=kPa"_s}},
        {"a list of one",
         [](TWClass_InputPropertyValue& v) {
             v.SetVariationType(ipnt_list);
             v.SetInputValueList(u"7"_s);
         },
         {u"guid={P-SU}"_s, u"name=su"_s, u"auto=false"_s, u"value=7"_s, u"type=float"_s, u"unit=kPa"_s}},
        {"a list of three",
         [](TWClass_InputPropertyValue& v) {
             v.SetVariationType(ipnt_list);
             v.SetInputValueList(u"10,20,30"_s);
         },
         {u"guid={P-SU}"_s, u"name=su"_s, u"auto=false"_s, u"variation=values"_s, u"values=10,20,30"_s,
          u"type=float"_s, u"unit=kPa"_s}},
        {"a range",
         [](TWClass_InputPropertyValue& v) {
             v.SetVariationType(ipnt_increment);
             v.SetIncrementStart(0.5);
             v.SetIncrementEnd(10);
             v.SetIncrement(2.126);
         },
         {u"guid={P-SU}"_s, u"name=su"_s, u"auto=false"_s, u"variation=range"_s, u"min-value=0.50"_s,
          u"max-value=10.00"_s, u"inc-value=2.13"_s, u"type=float"_s, u"unit=kPa"_s}},
        {"no value", [](TWClass_InputPropertyValue& v) { v.SetVariationType(ipnt_novalue); },
         {u"guid={P-SU}"_s, u"name=su"_s, u"auto=false"_s, u"variation=noValue"_s, u"type=float"_s, u"unit=kPa"_s}},
        {"automatic", [](TWClass_InputPropertyValue& v) { v.SetVariationType(ipnt_auto); },
         {u"guid={P-SU}"_s, u"name=su"_s, u"auto=false"_s, u"variation=auto"_s, u"type=float"_s, u"unit=kPa"_s}},
        {"a statistic", [](TWClass_InputPropertyValue& v) { v.SetVariationType(ipnt_statistic); },
         {u"guid={P-SU}"_s, u"name=su"_s, u"auto=false"_s, u"type=float"_s, u"unit=kPa"_s}},
    };
    // One directory serves the whole loop and is removed at the end of the test. Each case
    // overwrites the same file, which is why it is opened with truncation.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto set = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
        TWClass_InputPropertyValue* value = Add(*set, *Su);
        c.Setup(*value);
        TBorlexXmlDocument document;
        set->TorvidXML(document.AddRoot(u"parameters"_s));
        const QByteArray xml = document.ToBytes();
        EXPECT_EQ(Attributes(xml), c.Expected) << xml.toStdString();
        const QString file = dir.filePath(u"parameter.xml"_s);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(xml);
        // The file is closed before the outside tool starts, so that buffered data has reached it.
        out.close();
        // The schema check complements the comparison above: it judges the whole document,
        // including the root element, and not just the attributes of the first parameter.
        EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(
            u"xmllint"_s, {u"--noout"_s, u"--schema"_s, QStringLiteral(BORLEX_FIXTURES_DIR) + u"/geotechnics/parameter.xsd"_s, file})));
    }
}

TEST_F(InputValueChecks, ACodedTextWritesItsCodesAndReadsBackItsLongText)
{
    TWClass_InputPropertyValue* kind = Add(*Set, *Kind);
    kind->SetInputValue(u"sand"_s);
    TBorlexXmlDocument constant;
    // A single value can write itself under a root without going through its set. For a coded text
    // the type comes before the value, the other way round from the numeric parameters.
    kind->TorvidXML(constant.AddRoot(u"parameters"_s));
    EXPECT_EQ(Attributes(constant.ToBytes()),
              (QStringList{u"guid={P-KIND}"_s, u"name=soil"_s, u"auto=false"_s, u"type=enum"_s, u"value=S"_s}));
    kind->SetVariationType(ipnt_list);
    kind->SetInputValueList(u"gravel,sand"_s);
    TBorlexXmlDocument list;
    kind->TorvidXML(list.AddRoot(u"parameters"_s));
    EXPECT_EQ(Attributes(list.ToBytes()), (QStringList{u"guid={P-KIND}"_s, u"name=soil"_s, u"auto=false"_s,
                                                       u"type=enum"_s, u"variation=values"_s, u"values=G,S"_s}));

    TWClass_BorlexTreeNode node;
    // The lower-case g finds the code G and is read back as its long text. With no variation
    // given, the value also returns from a list to a constant.
    node.Attributes()->Add(u"value=g"_s);
    kind->ContentFromXMLValue(node);
    EXPECT_EQ(kind->VariationType(), ipnt_constant);
    EXPECT_EQ(kind->InputValue(), u"gravel"_s);
}

TEST_F(InputValueChecks, AParameterElementIsReadBack)
{
    struct Case
    {
        QStringList Attributes;
        TInputPropertyVariationType Variation;
        QString Value;
        QString List;
        double Start;
        double End;
        double Step;
    };
    // Variation names are read without regard to case, and a list of one becomes a constant while
    // the list is kept too. If values is missing, value supplies the list, and the reverse holds
    // for a constant. Bounds accept a comma or a point, and a step of x is read as 0. With
    // noValue, the 9 is ignored.
    const Case cases[] = {
        {{u"variation=VALUES"_s, u"values=7"_s}, ipnt_constant, u"7"_s, u"7"_s, 1, 2, 1},
        {{u"variation=values"_s, u"values=7,8"_s}, ipnt_list, u"old"_s, u"7,8"_s, 1, 2, 1},
        {{u"variation=values"_s, u"value=4,5,6"_s}, ipnt_list, u"old"_s, u"4,5,6"_s, 1, 2, 1},
        {{u"variation=range"_s, u"min-value=0,5"_s, u"max-value=4.5"_s, u"inc-value=x"_s}, ipnt_increment, u"old"_s,
         u"old"_s, 0.5, 4.5, 0},
        {{u"variation=noValue"_s, u"value=9"_s}, ipnt_novalue, u"old"_s, u"old"_s, 1, 2, 1},
        {{u"variation=Auto"_s}, ipnt_auto, u"old"_s, u"old"_s, 1, 2, 1},
        {{u"value=3.5"_s}, ipnt_constant, u"3.5"_s, u"old"_s, 1, 2, 1},
        {{u"values=1,2"_s}, ipnt_constant, u"1,2"_s, u"old"_s, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Attributes.join(u' ').toStdString());
        auto set = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
        TWClass_InputPropertyValue* value = Add(*set, *Su);
        // No case expects this variation, so the one found afterwards must have been set by the
        // reading.
        value->SetVariationType(ipnt_statistic);
        // The text old and the numbers 1, 2 and 1 mark fields the reading must leave alone. Where
        // a case expects them, the element had nothing for that field or its variation does not
        // use it.
        value->SetInputValue(u"old"_s);
        value->SetInputValueList(u"old"_s);
        value->SetIncrementStart(1);
        value->SetIncrementEnd(2);
        value->SetIncrement(1);
        TWClass_BorlexTreeNode node;
        for (const QString& attribute : c.Attributes)
            node.Attributes()->Add(attribute);
        value->ContentFromXMLValue(node);
        EXPECT_EQ(value->VariationType(), c.Variation);
        EXPECT_EQ(value->InputValue(), c.Value);
        EXPECT_EQ(value->InputValueList(), c.List);
        EXPECT_DOUBLE_EQ(value->IncrementStart(), c.Start);
        EXPECT_DOUBLE_EQ(value->IncrementEnd(), c.End);
        EXPECT_DOUBLE_EQ(value->Increment(), c.Step);
    }
}
