/*
 * Holds one error as stored properties for time, category, message and source, plus a flag that is
 * a plain field outside the property store. The accessors pass straight through to that store,
 * except that reading the category checks its range first.
 */
#pragma once

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One failed portal request of the server's error list.
class TWClass_HTTPServerError : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTPServerError)

    enum : uint8_t
    {
        PropTimeStamp = 1,
        PropErrorType = 2,
        PropEMessage = 3,
        PropESource = 4,
    };

    void InitProperties() override;
    // An entry is shown under its message, so the name follows each SetEMessage.
    QString GetUserClassName() const override { return EMessage(); }

    double TimeStamp() const { return GetPVTDateTime(PropTimeStamp); }
    void SetTimeStamp(double value) { SetPVTDateTime(PropTimeStamp, value); }
    TBorlexErrorCategorie ErrorType() const;
    void SetErrorType(TBorlexErrorCategorie value) { SetPVByte(PropErrorType, static_cast<uint8_t>(value)); }
    QString EMessage() const { return GetPVString(PropEMessage); }
    void SetEMessage(const QString& value) { SetPVString(PropEMessage, value); }
    QString ESource() const { return GetPVString(PropESource); }
    void SetESource(const QString& value) { SetPVString(PropESource, value); }

    // Written to the log file already (run-time only).
    bool WasSaved = false;
};
