#include "graphics/documents/layoutlists/TLayoutReportRun.h"

#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/util/TW_AutomationState.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexPortalLayoutData.h"
#include "graphics/elements/base/TGO_PortalData.h"
#include "graphics/elements/portal/TW_PortalReportPrinter.h"

#include <QFile>

using namespace Qt::StringLiterals;

TLayoutReportRun::TLayoutReportRun(TWClass_PortalReportPrinter& printer, const TGO_PortalData& data)
    : FPrinter(printer), FData(data)
{
}

void TLayoutReportRun::Print(const std::vector<TWClass_Graphic*>& positions)
{
    const IBorlexPortalLayoutData& connection = IBorlexPortalLayoutData::Current();
    if (FPrinter.ActPrintPageNumber() < 1)
        FPrinter.SetActPrintPageNumber(1);
    size_t i = 0;
    while (i < positions.size()) {
        TWClass_Graphic* layout = positions[i];
        ++i;
        if (!layout)
            continue;
        const bool overview = connection.DataToLayout(*layout, FData);
        PrintLayout(*layout);
        if (!overview)
            continue;
        // The details: up to the next layout with multi-object frames; gaps do not end them.
        std::vector<TWClass_Graphic*> details;
        size_t end = i;
        for (; end < positions.size(); ++end) {
            if (!positions[end])
                continue;
            if (positions[end]->HasMFrames())
                break;
            details.push_back(positions[end]);
        }
        if (details.empty())
            continue;
        TGO_PortalData single;
        single.AssignPortalData(FData);
        single.ClientCall = FData.ClientCall;
        for (const QString& objectID : connection.MFrameObjectIDs(*layout)) {
            single.ObjectIDs = QStringList{objectID};
            for (TWClass_Graphic* detail : details) {
                connection.DataToLayout(*detail, single);
                PrintLayout(*detail);
            }
        }
        i = end;
    }
}

void TLayoutReportRun::PrintLayout(TWClass_Graphic& layout)
{
    if (FPrinter.TotalPrintedLayouts() > 0) {
        const int32_t width = layout.GetPageSizeX();
        const int32_t height = layout.GetPageSizeY();
        if (width == FPrinter.ActPageSizeX() && height == FPrinter.ActPageSizeY())
            FPrinter.NewPage();
        else
            FPrinter.SetPagesSize(width, height);
    }
    FPrinter.SetActPrintPageNumber(
        layout.PrintLayoutPrintPageNumber(*FPrinter.BorlexPrinter, FPrinter.ActPrintPageNumber()));
    // A cut-short layout ends the report: the job is aborted, no part of it is answered.
    if (FPrinter.BorlexPrinter->CancelRequested())
        RaiseUserCancelled();
    FPrinter.IncrementTotalPrintedLayouts();
}

void TLayoutReportRun::SetErrorCode(int32_t code)
{
    AutomationState().AutomationErrorValue = code;
}

TLayoutReportResult TLayoutReportRun::Produce(const QString& request, const TInitialPageSize& initialPageSize,
                                              const TPrintReport& print)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(request);
    const QString reportName = ini.ReadString(u"Params"_s, u"REPORTNAME"_s, QString());
    const bool resultFileName =
        ini.ReadString(u"Params"_s, u"RESULTTYPE"_s, QString()).compare(u"FileName"_s, Qt::CaseInsensitive) ==
        0;

    auto printer = TW_Borlex::CreateRoot<TWClass_PortalReportPrinter>();
    try {
        printer->CreateJobFile();
    } catch (...) {
        SetErrorCode(8);
        throw;
    }
    try {
        const QPoint pageSize = initialPageSize(reportName);
        printer->BorlexPrinter->SetTitle(u"Borlex-System"_s);
        printer->SetPagesSize(pageSize.x(), pageSize.y());
        printer->BeginDoc();
        TGO_PortalData data;
        data.InitFromRequestString(request);
        print(reportName, *printer, data);
        printer->EndDoc();
    } catch (...) {
        printer->AbortDoc();
        throw;
    }
    TLayoutReportResult result;
    if (resultFileName) {
        result.IsFileName = true;
        result.FileName = printer->LastTempFileName();
        printer->DeleteTempFiles(true);
        return result;
    }
    QFile file(printer->LastTempFileName());
    if (file.open(QIODevice::ReadOnly))
        result.Bytes = file.readAll();
    file.close();
    printer->AbortDoc();
    if (result.Bytes.isEmpty()) {
        SetErrorCode(8);
        throw EBorlexError::CreateResFmt(1686, {TWVariant(file.fileName())});
    }
    return result;
}
