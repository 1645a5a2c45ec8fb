#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The inclination settings of scale parameters as a node of their own in the property tree. It
// stores nothing: its page edits the angle items of the scale parameters it belongs to.
class TWClass_ScaleParamsAngle : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ScaleParamsAngle)

    void AfterComplete() override;
    // "Inclination".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 399; }
    // The drawn range changes.
    int32_t ClassChangeMsg() const override { return 207; }
    // Nothing to copy or paste: the values belong to the scale parameters.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
};
