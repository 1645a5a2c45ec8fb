#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class TWClass_BorlexObject;

// A location object that holds every form a record's values take in memory and in the stream:
// numbers (negative, with decimals, with leading zeros), dates, Latin-1 and other texts (surrogate
// pairs included), long texts, values of high field numbers, records in every state, a record with
// class data, records whose values are kept as a list (with and without extensions, one with an
// empty value), a record without values, and a long table of sounding rows. The same object every
// time.
std::unique_ptr<TWClass_BorlexObject> LocationObjectFixture();

// The file with the stream bytes the fixture had when they were first taken:
// tests/fixtures/object_streams/<name>.
QString ObjectStreamFixtureFile(const QString& name);
QByteArray ReadObjectStreamFixture(const QString& name);
