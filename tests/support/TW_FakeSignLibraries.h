#pragma once

#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QString>

#include <cstdint>
#include <vector>

// A sign registry of tests: the sign types it knows, by sign library (empty: any library) and
// sign number; every other sign has type 0. The libraries it is asked to load are kept.
class TW_FakeSignLibraries : public IBorlexSignLibraries
{
public:
    struct TSignType
    {
        QString SignTable;
        int32_t Number = 0;
        int32_t Type = 0;
    };
    std::vector<TSignType> SignTypes;
    mutable std::vector<QString> LoadedSignLibs;

    void LoadSignLib(const QString& name, bool ignoreException) override;
    int32_t GetSignTypeByNumber(const QString& signTable, int32_t number) const override;
};
