#pragma once

#include <QString>

#include <cstdint>

// A quick-view setting of the vertical scale of an object frame, as the frames see it. The setting
// class (`TWClass_QVC_ScaleParamsVerScale`) lives with the quick view of the graphic documents; the
// frames answer it through this interface.
class IBorlexVerticalScaleSetting
{
public:
    IBorlexVerticalScaleSetting() = default;
    virtual ~IBorlexVerticalScaleSetting() = default;
    IBorlexVerticalScaleSetting(const IBorlexVerticalScaleSetting&) = delete;
    IBorlexVerticalScaleSetting& operator=(const IBorlexVerticalScaleSetting&) = delete;

    virtual uint32_t VerticalScale() const = 0;
    virtual void SetVerticalScale(uint32_t scale) = 0;
    // The name of the frame's scale unit factor, shown beside the scale.
    virtual void SetVerticalScaleUnitFactorName(const QString& name) = 0;
};
