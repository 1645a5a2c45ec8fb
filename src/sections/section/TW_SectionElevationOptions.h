#pragma once

#include "foundation/model/TW_Borlex.h"

// The elevation and cut settings of the section parameters (its parent) as a node of their own
// in the property tree; it stores nothing itself.
class TWClass_SectionElevationOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionElevationOptions)

    void AfterComplete() override;
    // "Elevation adjustment / Inclination".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 5; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
};
