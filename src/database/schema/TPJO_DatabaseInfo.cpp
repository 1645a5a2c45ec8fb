// Information of a project database: value lists, the plug-in parameters, the content fingerprint
// and the customer's elevation and district look-ups.

#include "database/schema/TPJO_Database.h"

#include "database/model/TW_ObjectDetails.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionResources.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_MD5.h"
#include "foundation/util/TW_Math.h"
#include "foundation/util/TW_SystemUtils.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TW_DatabaseTrace.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace TPJODatabaseInfoDetail {

// Suspends the SQL trace for its lifetime, also on errors.
struct TTraceSuspension
{
    bool Previous = DatabaseTraceSuspended();
    TTraceSuspension() { SetDatabaseTraceSuspended(true); }
    ~TTraceSuspension() { SetDatabaseTraceSuspended(Previous); }
    TTraceSuspension(const TTraceSuspension&) = delete;
    TTraceSuspension& operator=(const TTraceSuspension&) = delete;
};

// The configured SQL of a DELMO look-up; 5607 when the key is empty or missing.
QString DelmoSQL(const QString& key)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* functions =
        config ? config->ConfigSpecialFunctions() : nullptr;
    QString sql;
    if (functions)
        sql = key == u"DELMOGetHoehe"_s ? functions->DELMOGetHoehe() : functions->DELMOGetGemarkung();
    if (sql.trimmed().isEmpty())
        throw EBorlexError::CreateResFmt(5607, {key});
    return sql;
}

// The configured SQL with the two coordinates: only formatted numbers reach it.
QString DelmoStatement(const QString& key, double x, double y)
{
    QString sql = DelmoSQL(key);
    for (const double value : {x, y}) {
        const qsizetype at = sql.indexOf(u"%s"_s);
        if (at < 0)
            break;
        sql.replace(at, 2, Ext_FloatToStrDot(value));
    }
    return sql;
}

} // namespace TPJODatabaseInfoDetail

using namespace TPJODatabaseInfoDetail;

int32_t TPJO_Database::INFO_GetValueList(const QString& projectID, const QString& root,
                                         QStringList& valueList, bool distinct, const QString& condition,
                                         const QString& tableField)
{
    valueList.clear();
    const qsizetype dot = tableField.indexOf(u'.');
    const QString table = WDO_GetPrefixTabName(root + tableField.left(dot));
    const QString field = tableField.mid(dot + 1);
    QString where;
    if (!projectID.isEmpty())
        where = GetSQLPrjID(projectID);
    if (!condition.isEmpty())
        where = where.isEmpty() ? condition : where + u" AND ("_s + condition + u')';
    return ReadFieldValues(table, field, where, distinct, &valueList, true, true);
}

bool TPJO_Database::INFO_ObjektHasRecords(const QString& table, const QString& field,
                                          const QString& condition)
{
    QStringList values;
    return ReadFieldValues(WDO_GetPrefixTabName(table), field, condition, true, &values, false, true) > 0;
}

int32_t TPJO_Database::INFO_ObjectDetailsINVIDs(const QString& projectID, int32_t objectID,
                                                const QString& invType, QStringList& list,
                                                const QString& table)
{
    const QString pattern = projectID + QString::number(objectID).rightJustified(4, u'0') +
                            (invType.isEmpty() ? WDO_SingleJoker(6) : invType + WDO_SingleJoker(3));
    return ReadFieldValues(WDO_GetPrefixTabName(table), u"INVID"_s, u"INVID LIKE "_s + QuotedValue(pattern),
                           true, &list, false, true);
}

bool TPJO_Database::INFO_LocationHasINV(const QString& projectID, int32_t objectID)
{
    return INFO_ObjektHasRecords(u"MES_MESREG"_s, u"INVID"_s,
                                 u"INVID LIKE "_s + GetSQLINVIDJoker(projectID, objectID));
}

bool TPJO_Database::INFO_MesPointHasINV(const QString& invid)
{
    return INFO_ObjektHasRecords(u"MES_MESREG"_s, u"INVID"_s, u"INVID = "_s + QuotedValue(invid));
}

bool TPJO_Database::INFO_LocationHasADC(const QString& projectID, int32_t objectID)
{
    return HasADCTabs && INFO_ObjektHasRecords(u"ADC_ADCLINK"_s, u"ADC_ID"_s,
                                               u"INVID LIKE "_s + GetSQLINVIDJoker(projectID, objectID));
}

bool TPJO_Database::INFO_MesPointHasADC(const QString& invid)
{
    return HasADCTabs &&
           INFO_ObjektHasRecords(u"ADC_ADCLINK"_s, u"ADC_ID"_s, u"INVID = "_s + QuotedValue(invid));
}

bool TPJO_Database::INFO_ProjektHasADC(const QString& projectID)
{
    return HasADCTabs &&
           INFO_ObjektHasRecords(u"ADC_ADCLINK"_s, u"ADC_ID"_s, u"PRJ_ID = "_s + QuotedValue(projectID));
}

bool TPJO_Database::INFO_DataBaseHasADC()
{
    // Documents of the whole database are linked under this owner key.
    return HasADCTabs &&
           INFO_ObjektHasRecords(u"ADC_ADCLINK"_s, u"ADC_ID"_s, u"INVID = "_s + QuotedValue(u"DATABASE"_s));
}

void TPJO_Database::INFO_RefreshObjectMeasurementDetails(const QString& projectID, int32_t objectID)
{
    if (!DetailsInObjectManager() || !HasDatTypes())
        return;
    TWClass_ObjectDetails& details = *ObjectDetailsMeasurements();
    details.DeleteObject(projectID, objectID);
    QStringList invids;
    INFO_ObjectDetailsINVIDs(projectID, objectID, QString(), invids, u"MES_MESREG"_s);
    for (const QString& invid : invids)
        details.CheckAddINVID(invid);
}

bool TPJO_Database::INFO_CheckConfigConditions(const TWClass_StringList& conditions) const
{
    return conditions.ConditionOR(u"Username"_s, WDO_GetObjOwner()) &&
           conditions.ConditionOR(u"WORKSTATIONLOGIN"_s, GetWindowsUserName()) &&
           conditions.ConditionContains(u"ADOConnectionHas"_s, DatabaseConnectionParam()) &&
           DatabaseOTD()->CheckObjectTypeConditions(conditions) &&
           IBorlexDatabaseMeasurementDescription::Current().CheckDataTypeConditions(DatabaseINV(),
                                                                                    conditions);
}

void TPJO_Database::PLUGIN_GetParams(QStringList& params, const QStringList& objectIDs,
                                     const QString& module) const
{
    params.append(u"[Params]"_s);
    QString database = u"Database="_s + DatabaseName();
    if (BorlexDBType() == ADO_DataBase || BorlexDBType() == FDC_DataBase)
        database += u':' + DatabaseConnectionParam();
    params.append(database);
    params.append(u"Username="_s + UserName());
    params.append(u"Password="_s + Password());
    params.append(u"Owner="_s + DBOwner());
    params.append(u"Module="_s + module);
    const TWClass_SolutionDesign* design = ActiveSolutionDesign();
    if (const TWClass_SolutionResources* resources = design ? design->Resources() : nullptr) {
        params.append(u"SolutionName="_s + resources->SolutionName());
        params.append(u"SolutionVersion="_s + resources->SolutionVersion());
    }
    params.append(QString());
    params.append(u"[Objects]"_s);
    params.append(objectIDs);
}

QString TPJO_Database::PLOTWISE_GetFingerPrint()
{
    if (!IsOpen())
        return QString();
    TTraceSuspension suspension;
    TBorlexStringList names;
    names.SetSorted(true);
    names.SetDuplicates(dupIgnore);
    names.SetCaseSensitive(false);
    const TWClass_ObjectTypes* types = DatabaseOTD()->ObjectTypes();
    const TTableTypeSet mainTables = MakeTableTypeSet({1});
    const TTableTypeSet allTables = MakeTableTypeSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 19});
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TWClass_ObjectType* type = types->ObjectType(i);
        if (!type || !type->IsObjectType())
            continue;
        for (const TTableTypeSet* set : {&mainTables, &allTables}) {
            TBorlexStringList tables;
            DatabaseOTD()->AddQueryObjectTypeTables(type->Descriptor(), tables, OneTableSetPrefix(), *set);
            for (int t = 0; t < tables.Count(); ++t)
                names.Add(tables[t]);
        }
        // The measurement tables of the investigation types of the master, sample and filter tables.
        const TWClass_StringList* tableNames = type->TableNames();
        for (qsizetype t = 0; tableNames && t < tableNames->Count(); ++t) {
            const TWClass_TableStructure* structure =
                DatabaseOTD()->TableStructureByDescriptor(tableNames->GetString(t));
            const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
            const uint16_t tableType = description ? description->Tab_Type() : 0;
            if (tableType != 1 && tableType != 8 && tableType != 9)
                continue;
            const QString invType = description->GetInvTypeDesc();
            if (invType.isEmpty())
                continue;
            for (const QString& table :
                 IBorlexDatabaseMeasurementDescription::Current().InvTypeMeasurementTables(DatabaseINV(),
                                                                                           invType))
                names.Add(OneTableSetPrefix() + u"_MES_"_s + table);
        }
    }
    QStringList lines;
    for (int i = 0; i < names.Count(); ++i) {
        QStringList values;
        ReadFieldValues(u"SELECT COUNT(*) FROM "_s + WDO_SQLTableName(names[i]), &values, true);
        if (values.isEmpty())
            continue;
        lines.append(u'[' + names[i] + u']');
        lines.append(u"COUNT ="_s + values.first());
    }
    QString text;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    TMD5Digest digest;
    MD5OfText(text, digest);
    return MD5DigestToHex(digest);
}

bool TPJO_Database::BorlexGUIDSOK(TPJO_Database& sourceDB, TWClass_CopyGUIDsDiffs* diffs,
                                  const QString& projectID)
{
    bool result = true;
    const auto compare = [&](const QString& table) {
        auto own = TW_Borlex::CreateRoot<TWClass_Table>();
        auto source = TW_Borlex::CreateRoot<TWClass_Table>();
        ReadFullTableContent(table, *own, TReadTableContentOption::rtcoo_ExpandStructure, QString());
        sourceDB.ReadFullTableContent(table, *source, TReadTableContentOption::rtcoo_ExpandStructure,
                                      projectID.isEmpty() ? QString() : sourceDB.GetSQLPrjID(projectID));
        return own->BorlexGUIDSOK(*source, diffs);
    };
    const TWClass_TableStructure* manager = DatabaseStructures()->TableStructureByDescriptor(u"PRJMGR"_s);
    if (manager && manager->FieldDefs()->HasField(u"BORLEXGUID"_s))
        result = compare(u"LOCPRMGR"_s);
    const TWClass_TableStructures* structures = DatabaseOTD()->TableStructures();
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TWClass_TableStructure* structure = structures->Structure(i);
        const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
        if (!description || description->Tab_Type() != 1 ||
            !structure->FieldDefs()->HasField(u"BORLEXGUID"_s) ||
            !sourceDB.DatabaseOTD()->TableStructureByDescriptor(description->Tab_Desc()))
            continue;
        // Both read under this database's table-set prefix.
        if (!compare(WDO_GetPrefixTabName(u"LOC_"_s + description->Tab_Desc())))
            result = false;
    }
    return result;
}

double TPJO_Database::DELMO_GetHoehe(double x, double y, QString& errorMessage)
{
    errorMessage.clear();
    const QString sql = DelmoStatement(u"DELMOGetHoehe"_s, x, y);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    double result = -2001;
    if (ReadUnstructuredTableData(sql, *table, {}) > 0 && table->TableData()->RecordCount() > 0)
        result = RoundTo(Ext_StrToFloatStrict(table->TableData()->Record(0)->GetValue(0)), -2);
    if (result < -2000) {
        // Texts 9149 to 9154 name the codes -2001 to -2006; a code between them has no text.
        uint16_t codeText = 0;
        if (result < -2006)
            codeText = 2893;
        else if (result == std::floor(result))
            codeText = static_cast<uint16_t>(9149 + static_cast<int>(-2001 - result));
        errorMessage =
            LocalizedStringColon(2787) + Ext_FloatToStrDot(result) + u": "_s + LocalizedString(codeText);
    }
    return result;
}

void TPJO_Database::DELMO_GetGemarkung(double x, double y, QString& result)
{
    result.clear();
    const QString sql = DelmoStatement(u"DELMOGetGemarkung"_s, x, y);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    if (ReadUnstructuredTableData(sql, *table, {}) == 0 || table->TableData()->RecordCount() == 0)
        throw EBorlexError::CreateRes(9137);
    result = table->TableData()->Record(0)->GetValue(0);
}
