#include "StandInRegistry.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_ClassTable.h"
#include "foundation/model/TW_MetaClass.h"

#include <QString>

void RegisterWithStandIns(TW_ClassRegistry& registry, const std::set<uint16_t>& standInNumbers)
{
    for (std::size_t i = 0; i < BorlexClassTableSize; ++i) {
        const TW_ClassTableEntry& row = BorlexClassTable[i];
        if (registry.IsRegistered(row.Number))
            continue;
        const QString name = QString::fromLatin1(row.Name);
        const TW_MetaClass* built = TW_MetaClass::FindBuiltClass(name);
        if (built && !standInNumbers.contains(row.Number))
            registry.RegisterBorlexClass(*built, row.Number);
        else
            registry.RegisterStandIn(name, row.Number);
    }
}
