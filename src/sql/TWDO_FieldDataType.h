#pragma once

#include <cstdint>

// The data type of a database column as the connection reports it (the physical type of a field
// entry). The connection finds it from what the driver knows of the column: the declared type on
// SQLite, the type OID on PostgreSQL, the type id on MySQL and the SQL type on ODBC; Qt's own
// value types alone cannot tell SMALLINT or DATE columns of SQLite from text. Not stored.
enum TWDO_FieldDataType : int32_t
{
    wdft_Unknown,
    // String kinds.
    wdft_String,
    wdft_Memo,
    wdft_FmtMemo,
    wdft_FixedChar,
    wdft_WideString,
    wdft_OraClob,
    wdft_FixedWideChar,
    wdft_WideMemo,
    // Integer kinds.
    wdft_Smallint,
    wdft_Integer,
    wdft_Word,
    wdft_AutoInc,
    wdft_Largeint,
    wdft_LongWord,
    wdft_Shortint,
    // Float kinds.
    wdft_Float,
    wdft_Currency,
    wdft_BCD,
    wdft_FMTBcd,
    // Date kinds.
    wdft_Date,
    wdft_Time,
    wdft_DateTime,
    wdft_TimeStamp,
    // Others.
    wdft_Boolean,
    wdft_Blob,
    wdft_Bytes,
};

constexpr bool WDO_IsStringKind(int32_t type)
{
    return type >= wdft_String && type <= wdft_WideMemo;
}

constexpr bool WDO_IsMemoKind(int32_t type)
{
    return type == wdft_Memo || type == wdft_FmtMemo || type == wdft_WideMemo;
}

constexpr bool WDO_IsIntegerKind(int32_t type)
{
    return type >= wdft_Smallint && type <= wdft_Shortint;
}

constexpr bool WDO_IsFloatKind(int32_t type)
{
    return type >= wdft_Float && type <= wdft_FMTBcd;
}

constexpr bool WDO_IsDateKind(int32_t type)
{
    return type >= wdft_Date && type <= wdft_TimeStamp;
}
