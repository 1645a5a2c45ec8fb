// The checks and look-ups of input-property definitions: the valid and recommended ranges, the
// rules a configured definition must keep, the definition per unit and per unit system, the text
// and file-name definitions, the hide conditions and the references of the analysis types.
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"
#include "measurements/model/inputproperties/TW_InputPropertyFileName.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumerics.h"
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using enum TInputPropertyVariationType;

namespace InputPropertyDefinitionsTest {

// The text number of the first failing rule; 0 when the definition passes.
int CheckResult(TW_Borlex& definition)
{
    // The return value and the error number must tell the same story: valid goes with 0. The check
    // stands in the helper, so it runs for each definition that the tests below pass through it.
    TTW_ValidInfo info;
    const bool valid = definition.ClassIsValid(info);
    EXPECT_EQ(valid, info.ErrorNumber == 0);
    return valid ? 0 : info.ErrorNumber;
}

} // namespace InputPropertyDefinitionsTest

using namespace InputPropertyDefinitionsTest;

// The valid range counts when the maximum is greater than the minimum. The recommended range also
// needs its own maximum above its minimum, must lie within the valid range and must not be
// identical to it.
TEST(InputPropertyDefinitions, RangesOfANumericDefinition)
{
    struct Case
    {
        const char* Name;
        double Min, Max, MinWarning, MaxWarning;
        bool ErrorRange;
        bool WarningRange;
    };
    // One shared limit is allowed: -1 to 0 within -5 to 0 counts as a recommended range, since
    // just the upper ends meet. 0 to 500 within 0 to 500 does not, because both ends meet. 10 to
    // 501 fails for passing the maximum by 1, and 1 to 2 fails because there is no valid range
    // around it.
    const Case cases[] = {
        {"nothing set", 0, 0, 0, 0, false, false},
        {"valid range only", 0, 500, 0, 0, true, false},
        {"negative lower limit", -5, 0, -1, 0, true, true},
        {"warning equal to error range", 0, 500, 0, 500, true, false},
        {"warning inside", 0, 500, 10, 400, true, true},
        {"warning with equal limits", 0, 500, 10, 10, true, false},
        {"warning below the valid range", 0, 500, -1, 400, true, false},
        {"warning above the valid range", 0, 500, 10, 501, true, false},
        {"warning without valid range", 0, 0, 1, 2, false, false},
    };
    for (const Case& c : cases) {
        auto numeric = TW_Borlex::CreateRoot<TWClass_InputPropertyNumeric>();
        numeric->SetMinValue(c.Min);
        numeric->SetMaxValue(c.Max);
        numeric->SetMinValueWarning(c.MinWarning);
        numeric->SetMaxValueWarning(c.MaxWarning);
        EXPECT_EQ(numeric->HasErrorRange(), c.ErrorRange) << c.Name;
        EXPECT_EQ(numeric->HasWarningRange(), c.WarningRange) << c.Name;
    }
}

// The rules run in a fixed order and the first failure is reported: 7326 for the range, 4218 for
// no allowed variant, 4219 for a default that is not allowed, 4220 for statistics without types.
// Some rows break two rules at once to fix this order.
TEST(InputPropertyDefinitions, NumericRulesInTheirOrder)
{
    struct Case
    {
        const char* Name;
        // Each row changes a freshly created definition, so a row lists just what differs from the
        // defaults.
        std::function<void(TWClass_InputPropertyNumeric&)> Change;
        int Expected;
    };
    const Case cases[] = {
        {"the new definition", [](TWClass_InputPropertyNumeric&) {}, 0},
        {"no range, whatever else is set",
         [](TWClass_InputPropertyNumeric& n) {
             // Minimum and maximum are both still 0, which means no range is set. The reversed
             // recommended limits and the default of -1000 then pass unchecked. Equal limits of 5,
             // in the next row, are an error.
             n.SetMinValueWarning(7);
             n.SetMaxValueWarning(3);
             n.SetDefaultValue(-1000);
         },
         0},
        {"maximum equal to minimum", [](TWClass_InputPropertyNumeric& n) { n.SetMinValue(5), n.SetMaxValue(5); }, 7326},
        {"maximum below minimum", [](TWClass_InputPropertyNumeric& n) { n.SetMinValue(5), n.SetMaxValue(1); }, 7326},
        {"range before variants",
         [](TWClass_InputPropertyNumeric& n) {
             // Both the range and the variants are wrong here; 7326 shows that the range is looked
             // at first.
             n.SetMinValue(5), n.SetMaxValue(1);
             n.SetAllowsInputType(ipnt_constant, false);
         },
         7326},
        {"no variant", [](TWClass_InputPropertyNumeric& n) { n.SetAllowsInputType(ipnt_constant, false); }, 4218},
        {"automatic alone does not count",
         [](TWClass_InputPropertyNumeric& n) {
             // Automatic is allowed and is also the default, yet the definition still counts as
             // having no variant, so the result is 4218 and not 0.
             n.SetAllowsInputType(ipnt_constant, false);
             n.SetAllowsInputType(ipnt_auto, true);
             n.SetDefaultInputType(ipnt_auto);
         },
         4218},
        {"no value alone counts",
         [](TWClass_InputPropertyNumeric& n) {
             // Here a definition without a constant passes, because "no value" counts as a variant
             // of its own. The text definition below treats it differently.
             n.SetAllowsInputType(ipnt_constant, false);
             n.SetAllowsInputType(ipnt_novalue, true);
             n.SetDefaultInputType(ipnt_novalue);
         },
         0},
        {"default list not allowed", [](TWClass_InputPropertyNumeric& n) { n.SetDefaultInputType(ipnt_list); }, 4219},
        {"default automatic not allowed", [](TWClass_InputPropertyNumeric& n) { n.SetDefaultInputType(ipnt_auto); },
         4219},
        {"default increment allowed",
         [](TWClass_InputPropertyNumeric& n) {
             // An input type must be allowed before it may be the default; without this line the
             // row would end in 4219.
             n.SetAllowsInputType(ipnt_increment, true);
             n.SetDefaultInputType(ipnt_increment);
         },
         0},
        {"default before statistics",
         [](TWClass_InputPropertyNumeric& n) {
             // Two rules are broken: the list is not allowed as default, and statistics has no
             // types. The default is checked first, so the result is 4219 and not 4220.
             n.SetAllowsInputType(ipnt_statistic, true);
             n.SetDefaultInputType(ipnt_list);
         },
         4219},
        {"statistics without types", [](TWClass_InputPropertyNumeric& n) { n.SetAllowsInputType(ipnt_statistic, true); },
         4220},
        {"statistics with types",
         [](TWClass_InputPropertyNumeric& n) {
             n.SetAllowsInputType(ipnt_statistic, true);
             n.SetStatisticTypes(u"mean"_s);
         },
         0},
    };
    for (const Case& c : cases) {
        // The definition is taken from a property within a collection and not created alone,
        // because the check depends on the type of the property that holds it.
        auto properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
        auto* property = properties->AddClassToCollection<TWClass_InputProperty>();
        c.Change(*property->NumericDefinitions());
        EXPECT_EQ(CheckResult(*property->NumericDefinitions()), c.Expected) << c.Name;
        // A text property does not check its numeric definition.
        property->SetPropertyType(TInputPropertyType::iptp_text);
        // The same faulty settings now give 0 for each row, since the numeric part does not matter
        // while the property is a text.
        EXPECT_EQ(CheckResult(*property->NumericDefinitions()), 0) << c.Name;
    }
}

// A text definition needs a constant or a list as variant. Its default is checked just when it is
// constant or list, and must then be allowed.
TEST(InputPropertyDefinitions, TextRulesKnowOnlyVariantAndDefault)
{
    struct Case
    {
        const char* Name;
        bool Constant, List, NoValue, Auto;
        TInputPropertyVariationType Default;
        int Expected;
    };
    // In the second row "no value" and automatic are both allowed, but neither counts as a variant
    // for a text, so 4218 comes out. The last two rows have defaults that are not allowed and
    // still pass, where the numeric definition would answer 4219 for automatic.
    const Case cases[] = {
        {"the new definition", true, false, false, false, ipnt_constant, 0},
        {"no variant", false, false, true, true, ipnt_novalue, 4218},
        {"list only, default constant", false, true, false, false, ipnt_constant, 4219},
        {"constant only, default list", true, false, false, false, ipnt_list, 4219},
        {"list only, default list", false, true, false, false, ipnt_list, 0},
        {"other defaults pass", true, false, false, false, ipnt_statistic, 0},
        {"automatic not allowed still passes", true, false, false, false, ipnt_auto, 0},
    };
    for (const Case& c : cases) {
        auto properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
        auto* property = properties->AddClassToCollection<TWClass_InputProperty>();
        property->SetPropertyType(TInputPropertyType::iptp_text);
        TWClass_InputPropertyString* text = property->StringDefinitions();
        // The four flags are set in each row, so no row leans on the defaults of a new definition.
        text->SetAllowInputTypeConstant(c.Constant);
        text->SetAllowInputTypeList(c.List);
        text->SetAllowInputTypeNoValue(c.NoValue);
        text->SetAllowInputTypeAuto(c.Auto);
        text->SetDefaultInputType(c.Default);
        EXPECT_EQ(CheckResult(*text), c.Expected) << c.Name;
        // This is the reverse of the numeric test: once the property is numeric, its text
        // definition is no longer checked and the result is 0.
        property->SetPropertyType(TInputPropertyType::iptp_numeric);
        EXPECT_EQ(CheckResult(*text), 0) << c.Name;
    }
}

// A property has one main numeric definition and may have more of them for other units. Look-ups
// by unit or by unit system search these definitions and fall back to the main one.
TEST(InputPropertyDefinitions, TheDefinitionForAUnitAndForAUnitSystem)
{
    auto properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    auto* su = properties->AddClassToCollection<TWClass_InputProperty>();
    TWClass_InputPropertyNumeric* main = su->NumericDefinitions();
    // An empty GUID gives the main definition, so a property without units still has a definition
    // to work with.
    EXPECT_EQ(su->TorvidNumericDef(QString()), main);
    EXPECT_FALSE(su->HasNumericUnit());

    main->SetPropertyUnitGUID(u"{unit-kpa}"_s);
    // The blanks and the empty entry between the commas are on purpose: the list read back below
    // has just the two trimmed GUIDs.
    main->SetPropertyUnitSystemGUIDs(u" {system-kn} ,, {system-x}"_s);
    // The further definition stands in its own collection beside the main one. It brings its own
    // unit and the unit systems for which it applies.
    auto* mpa = su->NumericsDefinitions()->AddClassToCollection<TWClass_InputPropertyNumeric>();
    mpa->SetPropertyUnitGUID(u"{unit-mpa}"_s);
    mpa->SetPropertyUnitSystemGUIDs(u"{system-mn}"_s);
    EXPECT_TRUE(su->HasNumericUnit());
    EXPECT_EQ(main->GetTorvidUnitSystemGUIDsList(), (QStringList{u"{system-kn}"_s, u"{system-x}"_s}));

    struct UnitCase
    {
        QString UnitGUID;
        const TWClass_InputPropertyNumeric* Expected;
    };
    // GUIDs are compared without case. An unknown or empty unit does not give null but the main
    // definition, so callers always get one in these cases.
    const UnitCase units[] = {
        {u"{unit-kpa}"_s, main}, {u"{UNIT-KPA}"_s, main}, {u"{unit-mpa}"_s, mpa}, {u"{unit-x}"_s, main}, {QString(), main},
    };
    for (const UnitCase& c : units)
        EXPECT_EQ(su->TorvidNumericDef(c.UnitGUID), c.Expected) << c.UnitGUID.toStdString();

    struct SystemCase
    {
        QString SystemGUID;
        QString UnitGUID;
    };
    // The system leads to the unit of the definition that lists it: {system-mn} gives {unit-mpa}.
    // A system that no definition lists ends at the unit of the main definition.
    const SystemCase systems[] = {
        {u"{system-kn}"_s, u"{unit-kpa}"_s},
        {u"{SYSTEM-KN}"_s, u"{unit-kpa}"_s},
        {u"{system-mn}"_s, u"{unit-mpa}"_s},
        {u"{system-other}"_s, u"{unit-kpa}"_s},
    };
    for (const SystemCase& c : systems)
        EXPECT_EQ(su->FindUnitGUID(c.SystemGUID), c.UnitGUID) << c.SystemGUID.toStdString();

    // Outside a configuration no unit resolves: the name stays the word and the property's field
    // definition keeps its unit free text.
    EXPECT_EQ(main->GetUserClassName(), u"Numeric"_s);
    EXPECT_FALSE(main->GetTorvidUnit().has_value());
}

TEST(InputPropertyDefinitions, EnumerationsAndTheTextDefinition)
{
    auto numeric = TW_Borlex::CreateRoot<TWClass_InputPropertyNumeric>();
    EXPECT_FALSE(numeric->HasEnumerations());
    // The items are divided by both kinds of line end. Blanks around an item are cut off and blank
    // lines drop out, which leaves 10, 20 and 30.
    numeric->SetEnumeration(u" 10 \r\n\r\n20\n  \n30 "_s);
    TBorlexStringList list;
    // The list already holds an entry, to show that the items are appended and the list is not
    // cleared: 1 entry plus 3 items gives 4, and the first item has index 1.
    list.Add(u"before"_s);
    EXPECT_TRUE(numeric->HasEnumerations(&list));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Strings(1), u"10"_s);
    EXPECT_EQ(list.Strings(3), u"30"_s);

    auto properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    auto* property = properties->AddClassToCollection<TWClass_InputProperty>();
    TWClass_InputPropertyString* text = property->StringDefinitions();
    EXPECT_EQ(text->PropertyType(), TInpPropTp::tipt_Enum);
    EXPECT_EQ(text->PropertyLength(), 80);
    EXPECT_TRUE(text->AllowInputTypeConstant());
    EXPECT_EQ(text->GetUserClassName(), u"Alphanumeric"_s);
    // A text of line breaks alone has no item, so it counts as no enumeration although it is not
    // empty.
    text->SetEnumeration(u"\n"_s);
    EXPECT_FALSE(text->HasEnumerations());

    // The property is first put into a state that does not fit, a date with a code list and no
    // constant, so that the call below has to change each of these settings.
    property->SetPropertyType(TInputPropertyType::iptp_date);
    text->SetPropertyType(TInpPropTp::tipt_Dict);
    text->SetAllowInputTypeConstant(false);
    // Turns the property into a text that is picked from an enumeration, whatever it was before,
    // and allows both a constant and a list.
    property->PrepareStringEnumInput(true);
    EXPECT_EQ(property->PropertyType(), TInputPropertyType::iptp_text);
    EXPECT_EQ(text->PropertyType(), TInpPropTp::tipt_Enum);
    EXPECT_TRUE(text->AllowInputTypeConstant());
    EXPECT_TRUE(text->AllowInputTypeList());
    // With false the list is no longer allowed, so a single item can be chosen but not several.
    property->PrepareStringEnumInput(false);
    EXPECT_FALSE(text->AllowInputTypeList());
}

// The test writes nothing into the code list itself. Its descriptor and its display name must come
// from the GUID and the description of the property that owns it.
TEST(InputPropertyDefinitions, TheCodeListOfATextDescribesItsProperty)
{
    auto properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    auto* property = properties->AddClassToCollection<TWClass_InputProperty>();
    property->SetDescription(u"Ground unit name"_s);
    property->SetPropertyType(TInputPropertyType::iptp_text);
    property->StringDefinitions()->SetPropertyType(TInpPropTp::tipt_Dict);

    auto copy = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    // The description is looked at in a reloaded copy, so the link between the code list and its
    // property must hold after storing and loading.
    copy->LoadFromBytes(properties->SaveToBytes());
    const TWClass_DictionaryDescription* description =
        copy->Property(0)->StringDefinitions()->Dictionary()->Description();
    // The GUID is compared with that of the first object: the copy keeps it, and so the code list
    // keeps the same descriptor.
    EXPECT_EQ(description->Descriptor(), property->PropertyGUID());
    EXPECT_EQ(description->DisplayName(), u"Ground unit name"_s);
    // Outside the analysis configuration the code list speaks language 1.
    EXPECT_EQ(description->ClassLanguage(), 1);
}

TEST(InputPropertyDefinitions, FileNamesAndHideConditions)
{
    auto properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    auto* property = properties->AddClassToCollection<TWClass_InputProperty>();
    TWClass_InputPropertyFileName* file = property->FileNameDefinitions();
    // A new file definition stands for an input file. The test then changes it to output, so the
    // value read back cannot be mistaken for the default.
    EXPECT_EQ(file->FileType(), TInputPropertyFileType::ipfnt_In);
    EXPECT_EQ(file->GetUserClassName(), u"File name"_s);
    file->SetFileType(TInputPropertyFileType::ipfnt_Out);
    file->SetFileExtensions(u"*.csv"_s);

    TWClass_InputPropertyDependencies* dependencies = property->Dependencies();
    EXPECT_EQ(dependencies->GetUserClassName(), u"Dependencies"_s);
    auto* dependence = dependencies->AddClassToCollection<TWClass_InputPropertyDependence>();
    // A dependence without a name shows a substitute; once the name is set, it is used instead, as
    // the copy shows below.
    EXPECT_EQ(dependence->GetUserClassName(), u"untitled"_s);
    dependence->SetName(u"Only with layers"_s);
    // The expression is stored as plain text and must come back unchanged, with its percent sign
    // and blanks.
    dependence->SetExpression(u"%LAYERS = 0"_s);

    auto copy = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    const QByteArray bytes = properties->SaveToBytes();
    copy->LoadFromBytes(bytes);
    const TWClass_InputProperty* read = copy->Property(0);
    EXPECT_EQ(read->FileNameDefinitions()->FileType(), TInputPropertyFileType::ipfnt_Out);
    EXPECT_EQ(read->FileNameDefinitions()->FileExtensions(), u"*.csv"_s);
    ASSERT_EQ(read->Dependencies()->Count(), 1);
    EXPECT_EQ(read->Dependencies()->Dependence(0)->GetUserClassName(), u"Only with layers"_s);
    EXPECT_EQ(read->Dependencies()->Dependence(0)->Expression(), u"%LAYERS = 0"_s);
    // Saving the copy again gives the same bytes, which also covers properties that are not
    // compared one by one above.
    EXPECT_EQ(copy->SaveToBytes(), bytes);
}

// The summary may have several entries with the same GUID. The type of a reference follows from
// all of them: automatic in each gives "all", in some gives "mixed", in none gives "without".
TEST(InputPropertyDefinitions, AutomaticTypeOfReferencesFromTheSummary)
{
    auto summary = TW_Borlex::CreateRoot<TWClass_InputPropertyRefs>();
    // Adds one entry to the summary. Equal GUIDs are not joined, so {A} and {B} are there twice.
    const auto addSummary = [&](const QString& guid, bool automatic) {
        auto* ref = summary->AddClassToCollection<TWClass_InputPropertyRef>();
        ref->SetGUID(guid);
        ref->SetAllowAutomaticValue(automatic);
    };
    addSummary(u"{A}"_s, true);
    addSummary(u"{A}"_s, true);
    addSummary(u"{B}"_s, true);
    addSummary(u"{B}"_s, false);
    addSummary(u"{C}"_s, false);

    struct Case
    {
        QString GUID;
        TPropAutomaticType Expected;
    };
    // {B} has one entry with the automatic value and one without, so it is mixed. A GUID that the
    // summary does not have is treated like {C}, as one without an automatic value.
    const Case cases[] = {
        {u"{A}"_s, TPropAutomaticType::prautot_all},
        {u"{B}"_s, TPropAutomaticType::prautot_mixed},
        {u"{C}"_s, TPropAutomaticType::prautot_without},
        {u"{in no summary}"_s, TPropAutomaticType::prautot_without},
    };
    for (const Case& c : cases) {
        auto refs = TW_Borlex::CreateRoot<TWClass_InputPropertyRefs>();
        // The flag starts as true, so the rows without an automatic value show that the
        // calculation also clears it and does not just set it.
        refs->ShouldShowAutoCheckBox = true;
        auto* ref = refs->AddClassToCollection<TWClass_InputPropertyRef>();
        ref->SetGUID(c.GUID);
        // The starting type is wrong for three of the four rows, so a calculation that skipped the
        // reference would be noticed.
        ref->CurrentAutomaticType = TPropAutomaticType::prautot_mixed;
        refs->CalculateAutomaticType(*summary);
        EXPECT_EQ(ref->CurrentAutomaticType, c.Expected) << c.GUID.toStdString();
        // There is one reference in the list, so the check box is offered exactly when this
        // reference has an automatic value somewhere, be it "all" or "mixed".
        EXPECT_EQ(refs->ShouldShowAutoCheckBox, c.Expected != TPropAutomaticType::prautot_without)
            << c.GUID.toStdString();
    }
    // A reference outside a configuration finds no property and has no name.
    EXPECT_EQ(summary->Ref(0)->GetInputProperty(), nullptr);
    EXPECT_EQ(summary->Ref(0)->GetUserClassName(), QString());
    EXPECT_EQ(summary->GetUserClassName(), u"linked input parameters"_s);
}

TEST(InputPropertyDefinitions, ListsOfDefinitionsOfferNothingToCopy)
{
    auto properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    auto* property = properties->AddClassToCollection<TWClass_InputProperty>();
    TCollectionOptions options;
    // Fills the options passed in: the list asks for a search panel and names the macro name as
    // the property that has to be unique.
    properties->GetCollectionClassInfo(options);
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_SearchPanel));
    EXPECT_EQ(options.CheckUniqueProperty, TWClass_InputProperty::PropMacroName);
    // The three objects have different classes. The casts to the common base give the list one
    // element type, which the range-based loop needs.
    for (const TW_Borlex* object : {static_cast<const TW_Borlex*>(properties.get()),
                                    static_cast<const TW_Borlex*>(property),
                                    static_cast<const TW_Borlex*>(property->NumericsDefinitions())}) {
        TTW_ClipboardInfo info;
        // Each object is asked about its own class. Options equal to newly made ones mean that
        // nothing is offered for the clipboard.
        object->GetClipboardInfo(&object->ClassType(), info);
        EXPECT_EQ(info.ClipboardInfo, TClipInsertOptions()) << object->ClassType().Name().toStdString();
    }
}
