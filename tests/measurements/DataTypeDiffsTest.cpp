/*
 * Compares the parameters of a source data type with those of a destination and checks the list of
 * differences. Each test builds two descriptions, changes one or both, calls
 * CalculateDataTypeDiffs on the destination with the source as its argument, and reads the entries
 * back. The first test copies the entries into plain values so that a table of cases can state
 * what it expects; the other two check the order of entries and the comparison of several data
 * types at once. Expected descriptions are fetched from the string resources by number, so the
 * tests do not depend on their wording.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeDiffs.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace DataTypeDiffsTest {

// A data type CHE with the group MAIN and the parameter PH ("pH value", "-") and NA ("Sodium", "mg/l").
TWClass_MeasurementDataType* AddChemistry(TWClass_MeasurementDescription& description)
{
    // Source and destination both start from this structure, so an untouched pair must compare as
    // identical.
    TWClass_MeasurementDataType* dataType = AddDataType(*description.DataTypes(), u"CHE"_s, u"Chemistry"_s);
    TWClass_MeasurementParameterGroup* group = AddGroup(*dataType, u"MAIN"_s);
    TWClass_FieldDef* ph = AddParameter(*group, u"PH"_s, 1);
    ph->SetField_Long(u"pH value"_s);
    ph->SetField_Unit(u"-"_s);
    TWClass_FieldDef* na = AddParameter(*group, u"NA"_s, 2);
    na->SetField_Long(u"Sodium"_s);
    na->SetField_Unit(u"mg/l"_s);
    return dataType;
}

// One entry as a plain value. It holds its own strings, so a case can list its expected entries
// without building a diffs object.
struct TDiff
{
    TMeasurementDataTypeDiffType Type;
    QString Parameter;
    QString Description;
    // Compares all three members, which lets EXPECT_EQ compare whole vectors.
    bool operator==(const TDiff&) const = default;
};

// Keeps the order of the collection; a caller that does not want to depend on it has to sort the
// result.
std::vector<TDiff> DiffsOf(const TWClass_MeasurementDataTypeDiffs& diffs)
{
    std::vector<TDiff> result;
    for (qsizetype i = 0; i < diffs.Count(); ++i)
        result.push_back({diffs.Diff(i)->DataTypeDiffType(), diffs.Diff(i)->SourceParameterName(),
                          diffs.Diff(i)->DiffDescription()});
    return result;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of TDiff.
// Without it a failed comparison would not show the entries as readable text.
void PrintTo(const TDiff& diff, std::ostream* os)
{
    *os << int(diff.Type) << " " << diff.Parameter.toStdString() << " / " << diff.Description.toStdString();
}

// The comparison runs from the source only: with NA2 in the source and NA in the destination there
// is one entry, for NA2, and none for the NA that the source lacks.
TEST(MeasurementDataTypeDiffs, TheSourcesParametersAgainstTheDestinations)
{
    using Change = std::function<void(TWClass_FieldDef & source, TWClass_FieldDef & destination)>;
    // Apply gets the NA field of the source first and that of the destination second, both still
    // equal at that moment.
    struct Case
    {
        const char* Name;
        Change Apply;
        std::vector<TDiff> Expected;
    };
    const std::vector<Case> cases = {
        {"identical", [](TWClass_FieldDef&, TWClass_FieldDef&) {}, {}},
        {"unit differs behind @, without input validation",
         [](TWClass_FieldDef& s, TWClass_FieldDef& d) {
             // The units agree only up to the first @. With input validation switched off on both
             // sides that is enough to count as equal.
             s.SetField_Unit(u"mg/l@A_µg/l@1"_s);
             d.SetField_Unit(u"mg/l@B_µg/l@2"_s);
             s.SetNoInputValidation(true);
             d.SetNoInputValidation(true);
         },
         {}},
        {"unit differs behind @, with input validation",
         [](TWClass_FieldDef& s, TWClass_FieldDef& d) {
             // Here the whole unit text counts. The entry names the parameter with the source's
             // unit, while its description carries the destination's.
             s.SetField_Unit(u"mg/l@A"_s);
             d.SetField_Unit(u"mg/l@B"_s);
         },
         {{measdtdt_ParameterUnitDiff, u"Sodium [NA] [mg/l@A]"_s, LocalizedStringFmt(4678, {u"mg/l@B"_s})}}},
        {"unit and name",
         [](TWClass_FieldDef& s, TWClass_FieldDef& d) {
             // Two changes to one parameter give two entries; they are not merged into one.
             d.SetField_Unit(u"g/l"_s);
             d.SetField_Long(u"Natrium"_s);
         },
         {{measdtdt_ParameterUnitDiff, u"Sodium [NA] [mg/l]"_s, LocalizedStringFmt(4678, {u"g/l"_s})},
          {measdtdt_ParameterLongNameDiff, u"Sodium [NA] [mg/l]"_s,
           LocalizedStringFmt(4679, {u"Natrium"_s})}}},
        {"long names differing in case differ",
         [](TWClass_FieldDef&, TWClass_FieldDef& d) { d.SetField_Long(u"SODIUM"_s); },
         {{measdtdt_ParameterLongNameDiff, u"Sodium [NA] [mg/l]"_s,
           LocalizedStringFmt(4679, {u"SODIUM"_s})}}},
        {"units and tabs in the long name do not count",
         [](TWClass_FieldDef& s, TWClass_FieldDef& d) {
             // Both names count as "Sodium": the bracketed unit is ignored on one side, the text
             // from the tab onwards on the other.
             s.SetField_Long(u"Sodium [mg/l]"_s);
             d.SetField_Long(u"Sodium\t(dissolved)"_s);
         },
         {}},
        {"field type",
         [](TWClass_FieldDef& s, TWClass_FieldDef& d) {
             // A differing field type is reported under the same diff type as a unit, told apart
             // by its text. That text names the destination's type first, "C (10:2)", then the
             // source's, "C (40:2)".
             s.SetField_Type(u"C"_s);
             s.SetField_Len(40);
             d.SetField_Type(u"C"_s);
             d.SetField_Len(10);
         },
         {{measdtdt_ParameterUnitDiff, u"Sodium [NA] [mg/l]"_s,
           LocalizedStringFmt(5175, {u"C (10:2)"_s, u"C (40:2)"_s})}}},
        {"field names compare ignoring case",
         [](TWClass_FieldDef&, TWClass_FieldDef& d) { d.SetField_Name(u"na"_s); },
         {}},
        {"missing in the destination",
         [](TWClass_FieldDef&, TWClass_FieldDef& d) { d.SetField_Name(u"NA2"_s); },
         {{measdtdt_ParameterMissing, u"Sodium [NA] [mg/l]"_s, LocalizedString(4677)}}},
        {"only in the destination",
         [](TWClass_FieldDef& s, TWClass_FieldDef&) { s.SetField_Name(u"NA2"_s); },
         {{measdtdt_ParameterMissing, u"Sodium [NA2] [mg/l]"_s, LocalizedString(4677)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // New descriptions for every case, so that the changes of one do not reach the next.
        auto source = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        auto destination = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        TWClass_MeasurementDataType* from = AddChemistry(*source);
        TWClass_MeasurementDataType* to = AddChemistry(*destination);
        // Both fields are looked up before Apply runs, so a case may rename NA freely.
        c.Apply(*from->MESPARAM_DATTYPE_FindFieldDef(u"NA"_s), *to->MESPARAM_DATTYPE_FindFieldDef(u"NA"_s));
        auto diffs = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypeDiffs>();
        to->CalculateDataTypeDiffs(*from, *diffs);
        std::vector<TDiff> found = DiffsOf(*diffs);
        // Entries of one parameter share their sort value; their order among them is the sort's.
        std::sort(found.begin(), found.end(), [](const TDiff& a, const TDiff& b) { return a.Type < b.Type; });
        EXPECT_EQ(found, c.Expected);
        for (qsizetype i = 0; i < diffs->Count(); ++i)
            EXPECT_EQ(diffs->Diff(i)->DataTypeName(), u"Chemistry [CHE]"_s);
    }
}

TEST(MeasurementDataTypeDiffs, EntriesAreSortedByTheSourceParameter)
{
    auto source = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    auto destination = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    TWClass_MeasurementDataType* from = AddChemistry(*source);
    TWClass_MeasurementDataType* to = AddChemistry(*destination);
    // CL is added behind PH and NA but has to come first in the result, so the order of insertion
    // cannot pass for the sorted one.
    AddParameter(*from->MeasurementParameterGroups()->Group(0), u"CL"_s)->SetField_Long(u"Chloride"_s);
    to->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->SetField_Unit(u"pH"_s);
    auto diffs = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypeDiffs>();
    to->CalculateDataTypeDiffs(*from, *diffs);
    ASSERT_EQ(diffs->Count(), 2);
    // A parameter without a unit gets no second pair of brackets.
    EXPECT_EQ(diffs->Diff(0)->SourceParameterName(), u"Chloride [CL]"_s);
    EXPECT_EQ(diffs->Diff(1)->SourceParameterName(), u"pH value [PH] [-]"_s);
}

// Of the four names passed, CHS differs in a unit and GWS is missing in the destination. OWN,
// which only the destination has, and XXX, which neither has, give no entry.
TEST(MeasurementDataTypeDiffs, ASetOfDataTypesBetweenTwoDescriptions)
{
    auto source = SampleDescription();
    auto destination = SampleDescription();
    destination->DATATYPE_COMPLEX_DeleteDataType(u"GWS"_s);
    destination->DATATYPE_COMPLEX_FindDataType(u"CHS"_s)
        ->MESPARAM_DATTYPE_FindFieldDef(u"NA"_s)
        ->SetField_Unit(u"g/l"_s);
    AddDataType(*destination->DataTypes(), u"OWN"_s, u"Destination only"_s);
    auto diffs = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypeDiffs>();
    destination->CalculateDataTypeDiffs(
        *source, TBorlexStringList(QStringList{u"CHS"_s, u"GWS"_s, u"OWN"_s, u"XXX"_s}), *diffs);
    ASSERT_EQ(diffs->Count(), 2);
    // GWS comes before CHS although the list names it second. Having no single parameter to name,
    // its entry carries a text in parentheses instead.
    EXPECT_EQ(diffs->Diff(0)->DataTypeDiffType(), measdtdt_DataTypeMissing);
    EXPECT_EQ(diffs->Diff(0)->DataTypeName(), u"Groundwater levels [GWS]"_s);
    EXPECT_EQ(diffs->Diff(0)->SourceParameterName(), u'(' + LocalizedString(1733) + u')');
    EXPECT_EQ(diffs->Diff(0)->DiffDescription(), LocalizedString(5170));
    EXPECT_EQ(diffs->Diff(1)->DataTypeDiffType(), measdtdt_ParameterUnitDiff);
    EXPECT_EQ(diffs->Diff(1)->DataTypeName(), u"Chemistry details [CHS]"_s);
}

} // namespace DataTypeDiffsTest
