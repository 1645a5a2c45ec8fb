#pragma once

#include "foundation/errors/EBorlexError.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class TBorlexWindowDriver;
class TObjectDatabaseAccess;
class TPJO_Database;
class TWClass_ObjectTypeDefinitions;
class TWClass_Table;
class TWClass_Database;
enum class TTestBackend;

namespace GisTestSupport {

// A file of tests/fixtures/gis.
QString Fixture(const QString& name);

// The text and number of the error the call raises; number 0 and an empty text when it raises
// none (a failure of the test names that).
struct TRaised
{
    uint16_t Number = 0;
    QStringList Lines;
    QString Text() const { return Lines.join(u'\n'); }
};
TRaised RaisedBy(const std::function<void()>& call);

// A table of the fields ("NAME:C60", "N:S", "D:F8.2", "T:D", "M:M", "X:F" ...: C text of the
// length, S small, L long, F double with length and decimals, D date, M memo) and the records (one
// list of values per record).
std::unique_ptr<TWClass_Table> MakeTable(const QStringList& fields, const QList<QStringList>& records);

// One line of tests/fixtures/gis/G.tsv: the objects of the object-query layer tests.
struct TGisObject
{
    QString ShortName;
    QString LongName;
    QString East;
    QString North;
    QString EPSG;
};
// Every object of G.tsv, in file order.
std::vector<TGisObject> ReadGisObjects();

// The geometry table of boreholes, "BHGEOM" of table type 34: object number, id and the stored
// geometry.
void AddBoreholeGeometryTable(TWClass_ObjectTypeDefinitions& definitions);
using TVertices = std::vector<std::pair<double, double>>;
// The objects of the numbers get a square of 20 m about the centre as their stored geometry, saved
// with the objects.
void StoreSquares(TObjectDatabaseAccess& access, TPJO_Database& database, const QString& projectID,
                  const std::vector<std::pair<int32_t, std::pair<double, double>>>& centres);
// The vertices of the geometry stored in the table's row of the object id, read by plain SQL; none
// for a row without one.
TVertices StoredVertices(TPJO_Database& database, const QString& table, const QString& invID);

// The program started (its main window 1280 x 800) on the database "Maps" of the backend with the
// project "Site" of the id (the server database of the name on a server); the database, or none:
// with the reason in whyNot when the server cannot be reached, else after a failed expectation.
TWClass_Database* StartWithMapsDatabase(TBorlexWindowDriver& driver, TTestBackend backend,
                                        const QString& serverDatabase, const QString& projectID,
                                        QString& whyNot);

// The entries the SQL trace holds after the work (each statement with its wrapped lines joined,
// blanks made single), which runs with the trace on.
QStringList TracedEntries(const std::function<void()>& work);

} // namespace GisTestSupport
