#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The horizontal scale of the well drawings. Its portal name is its caption in the user's
// language, so a request names it in that language or by its class number.
class TWClass_QVC_ScaleParamsHorScale : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_ScaleParamsHorScale)

    static constexpr uint16_t ClassNumber = 467;

    enum : uint8_t
    {
        PropScale = 1,
        PropFrameHTML = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 80; }
    int32_t ClassChangeMsg() const override { return 206; }

    uint32_t Scale() const { return GetPVWord32(PropScale); }
    void SetScale(uint32_t value) { SetPVWord32(PropScale, value); }
    QString FrameHTML() const { return GetPVString(PropFrameHTML); }
    void SetFrameHTML(const QString& value) { SetPVString(PropFrameHTML, value); }

    int32_t GetPortalParameterInfo(QStringList* list) const override;
    QString GetPortalName() const override { return GetUserClassName(); }
    // The first value must be an integer scale (a conversion error otherwise, which ends the
    // request).
    void AssignPortalParams(const QStringList& values) override;
    void GetPortalParams(QStringList& values) const override;
    QString GetPortalFrameHTML() const override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& text) override { SetFrameHTML(text); }

protected:
    int32_t SelectorHelpID() const override { return 3656; }
};
