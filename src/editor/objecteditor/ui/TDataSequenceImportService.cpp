/*
 * Answers the IDataSequenceImport interface by passing its calls on to the import filters,
 * TDataSeqImport and the import dialogs. The service keeps no state of its own: a filter is looked
 * up by its descriptor at each call. Installing it keeps the pointer that
 * IDataSequenceImport::Install returns, and removing it hands that pointer back. Both steps share
 * the Installed() flag, so repeated calls of either do nothing.
 */
#include "editor/objecteditor/ui/TDataSequenceImportService.h"

#include "editor/objecteditor/IDataSequenceImport.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TW_Variant.h"
#include "measurementdata/TDataSeqImport.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportFilterLoader.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"
#include "measurements/ui/TDlgImpSon.h"
#include "measurements/ui/TDlgRostBL.h"

#include <QApplication>

namespace TDataSequenceImportServiceDetail {

constexpr uint16_t TextFilterNotInstalled = 3354;

// Null while there are no filter definitions; HasFilter and ImportsIntoCurrent then answer false,
// and Import throws.
TWClass_DataSeqImportFilter* FindFilter(const QString& descriptor)
{
    const TWClass_DataSeqImportFiltersDefs* definitions = DataSeqImportFilters();
    return definitions ? definitions->Filters()->FilterByDescriptor(descriptor) : nullptr;
}

class TDataSequenceImportService : public IDataSequenceImport
{
public:
    bool ExecuteImportSondDialog(QString& descriptor, const QString& currentName) override
    {
        return ::ExecuteImportSondDialog(descriptor, currentName, QApplication::activeWindow());
    }

    bool ExecuteRostBaseLineDialog(double& value, const QPoint& position) override
    {
        // The leading :: is needed: without it the name would find this method, which takes the
        // same arguments, and call itself without end.
        return ::ExecuteRostBaseLineDialog(value, position);
    }

    bool HasFilter(const QString& descriptor) const override { return FindFilter(descriptor) != nullptr; }

    bool ImportsIntoCurrent(const QString& descriptor) const override
    {
        const TWClass_DataSeqImportFilter* filter = FindFilter(descriptor);
        return filter && filter->ImportDataSeqMode == idsqm_UpdateCurrent;
    }

    bool CanChangeRostBasis(const TWClass_BorlexObject& object) const override
    {
        return TDataSeqImport::DATASEQ_CanChangeRostBasis(object);
    }
    void ChangeRostBasis(TWClass_BorlexObject& object, double baseLine) override
    {
        TDataSeqImport::DATASEQ_ChangeRostBasis(object, baseLine);
    }
    // The request's values are written straight into the filter that FindFilter returns. An empty
    // file name or an unset optional leaves the filter's own value in place, while the name prefix
    // is overwritten even by an empty one.
    void Import(TWClass_BorlexObject& object, const TDataSequenceImportRequest& request) override
    {
        TWClass_DataSeqImportFilter* filter = FindFilter(request.FilterDescriptor);
        if (!filter)
            throw EBorlexError::CreateResFmt(TextFilterNotInstalled, {TWVariant(request.FilterDescriptor)});
        if (!request.FileName.isEmpty())
            filter->ImportFileName = request.FileName;
        filter->SeriesNamePrefix = request.SeriesNamePrefix;
        if (request.ImportCurrentDesc)
            filter->ImportCurrentDesc = *request.ImportCurrentDesc;
        if (request.RostBaseLine)
            filter->RostBaseLine = *request.RostBaseLine;
        TDataSeqImport::DATASEQ_Import(object, *filter);
    }
};

// Returned by reference so that installing can assign to it; the static inside starts as null on
// first use.
IDataSequenceImport*& Replaced()
{
    static IDataSequenceImport* replaced = nullptr;
    return replaced;
}

bool& Installed()
{
    static bool installed = false;
    return installed;
}

} // namespace TDataSequenceImportServiceDetail

void InstallDataSequenceImportService()
{
    using namespace TDataSequenceImportServiceDetail;
    static TDataSequenceImportService service;
    // A second installation would overwrite the remembered pointer, and removal could no longer
    // bring back the first one.
    if (Installed())
        return;
    Replaced() = IDataSequenceImport::Install(&service);
    Installed() = true;
}

void RemoveDataSequenceImportService()
{
    using namespace TDataSequenceImportServiceDetail;
    if (!Installed())
        return;
    IDataSequenceImport::Install(Replaced());
    Installed() = false;
}
