/*
 * Runs dictionary loading against a real SQLite file, so the statement text, row filtering and
 * error texts are checked together. The fixture creates table DICTAB and registers one item,
 * DBDIC, that points at it; each test then changes the rows or the item and loads through
 * Registration. The reader takes part only while a TBorlexHookScope installs it, so the scope has
 * to be opened before LoadDictionary is called. The outcome is read back from the item's fields,
 * from DatabaseLoadError and from the statements the reader recorded.
 */
#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DatabaseDictionaryTest {

// Reads dictionary tables from a SQLite file through Qt's driver, standing in for the connection
// layer of the project databases until that installs its own reader.
class TSQLiteDictionaryReader : public IBorlexDictionaryDatabase
{
public:
    // Qt keeps connections in a global registry by name, and this name is fixed, so only one
    // reader may be alive at a time. The open is checked with EXPECT because the ASSERT macros
    // return from the function, which a constructor does not allow.
    explicit TSQLiteDictionaryReader(const QString& fileName) : FConnection(u"dictionary-test"_s)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, FConnection);
        database.setDatabaseName(fileName);
        EXPECT_TRUE(database.open());
    }
    ~TSQLiteDictionaryReader() override
    {
        {
            // The handle lives in its own block because removeDatabase wants no QSqlDatabase
            // object left that still refers to the connection.
            QSqlDatabase database = QSqlDatabase::database(FConnection);
            database.close();
        }
        QSqlDatabase::removeDatabase(FConnection);
    }
    void Execute(const QString& statement)
    {
        // A failing statement ends only this helper, not the calling test, which carries on after
        // the failure is recorded.
        QSqlQuery query(QSqlDatabase::database(FConnection));
        ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }

    QString DatabaseName(const TW_Borlex*) const override { return u"TESTDB"_s; }
    std::vector<QStringList> ReadRows(TW_Borlex*, const QString& statement, int columns) override
    {
        // Recorded before it runs, so a statement that fails is listed too and an empty list
        // proves that nothing was asked.
        Statements.append(statement);
        QSqlQuery query(QSqlDatabase::database(FConnection));
        if (!query.exec(statement))
            throw EBorlexError::CreateStr(query.lastError().text());
        std::vector<QStringList> rows;
        while (query.next()) {
            QStringList row;
            // A NULL column becomes an empty string here, so the caller cannot tell NULL from ''.
            for (int i = 0; i < columns; ++i)
                row.append(query.value(i).toString());
            rows.push_back(row);
        }
        return rows;
    }

    QStringList Statements;

private:
    QString FConnection;
};

class DatabaseDictionary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SQLite creates the file on opening; every test has its own folder and so starts with an
        // empty table.
        Reader = std::make_unique<TSQLiteDictionaryReader>(Folder.filePath(u"project.sqlite"_s));
        Reader->Execute(u"CREATE TABLE DICTAB (CODE TEXT, LONGTEXT TEXT, NORM TEXT)"_s);
        Database = TW_Borlex::CreateRoot(TW_Borlex::StaticClass());
        Registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        TWClass_DictionaryRegistrationItem* item =
            Registration->AddRegistrationItem(u"DBDIC"_s, u"Database list"_s, QString(), 1, 0, u","_s);
        item->SetIsDatabaseDictionary(true);
        item->SetDatabaseSource(u"DICTAB"_s);
        item->SetDatabaseFieldCode(u"CODE"_s);
        item->SetDatabaseFieldLong(u"LONGTEXT"_s);
        item->SetDatabaseFieldNorm(u"NORM"_s);
    }
    TWClass_DictionaryRegistrationItem* Item() const
    {
        return Registration->GetRegistrationItemByDescriptor(u"DBDIC"_s);
    }

    // Declared first and therefore destroyed last, after Reader has closed the file inside it.
    QTemporaryDir Folder;
    std::unique_ptr<TSQLiteDictionaryReader> Reader;
    std::unique_ptr<TW_Borlex> Database;
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
};

TEST_F(DatabaseDictionary, CodesWithOneLongTextAreToldApart)
{
    // Five rows go in and three codes come out: A, B (stored as 'B ' and found without the blank)
    // and D. The row with the empty code and the one with the blank long text drop out.
    Reader->Execute(u"INSERT INTO DICTAB VALUES ('A', 'Text', 'n1'), ('B ', 'Text', 'n2'), "
                    u"('', 'Empty code', NULL), ('C', '  ', NULL), ('D', 'Other', NULL)"_s);
    TBorlexHookScope<IBorlexDictionaryDatabase> scope(*Reader);
    // Without a database the load gives nullptr and sends no statement; the list checked below
    // holds just the SELECT of the second call.
    EXPECT_EQ(Registration->LoadDictionary(u"dbdic"_s, nullptr), nullptr);
    TWClass_Dictionary* dictionary = Registration->LoadDictionary(u"dbdic"_s, Database.get());
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(Reader->Statements, QStringList{u"SELECT \"CODE\",\"LONGTEXT\",\"NORM\" FROM \"DICTAB\""_s});
    EXPECT_TRUE(Item()->Dic_DatabaseSuccLoad);
    EXPECT_EQ(Item()->Dic_DatabaseName, u"TESTDB"_s);
    EXPECT_TRUE(Registration->CanUseDictionary(u"DBDIC"_s));
    EXPECT_EQ(Registration->DatabaseLoadError(u"DBDIC"_s), QString());
    // Empty rows are skipped; the codes are sorted.
    ASSERT_EQ(dictionary->Codes()->Count(), 3);
    EXPECT_EQ(dictionary->Codes()->CodeAt(0)->Code(), u"A"_s);
    // A and B share the long text "Text". A keeps it plain, while B gets its code appended, which
    // keeps a search by long text unambiguous.
    EXPECT_EQ(dictionary->SEARCH_DefaultLong(u"B"_s, false), u"Text [B]"_s);
    EXPECT_EQ(dictionary->SEARCH_DefaultLong(u"A"_s, false), u"Text"_s);
    EXPECT_EQ(dictionary->SEARCH_CODEGetDefaultNormText(u"B"_s), u"n2"_s);
    EXPECT_EQ(dictionary->Description()->Delimiters(), u","_s);
    EXPECT_EQ(dictionary->Description()->DisplayName(), u"Database list"_s);

    // Unloading drops the dictionary and empties the database name, but the registration item
    // itself stays and can still be looked up.
    Registration->UnLoadDatabaseDictionaries();
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(u"DBDIC"_s), nullptr);
    EXPECT_EQ(Item()->Dic_DatabaseName, QString());
}

TEST_F(DatabaseDictionary, ACodeTwiceMakesTheDictionaryUnusable)
{
    Reader->Execute(u"INSERT INTO DICTAB VALUES ('A', 'First', NULL), ('A', 'Second', NULL)"_s);
    TBorlexHookScope<IBorlexDictionaryDatabase> scope(*Reader);
    TWClass_Dictionary* dictionary = Registration->LoadDictionary(u"DBDIC"_s, Database.get());
    // A failed load still hands out and registers a dictionary object, so a non-null result says
    // nothing about success; CanUseDictionary does.
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(u"DBDIC"_s), dictionary);
    EXPECT_FALSE(Item()->Dic_DatabaseSuccLoad);
    EXPECT_FALSE(Registration->CanUseDictionary(u"DBDIC"_s));
    const QString error = Registration->DatabaseLoadError(u"DBDIC"_s);
    // The message opens with text 1745 for the quoted display name and carries the cause, text
    // 1740 with the repeated code A, further on.
    EXPECT_TRUE(error.startsWith(LocalizedStringFmt(1745, {u"\"Database list\""_s}))) << error.toStdString();
    EXPECT_TRUE(error.contains(LocalizedStringFmt(1740, {u"A"_s}))) << error.toStdString();
}

TEST_F(DatabaseDictionary, NamesThatAreNoIdentifiersAreNeverRead)
{
    // The name is checked before any SQL is built: the reader sees no statement at all, and the
    // error quotes the rejected name.
    Item()->SetDatabaseSource(u"DICTAB; DROP TABLE DICTAB"_s);
    TBorlexHookScope<IBorlexDictionaryDatabase> scope(*Reader);
    Registration->LoadDictionary(u"DBDIC"_s, Database.get());
    EXPECT_FALSE(Registration->CanUseDictionary(u"DBDIC"_s));
    EXPECT_TRUE(Reader->Statements.isEmpty());
    EXPECT_TRUE(Registration->DatabaseLoadError(u"DBDIC"_s).contains(u"DICTAB; DROP"_s));
}

TEST_F(DatabaseDictionary, WithoutAConnectionLayerTheDictionaryIsUnusable)
{
    // No hook scope is opened here, so the load runs without the reader and ends like any other
    // failure: an object that is not usable, and text 1745.
    TWClass_Dictionary* dictionary = Registration->LoadDictionary(u"DBDIC"_s, Database.get());
    ASSERT_NE(dictionary, nullptr);
    EXPECT_FALSE(Registration->CanUseDictionary(u"DBDIC"_s));
    EXPECT_TRUE(Registration->DatabaseLoadError(u"DBDIC"_s)
                    .startsWith(LocalizedStringFmt(1745, {u"\"Database list\""_s})));
}

} // namespace DatabaseDictionaryTest
