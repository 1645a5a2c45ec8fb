#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <memory>

class TWClass_ScaleParamsAngle;

// The unit pair of older files, converted when they are read.
enum TScaleUnitFactor : uint8_t
{
    scuf_cmcm,
    scuf_cmft,
    scuf_inft,
    scuf_mft,
    scuf_ignore,
};

// The length unit in which the scale is meant.
enum TScaleBaseFactor : uint8_t
{
    scbf_cm,
    scbf_m,
    scbf_in,
    scbf_ft,
};

// The vertical scale and depth range of what an object frame draws against depth: the scale
// number, automatic scaling, the range, page breaks and the inclination correction.
class TWClass_ScaleParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ScaleParams)

    enum : uint8_t
    {
        PropScale = 1,
        PropAutoScale = 2,
        PropFitToPage = 3,
        PropScaleField = 4,
        PropRangeFrom = 5,
        PropRangeTo = 6,
        PropAutoRange = 7,
        PropUserBreak = 8,
        PropUserBreakBy = 9,
        PropAutoBreak = 10,
        PropAngleField = 11,
        PropUseAngleInGraphic = 12,
        PropAngleNullHorizontal = 13,
        PropStartOnDataSequence = 14,
        PropMoveNullBase = 15,
        PropScaleFactor = 16,
        PropScaleUnitFactor = 17,
        PropScaleBaseFactor = 18,
    };

    TWClass_ScaleParams();
    ~TWClass_ScaleParams() override;

    void InitProperties() override;
    // Makes the inclination node.
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // Converts the unit pair of older files; a base unit outside its range becomes centimetres.
    void CheckPropertyValues() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void AfterComplete() override;
    // "Scale".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 5; }
    // The selected element reacts to the changed scale.
    int32_t ClassChangeMsg() const override { return 206; }
    // The inclination node, unless the object is being compared.
    void TreeViewUI_CreateChildNodes() override;

    // The denominator of 1 : Scale.
    uint32_t Scale() const { return GetPVWord32(PropScale); }
    void SetScale(uint32_t scale) { SetPVWord32(PropScale, scale); }
    bool AutoScale() const { return GetPVBoolean(PropAutoScale); }
    void SetAutoScale(bool value) { SetPVBoolean(PropAutoScale, value); }
    bool FitToPage() const { return GetPVBoolean(PropFitToPage); }
    void SetFitToPage(bool value) { SetPVBoolean(PropFitToPage, value); }
    QString ScaleField() const { return GetPVString(PropScaleField); }
    void SetScaleField(const QString& value) { SetPVString(PropScaleField, value); }
    double RangeFrom() const { return GetPVReal(PropRangeFrom); }
    void SetRangeFrom(double value) { SetPVReal(PropRangeFrom, value); }
    double RangeTo() const { return GetPVReal(PropRangeTo); }
    void SetRangeTo(double value) { SetPVReal(PropRangeTo, value); }
    bool AutoRange() const { return GetPVBoolean(PropAutoRange); }
    void SetAutoRange(bool value) { SetPVBoolean(PropAutoRange, value); }
    bool UserBreak() const { return GetPVBoolean(PropUserBreak); }
    void SetUserBreak(bool value) { SetPVBoolean(PropUserBreak, value); }
    double UserBreakBy() const { return GetPVReal(PropUserBreakBy); }
    void SetUserBreakBy(double value) { SetPVReal(PropUserBreakBy, value); }
    bool AutoBreak() const { return GetPVBoolean(PropAutoBreak); }
    void SetAutoBreak(bool value) { SetPVBoolean(PropAutoBreak, value); }
    QString AngleField() const { return GetPVString(PropAngleField); }
    bool UseAngleInGraphic() const { return GetPVBoolean(PropUseAngleInGraphic); }
    void SetUseAngleInGraphic(bool value) { SetPVBoolean(PropUseAngleInGraphic, value); }
    bool AngleNullHorizontal() const { return GetPVBoolean(PropAngleNullHorizontal); }
    bool StartOnDataSequence() const { return GetPVBoolean(PropStartOnDataSequence); }
    void SetStartOnDataSequence(bool value) { SetPVBoolean(PropStartOnDataSequence, value); }
    bool MoveNullBase() const { return GetPVBoolean(PropMoveNullBase); }
    void SetMoveNullBase(bool value) { SetPVBoolean(PropMoveNullBase, value); }
    double ScaleFactor() const { return GetPVReal(PropScaleFactor); }
    void SetScaleFactor(double value) { SetPVReal(PropScaleFactor, value); }
    TScaleUnitFactor ScaleUnitFactor() const { return TScaleUnitFactor(GetPVByte(PropScaleUnitFactor)); }
    void SetScaleUnitFactor(TScaleUnitFactor value) { SetPVByte(PropScaleUnitFactor, value); }
    // scbf_cm for a stored value outside the range.
    TScaleBaseFactor ScaleBaseFactor() const;
    void SetScaleBaseFactor(TScaleBaseFactor value) { SetPVByte(PropScaleBaseFactor, value); }

    // "cm/cm", "cm/ft", "in/ft", "m/ft"; empty for scuf_ignore.
    static QString ScaleUnitFactorName(TScaleUnitFactor value);
    // "cm", "m", "in", "ft".
    static QString ScaleBaseFactorName(TScaleBaseFactor value);

    // The node of the inclination settings in the property tree; its parent is this object.
    TWClass_ScaleParamsAngle* AngleOptions() const { return FAngleOptions.get(); }
    // Vertical factor of the inclination; 1 when no angle applies.
    double AngleFactor = 1;
    // The largest depth of the frame's master log.
    double MaxFrameDepth = 0;

    // ScaleFactor is used: it differs from 1 and is above 0.
    bool UseFactor() const;
    // Metres of depth per page unit of the output: the scale (times the factor when used) over
    // the length of its base unit in centimetres and 10000. A stored scale of 0 counts as 1.
    double GraphicOutScale() const;
    double RangeFinalFrom() const { return RangeFrom(); }
    // RangeTo, divided by the factor when it is used.
    double RangeFinalTo() const;

private:
    std::unique_ptr<TWClass_ScaleParamsAngle> FAngleOptions;
};
