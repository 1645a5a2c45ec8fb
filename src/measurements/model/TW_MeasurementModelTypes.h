#pragma once

// The registration of an investigation type (TMesPointRegType: location object, filter or
// measuring point, sample) is the one of the object types' variables.
#include "schema/objecttypes/TW_ObjectTypeVars.h"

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
