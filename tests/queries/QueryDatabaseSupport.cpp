#include "QueryDatabaseSupport.h"

#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "foundation/errors/EBorlexError.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_UserRights.h"

using namespace Qt::StringLiterals;

void QueryDatabaseTest::SetUp()
{
    FPreviousDescription =
        IBorlexDatabaseMeasurementDescription::Install(&TMeasurementDatabaseDescriptionHook::Instance());
}

void QueryDatabaseTest::TearDown()
{
    FDatabase.reset();
    IBorlexDatabaseMeasurementDescription::Install(FPreviousDescription);
}

bool QueryDatabaseTest::Open(QString& whyNot)
{
    FDatabase = std::make_unique<TPJO_Database>(FDC_DataBase, QString::fromUtf8(TestBackendName(GetParam())));
    if (!OpenTestConnection(*FDatabase, GetParam(), FDir.path(), whyNot))
        return false;
    DropTestTables(*FDatabase, FDatabase->OneTableSetPrefix());
    FDatabase->TABLES_UniquePrepareDatabase();
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
    TObjectDatabaseAccess(*FDatabase)
        .OBJECT_PrepareObjectType(u"BOREHOLE"_s, definitions.get(), u"PRJ001"_s,
                                  TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    FDatabase->UserRights()->CheckProjectHidden(u"PRJ002"_s, 1 << 5);
    return true;
}

TWClass_MeasurementDescription& QueryDatabaseTest::Measurements()
{
    return *dynamic_cast<TWClass_MeasurementDescription*>(FDatabase->DatabaseINV());
}

QString QueryDatabaseTest::LocTable(const QString& table)
{
    return u"BORLEX_LOC_"_s + table;
}

void QueryDatabaseTest::AddBorehole(const QString& projectID, int locationID, const QString& longName,
                                    const QString& shortName, const QString& finalDepth)
{
    const QString invid = projectID + QString::number(locationID).rightJustified(4, u'0') + u"BOH000"_s;
    FDatabase->ExecuteSQL(
        u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, SHORTNAME, LONGNAME) "
        "VALUES ('%1', %2, 'BOREHOLE', '%3', '%4', '%5')"_s.arg(projectID)
            .arg(locationID)
            .arg(invid, shortName, longName));
    if (!finalDepth.isEmpty())
        FDatabase->ExecuteSQL(u"INSERT INTO BORLEX_LOC_BHHEAD (PRJ_ID, LOCID, RECID, LONGNAME, INVZEND) "
                              "VALUES ('%1', %2, 1, '%3', %4)"_s.arg(projectID)
                                  .arg(locationID)
                                  .arg(longName, finalDepth));
}

void QueryDatabaseTest::AddSample(const QString& projectID, int locationID, int number, const QString& name,
                                  double from, double to)
{
    const QString invid = projectID + QString::number(locationID).rightJustified(4, u'0') + u"PRB"_s +
                          QString::number(number).rightJustified(3, u'0');
    FDatabase->ExecuteSQL(
        u"INSERT INTO BORLEX_LOC_PRBREG (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) "
        "VALUES ('%1', %2, %3, '%4', %5, %6, '%7')"_s.arg(projectID)
            .arg(locationID)
            .arg(number)
            .arg(invid)
            .arg(from)
            .arg(to)
            .arg(name));
}

void QueryDatabaseTest::AddStandardBoreholes()
{
    AddBorehole(u"PRJ001"_s, 1, u"B1"_s, u"b1"_s, u"5"_s);
    AddBorehole(u"PRJ001"_s, 2, u"B2"_s, u"b2"_s, u"12"_s);
    AddBorehole(u"PRJ001"_s, 3, u"B3"_s, u"b3"_s, u"20"_s);
    AddBorehole(u"PRJ002"_s, 1, u"H1"_s, u"h1"_s, u"30"_s);
    AddSample(u"PRJ001"_s, 2, 1, u"S1"_s, 1, 2);
    AddSample(u"PRJ001"_s, 3, 1, u"S2"_s, 2, 3);
    AddSample(u"PRJ001"_s, 3, 2, u"S3"_s, 4, 5.5);
    AddSample(u"PRJ002"_s, 1, 1, u"S9"_s, 1, 2);
}

int QueryDatabaseTest::RowCount(const QString& table)
{
    QStringList values;
    FDatabase->ReadFieldValues(u"SELECT COUNT(*) FROM "_s + table, &values, true);
    return values.value(0).toInt();
}

std::unique_ptr<TWClass_WQQuery> MakeRunQuery(TWQ_QueryResultType resultType, TWQ_SingleQueryType type,
                                              TWClass_WQSingleQuery*& single)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryResultType(resultType);
    query->SetQueryExecuteType(wqqet_sqlselect);
    single = query->SingleQueries()->AddSingleQuery();
    single->SetQueryType(type);
    return query;
}

QStringList ResultLines(const TWClass_WQQuery& query)
{
    QStringList lines;
    for (qsizetype i = 0; i < query.ObjectCount(); ++i)
        lines.append(query.ObjectAt(i)->ObjectIdent() + u'|' + query.ObjectAt(i)->VisName());
    return lines;
}

QStringList ErrorLinesOf(const std::exception& e)
{
    QStringList lines;
    GetErrorMessages(e, lines);
    return lines;
}
