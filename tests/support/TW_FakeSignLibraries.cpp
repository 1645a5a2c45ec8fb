/*
 * Keeps the names of the requested libraries and looks up sign types in the test's list.
 */
#include "TW_FakeSignLibraries.h"

void TW_FakeSignLibraries::LoadSignLib(const QString& name, bool /*ignoreException*/)
{
    LoadedSignLibs.push_back(name);
}

int32_t TW_FakeSignLibraries::GetSignTypeByNumber(const QString& signTable, int32_t number) const
{
    // The first match wins, so an entry with an empty SignTable hides later ones with the same
    // number.
    for (const TSignType& sign : SignTypes) {
        if (sign.Number == number &&
            (sign.SignTable.isEmpty() || sign.SignTable.compare(signTable, Qt::CaseInsensitive) == 0))
            return sign.Type;
    }
    return 0;
}
