#pragma once

#include <QFlags>

#include <cstdint>

// How measurement records are written (bit = ordinal of the set).
enum TMESSaveOption : uint32_t
{
    // A whole table: every record gets a new sample number from a reserved block and its register
    // row.
    msop_NewSMPID = 1u << 0,
    // One record inserted: it keeps its sample number.
    msop_KeepSMPID = 1u << 1,
    // One record updated: the register row stays as it is.
    msop_WithOutMESREGUpdate = 1u << 2,
};
Q_DECLARE_FLAGS(TMESSaveOptions, TMESSaveOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMESSaveOptions)

// How a data type is added to a database.
enum TMESAddDataTypeOption : uint32_t
{
    // The sample table of a data type of the small model is tried first; when it cannot be made
    // the user may switch the data type to the large model.
    madtop_AskLDM = 1u << 0,
};
Q_DECLARE_FLAGS(TMESAddDataTypeOptions, TMESAddDataTypeOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMESAddDataTypeOptions)
