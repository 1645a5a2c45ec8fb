#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "graphics/elements/hooks/IBorlexQuickTextSetting.h"

#include <memory>

class TWClass_QVC_ElementReference;

// The content of one text element that allows quick changes: the element is the one chosen in
// the selector's element reference. Its rich text is edited as RTFText.
class TWClass_QVC_TextSelElement : public TWClass_QVC_Elementar, public IBorlexQuickTextSetting
{
    BORLEX_CLASS(TWClass_QVC_TextSelElement)

    static constexpr uint16_t ClassNumber = 499;

    enum : uint8_t
    {
        PropElementName = 1,
        PropText = 2,
        PropAsRTF = 3,
    };

    TWClass_QVC_TextSelElement();
    ~TWClass_QVC_TextSelElement() override;

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 202; }
    QString ElementName() const { return GetPVString(PropElementName); }
    void SetElementName(const QString& value) { SetPVString(PropElementName, value); }
    QString Text() const override { return GetPVString(PropText); }
    void SetText(const QString& value) override { SetPVString(PropText, value); }
    bool AsRTF() const override { return GetPVBoolean(PropAsRTF); }
    void SetAsRTF(bool value) override { SetPVBoolean(PropAsRTF, value); }
    QString RTFText() const override { return Text(); }
    void SetRTFText(const QString& text) override { SetText(text); }
    const TW_Borlex* ReferencedElement() const override;

    void InitRuntimeFields() override;
    // The element reference the selector acts on; made with the selector.
    TWClass_QVC_ElementReference* QVC_ElementReference() const { return FElementReference.get(); }

protected:
    int32_t SelectorHelpID() const override { return 3663; }

private:
    std::unique_ptr<TWClass_QVC_ElementReference> FElementReference;
};
