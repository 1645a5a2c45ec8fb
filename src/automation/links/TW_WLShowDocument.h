#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_WLObjectIDs;

// The target of a link that shows a document of the archive: its parameters and objects.
class TWClass_WLShowDocument : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLShowDocument)

    enum : uint8_t
    {
        PropParams = 1,
        PropObjectIDs = 2,
    };

    void InitProperties() override;
    // "Show document".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }
    TW_Borlex* GetFrameInfoHandler() override;

    QString Params() const { return GetPVString(PropParams); }
    void SetParams(const QString& value) { SetPVString(PropParams, value); }
    TWClass_WLObjectIDs* ObjectIDs() const;
};
