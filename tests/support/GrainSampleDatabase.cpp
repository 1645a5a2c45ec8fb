/*
 * Builds grain-size analyses and stores them in a test database, then opens that database again
 * the way the program does. Open works in two phases: a setup connection creates the borehole, the
 * data type and the records, and is released; then the database is registered as "One" and the
 * borehole is loaded from it. The members filled by the second phase serve the other methods until
 * TearDown. Expected sheet values come from a separate Python calculation, so they do not depend
 * on the code under test.
 */
#include "GrainSampleDatabase.h"

#include "BoreholeLogStore.h"
#include "DatabaseClientRows.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace GrainSampleDatabaseDetail {

// A sieve analysis of the total on the standard sieve set 63 to 0.063 mm and the pan.
std::unique_ptr<TWClass_GrainMain> SieveAnalysis(const QList<double>& residues, double total)
{
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    // Net and sample weight are equal, so no part of the sample counts as removed before sieving.
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, total);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, total);
    // The last diameter, 0, is the pan, which catches what passes 0.063 mm.
    const double diameters[] = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};
    // Stops at the shorter list: fewer residues leave out the finest sieves, and surplus residues
    // are ignored.
    for (qsizetype i = 0; i < residues.size() && i < qsizetype(std::size(diameters)); ++i)
        sieves->Filters()->AddFilter(diameters[i], residues[i]);
    // Runs after the last sieve is added, because the derived values depend on the complete set.
    sieves->RecalcFilterData();
    return main;
}

} // namespace GrainSampleDatabaseDetail

QString GrainAnalysisG1Text()
{
    auto main = GrainSampleDatabaseDetail::SieveAnalysis(G1Residues, 1000);
    main->GrainAddon()->SetValue(TWClass_GrainAddon::PropDg, 0.1875);
    return main->SaveToClassXMLString();
}

QString GrainAnalysisG2Text()
{
    return GrainSampleDatabaseDetail::SieveAnalysis(G2Residues, 500)->SaveToClassXMLString();
}

QStringList SieveSheetRowsByPython(const QList<double>& residues, double total, QChar decimal)
{
    // Numbers are passed with a decimal point, which Python's float() needs; the wanted separator
    // is put in only when a line is printed.
    QStringList arguments{QString::number(total), QString(decimal)};
    for (double residue : residues)
        arguments.append(QString::number(residue));
    // For G1 the third residue, 50 of 1000, gives "16|50|5.00|95.00|95.00". The last one brings
    // the sum to 1000 and gives "< 0.063|30|100.00|0.00|0.00". With fewer than three residues the
    // last line keeps its plain diameter.
    const QString script = uR"py(
import sys
total, sep = float(sys.argv[1]), sys.argv[2]
r = [float(x) for x in sys.argv[3:]]
d = [63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0]
cum = 0
for i, residue in enumerate(r):
    cum += residue
    mesh = "< %g" % d[i - 1] if len(r) >= 3 and i == len(r) - 1 else "%g" % d[i]
    kept = cum / total * 100
    cells = [mesh, "%g" % residue, "%.2f" % kept, "%.2f" % (100 - kept), "%.2f" % (100 - kept)]
    print("|".join(cells).replace(".", sep))
)py"_s;
    const TOutsideToolRun run = RunSystemPython(script, arguments);
    EXPECT_TRUE(OutsideToolSucceeded(run)) << run.Output.toStdString();
    return run.Output.split(u'\n', Qt::SkipEmptyParts);
}

bool GrainSampleDatabaseTest::Open(const QString& grainText)
{
    return Open(QStringList{grainText});
}

// The steps depend on each other: the INVIDs exist only once the borehole is stored, and the
// records need both the INVIDs and the data type. A failed EXPECT does not end the method, so
// steps whose result is needed further on return false themselves.
bool GrainSampleDatabaseTest::Open(const QStringList& grainTexts)
{
    std::unique_ptr<TPJO_Database> setup = CleanBackend(WhyNot);
    if (!setup)
        return false;
    BoreholeLogStore::PrepareBoreholeDatabase(*setup);
    TObjectDatabaseAccess access(*setup);
    LayerColumnFixture::TFixtureBorehole borehole;
    borehole.Name = u"G1"_s;
    borehole.Title = u"Borehole G1"_s;
    // Sample i + 1 reaches from i + 1 to i + 2 metres: S1 from 1.00 to 2.00, S2 from 2.00 to 3.00.
    for (qsizetype i = 0; i < grainTexts.size(); ++i)
        borehole.Samples.push_back({u"S"_s + QString::number(i + 1), QString::number(i + 1) + u".00"_s,
                                    QString::number(i + 2) + u".00"_s});
    EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, 1, borehole));
    // Read back from the database to learn the INVIDs under which the samples were stored.
    auto stored = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*stored, BoreholeLogStore::Project(), 1);
    Invids.clear();
    const TWClass_Table* samples = stored->TABLES_FindTable(u"BHSAMPLE"_s);
    // A missing sample table ends the loop at once; the count comparison below then reports it.
    for (int32_t i = 0; samples && i < samples->RecordCount(); ++i)
        Invids.append(samples->GetRecord(i)->GetValue(2));
    EXPECT_EQ(Invids.size(), grainTexts.size());
    if (Invids.size() != grainTexts.size())
        return false;
    // With an empty list of texts value(0) gives an empty string, where at(0) would be out of
    // range.
    Invid = Invids.value(0);
    EXPECT_FALSE(Invid.isEmpty());

    setup->MEASUREMENTS_LoadSystemData();
    auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    system->LoadBorlexClassFromFile(u":/syslib/INVDEF.SYS"_s, true);
    const TWClass_MeasurementDataType* source = system->DATATYPE_ROOT_FindDataType(u"G78"_s);
    EXPECT_NE(source, nullptr);
    if (!source)
        return false;
    // The three characters from position 10 of the INVID are given with the data type and again in
    // field 1 of each record, so the two agree.
    EXPECT_TRUE(setup->MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, {Invid.mid(10, 3)}));
    const TWClass_MeasurementDataType* dataType =
        setup->MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"G78"_s);
    EXPECT_NE(dataType, nullptr);
    if (!dataType)
        return false;
    // The columns come from the data type's complete field list, on which the fixed field numbers
    // 0, 1, 3 and 4 below rely.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                     dtfltp_CompleteTable);
    for (qsizetype i = 0; i < grainTexts.size(); ++i) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, Invids.at(i));
        record->SetValue(1, Invids.at(i).mid(10, 3));
        record->SetValue(3, u"S"_s + QString::number(i + 1));
        record->SetValue(4, u"01.02.2020"_s);
        // Set by name; an empty text still leaves a record for the sample.
        record->SetValue(u"GRZRESULT"_s, grainTexts.at(i));
    }
    EXPECT_TRUE(setup->MEASUREMENTS_InsertTable(*dataType, *table, msop_NewSMPID, 6573));
    // Both names are worked out while the setup connection exists, since StoredText needs them
    // long after it is gone.
    ResultTable = QString(setup->WDO_SQLTableName(setup->MES_TableName(u"G78TAB01"_s)));
    ResultColumn = setup->WDO_QuoteName(u"GRZRESULT"_s);
    // The setup connection is given up before the same backend is opened as "One", so what follows
    // reads stored data and no leftover state.
    setup.reset();
    TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
    TWClass_Database* database = databases.FindDataBaseItem(u"One"_s);
    EXPECT_NE(database, nullptr);
    if (!database)
        return false;
    // The link has to be open before the loads below go through WDODatabase().
    database->INIT_OpenPhysicalLink();
    Database = database;
    Object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TObjectDatabaseAccess(*database->WDODatabase()).OBJECT_LoadData(*Object, BoreholeLogStore::Project(), 1);
    List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
    List->InitalizeMeasurementDescription(*database->WDODatabase()->MEASUREMENTS_Description(), QString());
    return true;
}

std::unique_ptr<TWClass_Table> GrainSampleDatabaseTest::PointsTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"D"_s, u"D"_s);
    table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"P"_s, u"P"_s);
    return table;
}

// Looks up the entry of the first sample only. An INVID without an entry, or an entry without
// loaded "G78" data, gives -1.
qsizetype GrainSampleDatabaseTest::ResultField() const
{
    const TWClass_MesdataData* entry = List->GetInvidMesdataData(Invid);
    const TWClass_MesdataDataType* loaded =
        entry ? entry->MesdataDataTypes()->FindLoadedMesdataDataType(u"G78"_s) : nullptr;
    return loaded ? loaded->LoadedDataTypeTable->ReadTableStructure()->FieldDefs()->FindFieldIndex(
                        u"GRZRESULT"_s)
                  : -1;
}

// Bypasses the program's own classes, so it shows what really reached the table. The query has no
// condition and no order: with several samples it returns all their texts, in whatever order the
// backend delivers.
QString GrainSampleDatabaseTest::StoredText()
{
    return DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s),
                              u"SELECT "_s + ResultColumn + u" FROM "_s + ResultTable)
        .join(u'\n');
}

// Drops empty lines and the final line break, so "a\n\nb\n" becomes "a\nb" and can be compared
// with StoredText.
QString GrainSampleDatabaseTest::Printed(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts).join(u'\n');
}

// The list and the object were filled from the database, so they go before the base class cleans
// up. Database is not owned here and is only cleared.
void GrainSampleDatabaseTest::TearDown()
{
    List.reset();
    Object.reset();
    Database = nullptr;
    RegisteredDatabaseTest::TearDown();
}
