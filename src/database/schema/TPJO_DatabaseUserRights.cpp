// The rights of the database user read from SYS_RIGHTS and what they change in the database.

#include "database/schema/TPJO_Database.h"

#include "database/schema/TPJO_DatabaseHooks.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/objecttypes/TW_UserRight.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

using namespace Qt::StringLiterals;

namespace TPJODatabaseUserRightsDetail {

// Appends one right per row; the columns are used by position.
qsizetype AppendRights(TWClass_UserRights& rights, const TWClass_Table& rows)
{
    // The order of the columns in SYS_RIGHTS matters, since the rows are read with "*": id, user,
    // kind, option, value, description, selector. The returned count tells the loader whether a
    // user has rows at all.
    const TWClass_TableData* data = rows.TableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TWClass_Record* row = data->Record(i);
        auto* right = rights.AddClassToCollection<TWClass_UserRight>();
        right->SetId(Ext_StrToIntOrZero(row->GetValue(0)));
        right->SetUser(row->GetValue(1));
        right->SetRightKind(Ext_StrToIntOrZero(row->GetValue(2)));
        right->SetOpt(Ext_StrToIntOrZero(row->GetValue(3)));
        right->SetValue(row->GetValue(4));
        right->SetDescription(row->GetValue(5));
        right->SetSelector(row->GetValue(6));
    }
    return data->RecordCount();
}

// A right of the type names the command (-1 names none).
bool HasMethodRight(const TWClass_UserRights& rights, int32_t type, int32_t methodNumber)
{
    // Without this test a right whose value reads as -1 would match a command that has no number.
    if (methodNumber == -1)
        return false;
    for (qsizetype i = 0; i < rights.RightCount(); ++i) {
        const TWClass_UserRight* right = rights.Right(i);
        if (right && right->RightKind() == type && right->ValueAsInteger() == methodNumber)
            return true;
    }
    return false;
}

} // namespace TPJODatabaseUserRightsDetail

using namespace TPJODatabaseUserRightsDetail;

// Rebuilds the list from nothing, so rights of an earlier load never linger. The flag is reset
// before the early returns and stays false on each of them.
void TPJO_Database::USERRIGHTS_LoadFromDatabase(bool emptyDatabase)
{
    TWClass_UserRights& rights = *UserRights();
    rights.FreeAll();
    rights.DatabaseHasUserConfigEntries = false;
    if (emptyDatabase)
        return;
    const QString table = WDO_GetPrefixTabName(u"SYS_RIGHTS"_s);
    // A database without the table is no error here; USERRIGHTS_CheckDBConfig decides whether
    // rights are required.
    if (!TableInDBExists(table))
        return;
    const auto readRows = [&](const QString& user) {
        auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
        ReadUnstructuredTableData(table, u"*"_s, u"DB_USER = "_s + QuotedValue(user), u"RIGHT_ID"_s, false,
                                  *rows, {});
        return AppendRights(rights, *rows);
    };
    // The rows for ALLUSERS come first and their count is ignored: two such rows and none for the
    // owner still leave DatabaseHasUserConfigEntries false.
    readRows(u"ALLUSERS"_s);
    const QString owner = WDO_GetObjOwner();
    if (!owner.isEmpty())
        rights.DatabaseHasUserConfigEntries = readRows(owner) > 0;
}

// Applies the loaded rights, so USERRIGHTS_LoadFromDatabase has to run first.
void TPJO_Database::USERRIGHTS_CheckDBConfig()
{
    const TWClass_UserRights& rights = *UserRights();
    for (qsizetype i = 0; i < rights.RightCount(); ++i) {
        const TWClass_UserRight* right = rights.Right(i);
        if (!right)
            continue;
        // Kind 5 carries a status flag and kind 6 the source of the project list. Rights are
        // applied in load order, so the owner's entries follow those of ALLUSERS.
        if (right->RightKind() == 5)
            SetStatusFlag(right->ValueAsInteger());
        else if (right->RightKind() == 6)
            SetProjectListDataSource(right->Value());
    }
    // Rights that apply to ALLUSERS do not satisfy this test; the owner needs at least one row of
    // its own.
    if (NeedUserRights() && !rights.DatabaseHasUserConfigEntries) {
        const QString paragraph = u"\r\n\r\n"_s;
        throw EBorlexError::Create(3612,
                                   LocalizedStringFmt(3612, {DatabaseName(), WDO_GetObjOwner()}) + paragraph +
                                       LocalizedString(2909),
                                   EC_Unknown);
    }
}

bool TPJO_Database::USERRIGHTS_IsHiddenMethod(int32_t methodNumber) const
{
    // Rights of kind 8 hide a command, with its number held in the value.
    return HasMethodRight(*UserRights(), 8, methodNumber);
}

bool TPJO_Database::USERRIGHTS_IsUserMethod(int32_t methodNumber) const
{
    // Kind 9 works like kind 8 but marks user commands.
    return HasMethodRight(*UserRights(), 9, methodNumber);
}

QString TPJO_Database::USERRIGHTS_GetLabParams() const
{
    return UserRights()->GetValByTyp(10);
}

void TPJO_Database::USERRIGHTS_SetDataTypeOptions()
{
    // Passes the rights on to the measurement side, so they must be loaded by then.
    IBorlexDatabaseMeasurementDescription::Current().USERRIGHTS_SetDataTypeOptions(DatabaseINV(),
                                                                                   *UserRights());
}
