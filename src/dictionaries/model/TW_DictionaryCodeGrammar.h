#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <array>
#include <cstdint>

// The grammatical gender of a code's text (masculine, feminine, neuter, plural).
enum TCWB_GrammatikType : uint8_t
{
    gcgrat_unknown,
    gcgrat_man,
    gcgrat_frau,
    gcgrat_es,
    gcgrat_mehrzahl,
};

// The grammar of a code in one translation language.
class TWClass_DictionaryCodeGrammar : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryCodeGrammar)

    enum : uint8_t
    {
        PropUseGrammar = 1,
        PropGrammarType = 2,
    };

    void InitProperties() override;
    int32_t ClassImageIndex() const override { return 30; }

    bool UseGrammar() const { return GetPVBoolean(PropUseGrammar); }
    void SetUseGrammar(bool value) { SetPVBoolean(PropUseGrammar, value); }
    TCWB_GrammatikType GrammarType() const
    {
        return static_cast<TCWB_GrammatikType>(GetPVByte(PropGrammarType));
    }
    void SetGrammarType(TCWB_GrammatikType value) { SetPVByte(PropGrammarType, value); }
};

// The Russian adjective endings by grammatical gender (in the order of TCWB_GrammatikType) and the
// neutral ending that ground-description texts replace by the ending of a code's gender. Filled at
// start-up from the text tables.
struct TRussianGrammatik
{
    std::array<QString, 5> Endings;
    QString Neutral;
};
TRussianGrammatik& RussianGrammatik();
