#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;
class TPJO_Database;

// Location objects written into a project database the way the program writes them: two
// boreholes saved new (texts with quotes, umlauts and other scripts, texts longer than their
// fields, numbers, dates), then one of them loaded, changed (rows changed, deleted and added, master
// data changed, a sample gone) and saved again. Every table the program makes for the objects is
// dropped first. The same rows every time.
void WriteObjectDatabaseFixture(TPJO_Database& database);

// Every row of the object tables and registers, read through a plain connection to the same
// database, ordered, one line per row: each column as "name=text:type" (the type as the driver
// reports it).
QStringList DumpObjectDatabaseRows(const TPJO_Database& database, const QSqlDatabase& plain);

// The file with the rows the fixture had when they were first taken:
// tests/fixtures/object_streams/rows_<backend>.txt.
QString ObjectDatabaseRowsFixtureFile(const QString& backend);
