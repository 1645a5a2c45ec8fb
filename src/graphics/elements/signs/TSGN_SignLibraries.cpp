/*
 * Answers questions about sign and symbol libraries by forwarding them to the translation types
 * and to the two registries. The registries are fetched anew on each call and may be absent: a
 * load then does nothing, and a lookup falls back to the answer of the base class. The last two
 * functions work on a sign object instead and act only when its class descends from the graphic
 * sign.
 */
#include "graphics/elements/signs/TSGN_SignLibraries.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/util/W3_TC.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"

QString TSGN_SignLibraries::GetSignTable(int32_t translationType) const
{
    // The range is tested before the cast, because narrowing to 16 bits would turn 65536 into type
    // 0 and -1 into type 65535.
    return translationType < 0 || translationType > 0xFFFF
               ? QString()
               : TranslationTypes().GetSignTable(uint16_t(translationType));
}

QString TSGN_SignLibraries::GetSymbTable(int32_t translationType) const
{
    return translationType < 0 || translationType > 0xFFFF
               ? QString()
               : TranslationTypes().GetSymbTable(uint16_t(translationType));
}

void TSGN_SignLibraries::LoadSignLib(const QString& name, bool ignoreException)
{
    if (TSGN_SgnReg* registry = SignRegistry())
        registry->LoadSignLib(name, ignoreException);
}

void TSGN_SignLibraries::LoadSymbolLib(const QString& name, bool ignoreException)
{
    if (TSGN_SymReg* registry = SymbolRegistry())
        registry->LoadSymbolLib(name, ignoreException);
}

int32_t TSGN_SignLibraries::GetSignTypeByNumber(const QString& signTable, int32_t number) const
{
    const TSGN_SgnReg* registry = SignRegistry();
    return registry ? registry->GetSignTypeByNumber(signTable, number)
                    : IBorlexSignLibraries::GetSignTypeByNumber(signTable, number);
}

uint32_t TSGN_SignLibraries::GetSignColorByNumber(const QString& signTable, int32_t number) const
{
    // Without the library a fill keeps the usual white background, not the first standard colour.
    const TSGN_SgnReg* registry = SignRegistry();
    if (!registry || !registry->FindSignLib(signTable))
        return IBorlexSignLibraries::GetSignColorByNumber(signTable, number);
    // Colours are read by position, so the number is first turned into an index.
    return registry->GetColorByIndex(signTable, registry->GetSignIndexByNumber(signTable, number));
}

QString TSGN_SignLibraries::DefaultSignTable() const
{
    const TSGN_SgnReg* registry = SignRegistry();
    // An empty default name in the registry counts as having none.
    return registry && !registry->DefaultSignTable().isEmpty() ? registry->DefaultSignTable()
                                                               : IBorlexSignLibraries::DefaultSignTable();
}

bool TSGN_SignLibraries::GetDrawSign(const TW_Borlex& sign, TDrawSign& drawSign) const
{
    // This test is what makes the static cast below valid; on false, drawSign keeps its old
    // content.
    if (!sign.InheritsFrom(TWClass_GraphicSign::StaticClass()))
        return false;
    drawSign = static_cast<const TWClass_GraphicSign&>(sign).DrawSign();
    return true;
}

void TSGN_SignLibraries::SetVectorSign(TW_Borlex& sign, const QString& signTable, uint16_t signIndex,
                                       uint32_t signColor, uint32_t backColor) const
{
    if (sign.InheritsFrom(TWClass_GraphicSign::StaticClass()))
        static_cast<TWClass_GraphicSign&>(sign).SetVectorSign(signTable, signIndex, signColor, backColor, 0);
}
