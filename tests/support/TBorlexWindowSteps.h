#pragma once

#include <QString>
#include <QStringList>

class TBorlexWindowDriver;
struct TTestServerSettings;
enum class TTestBackend;

// Steps a user takes in the program's window again and again, for window tests of every subsystem:
// each goes through the window's widgets with a TBorlexWindowDriver and fails the test when a
// window does not come or does not behave.

// "Create database connection" on the databases root, file page: a new SQLite file (create) or an
// existing database file, registered under the name.
void RegisterFileConnection(TBorlexWindowDriver& driver, const QString& name, const QString& file,
                            bool create);
// An existing database file registered for reading only (the box ticked with the space bar: it is
// wider than its text).
void RegisterReadOnlyFileConnection(TBorlexWindowDriver& driver, const QString& name, const QString& file);
// The same on the connection page, the server entered in the connection editor under the driver's
// name ("PostgreSQL", "MySQL Server", ...).
void RegisterServerConnection(TBorlexWindowDriver& driver, const QString& name, const QString& driverName,
                              const TTestServerSettings& server);
// Expects the login dialog of an opening: the password typed, OK.
void ExpectLogin(TBorlexWindowDriver& driver, const QString& password);
// Expects the question whether a database without the program's tables is prepared: Yes.
void ExpectPrepareQuestion(TBorlexWindowDriver& driver, const QString& databaseName);
// "New project" on the open database node: name and author typed, OK. With an id, the user's own
// project id is ticked and typed; without, the program makes one from the time (ids made in one
// second are equal, so tests that open two new projects together give one of them its id).
void CreateProject(TBorlexWindowDriver& driver, const QStringList& database, const QString& name,
                   const QString& author = QStringLiteral("Ann Field"), const QString& projectID = QString());
// A new SQLite file registered under the name, opened, prepared and given the project (with its
// own id when one is given).
void CreateDatabaseWithProject(TBorlexWindowDriver& driver, const QString& name, const QString& file,
                               const QString& project, const QString& projectID = QString());
// A database registered under the name on the backend, opened, prepared and given the project with
// its id: on SQLite a new file in the driver's folder, on a server the database serverDatabase
// made anew and reached through its login. False with whyNot where the server cannot be reached.
bool OpenDatabaseWithProject(TBorlexWindowDriver& driver, TTestBackend backend, const QString& name,
                             const QString& serverDatabase, const QString& project, const QString& projectID,
                             QString& whyNot);
// The first object type of the system library that users may create (empty without one).
QString CreatableObjectType();
// The path of the dictionaries folder of the system tree (expanded); empty without one.
QStringList DictionariesFolder(TBorlexWindowDriver& driver);
