/*
 * Keeps an SQL log text, the request counters and a last-usage text as stored properties. The Inc_
 * methods all go through Inc with their own ident, and the same idents let the server set the
 * counters one by one when it loads its statistics.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The portal server's state and request statistics; changed only under the server's lock.
class TWClass_HTTP_ServerInfo : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_ServerInfo)

    enum : uint8_t
    {
        PropLastSQLLog = 2,
        // The counters have to stay consecutive, 3 to 9: a property of another kind placed among
        // them would be created as a 32-bit number and added to RequestCount.
        PropSTATISTIC_GetImage = 3,
        PropSTATISTIC_GetImageTools = 4,
        PropSTATISTIC_GetPortalPage = 5,
        PropSTATISTIC_GetPortalFile = 6,
        PropSTATISTIC_GetPortalReport = 7,
        PropSTATISTIC_GetPortalData = 8,
        PropSTATISTIC_ShowDocument = 9,
        PropSTATISTIC_LastUsage = 10,
    };

    void InitProperties() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    QString LastSQLLog() const { return GetPVString(PropLastSQLLog); }
    void SetLastSQLLog(const QString& value) { SetPVString(PropLastSQLLog, value); }
    // Meant for the counter idents 3 to 9, since the other properties here hold strings.
    uint32_t Counter(uint8_t ident) const { return GetPVWord32(ident); }
    void SetCounter(uint8_t ident, uint32_t value) { SetPVWord32(ident, value); }
    QString STATISTIC_LastUsage() const { return GetPVString(PropSTATISTIC_LastUsage); }
    void SetSTATISTIC_LastUsage(const QString& value) { SetPVString(PropSTATISTIC_LastUsage, value); }

    // The seven counters summed.
    uint32_t RequestCount() const;
    void Inc_GetImage() { Inc(PropSTATISTIC_GetImage); }
    void Inc_GetImageTools() { Inc(PropSTATISTIC_GetImageTools); }
    void Inc_GetPortalPage() { Inc(PropSTATISTIC_GetPortalPage); }
    void Inc_GetPortalFile() { Inc(PropSTATISTIC_GetPortalFile); }
    void Inc_GetPortalReport() { Inc(PropSTATISTIC_GetPortalReport); }
    void Inc_GetPortalData() { Inc(PropSTATISTIC_GetPortalData); }
    void Inc_ShowDocument() { Inc(PropSTATISTIC_ShowDocument); }

private:
    // Reading and storing are separate steps: two threads that both read 41 would both store 42
    // and lose a request, which is why the lock is needed.
    void Inc(uint8_t ident) { SetCounter(ident, Counter(ident) + 1); }
};
