#pragma once

#include <cstdint>
#include <memory>

class TWClass_TableStructure;

// The run-time state of one data type while the records of a complex are joined: whether it takes
// part, and where its fields lie in the joined record. The join operations of the description fill
// it; the loaded measurement data read it.
class TComplexDataTypeJoin
{
public:
    TComplexDataTypeJoin();
    ~TComplexDataTypeJoin();
    TComplexDataTypeJoin(const TComplexDataTypeJoin&) = delete;
    TComplexDataTypeJoin& operator=(const TComplexDataTypeJoin&) = delete;

    bool Selected = false;
    bool HasSelectedSubs = false;
    // The table structure of the joined complex record, made empty on first use.
    TWClass_TableStructure* ComplexStructure();
    int32_t DataTypeStart = -1;
    int32_t DataTypeEnd = -1;
    int32_t DataTypeSMPID = -1;
    int32_t DataTypeParentSMPID = -1;

private:
    std::unique_ptr<TWClass_TableStructure> FComplexStructure;
};
