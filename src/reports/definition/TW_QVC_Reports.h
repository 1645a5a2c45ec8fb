#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The group of the quick-view configuration that holds the selectors of table reports: the list
// comparison and the measurement programme.
class TWClass_QVC_Reports : public TW_Borlex
{
    BORLEX_CLASS(TWClass_QVC_Reports)

    static constexpr uint16_t ClassNumber = 469;

    enum : uint8_t
    {
        PropQVC_ListComparison = 1,
        PropQVC_MesProgram = 2,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Reports".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 71; }
    // Never copied to the clipboard.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TW_Borlex* QVC_ListComparison() const { return GetChildObject(PropQVC_ListComparison); }
    TW_Borlex* QVC_MesProgram() const { return GetChildObject(PropQVC_MesProgram); }
};
