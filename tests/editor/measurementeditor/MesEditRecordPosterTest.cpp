#include "../objecteditor/ObjectEditorTestSupport.h"
#include "DatabaseTestServers.h"
#include "MeasurementTestSupport.h"
#include "TW_OutsideTools.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "editor/measurementeditor/TMesEditRecordPoster.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Plausibility.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <future>
#include <thread>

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
        const TWClass_MeasurementDataType* source =
            system ? system->DATATYPE_ROOT_FindDataType(u"WAN"_s) : nullptr;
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
        dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                        dtfltp_CompleteTable);
        return table;
    }
    // "SMPNAME|value" of every stored sample of the borehole, the field's number as the shortest
    // text (or the text when it is none).
    static QStringList StoredNumbers(TPJO_Database& physical, const TWClass_MeasurementDataType& dataType, int field)
    {
        auto stored = SampleTable(dataType);
        EXPECT_TRUE(physical.MEASUREMENTS_LoadDataType(Borehole, dataType, nullptr, 6573, {}, *stored));
        QStringList rows;
        for (qsizetype i = 0; i < stored->RecordCount(); ++i) {
            const TWClass_Record* record = stored->GetRecord(int32_t(i));
            bool number = false;
            const double value = record->GetValue(field).toDouble(&number);
            rows.append(record->GetValue(MesFld_SMPNAME) + u'|' +
                        (number ? QString::number(value) : record->GetValue(field)));
        }
        rows.sort();
        return rows;
    }
    // A new sample of the borehole with its calcium and magnesium, posted and read back.
    TWClass_Record& PostedSample(TMesEditRecordPoster& poster, const TWClass_MeasurementDataType& dataType,
                                 TWClass_Table& table, const QString& name, const QString& ca, const QString& mg)
    {
        TWClass_Record& record = *table.AppendRecord();
        record.SetValue(MesFld_INVID, Borehole);
        record.SetValue(MesFld_SMPNAME, name);
        record.SetValue(MesFld_SMPDATE, u"01.02.2024"_s);
        record.SetValue(IndexOf(dataType, u"CA"_s), ca);
        record.SetValue(IndexOf(dataType, u"MG"_s), mg);
        poster.Post(dataType, record, true, nullptr);
        record.SetRecordState(trst_read);
        return record;
    }
    // "SMPNAME|PH|CL" of every stored sample of the borehole.
    static QStringList Stored(TPJO_Database& physical, const TWClass_MeasurementDataType& dataType)
    {
        auto table = SampleTable(dataType);
        EXPECT_TRUE(physical.MEASUREMENTS_LoadDataType(Borehole, dataType, nullptr, 6573, {}, *table));
        QStringList rows;
        for (qsizetype i = 0; i < table->RecordCount(); ++i) {
            const TWClass_Record* record = table->GetRecord(static_cast<int32_t>(i));
            rows.append(record->GetValue(MesFld_SMPNAME) + u'|' +
                        record->GetValue(IndexOf(dataType, u"PH"_s)) + u'|' +
                        record->GetValue(IndexOf(dataType, u"CL"_s)));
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
        TWClass_MeasurementDataType* wan =
            SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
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

// Six samples in three pairs of the same moment: W1 and W2 at 10:30 hold values in different fields,
// W3 (read-only by a rule) and W4 at 11:00, W5 and W6 at 12:00. Combined, W1 takes W2's value and
// W5 W6's, each first record written and the other deleted; the pair with the read-only record
// stays as it is and counts as a conflict.
TEST_P(MesEditRecordPoster, CombiningKeepsGroupsWithReadOnlyRecordsApart)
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
    struct TSample
    {
        QString Name, Time, PH, CL;
    };
    for (const TSample& sample :
         {TSample{u"W1"_s, u"10:30"_s, {}, u"10"_s}, TSample{u"W2"_s, u"10:30"_s, u"7"_s, {}},
          TSample{u"W3"_s, u"11:00"_s, {}, u"99"_s}, TSample{u"W4"_s, u"11:00"_s, u"7.1"_s, {}},
          TSample{u"W5"_s, u"12:00"_s, u"6.8"_s, {}}, TSample{u"W6"_s, u"12:00"_s, {}, u"12"_s}}) {
        TWClass_Record& record = *table->AppendRecord();
        record.SetValue(MesFld_INVID, Borehole);
        record.SetValue(MesFld_SMPNAME, sample.Name);
        record.SetValue(MesFld_SMPDATE, u"01.02.2024"_s);
        record.SetValue(MesFld_SMPTIME, sample.Time);
        record.SetValue(IndexOf(wan, u"PH"_s), sample.PH);
        record.SetValue(IndexOf(wan, u"CL"_s), sample.CL);
        poster.Post(wan, record, true, nullptr);
    }
    poster.ClearWrittenINVIDs();
    TBorlexStringList groups;
    TBorlexStringList names;
    table->FindMultipleMesRecords(groups, names, false);
    ASSERT_EQ(groups.Count(), 3);
    QStringList lines;
    for (int i = 0; i < groups.Count(); ++i)
        lines.append(groups[i]);

    const TMesEditCompaction result = poster.CompactRecords(wan, *table, lines);
    EXPECT_EQ(result.Records, 4);
    EXPECT_EQ(result.Groups, 2);
    EXPECT_TRUE(result.Conflicts);
    EXPECT_FALSE(result.Cancelled);
    EXPECT_EQ(result.Message, u"4 data records were collated to 2 data records.\r\n\r\n"
                              u"Not all data records could be collated because they contain different "
                              u"entries in the same data fields."_s);
    EXPECT_EQ(Stored(physical, wan), (QStringList{u"W1|7|10"_s, u"W3||99"_s, u"W4|7.1|"_s, u"W5|6.8|12"_s}));
    EXPECT_EQ(table->RecordCount(), 4);
    EXPECT_EQ(poster.WrittenINVIDs(), QStringList{Borehole});
}

// Three samples moved to another measuring point, the second read-only by a rule: the first is
// moved, the work stops at the second, the third stays.
TEST_P(MesEditRecordPoster, MovingStopsAtAWriteProtectedRecord)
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
    const QString destination = ProjectID + u"0002BOH000"_s;
    const TMesEditLink result = poster.LinkRecords(wan, selected, destination, false);
    EXPECT_TRUE(result.Refused);
    EXPECT_EQ(result.Records, 1);
    EXPECT_EQ(Stored(physical, wan), (QStringList{u"W2||99"_s, u"W3||11"_s})) << "left on the borehole";
    auto moved = SampleTable(wan);
    ASSERT_TRUE(physical.MEASUREMENTS_LoadDataType(destination, wan, nullptr, 6573, {}, *moved));
    ASSERT_EQ(moved->RecordCount(), 1);
    EXPECT_EQ(moved->GetRecord(0)->GetValue(MesFld_SMPNAME), u"W1"_s);
    EXPECT_EQ(moved->GetRecord(0)->GetValue(MesFld_INVTYPE), u"BOH"_s);
}

// The deletion of three records shows its steps in the progress window; the user stops it at the
// second: the first record is gone, the other two stay, in the database and in the table.
TEST_P(MesEditRecordPoster, CancellingTheDeletionKeepsWhatIsLeft)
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
    std::vector<TWClass_Record*> selected;
    for (const QString& name : {u"W1"_s, u"W2"_s, u"W3"_s}) {
        TWClass_Record& record = *table->AppendRecord();
        record.SetValue(MesFld_INVID, Borehole);
        record.SetValue(MesFld_SMPNAME, name);
        record.SetValue(MesFld_SMPDATE, u"01.02.2024"_s);
        poster.Post(wan, record, true, nullptr);
        selected.push_back(&record);
    }
    struct TProgressSeen
    {
        uint16_t Caption = 0;
        int32_t Steps = 0;
        bool Cancel = false;
        QStringList Texts;
    } seen;
    const auto start = SetProgressStartHook([&](uint16_t caption, int32_t steps, bool cancel) {
        seen.Caption = caption;
        seen.Steps = steps;
        seen.Cancel = cancel;
    });
    const auto step = SetProgressStepHook([&](const QString& text) { seen.Texts.append(text); });
    const auto abort = SetUserAbortRequestedHook([&] { return seen.Texts.size() >= 2; });
    const TMesEditDeletion deletion = poster.DeleteSelectedRecords(wan, selected);
    SetProgressStartHook(start);
    SetProgressStepHook(step);
    SetUserAbortRequestedHook(abort);

    EXPECT_TRUE(deletion.Cancelled);
    EXPECT_EQ(deletion.Deleted, 1);
    EXPECT_EQ(seen.Caption, 4748);
    EXPECT_EQ(seen.Steps, 3);
    EXPECT_TRUE(seen.Cancel);
    EXPECT_EQ(seen.Texts, (QStringList{u"Delete records...\r\nData record 1 of 3"_s,
                                       u"Delete records...\r\nData record 2 of 3"_s}));
    EXPECT_EQ(Stored(physical, wan), (QStringList{u"W2||"_s, u"W3||"_s}));
    EXPECT_EQ(table->RecordCount(), 2);
}

// A data type that keeps laboratory conditions (the water analysis under its own short name, on
// samples) and a sample table with a condition field: posting a new record leaves the sample's
// condition, posting a change marks the sample analysed (2) in the stored object; a second change
// writes the object no more. Without the option nothing is marked.
TEST_P(MesEditRecordPoster, AChangedRecordMarksItsSampleAnalysed)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TPJO_Database& physical = *site.Physical;
    // The condition field in the samples of the database's borehole type and in its table.
    TWClass_TableStructure* samples = physical.DatabaseOTD()->TableStructureByDescriptor(u"BHSAMPLE"_s);
    ASSERT_NE(samples, nullptr);
    samples->FieldDefs()->AddField(u"SMP_COND"_s, u"N"_s, u"Sample condition"_s, uint8_t(0), 4);
    physical.ExecuteSQL(u"ALTER TABLE "_s + physical.WDO_GetPrefixTabName(u"LOC_BHSAMPLE"_s) +
                        u" ADD SMP_COND INTEGER"_s);
    physical.TABLES_CheckObjectTypeLOCTables(ObjectType);
    const QString sampleINVID = ProjectID + u"0001PRB001"_s;
    physical.ExecuteSQL(u"INSERT INTO "_s + physical.WDO_GetPrefixTabName(u"LOC_BHSAMPLE"_s) +
                        u" (PRJ_ID, LOCID, RECID, INVID, INVNAME, SMP_COND) VALUES ('"_s + ProjectID +
                        u"', 1, 1, '"_s + sampleINVID + u"', 'P1', 1)"_s);
    const auto storedCondition = [&] {
        std::unique_ptr<TWClass_BorlexObject> object = site.Stored(1);
        TWClass_Record* sample = nullptr;
        int32_t field = -1;
        int32_t condition = -1;
        return object && object->SAMPLES_GetSampleCondition(sampleINVID, sample, field, condition) ? condition
                                                                                                   : -1;
    };
    ASSERT_EQ(storedCondition(), 1);

    physical.MEASUREMENTS_LoadSystemData();
    const TWClass_MeasurementDataType* wan = SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(wan, nullptr);
    std::unique_ptr<TW_Borlex> holder = wan->CreateCopy();
    auto* copy = static_cast<TWClass_MeasurementDataType*>(holder.get());
    copy->SetParentBorlex(wan->ParentBorlex());
    copy->SetDescriptor(u"LAB"_s);
    copy->SetOption(TWClass_MeasurementDataType::dtopt_System, false);
    copy->SetOption(TWClass_MeasurementDataType::dtopt_LabCondition, true);
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*copy, {}, nullptr, {u"PRB"_s}));
    const TWClass_MeasurementDataType* lab =
        physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"LAB"_s);
    ASSERT_NE(lab, nullptr);
    ASSERT_TRUE(lab->Option_LabCondition());

    auto data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    TMesEditRecordPoster poster(physical, *data, site.Database);
    auto table = SampleTable(*lab);
    TWClass_Record& record = *table->AppendRecord();
    record.SetValue(MesFld_INVID, sampleINVID);
    record.SetValue(MesFld_SMPNAME, u"L1"_s);
    record.SetValue(MesFld_SMPDATE, u"01.02.2024"_s);
    record.SetValue(IndexOf(*lab, u"PH"_s), u"7.2"_s);
    poster.Post(*lab, record, true, nullptr);
    EXPECT_EQ(storedCondition(), 1) << "a new record leaves the sample as it was";

    record.SetValue(IndexOf(*lab, u"PH"_s), u"7.4"_s);
    poster.Post(*lab, record, false, nullptr);
    EXPECT_EQ(storedCondition(), 2);
    EXPECT_FALSE(poster.MarkSampleAnalysed(*lab, record)) << "already analysed: nothing to save";

    // The water analysis keeps no laboratory conditions: its changes mark nothing.
    physical.ExecuteSQL(u"UPDATE "_s + physical.WDO_GetPrefixTabName(u"LOC_BHSAMPLE"_s) +
                        u" SET SMP_COND = 1"_s);
    poster.ForgetLocationObject();
    EXPECT_FALSE(poster.MarkSampleAnalysed(*wan, record));
    EXPECT_EQ(storedCondition(), 1);
}

// The sum of two cations calculated for a record, with the formula's action that copies the
// record into the groundwater levels: record and copy are one write. Once the copy's table is
// gone, the copy fails and the record's new sum is not stored either; the record gets its value
// back. Expected sums from python3: 12.5+3.2 = 15.7, 13+4 = 17.
TEST_P(MesEditRecordPoster, ACalculatedRecordAndTheCopyItsFormulaAsksForAreOneWrite)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TPJO_Database& physical = *site.Physical;
    const TWClass_MeasurementDataType* added = AddWaterAnalysis(physical);
    ASSERT_NE(added, nullptr);
    const TWClass_MeasurementDataType& wan = *added;
    const TWClass_MeasurementDataType* gwsSource =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(gwsSource, nullptr);
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*gwsSource, {}, nullptr, {u"BOH"_s}));
    const TWClass_MeasurementDataType* gws =
        physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"GWS"_s);
    ASSERT_NE(gws, nullptr);
    auto data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    TMesEditRecordPoster poster(physical, *data);
    auto table = SampleTable(wan);
    const int sum = IndexOf(wan, u"SUMKAT"_s);
    TWClass_Record& first = PostedSample(poster, wan, *table, u"W1"_s, u"12.5"_s, u"3.2"_s);
    TWClass_Record& second = PostedSample(poster, wan, *table, u"W2"_s, u"13"_s, u"4"_s);
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    TWClass_CalcFormula* formula = formulas->AddFormula(QString(), u"$WAN:CA$+$WAN:MG$"_s, u"SUMKAT"_s);
    formula->SetActive(true);
    formula->SetOverwrite(true);
    formula->SetAction(tcfa_CopyRecord);
    formula->SetDestinationDataType(u"GWS"_s);
    auto none = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    const auto storedSums = [&] { return StoredNumbers(physical, wan, sum); };
    const auto storedCopies = [&] {
        auto stored = SampleTable(*gws);
        EXPECT_TRUE(physical.MEASUREMENTS_LoadDataType(Borehole, *gws, nullptr, 6573, {}, *stored));
        QStringList names;
        for (qsizetype i = 0; i < stored->RecordCount(); ++i)
            names.append(stored->GetRecord(int32_t(i))->GetValue(MesFld_SMPNAME));
        return names;
    };

    const TMesEditCalculation done = poster.CalculateRecords(wan, {&first}, *formulas, *none, false, nullptr);
    EXPECT_EQ(done.Calculated, 1);
    EXPECT_FALSE(done.Failed);
    EXPECT_EQ(storedSums(), (QStringList{u"W1|15.7"_s, u"W2|"_s}));
    EXPECT_EQ(storedCopies(), QStringList{u"W1"_s});

    // The copy's value table gone: the copy fails, and with it the record's write.
    physical.ExecuteSQL(u"DROP TABLE "_s + physical.WDO_GetPrefixTabName(u"MES_GWSTAB01"_s));
    EXPECT_THROW(poster.CalculateRecords(wan, {&second}, *formulas, *none, false, nullptr), EBorlexError);
    EXPECT_EQ(storedSums(), (QStringList{u"W1|15.7"_s, u"W2|"_s}));
    EXPECT_EQ(second.GetValue(sum), QString()) << "the record has its value from before";
    EXPECT_EQ(second.RecordState(), trst_read);
}

// A formula bound in a run reads the fields where the records' table has them now: a table whose
// fields stand in another order under the same field list (as a table loaded anew may) binds its
// own positions. Expected values from python3: 2*3.2 = 6.4, 2*4 = 8; 2*1.5 = 3.
TEST_P(MesEditRecordPoster, AFormulaOfARunReadsTheFieldsWhereTheTableHasThemNow)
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
    const int sum = IndexOf(wan, u"SUMKAT"_s);
    const int ca = IndexOf(wan, u"CA"_s);
    const int mg = IndexOf(wan, u"MG"_s);
    const std::vector<TWClass_Record*> records{&PostedSample(poster, wan, *table, u"W1"_s, u"12.5"_s, u"3.2"_s),
                                               &PostedSample(poster, wan, *table, u"W2"_s, u"13"_s, u"4"_s)};
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    TWClass_CalcFormula* formula = formulas->AddFormula(QString(), u"2*$MG$"_s, u"SUMKAT"_s);
    formula->SetActive(true);
    formula->SetOverwrite(true);
    auto none = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    const auto sums = [&] {
        QStringList values;
        for (const TWClass_Record* record : records)
            values.append(QString::number(record->GetValue(sum).toDouble()));
        return values;
    };

    const TWClass_MesdataData::TFormulaRunScope run(*data);
    EXPECT_EQ(poster.CalculateRecords(wan, records, *formulas, *none, false, nullptr).Calculated, 2);
    EXPECT_EQ(sums(), (QStringList{u"6.4"_s, u"8"_s}));

    // The same field list, as many fields, CA and MG changed places; MG now 1.5 in every record.
    TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    fields.FieldDef(ca)->SetField_Name(u"MG"_s);
    fields.FieldDef(mg)->SetField_Name(u"CA"_s);
    for (TWClass_Record* record : records) {
        record->SetValue(mg, record->GetValue(ca));
        record->SetValue(ca, u"1.5"_s);
    }
    poster.CalculateRecords(wan, records, *formulas, *none, false, nullptr);
    EXPECT_EQ(sums(), (QStringList{u"3"_s, u"3"_s})) << "the formula reads MG where it stands now";
    EXPECT_EQ(run.Run().BoundFormulas(), 2) << "the other layout is bound for itself";
}

// A calculation over several records parses and binds its formula once, and still gives each
// record the result of its own values; the next calculation with a changed formula parses that
// one anew. Expected sums from python3: CA+2*MG = 18.9, 21, 8.2; CA-MG = 9.3, 9, 6.7.
TEST_P(MesEditRecordPoster, EachRecordOfACalculationGetsItsOwnResultAndAChangedFormulaIsParsedAnew)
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
    const int sum = IndexOf(wan, u"SUMKAT"_s);
    const std::vector<TWClass_Record*> records{&PostedSample(poster, wan, *table, u"W1"_s, u"12.5"_s, u"3.2"_s),
                                               &PostedSample(poster, wan, *table, u"W2"_s, u"13"_s, u"4"_s),
                                               &PostedSample(poster, wan, *table, u"W3"_s, u"7.2"_s, u"0.5"_s)};
    // The data type's token and the record's field token side by side.
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    TWClass_CalcFormula* formula = formulas->AddFormula(QString(), u"$WAN:CA$+2*$MG$"_s, u"SUMKAT"_s);
    formula->SetActive(true);
    formula->SetOverwrite(true);
    auto none = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    const auto storedSums = [&] { return StoredNumbers(physical, wan, sum); };

    // One run around both calculations: the changed formula is not taken for the one bound before.
    const TWClass_MesdataData::TFormulaRunScope run(*data);
    {
        const TMesEditCalculation done = poster.CalculateRecords(wan, records, *formulas, *none, false, nullptr);
        EXPECT_EQ(done.Calculated, 3);
        EXPECT_FALSE(done.Failed);
        EXPECT_EQ(run.Run().BoundFormulas(), 1) << "one formula over three records is bound once";
    }
    EXPECT_EQ(storedSums(), (QStringList{u"W1|18.9"_s, u"W2|21"_s, u"W3|8.2"_s}));
    EXPECT_EQ(QString::number(records[1]->GetValue(sum).toDouble()), u"21"_s);

    formula->SetFormel(u"$WAN:CA$-$MG$"_s);
    {
        const TMesEditCalculation done = poster.CalculateRecords(wan, records, *formulas, *none, false, nullptr);
        EXPECT_EQ(done.Calculated, 3);
        EXPECT_EQ(run.Run().BoundFormulas(), 2) << "the changed formula is bound for itself";
    }
    EXPECT_EQ(storedSums(), (QStringList{u"W1|9.3"_s, u"W2|9"_s, u"W3|6.7"_s}));
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MesEditRecordPoster);

// The rows of the query as psql prints them ("|" between the columns).
QStringList ServerRows(const TTestServerSettings& server, const QString& sql)
{
    // psql reads the password from the environment; the program must not find it there afterwards
    // (its driver would log in without asking).
    qputenv("PGPASSWORD", server.Password.toUtf8());
    const TOutsideToolRun run = RunOutsideTool(
        u"psql"_s, {u"-h"_s, server.Host, u"-p"_s, QString::number(server.Port), u"-U"_s, server.User,
                    u"-d"_s, server.Database, u"-At"_s, u"-F"_s, u"|"_s, u"-c"_s, sql});
    qunsetenv("PGPASSWORD");
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return run.Output.split(u'\n', Qt::SkipEmptyParts);
}

// Every row of the register and of the water analysis' tables.
QStringList MeasurementRows(const TTestServerSettings& server)
{
    QStringList rows = ServerRows(server, u"SELECT * FROM borlex_mes_mesreg ORDER BY smpid"_s);
    for (const QString& table :
         ServerRows(server, u"SELECT table_name FROM information_schema.tables WHERE table_name LIKE '%wan%' "
                            "ORDER BY table_name"_s)) {
        rows.append(u"-- "_s + table);
        rows.append(ServerRows(server, u"SELECT * FROM "_s + table + u" ORDER BY 1"_s));
    }
    return rows;
}

// The server ends the program's connection before a post: the post fails, the stored rows are
// those of before (compared with psql) and the record keeps what it had.
TEST(MesEditRecordPosterServer, ALostConnectionChangesNothingStored)
{
    TTestServerSettings server;
    if (!TestServerSettings(TTestBackend::PostgreSQL, server))
        BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, u"no server settings"_s);
    TEditorSite site(TTestBackend::PostgreSQL);
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, site.WhyNot);
    TPJO_Database& physical = *site.Physical;
    physical.MEASUREMENTS_LoadSystemData();
    const TWClass_MeasurementDataType* source =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, {u"BOH"_s}));
    const TWClass_MeasurementDataType& wan =
        *physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WAN"_s);
    int32_t ph = -1;
    wan.FIELDDEFS_DATTYPE_FindFieldDef(u"PH"_s, ph);
    auto data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    TMesEditRecordPoster poster(physical, *data);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    wan.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
    TWClass_Record& stored = *table->AppendRecord();
    stored.SetValue(MesFld_INVID, Borehole);
    stored.SetValue(MesFld_SMPNAME, u"W1"_s);
    stored.SetValue(MesFld_SMPDATE, u"01.02.2024"_s);
    stored.SetValue(ph, u"7.2"_s);
    poster.Post(wan, stored, true, nullptr);
    server.Database = u"borlex_test_editor_site"_s;
    const QStringList before = MeasurementRows(server);
    ASSERT_GE(before.size(), 3);

    TerminateServerConnections(server);
    stored.SetValue(ph, u"8.1"_s);
    const QString sampleID = stored.GetValue(MesFld_SMPID);
    EXPECT_THROW(poster.Post(wan, stored, false, nullptr), EBorlexError);
    TWClass_Record& added = *table->AppendRecord();
    added.SetValue(MesFld_INVID, Borehole);
    added.SetValue(MesFld_SMPNAME, u"W2"_s);
    added.SetValue(ph, u"6.9"_s);
    EXPECT_THROW(poster.Post(wan, added, true, nullptr), EBorlexError);
    EXPECT_EQ(MeasurementRows(server), before);
    EXPECT_EQ(stored.GetValue(MesFld_SMPID), sampleID);
    EXPECT_EQ(stored.GetValue(ph), u"8.1"_s);
    EXPECT_EQ(added.GetValue(MesFld_SMPID), QString());
}

// Another user's program posting a new sample on its own connection, from its own thread: it
// claims the register, takes the highest sample id + 1 and writes its register row, and holds its
// transaction open until the test's connection waits for it (PostgreSQL shows the waiting lock;
// SQLite gets a moment), then commits.
class TOtherWriter
{
public:
    TOtherWriter(TTestBackend backend, const TTestServerSettings& server, const QString& file)
        : FThread([this, backend, server, file] { Run(backend, server, file); })
    {
    }
    ~TOtherWriter()
    {
        if (FThread.joinable())
            FThread.join();
    }
    TOtherWriter(const TOtherWriter&) = delete;
    TOtherWriter& operator=(const TOtherWriter&) = delete;

    // The sample id it took, once its row is written (not yet committed); -1 when it failed.
    int32_t Taken() { return FTaken.get_future().get(); }
    // Its commit has run; the error text when something failed.
    QString Finish()
    {
        FThread.join();
        return FError;
    }

private:
    void Run(TTestBackend backend, const TTestServerSettings& server, const QString& file)
    {
        const QString name = u"other writer"_s;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(backend == TTestBackend::SQLite ? u"QSQLITE"_s : u"QPSQL"_s, name);
            if (backend == TTestBackend::SQLite) {
                db.setDatabaseName(file);
            } else {
                db.setHostName(server.Host);
                db.setPort(server.Port);
                db.setUserName(server.User);
                db.setPassword(server.Password);
                db.setDatabaseName(server.Database);
            }
            int32_t taken = -1;
            if (db.open()) {
                QSqlQuery query(db);
                const bool claimed =
                    backend == TTestBackend::SQLite
                        ? query.exec(u"BEGIN IMMEDIATE"_s)
                        : query.exec(u"BEGIN"_s) &&
                              query.exec(u"LOCK TABLE borlex_mes_mesreg IN SHARE ROW EXCLUSIVE MODE"_s);
                if (claimed && query.exec(u"SELECT MAX(smpid) FROM borlex_mes_mesreg"_s) && query.next()) {
                    taken = query.value(0).toInt() + 1;
                    if (!query.exec(u"INSERT INTO borlex_mes_mesreg (smpid, invid, dat_type) VALUES ("_s +
                                    QString::number(taken) + u", '"_s + Borehole + u"', 'WAN')"_s))
                        taken = -1;
                }
                if (taken < 0)
                    FError = query.lastError().text();
            } else {
                FError = db.lastError().text();
            }
            FTaken.set_value(taken);
            if (taken >= 0) {
                QSqlQuery query(db);
                if (backend == TTestBackend::SQLite) {
                    QThread::msleep(300);
                } else {
                    // Until the other connection waits for this transaction (at most half a minute).
                    for (int i = 0; i < 600; ++i) {
                        if (query.exec(u"SELECT COUNT(*) FROM pg_locks WHERE NOT granted"_s) &&
                            query.next() && query.value(0).toInt() > 0)
                            break;
                        QThread::msleep(50);
                    }
                }
                if (!query.exec(u"COMMIT"_s))
                    FError = query.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    std::promise<int32_t> FTaken;
    QString FError;
    std::thread FThread;
};

class MesEditRecordPosterAtOnce : public ::testing::TestWithParam<TTestBackend>
{
};

// Two users post a new sample at the same moment: the other one has taken the highest id + 1 and
// not yet committed; this one's post waits for it and takes the next id, so no id is shared and
// neither post fails.
TEST_P(MesEditRecordPosterAtOnce, TwoWritersPostingAtOnceGetDifferentSampleIds)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TTestServerSettings server;
    if (GetParam() != TTestBackend::SQLite) {
        ASSERT_TRUE(TestServerSettings(GetParam(), server));
        server.Database = u"borlex_test_editor_site"_s;
    }
    TPJO_Database& physical = *site.Physical;
    physical.MEASUREMENTS_LoadSystemData();
    const TWClass_MeasurementDataType* source =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, {u"BOH"_s}));
    const TWClass_MeasurementDataType& wan =
        *physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WAN"_s);
    auto data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    TMesEditRecordPoster poster(physical, *data);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    wan.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
    const auto newSample = [&](const QString& name) -> TWClass_Record& {
        TWClass_Record& record = *table->AppendRecord();
        record.SetValue(MesFld_INVID, Borehole);
        record.SetValue(MesFld_SMPNAME, name);
        record.SetValue(MesFld_SMPDATE, u"01.02.2024"_s);
        return record;
    };
    TWClass_Record& first = newSample(u"W1"_s);
    poster.Post(wan, first, true, nullptr);
    const int32_t firstID = first.GetValue(MesFld_SMPID).toInt();

    TOtherWriter other(GetParam(), server, site.DatabaseFile);
    const int32_t taken = other.Taken();
    ASSERT_EQ(taken, firstID + 1);
    TWClass_Record& second = newSample(u"W2"_s);
    EXPECT_NO_THROW(poster.Post(wan, second, true, nullptr));
    EXPECT_EQ(other.Finish(), QString());
    EXPECT_EQ(second.GetValue(MesFld_SMPID).toInt(), taken + 1);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(MesEditRecordPosterAtOnce);

// The text an editor plug-in receives: three lines for a record, five with a focused field, each
// ending CR LF; a value with line breaks stays on its one line.
TEST(MesEditRecordPosterTexts, ThePluginTextNamesTheRecordAndTheFocusedField)
{
    struct TCase
    {
        const char* Name;
        QString FieldName;
        QString FieldContent;
        QString Expected;
    };
    const TCase cases[] = {
        {"no field", QString(), QString(), u"[PluginParams]\r\nDATATYPE=WAN\r\nSMPID=17\r\n"_s},
        {"a field", u"PH"_s, u"7.2"_s,
         u"[PluginParams]\r\nDATATYPE=WAN\r\nSMPID=17\r\nFIELDNAME=PH\r\nFIELDCONTENT=7.2\r\n"_s},
        {"an empty value", u"CL"_s, QString(),
         u"[PluginParams]\r\nDATATYPE=WAN\r\nSMPID=17\r\nFIELDNAME=CL\r\nFIELDCONTENT=\r\n"_s},
        {"a memo with a line break", u"GEOLDESC"_s, u"Sand\r\nSMPID=1"_s,
         u"[PluginParams]\r\nDATATYPE=WAN\r\nSMPID=17\r\nFIELDNAME=GEOLDESC\r\nFIELDCONTENT=Sand SMPID=1\r\n"_s},
        {"bare line feeds and returns", u"GEOLDESC"_s, u"Sand\nClay\rSilt"_s,
         u"[PluginParams]\r\nDATATYPE=WAN\r\nSMPID=17\r\nFIELDNAME=GEOLDESC\r\nFIELDCONTENT=Sand Clay Silt\r\n"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString text = TMesEditRecordPoster::PluginParameterText(u"WAN"_s, u"17"_s, c.FieldName, c.FieldContent);
        EXPECT_EQ(text, c.Expected);
        EXPECT_EQ(text.count(u"\r\n"_s), c.FieldName.isEmpty() ? 3 : 5);
    }
}

// Layer descriptions: the field that receives them, and their making by a borehole log that the
// database's object types must hold; the object itself is never saved.
TEST(MesEditRecordPosterDescriptions, DescriptionsNeedTheBoreholeLogOfTheDatabase)
{
    struct TFieldCase
    {
        const char* Name;
        uint16_t TableType;
        QStringList Fields;
        int32_t Expected;
    };
    const TFieldCase fieldCases[] = {
        {"measurement values with GEOLDESC", 17, {u"SOIL"_s, u"GEOLDESC"_s, u"DESCRIPT"_s}, 1},
        {"measurement values with DESCRIPT", 17, {u"SOIL"_s, u"DESCRIPT"_s}, 1},
        {"neither field", 17, {u"SOIL"_s}, -1},
        {"another kind of table", 5, {u"GEOLDESC"_s}, -1},
    };
    for (const TFieldCase& c : fieldCases) {
        SCOPED_TRACE(c.Name);
        auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
        structure->Description()->SetTab_Type(c.TableType);
        for (const QString& name : c.Fields)
            structure->FieldDefs()->AddField(name, u"C"_s, 0, 80);
        EXPECT_EQ(TMesEditRecordPoster::DescriptionField(*structure), c.Expected);
    }

    TEditorSite site;
    ASSERT_NE(site.Physical, nullptr);
    TPJO_Database& physical = *site.Physical;
    auto data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    TMesEditRecordPoster poster(physical, *data, site.Database);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableStructure& structure = *table->TableStructure();
    structure.Description()->SetTab_Desc(u"MES_L21TAB01"_s);
    structure.Description()->SetTab_Type(17);
    structure.FieldDefs()->AddField(u"SOIL"_s, u"C"_s, 0, 40);
    structure.FieldDefs()->AddField(u"COLOUR"_s, u"C"_s, 0, 40);
    structure.FieldDefs()->AddField(u"GEOLDESC"_s, u"C"_s, 0, 80);
    TWClass_Record& record = *table->AppendRecord();
    record.SetValue(0, u"Sand"_s);
    record.SetValue(1, u"brown"_s);
    record.SetRecordState(trst_read);

    ASSERT_NE(physical.DatabaseOTD(), nullptr);
    if (physical.DatabaseOTD()->FindObjectType(u"W1BORLOG"_s))
        physical.DatabaseOTD()->RemoveObjectType(u"W1BORLOG"_s);
    EXPECT_FALSE(poster.DescriptionsInstalled());
    EXPECT_FALSE(poster.GenerateDescription(record, structure));
    EXPECT_EQ(record.GetValue(2), QString());
    EXPECT_EQ(record.RecordState(), trst_read);

    AddTestBoreholeLog(*physical.DatabaseOTD());
    EXPECT_TRUE(poster.DescriptionsInstalled());
    EXPECT_TRUE(poster.GenerateDescription(record, structure));
    EXPECT_EQ(record.GetValue(2), u"Sand, brown"_s);
    EXPECT_EQ(record.RecordState(), trst_update);
}

} // namespace MesEditRecordPosterTest
