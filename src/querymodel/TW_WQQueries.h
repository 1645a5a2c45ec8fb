#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

class TWClass_WQSingleQueries;

// The query part of a query: its single queries, whose results are united, and the sequence
// queries that filter the result one after the other.
class TWClass_WQQueries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQQueries)

    void InitProperties() override;
    int32_t ClassChangeMsg() const override { return 305; }

    TWClass_WQSingleQueries* SingleQueries() const;
    TWQ_SingleQueriesSort SortType() const { return static_cast<TWQ_SingleQueriesSort>(GetPVByte(2)); }
    void SetSortType(TWQ_SingleQueriesSort value) { SetPVByte(2, WQOrdinal(value)); }
    bool ExecuteSequence() const { return GetPVBoolean(3); }
    void SetExecuteSequence(bool value) { SetPVBoolean(3, value); }
    TWClass_WQSingleQueries* SequenceQueries() const;
};
