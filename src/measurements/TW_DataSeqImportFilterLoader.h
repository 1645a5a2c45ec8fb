#pragma once

#include <QString>

class TWClass_DataSeqImportFiltersDefs;

// The process-wide data-sequence import filters, read from "SONIFLTR.SYS" of the system library
// folder when the system library loads; a missing or unreadable file gives the default filters,
// so the load never fails.
void LoadDataSeqImportFilters(const QString& systemLibraryFolder);
void FreeDataSeqImportFilters();
// None before LoadDataSeqImportFilters.
TWClass_DataSeqImportFiltersDefs* DataSeqImportFilters();
