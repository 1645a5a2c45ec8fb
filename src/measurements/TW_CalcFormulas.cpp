/*
 * Switches off the formulas of a list by clearing a single bit in each option word, so the other
 * options survive.
 */
#include "measurements/TW_CalcFormulas.h"

BORLEX_CLASS_IMPL(TWClass_CalcFormulas, TW_BorlexLoaded)

namespace TWCalcFormulasDetail {

constexpr uint8_t OptionsIdent = 4;
constexpr uint32_t ActiveBit = 1u << 2;

} // namespace TWCalcFormulasDetail

void TWClass_CalcFormulas::DeaktivateAll()
{
    using namespace TWCalcFormulasDetail;
    RestoreHandedOver();
    for (const auto& item : Items()) {
        TW_Borlex* formula = item->AsBorlex();
        if (!formula || formula->Ident() != 0 || !formula->GetProperty(OptionsIdent))
            continue;
        const uint32_t options = formula->GetPVWord32(OptionsIdent);
        // The word is written back only when the bit is set: 7 becomes 3, while 3 is left alone.
        if (options & ActiveBit)
            formula->SetPVInt32(OptionsIdent, static_cast<int32_t>(options & ~ActiveBit));
    }
}
