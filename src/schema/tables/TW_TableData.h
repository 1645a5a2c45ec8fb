#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Record;

// The ordered records of one in-memory table.
class TWClass_TableData : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableData)

    void InitProperties() override;

    // None for an index outside the list.
    TWClass_Record* Record(qsizetype index) const;
    TWClass_Record* AppendRecord();
};
