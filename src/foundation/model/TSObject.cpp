/*
 * Maps the numeric ids of old streams to the factories that create their objects. Classes must be
 * registered before a stream naming their id is read.
 */
#include "foundation/model/TSObject.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TSReader.h"

#include <vector>

namespace TSObjectDetail {

struct LegacyEntry
{
    QString ClassName;
    TSObjectFactory Factory;
    int16_t Id;
};

std::vector<LegacyEntry>& Registry()
{
    // Created by the first call, so classes can register during static initialisation in whatever
    // order the files run.
    static std::vector<LegacyEntry> entries;
    return entries;
}

const LegacyEntry* Find(int16_t id)
{
    for (const LegacyEntry& entry : Registry()) {
        if (entry.Id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace TSObjectDetail

void TSObject::Load(TSReader&)
{
}

void RegisterLegacyStreamClass(const QString& className, TSObjectFactory factory, int16_t id)
{
    // Keeps ids unique, so a lookup has one possible answer; a second registration throws and
    // leaves the first in place.
    if (TSObjectDetail::Find(id))
        throw EBorlexError::CreateResFmt(3209, {className});
    TSObjectDetail::Registry().push_back({className, factory, id});
}

void UnregisterLegacyStreamClass(int16_t id)
{
    auto& entries = TSObjectDetail::Registry();
    // An unknown id removes nothing and is no error.
    std::erase_if(entries, [id](const TSObjectDetail::LegacyEntry& e) { return e.Id == id; });
}

TSObjectFactory FindLegacyStreamClass(int16_t id)
{
    const TSObjectDetail::LegacyEntry* entry = TSObjectDetail::Find(id);
    return entry ? entry->Factory : nullptr;
}

TSObjectFactory GetLegacyStreamClass(int16_t id)
{
    TSObjectFactory factory = FindLegacyStreamClass(id);
    // For callers that cannot go on without the class; FindLegacyStreamClass returns null instead.
    if (!factory)
        throw EBorlexError::CreateResFmt(3208, {QString::number(id)});
    return factory;
}
