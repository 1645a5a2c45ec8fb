#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

class TBorlexCustomIniFile;

// The definition of one database connection: its connection strings, the owner and table-name
// prefix of its tables, the DDL words and date picture of its SQL dialect, and the options other
// subsystems read. Filled from the database's INI section, its own INI file or configuration file
// and the per-user registry; a TWDODatabase owns one and replaces it on every reset.
//
// Passwords: a "Password" item is kept in the in-memory connection string only. With
// "PasswordEncrypt" a plain password of the file moves into the desktop secret store and the file
// keeps the string without it; an older "CryptPwd:" value is read (and moved the same way), never
// written. Where no secret store runs the file stays as it is.
class TWDODatabaseDefs
{
public:
    TWDODatabaseDefs() = default;
    TWDODatabaseDefs(const TWDODatabaseDefs&) = delete;
    TWDODatabaseDefs& operator=(const TWDODatabaseDefs&) = delete;

    // Reads the section (see the key table of the definition); with priorityDDLOnly only the DDL
    // keys, "UseParamSQL" and "ParamDateFormat", each with the current value as default.
    // databaseName keys the secret store.
    void ReadFromConfigFile(TBorlexCustomIniFile& iniFile, const QString& sectionName, bool priorityDDLOnly,
                            const QString& databaseName);
    // The connection string to use (see the class comment); only called with "PasswordEncrypt".
    QString CheckPasswordEncryption(TBorlexCustomIniFile& iniFile, const QString& sectionName,
                                    const QString& identName, const QString& connectionString,
                                    const QString& databaseName);
    // A "CryptPwd:" password item of the string unscrambled; other strings unchanged.
    static QString UnscrambleConnectionPassword(const QString& connectionString);
    // The trimmed value of an item of the ADO or FireDAC string, empty when absent.
    QString ADOConnectionParam(const QString& paramName) const;
    QString FDCConnectionParam(const QString& paramName) const;

    QStringList ConfigParams;
    QString FADOConStr;
    QString FFDCConStr;
    bool FUserRegistry = false;
    QString FDBConfigFile;
    QString FWOMGroup;
    bool FUniqueLocationID = false;
    // Ends with "." when set.
    QString FDBOwner;
    QString FOneTableSetPrefix = QStringLiteral("BORLEX");
    QString FDDLSMALLINT = QStringLiteral("SMALLINT");
    QString FDDLINTEGER = QStringLiteral("INTEGER");
    QString FDDLFLOAT = QStringLiteral("FLOAT");
    QString FDDLVARCHAR = QStringLiteral("VARCHAR");
    QString FDDLBLOB = QStringLiteral("IMAGE");
    QString FDDLDATE = QStringLiteral("DATE");
    QString FDDLTIMESTAMP = QStringLiteral("DATETIME");
    QString FDDLMEMO = QStringLiteral("MEMO");
    QString FDDLADDCOLUMN = QStringLiteral("ADD COLUMN");
    QString FDDLALTERCOLUMN = QStringLiteral("ALTER COLUMN");
    QString FDDLDROPCOLUMN = QStringLiteral("DROP COLUMN");
    bool FUseParamSQL = true;
    QString FParamDateFormat = QStringLiteral("#mm/dd/yyyy#");
    QString FSysQueryOwner = QStringLiteral("SYSTEM");
    bool FObjOwnerWSLogin = false;
    QString FProjectListDataSource;
    int32_t FStatusFlag = 0;
    bool FAutoOpen = false;
    int32_t FAutoOpenMethodID = 0;
    bool FHideLocationTypes = false;
    bool FHideEmptyLocationTypes = true;
    bool FHideMesPointTypes = false;
    bool FHideEmptyMesPointTypes = true;
    bool FHideDBSysQueries = false;
    QString FAllowedObjectTypes;
    QString FProjectCreateProc;
    QString FProjectAliasFormat;
    QString FProjectAliasDesc;
    QString FLoginProc;
    QString FLocLoadProc;
    QString FLocCreateProc;
    QString FLocEditProc;
    QString FWebPortalDatabase;
    QString FWebPortalObjects;
    QString FXMLExportConfig;
    bool FUseMultiRequest = false;
    bool FUsePasswordEncrypt = false;
    QString FUserName = QStringLiteral(" ");
    QString FPassword = QStringLiteral(" ");
    QChar FSingleJoker = u'_';
    QChar FMultiJoker = u'%';
    QString FWebServerAdress;

private:
    void ReadDDLKeys(const TBorlexCustomIniFile& iniFile, const QString& sectionName);
};

// The key of the keyed scrambling that older files used for "CryptPwd:" passwords: the value
// "DatabasePasswordKey" below "System\" of the fixed registry root, else the built-in default.
QString WDO_PasswordScrambleKey();
