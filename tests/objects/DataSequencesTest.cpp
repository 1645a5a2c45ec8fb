/*
 * Exercises the data sequences of a sounding object: named tables of depth and value points with
 * descriptors such as SOND0001, listed in the registry table SREG. The tests start from a new
 * TestSounding(), create sequences with DATASEQ_CreateNew and mostly fill them with AddPoints,
 * then check lookup, summaries, formulas, export, structures and unloading. Points are written as
 * two blank fields, the sequence id, the depth and the value, so depth is field 3 and value field
 * 4. Two small evaluation services supply the formula and the read-only rule. They are installed
 * globally through IRecordEvaluationServices::Install, so a test that installs one has to put the
 * previous one back.
 */
#include "ObjectTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TW_FormatSettings.h"
#include "objects/TRecordEvaluationServices.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DataSequences, FreeDescriptorsFollowTheLargestId)
{
    auto sounding = TestSounding();
    // With nothing registered the numbering starts at 1.
    EXPECT_EQ(sounding->DATASEQ_ReturnFreeSndDesc(), u"SOND0001"_s);
    for (const auto& [id, name] : {std::pair{1, u"qc"_s}, std::pair{2, u"fs"_s}, std::pair{5, u"u2"_s}})
        ASSERT_TRUE(
            sounding->DATASEQ_Register(TWClass_BorlexObject::TTABS_GetTempTabDesc(u"SOND"_s, id), name));
    // Ids 1, 2 and 5 are taken. The result is 5 + 1 = 6, so the gap at 3 and 4 is not filled.
    EXPECT_EQ(sounding->DATASEQ_ReturnFreeSndDesc(), u"SOND0006"_s);
    QString descriptor;
    // The lookup ignores case and surrounding blanks, and returns the descriptor through its
    // second argument.
    EXPECT_TRUE(sounding->DATASEQ_IsRegistered(u" FS "_s, descriptor));
    EXPECT_EQ(descriptor, u"SOND0002"_s);
    EXPECT_FALSE(sounding->DATASEQ_IsRegistered(QString()));
    // Registration order decides here; by alphabet fs would come before qc.
    EXPECT_EQ(sounding->DATASEQ_GetFirstName(), u"qc"_s);
}

TEST(DataSequences, NewSequencesAndExistingNames)
{
    auto sounding = TestSounding();
    TWClass_Table* qc = sounding->DATASEQ_CreateNew(u"qc"_s);
    ASSERT_NE(qc, nullptr);
    EXPECT_EQ(qc->Descriptor(), u"SOND0001"_s);
    // One point in qc makes it visible further down whether the rejected second creation touched
    // the existing table.
    AddTestRecord(*qc, {QString(), QString(), u"1"_s, u"0.5"_s, u"3.2"_s});
    TWClass_Table* fs = sounding->DATASEQ_CreateNew(u"fs"_s);
    ASSERT_NE(fs, nullptr);
    EXPECT_EQ(fs->Descriptor(), u"SOND0002"_s);
    // Comparing addresses shows that both lookups return the very table that was created, not a
    // copy.
    EXPECT_EQ(sounding->DATASEQ_FindTableByName(u"QC"_s), qc);
    EXPECT_EQ(sounding->DATASEQ_TableNeeded(u"fs"_s), fs);
    // Field 3 of a registry record holds the sequence name.
    EXPECT_EQ(sounding->DATASEQ_ReturnSndRegRecord(u"SOND0002"_s)->GetValue(3), u"fs"_s);
    // A try block is used because both the error number and the message are examined. If nothing
    // is thrown, FAIL() reports it and leaves the test.
    try {
        sounding->DATASEQ_CreateNew(u"QC"_s);
        FAIL() << "a registered name was taken twice";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 2081);
        EXPECT_TRUE(error.Message().contains(u"QC"_s)) << error.Message().toStdString();
    }
    // The refused name left no trace: two registry records for qc and fs, and qc still has its
    // point.
    EXPECT_EQ(sounding->TABLES_GetRecordCount(u"SREG"_s), 2);
    EXPECT_EQ(qc->RecordCount(), 1);

    // Without data-sequence tables nothing is created.
    auto borehole = TestBorehole();
    EXPECT_EQ(borehole->DATASEQ_CreateNew(u"qc"_s), nullptr);
    EXPECT_FALSE(borehole->DATASEQ_Register(u"SOND0001"_s, u"qc"_s));
}

namespace DataSequencesTest {

void AddPoints(TWClass_Table& table, const QList<std::pair<QString, QString>>& points)
{
    // The id comes from the digits of the descriptor, so points for SOND0002 get 2 in field 2.
    const QString id = QString::number(TWClass_BorlexObject::TTABS_GetTempTabID(table.Descriptor()));
    for (const auto& [depth, value] : points)
        AddTestRecord(table, {QString(), QString(), id, depth, value});
}

// Adds the values of the summary's columns 4 and 5 (the first two sequences).
class TSumFormula : public IRecordFormula
{
public:
    double Calculate(const TWClass_Record& record, bool& calculationOK) override
    {
        // Both operands must be present. If one is empty the 0.0 returned below is a mere filler,
        // and the caller has to look at calculationOK.
        calculationOK = !record.GetValueEmpty(4) && !record.GetValueEmpty(5);
        return calculationOK ? record.GetValueReal(4) + record.GetValueReal(5) : 0.0;
    }
};

// Keeps the formula text and two field names it was handed, but does not parse the text: the
// formula it returns adds columns 4 and 5 whatever was asked.
class TSumEvaluation : public IRecordEvaluationServices
{
public:
    std::unique_ptr<IRecordFormula> PrepareRecordFormula(const QString& formula,
                                                         const TWClass_FieldDefs& fields, bool) const override
    {
        Formula = formula;
        // Fields 4 and 5 are the first two sequence columns, so the joined names also show their
        // order.
        Fields = fields.GetFieldName(4) + u',' + fields.GetFieldName(5);
        return std::make_unique<TSumFormula>();
    }
    // Mutable, as the interface method that fills these members is const.
    mutable QString Formula;
    mutable QString Fields;
};

// Registry records named "locked" are read-only; counts how often it was asked.
class TLockedNames : public IRecordEvaluationServices
{
public:
    bool RecordReadOnlyConditionHolds(const TWClass_Record& record) const override
    {
        // Counted before the name is compared, so that negative answers count as well.
        ++Asked;
        return record.GetValue(3) == u"locked"_s;
    }
    mutable int Asked = 0;
};

} // namespace DataSequencesTest

using namespace DataSequencesTest;

TEST(DataSequences, SummaryMergesRowsByNumericDepth)
{
    auto sounding = TestSounding();
    // The depths are given in descending order, so the ascending rows expected below must come
    // from the merge.
    AddPoints(*sounding->DATASEQ_CreateNew(u"qc"_s), {{u"1.0"_s, u"3"_s}, {u"0.5"_s, u"2"_s}});
    AddPoints(*sounding->DATASEQ_CreateNew(u"fs"_s), {{u"1"_s, u"30"_s}, {u"1.5"_s, u"40"_s}});
    const QStringList names{u"qc"_s, u"fs"_s, u"missing"_s};
    std::unique_ptr<TWClass_Table> summary = sounding->DATASEQ_CreateSummaryTable(names);
    const TWClass_FieldDefs& fields = *summary->TableStructure()->FieldDefs();
    // Three leading fields, the depth at 3 and one column per requested name make 3 + 1 + 3 = 7.
    // The unregistered name "missing" gets a column too.
    ASSERT_EQ(fields.Count(), 7);
    EXPECT_EQ(fields.GetFieldName(3), u">DS:DEPTH"_s);
    EXPECT_EQ(fields.GetFieldName(4), u">DS:QC"_s);
    EXPECT_EQ(fields.GetFieldLongName(5), u"fs"_s);
    // With a list of names, creating the table and filling it are two separate calls.
    sounding->DATASEQ_FillSummaryTable(names, *summary);
    QStringList rows;
    for (int32_t i = 0; i < summary->RecordCount(); ++i) {
        const TWClass_Record& row = *summary->GetRecord(i);
        rows.append(row.GetValue(3) + u'|' + row.GetValue(4) + u'|' + row.GetValue(5));
    }
    // The texts 1.0 from qc and 1 from fs are the same number and share one row, which keeps the
    // text 1.0. Where a sequence has no point at a depth, its column stays empty.
    EXPECT_EQ(rows, (QStringList{u"0.5|2|"_s, u"1.0|3|30"_s, u"1.5||40"_s}));
}

TEST(DataSequences, FormulaTargetWithSeparatorAndDecimals)
{
    auto sounding = TestSounding();
    AddPoints(*sounding->DATASEQ_CreateNew(u"qc"_s), {{u"0.5"_s, u"1.25"_s}, {u"1"_s, u"2"_s}});
    AddPoints(*sounding->DATASEQ_CreateNew(u"fs"_s), {{u"0.5"_s, u"0.5"_s}});
    TSumEvaluation evaluation;
    // The service lives on this test's stack, so the previous one must be back in place before the
    // test ends.
    const IRecordEvaluationServices* previous = IRecordEvaluationServices::Install(&evaluation);
    // No target between "$" or nothing after "=": nothing happens.
    sounding->DATASEQ_CalculateFormula(u"sum = $qc$ + $fs$"_s);
    sounding->DATASEQ_CalculateFormula(u"$sum$ = "_s);
    EXPECT_FALSE(sounding->DATASEQ_IsRegistered(u"sum"_s));
    // The target is named sum; its bracket gives the decimal separator "," and 3 decimals. A
    // source may be written with the >DS: prefix and a blank, as for fs.
    sounding->DATASEQ_CalculateFormula(u"$sum [,3]$ = $qc$ + $>DS: fs$"_s);
    // Restored ahead of the ASSERT lines, which could leave the test early.
    IRecordEvaluationServices::Install(previous);
    EXPECT_EQ(evaluation.Fields, u">DS:QC,>DS:FS"_s);
    const TWClass_Table* sum = sounding->DATASEQ_FindTableByName(u"sum"_s);
    ASSERT_NE(sum, nullptr);
    ASSERT_EQ(sum->RecordCount(), 2);
    EXPECT_EQ(sum->GetRecord(0)->GetValue(3), u"0.5"_s);
    // 1.25 + 0.5 = 1.75, written with three decimals and a comma.
    EXPECT_EQ(sum->GetRecord(0)->GetValue(4), u"1,750"_s);
    // Not calculated where a value is missing: the depth stays without value.
    EXPECT_EQ(sum->GetRecord(1)->GetValue(3), u"1"_s);
    EXPECT_EQ(sum->GetRecord(1)->GetValue(4), QString());
}

TEST(DataSequences, ExportWritesUnitHeaders)
{
    auto sounding = TestSounding();
    sounding->GENDATA_SetFieldContent(u"LONGNAME"_s, u"CPT 1"_s, true);
    TWClass_Table& qc = *sounding->DATASEQ_CreateNew(u"qc"_s);
    qc.TableStructure()->FieldDefs()->FieldDef(3)->SetField_Unit(u"m"_s);
    qc.TableStructure()->FieldDefs()->FieldDef(4)->SetField_Unit(u"MPa"_s);
    // The value column is headed by this long name, while the depth column below appears under
    // DEPTH; the units follow in brackets.
    qc.TableStructure()->FieldDefs()->FieldDef(4)->SetField_Long(u"Cone resistance"_s);
    AddPoints(qc, {{u"0.5"_s, u"1.25"_s}});
    QStringList lines;
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    // The German separators apply as long as this local object exists.
    const TWFormatSettingsScope format(german);
    sounding->DATASEQ_ExportCsv(qc, u"qc"_s, lines, qc.Descriptor());
    // The depth 0.5 takes the decimal comma, whereas the value comes out with the point it was
    // stored with.
    EXPECT_EQ(lines, (QStringList{u"LONGNAME;CPT 1"_s, u"SNDNAME;qc"_s, u"DEPTH [m];Cone resistance [MPa]"_s,
                                  u"0,5;1.25"_s}));
}

TEST(DataSequences, EditAndUnitStructuresFollowTheDataStructure)
{
    auto sounding = TestSounding();
    // A reference into the object's own SDATA structure: the units set here are the ones the two
    // prepare calls take over.
    TWClass_FieldDefs& data = *sounding->TABLES_FindStructure(u"SDATA"_s)->FieldDefs();
    data.FieldDef(3)->SetField_Unit(u"m"_s);
    data.FieldDef(4)->SetField_Unit(u"kPa"_s);
    TWClass_Table& qc = *sounding->DATASEQ_CreateNew(u"qc"_s);
    TWClass_FieldDefs& fields = *qc.TableStructure()->FieldDefs();
    // Units and type differ from SDATA on purpose of the checks: cm against m, MPa against kPa and
    // a double where a text is expected.
    fields.FieldDef(3)->SetField_Unit(u"cm"_s);
    fields.FieldDef(4)->SetFieldTypeType(brlxft_Double);
    fields.FieldDef(4)->SetField_Unit(u"MPa"_s);
    // The additional field lands at index 5 and is checked together with field 4.
    fields.AddDoubleFieldDef(u"SECOND"_s, QString());

    // Every value field becomes a text with the data structure's value unit; without a type the
    // depth keeps its own.
    sounding->DATASEQ_PrepareEditStructure(qc, qc.Descriptor());
    for (const qsizetype i : {4, 5}) {
        EXPECT_EQ(fields.FieldDef(i)->FieldTypeType(), brlxft_Text) << i;
        EXPECT_EQ(fields.FieldDef(i)->Field_Unit(), u"kPa"_s) << i;
    }
    EXPECT_EQ(fields.FieldDef(3)->Field_Unit(), u"cm"_s);
    EXPECT_EQ(sounding->DATASEQ_GetTypeGUIDByDesc(qc.Descriptor()), QString());

    // For a unit system the depth takes the data structure's units.
    sounding->DATASEQ_PrepareUnitSystemStructure(qc, QString());
    // The same depth field that kept cm above now changes to m.
    EXPECT_EQ(fields.FieldDef(3)->Field_Unit(), u"m"_s);
    EXPECT_EQ(fields.FieldDef(4)->Field_Unit(), u"kPa"_s);
}

TEST(DataSequences, RegistryTextsTypesAndTheNamesDictionary)
{
    auto sounding = TestSounding();
    TWClass_FieldDefs& registry = *sounding->TABLES_FindStructure(u"SREG"_s)->FieldDefs();
    EXPECT_EQ(sounding->DATASEQ_GetNamesDictionary(), QString());
    // The dictionary name is read from the SNDNAME field definition of the registry, and is empty
    // until one is set there.
    registry.FindFieldDef(u"SNDNAME"_s)->SetField_Dic(u"SNDNAMES"_s);
    EXPECT_EQ(sounding->DATASEQ_GetNamesDictionary(), u"SNDNAMES"_s);

    // Without the registry field there is no type.
    auto plain = TestSounding();
    plain->DATASEQ_CreateNew(u"qc"_s);
    EXPECT_EQ(plain->DATASEQ_GetTypeGUID(u"qc"_s), QString());
    // The field joins the registry structure before the two sequences are registered, so their
    // records can take a type.
    registry.AddTextFieldDef(u"TYPEGUID"_s, 38, QString());
    registry.SetFieldCnt();
    const TWClass_Table& qc = *sounding->DATASEQ_CreateNew(u"qc"_s);
    // Its simple name is also qc, which makes two candidates for the lookup by name.
    const TWClass_Table& profile = *sounding->DATASEQ_CreateNew(u"_DPBE:qc"_s);
    auto* profileRecord = sounding->DATASEQ_ReturnSndRegRecord(profile.Descriptor());
    profileRecord->SetValue(u"TYPEGUID"_s, u"{B}"_s);
    sounding->DATASEQ_ReturnSndRegRecord(qc.Descriptor())->SetValue(u"TYPEGUID"_s, u"{A}"_s);
    // The first whose simple name matches exactly.
    EXPECT_EQ(sounding->DATASEQ_GetTypeGUID(u"qc"_s), u"{A}"_s);
    // Unlike DATASEQ_IsRegistered, this lookup distinguishes case.
    EXPECT_EQ(sounding->DATASEQ_GetTypeGUID(u"QC"_s), QString());
    EXPECT_EQ(sounding->DATASEQ_GetTypeGUIDByDesc(profile.Descriptor()), u"{B}"_s);

    // Text after the marker TorvidDepthName: becomes the trimmed header. The status line is the
    // whole description, except that it is empty when the description starts with the marker.
    const std::tuple<QString, QString, QString> descriptions[] = {
        {u"cone resistance"_s, QString(), u"cone resistance"_s},
        {u"TorvidDepthName: Depth below top "_s, u"Depth below top"_s, QString()},
        {u"see TorvidDepthName:z"_s, u"z"_s, u"see TorvidDepthName:z"_s},
    };
    for (const auto& [description, header, statusLine] : descriptions) {
        sounding->DATASEQ_SetUniplotParamDescription(qc.Descriptor(), description);
        EXPECT_EQ(sounding->DATASEQ_GetUniplotParamDescriptionHeader(qc.Descriptor()), header);
        EXPECT_EQ(sounding->DATASEQ_GetUniplotParamDescriptionStatusLine(qc.Descriptor()), statusLine);
    }
}

TEST(DataSequences, SummaryOfAllSequencesByName)
{
    auto sounding = TestSounding();
    AddPoints(*sounding->DATASEQ_CreateNew(u"qc"_s), {{u"1"_s, u"10"_s}});
    AddPoints(*sounding->DATASEQ_CreateNew(u"fs"_s), {{u"1"_s, u"5"_s}, {u"2"_s, u"6"_s}});
    // With false the table has no records; with true it is filled at once.
    const std::unique_ptr<TWClass_Table> empty = sounding->DATASEQ_CreateSummaryTable(false);
    EXPECT_EQ(empty->RecordCount(), 0);
    const std::unique_ptr<TWClass_Table> summary = sounding->DATASEQ_CreateSummaryTable(true);
    const TWClass_FieldDefs& fields = *summary->TableStructure()->FieldDefs();
    ASSERT_EQ(fields.Count(), 6);
    // Columns are sorted by name: fs precedes qc although qc was created first. The count is 4
    // leading fields + 2 sequences = 6.
    EXPECT_EQ(fields.GetFieldName(4), u">DS:FS"_s);
    EXPECT_EQ(fields.GetFieldName(5), u">DS:QC"_s);
    ASSERT_EQ(summary->RecordCount(), 2);
    EXPECT_EQ(summary->GetRecord(0)->GetValue(5), u"10"_s);
    EXPECT_EQ(summary->GetRecord(1)->GetValue(4), u"6"_s);
}

TEST(DataSequences, WithoutADatabaseNothingIsLoaded)
{
    auto sounding = TestSounding();
    AddPoints(*sounding->DATASEQ_CreateNew(u"qc"_s), {{u"0.5"_s, u"1.25"_s}});
    sounding->DATASEQ_CheckLoadData();
    sounding->DATASEQ_CheckLoadGraphicData(true, QString(), QStringList{u"qc"_s});
    EXPECT_FALSE(sounding->DataSeqDataLoaded);
    // Neither load call may discard points that exist in memory alone.
    EXPECT_EQ(sounding->DATASEQ_FindTableByName(u"qc"_s)->RecordCount(), 1);
    sounding->DATASEQ_UnloadData();
    // Unloading removes the records but keeps the table and its name, so the lookup still yields a
    // table.
    EXPECT_EQ(sounding->DATASEQ_FindTableByName(u"qc"_s)->RecordCount(), 0);
}

TEST(DataSequences, NameListsAndEmptySequences)
{
    auto sounding = TestSounding();
    AddPoints(*sounding->DATASEQ_CreateNew(u"qc"_s), {{u"0.5"_s, u"1"_s}});
    sounding->DATASEQ_CreateNew(u"_DPBE:Profil A"_s);
    AddPoints(*sounding->DATASEQ_CreateNew(u"_DPLE:Profil A"_s), {{u"1"_s, u"2"_s}});
    AddTestRecord(*sounding->DATASEQ_CreateNew(u"_GDS:ground"_s), {});
    QStringList list;
    sounding->DATASEQ_AddNames(list, true, 1, false, false);
    // Prefixed names are left out here, and the descriptor follows the name after a tab.
    EXPECT_EQ(list, (QStringList{u"qc\t[SOND0001]"_s}));
    sounding->DATASEQ_AddNames(list, false, 2, true, true);
    // The list is replaced, not extended. Profil A appears once although a _DPBE and a _DPLE
    // sequence share that simple name.
    EXPECT_EQ(list, (QStringList{u"Profil A"_s}));
    EXPECT_EQ(TWClass_BorlexObject::DATASEQ_MakeSimpleSNDNAME(u"_GDS:ground"_s), u"ground"_s);
    sounding->DATASEQ_DeleteEmptySndTables();
    sounding->DATASEQ_AddNames(list, false, 0, false, true);
    // _DPBE:Profil A had no points and is gone, while _DPLE:Profil A had one and remains, now
    // listed with its prefix.
    EXPECT_EQ(list, (QStringList{u"qc"_s, u"_DPLE:Profil A"_s}));
    sounding->DATASEQ_UpdatedTempTables();
    // The count matches the single points of qc and _DPLE:Profil A.
    EXPECT_EQ(sounding->TABLES_GetRecordCount(u"SDATA"_s), 2);
}

TEST(DataSequences, ReadOnlyStateIsCalculatedOnce)
{
    auto sounding = TestSounding();
    sounding->DATASEQ_CreateNew(u"locked"_s);
    sounding->DATASEQ_CreateNew(u"open"_s);
    TLockedNames rules;
    const IRecordEvaluationServices* previous = IRecordEvaluationServices::Install(&rules);
    EXPECT_TRUE(sounding->DATASEQ_IsReadOnly(u"SOND0001"_s));
    EXPECT_TRUE(sounding->DATASEQ_IsReadOnly(u"SOND0001"_s));
    EXPECT_FALSE(sounding->DATASEQ_IsReadOnly(u"SOND0002"_s));
    EXPECT_FALSE(sounding->DATASEQ_IsReadOnly(u"SOND0009"_s));
    IRecordEvaluationServices::Install(previous);
    // SOND0001 is evaluated once despite two queries and SOND0002 once. SOND0009 has no registry
    // record, so the rule is not asked: 1 + 1 = 2.
    EXPECT_EQ(rules.Asked, 2);
}
