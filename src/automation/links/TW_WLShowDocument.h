#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <cstdint>

class TWClass_WLObjectIDs;

// The target of a link that shows a document of the archive: its parameters and objects.
class TWClass_WLShowDocument : public TW_WLLinkPart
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

    QString Params() const { return GetPVString(PropParams); }
    void SetParams(const QString& value) { SetPVString(PropParams, value); }
    TWClass_WLObjectIDs* ObjectIDs() const;
};
