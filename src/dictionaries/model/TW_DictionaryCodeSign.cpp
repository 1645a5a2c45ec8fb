/*
 * Stores the fill of a code as properties and converts them to a TDrawSign.
 */
#include "dictionaries/model/TW_DictionaryCodeSign.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryCodeSign, TW_Borlex)

void TWClass_DictionaryCodeSign::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropIntensity);
    InitProperty<TW_PropertyWord16>(PropSign1);
    InitProperty<TW_PropertyWord16>(PropSign2);
    InitProperty<TW_PropertyWord32>(PropSignColor);
    // The white default is written only when InitProperty returns true; otherwise the present
    // colour stays. The bar width follows the same rule.
    if (InitProperty<TW_PropertyWord32>(PropBackColor))
        SetBackColor(0xFFFFFF);
    if (InitProperty<TW_PropertyByte>(PropBarWide))
        SetBarWide(100);
    InitProperty<TW_PropertyString>(PropPercentFormula);
    InitProperty<TW_PropertyByte>(PropTransparent);
}

QString TWClass_DictionaryCodeSign::GetUserClassName() const
{
    return LocalizedString(1561);
}

TDrawSign TWClass_DictionaryCodeSign::DrawSign() const
{
    TDrawSign sign;
    // Reset comes first because the fields not assigned below keep its values.
    sign.Reset();
    // Sign2 of 0 means no second sign. Sign1 = 12 with Sign2 = 7 gives entries 12 and 7, and
    // MainSignC must equal the entries filled.
    if (Sign2() == 0) {
        sign.MainSign[0].Index = Sign1();
        sign.MainSign[0].Quantity = 1;
        sign.MainSignC = 1;
    } else {
        sign.MainSign[0].Index = Sign1();
        sign.MainSign[0].Quantity = 3;
        sign.MainSign[1].Index = Sign2();
        sign.MainSign[1].Quantity = 3;
        sign.MainSignC = 2;
    }
    sign.BackColor = BackColor();
    sign.SignColor = SignColor();
    sign.Transparent = Transparent();
    return sign;
}
