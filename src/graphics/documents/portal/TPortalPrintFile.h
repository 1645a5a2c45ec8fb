#pragma once

#include <QString>

#include <cstdint>
#include <utility>

struct TPortalResult;

// The print-file request of an automation client, run without a window: a "[Params]" text whose
// EXECUTE is "ProducePrintFile" (any letter case). The layout LAYOUT is prepared for the request's
// database and objects as every portal request is (section "Objects" ObjectID1, or PROJECTID with
// LOCID of section "Params") and written as one PDF of all its pages.
// - PrintFileName of section "Params" names the PDF: a name with a ".." step, one not ending in
//   ".pdf" and one outside the portal's output and temporary folders are refused (error code 8)
//   before anything is loaded; the result names the file written.
// - Without PrintFileName the result holds the PDF's bytes and no file is left. OutFileName is the
//   other name of PrintFileName.
// - StartPageNumber and EndPageNumber choose the pages (PrintPageRange); without them every page.
// The page count goes to AutomationState().AutomationPageCount, error code 0 after success. Failures
// raise EBorlexError with their text (an unknown EXECUTE 5163, no layout 10951 with code 4); a
// file is written completely or not at all.
void ProducePrintFile(const QString& request, TPortalResult& result);

// The PDF file an automation client names for a print: no ".." step, ".pdf" at the end, and inside
// the portal's output or temporary folder (the canonical name inside is returned). Refused:
// EBorlexError 10949, 10950 or 10760, error code 8.
QString CheckedPrintFileName(const QString& name);

// The first and last page printed of pageCount pages: for a positive start min(start, count) to
// min(max(end, first), count), else every page.
std::pair<int32_t, int32_t> PrintPageRange(int32_t startPageNumber, int32_t endPageNumber, int32_t pageCount);
