#pragma once

class TSObject;
class TW_Borlex;

// Fills current data-sequence import filter definitions (TWClass_DataSeqImportFiltersDefs) from a
// legacy TSVO_SONFltrs: one import series for each of the first ColNumb entries, at most 16. Another
// root or target is a damaged file (1631).
void ConvertLegacyDataSeqImportFilters(TSObject& root, TW_Borlex& target);
