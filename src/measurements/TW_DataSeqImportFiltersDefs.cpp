/*
 * Loads, repairs and saves the program's set of import filters. LoadFromFolder either reads the
 * file and then calls ReplaceSpecialFilters, or falls back to SetDefaultFilters, which ends in the
 * same call, so both ways lead to the same fixed special filters. SaveToFolder writes the list
 * back in its present order. The filters are a child object reached through Filters, which
 * InitProperties must have created before the other methods run.
 */
#include "measurements/TW_DataSeqImportFiltersDefs.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportSerie.h"
#include "measurements/TW_DataSeqImportSeries.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DataSeqImportFiltersDefs, TW_Borlex)

namespace TWDataSeqImportFiltersDefsDetail {

constexpr uint16_t TextUserFormat = 5928;
constexpr uint16_t TextUniPlot = 9140;
constexpr uint16_t TextRost = 9090;
constexpr uint8_t DefaultFilterDecimals = 3;

// An empty folder stays empty, so that the file name is then used alone and does not become a path
// from the root: "lib" gives "lib/", "" gives "".
QString WithSlash(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString UserFormatName()
{
    return LocalizedString(TextUserFormat) + u"..."_s;
}

void AddDefaultFilter(TWClass_DataSeqImportFilters& filters, const QString& descriptor, const QString& name,
                      std::initializer_list<uint16_t> seriesTexts)
{
    TWClass_DataSeqImportFilter* filter = filters.AddFilter(descriptor, name);
    for (uint16_t text : seriesTexts) {
        // The series come in the order of the text numbers given, which is the column order of the
        // filter. Setting the name here replaces the one the series got when it was added.
        TWClass_DataSeqImportSerie* serie = filter->ImportSeries()->AddSerie();
        serie->SetSeriesName(LocalizedString(text));
        serie->SetDecimals(DefaultFilterDecimals);
    }
}

} // namespace TWDataSeqImportFiltersDefsDetail

void TWClass_DataSeqImportFiltersDefs::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DataSeqImportFilters>(PropFilters);
}

TSTMIdf TWClass_DataSeqImportFiltersDefs::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return TSTMIdf::Make(u"Borlex-SONFLT"_s, 1, 1);
}

void TWClass_DataSeqImportFiltersDefs::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    int16_t oldClassId = 0;
    const TSTMIdf idf = GetStmIdf(oldClassId);
    const TSTMVersion version = stream.CheckStream(idf);
    // The version read from the header chooses the reader. The hand-over fills this object itself,
    // so the normal reading must not follow on the same stream.
    if (TW_LegacyHandOver::IsLegacy(idf.STM_ID, version)) {
        TW_LegacyHandOver::Load(idf.STM_ID, version, stream, *this);
        return;
    }
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

TWClass_DataSeqImportFilters* TWClass_DataSeqImportFiltersDefs::Filters() const
{
    return ChildAs<TWClass_DataSeqImportFilters>(PropFilters);
}

bool TWClass_DataSeqImportFiltersDefs::LoadFromFolder(const QString& folder)
{
    const QString fileName = Ext_FindSystemLibraryFile(TWDataSeqImportFiltersDefsDetail::WithSlash(folder),
                                                       QString::fromUtf16(FileName));
    if (!fileName.isEmpty()) {
        try {
            // Files of the oldest format are converted through the legacy hand-over; files without
            // the header are refused by the header check like any damaged file.
            LoadBorlexClassFromFile(fileName, true);
            // The file may hold other texts, settings or duplicates for the special filters, so
            // they are rebuilt after each successful read.
            ReplaceSpecialFilters();
            return true;
        } catch (const std::exception&) {
        }
    }
    // Reached when no file was found and when reading raised a std::exception. Whatever a broken
    // read left in the list is dropped there before the defaults are added.
    SetDefaultFilters();
    return false;
}

void TWClass_DataSeqImportFiltersDefs::SaveToFolder(const QString& folder)
{
    const QString path = TWDataSeqImportFiltersDefsDetail::WithSlash(folder);
    QString fileName = Ext_FindSystemLibraryFile(path, QString::fromUtf16(FileName));
    // An existing file is written under the spelling it already has, so a case-sensitive file
    // system does not get a second file beside it.
    if (fileName.isEmpty())
        fileName = path + QString::fromUtf16(FileName);
    // The sort numbers must follow the list before it is written, since filters may have been
    // added or removed meanwhile.
    Filters()->SetSortIDsByOrder();
    SaveBorlexClassToFile(fileName);
}

void TWClass_DataSeqImportFiltersDefs::SetDefaultFilters()
{
    using namespace TWDataSeqImportFiltersDefsDetail;
    TWClass_DataSeqImportFilters* filters = Filters();
    filters->FreeAll();
    AddDefaultFilter(*filters, QString::fromUtf16(TWClass_DataSeqImportFilter::UserFormatDescriptor),
                     UserFormatName(), {});
    // The user format was added with no series texts and, after FreeAll, stands at index 0. It
    // gets its single series here, whose name ReplaceSpecialFilters sets.
    filters->Filter(0)->ImportSeries()->AddSerie()->SetDecimals(DefaultFilterDecimals);
    AddDefaultFilter(*filters, u"CPT3PARA"_s, LocalizedString(9061), {9073, 9074, 9075});
    AddDefaultFilter(*filters, u"CPT4PARA"_s, LocalizedString(9072), {9073, 9074, 9076, 9075});
    AddDefaultFilter(*filters, u"CPT5PARA"_s, LocalizedString(9078), {9073, 9074, 9076, 9077, 9075});
    ReplaceSpecialFilters();
}

void TWClass_DataSeqImportFiltersDefs::ReplaceSpecialFilters()
{
    using namespace TWDataSeqImportFiltersDefsDetail;
    TWClass_DataSeqImportFilters* filters = Filters();
    // Only a user format that is present is reset; none is added here. The series count is set
    // before the name, so that series 0 exists when it is renamed.
    if (TWClass_DataSeqImportFilter* user = filters->FilterByDescriptor(
            QString::fromUtf16(TWClass_DataSeqImportFilter::UserFormatDescriptor))) {
        user->SetReduction(1);
        user->SetDisplayName(UserFormatName());
        user->SetSeriesCount(1);
        user->ImportSeries()->Serie(0)->SetSeriesName(TWClass_DataSeqImportSerie::DefaultSeriesName(1));
    }
    // The special filters are never kept twice, whatever the file held.
    const QString rost = QString::fromUtf16(TWClass_DataSeqImportFilter::RostDescriptor);
    const QString uniPlotDescriptor = QString::fromUtf16(TWClass_DataSeqImportFilter::UniPlotDescriptor);
    // AtFree shifts the later entries down, so the loop runs from the end and skips none. A
    // UNIPLOT filter is caught by its kind as well as by its descriptor.
    for (qsizetype i = filters->Count() - 1; i >= 0; --i) {
        const TWClass_DataSeqImportFilter* filter = filters->Filter(i);
        if (filter->IsUniPlot() || Ext_SameTextAZ(filter->Descriptor(), rost) ||
            Ext_SameTextAZ(filter->Descriptor(), uniPlotDescriptor))
            filters->AtFree(i);
    }
    TWClass_DataSeqImportFilter* uniPlot =
        filters->AddFilter(uniPlotDescriptor, LocalizedString(TextUniPlot));
    uniPlot->PrepareBasicUniplot();
    filters->AddFilter(rost, LocalizedString(TextRost));
    // Runs last, so that the two filters just appended are numbered too.
    filters->SetSortIDsByOrder();
}
