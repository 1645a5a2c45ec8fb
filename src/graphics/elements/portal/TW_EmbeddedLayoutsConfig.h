/*
 * Declares a thin holder between a document's extension settings and its collection of embedded
 * layouts, reached through one typed getter.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_EmbeddedLayouts;

// Holds the embedded layouts of a layout.
class TWClass_EmbeddedLayoutsConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_EmbeddedLayoutsConfig)

    enum : uint8_t
    {
        PropEmbeddedLayouts = 1,
    };

    void InitProperties() override;

    TWClass_EmbeddedLayouts* EmbeddedLayouts() const;
};
