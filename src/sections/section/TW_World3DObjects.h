#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_World3DObject;

// The 3-D objects a section drawing is turned into, with the numbers of each kind counted when
// they are made.
class TWClass_World3DObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_World3DObjects)

    void InitProperties() override;
    void InitRuntimeFields() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_World3DObject* Object(qsizetype index) const;

    int32_t PolyLineObjectCount = 0;
    int32_t LineObjectCount = 0;
    int32_t AttrPolyLineObjectCount = 0;
    int32_t AttrLineObjectCount = 0;
};
