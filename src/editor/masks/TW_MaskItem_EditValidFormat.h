/*
 * Wraps an edit picture in a class of its own, with one string property that the accessors read
 * and write directly.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The edit picture of an input field.
class TWClass_MaskItem_EditValidFormat : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MaskItem_EditValidFormat)

    enum : uint8_t
    {
        // InitProperties and both accessors use this ident, so they reach the same property.
        PropFormat = 1,
    };

    void InitProperties() override;
    // "Format".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    QString Format() const { return GetPVString(PropFormat); }
    void SetFormat(const QString& picture) { SetPVString(PropFormat, picture); }
};
