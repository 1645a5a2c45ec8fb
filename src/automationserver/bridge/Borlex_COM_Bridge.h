#pragma once

#include "automationserver/bridge/TAutomationVariant.h"

#include <QString>

#include <cstdint>

// The one entry of every automation member: it turns the member's arguments into calls of the
// data requests, the interactive client and the object API, catches every failure, keeps its text
// and value for ExceptionMsg and ExceptionValue, and switches the program into quiet mode while a
// data, print or object request runs. The D-Bus service and the tests call it; main thread only.
//
// Members with an int result that run an operation answer 0 on success and 1 on failure. Text
// arguments that the bridge writes into a request text (SelectLocation, GetImage, GetPrintFile)
// are refused with 10248 naming the argument, error value 1, when they hold CR, LF or NUL or start
// with "[": they could add sections or keys of their own.
class Borlex_COM_Bridge
{
public:
    static int32_t SelectLocation(const QString& database, const QString& userName, const QString& password,
                                  const QString& projectID, int32_t locationID);
    static QString ExceptionMsg();
    static QString MethodListAsString();
    // -1 answers 0 at once and changes nothing.
    static int32_t ExecuteMethod(int32_t methodID);
    // Forwarded without clearing the error state and without catching; the read gives the last
    // value written.
    static void SetObjectManagerVisible(bool visible);
    static bool ObjectManagerVisible();
    static TAutomationVariant GetImage(const QString& database, const QString& userName,
                                       const QString& password, const QString& projectID, int32_t locationID,
                                       const QString& versionName, const QString& layoutFileName,
                                       const QString& outFileName, int32_t imageType, int32_t maxResolution,
                                       int32_t compression, int32_t scale, int32_t pageNumber,
                                       int32_t& pageCount);
    static int32_t ExceptionValue();
    // printFileType is not used: print files are PDF.
    static TAutomationVariant GetPrintFile(const QString& database, const QString& userName,
                                           const QString& password, const QString& projectID,
                                           int32_t locationID, const QString& versionName,
                                           const QString& layoutFileName, const QString& outFileName,
                                           const QString& printDevice, int32_t printFileType, int32_t scale,
                                           int32_t startPageNumber, int32_t endPageNumber,
                                           int32_t& pageCount);
    static int32_t CreateObjectSelection(const QString& database, const QString& userName,
                                         const QString& password, const QString& objectIDs,
                                         int32_t objectType, const QString& refName, int32_t methodID,
                                         const QString& methodParams);
    static int32_t ExecuteMethodParams(int32_t methodID, const QString& methodParams);
    static void SetProgressBarVisible(bool visible);
    static bool ProgressBarVisible();
    static int32_t GraphicPageCount();
    static int32_t GraphicWidth();
    static int32_t GraphicHeight();
    static QString ExecuteZUBAXMethod(const QString& methodParams);
    // The request is not looked at: the error state is cleared and the answer is Null.
    static TAutomationVariant WDORequest(const TAutomationVariant& request);
    // ProduceData whose failure answers Null.
    static TAutomationVariant DATARequest(const QString& requestParams);
    static int32_t SelectObject(const QString& params);
    static int32_t CloseApplication();
    static TAutomationVariant ReadObject(QString& borlexObjectPath);
    static void InsertObject(QString& borlexObjectPath, const TAutomationVariant& objectData);
    // resultType 0 with the producer's answer, or 1 with the kept error text.
    static TAutomationVariant ProduceData(const QString& params, int32_t& resultType);

    // The request text of SelectLocation and of GetImage (sections and keys as the members give
    // them, every line ended by CR LF).
    static QString SelectLocationParams(const QString& database, const QString& userName,
                                        const QString& password, const QString& projectID,
                                        int32_t locationID);
    static QString ImageRequestParams(const QString& database, const QString& userName,
                                      const QString& password, const QString& projectID, int32_t locationID,
                                      const QString& versionName, const QString& layoutFileName,
                                      const QString& outFileName, int32_t imageType, int32_t maxResolution,
                                      int32_t compression, int32_t scale, int32_t pageNumber);
};
