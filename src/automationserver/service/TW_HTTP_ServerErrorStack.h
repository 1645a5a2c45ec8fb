#pragma once

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"

class TWClass_HTTPServerErrors;

// The portal server's errors since the log was last loaded, and their log file
// "HTTP-Server.log" (UTF-8, one error a line: "dd.mm.yyyy hh:nn:ss:zzz|category|message|source").
class TWClass_HTTP_ServerErrorStack : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_ServerErrorStack)

    enum : uint8_t
    {
        PropLastChange = 1,
        ChildHTTPServerErrors = 2,
    };

    // Lines read from the end of a log file.
    static constexpr qsizetype LogLinesLoaded = 500;

    void InitProperties() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    double LastChange() const { return GetPVTDateTime(PropLastChange); }
    TWClass_HTTPServerErrors* HTTPServerErrors() const;

    static QString LogFileName(const QString& logFolder);
    // The log folder of the service root's server settings (empty without a root).
    QString LogFolder() const;
    // Appends the errors not yet written, in list order; the file is created when missing.
    void SaveToLogFile();
    // The last 500 lines of the folder's log file, appended as errors; always false.
    bool LoadFromLog(const QString& folder);
    // One log line of an error: message and source on one line each.
    static QString LogLine(double timeStamp, TBorlexErrorCategorie category, const QString& message,
                           const QString& source);
};
