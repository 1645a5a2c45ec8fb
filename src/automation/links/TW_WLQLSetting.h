#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <cstdint>

class TWClass_WLQLSettingParams;

// A value handed to one quick-view configuration class of the destination layout, by the
// class's number, with the class's portal parameters in their order.
class TWClass_WLQLSetting : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLQLSetting)

    enum : uint8_t
    {
        PropQVClassID = 1,
        PropQVCParams = 2,
    };

    void InitProperties() override;
    // The quick-view class's user name and "(n Parameters required)"; "not defined" for a number
    // that is no such class.
    QString GetUserClassName() const override;
    // The quick-view class's image.
    int32_t ClassImageIndex() const override;

    uint16_t QVClassID() const { return GetPVWord16(PropQVClassID); }
    void SetQVClassID(uint16_t value) { SetPVWord16(PropQVClassID, value); }
    TWClass_WLQLSettingParams* QVCParams() const;

    // The description of the quick-view class's portal parameter at index (from 0), "Not used"
    // outside its list.
    QString QVParamDescription(qsizetype index) const;
};
