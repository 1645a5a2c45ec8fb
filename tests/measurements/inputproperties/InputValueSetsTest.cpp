// Input value sets: aligned with the definitions and the references of an analysis, hidden by
// dependences, turned into fields, records and formulas, counted; depth profiles and parameter
// groups within a set.
#include "TextTestPrinters.h"

#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TInputPropertyVariationType;

namespace InputValueSetsTest {

// SU (kPa, 2 decimals, with a unit GUID), PHI (0 decimals, default 30), the depth profile
// DEPTHS → QC, the group leader LEAD with the members M1 and M2.
class InputValueSets : public ::testing::Test
{
protected:
    // The order of the Add calls fixes the indices in Properties: SU 0, PHI 1, DEPTHS 2, QC 3,
    // LEAD 4, M1 5, M2 6. Tests pass these numbers to AddProperty and Value, so a new property
    // belongs at the end. Set stays empty here; a test fills it through PrepareFromConfig or
    // AddProperty.
    InputValueSets()
    {
        Su = Add(u"SU"_s, u"Undrained shear strength"_s, 2);
        Su->NumericDefinitions()->SetPropertyUnit(u"kPa"_s);
        Su->NumericDefinitions()->SetPropertyUnitGUID(u"{U-KPA}"_s);
        Su->FieldDef()->SetField_Unit(u"kPa"_s);
        Su->FieldDef()->SetField_Fmt(u"20.2"_s);
        Phi = Add(u"PHI"_s, u"Friction angle"_s, 0);
        Phi->NumericDefinitions()->SetDefaultValue(30);
        Depths = Add(u"DEPTHS"_s, u"Depths"_s, 1);
        Qc = Add(u"QC"_s, u"Cone resistance"_s, 1);
        Depths->NumericDefinitions()->SetEditProfile(true);
        // The link goes by GUID, so QC has to be added before this line; until then Qc is still
        // null.
        Depths->NumericDefinitions()->SetProfileParam(Qc->PropertyGUID());
        Lead = Add(u"LEAD"_s, u"Leader"_s, 1);
        M1 = Add(u"M1"_s, u"Member 1"_s, 1);
        M2 = Add(u"M2"_s, u"Member 2"_s, 1);
        Lead->SetEditParameterGroup(true);
        // {none} matches no property. The group test expects exactly M1 and M2 as members, so an
        // unknown GUID in the list has to be skipped without shifting the others.
        Lead->SetParameterGroupParams(M1->PropertyGUID() + u',' + u"{none}"_s + u',' + M2->PropertyGUID());
    }

    // The GUID is built from the macro name, so SU becomes {P-SU}. Macros() cuts the name out
    // again by position and depends on this form.
    TWClass_InputProperty* Add(const QString& macro, const QString& description, uint8_t decimals)
    {
        auto* property = Properties->AddClassToCollection<TWClass_InputProperty>();
        property->SetPropertyGUID(u"{P-"_s + macro + u'}');
        property->SetMacroName(macro);
        property->SetDescription(description);
        TWClass_InputPropertyNumeric* numeric = property->NumericDefinitions();
        numeric->SetDecimals(decimals);
        // Tests switch values between these variation types, so they are allowed for all seven
        // properties alike.
        for (const auto type : {ipnt_list, ipnt_increment, ipnt_novalue, ipnt_auto})
            numeric->SetAllowsInputType(type, true);
        return property;
    }

    // Looks the value up in the present Set and gives null when Set holds none for the property.
    // Most callers use the result unchecked, so Set must be prepared first. Pointers from it do
    // not survive a replacement of Set.
    TWClass_InputPropertyValue* ValueOf(const TWClass_InputProperty* property) const
    {
        return Set->GetPropertyValueByGUID(property->PropertyGUID());
    }

    // Lists the values in the order in which Set holds them, which lets a test check the sorting.
    // The suffix follows Visible, the flag of the reference options, and not DependenceUnvisible.
    QStringList Macros() const
    {
        QStringList macros;
        for (qsizetype i = 0; i < Set->Count(); ++i) {
            const TWClass_InputPropertyValue* value = Set->Value(i);
            // From {P-SU}, mid(3) leaves SU} and chopped(1) leaves SU.
            macros.append(value->PropertyGUID().mid(3).chopped(1) + (value->Visible ? QString() : u"(hidden)"_s));
        }
        return macros;
    }

    // Both roots are created before the constructor body runs, which already adds to Properties.
    // Members are destroyed in reverse order, so Set goes before the definitions it was prepared
    // from.
    std::unique_ptr<TWClass_InputProperties> Properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    std::unique_ptr<TWClass_InputPropertiesValues> Set = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    TWClass_InputProperty* Su = nullptr;
    TWClass_InputProperty* Phi = nullptr;
    TWClass_InputProperty* Depths = nullptr;
    TWClass_InputProperty* Qc = nullptr;
    TWClass_InputProperty* Lead = nullptr;
    TWClass_InputProperty* M1 = nullptr;
    TWClass_InputProperty* M2 = nullptr;
};

// Builds a table without records: an optional text column ROW for row labels, then the double
// columns F0, F1 and so on. A profile table takes two numeric columns, the group table a label and
// one column for each of LEAD, M1 and M2.
std::unique_ptr<TWClass_Table> NumericTable(int numericFields, bool labelled)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    if (labelled)
        fields->AddTextFieldDef(u"ROW"_s, 10, QString());
    for (int i = 0; i < numericFields; ++i)
        fields->AddDoubleFieldDef(u"F"_s + QString::number(i), QString());
    return table;
}

// Turns each record into one string with its cells joined by a bar, such as 1|10, so a whole table
// compares in one step. A table without records gives an empty list.
QStringList Rows(const TWClass_Table& table)
{
    QStringList rows;
    for (int32_t i = 0; i < table.RecordCount(); ++i) {
        QStringList cells;
        const TWClass_Record* record = table.GetRecord(i);
        for (qsizetype j = 0; j < record->FieldDefs()->Count(); ++j)
            cells.append(record->GetValue(j));
        rows.append(cells.join(u'|'));
    }
    return rows;
}

} // namespace InputValueSetsTest

using namespace InputValueSetsTest;

TEST_F(InputValueSets, ReferencesNarrowTheValuesByTheOptions)
{
    struct Case
    {
        uint8_t Options;
        QStringList Expected;
    };
    // DEPTHS and QC have values but no reference, so they show what an option does: remove, hide
    // or leave alone. With both bits set, removal wins. The order within Expected has no meaning.
    const Case cases[] = {
        {tipvpo_RemoveNotUsed, {u"PHI"_s, u"SU"_s}},
        {tipvpo_UnvisibleNotUsed, {u"PHI"_s, u"SU"_s, u"DEPTHS(hidden)"_s, u"QC(hidden)"_s}},
        {tipvpo_RemoveNotUsed | tipvpo_UnvisibleNotUsed, {u"PHI"_s, u"SU"_s}},
        {0, {u"DEPTHS"_s, u"QC"_s, u"PHI"_s, u"SU"_s}},
    };
    // PHI is referenced before SU on purpose for the check below: the sorted result has SU first,
    // so the order of the references does not decide.
    auto references = TW_Borlex::CreateRoot<TWClass_InputPropertyRefs>();
    auto* phiRef = references->AddClassToCollection<TWClass_InputPropertyRef>();
    phiRef->SetGUID(Phi->PropertyGUID());
    phiRef->SetSeriesValueCheck(TPropRefSeriesValueCheck::prrsvch_increase);
    phiRef->SetAutomaticValueIsDefault(true);
    auto* suRef = references->AddClassToCollection<TWClass_InputPropertyRef>();
    suRef->SetGUID(Su->PropertyGUID());
    references->ShouldShowAutoCheckBox = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Options);
        // PrepareFromConfig adds and removes values in place. Without a new set, PHI would already
        // exist in the second case and its creation would no longer be tested.
        Set = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
        // Values held for DEPTHS, QC and SU; PHI has none yet.
        for (const TWClass_InputProperty* property : {Depths, Qc, Su})
            Set->AddProperty(*property, Properties->IndexOfGUID(property->PropertyGUID()));
        Set->PrepareFromConfig(Properties.get(), references.get(), c.Options, QString());
        // Used values sort by their place in the configuration: SU before PHI.
        QStringList sorted = Macros();
        // Equal size together with the contains checks compares the two lists without regard to
        // order; the place of SU before PHI is checked separately.
        EXPECT_EQ(sorted.size(), c.Expected.size());
        for (const QString& expected : c.Expected)
            EXPECT_TRUE(sorted.contains(expected)) << expected.toStdString();
        EXPECT_LT(sorted.indexOf(u"SU"_s), sorted.indexOf(u"PHI"_s));
        // 1 is the index of PHI in Properties, although its reference comes first.
        EXPECT_EQ(ValueOf(Phi)->InputPropertySortID, 1);
        // The second condition is needed because removal leaves no value for DEPTHS, and ValueOf
        // would return null.
        if (c.Options & tipvpo_UnvisibleNotUsed && !(c.Options & tipvpo_RemoveNotUsed)) {
            // 9999 lies above the index of any used value, so hidden values sort to the end.
            EXPECT_EQ(ValueOf(Depths)->InputPropertySortID, 9999);
            EXPECT_EQ(sorted.last().endsWith(u"(hidden)"_s), true);
        }
        // The new value takes the reference's options; the existing one too.
        EXPECT_TRUE(ValueOf(Phi)->AutomaticValue());
        EXPECT_EQ(ValueOf(Phi)->SeriesValueCheck, TPropRefSeriesValueCheck::prrsvch_increase);
        EXPECT_FALSE(ValueOf(Su)->AutomaticValue());
        // The reference of SU sets nothing but its GUID, so this flag comes from
        // ShouldShowAutoCheckBox on the whole collection.
        EXPECT_TRUE(ValueOf(Su)->ShowAutomaticType);
        // LEAD has neither a reference nor a value beforehand, and none is created for it, not
        // even with options 0.
        EXPECT_EQ(Set->GetPropertyValueByGUID(Lead->PropertyGUID()), nullptr);
    }
}

TEST_F(InputValueSets, WithoutReferencesEveryPropertyGetsAValueOrOnlyExistingOnesAreBound)
{
    // With null references nothing counts as unused, so tipvpo_RemoveNotUsed removes nothing and
    // all seven properties get a value in the order of their definition.
    Set->PrepareFromConfig(Properties.get(), nullptr, tipvpo_RemoveNotUsed, QString());
    EXPECT_EQ(Set->Count(), Properties->Count());
    EXPECT_EQ(Set->Value(0)->PropertyGUID(), Su->PropertyGUID());
    EXPECT_EQ(Set->Value(6)->PropertyGUID(), M2->PropertyGUID());

    auto existing = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    existing->AddProperty(*Phi, 1);
    // tipvpo_PrepareExisting keeps the set at its one value instead of filling it up to seven. The
    // value is still bound to its definition, as the default 30 shows.
    existing->PrepareFromConfig(Properties.get(), nullptr, tipvpo_UnvisibleNotUsed | tipvpo_PrepareExisting, QString());
    ASSERT_EQ(existing->Count(), 1);
    EXPECT_EQ(existing->Value(0)->ResultValue(), u"30"_s);

    // Without definitions every value counts as unused.
    existing->PrepareFromConfig(nullptr, tipvpo_RemoveNotUsed);
    EXPECT_EQ(existing->Count(), 0);
}

TEST_F(InputValueSets, FormulasTakeTheResultsOfTheirTokensWhateverTheCase)
{
    Set->PrepareFromConfig(Properties.get(), nullptr, 0, QString());
    EXPECT_EQ(Set->ReplaceFormelParams(u"$phi$ * 2"_s), u"30 * 2"_s);
    // A token without a matching property stays in the text with its dollar signs.
    EXPECT_EQ(Set->ReplaceFormelParams(u"$PHI$ + $Phi$ - $XY$"_s), u"30 + 30 - $XY$"_s);
}

TEST_F(InputValueSets, ValuesBecomeFieldsAndARecord)
{
    Set->PrepareFromConfig(Properties.get(), nullptr, 0, QString());
    TWClass_InputPropertyValue* su = ValueOf(Su);
    // The variation type has to be set before AddToStructure, as it decides the field type: SU as
    // a list becomes a text field, while PHI, left as it is, becomes a numeric one.
    su->SetVariationType(ipnt_list);
    su->SetInputValue(u"12.5"_s);
    su->SetInputValueList(u"10,20"_s);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    // The first prefix goes into the field name after a percent sign, giving %A_SU, the second in
    // front of the description. A property with a unit gets a further field ending in _UNIT.
    Set->AddToStructure(*fields, u"A_"_s, u"Analysis: "_s);
    // A second call adds nothing.
    Set->AddToStructure(*fields, u"A_"_s, u"Analysis: "_s);
    const TWClass_FieldDef* field = fields->FindFieldDef(u"%A_SU"_s);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsCharField());
    EXPECT_EQ(field->Field_Len(), 254);
    EXPECT_EQ(field->Field_Long(), u"Analysis: Undrained shear strength"_s);
    const TWClass_FieldDef* unit = fields->FindFieldDef(u"%A_SU_UNIT"_s);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Field_Len(), 60);
    EXPECT_EQ(unit->Field_Long(), u"Analysis: Undrained shear strength Measurement unit"_s);
    const TWClass_FieldDef* phi = fields->FindFieldDef(u"%A_PHI"_s);
    ASSERT_NE(phi, nullptr);
    EXPECT_TRUE(phi->IsNumeric());
    EXPECT_EQ(fields->FindFieldDef(u"%A_PHI_UNIT"_s), nullptr);
    // Seven properties and the one unit field of SU make eight, which also proves that the second
    // call added no duplicates.
    EXPECT_EQ(fields->Count(), Properties->Count() + 1);

    auto sections = TW_Borlex::CreateRoot<TWClass_InputPropertiesValuesCollection>();
    sections->AddClassToCollection<TWClass_InputPropertiesValues>()->AssignClass(Set.get());
    // The prefix must be the one given to AddToStructure, since the cells are found by field name.
    // The single section gives a single record.
    sections->AddToTable(*table, u"A_"_s);
    ASSERT_EQ(table->RecordCount(), 1);
    const TWClass_Record* record = table->GetRecord(0);
    // The record holds the input value 12.5, not the list 10,20, though SU is set to a list.
    EXPECT_EQ(record->GetValue(u"%A_SU"_s), u"12.5"_s);
    EXPECT_EQ(record->GetValue(u"%A_SU_UNIT"_s), u"kPa"_s);
    EXPECT_EQ(record->GetValue(u"%A_PHI"_s), u"30"_s);
}

TEST_F(InputValueSets, DependencesHideValuesWithTheirProfilesAndMembers)
{
    // SU is hidden while PHI is above 25; DEPTHS and LEAD while SU is hidden... by their own
    // conditions on PHI, which is itself hidden by a condition on SU.
    auto depend = [](TWClass_InputProperty* property, const QString& expression) {
        // The dependence belongs to the property that is to be hidden, and a true expression hides
        // it.
        auto* dependence = property->Dependencies()->AddClassToCollection<TWClass_InputPropertyDependence>();
        dependence->SetExpression(expression);
    };
    depend(Phi, u"$%SU$ < 1"_s);
    depend(Depths, u"$%PHI$ > 25"_s);
    depend(Lead, u"$%PHI$ > 40"_s);
    Set->PrepareFromConfig(Properties.get(), nullptr, 0, QString());
    // 0.5 is below 1, so PHI is hidden. Its 30 is above 25, which hides DEPTHS, but not above 40,
    // so LEAD stays.
    ValueOf(Su)->SetInputValue(u"0.5"_s);
    Set->CheckDependencies();
    EXPECT_TRUE(ValueOf(Phi)->DependenceUnvisible);
    // PHI is hidden but its 30 is still seen.
    EXPECT_TRUE(ValueOf(Depths)->DependenceUnvisible);
    // QC has no dependence of its own; it is hidden because DEPTHS names it as its profile
    // parameter.
    EXPECT_TRUE(ValueOf(Qc)->DependenceUnvisible);
    EXPECT_FALSE(ValueOf(Lead)->DependenceUnvisible);
    EXPECT_FALSE(ValueOf(M1)->DependenceUnvisible);
    EXPECT_FALSE(ValueOf(Su)->DependenceUnvisible);

    ValueOf(Phi)->SetInputValue(u"45"_s);
    ValueOf(Su)->SetInputValue(u"5"_s);
    // A further run also takes flags back: with SU at 5 PHI appears again, and its 45 is above 40,
    // so LEAD now hides and takes M1 and M2 with it.
    Set->CheckDependencies();
    EXPECT_FALSE(ValueOf(Phi)->DependenceUnvisible);
    EXPECT_TRUE(ValueOf(Lead)->DependenceUnvisible);
    EXPECT_TRUE(ValueOf(M1)->DependenceUnvisible);
    EXPECT_TRUE(ValueOf(M2)->DependenceUnvisible);

    // Hidden values write no kernel parameter.
    EXPECT_EQ(Set->HasUseFullDependencies(), true);
    // Clears the flags without evaluating the conditions: PHI is still 45, yet M2 is no longer
    // hidden.
    Set->ResetDependenceUnvisible();
    EXPECT_FALSE(ValueOf(M2)->DependenceUnvisible);
}

TEST_F(InputValueSets, VariationsMultiplyOverValuesAndSections)
{
    auto sections = TW_Borlex::CreateRoot<TWClass_InputPropertiesValuesCollection>();
    auto* first = sections->AddClassToCollection<TWClass_InputPropertiesValues>();
    auto* second = sections->AddClassToCollection<TWClass_InputPropertiesValues>();
    first->AddProperty(*Su, 0)->SetVariationType(ipnt_list);
    first->Value(0)->SetInputValueList(u"1,2"_s);
    TWClass_InputPropertyValue* range = second->AddProperty(*Phi, 1);
    range->SetVariationType(ipnt_increment);
    range->SetIncrementStart(0);
    range->SetIncrementEnd(1);
    range->SetIncrement(0.5);
    // The list 1,2 gives two variations. The range from 0 to 1 in steps of 0.5 gives 0, 0.5 and 1,
    // so three, and the two sections together 2 * 3 = 6.
    EXPECT_EQ(first->VariationCount(), 2);
    EXPECT_EQ(second->VariationCount(), 3);
    EXPECT_EQ(sections->VariationCount(), 6);
    // An empty set counts as 1, the neutral factor, so it does not turn a product into zero.
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>()->VariationCount(), 1);

    // Only the leader of a group multiplies; depths and profile values count once.
    Set->PrepareFromConfig(Properties.get(), nullptr, 0, QString());
    // Five lists of three values would multiply to 243 if each counted. The 3 expected below comes
    // from LEAD alone.
    for (const TWClass_InputProperty* property : {Depths, Qc, Lead, M1, M2}) {
        ValueOf(property)->SetVariationType(ipnt_list);
        ValueOf(property)->SetInputValueList(u"1,2,3"_s);
    }
    EXPECT_EQ(Set->VariationCount(), 3);
    EXPECT_TRUE(ValueOf(Qc)->ProfileValue);
    EXPECT_TRUE(ValueOf(M2)->ParameterGroupMember);
    EXPECT_FALSE(ValueOf(Lead)->ParameterGroupMember);
}

TEST_F(InputValueSets, ASectionIsNamedByItsValues)
{
    auto sections = TW_Borlex::CreateRoot<TWClass_InputPropertiesValuesCollection>();
    auto* section = sections->AddClassToCollection<TWClass_InputPropertiesValues>();
    // The values are added in another order than the definitions, and the name follows the order
    // in the set. A constant shows its value, the other two types here show a word.
    section->AddProperty(*Phi, 1);
    section->AddProperty(*Su, 0)->SetVariationType(ipnt_increment);
    section->AddProperty(*Qc, 3)->SetVariationType(ipnt_auto);
    EXPECT_EQ(section->GetUserClassName(), u"Friction angle = 30, Undrained shear strength = range, Cone resistance = auto"_s);
    EXPECT_EQ(Set->GetUserClassName(), u"Input parameters"_s);
}

TEST_F(InputValueSets, DepthsComeFromTheListOrTheRange)
{
    Set->PrepareFromConfig(Properties.get(), nullptr, 0, QString());
    TWClass_InputPropertyValue* depths = ValueOf(Depths);
    // The link is stored on DEPTHS alone, but it can be asked from both sides: DEPTHS finds QC,
    // and QC knows that it is a profile value.
    EXPECT_EQ(depths->GetProfileValue(), ValueOf(Qc));
    EXPECT_TRUE(ValueOf(Qc)->IsProfileValue());
    EXPECT_FALSE(depths->IsProfileValue());
    EXPECT_EQ(ValueOf(Su)->GetProfileValue(), nullptr);
    depths->SetVariationType(ipnt_increment);
    depths->SetIncrementStart(0);
    depths->SetIncrementEnd(100);
    depths->SetIncrement(1);
    QStringList list;
    depths->GetProfileDepthValues(list);
    QStringList expected;
    // The range from 0 to 100 in steps of 1 would give 101 depths, but the list ends after 52
    // entries, at 51.
    for (int i = 0; i <= 51; ++i)
        expected.append(QString::number(i));
    EXPECT_EQ(list, expected);
    depths->SetIncrementStart(0.5);
    depths->SetIncrementEnd(1.5);
    depths->SetIncrement(0.25);
    // The list still holds the 52 entries from before; the call replaces them instead of
    // appending.
    depths->GetProfileDepthValues(list);
    EXPECT_EQ(list, (QStringList{u"0.5"_s, u"0.75"_s, u"1"_s, u"1.25"_s, u"1.5"_s}));
    // An increment of 0 would never reach the end of the range, so the result is an empty list.
    depths->SetIncrement(0);
    depths->GetProfileDepthValues(list);
    EXPECT_TRUE(list.isEmpty());

    depths->SetVariationType(ipnt_list);
    depths->SetInputValueList(u"1, 2,x,4,5"_s);
    // Depths and values pair by their position in the text, before invalid entries are dropped.
    // The 30 stands at the place of x and goes with it; y counts as 0, and 4 and 5 have no partner
    // and get 0 too.
    ValueOf(Qc)->SetInputValueList(u"10,y,30"_s);
    auto table = NumericTable(2, false);
    // This record must be gone afterwards: building the table replaces its content.
    table->AppendRecord();
    depths->BuildProfileInputTable(*table);
    EXPECT_EQ(Rows(*table), (QStringList{u"1|10"_s, u"2|0"_s, u"4|0"_s, u"5|0"_s}));
}

TEST_F(InputValueSets, AGroupKeepsItsMembersInStep)
{
    Set->PrepareFromConfig(Properties.get(), nullptr, 0, QString());
    TWClass_InputPropertyValue* lead = ValueOf(Lead);
    const std::vector<TWClass_InputPropertyValue*> members = lead->GetParameterGroupValues();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], ValueOf(M1));
    EXPECT_EQ(members[1], ValueOf(M2));
    EXPECT_TRUE(ValueOf(M1)->IsParameterGroupValue());
    EXPECT_FALSE(lead->IsParameterGroupValue());
    EXPECT_TRUE(ValueOf(M1)->GetParameterGroupValues().empty());

    struct Case
    {
        QString Before;
        int Count;
        QString After;
    };
    // Missing entries are filled with 0 and surplus ones cut from the end. When the count already
    // fits, the text stays as it is, even with an x in it.
    const Case cases[] = {{u"5,6"_s, 3, u"5,6,0"_s}, {u"5,6"_s, 1, u"5"_s}, {QString(), 2, u"0,0"_s}, {u"x,7"_s, 2, u"x,7"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Before.toStdString());
        ValueOf(M2)->SetInputValueList(c.Before);
        lead->AdjustParameterGroupValueCount(c.Count);
        EXPECT_EQ(ValueOf(M2)->InputValueList(), c.After);
        // The call on the leader changes its own list as well as those of the members.
        EXPECT_EQ(lead->InputValueListCount(), c.Count);
    }

    lead->SetIncrementStart(0);
    lead->SetIncrementEnd(8);
    // The increment is the span divided by the number of steps: (8 - 0) / (5 - 1) = 2. A single
    // value has no step, so a count of 1 gives 0 instead of a division by zero.
    lead->AdjustParameterIncrement(5);
    EXPECT_DOUBLE_EQ(lead->Increment(), 2.0);
    lead->AdjustParameterIncrement(1);
    EXPECT_DOUBLE_EQ(lead->Increment(), 0.0);
    // The call before left the increment at 0, so it is set again. The end is then the start plus
    // the steps: 0 + 2 * (4 - 1) = 6.
    lead->SetIncrement(2);
    lead->AdjustParameterIncrementEnd(4);
    EXPECT_DOUBLE_EQ(lead->IncrementEnd(), 6.0);
    lead->AdjustParameterIncrementEnd(1);
    EXPECT_DOUBLE_EQ(lead->IncrementEnd(), 0.0);
    ValueOf(M1)->SetIncrementStart(1);
    ValueOf(M1)->SetIncrementEnd(4);
    lead->SetIncrementEnd(8);
    // Each value keeps its own range and shares the count: M1 gets (4 - 1) / 3 = 1 and LEAD (8 -
    // 0) / 3.
    lead->AdjustParameterGroupIncrement(4);
    EXPECT_DOUBLE_EQ(ValueOf(M1)->Increment(), 1.0);
    EXPECT_DOUBLE_EQ(lead->Increment(), 8.0 / 3.0);
    lead->SetIncrement(2);

    // The table of a range always has the three rows Min, Max and Inc.
    ValueOf(M1)->SetVariationType(ipnt_list);
    ValueOf(M1)->SetInputValueList(u"1,2,3,4,5"_s);
    lead->SetVariationType(ipnt_increment);
    auto table = NumericTable(3, true);
    // The type of the leader decides. M1 is a list of five values at this point, but the table has
    // three rows, and building it switches M1 to a range.
    lead->BuildParameterGroupInputTable(*table);
    // The columns are the label, LEAD, M1 and M2. The range of M2 is not set by this test, so its
    // cells are read from the value.
    EXPECT_EQ(Rows(*table), (QStringList{u"Min|0|1|"_s + QString::number(ValueOf(M2)->IncrementStart()),
                                         u"Max|8|4|"_s + QString::number(ValueOf(M2)->IncrementEnd()),
                                         u"Inc|2|1|"_s + QString::number(ValueOf(M2)->Increment())}));
    EXPECT_EQ(ValueOf(M1)->VariationType(), ipnt_increment);

    lead->SetVariationType(ipnt_list);
    lead->SetInputValueList(u"7,8"_s);
    ValueOf(M1)->SetInputValueList(u"1,x"_s);
    ValueOf(M2)->SetInputValueList(u"4"_s);
    lead->BuildParameterGroupInputTable(*table);
    // LEAD has two entries, so there are two rows, labelled by their number. The x of M1 and the
    // missing second entry of M2 become 0, and the three range rows are gone.
    EXPECT_EQ(Rows(*table), (QStringList{u"1|7|1|4"_s, u"2|8|0|0"_s}));

    lead->SetVariationType(ipnt_constant);
    lead->SetInputValue(u"3"_s);
    ValueOf(M1)->SetInputValue(u"x"_s);
    ValueOf(M2)->SetInputValue(u"2.5"_s);
    lead->BuildParameterGroupInputTable(*table);
    // A constant gives one row taken from the input values; the lists set before play no part, and
    // the unreadable x again becomes 0.
    EXPECT_EQ(Rows(*table), (QStringList{u"1|3|0|2.5"_s}));

    lead->SetVariationType(ipnt_novalue);
    // Without a value there are no rows, and the row of the constant is cleared away.
    lead->BuildParameterGroupInputTable(*table);
    EXPECT_TRUE(Rows(*table).isEmpty());
}
