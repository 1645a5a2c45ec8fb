#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Record;

// The user-defined attribute values of a line or polyline, for exports and queries: a record of
// the graphic's attribute structure for polygons (type 1) or lines (type 2).
class TWClass_GraphicElementAttributes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicElementAttributes)

    enum : uint8_t
    {
        PropAttributeRecord = 1,
    };

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 109; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Record* AttributeRecord() const;
    bool IsEmpty() const;
    // Empties the record.
    void Clear();

    // The attribute type the record was made for (1 polygon, 2 line, 0 none yet).
    int32_t AttributeType = 0;
};
