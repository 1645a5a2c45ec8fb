#pragma once

#include "automationserver/bridge/TAutomationVariant.h"

#include <QString>

#include <cstdint>
#include <memory>

class TExtMemIniFile;

// A data request of an automation client: an INI text whose "Params" key EXECUTE names the
// producer (any letter case) and whose sections carry what the producer needs. One object serves
// one call. Files a request names are checked before anything runs:
// - the layout (LAYOUT, LAYOUTLIST), "$%BORLEXROOT$" expanded, is an absolute name of an existing
//   regular ".WLO", ".WGF", ".WLL" or ".WLC" file (1686, error value 4);
// - an output file (OutFileName, PrintFileName) is an absolute name, no folder, and lies outside
//   the system library, configuration, update and program folders (1709, error value 8).
// The producers may then use only the layout's folder, the output file's folder and a temporary
// folder of their own.
class TInterface_DataRequest
{
public:
    TInterface_DataRequest();
    ~TInterface_DataRequest();
    TInterface_DataRequest(const TInterface_DataRequest&) = delete;
    TInterface_DataRequest& operator=(const TInterface_DataRequest&) = delete;

    // Loads the request text.
    void InitParams(const QString& requestParams);
    // Runs the producer the request names; an unknown or missing EXECUTE raises 5163 with the
    // request (passwords masked) and "ProduceData".
    TAutomationVariant Execute(const QString& requestParams);

    TAutomationVariant ProducePortalPage(const QString& requestParams);
    TAutomationVariant ProducePortalReport(const QString& requestParams);
    TAutomationVariant ProducePortalData(const QString& requestParams);
    TAutomationVariant ProducePortalDocument(const QString& requestParams);
    TAutomationVariant ProducePortalMap(const QString& requestParams);
    TAutomationVariant ProducePortalImage(const QString& requestParams);
    TAutomationVariant ProducePrintFile(const QString& requestParams);
    TAutomationVariant ApplicationInfo(const QString& requestParams);

    // The PDF of the layout's pages start to end, with start = min(startPageNumber, n) and end =
    // min(max(endPageNumber, start), n) for a positive start, else every page of the n pages.
    // printDevice must be an alias of section "PrintDevices" (2815, error value 9). With an
    // output file the PDF is written there and the result is Null, else the result is its bytes.
    TAutomationVariant GetPrintFile(const QString& database, const QString& userName, const QString& password,
                                    const QString& projectID, int32_t locationID, const QString& versionName,
                                    const QString& layoutFileName, const QString& outFileName,
                                    const QString& printDevice, int32_t scale, int32_t startPageNumber,
                                    int32_t endPageNumber, int32_t& pageCount);

    // The checked layout or output file (see the class).
    static QString CheckedLayoutFile(const QString& fileName);
    static QString CheckedOutputFile(const QString& fileName);

private:
    // The checked layout of the key of section "Params", written back in its canonical form.
    QString TakeCheckedLayout(const QString& key);

    std::unique_ptr<TExtMemIniFile> FDataRequestParams;
};
