#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_SVQ_Clausels;
class TWClass_SVQ_Folgen;
class TWClass_SVQ_Layers;
class TWClass_SVQ_Pakete;

// The definitions of a layer query: its clauses, layer classifications, layer packets and layer
// packet sequences.
class TWClass_SVQ_Definitions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Definitions)

    enum : uint8_t
    {
        PropClausels = 1,
        PropLayers = 2,
        PropPakete = 3,
        PropFolgen = 4,
    };

    void InitProperties() override;
    // "Definitions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 45; }
    // Opens its node in the tree.
    void ExpandNodeForEdit() { TreeViewUI_ExpandNode(false); }

    TWClass_SVQ_Clausels* Clausels() const;
    TWClass_SVQ_Layers* Layers() const;
    TWClass_SVQ_Pakete* Pakete() const;
    TWClass_SVQ_Folgen* Folgen() const;
};
