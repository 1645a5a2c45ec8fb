/*
 * One language entry in a parameter's definition list. Its values live in the inherited property
 * store, and the accessors reach them through the property numbers.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The content and norm text of a dictionary parameter in one translation language.
class TWClass_DictionaryParamDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryParamDef)

    enum : uint8_t
    {
        // InitProperties registers a property under each of these numbers, and the getters and
        // setters use the same ones, so a new value needs an entry in all of these places.
        PropClassLanguage = 1,
        PropContent = 2,
        PropNorm = 3,
    };

    void InitProperties() override;
    // "not defined".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 190; }

    uint16_t ClassLanguage() const { return GetPVWord16(PropClassLanguage); }
    void SetClassLanguage(uint16_t value) { SetPVWord16(PropClassLanguage, value); }
    QString Content() const { return GetPVString(PropContent); }
    void SetContent(const QString& value) { SetPVString(PropContent, value); }
    QString Norm() const { return GetPVString(PropNorm); }
    void SetNorm(const QString& value) { SetPVString(PropNorm, value); }
};
