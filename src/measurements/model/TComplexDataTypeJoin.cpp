/*
 * Creates the joined record's table structure on demand and keeps it for later calls; the join
 * object owns it.
 */
#include "measurements/model/TComplexDataTypeJoin.h"

#include "schema/tables/TW_TableStructure.h"

TComplexDataTypeJoin::TComplexDataTypeJoin() = default;

// Defined here because destroying the unique_ptr needs the complete TWClass_TableStructure, which
// the header only declares.
TComplexDataTypeJoin::~TComplexDataTypeJoin() = default;

TWClass_TableStructure* TComplexDataTypeJoin::ComplexStructure()
{
    if (!FComplexStructure)
        FComplexStructure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    return FComplexStructure.get();
}
