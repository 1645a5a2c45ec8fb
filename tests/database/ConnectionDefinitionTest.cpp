/*
 * Checks how a database definition is put together from an ini file, the registry and a password
 * store, and what it then reports about itself. Most tests write a small ini file into a temporary
 * folder, let WDO_GetIniParams read one section of it and compare the resulting properties or the
 * listed parameters. Reading again into the same object is part of the behaviour tested, because
 * some sources fill only empty fields and others replace what is there. The registry and the
 * program data folder are shared with other tests, so what is changed there is put back. No test
 * needs a running database server.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeConnectionHooks.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/text/Ext_Scramble.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/util/TW_RootFolder.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "sql/connection/TWDO_ConnectionString.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ConnectionDefinitionTest {

class ConnectionDefinition : public ::testing::Test
{
protected:
    // Writing the same name again replaces the file, which the tests use to change a definition
    // between two reads.
    QString WriteIni(const QString& name, const QString& text)
    {
        const QString fileName = FDir.filePath(name);
        Ext_SaveUTF8TextFile(fileName, text);
        return fileName;
    }
    QString Listed(const TWDODatabase& database, const QString& key)
    {
        QStringList list;
        database.WDO_GetConfigParams(list);
        for (const QString& line : list) {
            // The equals sign belongs to the comparison, so a key that merely starts with the same
            // letters is not taken. Further equals signs stay in the value, as in a connection
            // string.
            if (line.startsWith(key + u'='))
                return line.mid(key.size() + 1);
        }
        // Tells an absent key from one with an empty value.
        return u"<missing>"_s;
    }

    QTemporaryDir FDir;
};

TEST_F(ConnectionDefinition, OwnerPrefixAndPicturesFollowTheKeys)
{
    const QString ini = WriteIni(u"BORLEX.INI"_s, u"[Boreholes]\n"
                                                  "Owner=dbo,other\n"
                                                  "OneTableSetPrefix=ABCDEFGH\n"
                                                  "ParamDateFormat=''dd.mm.yyyy''\n"
                                                  "SysQueryOwner=\n"
                                                  "ObjOwner=workstationlogin\n"
                                                  "[Empty]\n"
                                                  "OneTableSetPrefix=\n"_s);
    TWDODatabase database(FDC_DataBase, u"Boreholes"_s);
    database.WDO_GetIniParams(u"Boreholes"_s, ini, false);
    // Only the first of the two owners counts. It gets a dot so that it can stand directly before
    // a table name, while the listing shows it without one.
    EXPECT_EQ(database.DBOwner(), u"dbo."_s);
    EXPECT_EQ(Listed(database, u"Owner"_s), u"dbo"_s);
    // The prefix is cut to six characters: ABCDEFGH gives ABCDEF.
    EXPECT_EQ(database.OneTableSetPrefix(), u"ABCDEF"_s);
    EXPECT_EQ(database.ParamDateFormat(), u"'dd.mm.yyyy'"_s);
    // The key is there but empty, and the default takes its place.
    EXPECT_EQ(database.SysQueryOwner(), u"SYSTEM"_s);
    EXPECT_EQ(Listed(database, u"ObjOwner"_s), u"WORKSTATIONLOGIN"_s);
    // Owner, prefix and table name are joined, the last two by an underscore. The blank at the end
    // is part of the result, so SQL can follow directly.
    EXPECT_EQ(database.WDO_GetOwnerPrefixTabName(u"LOC_LOCREG"_s), u"dbo.ABCDEF_LOC_LOCREG "_s);

    TWDODatabase empty(FDC_DataBase, u"Empty"_s);
    empty.WDO_GetIniParams(u"Empty"_s, ini, false);
    // An empty prefix falls back to the default, whereas a missing owner stays empty and adds
    // nothing to a table name.
    EXPECT_EQ(empty.OneTableSetPrefix(), u"BORLEX"_s);
    EXPECT_EQ(empty.DBOwner(), QString());
    // The defaults of a fresh definition.
    EXPECT_EQ(empty.UserName(), u" "_s);
    EXPECT_EQ(empty.Password(), u" "_s);
    EXPECT_TRUE(empty.UseParamSQL());
    EXPECT_EQ(empty.ParamDateFormat(), u"#mm/dd/yyyy#"_s);
    EXPECT_TRUE(empty.HideEmptyLocationTypes());
}

TEST_F(ConnectionDefinition, IniStringsFillOnlyEmptyFieldsWhileRegistryValuesReplace)
{
    const QString ini =
        WriteIni(u"BORLEX.INI"_s, u"[Boreholes]\nFireDACConnection=DriverID=SQLite;Database=a.db\n"_s);
    TWDODatabase database(FDC_DataBase, u"Boreholes"_s);
    database.WDO_GetIniParams(u"Boreholes"_s, ini, false);
    EXPECT_EQ(database.DatabaseConnectionString(), u"DriverID=SQLite;Database=a.db"_s);
    // The second read finds the field already filled and keeps a.db, although the file now says
    // b.db.
    WriteIni(u"BORLEX.INI"_s, u"[Boreholes]\nFireDACConnection=DriverID=SQLite;Database=b.db\n"_s);
    database.WDO_GetIniParams(u"Boreholes"_s, ini, false);
    EXPECT_EQ(database.DatabaseConnectionString(), u"DriverID=SQLite;Database=a.db"_s);

    // A database of the user's registry: its values replace at every read; the configuration
    // file's string is read only because the registry left the field empty.
    const QString config =
        WriteIni(u"user.ini"_s, u"[Database]\nADOConnection=Provider=PGNP.1;Data Source=fromfile\n"_s);
    // The registry entry names a configuration file of its own, which supplies the string that the
    // registry lacks.
    ExtReg_WriteString(u"Database"_s, u"UserDB"_s, u"DBConfigFile"_s, config);
    ExtReg_WriteString(u"Database"_s, u"UserDB"_s, u"FireDACConnection"_s, u"DriverID=PG;Server=one"_s);
    TWDODatabase user(FDC_DataBase, u"UserDB"_s);
    user.SetUserRegistry(true);
    EXPECT_TRUE(user.WDO_GetIniParams(u"UserDB"_s, ini, false));
    EXPECT_EQ(user.DatabaseConnectionString(), u"DriverID=PG;Server=one"_s);
    EXPECT_EQ(user.DatabaseDefs().FADOConStr, u"Provider=PGNP.1;Data Source=fromfile"_s);
    // Read into the same object, the new registry value replaces the first one, unlike the ini
    // string above.
    ExtReg_WriteString(u"Database"_s, u"UserDB"_s, u"FireDACConnection"_s, u"DriverID=PG;Server=two"_s);
    user.WDO_GetIniParams(u"UserDB"_s, ini, false);
    EXPECT_EQ(user.DatabaseConnectionString(), u"DriverID=PG;Server=two"_s);
    EXPECT_EQ(Listed(user, u"SystemDataBase"_s), u"0"_s);
    EXPECT_EQ(Listed(user, u"ConfigFile"_s), config);
    // Registry entries outlive the test and its folder, so they are erased here.
    Ext_RegEraseSection(u"Database"_s, u"UserDB"_s);
}

TEST_F(ConnectionDefinition, OwnIniFileOfTheDatabaseIsReadAfterTheMainOne)
{
    const QString ini = WriteIni(u"BORLEX.INI"_s, u"[Wells]\nWOMGroup=Main\nDDL_BLOB=IMAGE\n"_s);
    // This file is named after the database and lies beside the main one. Its section is Database,
    // not the name of the database.
    WriteIni(u"Wells.INI"_s, u"[Database]\nWOMGroup=Own\nDDL_BLOB= OID \n"_s);
    TWDODatabase database(FDC_DataBase, u"Wells"_s);
    EXPECT_TRUE(database.WDO_GetIniParams(u"Wells"_s, ini, false));
    // The later read wins: Own replaces Main. Blanks around a value are removed, as the next check
    // shows.
    EXPECT_EQ(database.WOMGroup(), u"Own"_s);
    EXPECT_EQ(database.DatabaseDefs().FDDLBLOB, u"OID"_s);
    // Neither a section nor a file of its own exists for this name, so the read reports false.
    TWDODatabase missing(FDC_DataBase, u"NoSuch"_s);
    EXPECT_FALSE(missing.WDO_GetIniParams(u"NoSuch"_s, ini, false));
}

TEST_F(ConnectionDefinition, ListingMasksEveryPasswordItem)
{
    TWDODatabase fireDAC(FDC_DataBase, u"Boreholes"_s);
    fireDAC.DatabaseDefs().FFDCConStr = u"DriverID=PG;Server=h;User_Name=u;Password=Secret1"_s;
    EXPECT_EQ(Listed(fireDAC, u"FireDACConnection"_s), u"DriverID=PG;Server=h;User_Name=u;Password=*****"_s);
    EXPECT_EQ(Listed(fireDAC, u"Name"_s), u"Boreholes"_s);
    EXPECT_EQ(Listed(fireDAC, u"DatabaseType"_s), u"Unknown"_s);

    TWDODatabase ado(ADO_DataBase, u"Odbc"_s);
    // The password itself holds an equals sign. It reaches from the first one to the next
    // semicolon, so a=b is masked as a whole and c stays visible as an item of its own.
    ado.DatabaseDefs().FADOConStr = u"Provider=MSDASQL;DSN=x;UID=u;PWD=a=b;c"_s;
    QStringList list;
    ado.WDO_GetConfigParams(list);
    EXPECT_FALSE(list.join(u'\n').contains(u"a=b"_s));
    EXPECT_EQ(Listed(ado, u"ADOConnection"_s), u"Provider=MSDASQL;DSN=x;UID=u;PWD=*****;c"_s);
    EXPECT_EQ(WDO_MaskConnectionPasswords(u"Server=h"_s), u"Server=h"_s);
    // Works on free text such as an error message, where no key marks the password; the secret has
    // to be passed in.
    EXPECT_EQ(WDO_MaskSecret(u"login of x failed: Secret1"_s, u"Secret1"_s), u"login of x failed: *****"_s);
    EXPECT_EQ(WDO_MaskSecret(u"nothing"_s, u" "_s), u"nothing"_s);
}

TEST_F(ConnectionDefinition, PlainPasswordsMoveIntoTheSecretStoreAndOldScrambledOnesAreRead)
{
    const QString ini = WriteIni(
        u"BORLEX.INI"_s, u"[Store]\nPasswordEncrypt=1\nFireDACConnection=DriverID=PG;Password=Plain1\n"_s);
    {
        // Without a secret store the file stays as it is, and no scrambled form is written.
        TW_FakePasswordStore none;
        // The fake store takes effect by being created, without being passed on. The block ends
        // its life before the next store is made.
        none.Available = false;
        TWDODatabase database(FDC_DataBase, u"Store"_s);
        database.WDO_GetIniParams(u"Store"_s, ini, false);
        EXPECT_EQ(database.DatabaseConnectionString(), u"DriverID=PG;Password=Plain1"_s);
        EXPECT_EQ(TExtIniFile(ini).ReadString(u"Store"_s, u"FireDACConnection"_s, QString()),
                  u"DriverID=PG;Password=Plain1"_s);
    }
    TW_FakePasswordStore store;
    TWDODatabase database(FDC_DataBase, u"Store"_s);
    // A new object is needed, since the first one holds its string already. The password now goes
    // to the store under the name of the database and leaves the file, while the string in memory
    // stays complete.
    database.WDO_GetIniParams(u"Store"_s, ini, false);
    EXPECT_EQ(database.DatabaseConnectionString(), u"DriverID=PG;Password=Plain1"_s);
    EXPECT_EQ(store.Passwords.value(u"Store"_s), u"Plain1"_s);
    EXPECT_EQ(TExtIniFile(ini).ReadString(u"Store"_s, u"FireDACConnection"_s, QString()), u"DriverID=PG"_s);

    // Builds the older form of a stored password: a fixed mark followed by the text scrambled with
    // the program's own key.
    const QString scrambled = Ext_ScrambleKeyed(u"Old"_s, WDO_PasswordScrambleKey());
    const QString old = WriteIni(
        u"OLD.INI"_s, u"[Old]\nPasswordEncrypt=true\nADOConnection=Provider=PGNP.1;Password=CryptPwd:"_s +
                          scrambled + u"\n"_s);
    TWDODatabase oldDatabase(ADO_DataBase, u"Old"_s);
    oldDatabase.WDO_GetIniParams(u"Old"_s, old, false);
    EXPECT_EQ(oldDatabase.DatabaseConnectionString(), u"Provider=PGNP.1;Password=Old"_s);
    EXPECT_EQ(store.Passwords.value(u"Old"_s), u"Old"_s);
    // Reading the old form once is enough to move it: the password is in the store and the mark is
    // gone from the file.
    EXPECT_FALSE(
        TExtIniFile(old).ReadString(u"Old"_s, u"ADOConnection"_s, QString()).contains(u"CryptPwd"_s));
}

TEST_F(ConnectionDefinition, RootMacroAndPropertiesOfTheConnectionString)
{
    // The folder is a setting of the whole program, so it is kept here and put back after the
    // read.
    const QString savedRoot = ProgramDataFolder();
    SetProgramDataFolder(FDir.path());
    const QString ini = WriteIni(
        u"BORLEX.INI"_s, u"[Root]\nFireDACConnection=DriverID=SQLite;Database=$%borlexroot$\\DB\\x.db;"
                         "ReadOnly=true\nAllowedObjectTypes= W1BORLOG , ,W3BORLOG \n"
                         "ProjectCreateProc=homp_jxq\nProjectListDataSource=borlex_mird_prj\n"_s);
    TWDODatabase database(FDC_DataBase, u"Root"_s);
    database.WDO_GetIniParams(u"Root"_s, ini, false);
    // Put back before the checks on purpose: the path below still shows the test's folder, so the
    // macro is resolved during the read and not when the name is asked for.
    SetProgramDataFolder(savedRoot);
    // The macro gives way to the folder, and the backslashes become slashes.
    EXPECT_EQ(database.DesktopDBFileName(), FDir.path() + u"/DB/x.db"_s);
    EXPECT_TRUE(database.ConnectReadOnly());
    EXPECT_TRUE(database.ValidDatabaseConfig());
    EXPECT_TRUE(database.WDO_IsDesktopDataBase(QString()));
    EXPECT_TRUE(database.ObjectTypeAllowed(u"W1BORLOG"_s));
    // Entries are compared without regard to case and without the blanks around them.
    EXPECT_TRUE(database.ObjectTypeAllowed(u"w3borlog"_s));
    EXPECT_FALSE(database.ObjectTypeAllowed(u"W2BORLOG"_s));
    // The list holds an empty entry between two commas, which must not allow an empty type.
    EXPECT_FALSE(database.ObjectTypeAllowed(QString()));
    EXPECT_TRUE(database.ProjectCreateProcHOMP_JXQ());
    EXPECT_TRUE(database.MIRDProjectManager());
    EXPECT_EQ(database.OpenImageIndex(), 485);
    EXPECT_EQ(database.CloseImageIndex(), 484);

    // A database server keeps its address only; its login is cleared by the reset.
    TWDODatabase server(REM_DataBase, u"Server"_s);
    // Empty here, while the other kind of definition starts with a blank.
    EXPECT_EQ(server.UserName(), QString());
    EXPECT_FALSE(server.ValidDatabaseConfig());
    EXPECT_EQ(server.DatabaseConnectionParam(), QString());
    EXPECT_EQ(server.OpenImageIndex(), 223);
    server.WDO_OpenConfigDataBase(ini, true);
    EXPECT_FALSE(server.IsOpen());
}

TEST(ConnectionStringsForFiles, FollowTheExtension)
{
    // The capital letters of the extension make no difference.
    EXPECT_EQ(ADOConnectionStringForFile(u"/d/a.MDB"_s, QString()),
              u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/a.MDB"_s);
    // The extra options are appended inside the quotes after Excel 12.0, so the argument has to
    // bring its own semicolon.
    EXPECT_EQ(
        ADOConnectionStringForFile(u"/d/a.xlsx"_s, u";HDR=YES"_s),
        u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/a.xlsx;Extended Properties=\"Excel 12.0;HDR=YES\""_s);
    EXPECT_EQ(ADOConnectionStringForFile(u"/d/a.txt"_s, QString()), QString());
    EXPECT_EQ(FireDACConnectionStringForFile(u"/d/a.accdb"_s), u"DriverID=MSAcc;Database=/d/a.accdb"_s);
    // An extension without a known driver gives an empty string, not an error; the caller has to
    // check for it.
    EXPECT_EQ(FireDACConnectionStringForFile(u"/d/a.db"_s), QString());
    EXPECT_EQ(WDO_ODBCValue(u"plain"_s), u"plain"_s);
    // The semicolon would end the value and make UID=x an item of its own, so the value is put in
    // braces. A closing brace inside is doubled, hence three at the end: two for the character and
    // one to close.
    EXPECT_EQ(WDO_ODBCValue(u"a;UID=x}"_s), u"{a;UID=x}}}"_s);
}

} // namespace ConnectionDefinitionTest
