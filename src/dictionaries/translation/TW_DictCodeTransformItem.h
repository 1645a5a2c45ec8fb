#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// One code mapping of a code transformer: the code in the source field, the code written to the
// destination field, and optionally a field in which the code is filed instead.
class TWClass_DictCodeTransformItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictCodeTransformItem)

    enum : uint8_t
    {
        PropInputCode = 1,
        PropOutputCode = 2,
        PropAlternativField = 3,
        PropUseDescriptionTag = 4,
    };

    void InitProperties() override;
    // InputCode + " --> " + OutputCode; "Code" while InputCode is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    QString InputCode() const { return GetPVString(PropInputCode); }
    void SetInputCode(const QString& code) { SetPVString(PropInputCode, code); }
    QString OutputCode() const { return GetPVString(PropOutputCode); }
    void SetOutputCode(const QString& code) { SetPVString(PropOutputCode, code); }
    QString AlternativField() const { return GetPVString(PropAlternativField); }
    void SetAlternativField(const QString& field) { SetPVString(PropAlternativField, field); }
    // Mark the code in the alternative field.
    bool UseDescriptionTag() const { return GetPVBoolean(PropUseDescriptionTag); }
    void SetUseDescriptionTag(bool value) { SetPVBoolean(PropUseDescriptionTag, value); }
};
