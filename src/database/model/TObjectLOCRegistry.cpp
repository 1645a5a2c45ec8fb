/*
 * Resets a registry record by assigning a new one, so the header's initialisers alone define the
 * empty state.
 */
#include "database/model/TObjectLOCRegistry.h"

void ClearObjectRegistryRecord(TObjectLOCRegistry& record)
{
    record = TObjectLOCRegistry();
}
