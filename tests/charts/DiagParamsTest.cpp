/*
 * Checks how water analyses in table records become diagram points, ion balances and parameter
 * values. A table with one record is built from the fixed analysis W1, with a prefix on its field
 * names, and diagram parameters find their values by matching those names. The computed points and
 * the balance are compared with reference numbers looked up by name. Further tests cover the
 * default parameter list, its completion after items were removed, and the fallback from one field
 * to alternative ones.
 */
#include "ChartTestSupport.h"

#include "charts/hooks/TChartsHooks.h"
#include "charts/model/THydroRecordValues.h"
#include "charts/model/TW_DiagParams.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"
#include "measurementdata/evaluation/TW_MacroParserHooks.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace DiagParamsTestDetail {

using ChartTestSupport::HydroRef;
using ChartTestSupport::TInstalledChartHooks;

// W1 in mg/l by field name.
const QList<QPair<QString, QString>> W1Fields = {
    {u"CA"_s, u"80"_s},   {u"MG"_s, u"24"_s},   {u"NA"_s, u"23"_s},     {u"K"_s, u"3.9"_s},
    {u"HCO3"_s, u"244"_s}, {u"CL"_s, u"35.5"_s}, {u"SO4"_s, u"96"_s},    {u"NO3"_s, u"6.2"_s},
    {u"FE_G"_s, u"0.1"_s}, {u"MN"_s, u"0.05"_s}, {u"NH4"_s, u"0.05"_s},  {u"NO2"_s, u"0.02"_s},
    {u"PO4_O"_s, u"0.1"_s}, {u"PH"_s, u"7.5"_s},
};

// One record of W1 whose fields carry the given prefix; a field listed in `without` stays empty.
std::unique_ptr<TWClass_Table> AnalysisTable(const QString& prefix, const QStringList& without = {})
{
    // The caller owns the table, and the record belongs to it, so the table has to stay alive as
    // long as the record is in use.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    for (const auto& [name, value] : W1Fields)
        fields->AddField(prefix + name, u"N"_s, 4, 12);
    TWClass_Record* record = table->AppendRecord();
    // Fields were added in the order of W1Fields, so i is both the list position and the field
    // index. Skipping a value leaves the field defined but empty, which is how a test gets an
    // analysis without Cl.
    for (qsizetype i = 0; i < W1Fields.size(); ++i)
        if (!without.contains(W1Fields[i].first))
            record->SetValue(i, W1Fields[i].second);
    return table;
}

const TWClass_FieldDefs& FieldsOf(const TWClass_Table& table)
{
    // The reference points into the table and is valid only as long as the table lives.
    return *table.TableStructure()->FieldDefs();
}

// Diagram parameters that read the fields of the given table prefix.
std::unique_ptr<TWClass_DiagParams> ParamsFor(const QString& prefix)
{
    auto params = TW_Borlex::CreateRoot<TWClass_DiagParams>();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        TWClass_DiagParam* item = params->Param(i);
        // Swaps the prefix of the default name and keeps the field part: with "WAN:" the name
        // WAS:CA becomes WAN:CA, which matches the field that AnalysisTable creates for the same
        // prefix.
        item->SetParameterName(item->ParameterName().replace(u"WAS:"_s, prefix));
    }
    return params;
}

constexpr double PointTolerance = 1e-6;

} // namespace DiagParamsTestDetail

using namespace DiagParamsTestDetail;

TEST(DiagParams, NewParametersHoldTheTwentyTwoDefaults)
{
    auto params = TW_Borlex::CreateRoot<TWClass_DiagParams>();
    ASSERT_EQ(params->Count(), 22);
    EXPECT_EQ(params->ParamByID(0)->ParameterName(), u"WAS:CA"_s);
    EXPECT_EQ(params->ParamByID(8)->ParameterName(), u"WAS:FE_G"_s);
    EXPECT_EQ(params->ParamByID(13)->ParameterName(), u"WAS:PO4_O"_s);
    EXPECT_EQ(params->ParamByID(21)->ParameterName(), u"WAS:LEITF"_s);
    EXPECT_EQ(params->ParamByID(0)->GetUserClassName(), u"Ca"_s);
    EXPECT_EQ(params->ParamByID(15)->GetUserClassName(), u"pH-value"_s);
    EXPECT_EQ(params->GetUserClassName(), u"Parameter list"_s);
    // The valid IDs run from 0 to 21. Both 22 and -1 yield NaN, so an invalid ID cannot be
    // mistaken for a measured zero.
    EXPECT_TRUE(std::isnan(params->GetParamValue(22)));
    EXPECT_TRUE(std::isnan(params->GetParamValue(-1)));
    QStringList prefixes{u"WAS"_s};
    params->ParamByID(3)->SetParameterName(u"WAN:K"_s);
    params->ParamByID(4)->SetParameterName(u"HCO3"_s);
    // The list is extended, not rebuilt: WAS is already in it and is not repeated, WAN is new, and
    // HCO3 has no prefix and adds nothing.
    params->GetUsedDatTypes(prefixes);
    EXPECT_EQ(prefixes, (QStringList{u"WAS"_s, u"WAN"_s}));
}

TEST(DiagParams, MissingItemsAreCompletedAndExtraOnesKept)
{
    auto params = TW_Borlex::CreateRoot<TWClass_DiagParams>();
    // Keep items 0..9 only, with a changed name on 9 and a duplicate of 2.
    while (params->Count() > 10)
        params->FreeCollectionItem(params->Param(params->Count() - 1));
    params->ParamByID(9)->SetParameterName(u"WAN:MN"_s);
    auto* duplicate = params->AddClassToCollection<TWClass_DiagParam>();
    // A second item with ID 2, placed at index 10 behind the ten that were kept.
    duplicate->SetID(2);
    duplicate->SetParameterName(u"XYZ:NA"_s);
    params->CheckPropertyValues();
    // 10 kept items, the duplicate, and the 12 missing IDs 10 to 21 give 23. Completion goes by ID
    // and not by count, otherwise the duplicate would have taken the place of a missing item.
    ASSERT_EQ(params->Count(), 23);
    // An item that exists keeps its changed name; the defaults fill in missing IDs and do not
    // reset the others.
    EXPECT_EQ(params->ParamByID(9)->ParameterName(), u"WAN:MN"_s);
    const QStringList expected{u"WAS:NH4"_s, u"WAS:NO3"_s, u"WAS:NO2"_s,  u"WAS:PO4_O"_s,
                               u"WAS:AR"_s,  u"WAS:PH"_s,  u"WAS:MWERT"_s, u"WAS:PWERT"_s,
                               u"WAS:KH"_s,  u"WAS:GH"_s,  u"WAS:CSV_MN"_s, u"WAS:LEITF"_s};
    for (int16_t id = 10; id < 22; ++id)
        EXPECT_EQ(params->ParamByID(id)->ParameterName(), expected[id - 10]) << id;
    // The duplicate is still at its old index, so lookup by position and lookup by ID differ from
    // here on: index 10 is XYZ:NA, while ID 10 is WAS:NH4.
    EXPECT_EQ(params->Param(10)->ParameterName(), u"XYZ:NA"_s);
}

TEST(DiagParams, RecordValuesGivePiperDurovAndGenesisPoints)
{
    // Held for the whole test, because the calculator is reached through Current() and not created
    // here.
    const TInstalledChartHooks hooks;
    const auto table = AnalysisTable(u"WAN:"_s);
    const TWClass_Record& record = *table->GetRecord(0);
    // Pairs a member of the point with the name of its reference value, so one loop can check
    // kinds of diagram that fill different members.
    struct TCase
    {
        TMesdataDiagramKind Kind;
        std::vector<std::pair<double TMesdataDiagramPoint::*, const char*>> Expected;
    };
    const std::vector<TCase> cases = {
        {TMesdataDiagramKind::Piper,
         {{&TMesdataDiagramPoint::CationX, "W1.piper1"},
          {&TMesdataDiagramPoint::CationY, "W1.piper2"},
          {&TMesdataDiagramPoint::AnionX, "W1.piper3"},
          {&TMesdataDiagramPoint::AnionY, "W1.piper4"},
          {&TMesdataDiagramPoint::DiamondX, "W1.piper5"},
          {&TMesdataDiagramPoint::DiamondY, "W1.piper6"}}},
        {TMesdataDiagramKind::Durov,
         {{&TMesdataDiagramPoint::CationX, "W1.durov1"},
          {&TMesdataDiagramPoint::CationY, "W1.durov2"},
          {&TMesdataDiagramPoint::AnionX, "W1.durov3"},
          {&TMesdataDiagramPoint::AnionY, "W1.durov4"}}},
        {TMesdataDiagramKind::Genese,
         {{&TMesdataDiagramPoint::X, "W1.genese_x"}, {&TMesdataDiagramPoint::Y, "W1.genese_y"}}},
    };
    for (const TCase& c : cases) {
        // Each kind gets new parameters, because Calculate leaves its protocol and the values it
        // read in the object it is given. The checks after the loop over the members read them
        // back from there.
        auto params = ParamsFor(u"WAN:"_s);
        TMesdataDiagramPoint point;
        ASSERT_TRUE(IMesdataDiagramCalculator::Current().Calculate(params.get(), c.Kind, record, FieldsOf(*table),
                                                                   u"S1 / 01.02.2024"_s, point));
        for (const auto& [member, name] : c.Expected)
            EXPECT_NEAR(point.*member, HydroRef(QString::fromLatin1(name)), PointTolerance) << name;
        // The title passed to Calculate becomes the first line of the protocol.
        EXPECT_EQ(params->ProtokollLines().value(0), u"S1 / 01.02.2024"_s);
        EXPECT_EQ(params->GetParamValue(0), 80.0);
    }

    // The default names find nothing in the record: no point.
    auto defaults = TW_Borlex::CreateRoot<TWClass_DiagParams>();
    // The record has WAN: fields while the defaults ask for WAS:, so no ion is found. The call
    // returns false, and the reason can be read in the protocol of the parameters.
    TMesdataDiagramPoint none;
    EXPECT_FALSE(IMesdataDiagramCalculator::Current().Calculate(defaults.get(), TMesdataDiagramKind::Piper, record,
                                                                FieldsOf(*table), QString(), none));
    EXPECT_TRUE(defaults->Protokoll().contains(u"Evaluation of ion balance impossible - interpretation uncertain"_s));
    // Another object than diagram parameters: no point.
    auto table2 = TW_Borlex::CreateRoot<TWClass_Table>();
    // The calculator accepts a general object and finds out itself whether it is a set of diagram
    // parameters. A wrong type ends in a plain false.
    EXPECT_FALSE(IMesdataDiagramCalculator::Current().Calculate(table2.get(), TMesdataDiagramKind::Piper, record,
                                                                FieldsOf(*table), QString(), none));
}

TEST(DiagParams, IonBalanceOfTheTextToken)
{
    const TInstalledChartHooks hooks;
    double balance = 0.0;
    // The empty prefix matters: the text token looks for bare field names such as CA, not for
    // WAS:CA.
    const auto complete = AnalysisTable(QString());
    ASSERT_TRUE(IMacroIonBalance::Current().IonBalance(FieldsOf(*complete), *complete->GetRecord(0), balance));
    EXPECT_NEAR(balance, HydroRef(u"W1.protocol_error"_s), PointTolerance);

    const auto withoutCl = AnalysisTable(QString(), {u"CL"_s});
    // Reset first, so that the -999 below must have been written by the failing call. A caller
    // that ignores the return value would take it for a balance.
    balance = 0.0;
    EXPECT_FALSE(IMacroIonBalance::Current().IonBalance(FieldsOf(*withoutCl), *withoutCl->GetRecord(0), balance));
    EXPECT_EQ(balance, -999.0);

    // The tab-mode protocol of the same check heads each line.
    auto params = TW_Borlex::CreateRoot<TWClass_DiagParams>();
    QStringList protocol;
    params->PVR_CheckIonenBilanz(FieldsOf(*withoutCl), *withoutCl->GetRecord(0), &protocol);
    // The heading and the message share one line, separated by a tab, so a line can be understood
    // without those before it.
    EXPECT_TRUE(protocol.contains(u"* Major compounds missing\tMajor compound not analysed :Cl"_s));
}

TEST(DiagParams, AlternativeFieldsFillWhatIsStillZero)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    // Each group covers one case. Iron has two empty fields before a filled one, ammonium exists
    // just as NH4_N, nitrate has both its own value and an alternative, phosphate has two filled
    // alternatives, and nitrite holds a text.
    const QList<QPair<QString, QString>> values = {
        {u"FE_G"_s, u""_s},     {u"FE_3"_s, u""_s},   {u"FE_2"_s, u"0.2"_s}, {u"NH4_N"_s, u"1"_s},
        {u"NO3"_s, u"6.2"_s},   {u"NO3_N"_s, u"9"_s}, {u"PO4_G"_s, u"0.5"_s}, {u"PO4_G_P"_s, u"2"_s},
        {u"NO2"_s, u"abc"_s}};
    for (const auto& [name, value] : values)
        fields->AddField(name, u"N"_s, 4, 12);
    TWClass_Record* record = table->AppendRecord();
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(i, values[i].second);
    Datensatz data;
    THydroRecordValues::Load(*fields, *record, data);
    EXPECT_EQ(data.Param[hr_Fe], 0.2);
    // The value 1 comes from NH4_N and is converted with the factor 1.286 on loading. FE_2 above
    // is taken over unchanged.
    EXPECT_DOUBLE_EQ(data.Param[hr_NH4], 1.286);
    // The analysed value stands; its alternative is not read.
    EXPECT_EQ(data.Param[hr_NO3], 6.2);
    // The first alternative that has a value.
    EXPECT_EQ(data.Param[hr_PO4], 0.5);
    // No number: absent.
    EXPECT_EQ(data.Param[hr_NO2], 0.0);
}
