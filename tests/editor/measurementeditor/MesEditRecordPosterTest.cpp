#include "../objecteditor/ObjectEditorTestSupport.h"
#include "DatabaseTestServers.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "editor/measurementeditor/TMesEditRecordPoster.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Plausibility.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace MesEditRecordPosterTest {

// The borehole of the site as a measuring point of its own.
const QString Borehole = ProjectID + u"0001BOH000"_s;

class MesEditRecordPoster : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The water analysis of the system library (its rule "pH range [PH]" included) added to the
    // site's database for boreholes; none when the database refused it.
    const TWClass_MeasurementDataType* AddWaterAnalysis(TPJO_Database& physical)
    {
        physical.MEASUREMENTS_LoadSystemData();
        const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
        const TWClass_MeasurementDataType* source = system ? system->DATATYPE_ROOT_FindDataType(u"WAN"_s) : nullptr;
        if (!source || !physical.MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, {u"BOH"_s}))
            return nullptr;
        return physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WAN"_s);
    }
    static int IndexOf(const TWClass_MeasurementDataType& dataType, const QString& name)
    {
        int32_t index = -1;
        dataType.FIELDDEFS_DATTYPE_FindFieldDef(name, index);
        return index;
    }
    static std::unique_ptr<TWClass_Table> SampleTable(const TWClass_MeasurementDataType& dataType)
    {
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
        return table;
    }
    // "SMPNAME|PH|CL" of every stored sample of the borehole.
    static QStringList Stored(TPJO_Database& physical, const TWClass_MeasurementDataType& dataType)
    {
        auto table = SampleTable(dataType);
        EXPECT_TRUE(physical.MEASUREMENTS_LoadDataType(Borehole, dataType, nullptr, 6573, {}, *table));
        QStringList rows;
        for (qsizetype i = 0; i < table->RecordCount(); ++i) {
            const TWClass_Record* record = table->GetRecord(static_cast<int32_t>(i));
            rows.append(record->GetValue(MesFld_SMPNAME) + u'|' + record->GetValue(IndexOf(dataType, u"PH"_s)) +
                        u'|' + record->GetValue(IndexOf(dataType, u"CL"_s)));
        }
        rows.sort();
        return rows;
    }
};

TEST_P(MesEditRecordPoster, RecordsAreValidatedWrittenChangedAndDeleted)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TPJO_Database& physical = *site.Physical;
    const TWClass_MeasurementDataType* added = AddWaterAnalysis(physical);
    ASSERT_NE(added, nullptr);
    const TWClass_MeasurementDataType& wan = *added;
    auto data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    TMesEditRecordPoster poster(physical, *data);
    auto table = SampleTable(wan);
    TWClass_Record& record = *table->AppendRecord();
    record.SetValue(MesFld_INVID, Borehole);
    record.SetValue(MesFld_SMPNAME, u"W1"_s);
    record.SetValue(MesFld_SMPDATE, u"01.02.2024"_s);
    record.SetValue(IndexOf(wan, u"PH"_s), u"15"_s);
    record.SetValue(IndexOf(wan, u"CL"_s), u"12.5"_s);

    // A pH of 15 breaks the rule: refused, nothing written.
    TTW_ValidInfo refusal;
    EXPECT_FALSE(poster.Validate(wan, record, refusal));
    EXPECT_EQ(refusal.ErrorNumber, 7491);
    EXPECT_TRUE(refusal.ErrorMessage.startsWith(
        u"The plausibility check found the following errors for the data record:"_s))
        << refusal.ErrorMessage.toStdString();
    EXPECT_TRUE(refusal.ErrorMessage.contains(u"pH range [PH]"_s)) << refusal.ErrorMessage.toStdString();
    EXPECT_TRUE(Stored(physical, wan).isEmpty());

    record.SetValue(IndexOf(wan, u"PH"_s), u"7.2"_s);
    TTW_ValidInfo valid;
    ASSERT_TRUE(poster.Validate(wan, record, valid));
    poster.Post(wan, record, true, nullptr);
    EXPECT_FALSE(record.GetValue(MesFld_SMPID).isEmpty());
    EXPECT_EQ(record.GetValue(MesFld_INVTYPE), u"BOH"_s);
    EXPECT_EQ(Stored(physical, wan), QStringList{u"W1|7.2|12.5"_s});
    EXPECT_EQ(poster.WrittenINVIDs(), QStringList{Borehole});

    // A new record without measuring point is never written.
    TWClass_Record& orphan = *table->AppendRecord();
    orphan.SetValue(MesFld_SMPNAME, u"W2"_s);
    orphan.SetValue(IndexOf(wan, u"PH"_s), u"7"_s);
    try {
        poster.Post(wan, orphan, true, nullptr);
        ADD_FAILURE() << "posted without INVID";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.Message(), u"Internal Error: 5158/040512"_s);
    }
    EXPECT_EQ(Stored(physical, wan), QStringList{u"W1|7.2|12.5"_s});

    // A second sample, then a change of the first.
    TWClass_Record& second = *table->AppendRecord();
    second.SetValue(MesFld_INVID, Borehole);
    second.SetValue(MesFld_SMPNAME, u"W2"_s);
    second.SetValue(MesFld_SMPDATE, u"02.02.2024"_s);
    second.SetValue(IndexOf(wan, u"PH"_s), u"6.9"_s);
    poster.Post(wan, second, true, nullptr);
    EXPECT_NE(second.GetValue(MesFld_SMPID), record.GetValue(MesFld_SMPID));
    auto original = TW_Borlex::CreateRoot<TWClass_Record>();
    original->AssignValues(record);
    record.SetValue(IndexOf(wan, u"PH"_s), u"8.1"_s);
    record.SetValue(IndexOf(wan, u"CL"_s), QString());
    poster.Post(wan, record, false, original.get());
    EXPECT_EQ(Stored(physical, wan), (QStringList{u"W1|8.1|"_s, u"W2|6.9|"_s}));

    poster.DeleteRecord(wan, second);
    EXPECT_EQ(Stored(physical, wan), QStringList{u"W1|8.1|"_s});
    EXPECT_EQ(poster.WrittenINVIDs(), QStringList{Borehole});
}

// A rule of the system's water analysis that makes records with CL 99 read-only, for the lifetime
// of the scope.
class TReadOnlyRuleScope
{
public:
    TReadOnlyRuleScope()
    {
        TWClass_MeasurementDataType* wan = SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
        FRule = wan->Plausibilities()->AddPlausibility(u"Locked"_s, u"$WAN:CL$=99"_s, QString());
        FRule->SetPlausiType(pt_RecordReadOnly);
        FRule->SetPlausiMode(pm_UnPlausible);
    }
    ~TReadOnlyRuleScope() { FRule->FreeMySelf(); }
    TReadOnlyRuleScope(const TReadOnlyRuleScope&) = delete;
    TReadOnlyRuleScope& operator=(const TReadOnlyRuleScope&) = delete;

private:
    TWClass_Plausibility* FRule = nullptr;
};

TEST_P(MesEditRecordPoster, DeletingSelectedRecordsKeepsTheReadOnlyOnes)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TPJO_Database& physical = *site.Physical;
    const TWClass_MeasurementDataType* added = AddWaterAnalysis(physical);
    ASSERT_NE(added, nullptr);
    const TWClass_MeasurementDataType& wan = *added;
    const TReadOnlyRuleScope locked;
    auto data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    TMesEditRecordPoster poster(physical, *data);
    auto table = SampleTable(wan);
    std::vector<TWClass_Record*> selected;
    for (const auto& [name, chloride] :
         {std::pair{u"W1"_s, u"10"_s}, std::pair{u"W2"_s, u"99"_s}, std::pair{u"W3"_s, u"11"_s}}) {
        TWClass_Record& record = *table->AppendRecord();
        record.SetValue(MesFld_INVID, Borehole);
        record.SetValue(MesFld_SMPNAME, name);
        record.SetValue(MesFld_SMPDATE, u"01.02.2024"_s);
        record.SetValue(IndexOf(wan, u"CL"_s), chloride);
        poster.Post(wan, record, true, nullptr);
        selected.push_back(&record);
    }
    ASSERT_EQ(Stored(physical, wan).size(), 3);

    const TMesEditDeletion deletion = poster.DeleteSelectedRecords(wan, selected);
    EXPECT_FALSE(deletion.Refused);
    EXPECT_EQ(deletion.Deleted, 2);
    EXPECT_EQ(deletion.Skipped, 1);
    EXPECT_EQ(deletion.Message, u"1 data records are write protected and were not deleted."_s);
    EXPECT_EQ(Stored(physical, wan), QStringList{u"W2||99"_s});
    ASSERT_EQ(table->RecordCount(), 1);
    EXPECT_EQ(table->GetRecord(0)->GetValue(MesFld_SMPNAME), u"W2"_s);
    EXPECT_TRUE(poster.DeleteSelectedRecords(wan, {}).Message.isEmpty());
}

BORLEX_INSTANTIATE_BACKEND_TESTS(MesEditRecordPoster);

} // namespace MesEditRecordPosterTest
