/*
 * Gives the GIS tests their data and their means of checking: tables built from short
 * specifications, fixture objects, stored geometries, captured errors and SQL traces, and a
 * program started on a database. AddBoreholeGeometryTable defines the table that StoreSquares
 * fills through the object layer, and StoredVertices reads a geometry back by a direct query, so
 * the two ways can be compared. Several helpers report problems as test expectations themselves,
 * and those with a result still return one, so a caller must be ready for an empty or null result.
 */
#include "GisTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include <QFile>
#include <QScopeGuard>

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Borlex.h"
#include "gis/map/TW_VEZO_Geometry.h"
#include "graphics/elements/portal/TW_WorldPoint3D.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "sql/TWDO_DF_SQLCmd.h"
#include "sql/TW_DatabaseTrace.h"

using namespace Qt::StringLiterals;

namespace GisTestSupport {

QString Fixture(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/gis/") + name;
}

TRaised RaisedBy(const std::function<void()>& call)
{
    TRaised raised;
    try {
        // Only EBorlexError is turned into a result; an exception of another type passes on to the
        // caller.
        call();
    } catch (const EBorlexError& e) {
        raised.Number = e.WDError();
        raised.Lines = e.Errors();
        // An error without separate lines still yields one, its message, so Text() has something
        // to compare.
        if (raised.Lines.isEmpty())
            raised.Lines.append(e.Message());
    }
    return raised;
}

std::unique_ptr<TWClass_Table> MakeTable(const QStringList& fields, const QList<QStringList>& records)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* defs = table->TableStructure()->FieldDefs();
    for (const QString& spec : fields) {
        // The name ends at the first colon and the next character is the kind: "D:F8.2" gives name
        // D, kind F and size "8.2", hence length 8 and 2 decimals. A bare "N" becomes a text field
        // of length 50.
        const QString name = spec.section(u':', 0, 0);
        const QString type = spec.section(u':', 1);
        const QChar kind = type.isEmpty() ? u'C' : type.front();
        const QString size = type.mid(1);
        TWClass_FieldDef* field = nullptr;
        if (kind == u'C') {
            field = defs->AddTextFieldDef(name, size.isEmpty() ? 50 : size.toInt(), name);
        } else if (kind == u'S') {
            field = defs->AddSmallFieldDef(name, name);
        } else if (kind == u'L') {
            field = defs->AddLongFieldDef(name, name);
        } else if (kind == u'F') {
            field = defs->AddDoubleFieldDef(name, name);
            // A size without a point, as in "F8", gives 0 decimals, because the missing section
            // converts to 0. Without any size the field keeps the length and decimals it was
            // created with.
            if (!size.isEmpty()) {
                field->SetField_Len(static_cast<uint8_t>(size.section(u'.', 0, 0).toInt()));
                field->SetField_Dec(static_cast<uint8_t>(size.section(u'.', 1, 1).toInt()));
            }
        } else if (kind == u'D') {
            field = defs->AddDateFieldDef(name, name);
        } else if (kind == u'M') {
            field = defs->AddMemoFieldDef(name, name);
        }
        // A kind outside the list leaves the pointer null; the failure names the specification and
        // the loop goes on with the next one.
        EXPECT_NE(field, nullptr) << spec.toStdString();
    }
    for (const QStringList& values : records) {
        TWClass_Record* record = table->TableData()->AppendRecord();
        // Values are matched to fields by position, in the order of the specifications.
        for (qsizetype i = 0; i < values.size(); ++i)
            record->SetValue(i, values[i]);
    }
    return table;
}

std::vector<TGisObject> ReadGisObjects()
{
    std::vector<TGisObject> objects;
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/gis/G.tsv"));
    // The expectation does not end the function: if the file cannot be opened, nothing is read and
    // the list comes back empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        EXPECT_EQ(cells.size(), 5) << line.toStdString();
        // A line with another number of cells has already been reported and is skipped, which
        // keeps the indexes below in range. Trimming the last cell also removes the carriage
        // return left by a Windows line end.
        if (cells.size() == 5)
            objects.push_back({cells[0], cells[1], cells[2], cells[3], cells[4].trimmed()});
    }
    return objects;
}

void AddBoreholeGeometryTable(TWClass_ObjectTypeDefinitions& definitions)
{
    TWClass_FieldDefs* fields =
        definitions.AddRuntimeStructure(u"BOREHOLE"_s, u"BHGEOM"_s, 0, 34, 0, u"Geometry"_s)->FieldDefs();
    // Clearing the list first leaves the table with just the three fields added below, whatever
    // the new structure came with.
    fields->FreeAll();
    TWClass_FieldDef* number = fields->AddSmallFieldDef(u"LOCID"_s, QString());
    number->SetField_Opt(1);
    fields->AddTextFieldDef(u"INVID"_s, 16, QString())->SetField_Opt(3);
    // The field is added as text and then switched to a blob, since it holds the streamed
    // geometry.
    fields->AddTextFieldDef(u"EGISCLSDAT"_s, 10, QString())->SetFieldTypeType(brlxft_Blob);
}

void StoreSquares(TObjectDatabaseAccess& access, TPJO_Database& database, const QString& projectID,
                  const std::vector<std::pair<int32_t, std::pair<double, double>>>& centres)
{
    for (const auto& [number, centre] : centres) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, projectID, number);
        auto geometry = TW_Borlex::CreateRoot<TWClass_VEZO_Geometry>();
        const auto [x, y] = centre;
        // The corners lie 10 to each side of the centre: (100, 200) gives a square from (90, 190)
        // to (110, 210).
        geometry->SetPoints(
            {{x - 10, y - 10, 0}, {x + 10, y - 10, 0}, {x + 10, y + 10, 0}, {x - 10, y + 10, 0}});
        TWClass_Table* table = object->TABLES_TableNeeded(u"BHGEOM"_s);
        // A fatal assertion only leaves this function, so the remaining centres are not stored
        // while the calling test runs on unless it checks for the failure.
        ASSERT_NE(table, nullptr);
        table->SetTableClassData(std::move(geometry));
        object->TABLES_SetAllUpdStatus();
        // Every object is saved in its own transaction, after the table has taken over the
        // geometry and the update states are set.
        database.WDO_RunInTransaction(
            [&] { access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags); });
        ASSERT_FALSE(access.LastSaveObjectFailed());
    }
}

TVertices StoredVertices(TPJO_Database& database, const QString& table, const QString& invID)
{
    TWDO_DF_SQLCmd select;
    select.SQLCmd = u"SELECT EGISCLSDAT FROM "_s + table + u" WHERE INVID = '"_s + invID + u"'"_s;
    TBorlexStream blob;
    TVertices vertices;
    // No blob or an empty one means no vertices; returning here keeps the geometry from being
    // loaded out of an empty stream.
    if (!database.WDO_GetBlobData(select, blob) || blob.Size() == 0)
        return vertices;
    auto geometry = TW_Borlex::CreateRoot<TWClass_VEZO_Geometry>();
    geometry->LoadBorlexClassFromStream(blob);
    const TWClass_WorldPoints3D* points = geometry->WorldPoints3D();
    for (qsizetype i = 0; points && i < points->Count(); ++i)
        vertices.emplace_back(points->Point(i)->X(), points->Point(i)->Y());
    return vertices;
}

QStringList TracedEntries(const std::function<void()>& work)
{
    DatabaseTraceStart();
    // The guard switches the trace off on every way out, also when the work raises, so it cannot
    // run on into later tests. On the normal way it acts only after the lines have been read
    // below.
    const auto stop = qScopeGuard([] { DatabaseTraceStop(); });
    work();
    QStringList entries;
    QString entry;
    // Closes the entry being gathered. Several blank lines in a row add nothing, and the lines
    // "SELECT A" and "FROM T" become the one entry "SELECT A FROM T".
    const auto end = [&] {
        if (!entry.isEmpty())
            entries.append(entry.simplified());
        entry.clear();
    };
    for (const QString& line : *DatabaseTraceLines()) {
        if (line.trimmed().isEmpty())
            end();
        else
            entry += u' ' + line;
    }
    // The last entry may have no blank line after it and would be lost without this call.
    end();
    return entries;
}

TWClass_Database* StartWithMapsDatabase(TBorlexWindowDriver& driver, TTestBackend backend,
                                        const QString& serverDatabase, const QString& projectID,
                                        QString& whyNot)
{
    driver.Start();
    driver.Window().resize(1280, 800);
    // On this path the reason, if there is one, is in whyNot; the null result below comes with a
    // failed expectation instead.
    if (!OpenDatabaseWithProject(driver, backend, u"Maps"_s, serverDatabase, u"Site"_s, projectID, whyNot))
        return nullptr;
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Maps"_s);
    EXPECT_TRUE(database && database->WDODatabase());
    return database && database->WDODatabase() ? database : nullptr;
}

} // namespace GisTestSupport
