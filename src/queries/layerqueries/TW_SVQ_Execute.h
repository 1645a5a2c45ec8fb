#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_SVQ_Calculations;
class TWClass_SVQ_Classifications;
class TWClass_SVQ_Generalisations;
class TWClass_SVQ_Geothermics;
class TWClass_SVQ_ProfileTypes;

// The operations of a layer query: classifications, generalisations, profile types, calculations
// and geothermal evaluations.
class TWClass_SVQ_Execute : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Execute)

    enum : uint8_t
    {
        PropClassifications = 1,
        PropGeneralisations = 2,
        PropProfileTypes = 3,
        PropCalculations = 4,
        PropGeothermics = 5,
    };

    void InitProperties() override;
    // "Execution options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 189; }
    // Opens its node in the tree.
    void ExpandNodeForEdit() { TreeViewUI_ExpandNode(false); }

    TWClass_SVQ_Classifications* Classifications() const;
    TWClass_SVQ_Generalisations* Generalisations() const;
    TWClass_SVQ_ProfileTypes* ProfileTypes() const;
    TWClass_SVQ_Calculations* Calculations() const;
    TWClass_SVQ_Geothermics* Geothermics() const;
};
