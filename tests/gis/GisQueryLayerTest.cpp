// Object-query layers: the statement a map layer runs for a single query of its query, on a SQLite
// file, PostgreSQL and MariaDB, with the fixture objects of tests/fixtures/gis/G.tsv stored as
// boreholes of project GIS001 through the object layers.

#include "BoreholeLogStore.h"
#include "DatabaseTestServers.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "gis/query/TW_WQGISQuery.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace GisQueryLayerTestDetail {

const QString ProjectID = u"GIS001"_s;

// One line of G.tsv.
struct TGisObject
{
    QString ShortName;
    QString LongName;
    QString East;
    QString North;
    QString EPSG;
};

std::vector<TGisObject> ReadObjects()
{
    std::vector<TGisObject> objects;
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/gis/G.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        EXPECT_EQ(cells.size(), 5) << line.toStdString();
        if (cells.size() == 5)
            objects.push_back({cells[0], cells[1], cells[2], cells[3], cells[4].trimmed()});
    }
    return objects;
}

QStringList FieldNames(const TWClass_Table& table)
{
    QStringList names;
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i)
        names.append(fields->FieldDef(i)->Field_Name());
    return names;
}

// The values of the table's column, keyed by the key column's values.
std::map<QString, QString> ColumnByObject(const TWClass_Table& table, const QString& key, const QString& column)
{
    const qsizetype keyIndex = table.TableStructure()->FieldDefs()->FindFieldIndex(key);
    const qsizetype valueIndex = table.TableStructure()->FieldDefs()->FindFieldIndex(column);
    std::map<QString, QString> values;
    EXPECT_GE(keyIndex, 0) << key.toStdString() << " in " << FieldNames(table).join(u',').toStdString();
    EXPECT_GE(valueIndex, 0) << column.toStdString();
    if (keyIndex < 0 || valueIndex < 0)
        return values;
    for (qsizetype i = 0; i < table.TableData()->Count(); ++i) {
        const TWClass_Record* record = table.TableData()->Record(i);
        values[record->GetValue(keyIndex).trimmed()] = record->GetValue(valueIndex).trimmed();
    }
    return values;
}

class GisQueryLayer : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The project database with the fixture objects; false with the reason when the server cannot
    // be reached.
    bool Open(QString& whyNot)
    {
        FDatabase = std::make_unique<TPJO_Database>(FDC_DataBase, QString::fromUtf8(TestBackendName(GetParam())));
        if (!OpenTestConnection(*FDatabase, GetParam(), FDir.path(), whyNot))
            return false;
        DropTestTables(*FDatabase, FDatabase->OneTableSetPrefix());
        BoreholeLogStore::PrepareBoreholeDatabase(*FDatabase, {}, {u"G-1"_s, u"gis"_s, u"Maps"_s}, ProjectID);
        TObjectDatabaseAccess access(*FDatabase);
        int32_t number = 1;
        for (const TGisObject& object : ReadObjects()) {
            BoreholeLogStore::TFixtureBorehole borehole;
            borehole.Name = object.ShortName;
            borehole.Title = object.LongName;
            borehole.East = object.East;
            borehole.North = object.North;
            borehole.FinalDepth = u"5.00"_s;
            borehole.HeadValues = {{u"EPSG"_s, object.EPSG}};
            EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, number++, borehole, ProjectID));
        }
        return true;
    }
    TPJO_Database& Database() { return *FDatabase; }

    // A query of the location register's boreholes (a default join) with the names and the
    // coordinate system as result fields.
    std::unique_ptr<TWClass_WQQuery> BoreholeQuery(TWClass_WQSingleQuery*& single)
    {
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->SetQueryResultType(wqqrt_loc);
        query->SetQueryExecuteType(wqqet_sqlselect);
        single = query->SingleQueries()->AddSingleQuery();
        single->SetQueryType(wqsqt_DefaultJoin);
        single->Tables()->AddTables({u"LOCREG"_s});
        for (const QString& field : {u"LOCREG.SHORTNAME"_s, u"LOCREG.LONGNAME"_s, u"LOCREG.EPSG"_s})
            single->ResultFields()->AddResultField(field);
        single->Where()->AddOr()->AddAnd(u"LOCREG.LOCTYPE"_s, u"='BOREHOLE'"_s, true);
        return query;
    }

    QTemporaryDir FDir;
    std::unique_ptr<TPJO_Database> FDatabase;
};

#define BORLEX_OPEN_GIS_DATABASE()                                                                           \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        if (!Open(borlexWhyNot))                                                                             \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

TEST_P(GisQueryLayer, TheDatabaseFormSelectsDistinctObjectsWithTheirCoordinates)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    ASSERT_NE(single, nullptr);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(runner->GetGISResultTable(Database(), *single, false, gqf_Database, nullptr, *table, QString()));
    const QString text = runner->LastStatement().Text;
    EXPECT_TRUE(text.startsWith(u"SELECT DISTINCT LOCREG.INVID, LOCREG.XCOORD, LOCREG.YCOORD"_s)) << text.toStdString();
    ASSERT_EQ(table->TableData()->Count(), 6);
    // Object ids of project and number, and the coordinates as stored.
    const std::map<QString, QString> ids = ColumnByObject(*table, u"LOCREG.LONGNAME"_s, u"LOCREG.INVID"_s);
    EXPECT_EQ(ids.at(u"G 1"_s).left(10), u"GIS0010001"_s);
    EXPECT_EQ(ids.at(u"G 6"_s).left(10), u"GIS0010006"_s);
    const std::map<QString, QString> east = ColumnByObject(*table, u"LOCREG.LONGNAME"_s, u"LOCREG.XCOORD"_s);
    const std::map<QString, QString> north = ColumnByObject(*table, u"LOCREG.LONGNAME"_s, u"LOCREG.YCOORD"_s);
    for (const TGisObject& object : ReadObjects()) {
        SCOPED_TRACE(object.ShortName.toStdString());
        EXPECT_DOUBLE_EQ(east.at(object.LongName).toDouble(), object.East.toDouble());
        EXPECT_DOUBLE_EQ(north.at(object.LongName).toDouble(), object.North.toDouble());
    }
}

TEST_P(GisQueryLayer, TheProjectFormBindsTheProjectAndKeepsEveryRow)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(runner->GetGISResultTable(Database(), *single, false, gqf_Project, nullptr, *table, ProjectID));
    const TWDO_SQLStatement& statement = runner->LastStatement();
    EXPECT_TRUE(statement.Text.startsWith(u"SELECT LOCREG.INVID, LOCREG.XCOORD, LOCREG.YCOORD"_s))
        << statement.Text.toStdString();
    // The project id is a value of the statement, never a part of its text.
    EXPECT_FALSE(statement.Text.contains(ProjectID)) << statement.Text.toStdString();
    EXPECT_TRUE(statement.HasValues());
    EXPECT_EQ(table->TableData()->Count(), 6);

    // Another project finds nothing.
    auto other = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(runner->GetGISResultTable(Database(), *single, false, gqf_Project, nullptr, *other, u"GIS002"_s));
    EXPECT_EQ(other->TableData()->Count(), 0);
}

TEST_P(GisQueryLayer, AnIdOnlyRunReadsTheIdColumnAlone)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(runner->GetGISResultTable(Database(), *single, true, gqf_Project, nullptr, *table, ProjectID));
    EXPECT_EQ(table->TableStructure()->FieldDefs()->Count(), 1);
    EXPECT_EQ(table->TableData()->Count(), 6);
}

TEST_P(GisQueryLayer, AParameterIsBoundAndFindsItsRow)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    TWClass_WQAnd* condition = single->Where()->Item(0)->AddAnd(u"LOCREG.LONGNAME"_s, u"=:?"_s, true);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // Without a value the single query cannot be run.
    EXPECT_FALSE(runner->GetGISResultTable(Database(), *single, false, gqf_Database, nullptr, *table, QString()));
    // The value the user gave last, as the layer's check before its build takes it.
    condition->SetLastParamValue(u"O'Brien"_s);
    ASSERT_TRUE(runner->ParamsNeeded(&Database(), *single,
                                     WQParamsSource(tsqps_LastValue) | WQParamsSource(tsqps_DisableDialog)));
    ASSERT_TRUE(runner->GetGISResultTable(Database(), *single, false, gqf_Database, nullptr, *table, QString()));
    EXPECT_FALSE(runner->LastStatement().Text.contains(u"Brien"_s)) << runner->LastStatement().Text.toStdString();
    ASSERT_EQ(table->TableData()->Count(), 1) << runner->LastStatement().Text.toStdString() << " | "
                                              << runner->LastStatement().ValuesText().toStdString();
    EXPECT_EQ(ColumnByObject(*table, u"LOCREG.LONGNAME"_s, u"LOCREG.EPSG"_s).at(u"O'Brien"_s), u"31467"_s);
}

TEST_P(GisQueryLayer, AUserStatementCannotBeShownOnAMap)
{
    BORLEX_OPEN_GIS_DATABASE();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryResultType(wqqrt_loc);
    query->SetQueryExecuteType(wqqet_sqlselect);
    TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
    single->SetQueryType(wqsqt_UserSQL);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    EXPECT_FALSE(runner->GetGISResultTable(Database(), *single, false, gqf_Database, nullptr, *table, QString()));
    // A single query outside a query neither.
    auto alone = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    alone->SetQueryType(wqsqt_DefaultJoin);
    EXPECT_FALSE(runner->GetGISResultTable(Database(), *alone, false, gqf_Database, nullptr, *table, QString()));
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GisQueryLayer);

} // namespace GisQueryLayerTestDetail
