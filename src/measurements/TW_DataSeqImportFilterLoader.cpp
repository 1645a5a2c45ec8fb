/*
 * Owns one process-wide set of filter definitions, which loading replaces, freeing drops and the
 * accessor lends out without passing on ownership.
 */
#include "measurements/TW_DataSeqImportFilterLoader.h"

#include "measurements/TW_DataSeqImportFiltersDefs.h"

#include <memory>

namespace TWDataSeqImportFilterLoaderDetail {

std::unique_ptr<TWClass_DataSeqImportFiltersDefs>& Current()
{
    static std::unique_ptr<TWClass_DataSeqImportFiltersDefs> definitions;
    return definitions;
}

} // namespace TWDataSeqImportFilterLoaderDetail

void LoadDataSeqImportFilters(const QString& systemLibraryFolder)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    definitions->LoadFromFolder(systemLibraryFolder);
    // The new set is filled before it replaces the old one, which is freed here; pointers fetched
    // earlier from DataSeqImportFilters end with it.
    TWDataSeqImportFilterLoaderDetail::Current() = std::move(definitions);
}

void FreeDataSeqImportFilters()
{
    TWDataSeqImportFilterLoaderDetail::Current().reset();
}

TWClass_DataSeqImportFiltersDefs* DataSeqImportFilters()
{
    return TWDataSeqImportFilterLoaderDetail::Current().get();
}
