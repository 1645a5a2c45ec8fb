// The bytes of object streams and the rows of object tables stay what they were when the fixtures
// were taken, however objects are read and written inside.
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "LocationObjectFixture.h"
#include "ObjectDatabaseRowsFixture.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_RecordValues.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectBytesUnchangedTest {

// What the tables of an object hold: per record its state and values as the record lists them.
QStringList TableLines(const TWClass_BorlexObject& object, const QString& descriptor)
{
    QStringList lines;
    const TWClass_Table* table = object.TABLES_FindTable(descriptor);
    for (int32_t r = 0; table && r < table->RecordCount(); ++r) {
        const TWClass_Record& record = *table->GetRecord(r);
        // Record ids are no part of the stream: loaded records number from nothing.
        QString line = QString::number(record.RecordState()) + u':';
        uint16_t field = 0;
        TRecordValueView view;
        for (qsizetype i = 0; record.GetValueViewAt(i, field, view); ++i)
            line += u' ' + QString::number(field) + u'=' + view.ToString();
        lines.append(line);
    }
    return lines;
}

} // namespace ObjectBytesUnchangedTest

using namespace ObjectBytesUnchangedTest;

TEST(ObjectBytesUnchanged, ALocationObjectIsSavedInTheBytesOfTheFixture)
{
    const QByteArray expected = ReadObjectStreamFixture(u"location_object.bin"_s);
    ASSERT_FALSE(expected.isEmpty());
    const std::unique_ptr<TWClass_BorlexObject> object = LocationObjectFixture();
    EXPECT_TRUE(object->SaveToBytes() == expected);
    // A second save finds the object as the first left it.
    EXPECT_TRUE(object->SaveToBytes() == expected);
}

TEST(ObjectBytesUnchanged, ALoadedLocationObjectIsSavedAgainInTheBytesOfTheFixture)
{
    const QByteArray stored = ReadObjectStreamFixture(u"location_object.bin"_s);
    const QByteArray expected = ReadObjectStreamFixture(u"location_object_resaved.bin"_s);
    ASSERT_FALSE(stored.isEmpty());
    ASSERT_FALSE(expected.isEmpty());
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    loaded->LoadFromBytes(stored);
    EXPECT_TRUE(loaded->SaveToBytes() == expected);

    // The plain records come back as they were made; the sounding rows are all plain.
    const std::unique_ptr<TWClass_BorlexObject> made = LocationObjectFixture();
    for (const QString& descriptor : {u"BHHEAD"_s, u"BHSNDDAT"_s})
        EXPECT_EQ(TableLines(*loaded, descriptor), TableLines(*made, descriptor)) << descriptor.toStdString();
    const QStringList madeLayers = TableLines(*made, u"BHLAYER"_s);
    const QStringList loadedLayers = TableLines(*loaded, u"BHLAYER"_s);
    ASSERT_EQ(loadedLayers.size(), madeLayers.size());
    for (qsizetype i = 0; i < 13; ++i)
        EXPECT_EQ(loadedLayers[i], madeLayers[i]);
    // The value with its extension keeps it.
    const TWClass_Record* extended = loaded->TABLES_FindTable(u"BHLAYER"_s)->GetRecord(15);
    ASSERT_NE(extended->GetValueExtRead(5), nullptr);
    EXPECT_EQ(extended->GetValueExtRead(5)->MesLaboratory(), u"Labor Nord"_s);
}

TEST(ObjectBytesUnchanged, DamagedRecordsAreRefusedAsABadBlock)
{
    const QByteArray stored = ReadObjectStreamFixture(u"location_object.bin"_s);
    ASSERT_GT(stored.size(), 1000);
    // Cut anywhere behind its type header, the stream ends inside a record; every cut is refused,
    // none crashes.
    const qsizetype header = 4 + qFromLittleEndian<uint16_t>(stored.constData() + 2) + 2;
    for (qsizetype cut = header + 1; cut < stored.size(); cut += 97) {
        auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        try {
            loaded->LoadFromBytes(stored.left(cut));
            ADD_FAILURE() << "a stream cut at " << cut << " was loaded";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 1631) << cut;
        }
    }
    // A value list that claims more values than the stream holds.
    const uint16_t valuesClass =
        TW_ClassRegistry::Current().GetBorlexClassGUID(TWClass_RecordValues::StaticClass());
    QByteArray marker("\x01\x01", 2);
    marker.append(char(valuesClass & 0xFF)).append(char(valuesClass >> 8));
    QByteArray claims = stored;
    const qsizetype at = claims.lastIndexOf(marker);
    ASSERT_GT(at, 0);
    qToLittleEndian<int32_t>(1 << 28, claims.data() + at + marker.size());
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    try {
        loaded->LoadFromBytes(claims);
        ADD_FAILURE() << "a value list beyond the stream was loaded";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1631);
    }
}

TEST(ObjectBytesUnchanged, TheDefaultSystemLibraryIsReadAndWrittenInItsOwnBytes)
{
    const QStringList files = DefaultSystemLibraryFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(u":/syslib/"_s + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The import filters keep the older generation's format, which holds no records.
        if (bytes.mid(4, 15) == "Borlex20-IXFLTS")
            continue;
        // The data-sequence types are class XML, read by their holder (tests/schema).
        if (bytes.startsWith("<?xml"))
            continue;
        // Every file starts with its type header (class id, identifier, version) before the record.
        ASSERT_GT(bytes.size(), 4);
        const qsizetype header = 4 + qFromLittleEndian<uint16_t>(bytes.constData() + 2) + 2;
        const QByteArray body = bytes.mid(header);
        // Declared as a stand-in, every record is taken over as the stream holds it.
        auto loaded = TW_Borlex::CreateRoot<TW_BorlexLoaded>();
        loaded->LoadFromBytes(body);
        EXPECT_TRUE(loaded->SaveToBytes() == body);
    }
}

class ObjectRowsUnchanged : public ::testing::TestWithParam<TTestBackend>
{
protected:
    QTemporaryDir FDir;
};

TEST_P(ObjectRowsUnchanged, SavedObjectsLeaveTheRowsOfTheFixture)
{
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, GetParam(), FDir.path());
    WriteObjectDatabaseFixture(*database);
    QSqlDatabase plain;
    if (GetParam() == TTestBackend::SQLite) {
        plain = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"rows"_s);
        plain.setDatabaseName(FDir.path() + u"/test.db"_s);
    } else {
        TTestServerSettings settings;
        ASSERT_TRUE(TestServerSettings(GetParam(), settings));
        plain = QSqlDatabase::addDatabase(u"QPSQL"_s, u"rows"_s);
        plain.setHostName(settings.Host);
        plain.setPort(settings.Port);
        plain.setDatabaseName(settings.Database);
        plain.setUserName(settings.User);
        plain.setPassword(settings.Password);
    }
    ASSERT_TRUE(plain.open());
    const QStringList rows = DumpObjectDatabaseRows(*database, plain);
    plain.close();
    plain = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"rows"_s);
    QFile file(ObjectDatabaseRowsFixtureFile(QString::fromUtf8(TestBackendName(GetParam()))));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows, expected);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(ObjectRowsUnchanged);
