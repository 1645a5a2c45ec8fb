#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_GrfExpPoints;

// What every export item and group holds: its coordinates, the layer number of its element and a
// name (of groups: the stem of the block name).
class TWClass_GrfExpBaseInfo : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrfExpBaseInfo)

    enum : uint8_t
    {
        PropPoints = 1,
        PropLayer = 2,
        PropName = 3,
    };

    void InitProperties() override;

    TWClass_GrfExpPoints* GetPoints() const;
    // The number of coordinate pairs.
    qsizetype XYPointsCount() const;
    uint8_t Layer() const { return GetPVByte(PropLayer); }
    void SetLayer(uint8_t layer) { SetPVByte(PropLayer, layer); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
};
