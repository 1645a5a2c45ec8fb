#pragma once

#include <cstdint>
#include <span>

// The schema of the built-in system tables as constant rows. Databases exchanged between
// installations are built from these rows, so every value in them is fixed.

// One system table: its descriptor, the display name used when it has no text number (a German
// or English literal, empty for none) and the text number of its display name (0 for none).
struct TSysTableDef
{
    const char16_t* TAB_DESC;
    const char16_t* TAB_NAME;
    uint16_t RESID;
};

// One column of a system table. The rows of a table stand together in column order; the counter
// is the stored one, which does not always follow the position.
struct TSysFldDef
{
    const char16_t* TAB_DESC;
    const char16_t* FIELD_NAME;
    char16_t FIELD_TYPE;
    uint8_t FIELD_LEN;
    uint8_t FIELD_DEC;
    uint8_t FIELD_CNT;
    uint32_t FIELD_OPT;
    uint16_t FIELD_ResID; // text number of the long name, 0 for an empty long name
    const char16_t* FIELD_DIC;
    const char16_t* FIELD_GRP;
    const char16_t* FIELD_UNIT;
    const char16_t* FIELD_FMT;
    const char16_t* FIELD_DEF;
};

// The 78 system tables in their fixed order.
std::span<const TSysTableDef> SystemTableDefs();
// The 412 columns of all system tables, table by table.
std::span<const TSysFldDef> SystemFieldDefs();
