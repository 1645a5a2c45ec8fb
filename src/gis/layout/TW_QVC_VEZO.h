/*
 * Declares the container that holds the map rotation selector as a child object; the selector is
 * only forward-declared, so callers include its header themselves.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_QVC_MapRotation;

// The quick-view selectors of maps: the map rotation.
class TWClass_QVC_VEZO : public TW_Borlex
{
    BORLEX_CLASS(TWClass_QVC_VEZO)

    enum : uint8_t
    {
        PropMapRotation = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 166; }

    TWClass_QVC_MapRotation* QVC_MapRotation() const;
};
