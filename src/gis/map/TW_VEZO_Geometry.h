#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QByteArray>

#include <array>
#include <vector>

class TWClass_WorldPoints3D;

enum TGeometryBlobType : uint8_t
{
    gbt_polygon,
    gbt_line,
};

// The stored geometry of an object ("EGISCLSDAT" of a geometry table): its kind and its vertices.
// Bytes that are no geometry stream are kept as they were read and written back unchanged.
class TWClass_VEZO_Geometry : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_Geometry)

    enum : uint8_t
    {
        PropGeometryType = 1,
        PropWorldPoints3D = 2,
    };

    void InitProperties() override;
    int32_t ClassImageIndex() const override { return 150; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    void SaveBorlexClassToStream(TBorlexStream& stream) override;
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    void AssignRuntime(const TW_Borlex* source) override;
    void WObjectClassData_AfterLoad() override;

    TGeometryBlobType GeometryType() const { return static_cast<TGeometryBlobType>(GetPVByte(PropGeometryType)); }
    void SetGeometryType(TGeometryBlobType type) { SetPVByte(PropGeometryType, type); }
    TWClass_WorldPoints3D* WorldPoints3D() const;
    // Replaces the vertices (bytes kept from an unreadable stream are given up).
    void SetPoints(const std::vector<std::array<double, 3>>& points);

    // The stream read was no geometry stream: its bytes are kept and written back.
    bool KeptUnreadBytes() const { return !FUnreadBytes.isNull(); }

private:
    QByteArray FUnreadBytes;
};
