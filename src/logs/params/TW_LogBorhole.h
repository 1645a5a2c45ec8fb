/*
 * Declares a thin level between the graphic settings and the layer settings, with one child and no
 * values of its own.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Enough for the pointer returned below; code that uses the layers includes their header.
class TWClass_LogLayers;

// The graphical drawing of the layer column.
class TWClass_LogBorhole : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogBorhole)

    enum : uint8_t
    {
        PropLogLayers = 1,
    };

    void InitProperties() override;
    // "graphically".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_LogLayers* LogLayers() const;
};
