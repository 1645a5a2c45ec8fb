#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

#include <memory>

class TWClass_QVC_ElementReference;

// The interval of the value axis of one measured-curve element (or of one of its series drawn
// with its own axis), chosen through the selector's element reference.
class TWClass_QVC_DataSeqRangeSelElement : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_DataSeqRangeSelElement)

    static constexpr uint16_t ClassNumber = 492;

    enum : uint8_t
    {
        PropElementName = 1,
        PropUserFrom = 2,
        PropUserTo = 3,
        PropFrameHTML = 4,
    };

    TWClass_QVC_DataSeqRangeSelElement();
    ~TWClass_QVC_DataSeqRangeSelElement() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 55; }
    int32_t ClassChangeMsg() const override { return 213; }

    QString ElementName() const { return GetPVString(PropElementName); }
    void SetElementName(const QString& value) { SetPVString(PropElementName, value); }
    double UserFrom() const { return GetPVReal(PropUserFrom); }
    void SetUserFrom(double value) { SetPVReal(PropUserFrom, value); }
    double UserTo() const { return GetPVReal(PropUserTo); }
    void SetUserTo(double value) { SetPVReal(PropUserTo, value); }
    QString FrameHTML() const { return GetPVString(PropFrameHTML); }
    void SetFrameHTML(const QString& value) { SetPVString(PropFrameHTML, value); }

    QString GetPortalFrameHTML() const override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& text) override { SetFrameHTML(text); }

    TWClass_QVC_ElementReference* QVC_ElementReference() const { return FElementReference.get(); }

protected:
    int32_t SelectorHelpID() const override { return 3674; }

private:
    std::unique_ptr<TWClass_QVC_ElementReference> FElementReference;
};
