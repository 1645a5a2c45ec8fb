#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_DigitizeFields;

// Digitising shapes into a layer: whether a database object is made, of which object type, and
// its field mappings.
class TWClass_VEZO_DigitizeObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_DigitizeObject)

    enum : uint8_t
    {
        PropCreateBorlexDBObject = 1,
        PropObjectTypeDescriptor = 2,
        PropDigitizeFields = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 150; }
    // The field mappings only while a database object is made.
    void TreeViewUI_CreateChildNodes() override;

    bool CreateBorlexDBObject() const { return GetPVBoolean(PropCreateBorlexDBObject); }
    void SetCreateBorlexDBObject(bool on) { SetPVBoolean(PropCreateBorlexDBObject, on); }
    QString ObjectTypeDescriptor() const { return GetPVString(PropObjectTypeDescriptor); }
    void SetObjectTypeDescriptor(const QString& descriptor) { SetPVString(PropObjectTypeDescriptor, descriptor); }
    TWClass_VEZO_DigitizeFields* VEZO_DigitizeFields() const;
};
