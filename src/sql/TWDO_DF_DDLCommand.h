#pragma once

#include "sql/TWDO_DF_TabDef.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <cstdint>

// What a DDL command does with its table.
enum TDDLAction : uint8_t
{
    tddl_unknown,
    tddl_Exists,
    tddl_Check,
    tddl_CheckOrCreate,
    tddl_Create,
    tddl_Delete,
    tddl_DropFields,
    tddl_AddField,
    tddl_ModifyField,
};

// Set bit = ordinal. ctopt_RemoveFieldPrjID and ctopt_CallFromLTPCreator are passed by callers
// and change nothing in the execution.
enum class TCheckTableOption : uint32_t
{
    ctopt_ExpandStructure = 1u << 0,
    ctopt_AllowAlternateOrder = 1u << 1,
    ctopt_RemoveFieldPrjID = 1u << 2,
    ctopt_CallFromLTPCreator = 1u << 3,
    ctopt_RaiseException = 1u << 4,
    ctopt_DetectDateTimeFields = 1u << 5,
    ctopt_AppendExtendedFields = 1u << 6,
};
Q_DECLARE_FLAGS(TCheckTableOptions, TCheckTableOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCheckTableOptions)

// One schema operation on a table: whether it exists, checking its columns against TabDef,
// creating, dropping, dropping, adding or changing fields. TabExists and StrCheckOK tell the
// caller what was reached; a check fills in the physical type and position of every entry. The
// caller creates, fills and frees it.
class TWDO_DF_DDLCommand
{
public:
    TWDO_DF_DDLCommand() = default;
    TWDO_DF_DDLCommand(const TWDO_DF_DDLCommand&) = delete;
    TWDO_DF_DDLCommand& operator=(const TWDO_DF_DDLCommand&) = delete;

    TDDLAction DDLAction = tddl_unknown;
    QString TableName;
    TWDO_DF_TabDef TabDef;
    // Fields that may follow the definition's own (extension fields).
    TWDO_DF_TabDef TabDefExt;
    TCheckTableOptions CommandOptions = TCheckTableOption::ctopt_RaiseException;
    // One field list per combination index.
    QStringList CombinationIndexDefs;
    bool TabExists = false;
    bool StrCheckOK = false;
};
