#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "graphics/elements/hooks/IBorlexVerticalScaleSetting.h"

// The vertical scale of the object frames that hold depth elements. The frame fills it when the
// quick view is prepared and takes a changed scale back (TWClass_GraphicGroup::QView_*).
class TWClass_QVC_ScaleParamsVerScale : public TWClass_QVC_Elementar, public IBorlexVerticalScaleSetting
{
    BORLEX_CLASS(TWClass_QVC_ScaleParamsVerScale)

    static constexpr uint16_t ClassNumber = 447;

    enum : uint8_t
    {
        PropScale = 1,
        PropFrameHTML = 2,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 5; }
    int32_t ClassChangeMsg() const override { return 206; }

    uint32_t Scale() const { return GetPVWord32(PropScale); }
    void SetScale(uint32_t value) { SetPVWord32(PropScale, value); }
    QString FrameHTML() const { return GetPVString(PropFrameHTML); }
    void SetFrameHTML(const QString& value) { SetPVString(PropFrameHTML, value); }
    // Run-time: the frame's scale unit factor, not stored.
    QString ScaleUnitFactorName;

    uint32_t VerticalScale() const override { return Scale(); }
    void SetVerticalScale(uint32_t scale) override { SetScale(scale); }
    void SetVerticalScaleUnitFactorName(const QString& name) override { ScaleUnitFactorName = name; }

    // The portal passes the scale as its one parameter.
    int32_t GetPortalParameterInfo(QStringList* list) const override;
    QString GetPortalName() const override { return GetUserClassName(); }
    void AssignPortalParams(const QStringList& values) override;
    QString GetPortalFrameHTML() const override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& text) override { SetFrameHTML(text); }
};
