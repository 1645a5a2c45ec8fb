#pragma once

#include "foundation/model/TW_Borlex.h"

// One tile-map service: its name (the display name of a tile layer made from it), description and
// the kernel's layer definition text.
class TWClass_VEZO_TMSConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TMSConfig)

    enum : uint8_t
    {
        PropServiceName = 1,
        PropServiceDescription = 2,
        PropServiceConfigString = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return ServiceName(); }

    QString ServiceName() const { return GetPVString(PropServiceName); }
    void SetServiceName(const QString& name) { SetPVString(PropServiceName, name); }
    QString ServiceDescription() const { return GetPVString(PropServiceDescription); }
    void SetServiceDescription(const QString& text) { SetPVString(PropServiceDescription, text); }
    QString ServiceConfigString() const { return GetPVString(PropServiceConfigString); }
    void SetServiceConfigString(const QString& text) { SetPVString(PropServiceConfigString, text); }
};
