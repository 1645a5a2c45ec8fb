#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <cstdint>
#include <vector>

class TWClass_SegmentDef;

// The turning sense of an angle: clockwise or counterclockwise.
enum class TRotationDir : uint8_t
{
    rot_positiv,
    rot_negativ,
};

// Turns values into angles: the symbols of a data-sequence serie by a formula, and the zero
// direction, turning sense and segments of rose and circle charts.
class TWClass_AngleParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_AngleParam)

    enum : uint8_t
    {
        PropFormula = 1,
        PropTitle = 2,
        PropSegmentDef = 3,
        PropZeroPosition = 4,
        PropDirection = 5,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Angle".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 388; }
    // Inside a data-sequence serie the serie's own angle page.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    TW_Borlex* GetFrameInfoHandler() override;

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    TWClass_SegmentDef* SegmentDef() const;
    // The plain segment count of the division (the spokes of a circle or rose chart); 0 without.
    uint8_t SimpleSegmentCount() const;
    // The spoke ends: the point turned by 360 / n degrees for each of the n plain segments.
    std::vector<TSpacePoint> SpokeEnds(const TSpacePoint& point) const;
    // Where 0 degrees lies, in degrees.
    uint16_t ZeroPosition() const { return GetPVWord16(PropZeroPosition); }
    void SetZeroPosition(uint16_t value) { SetPVWord16(PropZeroPosition, value); }
    // A stored value outside the enumeration reads as the default.
    TRotationDir Direction() const;
    void SetDirection(TRotationDir value) { SetPVByte(PropDirection, static_cast<uint8_t>(value)); }

    // The parameter belongs to a circle chart.
    bool IsCircleChart() const;
    // The zero direction in the chart's sense of turning.
    int32_t ZeroAngle() const;
    // The angle of a value, in degrees.
    double Angle(double value) const;

private:
    // Circle charts turn the other way round: the zero position is subtracted there.
    bool TurnsBack() const;
};

// The key of the angle page of a data-sequence serie; it carries nothing.
class TWFrame_DataSeqAngleParam : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_DataSeqAngleParam)
};
