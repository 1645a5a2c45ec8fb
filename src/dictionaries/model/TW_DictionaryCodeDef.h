#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DictionaryCodeGrammar;
class TWClass_DictionaryCodeGraphic;
class TWClass_DictionaryCodeSign;

// The texts, sign, graphic settings and grammar of a code in one translation language.
class TWClass_DictionaryCodeDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryCodeDef)

    enum : uint8_t
    {
        PropClassLanguage = 1,
        PropLong = 2,
        PropNorm = 3,
        PropSign = 4,
        PropGraphic = 5,
        PropGrammar = 6,
    };

    void InitProperties() override;
    // The name of the definition's translation type; "not defined" for language 0.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 190; }

    uint16_t ClassLanguage() const { return GetPVWord16(PropClassLanguage); }
    void SetClassLanguage(uint16_t value) { SetPVWord16(PropClassLanguage, value); }
    // A trailing comment in square brackets is part of the long text.
    QString Long() const { return GetPVString(PropLong); }
    void SetLong(const QString& value) { SetPVString(PropLong, value); }
    // The stored text "' '" stands for one blank.
    QString Norm() const { return GetPVString(PropNorm); }
    void SetNorm(const QString& value) { SetPVString(PropNorm, value); }
    TWClass_DictionaryCodeSign* Sign() const;
    TWClass_DictionaryCodeGraphic* Graphic() const;
    TWClass_DictionaryCodeGrammar* Grammar() const;

    // Long cut before its last "[" and stripped of trailing blanks; whole without "[".
    QString LongWithoutComment() const;
    // The sign library of the definition's translation type, which the sign registry loads.
    QString SignTableNeeded() const;
};
