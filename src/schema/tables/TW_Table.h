#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_TableData;
class TWClass_TableStructure;

// An in-memory table: its own copy of a table structure bound to an ordered list of records.
// Field index N of every record belongs to field definition N of the table's structure.
class TWClass_Table : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Table)

    enum : uint8_t
    {
        PropTableStructure = 1,
        PropTableData = 2,
        PropTableClassData = 3,
    };

    void InitProperties() override;

    TWClass_TableStructure* TableStructure() const;
    TWClass_TableData* TableData() const;
    int32_t RecordCount() const;
    QString Descriptor() const;
};
