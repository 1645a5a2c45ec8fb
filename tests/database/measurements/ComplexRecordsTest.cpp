/*
 * Checks how a tree of samples (a root record with details on two levels) is collected from loaded
 * tables, copied into the database under new numbers, calculated, locked and validated. The
 * fixture builds the data types and an in-memory tree, which a test then collects into references
 * and passes on to the insert, or calculates directly. Loaded data and database are separate: the
 * tree is not in the database until a test inserts or stores it. Rules and formulas come from a
 * process-wide system description, which a scope object replaces for one test and puts back
 * afterwards.
 */
#include "BorlexTestSupport.h"
#include "MeasurementDatabaseTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TComplexDataTypeRecords.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace ComplexRecordsTest {

// The object of the loaded samples. The copies go to ABC1230003GWM001, so a query by INVID does
// not mix them with stored originals.
const QString Invid = u"ABC1230001GWM001"_s;

// A complex CHE (PH) with the details CHS (NA) and their details CHU (K) in a project database,
// and loaded data of a root sample 1 with the details 2, 3 and 4 (3 with the detail 5).
class ComplexRecords : public ProjectDatabaseTest
{
protected:
    // Must run before the other helpers, which use Root and Data. It returns false when the data
    // types cannot be created or found, so the tests wrap it in ASSERT_TRUE.
    bool Prepare(TPJO_Database& database)
    {
        PrepareDatabase(database);
        auto description = NewDescription();
        // SUMNA here and TWICE in the details stay empty when the samples are loaded. They are the
        // destinations of the formulas some tests add.
        TWClass_MeasurementDataType* root =
            AddDataType(*description, u"CHE"_s, OptLDM, {u"PH"_s, u"SUMNA"_s});
        TWClass_MeasurementDataType* details = AddSubDataType(*root, u"CHS"_s, {u"NA"_s, u"TWICE"_s});
        AddSubDataType(*details, u"CHU"_s, {u"K"_s});
        // Adding the root brings its sub data types along, which is why all three can be looked up
        // next.
        if (!database.MEASUREMENTS_ROOT_AddDataType(*root, {}, nullptr, {}))
            return false;
        // The members take the database's data types and not the ones built above, because the
        // local description is destroyed when this method returns.
        Root = DatabaseDataType(database, u"CHE"_s);
        Details = DatabaseDataType(database, u"CHS"_s);
        SubDetails = DatabaseDataType(database, u"CHU"_s);
        if (!Root || !Details || !SubDetails)
            return false;
        // Sample() writes into Data, so this has to exist before the first record.
        Data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
        RootRecord = Sample(*Root, 1, 0, {{u"PH"_s, u"7"_s}});
        // NA equals the sample number: 2, 3 and 4. The expected results further down rest on this,
        // such as the sum 9 and the doubled values 4, 6 and 8.
        for (const int32_t id : {2, 3, 4})
            Sample(*Details, id, 1, {{u"NA"_s, QString::number(id)}});
        // Sample 5 hangs below 3, the middle detail, so the numbering shows whether a branch is
        // finished before the next sibling.
        Sample(*SubDetails, 5, 3, {{u"K"_s, u"0.5"_s}});
        return true;
    }

    // A record of the loaded table of the data type.
    TWClass_Record* Sample(const TWClass_MeasurementDataType& dataType, int32_t smpID, int32_t parent,
                           const QList<std::pair<QString, QString>>& values)
    {
        // Gets the loaded entry of the data type and creates it if needed. Repeated calls for one
        // data type fill the same table, so the three details end up together.
        TWClass_MesdataDataType* loaded = Data->MesdataDataTypes()->NeedMesdataDataType(dataType, true);
        loaded->StateLoaded = true;
        TWClass_Record* record = AddSample(*loaded->LoadedDataTypeTable, Invid,
                                           u"S"_s + QString::number(smpID), u"01.02.2020"_s, values);
        // Column 2 holds the SMPID, which the tests also read back by this index.
        record->SetValueInt(2, smpID);
        // A parent of 0 means a root: PARSMPID stays empty and shows in Register() as "104||CHE".
        if (parent > 0)
            record->SetValue(u"PARSMPID"_s, QString::number(parent));
        return record;
    }

    // The register rows of the destination INVID: "SMPID|PARSMPID|DAT_TYPE", by SMPID downwards.
    QStringList Register(TPJO_Database& database, const QString& invid)
    {
        // Copies are numbered downwards from the root, so sorting by SMPID downwards lists a
        // parent before its details. The last argument is the number of columns joined into one
        // text.
        return QueryRows(database,
                         u"SELECT SMPID, PARSMPID, DAT_TYPE FROM BORLEX_MES_MESREG WHERE INVID = '"_s +
                             invid + u"' ORDER BY SMPID DESC"_s,
                         3);
    }

    // The next free sample number is 100: a sample 99 of another object is stored.
    void StoreSample99(TPJO_Database& database)
    {
        // The record lives in a table of its own and not in Data, so the loaded tree does not
        // change.
        auto other = NewSampleTable(*Root);
        AddSample(*other, u"ABC1230002GWM001"_s, u"X"_s, u"01.01.2020"_s, {})->SetValueInt(2, 99);
        // msop_KeepSMPID stores the 99 as it stands. The expected numbers from 100 upwards depend
        // on that.
        database.MEASUREMENTS_RecordAction(*Root, *other->GetRecord(0), msop_KeepSMPID, tecmd_insert);
    }

    // Not owned here: these point to the data types found in the database the test has opened.
    const TWClass_MeasurementDataType* Root = nullptr;
    const TWClass_MeasurementDataType* Details = nullptr;
    const TWClass_MeasurementDataType* SubDetails = nullptr;
    // Owns the loaded tables. RootRecord is a plain pointer to a record in one of them.
    std::unique_ptr<TWClass_MesdataData> Data;
    TWClass_Record* RootRecord = nullptr;
};

TEST_P(ComplexRecords, CollectingFindsTheDetailsOfEveryLevel)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    ASSERT_TRUE(Prepare(*database));
    TComplexDataTypeRecordReferences references;
    Data->COMPLEX_CollectSubDataTypeRecords(*Root, *RootRecord, references);
    // Three CHS records and one CHU record. The root is not counted.
    EXPECT_EQ(references.TotalRecordCount, 4);
    ASSERT_EQ(references.Count(), 2);
    // Data types are found ignoring case.
    EXPECT_EQ(references.FindDataType(u"chs"_s)->RecordReferences.Count(), 3);
    EXPECT_EQ(references.FindDataType(u"CHU"_s)->RecordReferences.Count(), 1);

    // A root without details: empty entries, nothing counted, no message.
    TWClass_Record* lonely = Sample(*Root, 9, 0, {});
    TComplexDataTypeRecordReferences none;
    Data->COMPLEX_CollectSubDataTypeRecords(*Root, *lonely, none);
    // CHS and CHU are loaded, so both get an entry even though no record belongs to sample 9. A
    // data type with nothing loaded gets no entry at all.
    EXPECT_EQ(none.Count(), 2);
    EXPECT_EQ(none.TotalRecordCount, 0);
    EXPECT_EQ(none.InfoMsg, QString());
}

TEST_P(ComplexRecords, ATreeGetsNewNumbersDownwardsDepthFirst)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    ASSERT_TRUE(Prepare(*database));
    StoreSample99(*database);
    // Makes sure the numbering starts where the expected list below assumes: one above the stored
    // 99.
    ASSERT_EQ(database->MEASUREMENTS_GetNewSMPID(), 100);
    TComplexDataTypeRecordReferences references;
    Data->COMPLEX_CollectSubDataTypeRecords(*Root, *RootRecord, references);
    Data->COMPLEX_InsertComplexDataTypeRecords(*database, *Root, 0, {}, u"ABC1230003GWM001"_s, references,
                                               *RootRecord);
    // Five records take the block 100 to 104, and the root gets the highest number. Sample 2
    // becomes 103 and sample 3 becomes 102, then its detail 5 takes 101 before the sibling 4 takes
    // 100. The parent numbers are changed along with them: the CHU copy points to 102 and no
    // longer to 3.
    EXPECT_EQ(
        Register(*database, u"ABC1230003GWM001"_s),
        (QStringList{u"104||CHE"_s, u"103|104|CHS"_s, u"102|104|CHS"_s, u"101|102|CHU"_s, u"100|104|CHS"_s}));
    // The source records keep their numbers.
    EXPECT_EQ(RootRecord->GetValueInt(2), 1);
}

// A complex whose first detail type has nothing loaded: the second one is still collected and
// copied.
TEST_P(ComplexRecords, AnUnloadedFirstDetailTypeDoesNotHideTheNext)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    auto description = NewDescription();
    // Built by hand and not by Prepare(), because this complex has two detail types side by side
    // below the root.
    TWClass_MeasurementDataType* root = AddDataType(*description, u"CHE"_s, OptLDM, {u"PH"_s});
    AddSubDataType(*root, u"CHA"_s, {u"CA"_s});
    AddSubDataType(*root, u"CHS"_s, {u"NA"_s});
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*root, {}, nullptr, {}));
    Root = DatabaseDataType(*database, u"CHE"_s);
    Details = DatabaseDataType(*database, u"CHS"_s);
    ASSERT_NE(Root, nullptr);
    ASSERT_NE(Details, nullptr);
    // CHA is known to the database, but no sample of it is loaded. That separates "not loaded"
    // from "does not exist".
    ASSERT_NE(DatabaseDataType(*database, u"CHA"_s), nullptr);
    Data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    RootRecord = Sample(*Root, 1, 0, {{u"PH"_s, u"7"_s}});
    for (const int32_t id : {2, 3})
        Sample(*Details, id, 1, {{u"NA"_s, QString::number(id)}});
    StoreSample99(*database);

    TComplexDataTypeRecordReferences references;
    Data->COMPLEX_CollectSubDataTypeRecords(*Root, *RootRecord, references);
    EXPECT_EQ(references.TotalRecordCount, 2);
    // No entry, in contrast to the empty entry of a loaded data type without matching records.
    // Code that walks the references has to allow for the null.
    EXPECT_EQ(references.FindDataType(u"CHA"_s), nullptr);
    ASSERT_NE(references.FindDataType(u"CHS"_s), nullptr);
    EXPECT_EQ(references.FindDataType(u"CHS"_s)->RecordReferences.Count(), 2);

    // The first detail type has no entry: the inserted tree holds the second's records.
    Data->COMPLEX_InsertComplexDataTypeRecords(*database, *Root, 0, {}, u"ABC1230003GWM001"_s, references,
                                               *RootRecord);
    // Root and two details use 100 to 102: the root takes 102, sample 2 becomes 101 and sample 3
    // becomes 100.
    EXPECT_EQ(Register(*database, u"ABC1230003GWM001"_s),
              (QStringList{u"102||CHE"_s, u"101|102|CHS"_s, u"100|102|CHS"_s}));
}

TEST_P(ComplexRecords, WithoutTheRootTheDetailsHangBelowThePostedNumber)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    ASSERT_TRUE(Prepare(*database));
    StoreSample99(*database);
    TComplexDataTypeRecordReferences references;
    Data->COMPLEX_CollectSubDataTypeRecords(*Root, *RootRecord, references);
    // 77 is the number the details get as their parent. The root record is still passed, although
    // it is not written itself.
    Data->COMPLEX_InsertComplexDataTypeRecords(*database, *Root, 77,
                                               TMESInsertDetailRecordOption::midro_WithoutRootRecord,
                                               u"ABC1230003GWM001"_s, references, *RootRecord);
    // Four records now, so the block ends at 103 and holds no number for the root. CHU still hangs
    // below the new number of its own parent, 102, and not below 77.
    EXPECT_EQ(Register(*database, u"ABC1230003GWM001"_s),
              (QStringList{u"103|77|CHS"_s, u"102|77|CHS"_s, u"101|102|CHU"_s, u"100|77|CHS"_s}));
}

TEST_P(ComplexRecords, AnotherWriterStartsBehindTheReservedBlock)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    ASSERT_TRUE(Prepare(*database));
    StoreSample99(*database);
    TComplexDataTypeRecordReferences references;
    Data->COMPLEX_CollectSubDataTypeRecords(*Root, *RootRecord, references);
    QList<int32_t> otherWriter;
    // A second connection to the same database plays the other writer.
    BORLEX_OPEN_TEST_DATABASE_AS(second, TPJO_Database, GetParam(), FDir.path());
    // The hook runs inside the insert, so at each progress step the other connection asks for its
    // next number while the copying is still going on.
    const TProgressStepHook previous =
        SetProgressStepHook([&](const QString&) { otherWriter.append(second->MEASUREMENTS_GetNewSMPID()); });
    // midro_ShowProgress is needed here, since the test depends on the progress steps reaching the
    // hook.
    Data->COMPLEX_InsertComplexDataTypeRecords(*database, *Root, 0,
                                               TMESInsertDetailRecordOption::midro_ShowProgress,
                                               u"ABC1230003GWM001"_s, references, *RootRecord);
    // Put back before the first ASSERT, because the hook refers to locals of this test and must
    // not outlive them.
    SetProgressStepHook(previous);
    // Four steps, the same as the TotalRecordCount of the collected details.
    ASSERT_EQ(otherWriter.size(), 4);
    // The insert takes 100 to 104 for its five records, so 105 is the first number free. It is the
    // answer at all four steps, which shows that the whole block is reserved before the copying
    // reports its first step.
    for (const int32_t id : otherWriter)
        EXPECT_EQ(id, 105);
    // Only samples are left: the reserving row is gone.
    EXPECT_EQ(
        database->GetRecordCount(u"BORLEX_MES_MESREG"_s, u"SMPID"_s, u"INVID IS NULL"_s, wod_nodistinct), 0);
}

TEST_P(ComplexRecords, AFailedInsertLeavesNothing)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    ASSERT_TRUE(Prepare(*database));
    StoreSample99(*database);
    TComplexDataTypeRecordReferences references;
    Data->COMPLEX_CollectSubDataTypeRecords(*Root, *RootRecord, references);
    // The sub-details' value table is gone: the fourth record cannot be written.
    database->ExecuteSQL(u"DROP TABLE BORLEX_MES_CHUVAL01"_s);
    // The references were collected from the loaded tables before the table was dropped, so it is
    // the writing that fails and not the collecting.
    EXPECT_THROW(Data->COMPLEX_InsertComplexDataTypeRecords(*database, *Root, 0, {}, u"ABC1230003GWM001"_s,
                                                            references, *RootRecord),
                 EBorlexError);
    // Records written before the failing one are gone too: the tree is stored as a whole or not at
    // all.
    EXPECT_EQ(Register(*database, u"ABC1230003GWM001"_s), QStringList());
    EXPECT_EQ(
        database->GetRecordCount(u"BORLEX_MES_MESREG"_s, u"SMPID"_s, u"INVID IS NULL"_s, wod_nodistinct), 0);
    // The reserved block is given back as well, so the next number is 100 again and not 105.
    EXPECT_EQ(database->MEASUREMENTS_GetNewSMPID(), 100);
}

// Copies meant for the loaded tables join them only with a committed insert.
TEST_P(ComplexRecords, LoadedTablesGetTheCopiesOnlyOfACommittedInsert)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    ASSERT_TRUE(Prepare(*database));
    StoreSample99(*database);
    TComplexDataTypeRecordReferences references;
    Data->COMPLEX_CollectSubDataTypeRecords(*Root, *RootRecord, references);
    // Counts the records of all three loaded tables. A data type that is not loaded counts as
    // none.
    const auto loadedRecords = [&] {
        qsizetype count = 0;
        for (const QString descriptor : {u"CHE"_s, u"CHS"_s, u"CHU"_s}) {
            if (const TWClass_MesdataDataType* loaded =
                    Data->MesdataDataTypes()->FindMesdataDataType(descriptor))
                count += loaded->LoadedDataTypeTable->TableData()->RecordCount();
        }
        return count;
    };
    // One root, three details and one sub-detail: 5.
    const qsizetype before = loadedRecords();

    database->ExecuteSQL(u"DROP TABLE BORLEX_MES_CHUVAL01"_s);
    // The same failure as in the test before, now with copies meant for the loaded tables.
    EXPECT_THROW(Data->COMPLEX_InsertComplexDataTypeRecords(
                     *database, *Root, 0, TMESInsertDetailRecordOption::midro_AddToMesdataDataType,
                     u"ABC1230003GWM001"_s, references, *RootRecord),
                 EBorlexError);
    EXPECT_EQ(loadedRecords(), before);

    // Without the sub-details the insert commits, and its four copies are loaded.
    TComplexDataTypeRecordReferences withoutSubDetails;
    // Collected afresh into new references, so the ones used by the failed insert are left as they
    // were.
    Data->COMPLEX_CollectSubDataTypeRecords(*Root, *RootRecord, withoutSubDetails);
    withoutSubDetails.FindDataType(u"CHU"_s)->RecordReferences.DeleteAll();
    // The total is a separate value and is set by hand to match the emptied entry: 4 less the one
    // CHU record.
    withoutSubDetails.TotalRecordCount = 3;
    Data->COMPLEX_InsertComplexDataTypeRecords(*database, *Root, 0,
                                               TMESInsertDetailRecordOption::midro_AddToMesdataDataType,
                                               u"ABC1230003GWM001"_s, withoutSubDetails, *RootRecord);
    EXPECT_EQ(Register(*database, u"ABC1230003GWM001"_s).size(), 4);
    // From 5 to 9: the root and its three details were added once, with nothing left over from the
    // failed insert.
    EXPECT_EQ(loadedRecords(), before + 4);
}

// The system's description (where rules and formulas come from) for the test's duration: a copy
// of the database's with the formulas and rules given.
class TSystemDescriptionScope
{
public:
    // The database has to hold its data types already, as their description is copied here. Data
    // types added later would be missing from the copy.
    explicit TSystemDescriptionScope(TPJO_Database& database)
    {
        if (SystemMeasurementDescription()) {
            // Setting a new description gives up the present one, so its content is copied first
            // for the destructor to put back.
            FPrevious = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
            FPrevious->AssignClass(SystemMeasurementDescription());
        }
        auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        // A copy, so the formulas and rules the tests add do not reach the database's own
        // description.
        system->AssignClass(database.MEASUREMENTS_Description());
        // Set after AssignClass, so that the type of the assigned description cannot replace it.
        system->DescriptionType = mesdest_System;
        SetSystemMeasurementDescription(std::move(system));
    }
    // If there was no system description before, FPrevious is null and none is set again.
    ~TSystemDescriptionScope() { SetSystemMeasurementDescription(std::move(FPrevious)); }

    // The descriptor has to exist in the copied description, because the result is dereferenced
    // without a check.
    TWClass_MeasurementDataType& DataType(const QString& descriptor) const
    {
        return *SystemMeasurementDescription()->DATATYPE_COMPLEX_FindDataType(descriptor);
    }
    void AddFormula(const QString& descriptor, const QString& text, const QString& destination) const
    {
        auto* formula = DataType(descriptor).CalcFormulas()->AddClassToCollection<TWClass_CalcFormula>();
        formula->SetFormel(text);
        formula->SetDestination(destination);
        formula->SetActive(true);
        formula->SetOverwrite(true);
    }
    // Locks the records for which the condition is true: "$CHS:NA$=3" makes sample 3 read-only and
    // leaves 2 and 4 free.
    void AddReadOnlyRule(const QString& descriptor, const QString& condition) const
    {
        TWClass_Plausibility* rule =
            DataType(descriptor).Plausibilities()->AddPlausibility(u"Locked"_s, condition, QString());
        rule->SetPlausiType(pt_RecordReadOnly);
        // With pm_UnPlausible the rule takes effect when its condition holds. The validation test
        // uses pm_Plausible, where it takes effect when the condition does not hold.
        rule->SetPlausiMode(pm_UnPlausible);
    }

private:
    std::unique_ptr<TWClass_MeasurementDescription> FPrevious;
};

// Stores the loaded records of the complex under their own numbers.
void StoreLoaded(TPJO_Database& database, TWClass_MesdataData& data,
                 const std::vector<const TWClass_MeasurementDataType*>& dataTypes)
{
    // The callers list the data types from the root downwards, so a parent is stored before its
    // details. Each one has to be loaded, since the entry found is used without a check.
    for (const TWClass_MeasurementDataType* dataType : dataTypes) {
        TWClass_TableData* records = data.MesdataDataTypes()
                                         ->FindMesdataDataType(dataType->Descriptor())
                                         ->LoadedDataTypeTable->TableData();
        // The numbers are kept so that the PARSMPID links, and the numbers later passed to the
        // calculation, fit the stored records as well as the loaded ones.
        for (qsizetype r = 0; r < records->RecordCount(); ++r)
            database.MEASUREMENTS_RecordAction(*dataType, *records->Record(r), msop_KeepSMPID, tecmd_insert);
    }
}

TEST_P(ComplexRecords, FormulasRunDownAndUpTheTreeAroundReadOnlyRecords)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    ASSERT_TRUE(Prepare(*database));
    StoreLoaded(*database, *Data, {Root, Details, SubDetails});
    // Has to follow Prepare(), because it copies the database's description with CHE, CHS and CHU
    // in it.
    const TSystemDescriptionScope system(*database);
    system.AddFormula(u"CHS"_s, u"$CHS:NA$*2"_s, u"TWICE"_s);
    // Adds up NA over the details of a CHE record, which is why the callback below has to supply
    // the loaded CHS table.
    system.AddFormula(u"CHE"_s, u"$SUM>CHS:NA$"_s, u"SUMNA"_s);
    system.AddReadOnlyRule(u"CHS"_s, u"$CHS:NA$=3"_s);
    // The sub-data-type statistic reads the loaded details.
    Data->OnGetDataTypeData = [this](TWClass_MacroParser&, const QString&,
                                     const QString& related) -> TWClass_Table* {
        TWClass_MesdataDataType* loaded = Data->MesdataDataTypes()->FindMesdataDataType(related);
        // Hands out a pointer to the table without giving up its ownership, or null when the
        // related data type is not loaded.
        return loaded ? loaded->LoadedDataTypeTable.get() : nullptr;
    };

    // Down: the read-only detail 3 is left out, its siblings are calculated and stored.
    EXPECT_EQ(Data->COMPLEX_CalculateDetailRecords(*database, *Root, tuc_original, *RootRecord), 2);
    // CHU was in the walk too, but it has no formula and so is not listed.
    EXPECT_EQ(Data->CalculatedDataTypes, QStringList{u"CHS"_s});
    auto stored = TW_Borlex::CreateRoot<TWClass_Table>();
    // Read back from the database and not from the loaded table, to show that the results were
    // stored.
    ASSERT_TRUE(database->MEASUREMENTS_LoadDataType(Invid, *Details, nullptr, 6573, {}, *stored));
    // 2*2 = 4 and 4*2 = 8. Sample 3 keeps an empty TWICE.
    EXPECT_EQ(SampleTexts(*stored, {u"TWICE"_s}),
              (QStringList{u"ABC1230001GWM001|2|S2|4"_s, u"ABC1230001GWM001|3|S3|"_s,
                           u"ABC1230001GWM001|4|S4|8"_s}));

    // Up: the master takes the sum of its details and is stored.
    Data->COMPLEX_CalculateMasterRecords(*database, *Details, tuc_original, u"1"_s);
    // 2+3+4 = 9: a read-only detail is not calculated itself, but its value still counts in the
    // sum of its master.
    EXPECT_EQ(RootRecord->GetValue(u"SUMNA"_s).toDouble(), 9.0);
    EXPECT_EQ(Data->CalcFormulasResults()->Count(), 1);
    // The list goes on from the calculation of the details and is not started anew. CHE stands
    // first although it was calculated last.
    EXPECT_EQ(Data->CalculatedDataTypes, (QStringList{u"CHE"_s, u"CHS"_s}));

    // A read-only master stops the walk.
    system.AddReadOnlyRule(u"CHE"_s, u"$CHE:PH$=7"_s);
    // The answer found in the first calculation is kept in the record. Without this reset the new
    // rule would not be looked at.
    RootRecord->RecordReadOnlyType = rroyt_NotCalculated;
    // Emptied so that a calculation, if one took place, would show as 9 again.
    RootRecord->SetValue(u"SUMNA"_s, QString());
    Data->COMPLEX_CalculateMasterRecords(*database, *Details, tuc_original, u"1"_s);
    EXPECT_EQ(RootRecord->GetValue(u"SUMNA"_s), QString());
    EXPECT_EQ(RootRecord->RecordReadOnlyType, rroyt_ReadOnlyConditionTrue);
}

// In a calculation run the formulas of the details and of the master are bound once each, however
// many records take them. Expected values from python3: 2*2, 2*3, 2*4 = 4, 6, 8; 2+3+4 = 9.
TEST_P(ComplexRecords, ARunBindsTheFormulasOfDetailsAndMasterOnce)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    ASSERT_TRUE(Prepare(*database));
    StoreLoaded(*database, *Data, {Root, Details, SubDetails});
    const TSystemDescriptionScope system(*database);
    system.AddFormula(u"CHS"_s, u"$CHS:NA$*2"_s, u"TWICE"_s);
    system.AddFormula(u"CHE"_s, u"$SUM>CHS:NA$"_s, u"SUMNA"_s);
    // Needed again for the master's formula, which sums over the loaded details.
    Data->OnGetDataTypeData = [this](TWClass_MacroParser&, const QString&,
                                     const QString& related) -> TWClass_Table* {
        TWClass_MesdataDataType* loaded = Data->MesdataDataTypes()->FindMesdataDataType(related);
        return loaded ? loaded->LoadedDataTypeTable.get() : nullptr;
    };

    // The count of bound formulas belongs to this run, so the scope has to span both calculations
    // for the second count to build on the first.
    const TWClass_MesdataData::TFormulaRunScope run(*Data);
    // Three and not two as in the test before, since no rule locks sample 3 here.
    EXPECT_EQ(Data->COMPLEX_CalculateDetailRecords(*database, *Root, tuc_original, *RootRecord), 3);
    EXPECT_EQ(run.Run().BoundFormulas(), 1) << "the details' formula is bound once for three records";
    auto stored = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(database->MEASUREMENTS_LoadDataType(Invid, *Details, nullptr, 6573, {}, *stored));
    EXPECT_EQ(SampleTexts(*stored, {u"TWICE"_s}),
              (QStringList{u"ABC1230001GWM001|2|S2|4"_s, u"ABC1230001GWM001|3|S3|6"_s,
                           u"ABC1230001GWM001|4|S4|8"_s}));

    // The call gets the data type of the details and the number of their master as text: 1 is the
    // root sample.
    Data->COMPLEX_CalculateMasterRecords(*database, *Details, tuc_original, u"1"_s);
    EXPECT_EQ(RootRecord->GetValue(u"SUMNA"_s).toDouble(), 9.0);
    // One formula of CHS and one of CHE. The first is not bound again.
    EXPECT_EQ(run.Run().BoundFormulas(), 2) << "the master's formula is bound in the same run";
}

TEST_P(ComplexRecords, AReadOnlyStateOnceCalculatedIsKept)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    ASSERT_TRUE(Prepare(*database));
    const TSystemDescriptionScope system(*database);
    // The index starts at 0, so this is sample 3, whose NA of 3 meets the rule added below.
    TWClass_Record* detail =
        Data->MesdataDataTypes()->FindMesdataDataType(u"CHS"_s)->LoadedDataTypeTable->GetRecord(1);
    // There is no rule yet, so the answer is no, and the record keeps it.
    EXPECT_FALSE(Data->RecordHasReadOnlyCondition(*database, Details, *detail));
    EXPECT_EQ(detail->RecordReadOnlyType, rroyt_ReadOnlyConditionFalse);
    // The rules change, the kept answer does not.
    system.AddReadOnlyRule(u"CHS"_s, u"$CHS:NA$=3"_s);
    EXPECT_FALSE(Data->RecordHasReadOnlyCondition(*database, Details, *detail));
    TComplexDataTypeRecordReferences references;
    Data->COMPLEX_CollectSubDataTypeRecords(*Root, *RootRecord, references);
    // The kept answer counts here too. The other details do not meet the rule with their NA of 2
    // and 4, so nothing in the tree is read-only.
    EXPECT_FALSE(Data->DetailRecordHasReadOnlyCondition(*database, references));
    // Resetting the state is what makes the rules count again.
    detail->RecordReadOnlyType = rroyt_NotCalculated;
    EXPECT_TRUE(Data->RecordHasReadOnlyCondition(*database, Details, *detail));
    // The references were not collected again: they lead to the loaded records themselves, so the
    // reset reaches them.
    EXPECT_TRUE(Data->DetailRecordHasReadOnlyCondition(*database, references));
    // Without a data type the answer is no, even for this record, which has just been found
    // read-only.
    EXPECT_FALSE(Data->RecordHasReadOnlyCondition(*database, nullptr, *detail));
}

TEST_P(ComplexRecords, ValidationReportsTheErrorRules)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    ASSERT_TRUE(Prepare(*database));
    const TSystemDescriptionScope system(*database);
    // The third text is the message, and its macro is replaced by the value of the record: "pH
    // $CHE:PH$" becomes "pH 15".
    TWClass_Plausibility* rule = system.DataType(u"CHE"_s).Plausibilities()->AddPlausibility(
        u"pH [PH]"_s, u"$CHE:PH$<=14"_s, u"pH $CHE:PH$"_s);
    // With pm_Plausible the condition has to hold. 15<=14 is false, so the rule is reported.
    rule->SetPlausiMode(pm_Plausible);
    RootRecord->SetValue(u"PH"_s, u"15"_s);
    TTW_ValidInfo info;
    Data->ValidateRecordContent(*database, *Root, info, *RootRecord);
    EXPECT_FALSE(info.IsValid);
    // Just the end is compared, as other text may stand before the rule's message.
    EXPECT_TRUE(info.ErrorMessage.endsWith(u"pH 15"_s)) << info.ErrorMessage.toStdString();
    // Single records: formulas calculated, nothing stored.
    system.AddFormula(u"CHE"_s, u"$CHE:PH$*2"_s, u"SUMNA"_s);
    // The failed validation does not stop the calculation: 15*2 = 30 goes into the record.
    Data->COMPLEX_CalculateSingleRecord(*database, *Root, false, false, tuc_original, -1, *RootRecord);
    EXPECT_EQ(RootRecord->GetValue(u"SUMNA"_s).toDouble(), 30.0);
    EXPECT_EQ(Data->CalcFormulasResults()->Count(), 1);
    // Prepare() fills the loaded tables alone, so a CHE record found in the database could come
    // only from this calculation.
    EXPECT_EQ(database->MEASUREMENTS_CountRecords(*Root), 0);
}

// Runs the TEST_P cases above for the project databases. The fixture hands the backend to the
// second connection through GetParam().
BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(ComplexRecords);

} // namespace ComplexRecordsTest
