// The least forms of the sample and filter look-ups the location object's own families need:
// finding a sample or filter by its INVID.
#include "objects/TW_BorlexObject.h"

#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

namespace TWBorlexObjectNeighboursDetail {

// The record of the table whose INVID field holds exactly the INVID.
bool FindByINVID(const TWClass_Table* table, qsizetype invidField, const QString& invid,
                 TWClass_Record*& record, TWClass_TableStructure*& structure)
{
    record = nullptr;
    structure = table ? table->TableStructure() : nullptr;
    if (!table || !structure)
        return false;
    const qsizetype index = table->TableData()->FindRecordIndexByFieldValue(invidField, invid);
    record = index >= 0 ? table->GetRecord(static_cast<int32_t>(index)) : nullptr;
    return record != nullptr;
}

} // namespace TWBorlexObjectNeighboursDetail

bool TWClass_BorlexObject::SAMPLES_FindSampleByInvID(const QString& invid, TWClass_Record*& record,
                                                     TWClass_TableStructure*& structure) const
{
    return TWBorlexObjectNeighboursDetail::FindByINVID(TABLES_FindTableByType(9), 2, invid, record,
                                                       structure);
}

bool TWClass_BorlexObject::WELL_FindFilterByInvID(const QString& invid, TWClass_Record*& record,
                                                  TWClass_TableStructure*& structure) const
{
    if (const TWClass_Table* filters = TABLES_FindTableByType(8))
        return TWBorlexObjectNeighboursDetail::FindByINVID(filters, 2, invid, record, structure);
    return TWBorlexObjectNeighboursDetail::FindByINVID(TABLES_FindTableByType(31), 3, invid, record,
                                                       structure);
}
