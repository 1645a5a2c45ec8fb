// A laboratory report of several analyses per line in a frame of several objects: the records the
// frame query reads for each object from the project database are collected, and one report is
// made of all of them at the end, so that the analyses of two objects can share a line.
#include "DatabaseTestServers.h"
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "ReportTestSupport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQUserSQL.h"
#include "reports/calculated/TCalculatedKinds.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace ReportLaborFramesTest {

// A frame of several objects whose objects the test gives: each with its object id, as a frame
// bound to a query result answers them.
class TW_TestMultiObjectFrame : public TWClass_MObjectFrame
{
    BORLEX_CLASS(TW_TestMultiObjectFrame)

public:
    // The body runs before the members are destroyed, so FreeAll still finds Objects and ObjectIDs
    // in place.
    ~TW_TestMultiObjectFrame() override { FreeAll(); }

    // The frame borrows these two pointers and deletes neither. In the test the database is
    // declared before the graphic, so it is destroyed after the frame that points to it.
    TWClass_Database* Database = nullptr;
    TPJO_Database* ProjectDatabase = nullptr;
    // Objects and ObjectIDs run in parallel: the id at an index belongs to the object at the same
    // index. AddObject appends to both, and code that adds to one alone would give an object the
    // records of its neighbour.
    std::vector<std::unique_ptr<TWClass_LoadedBorlexObject>> Objects;
    QStringList ObjectIDs;

    // Takes over the object: release() hands the raw pointer to the loaded object, and the
    // caller's pointer is empty afterwards. The loaded object gets this frame as its parent before
    // it moves into the vector, and since the vector holds pointers, its address stays the same
    // when the vector grows.
    void AddObject(std::unique_ptr<TWClass_BorlexObject> object, const QString& objectID)
    {
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(object.release(), false, QString());
        loaded->SetParentBorlex(this);
        Objects.push_back(std::move(loaded));
        ObjectIDs.append(objectID);
    }

    int32_t DATA_ObjectCount() const override { return int32_t(Objects.size()); }
    // A negative index means the first object, and an index past the end gives nullptr. With three
    // objects, -1 and 0 both answer the first, 2 the last and 3 nullptr; with none, even 0 gives
    // nullptr.
    TWClass_LoadedBorlexObject* DATA_GetObject(int32_t objectIndex) const override
    {
        const int32_t index = objectIndex < 0 ? 0 : objectIndex;
        return index < DATA_ObjectCount() ? Objects[size_t(index)].get() : nullptr;
    }
    // Writes all three outputs on each call, so nothing of a previous object stays in the caller's
    // variables. Index 1 gives "PRJ0010002BOH000" in the test below, and an index without an id
    // gives an empty text.
    void DATA_GetObjectInvidInfo(int32_t objectIndex, bool& isMesPoint, QString& mesPointINVID,
                                 QString& invid) const override
    {
        isMesPoint = false;
        mesPointINVID.clear();
        const int32_t index = objectIndex < 0 ? 0 : objectIndex;
        invid = index < ObjectIDs.size() ? ObjectIDs[index] : QString();
    }
    TWClass_Database* DATA_Database() const override { return Database; }
    TPJO_Database* DATA_PJODatabase() const override { return ProjectDatabase; }
    QString SourceQueryName;
    TWClass_WQSingleQuery* SourceQuery = nullptr;
    // The test's query answers to its own name whatever the case of the letters. Another name, or
    // an unset SourceQuery, goes on to the base class.
    TWClass_WQSingleQuery* DATA_GetSourceQuery(const QString& sourceName) const override
    {
        if (SourceQuery && sourceName.compare(SourceQueryName, Qt::CaseInsensitive) == 0)
            return SourceQuery;
        return TWClass_MObjectFrame::DATA_GetSourceQuery(sourceName);
    }
};

BORLEX_CLASS_IMPL(TW_TestMultiObjectFrame, TWClass_MObjectFrame)

// A borehole of the fixture project with its location number and long name.
std::unique_ptr<TWClass_BorlexObject> Borehole(int location, const QString& name)
{
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    borehole->Params()->SetLocationID(location);
    TWClass_Table& head = *borehole->TABLES_TableNeeded(u"BHHEAD"_s);
    // The field position comes from the table's own structure, so the name does not depend on the
    // order of the fields. This record is what "$BHHEAD.LONGNAME$" reads in the report's text
    // line.
    head.AppendRecord()->SetValue(head.TableStructure()->FieldDefs()->FindFieldIndex(u"LONGNAME"_s), name);
    return borehole;
}

// The parameter is the backend: GetParam() chooses the connection, so the same body runs against
// each backend it is instantiated for.
class ReportLaborFrames : public ::testing::TestWithParam<TTestBackend>
{
};

// Objects of two, one and two samples, two analyses per line: the collected samples pair as S1/S2,
// S3/S4 and S5 (one report per object would pair S3 alone and S4/S5); every text line names the
// object its first sample belongs to; the collected records go once the report is made.
TEST_P(ReportLaborFrames, TheAnalysesOfAllObjectsShareTheirLines)
{
    // Declared before the database and therefore destroyed after it, so the folder given to the
    // connection exists as long as the connection does.
    QTemporaryDir folder;
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, u"LaborFrames"_s);
    TPJO_Database& physical = *database->WDODatabase();
    QString whyNot;
    if (!OpenTestConnection(physical, GetParam(), folder.path(), whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    physical.TABLES_UniquePrepareDatabase();
    const QString table = u"REPLABOR_VALUES"_s;
    // A table left by an interrupted run would make CREATE TABLE fail, so it is dropped before as
    // well as after the test.
    DropTestTable(physical, table);
    physical.ExecuteSQL(u"CREATE TABLE "_s + table +
                        u" (INVID VARCHAR(16), SMPNAME VARCHAR(20), NO3 NUMERIC(10,2))"_s);
    // Each entry is the inside of a VALUES list and carries its own quotes. The ids must equal
    // those given to AddObject below, because the query finds an object's samples by them.
    const QStringList rows{u"'PRJ0010001BOH000', 'S1', 12"_s, u"'PRJ0010001BOH000', 'S2', 15"_s,
                           u"'PRJ0010002BOH000', 'S3', 20"_s, u"'PRJ0010003BOH000', 'S4', 30"_s,
                           u"'PRJ0010003BOH000', 'S5', 35"_s};
    for (const QString& row : rows)
        physical.ExecuteSQL(u"INSERT INTO "_s + table + u" (INVID, SMPNAME, NO3) VALUES ("_s + row + u')');

    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TW_TestMultiObjectFrame>();
    frame->Database = database.get();
    frame->ProjectDatabase = &physical;
    frame->AddObject(Borehole(1, u"North"_s), u"PRJ0010001BOH000"_s);
    frame->AddObject(Borehole(2, u"Middle"_s), u"PRJ0010002BOH000"_s);
    frame->AddObject(Borehole(3, u"South"_s), u"PRJ0010003BOH000"_s);
    frame->DATA_GetMesData()->InitalizeMeasurementDescription(*description, QString());
    auto query = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    query->SetQueryType(wqsqt_UserSQL);
    // "$INVID$" stands for the id of the object being read, so the query runs per object and
    // yields two, one and two records. ORDER BY matters: samples are paired in the order in which
    // they are read.
    query->UserSQL()->SetSQL(u"SELECT SMPNAME, NO3 AS \"WAN.NO3\" FROM "_s + table +
                             u" WHERE INVID = '$INVID$' ORDER BY SMPNAME"_s);
    // This name must match the report's data source below, or the frame passes the request on to
    // its base class and the test's query is not used.
    frame->SourceQueryName = u"-> Values"_s;
    frame->SourceQuery = query.get();

    auto* report = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
    TWClass_Report& definition = *report->Report();
    definition.SetReportType(TGrfReportType::grfrp_calculated);
    definition.SetCalcReportType(TGrfCalcReportType::grfcrp_Labor);
    definition.ReportDataSource()->SetDataSource(u"-> Values"_s);
    auto* labor = dynamic_cast<TWClass_ReportLabor*>(definition.ReportLabor());
    ASSERT_NE(labor, nullptr);
    labor->SetShowMultiAnalyses(true);
    labor->SetMultiAnalysesCount(2);
    labor->LaborLines()->AddLine(rplb_Text)->LineText()->TextParams()->SetText(
        u"$SMPNAME$ $BHHEAD.LONGNAME$"_s);
    labor->LaborLines()->AddLine(rplb_MesParam)->LineParam()->SetParameterName(u"WAN:NO3"_s);
    report->DATA_DefineCols({u"$%MESPARAMSHORT$"_s, u"$%MESPARAMVALUE$"_s, u"$%MESPARAMVALUE2$"_s});
    // The calculated kinds are in place just for the call that makes the pictures. No assertion
    // stands between installing and removing them, so a failed check cannot leave them installed
    // for later tests.
    InstallCalculatedReportKinds();
    report->CreateElementPictures();
    RemoveCalculatedReportKinds();
    // The texts are copied before the clean-up. A report that was not made gives an empty list,
    // which fails the comparison below instead of dereferencing a null pointer.
    const QStringList lines =
        report->GraphicDrawReport ? ReportTestSupport::LineTexts(*report->GraphicDrawReport) : QStringList();
    // The query is declared after the graphic and so is destroyed first; clearing the pointer
    // keeps the frame from holding a dangling one.
    frame->SourceQuery = nullptr;
    DropTestTable(physical, table);
    // The second pair crosses two objects: S3 (20) comes from Middle and S4 (30) from South,
    // giving "NO3|20|30" under the name of S3's object. S5 has no partner, so its last cell is
    // empty.
    EXPECT_EQ(lines, (QStringList{u"S1 North"_s, u"NO3|12|15"_s, u"S3 Middle"_s, u"NO3|20|30"_s,
                                  u"S5 South"_s, u"NO3|35|"_s}))
        << graphic->ExceptionStack.join(u'\n').toStdString();
    EXPECT_EQ(labor->ObjectData(), nullptr);
}

// A TEST_P body runs only for the parameters it is instantiated with.
BORLEX_INSTANTIATE_BACKEND_TESTS(ReportLaborFrames);

// Collecting keeps the first source's fields: a source of other fields is left out; each record
// knows its object; the records go with DoneObjectData.
TEST(ReportLaborObjectData, ASourceOfOtherFieldsIsLeftOut)
{
    auto labor = TW_Borlex::CreateRoot<TWClass_ReportLabor>();
    // Makes a table with the named text fields and one record per value. The value goes into field
    // 0 and the second field stays unset, since the test compares only field names and sample
    // names.
    const auto source = [](const QStringList& names, const QStringList& values) {
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        for (const QString& name : names)
            table->TableStructure()->FieldDefs()->AddTextFieldDef(name, 20, QString());
        for (const QString& value : values)
            table->AppendRecord()->SetValue(0, value);
        return table;
    };
    std::unique_ptr<TWClass_BorlexObject> north = Borehole(1, u"North"_s);
    std::unique_ptr<TWClass_BorlexObject> south = Borehole(3, u"South"_s);
    EXPECT_EQ(labor->ObjectData(), nullptr);
    // The source table is a temporary that ends with this statement, so the records read from
    // ObjectData() later must be held by the report itself.
    labor->AppendToObjectData(*source({u"SMPNAME"_s, u"WAN:NO3"_s}, {u"S1"_s, u"S2"_s}), north.get());
    // This source has as many fields as the first and differs only in the name of the second,
    // which is enough to leave it out: "X" is missing from the expected names. The next source, of
    // the same object, is taken because its fields match again.
    labor->AppendToObjectData(*source({u"SMPNAME"_s, u"WAN:CA"_s}, {u"X"_s}), south.get());
    labor->AppendToObjectData(*source({u"SMPNAME"_s, u"WAN:NO3"_s}, {u"S3"_s}), south.get());
    const TWClass_Table* collected = labor->ObjectData();
    ASSERT_NE(collected, nullptr);
    QStringList names;
    for (int32_t r = 0; r < collected->RecordCount(); ++r) {
        const TWClass_Record* record = collected->GetRecord(r);
        const TWClass_BorlexObject* owner = labor->ObjectOfRecord(record);
        // The owner is recognised by its address, so "S3@South" shows that the record points to
        // the very object given with it. A "?" would mark a record with no owner or a foreign one.
        names.append(record->GetValue(0) + u'@' +
                     (owner == north.get()   ? u"North"_s
                      : owner == south.get() ? u"South"_s
                                             : u"?"_s));
    }
    EXPECT_EQ(names, (QStringList{u"S1@North"_s, u"S2@North"_s, u"S3@South"_s}));
    EXPECT_EQ(collected->TableStructure()->FieldDefs()->GetFieldName(1), u"WAN:NO3"_s);
    labor->DoneObjectData();
    EXPECT_EQ(labor->ObjectData(), nullptr);
}

} // namespace ReportLaborFramesTest
