/*
 * Rebuilds the import filter definitions from the legacy filter list, one current filter for each
 * legacy entry, replacing the filters the target held before.
 */
#include "import/legacy/convert/TLegacyFilterConverter.h"

#include "foundation/model/TSReader.h"
#include "import/legacy/TLegacyImportFilters.h"
#include "import/legacy/TLegacyRead.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"

#include <algorithm>

void ConvertLegacyDataSeqImportFilters(TSObject& root, TW_Borlex& target)
{
    auto* legacy = LegacyCastOrBad<TSVO_SONFltrs>(root);
    auto* defs = LegacyCastOrBad<TWClass_DataSeqImportFiltersDefs>(target);
    // Works on the target itself and not on a copy, so the filters it held are gone from here on.
    defs->Filters()->FreeAll();
    for (int i = 0; i < legacy->Count(); ++i) {
        const auto* old = legacy->AtAs<TSVO_SONFltr>(i);
        if (!old)
            continue;
        TWClass_DataSeqImportFilter* filter = defs->Filters()->AddFilter(old->Descriptor, old->DisplayName);
        filter->SetOptions(static_cast<uint32_t>(old->Options));
        filter->SetIsUniPlot(old->IsUniPlot);
        filter->SetDepthColumn(old->DepthNumb);
        filter->SetDataStart(old->ColOffset);
        filter->SetDecimalDelimiter(QString(QChar::fromLatin1(old->DecChar)));
        filter->SetReduction(old->DefRedukF);
        // This count bounds the reads of SeriesName and DecV below: 20 gives 16, a negative count
        // gives no series.
        const int series = std::clamp<int>(old->ColNumb, 0, 16);
        filter->SetSeriesCount(series);
        for (int s = 0; s < series; ++s) {
            filter->SetSeriesName(s, old->SeriesName[s]);
            // Clamped before the narrowing cast, so 300 gives 255 and -1 gives 0.
            filter->SetSeriesDecimals(s, static_cast<uint8_t>(std::clamp<int>(old->DecV[s], 0, 255)));
        }
    }
}
