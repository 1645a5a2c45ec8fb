#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

class TWClass_Selector;

// The parameter of a named query selector of the elements in the layout's object frames.
class TWClass_QVC_SelectionSelElement : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_SelectionSelElement)

    static constexpr uint16_t ClassNumber = 500;

    enum : uint8_t
    {
        PropSelectorName = 1,
        PropParam = 2,
        PropFrameHTML = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 119; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString SelectorName() const { return GetPVString(PropSelectorName); }
    void SetSelectorName(const QString& value) { SetPVString(PropSelectorName, value); }
    QString Param() const { return GetPVString(PropParam); }
    void SetParam(const QString& value) { SetPVString(PropParam, value); }
    QString FrameHTML() const { return GetPVString(PropFrameHTML); }
    void SetFrameHTML(const QString& value) { SetPVString(PropFrameHTML, value); }

    QString GetPortalFrameHTML() const override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& text) override { SetFrameHTML(text); }

    // The selector element of the layout found under SelectorName; none. Not owned.
    TWClass_Selector* SelectorInstance = nullptr;

protected:
    int32_t SelectorHelpID() const override { return 4276; }
};
