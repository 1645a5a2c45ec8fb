#pragma once

#include <QString>

class TSVO_SEPFltrs;

// The SEP import and export filters of the system library ("IMEXFLTR.SYS", a file of the older
// generation's stream format, kept as it was read). A missing file leaves no filter set; a damaged
// one raises the loader's error (1630 under 1686) and leaves the set as it was.
void LoadImportExportFilters(const QString& systemLibraryFolder);
void FreeImportExportFilters();
// The set loaded last; none before a load or when the folder held no file.
const TSVO_SEPFltrs* SystemSEPFilters();

inline constexpr char16_t ImportExportFiltersFileName[] = u"IMEXFLTR.SYS";
