/*
 * Stores one byte that selects the tree position for a clause's code, and falls back to qcpt_egal
 * when that byte lies above qcpt_attr, both in the stored value and on reading.
 */
#include "queries/layerqueries/TW_SVQ_ClauselTreePos.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_ClauselTreePos, TW_Borlex)

void TWClass_SVQ_ClauselTreePos::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropClauselTreePosition);
}

void TWClass_SVQ_ClauselTreePos::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Repairs the property itself, whereas the getter below merely hides a bad byte. Both use
    // qcpt_attr as the upper limit and must be changed together.
    if (GetPVByte(PropClauselTreePosition) > static_cast<uint8_t>(TSVQ_CodePosTree::qcpt_attr))
        SetClauselTreePosition(TSVQ_CodePosTree::qcpt_egal);
}

QString TWClass_SVQ_ClauselTreePos::GetUserClassName() const
{
    return LocalizedString(2040);
}

TSVQ_CodePosTree TWClass_SVQ_ClauselTreePos::ClauselTreePosition() const
{
    const uint8_t value = GetPVByte(PropClauselTreePosition);
    return value <= static_cast<uint8_t>(TSVQ_CodePosTree::qcpt_attr) ? static_cast<TSVQ_CodePosTree>(value)
                                                                      : TSVQ_CodePosTree::qcpt_egal;
}
