#pragma once

// The registration of an investigation type (TMesPointRegType: location object, filter or
// measuring point, sample) is the one of the object types' variables.
#include "schema/objecttypes/TW_ObjectTypeVars.h"

#include <QFlags>

#include <cstdint>

// The role of a measurement description: the system's own (from "INVDEF.SYS") or that of a
// database, whose parameter-definition table may carry the detail field (enhanced).
enum TMESDescriptionType : uint8_t
{
    mesdest_NotDefined = 0,
    mesdest_System = 1,
    mesdest_DBDefault = 2,
    mesdest_DBEnhanced = 3,
};

// Which fields a field list of a data type holds besides its parameters.
enum TDataTypeFieldListType : uint8_t
{
    dtfltp_CompleteTable = 0,
    dtfltp_DatabaseTable = 1,
    dtfltp_UserParameters = 2,
    dtfltp_ParametersOnly = 3,
};

// The database tables of a data type: the sample table of the small data model and the value,
// text and date tables.
enum TDataTypeTableType : uint8_t
{
    dttt_tab01 = 0,
    dttt_val = 1,
    dttt_txt = 2,
    dttt_dat = 3,
};

enum TMESDataModelConversion : uint8_t
{
    mdmc_toLDM = 0,
    mdmc_toSDM = 1,
};

// The fields of a database's data type relations table (system structure DATRELAT), by index.
// One row describes the root of a complex, one of its data type groups or one sub data type.
enum TDatRelatField : uint8_t
{
    datrel_RELATIONID = 0,
    datrel_PARENTID = 1,
    datrel_SORTID = 2,
    datrel_RELAT_TYP = 3,
    datrel_RELAT_NAME = 4,
    datrel_DAT_TYPE = 5,
    datrel_BORLEXGUID = 6,
};

// RELAT_TYP of a relation row.
enum TDatRelatType : uint8_t
{
    datrelt_RootDataType = 1,
    datrelt_DataTypeGroup = 2,
    datrelt_SubDataType = 3,
};

// What the data type lists of the user interface hold: with datatlopt_ComplexDataTypes the sub
// data types too, with datatlopt_AddImage "111" and a tab in front of every entry.
enum class TDataTypeListOption : uint32_t
{
    datatlopt_ComplexDataTypes = 1u << 0,
    datatlopt_AddImage = 1u << 1,
};
Q_DECLARE_FLAGS(TDataTypeListOptions, TDataTypeListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDataTypeListOptions)
