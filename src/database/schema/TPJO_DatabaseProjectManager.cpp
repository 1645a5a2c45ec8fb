// The project manager of a project database: the table LOCPRMGR, project ids, project rows and the
// project list as each user has chosen to see it.

#include "database/schema/TPJO_Database.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_ReadCommandSet.h"
#include "sql/TWDO_RowSource.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace TPJODatabaseProjectManagerDetail {

using O = TCheckTableOption;

// Name of the table that the checks, inserts, updates and deletes below work on. The project list
// may be read from another source, which PRJMAN_CheckProjectListSource picks, so reading and
// writing need not meet in the same table.
const QString& ManagerTable()
{
    static const QString name = u"LOCPRMGR"_s;
    return name;
}

const QString& RegistryKey()
{
    static const QString key = u"Database\\"_s;
    return key;
}

// A per-user setting of the database; the default when the settings cannot be read.
int32_t SettingInteger(const QString& databaseName, const QString& name, int32_t defaultValue)
{
    try {
        return ExtReg_ReadInteger(RegistryKey(), databaseName, name, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

// A setting that cannot be read comes back as an empty string, the same as one that was not set.
// Callers read empty as "no condition" or "no definition" and cannot tell the two cases apart.
QString SettingString(const QString& databaseName, const QString& name)
{
    try {
        return ExtReg_ReadString(RegistryKey(), databaseName, name, QString());
    } catch (const std::exception&) {
        return QString();
    }
}

// A copy of the built-in structure PRJMGR.
std::unique_ptr<TWClass_TableStructure> SystemManagerStructure()
{
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    // Callers add fields to the structure and pass its field list on to be expanded, so they work
    // on a copy and leave the shared built-in definition as it is.
    structure->AssignClass(SystemStructures().GetSystemStructure(u"PRJMGR"_s));
    return structure;
}

// Adds the field without looking whether it is there already; PRJMAN_Prepare asks HasField first
// when it works on a plain copy of PRJMGR.
void AppendGUIDField(TWClass_TableStructure& structure)
{
    TWClass_FieldDef* field = structure.FieldDefs()->AddTextFieldDef(u"BORLEXGUID"_s, 38, QString());
    field->SetHasIndex(true);
    structure.FieldDefs()->SetFieldCnt();
}

// The order is a contract. PRJMAN_PrepareProjectParams stores its seven extended values in this
// same sequence, PRJMAN_GetTableData reads them back by these names, and ExtInfo1 to ExtInfo7 in a
// node text count along it. A name moved here without the others shifts values into the wrong
// places.
const QStringList& ExtendedFieldNames()
{
    static const QStringList names = {u"PRJ_REPORT"_s, u"PRJ_TITLE"_s,  u"PRJ_CLIENT"_s, u"PRJ_GEOPOS"_s,
                                      u"PRJ_CWCLNT"_s, u"PRJ_CWCONT"_s, u"PRJ_CWLTP"_s};
    return names;
}

// The field of PRJMGR at a position of the order setting: 0, 1, 2, 5, 6; others count as 1.
qsizetype OrderPosition(int32_t setting)
{
    switch (setting) {
    case 0:
    case 2:
    case 5:
    case 6:
        return setting;
    default:
        return 1;
    }
}

} // namespace TPJODatabaseProjectManagerDetail

using namespace TPJODatabaseProjectManagerDetail;

// Decides whether projects carry the seven extended fields. Three things must hold together: the
// database has no unique location id, its dictionary registration exists and lists W1GEOZON, and
// the configuration switches the dialog on. The answer is worked out anew at each call, and table
// layout, required inputs and list reading all depend on it.
bool TPJO_Database::ZERUVEProjectManager() const
{
    if (UniqueLocationID())
        return false;
    const TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    return registration && registration->HasRegistrationItem(u"W1GEOZON"_s) &&
           BorlexConfigDatabase().GeotechnicalProjectDialog;
}

// Succeeds at once when PRJMGR is registered; otherwise checks the existing table against the
// built-in structure and registers the result. A failed check is reported as false and not raised,
// which PRJMAN_Prepare takes as the sign to create the table.
bool TPJO_Database::PRJMAN_CheckProjectManager()
{
    if (DatabaseStructures()->TableStructureByDescriptor(u"PRJMGR"_s))
        return true;
    try {
        std::unique_ptr<TWClass_TableStructure> structure = SystemManagerStructure();
        CheckTableInDB(ManagerTable(), tddl_Check, *structure->FieldDefs(),
                       O::ctopt_ExpandStructure | O::ctopt_AllowAlternateOrder, QString());
        // The first check has to come before this step, because the extended columns are added to
        // a table that must already exist. Afterwards the structure holds more fields than were
        // checked, hence the second check with the same options.
        if (ZERUVEProjectManager()) {
            PRJMAN_CheckUpdateKorvaFields(*structure);
            CheckTableInDB(ManagerTable(), tddl_Check, *structure->FieldDefs(),
                           O::ctopt_ExpandStructure | O::ctopt_AllowAlternateOrder, QString());
        }
        TWDO_DF_TabDef tabDef;
        structure->FieldDefs()->AssignToDFTabDef(tabDef);
        // Registration comes last. An error in a step before it leaves PRJMGR unregistered, so the
        // next call runs the checks again instead of taking the early return.
        RegisterStructure(*structure, tabDef, false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Extends both sides together: the field list in memory and the columns of the table. PRJ_GEOPOS
// alone tells whether this was done before; when it is present, the other six extended columns are
// not looked at.
void TPJO_Database::PRJMAN_CheckUpdateKorvaFields(TWClass_TableStructure& structure)
{
    TWClass_FieldDefs& fields = *structure.FieldDefs();
    if (fields.HasField(u"PRJ_GEOPOS"_s))
        return;
    fields.ExtendPrMgr_ZeruvE();
    for (const QString& name : ExtendedFieldNames())
        AlterTableAddField(ManagerTable(), fields, name);
}

// Makes sure the manager table exists and PRJMGR is registered. Unlike PRJMAN_CheckProjectManager,
// which it tries first, it creates the table when needed and raises a chained error when that
// fails.
void TPJO_Database::PRJMAN_Prepare()
{
    if (PRJMAN_CheckProjectManager())
        return;
    try {
        std::unique_ptr<TWClass_TableStructure> structure = SystemManagerStructure();
        bool created = false;
        if (ZERUVEProjectManager()) {
            structure->FieldDefs()->ExtendPrMgr_ZeruvE();
            AppendGUIDField(*structure);
            // The extended layout is tried first, and a failure here is not final: the plain
            // layout below gets its turn. The structure already carries the extra fields by then,
            // so the handler replaces it with a fresh copy; otherwise the second attempt would ask
            // for the same columns again.
            try {
                CheckTableInDB(ManagerTable(), tddl_Create, *structure->FieldDefs(), O::ctopt_ExpandStructure,
                               QString());
                created = true;
            } catch (const std::exception&) {
                structure = SystemManagerStructure();
            }
        }
        if (!created) {
            if (!structure->FieldDefs()->HasField(u"BORLEXGUID"_s))
                AppendGUIDField(*structure);
            CheckTableInDB(ManagerTable(), tddl_Create, *structure->FieldDefs(),
                           O::ctopt_ExpandStructure | O::ctopt_AllowAlternateOrder, QString());
        }
        TWDO_DF_TabDef tabDef;
        structure->FieldDefs()->AssignToDFTabDef(tabDef);
        RegisterStructure(*structure, tabDef, false);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 1, 1984);
    }
}

// Names the table or view to read projects from; an empty result means there is no project list.
// The order of the tests matters: a database with a unique location id or an agency list is ruled
// out before the configured source is even read.
QString TPJO_Database::PRJMAN_CheckProjectListSource()
{
    // The agency's own project list (<prefix>_MIRD_PRJ) is no project register: the databases
    // tree reads it for its project nodes.
    if (UniqueLocationID() || MIRDProjectManager())
        return QString();
    QString source = ProjectListDataSource();
    const bool configured = !source.isEmpty();
    // Without a configured source the manager's own table is used. The word NULL, in any case,
    // switches the list off: "null" and "NULL" both give an empty source and no message.
    if (!configured)
        source = ManagerTable();
    else if (source.compare(u"NULL"_s, Qt::CaseInsensitive) == 0)
        return QString();
    // Once PRJMGR is registered, the source is returned without asking the database whether it
    // exists, which spares a query on each later read of the list.
    if (DatabaseStructures()->TableStructureByDescriptor(u"PRJMGR"_s))
        return source;
    if (TableInDBExists(source)) {
        // Prepares LOCPRMGR whatever the source is called, since PRJMAN_Prepare works on
        // ManagerTable(). With a configured source the structure registered here describes the
        // rows that are then read from that other source.
        PRJMAN_Prepare();
        return source;
    }
    // Only a source that somebody configured is worth a message. A missing LOCPRMGR, used as the
    // default, gives an empty result silently.
    if (configured) {
        // Shown, not raised: the database opens without a project list.
        const EBorlexError error = EBorlexError::CreateList(
            {LocalizedStringFmt(1882, {source, DatabaseName()}), LocalizedString(1879),
             LocalizedStringFmt(2829, {u"ProjectListDataSource"_s})});
        ApplicationShowException(error);
    }
    return QString();
}

QString TPJO_Database::PRJMAN_GeneratePrjID()
{
    return PRJMAN_GeneratePrjID(QDateTime::currentDateTime());
}

// Builds a six-character id from the clock in base 35, using the digits 0 to 9 and A to Y. Two
// calls within the same second give the same id, so uniqueness is not settled here;
// PRJMAN_PrjIdExist looks an id up in the table. An invalid time or one before 2005 gives a fixed
// id.
QString TPJO_Database::PRJMAN_GeneratePrjID(const QDateTime& now)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXY";
    // The seconds as the wall clock counts them from 1 January 2005 00:00: in summer the clock is
    // an hour ahead of the time that went by, and the id follows the clock.
    if (!now.isValid())
        return u"030164"_s;
    const qint64 seconds = QDate(2005, 1, 1).daysTo(now.date()) * 86400 + QTime(0, 0).secsTo(now.time());
    if (seconds < 0)
        return u"030164"_s;
    QString id;
    qint64 n = seconds;
    // Digits are appended lowest first, so the id reads backwards. 71 seconds after the start: 71
    // % 35 = 1, then 71 / 35 = 2, which gives "12" and, once filled up, "120000". The do loop lets
    // zero seconds yield one digit, and so "000000".
    do {
        id += QChar(Digits[n % 35]);
        n /= 35;
    } while (n > 0);
    // As the highest digit stands last, the zeros added on the right are leading zeros in value
    // and do not make two different times alike. Six digits cover 35^6 = 1,838,265,625 seconds,
    // about 58 years; from then on the cut drops the highest digit.
    return id.left(6).leftJustified(6, u'0');
}

// Accepts exactly six characters from A to Z and 0 to 9. Lower case is refused, not converted:
// "AB12CD" passes, "ab12cd" does not. Z is accepted although PRJMAN_GeneratePrjID does not produce
// it. Ids that the list reader filled up with question marks fail as well.
bool TPJO_Database::PRJMAN_ValidPrjID(const QString& projectID)
{
    if (projectID.size() != 6)
        return false;
    for (const QChar c : projectID) {
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

// Gives its answer by raising: a normal return means that the read worked and found no row with
// this id. An id in use and a failed read both end in an exception.
void TPJO_Database::PRJMAN_PrjIdExist(const QString& projectID)
{
    try {
        QStringList values;
        ReadFieldValues(WDO_CreateSimpleSelect(ManagerTable(), false, u"PRJ_ID"_s,
                                               u"PRJ_ID = "_s + QuotedValue(projectID), QString()),
                        &values, true);
        if (!values.isEmpty())
            throw EBorlexError::CreateResFmt(1986, {projectID});
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1987, -1, {ManagerTable()});
    }
}

// Checks the input and fills params as it goes, so after a false result params may hold some new
// values beside old ones; only a true result makes it usable. The reason for a refusal is in
// errorMessage. The string parameters run in nearly the reverse order of the stored values, and as
// they share one type, the compiler will not notice two swapped arguments.
bool TPJO_Database::PRJMAN_PrepareProjectParams(TWClass_ProjectParams& params, const QString& projectID,
                                                QString& errorMessage, bool imperialUnits,
                                                const QString& cwLTP, const QString& cwContractor,
                                                const QString& cwClient, const QString& geoPosition,
                                                const QString& client, const QString& title,
                                                const QString& report, const QString& alias,
                                                const QString& author, const QString& name)
{
    errorMessage.clear();
    const QString id = projectID.isEmpty() ? PRJMAN_GeneratePrjID() : projectID;
    if (!PRJMAN_ValidPrjID(id)) {
        errorMessage = LocalizedString(2005);
        return false;
    }
    params.SetPrjID(id);
    const bool extended = ZERUVEProjectManager();
    // Blanks are trimmed for the test only. A name of spaces is refused, but an accepted name is
    // stored exactly as given, and the same goes for the author.
    if (Ext_TrimBlanks(name).isEmpty()) {
        errorMessage = LocalizedString(extended ? 5296 : 2007);
        return false;
    }
    params.SetPrjName(name);
    if (Ext_TrimBlanks(author).isEmpty()) {
        errorMessage = LocalizedString(2008);
        return false;
    }
    params.SetPrjAuthor(author);
    if (extended && Ext_TrimBlanks(cwLTP).isEmpty()) {
        errorMessage = LocalizedString(9339);
        return false;
    }
    params.SetPrjAlias(alias);
    params.SetPrjOptions(0);
    params.SetCreateObjectImperialUnit(imperialUnits);
    params.SetPrjCreateDate(Ext_NowDateTime());
    params.SetPrjDatabaseName(DatabaseName());
    params.SetPrjGUID(Ext_NewGUIDString());
    TWClass_StringList* enhanced = params.EnhancedProjectParams();
    // Emptied first, so that a params object used a second time does not collect the extended
    // values twice. Without the extended manager the list stays empty and
    // PRJMAN_HandleProjectParams writes none of them.
    enhanced->FreeAll();
    if (extended) {
        for (const QString& value : {report, title, client, geoPosition, cwClient, cwContractor, cwLTP})
            enhanced->AddString(value);
    }
    return true;
}

// Turns the project into one record of PRJMGR and runs the given action on LOCPRMGR with PRJ_ID as
// the key field. If no table object can be made for PRJMGR, it returns without doing anything.
void TPJO_Database::PRJMAN_HandleProjectParams(TExeCmdAction action, const TWClass_ProjectParams& params)
{
    std::unique_ptr<TWClass_Table> table = CreateTableFromDatabaseStr(u"PRJMGR"_s);
    if (!table)
        return;
    const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    TWClass_Record* record = table->TableData()->AppendRecord();
    const auto set = [&](const QString& name, const QString& value) {
        const qsizetype index = fields.FindFieldIndex(name);
        // A field the structure does not know is skipped, so the same code serves manager tables
        // with and without the optional columns.
        if (index >= 0)
            record->SetValue(index, value);
    };
    set(u"PRJ_ID"_s, params.PrjID());
    // A delete needs the key alone; the other values are left unset in the record.
    if (action != tecmd_delete) {
        set(u"PRJ_NAME"_s, params.PrjName());
        set(u"PRJ_ALIAS"_s, params.PrjAlias());
        set(u"PRJ_TYPE"_s, u"P"_s);
        set(u"PRJ_OPT"_s, QString::number(params.PrjOptions()));
        set(u"PRJ_USER"_s, params.PrjAuthor());
        set(u"PRJ_DATE"_s, Ext_DateToStrDMY(params.PrjCreateDate()));
        set(u"PRJ_PATH"_s, params.PrjDatabaseName());
        set(u"BORLEXGUID"_s, params.PrjGUID());
        const TWClass_StringList* enhanced = params.EnhancedProjectParams();
        const qsizetype pathField = fields.FindFieldIndex(u"PRJ_PATH"_s);
        if (enhanced && enhanced->Count() > 0 && pathField >= 0) {
            qsizetype next = 0;
            // The extended values go by position, not by name: they fill the fields after PRJ_PATH
            // in turn, stepping over BORLEXGUID. With PRJ_PATH at 7 and BORLEXGUID at 8, the first
            // value lands in field 9. The loop ends when either the fields or the values run out,
            // so the field order must match the order in which the values were added.
            for (qsizetype i = pathField + 1; i < fields.Count() && next < enhanced->Count(); ++i) {
                if (fields.GetFieldName(i).compare(u"BORLEXGUID"_s, Qt::CaseInsensitive) == 0)
                    continue;
                record->SetValue(i, enhanced->GetString(next++));
            }
        }
    }
    try {
        IDCMD_RecordActionExecute(action, record, ManagerTable(), u"PRJ_ID"_s, fields, -1, false);
    } catch (const std::exception& e) {
        // A failed insert is wrapped in an error that names the table; errors of other actions
        // pass on unchanged.
        if (action != tecmd_insert)
            throw;
        RaiseChainedErrorRes(e, 2, 2685, -1, {WDO_GetOwnerTabName(ManagerTable())});
    }
}

void TPJO_Database::PRJMAN_ReadProjectList(TWClass_ProjectList& list, bool ignoreDatabaseProperty,
                                           bool ignoreWhere)
{
    if (!ignoreDatabaseProperty) {
        // Stays true when the setting cannot be read, so a settings error does not hide the
        // projects.
        bool show = true;
        try {
            show = ExtReg_ReadBool(RegistryKey(), DatabaseName(), u"ShowProjectList"_s, true);
        } catch (const std::exception&) {
        }
        if (!show)
            return;
    }
    BeginBusyCursor();
    struct TBusyEnd
    {
        // Ends the busy cursor on each way out, also when PRJMAN_GetTableData raises.
        ~TBusyEnd() { EndBusyCursor(); }
    } busyEnd;
    PRJMAN_GetTableData(list, ignoreWhere);
}

void TPJO_Database::PRJMAN_GetTableData(TWClass_ProjectList& list, bool ignoreWhere)
{
    // Must run before the structure is looked up below, because it may be the call that registers
    // PRJMGR.
    const QString source = PRJMAN_CheckProjectListSource();
    if (source.isEmpty())
        return;
    const TWClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(u"PRJMGR"_s);
    if (!structure)
        return;
    const TWClass_FieldDefs& fields = *structure->FieldDefs();
    const qsizetype orderPosition = OrderPosition(RegGetPrjOrder());
    // The position is capped at the last field: setting 5 on a structure of four fields orders by
    // field 3.
    const QString orderField = fields.GetFieldName(std::min(orderPosition, fields.Count() - 1));
    const QString condition = ignoreWhere ? QString() : RegGetPrjWhere();
    const auto fieldIndex = [&fields](const QString& name) { return fields.FindFieldIndex(name); };
    const qsizetype idField = fieldIndex(u"PRJ_ID"_s);
    const qsizetype nameField = fieldIndex(u"PRJ_NAME"_s);
    const qsizetype aliasField = fieldIndex(u"PRJ_ALIAS"_s);
    const qsizetype optField = fieldIndex(u"PRJ_OPT"_s);
    const qsizetype userField = fieldIndex(u"PRJ_USER"_s);
    const qsizetype dateField = fieldIndex(u"PRJ_DATE"_s);
    const qsizetype pathField = fieldIndex(u"PRJ_PATH"_s);
    const qsizetype guidField = fieldIndex(u"BORLEXGUID"_s);
    const bool extended = ZERUVEProjectManager();
    // The extended values by their fields' indexes, found once for all rows.
    QList<qsizetype> extendedFields;
    if (extended) {
        // A name missing from the structure is kept as a negative index and later reads as an
        // empty string. That holds the positions of the values after it, on which ExtInfo1 and its
        // followers rely.
        for (const QString& field : ExtendedFieldNames())
            extendedFields.append(fieldIndex(field));
    } else if (pathField >= 0) {
        for (qsizetype i = pathField + 1; i < fields.Count(); ++i)
            if (i != guidField)
                extendedFields.append(i);
    }
    // The projects listed already, by their ids in capitals: a row of one of them is left out.
    QSet<QString> listed;
    for (const auto& item : list.Items())
        if (const auto* params = dynamic_cast<const TWClass_ProjectParams*>(item.get()))
            listed.insert(params->PrjID().toUpper());
    // One row of the list, its values by the indexes of the structure's fields.
    const auto takeRow = [&](const auto& value) {
        const QString id = Ext_TrimBlanks(value(idField)).toUpper().rightJustified(6, u'?');
        if (listed.contains(id))
            return;
        qint64 storedOptions = 0;
        if (!Ext_TryStrToInt64(Ext_TrimBlanks(value(optField)), storedOptions))
            storedOptions = 0;
        const int32_t options = UserRights()->CheckProjectOptions(id, static_cast<int32_t>(storedOptions));
        // The hidden test uses the options as the user rights adjusted them, not the stored ones,
        // so the two calls must keep this order. A hidden row leaves before its id is noted in
        // listed.
        if (UserRights()->CheckProjectHidden(id, options))
            return;
        auto* params = list.AddClassToCollection<TWClass_ProjectParams>();
        listed.insert(id);
        // Read by ascending creation date, listed newest first.
        if (orderPosition == 6)
            list.MoveItem(list.Count() - 1, 0);
        params->SetPrjID(id);
        params->SetPrjOptions(static_cast<uint32_t>(options));
        const QString name = value(nameField);
        params->SetPrjName(name.isEmpty() ? u"???"_s : name);
        params->SetPrjAlias(value(aliasField));
        params->SetPrjAuthor(value(userField));
        double date = 0;
        if (!Ext_TryStrToDateTimeDMY(Ext_TrimBlanks(value(dateField)), date))
            date = 0;
        params->SetPrjCreateDate(date);
        params->SetPrjGUID(value(guidField));
        params->SetPrjDatabaseName(DatabaseName());
        TWClass_StringList* enhanced = params->EnhancedProjectParams();
        try {
            for (const qsizetype field : extendedFields)
                enhanced->AddString(value(field));
        } catch (const std::exception&) {
            // The extended values of the row stay incomplete.
        }
    };
    // The project manager's own table with the columns its structure knows, every one found in the
    // table, and no condition: the columns are named in the select, so the statement is kept and its
    // rows read straight from the library's. A configured source, a condition or a column of a
    // name of its own reads every column of the table as the structure places them.
    if (PRJMAN_ReadsNamedColumns(source, condition, fields)) {
        QString columns;
        TWDO_DF_ReadCommandSet set;
        TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
        // Column i of the select is field i of the structure, so the indexes found above fit the
        // rows read here without any mapping. The field pointer is used unchecked because
        // PRJMAN_ReadsNamedColumns has just refused structures with a null field.
        for (qsizetype i = 0; i < fields.Count(); ++i) {
            const TWClass_FieldDef* field = fields.FieldDef(i);
            if (i > 0)
                columns += u',';
            columns += field->Field_Name();
            command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(
                field->Field_Name(), field->FieldTypeType(), field->Field_Len(), field->Field_Opt(),
                field->PhysicalDataType, field->PhysicalIndex));
        }
        command.SQLCmd.SQLCmd = WDO_CreateSimpleSelect(source, false, columns, QString(), orderField);
        command.RecIDField = -1;
        command.ReadColumns = static_cast<int32_t>(command.TabDef.Count());
        // The rows join the list when the read is through: a read that fails leaves it as it was.
        QList<QStringList> rows;
        // The reader holds rows by reference and copies each value to a string, so nothing in the
        // list depends on the reader's buffers after the call.
        command.ValueReader = [&](int32_t, const TWDO_ReadValue* values, int32_t count) {
            QStringList& row = rows.emplace_back();
            row.reserve(count);
            for (int32_t i = 0; i < count; ++i)
                row.append(values[i].ToString());
        };
        WDO_ReadCommandSet(set);
        for (const QStringList& row : std::as_const(rows))
            takeRow([&row](qsizetype index) { return index >= 0 ? row.value(index) : QString(); });
        return;
    }
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->AssignClass(structure);
    try {
        // The condition is the administrator's own SQL and is used as it stands.
        ReadTableContent(WDO_CreateSimpleSelect(source, false, u"*"_s, condition, orderField), *table,
                         TReadTableContentOption::rtcoo_AllowAlternateOrder);
    } catch (const std::exception& e) {
        if (condition.isEmpty())
            throw;
        // With a condition set, the error is wrapped in a message of its own; without one, the
        // original error goes on unchanged.
        RaiseChainedErrorRes(e, 1, 2808);
    }
    const TWClass_TableData* data = table->TableData();
    for (qsizetype row = 0; row < data->RecordCount(); ++row) {
        const TWClass_Record* record = data->Record(row);
        takeRow([record](qsizetype index) { return index >= 0 ? record->GetValue(index) : QString(); });
    }
}

// Decides between the two ways of reading. The names go into the select as they are, without
// quoting, so one column outside the known set is enough to send the read to the general path. An
// empty field list is refused too, as it would give a select without columns.
bool TPJO_Database::PRJMAN_ReadsNamedColumns(const QString& source, const QString& condition,
                                             const TWClass_FieldDefs& fields) const
{
    if (!condition.isEmpty() || source.compare(ManagerTable(), Qt::CaseInsensitive) != 0 || fields.Count() == 0)
        return false;
    // The names the program gives the manager's columns: each is a plain word of SQL.
    static const QSet<QString> known = [] {
        QSet<QString> names{u"BORLEXGUID"_s};
        const TWClass_FieldDefs& system = *SystemStructures().GetSystemStructure(u"PRJMGR"_s)->FieldDefs();
        for (qsizetype i = 0; i < system.Count(); ++i)
            names.insert(system.GetFieldName(i).toUpper());
        for (const QString& name : ExtendedFieldNames())
            names.insert(name);
        return names;
    }();
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        const TWClass_FieldDef* field = fields.FieldDef(i);
        // Compared in capitals, because the set is kept in capitals: a column called "Prj_Id"
        // counts as PRJ_ID.
        if (!field || field->PhysicalIndex < 0 || !known.contains(field->Field_Name().toUpper()))
            return false;
    }
    return true;
}

int32_t TPJO_Database::RegGetPrjOrder() const
{
    return SettingInteger(DatabaseName(), u"ProjectListOrder"_s, 1);
}

int32_t TPJO_Database::RegGetPrjVis() const
{
    return SettingInteger(DatabaseName(), u"ProjectListVisual"_s, 1);
}

// An SQL condition taken into the select as written. When it is empty, all rows are asked for, and
// the faster read with named columns becomes possible.
QString TPJO_Database::RegGetPrjWhere() const
{
    return SettingString(DatabaseName(), u"ProjectListWhere"_s);
}

QString TPJO_Database::RegGetPrjVisDef() const
{
    return SettingString(DatabaseName(), u"VisualDefinition"_s);
}

// Text of a project's node. A definition, when set, decides alone; the simple choice from
// RegGetPrjVis counts only without one. There, 0, 2, 5 and 6 pick id, alias, author and date, and
// any other number gives the name.
QString TPJO_Database::GetWOMNodeText(const TWClass_ProjectParams& params) const
{
    const QString date = Ext_DateToStrDMY(params.PrjCreateDate());
    const QString definition = RegGetPrjVisDef();
    if (definition.isEmpty()) {
        switch (RegGetPrjVis()) {
        case 0:
            return params.PrjID();
        case 2:
            return params.PrjAlias();
        case 5:
            return params.PrjAuthor();
        case 6:
            return date;
        default:
            return params.PrjName();
        }
    }
    QString text = definition;
    text.replace(LocalizedString(2050), params.PrjID());
    text.replace(LocalizedString(2052), params.PrjAlias());
    text.replace(LocalizedString(2051), params.PrjName());
    text.replace(LocalizedString(2053), date);
    text.replace(LocalizedString(2810), params.PrjAuthor());
    const TWClass_StringList* enhanced = params.EnhancedProjectParams();
    // Counts down because "ExtInfo1" is also the beginning of "ExtInfo10". Going up, "ExtInfo10"
    // would turn into the first value followed by a 0. The numbers start at 1, so ExtInfo1 is
    // entry 0 of the list, and a number beyond the list is replaced by nothing.
    for (int i = 10; i >= 1; --i) {
        const QString value = enhanced && i <= enhanced->Count() ? enhanced->GetString(i - 1) : QString();
        text.replace(u"ExtInfo"_s + QString::number(i), value);
    }
    return text;
}
