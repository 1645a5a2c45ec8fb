#include "sql/connection/TWDODatabaseDefs.h"

#include "foundation/config/TBorlexCustomIniFile.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/text/Ext_Scramble.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_RootFolder.h"
#include "sql/connection/TWDO_ConnectionString.h"
#include "sql/connection/TWDO_PasswordStore.h"

using namespace Qt::StringLiterals;

namespace TWDODatabaseDefsDetail {

const QString CryptPrefix = u"CryptPwd:"_s;
const QString PasswordItem = u"Password"_s;

// Every "$%BORLEXROOT$" of an item's value becomes the program-data folder (while one is set);
// only the items holding the macro are touched, so that other values keep their characters.
QString ExpandRootMacro(const QString& connectionString)
{
    const QString macro = QString::fromUtf16(BorlexRootMacro);
    if (ProgramDataFolder().isEmpty() || !connectionString.contains(macro, Qt::CaseInsensitive))
        return connectionString;
    QStringList items = connectionString.split(u';');
    for (QString& item : items) {
        if (item.contains(macro, Qt::CaseInsensitive))
            item = ExpandRootFolderMacro(item);
    }
    return items.join(u';');
}

// ''dd.mm.yyyy'' as written in an INI file means 'dd.mm.yyyy'.
QString CleanDatePicture(const QString& picture)
{
    if (picture.startsWith(u"''"_s))
        return picture.mid(1, picture.size() - 2);
    return picture;
}

} // namespace TWDODatabaseDefsDetail

QString WDO_PasswordScrambleKey()
{
    return Ext_RegReadString(QString(), u"System\\"_s, u"DatabasePasswordKey"_s, u"Borlex-Password"_s);
}

void TWDODatabaseDefs::ReadDDLKeys(const TBorlexCustomIniFile& iniFile, const QString& sectionName)
{
    const auto read = [&](const char16_t* key, QString& word) {
        word = Ext_TrimBlanks(iniFile.ReadString(sectionName, QString::fromUtf16(key), word));
    };
    read(u"DDL_SMALLINT", FDDLSMALLINT);
    read(u"DDL_INTEGER", FDDLINTEGER);
    read(u"DDL_FLOAT", FDDLFLOAT);
    read(u"DDL_VARCHAR", FDDLVARCHAR);
    read(u"DDL_BLOB", FDDLBLOB);
    read(u"DDL_MEMO", FDDLMEMO);
    read(u"DDL_DATE", FDDLDATE);
    read(u"DDL_DATETIME", FDDLTIMESTAMP);
    read(u"DDL_ADDCOLUMN", FDDLADDCOLUMN);
    read(u"DDL_ALTERCOLUMN", FDDLALTERCOLUMN);
    read(u"DDL_DROPCOLUMN", FDDLDROPCOLUMN);
    FUseParamSQL = iniFile.ReadBool(sectionName, u"UseParamSQL"_s, FUseParamSQL);
    FParamDateFormat = TWDODatabaseDefsDetail::CleanDatePicture(
        iniFile.ReadString(sectionName, u"ParamDateFormat"_s, FParamDateFormat));
}

void TWDODatabaseDefs::ReadFromConfigFile(TBorlexCustomIniFile& iniFile, const QString& sectionName,
                                          bool priorityDDLOnly, const QString& databaseName)
{
    using namespace TWDODatabaseDefsDetail;
    const QString& s = sectionName;
    if (priorityDDLOnly) {
        ReadDDLKeys(iniFile, s);
        return;
    }
    iniFile.ReadSectionValues(s, ConfigParams);
    FUsePasswordEncrypt = iniFile.ReadBool(s, u"PasswordEncrypt"_s, false);
    // Connection strings already set (from the registry, or by a first read) stay.
    if (FADOConStr.isEmpty()) {
        const QString value = iniFile.ReadString(s, u"ADOConnection"_s, QString());
        FADOConStr = FUsePasswordEncrypt
                         ? CheckPasswordEncryption(iniFile, s, u"ADOConnection"_s, value, databaseName)
                         : value;
    }
    if (FFDCConStr.isEmpty()) {
        const QString value = iniFile.ReadString(s, u"FireDACConnection"_s, QString());
        FFDCConStr = FUsePasswordEncrypt
                         ? CheckPasswordEncryption(iniFile, s, u"FireDACConnection"_s, value, databaseName)
                         : value;
    }
    FADOConStr = ExpandRootMacro(FADOConStr);
    FFDCConStr = ExpandRootMacro(FFDCConStr);

    FWOMGroup = iniFile.ReadString(s, u"WOMGroup"_s, QString());
    QString owner = Ext_TextBeforeChar(iniFile.ReadString(s, u"Owner"_s, QString()), u',', true);
    if (!owner.isEmpty() && !owner.endsWith(u'.'))
        owner += u'.';
    FDBOwner = owner;
    FOneTableSetPrefix = iniFile.ReadString(s, u"OneTableSetPrefix"_s, u"BORLEX"_s).left(6);
    if (FOneTableSetPrefix.isEmpty())
        FOneTableSetPrefix = u"BORLEX"_s;
    FUniqueLocationID = iniFile.ReadBool(s, u"UniqueLocationID"_s, false);
    if (Ext_SameTextAZ(iniFile.ReadString(s, u"ObjOwner"_s, u"DBLOGIN"_s), u"WORKSTATIONLOGIN"_s))
        FObjOwnerWSLogin = true;
    FSysQueryOwner = iniFile.ReadString(s, u"SysQueryOwner"_s, u"SYSTEM"_s);
    if (FSysQueryOwner.isEmpty())
        FSysQueryOwner = u"SYSTEM"_s;
    FProjectListDataSource = iniFile.ReadString(s, u"ProjectListDataSource"_s, QString());
    FStatusFlag = iniFile.ReadInteger(s, u"StatusFlag"_s, 0);
    FAutoOpen = iniFile.ReadBool(s, u"AutoOpen"_s, false);
    FAutoOpenMethodID = iniFile.ReadInteger(s, u"AutoOpenMethodID"_s, 0);
    FHideLocationTypes = iniFile.ReadBool(s, u"HideLocationTypes"_s, false);
    FHideEmptyLocationTypes = iniFile.ReadBool(s, u"HideEmptyLocationTypes"_s, true);
    FHideMesPointTypes = iniFile.ReadBool(s, u"HideMesPointTypes"_s, false);
    FHideEmptyMesPointTypes = iniFile.ReadBool(s, u"HideEmptyMesPointTypes"_s, true);
    FHideDBSysQueries = iniFile.ReadBool(s, u"HideDBSysQueries"_s, false);
    FAllowedObjectTypes = iniFile.ReadString(s, u"AllowedObjectTypes"_s, QString());
    FProjectCreateProc = iniFile.ReadString(s, u"ProjectCreateProc"_s, QString());
    FProjectAliasFormat = iniFile.ReadString(s, u"ProjectAliasFormat"_s, QString());
    FProjectAliasDesc = iniFile.ReadString(s, u"ProjectAliasDesc"_s, QString());
    FLoginProc = iniFile.ReadString(s, u"LoginProc"_s, QString());
    FLocCreateProc = iniFile.ReadString(s, u"LocCreateProc"_s, QString());
    FLocLoadProc = iniFile.ReadString(s, u"LocLoadProc"_s, QString());
    FLocEditProc = iniFile.ReadString(s, u"LocEditProc"_s, QString());
    FXMLExportConfig = iniFile.ReadString(s, u"XMLExportConfig"_s, QString());
    FUseMultiRequest = iniFile.ReadBool(s, u"UseMultiRequest"_s, false);
    if (!FUserRegistry) {
        FWebPortalDatabase = iniFile.ReadString(s, u"WebPortalDatabase"_s, QString());
        FWebPortalObjects = iniFile.ReadString(s, u"WebPortalObjects"_s, QString());
        FWebServerAdress = iniFile.ReadString(s, u"BorlexDBServer"_s, QString());
    }
    ReadDDLKeys(iniFile, s);
}

QString TWDODatabaseDefs::UnscrambleConnectionPassword(const QString& connectionString)
{
    using namespace TWDODatabaseDefsDetail;
    const QString password = WDO_ConnectionStringItem(connectionString, PasswordItem);
    if (!password.startsWith(CryptPrefix))
        return connectionString;
    const QString plain = Ext_UnscrambleKeyed(password.mid(CryptPrefix.size()), WDO_PasswordScrambleKey());
    return WDO_SetConnectionStringItem(connectionString, PasswordItem, plain);
}

QString TWDODatabaseDefs::CheckPasswordEncryption(TBorlexCustomIniFile& iniFile, const QString& sectionName,
                                                  const QString& identName, const QString& connectionString,
                                                  const QString& databaseName)
{
    using namespace TWDODatabaseDefsDetail;
    const QString password = WDO_ConnectionStringItem(connectionString, PasswordItem);
    if (password.isEmpty())
        return connectionString;
    const QString result = UnscrambleConnectionPassword(connectionString);
    const QString plain = WDO_ConnectionStringItem(result, PasswordItem);
    // The file loses the password only once the secret store holds it.
    if (WDO_StorePassword(databaseName, plain))
        iniFile.WriteString(sectionName, identName,
                            WDO_RemoveConnectionStringItem(connectionString, PasswordItem));
    return result;
}

QString TWDODatabaseDefs::ADOConnectionParam(const QString& paramName) const
{
    return WDO_ConnectionStringItem(FADOConStr, paramName);
}

QString TWDODatabaseDefs::FDCConnectionParam(const QString& paramName) const
{
    return WDO_ConnectionStringItem(FFDCConStr, paramName);
}
