#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// One vertex of a section line in world coordinates. A vertex that sits on an object of the
// section names it by project and location id; LocationID -1 marks a free vertex.
class TWClass_SectionPoint : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionPoint)

    enum : uint8_t
    {
        PropXCoord = 1,
        PropYCoord = 2,
        PropProjectID = 3,
        PropLocationID = 4,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;

    double XCoord() const { return GetPVReal(PropXCoord); }
    void SetXCoord(double value) { SetPVReal(PropXCoord, value); }
    double YCoord() const { return GetPVReal(PropYCoord); }
    void SetYCoord(double value) { SetPVReal(PropYCoord, value); }
    QString ProjectID() const { return GetPVString(PropProjectID); }
    void SetProjectID(const QString& value) { SetPVString(PropProjectID, value); }
    int16_t LocationID() const { return GetPVInt16(PropLocationID); }
    void SetLocationID(int16_t value) { SetPVInt16(PropLocationID, value); }

    // Position on the overview map of the line tool.
    int32_t PapX = 0;
    int32_t PapY = 0;
    // Length of the segment that ends here; 0 for the first vertex.
    double StartDistance = 0;
};
