#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The search point of a layout with the geothermal special function.
class TWClass_QVC_Coordinates : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_Coordinates)

    static constexpr uint16_t ClassNumber = 1080;

    enum : uint8_t
    {
        PropX = 1,
        PropY = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 350; }
    int32_t ClassChangeMsg() const override { return 321; }

    double X() const { return GetPVReal(PropX); }
    void SetX(double value) { SetPVReal(PropX, value); }
    double Y() const { return GetPVReal(PropY); }
    void SetY(double value) { SetPVReal(PropY, value); }

    int32_t GetPortalParameterInfo(QStringList* list) const override;
    QString GetPortalName() const override;
    // Value 1 becomes X, value 2 Y, each only when it reads as a number ("," as decimal separator
    // too); other values are passed over.
    void AssignPortalParams(const QStringList& values) override;
    void GetPortalParams(QStringList& values) const override;
};
