/*
 * Lists, creates, fills and deletes the agency's projects. Listing and reading go through the
 * database's own project list and object view, while writing goes to PROJEKTE and PROJ_AUF. The
 * two field lists serve twice, for checking or creating these tables and for the in-memory tables
 * whose records are inserted. A working list is read with ReadObjects, extended with AddObject,
 * using the number ObjectAufID finds, and written back as a whole by ApplyObjects. Neither
 * ApplyObjects nor Delete looks at a project's option, so the caller has to ask Editable first.
 */
#include "agency/projects/TMIRDProjects.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_ExecuteCommand.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace TMIRDProjectsDetail {

const QString ProjectTable = u"PROJEKTE"_s;
const QString ObjectTable = u"PROJ_AUF"_s;
constexpr uint16_t TextNameMissing = 11790;
constexpr uint16_t TextError = 2787;
constexpr uint16_t TextNotInList = 1636;
constexpr uint16_t TextInputControl = 1635;

} // namespace TMIRDProjectsDetail

TMIRDProjects::TMIRDProjects(TPJO_Database& database) : FDatabase(database) {}

TMIRDProjects::~TMIRDProjects() = default;

// A project numbered 9999 with 0 in the column still gets 1, while 10000 with 0 gets 0 and is
// editable. FirstProjectNumber lies just above this limit, so the numbers NextProjectNumber gives
// out follow their column.
int32_t TMIRDProjects::OptionValue(int32_t number, int32_t fourthColumn)
{
    return number > 9999 ? fourthColumn : 1;
}

// Create sets its values by these field names, so renaming a field here means changing it there as
// well.
void TMIRDProjects::ProjectFields(TWClass_FieldDefs& fields)
{
    fields.AddField(u"PNR"_s, u"N"_s, 0, 5);
    fields.AddField(u"PBEZ"_s, u"C"_s, 0, 78);
    fields.AddField(u"DATUM"_s, u"D"_s, 0, 10);
    fields.AddField(u"ANZAHL"_s, u"N"_s, 0, 5);
    fields.AddField(u"FB_FIS"_s, u"C"_s, 0, 2);
    fields.AddField(u"VERANTW"_s, u"C"_s, 0, 20);
    fields.AddField(u"QUERY"_s, u"C"_s, 0, 30);
    fields.AddField(u"INHALT"_s, u"C"_s, 0, 254);
    fields.AddField(u"PRAR_PROFILART"_s, u"C"_s, 0, 3);
    fields.AddField(u"AUTOR"_s, u"C"_s, 0, 20);
    fields.AddField(u"ERFDAT_IP"_s, u"D"_s, 0, 10);
    fields.AddField(u"INST_IP"_s, u"C"_s, 0, 4);
    // Gives IPPAR_PARAM1 to IPPAR_PARAM5, the names Create builds again from its index plus one.
    for (int i = 1; i <= 5; ++i)
        fields.AddField(u"IPPAR_PARAM"_s + QString::number(i), u"N"_s, 0, 5);
}

// The order matters: ApplyObjects writes the project number to field 0 and the investigation
// number to field 1 by position.
void TMIRDProjects::ObjectFields(TWClass_FieldDefs& fields)
{
    fields.AddSmallFieldDef(u"PROJ_PNR"_s, QString());
    fields.AddLongFieldDef(u"AUF_ID_NR"_s, QString());
}

QString TMIRDProjects::ObjectOwner() const
{
    return FDatabase.WDO_GetObjOwner();
}

// Owner names are compared without regard to case. Create uses the answer to decide whether
// entered parameters are checked and stored or ignored.
bool TMIRDProjects::ParametersAllowed() const
{
    return ObjectOwner().compare(FDatabase.SysQueryOwner(), Qt::CaseInsensitive) == 0;
}

QString TMIRDProjects::ParameterTable() const
{
    return FDatabase.OneTableSetPrefix() + u"_PROFILPARAM_SHORT"_s;
}

QString TMIRDProjects::ObjectView() const
{
    return FDatabase.OneTableSetPrefix() + u"_MIRD_PRJLOC"_s;
}

QList<TMIRDProjectEntry> TMIRDProjects::ListProjects()
{
    // The list's own columns follow the two named ones: its fourth is the project's option.
    const QString list = FDatabase.WDO_SQLTableName(FDatabase.MIRDProjectManagerName());
    // The owner is compared in upper case on both sides, and rows of ALLUSERS are listed for
    // everyone. L.* brings the list's columns in their table order, so the option depends on that
    // order.
    const QList<QStringList> rows = FDatabase.WDO_ReadBoundRows(
        u"SELECT PNR, PBEZ, L.* FROM "_s + list + u" L WHERE UPPER(DB_USER) IN (UPPER(?), 'ALLUSERS') ORDER BY PBEZ"_s,
        {ObjectOwner()});
    QList<TMIRDProjectEntry> result;
    for (const QStringList& row : rows) {
        TMIRDProjectEntry entry;
        // Numbers arrive as text and are read as double first, so a form such as "10000.0" is
        // accepted too; empty text gives 0.
        entry.Number = static_cast<int32_t>(row.value(0).toDouble());
        entry.Name = Ext_TrimRightBlanks(row.value(1));
        // Index 5 of the row: two named columns come first, then the list's own, whose fourth is
        // at offset 3.
        entry.Option = OptionValue(entry.Number, static_cast<int32_t>(row.value(2 + 3).toDouble()));
        result.append(entry);
    }
    return result;
}

// The in-memory table only carries the field definitions; no record is written. Create does not
// call this method, so PROJEKTE has to be checked before the first project is created.
void TMIRDProjects::CheckProjectTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ProjectFields(*table->TableStructure()->FieldDefs());
    FDatabase.CheckTableInDB(TMIRDProjectsDetail::ProjectTable, tddl_CheckOrCreate,
                             *table->TableStructure()->FieldDefs(), {}, QString());
}

void TMIRDProjects::CheckObjectTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ObjectFields(*table->TableStructure()->FieldDefs());
    FDatabase.CheckTableInDB(TMIRDProjectsDetail::ObjectTable, tddl_CheckOrCreate,
                             *table->TableStructure()->FieldDefs(), {}, QString());
}

// With 731 as the highest number the result is 10000, with 10041 it is 10042. The number is not
// reserved by this call; Create therefore asks for it inside its claim on the table.
int32_t TMIRDProjects::NextProjectNumber()
{
    return std::max(FDatabase.GetFreeID(TMIRDProjectsDetail::ProjectTable, u"PNR"_s), FirstProjectNumber);
}

// All checks come before the first write, and a refusal returns at once with Number still 0. The
// record is completed except for its number before the table is claimed, which keeps the claim
// down to reading the number and inserting.
TMIRDCreateResult TMIRDProjects::Create(const TMIRDProjectInput& input, const TWClass_Dictionary* institutions,
                                        const TWClass_Dictionary* parameters)
{
    using namespace TMIRDProjectsDetail;
    TMIRDCreateResult result;
    const auto refuse = [&result](TMIRDProjectField field, const QString& message, const QString& caption) {
        result.Refused = field;
        result.Message = message;
        result.Caption = caption;
        return result;
    };
    const QString name = Ext_TrimRightBlanks(input.Name);
    if (name.isEmpty())
        return refuse(TMIRDProjectField::Name, LocalizedString(TextNameMissing), LocalizedString(TextError));
    const QString notInList = LocalizedString(TextNotInList) + u'.';
    // The code whose long text is the entry; false when the entry is none of them.
    const auto codeOf = [](const TWClass_Dictionary* dictionary, const QString& entry, QString& code) {
        // An empty entry is valid and gives an empty code. A missing dictionary therefore refuses
        // only entries that contain text.
        code.clear();
        if (entry.isEmpty())
            return true;
        return dictionary && dictionary->SEARCH_CodeStringByDefaultLong(entry, code);
    };
    QString institution;
    if (!codeOf(institutions, input.Institution, institution))
        return refuse(TMIRDProjectField::Institution, notInList, LocalizedString(TextInputControl));
    // Starts as five empty codes, which are stored unchanged where parameters are not allowed;
    // whatever the input holds is then ignored without a refusal.
    QStringList parameterCodes(5);
    if (ParametersAllowed()) {
        for (int i = 0; i < 5; ++i) {
            // A list with fewer than five entries is fine, as value(i) gives an empty text beyond
            // its end. The refused field is counted on from Parameter1, so index 2 points at
            // Parameter3; the enum's five parameters must stay consecutive.
            if (!codeOf(parameters, input.Parameters.value(i), parameterCodes[i]))
                return refuse(static_cast<TMIRDProjectField>(static_cast<int>(TMIRDProjectField::Parameter1) + i),
                              notInList, LocalizedString(TextInputControl));
        }
    }

    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ProjectFields(*table->TableStructure()->FieldDefs());
    TWClass_Record& record = *table->AppendRecord();
    record.SetValue(u"PBEZ"_s, name);
    record.SetValue(u"DATUM"_s, QDate::currentDate().toString(u"dd.MM.yyyy"_s));
    record.SetValue(u"FB_FIS"_s, u"GE"_s);
    record.SetValue(u"VERANTW"_s, ObjectOwner());
    record.SetValue(u"INHALT"_s, input.Content);
    record.SetValue(u"AUTOR"_s, Ext_TrimRightBlanks(input.Author));
    // An invalid date leaves the field unset, whereas DATUM above always receives the current day.
    if (input.Date.isValid())
        record.SetValue(u"ERFDAT_IP"_s, input.Date.toString(u"dd.MM.yyyy"_s));
    record.SetValue(u"INST_IP"_s, institution);
    for (int i = 0; i < 5; ++i)
        record.SetValue(u"IPPAR_PARAM"_s + QString::number(i + 1), parameterCodes[i]);
    // The number is read and taken in one claim, so that two creators never share it.
    FDatabase.WDO_RunClaimingTable(ProjectTable, u"PNR"_s, [&] {
        result.Number = NextProjectNumber();
        record.SetValue(u"PNR"_s, QString::number(result.Number));
        FDatabase.InsertTableData(ProjectTable, *table, true);
    });
    return result;
}

QList<TMIRDProjectObject> TMIRDProjects::ReadObjects(int32_t number)
{
    const QString view = FDatabase.WDO_SQLTableName(ObjectView());
    const QList<QStringList> rows = FDatabase.WDO_ReadBoundRows(
        u"SELECT PRJ_ID, LOCID, LONGNAME, AUF_ID_NR FROM "_s + view + u" WHERE PNR = ? ORDER BY LONGNAME"_s,
        {number});
    QList<TMIRDProjectObject> result;
    // The selected columns stand in the order of the members of TMIRDProjectObject, which is
    // filled by position; change both together.
    for (const QStringList& row : rows)
        result.append({row.value(0), static_cast<int32_t>(row.value(1).toDouble()), row.value(2),
                       static_cast<int32_t>(row.value(3).toDouble())});
    return result;
}

bool TMIRDProjects::AddObject(QList<TMIRDProjectObject>& list, const TMIRDProjectObject& object)
{
    // PROJ_AUF refers to an object by its investigation number alone, so one without a number
    // could not be stored.
    if (object.AufID == 0)
        return false;
    for (const TMIRDProjectObject& listed : list) {
        if (listed.ProjectID == object.ProjectID && listed.ObjectID == object.ObjectID)
            return false;
    }
    list.append(object);
    return true;
}

// Loads the object into a temporary one just to read this field. A registered database without a
// physical one gives 0, which AddObject then turns down.
int32_t TMIRDProjects::ObjectAufID(TWClass_Database& database, const QString& projectID, int32_t objectID)
{
    TPJO_Database* physical = database.WDODatabase();
    if (!physical)
        return 0;
    TObjectDatabaseAccess access(*physical, &database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, projectID, objectID);
    return object->GENDATA_GetFieldContentInteger(u"AUF_ID"_s);
}

// Opens no transaction itself; ApplyObjects and Delete call it inside theirs, so that the deletion
// stands or falls with the rest of the work.
void TMIRDProjects::DeleteRows(const QString& tableName, const QString& keyField, int32_t number)
{
    TWDO_DF_ExecuteCommandSet set;
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd = u"DELETE FROM "_s + FDatabase.WDO_SQLTableName(tableName) + u" WHERE "_s +
                             FDatabase.WDO_QuoteName(keyField) + u" = :P0"_s;
    // The value is passed as a typed field, not as text: the definition has to be in place before
    // the record is appended, since the number is set at position 0 of that definition.
    command->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(keyField, brlxft_Long, 0, 0, WDO_PhysDataTypeUnknown, 0));
    command->AppendRecord()->SetIntValue(0, number);
    set.Add(std::move(command));
    FDatabase.WDO_ExecuteCommandSet(set);
}

void TMIRDProjects::ApplyObjects(int32_t number, const QList<TMIRDProjectObject>& list)
{
    // Comes before the transaction, so that the deletion finds its table even when no project has
    // had objects yet.
    CheckObjectTable();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ObjectFields(*table->TableStructure()->FieldDefs());
    for (const TMIRDProjectObject& object : list) {
        TWClass_Record& record = *table->AppendRecord();
        record.SetValue(0, QString::number(number));
        record.SetValue(1, QString::number(object.AufID));
    }
    // Replaces the rows instead of comparing them: with three stored rows and a list of two, three
    // are deleted and two inserted. An empty list just removes the project's rows. If the
    // insertion fails, the unit brings the old rows back.
    FDatabase.WDO_RunInTransaction([&] {
        DeleteRows(TMIRDProjectsDetail::ObjectTable, u"PROJ_PNR"_s, number);
        if (!list.isEmpty())
            FDatabase.InsertTableData(TMIRDProjectsDetail::ObjectTable, *table, true);
    });
}

// The object table is checked here as well, because a project may be deleted before any object was
// ever assigned and the first deletion needs the table.
void TMIRDProjects::Delete(int32_t number)
{
    CheckObjectTable();
    FDatabase.WDO_RunInTransaction([&] {
        DeleteRows(TMIRDProjectsDetail::ObjectTable, u"PROJ_PNR"_s, number);
        DeleteRows(TMIRDProjectsDetail::ProjectTable, u"PNR"_s, number);
    });
}
