#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// One measuring-point assignment of an older import parameter record: the source value and the
// investigation id of the measuring point it names.
class TWClass_MesImportInvid : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesImportInvid)

    enum : uint8_t
    {
        PropInvId = 1,
        PropValue = 2,
    };

    void InitProperties() override;

    QString InvId() const { return GetPVString(PropInvId); }
    void SetInvId(const QString& invid) { SetPVString(PropInvId, invid); }
    QString Value() const { return GetPVString(PropValue); }
    void SetValue(const QString& value) { SetPVString(PropValue, value); }
};
