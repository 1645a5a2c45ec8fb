#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Depths increasing downwards, values increasing upwards, or elevations.
enum class TDepthScaleDirection : uint8_t
{
    dsc_down,
    dsc_up,
    dsc_absolute,
};

// The axis of a depth scale: direction, the range drawn, the step of the main ticks and their
// subdivision, and the factor applied to the values.
class TWClass_DepthScaleAxis : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DepthScaleAxis)

    enum : uint8_t
    {
        PropDirection = 1,
        PropUserRange = 2,
        PropRangeFrom = 3,
        PropRangeTo = 4,
        PropStep = 5,
        PropAnzahlTeil = 6,
        PropFactor = 7,
        PropUseAnzahlHaupt = 8,
        PropAnzahlHaupt = 9,
        PropUseObjectAngle = 10,
        PropStartByNull = 11,
        PropCrossSectionHeight = 12,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Axis range".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 52; }
    int32_t ClassChangeMsg() const override { return 202; }

    TDepthScaleDirection Direction() const;
    void SetDirection(TDepthScaleDirection value) { SetPVByte(PropDirection, static_cast<uint8_t>(value)); }
    // Draw the scale only between RangeFrom and RangeTo.
    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool value) { SetPVBoolean(PropUserRange, value); }
    double RangeFrom() const { return GetPVReal(PropRangeFrom); }
    void SetRangeFrom(double value) { SetPVReal(PropRangeFrom, value); }
    double RangeTo() const { return GetPVReal(PropRangeTo); }
    void SetRangeTo(double value) { SetPVReal(PropRangeTo, value); }
    double Step() const { return GetPVReal(PropStep); }
    void SetStep(double value) { SetPVReal(PropStep, value); }
    // Help ticks per step; 0: none.
    uint8_t AnzahlTeil() const { return GetPVByte(PropAnzahlTeil); }
    void SetAnzahlTeil(uint8_t value) { SetPVByte(PropAnzahlTeil, value); }
    double Factor() const { return GetPVReal(PropFactor); }
    void SetFactor(double value) { SetPVReal(PropFactor, value); }
    // The step follows from AnzahlHaupt.
    bool UseAnzahlHaupt() const { return GetPVBoolean(PropUseAnzahlHaupt); }
    void SetUseAnzahlHaupt(bool value) { SetPVBoolean(PropUseAnzahlHaupt, value); }
    // Main divisions over the page length.
    uint8_t AnzahlHaupt() const { return GetPVByte(PropAnzahlHaupt); }
    void SetAnzahlHaupt(uint8_t value) { SetPVByte(PropAnzahlHaupt, value); }
    // Values follow the inclination of the frame.
    bool UseObjectAngle() const { return GetPVBoolean(PropUseObjectAngle); }
    void SetUseObjectAngle(bool value) { SetPVBoolean(PropUseObjectAngle, value); }
    // Without a user range the scale starts at depth 0.
    bool StartByNull() const { return GetPVBoolean(PropStartByNull); }
    void SetStartByNull(bool value) { SetPVBoolean(PropStartByNull, value); }
    // The user range follows the elevations of the cross section.
    bool CrossSectionHeight() const { return GetPVBoolean(PropCrossSectionHeight); }
    void SetCrossSectionHeight(bool value) { SetPVBoolean(PropCrossSectionHeight, value); }
    // The step and the factor as drawn: a value of 0 or below counts as 1.
    double UsedStep() const;
    double UsedFactor() const;
    // Fits the scale to the elevation range of a cross section: the user range from the highest
    // to the lowest elevation.
    void CheckCrossSectionHeight(double sectionMinNN, double sectionMaxNN);
};
