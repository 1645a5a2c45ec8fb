#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TGO_PortalData;
class TWClass_Graphic;
class TWClass_PortalReportPrinter;

// The result of a portal report: the name of the kept report file (RESULTTYPE "FileName"), or the
// bytes of the PDF.
struct TLayoutReportResult
{
    bool IsFileName = false;
    QString FileName;
    QByteArray Bytes;
};

// Prints the layouts of one report into the running job of a portal report printer. A report is
// the sequence of its positions, each a layout or none (passed over). A layout whose multi-object
// frame took the request's objects is an overview: the layouts after it, up to the next layout
// with multi-object frames, are its details and print once per object of the overview's frame.
// Each layout after the first starts a new page, of its own paper when that differs from the
// page before.
class TLayoutReportRun
{
public:
    TLayoutReportRun(TWClass_PortalReportPrinter& printer, const TGO_PortalData& data);

    void Print(const std::vector<TWClass_Graphic*>& positions);

    // A whole report request as one PDF job: the job file is made first (code 8 when it cannot
    // be), the paper comes from initialPageSize (the report name in, which raises the report's own
    // error after setting code 4), the report prints through print. Any failure aborts the job and
    // removes its files before it passes on. RESULTTYPE "FileName" (any case) keeps the file and
    // answers its name, anything else answers its bytes and keeps nothing.
    using TInitialPageSize = std::function<QPoint(const QString& reportName)>;
    using TPrintReport = std::function<void(const QString& reportName, TWClass_PortalReportPrinter& printer,
                                            const TGO_PortalData& data)>;
    static TLayoutReportResult Produce(const QString& request, const TInitialPageSize& initialPageSize,
                                       const TPrintReport& print);

    // The automation error code of the running request, in the output's request state.
    static void SetErrorCode(int32_t code);

private:
    void PrintLayout(TWClass_Graphic& layout);

    TWClass_PortalReportPrinter& FPrinter;
    const TGO_PortalData& FData;
};
