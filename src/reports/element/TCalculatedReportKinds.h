#pragma once

#include "querymodel/TW_WQTypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

enum class TGrfCalcReportType : uint8_t;
class TWClass_DrawReport;
class TWClass_GReport;
class TWClass_GraphicDrawReport;
class TWClass_LoadedBorlexObject;
class TWClass_WQSingleQuery;

// The rows of a calculated report (list comparison, statistic, laboratory, plausibility) for one
// object: the calculation of its kind reads the object's measurement data or the source query's
// result for the frame object and answers the rows; none when there is nothing to show.
struct TCalculatedReportRequest
{
    TWClass_DrawReport* Element = nullptr;
    TWClass_LoadedBorlexObject* Object = nullptr;
    QStringList InvidList;
    QString FrameObjectID;
    TWQResultObjectType FrameObjectType = tmofot_location;
    // The frame's query of a query source; none for measurement report descriptions.
    TWClass_WQSingleQuery* SourceQuery = nullptr;
};
using TCalculatedReportKind = std::function<std::unique_ptr<TWClass_GReport>(const TCalculatedReportRequest&)>;

// One calculation per kind, set by the calculations when they are built; a kind without one gives a
// report without content (the element's problem then says the table is empty). Returns the one it
// replaces; an empty one removes it.
TCalculatedReportKind SetCalculatedReportKind(TGrfCalcReportType kind, TCalculatedReportKind calculation);
// The calculation of the kind; empty without one.
const TCalculatedReportKind& CalculatedReportKind(TGrfCalcReportType kind);

// A kind that lays out its own sheet (the annual statistic) makes the element's content at once:
// the request names the first frame object and the INVIDs of all of them.
using TCalculatedSheetKind =
    std::function<std::unique_ptr<TWClass_GraphicDrawReport>(const TCalculatedReportRequest&)>;
TCalculatedSheetKind SetCalculatedSheetKind(TGrfCalcReportType kind, TCalculatedSheetKind calculation);
const TCalculatedSheetKind& CalculatedSheetKind(TGrfCalcReportType kind);
