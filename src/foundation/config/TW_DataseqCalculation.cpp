/*
 * Keeps a calculation as a text and a type byte, and derives its display name and image number
 * from the type.
 */
#include "foundation/config/TW_DataseqCalculation.h"

#include "foundation/model/TW_Property.h"
#include "foundation/util/Ext_FileNames.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DataseqCalculation, TW_Borlex)

void TWClass_DataseqCalculation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropText);
    InitProperty<TW_PropertyByte>(PropCalculationType);
}

TDataseqCalculationType TWClass_DataseqCalculation::CalculationType() const
{
    // Any byte other than tdsct_formula reads as a layout, so an unknown stored value such as 7
    // still gives a valid enumerator.
    return GetPVByte(PropCalculationType) == tdsct_formula ? tdsct_formula : tdsct_layout;
}

QString TWClass_DataseqCalculation::GetUserClassName() const
{
    if (CalculationType() == tdsct_formula) {
        // Works on a copy; the stored formula keeps its marks.
        QString text = Text();
        text.remove(u'$');
        text.remove(u">DS:"_s);
        return text;
    }
    return ExtractFileBaseName(Text());
}

int32_t TWClass_DataseqCalculation::ClassImageIndex() const
{
    return CalculationType() == tdsct_formula ? 46 : 123;
}
