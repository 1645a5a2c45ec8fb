/*
 * Holds a clause's demands on attribute codes as two byte choices and two child code lists, all
 * stored as properties under fixed ids. The value check rewrites stored bytes that lie outside the
 * enum ranges, while the getters apply the same fallback on reading. Validation then looks at the
 * choices and lists together, and Prepare passes the call on to both lists.
 */
#include "queries/layerqueries/TW_SVQ_ClauselAttributes.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_ClauselAttributes, TW_Borlex)

namespace TWSVQClauselAttributesDetail {

// "To confine the attribution at least one code has to be entered. ..."
constexpr uint16_t TextConfineNeedsCodes = 4448;
// "The use of punctuation marks (P:,S:...) is not allowed."
constexpr uint16_t TextPunctuation = 4449;

} // namespace TWSVQClauselAttributesDetail

void TWClass_SVQ_ClauselAttributes::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropClauselAttributes);
    InitBorlexClass<TWClass_SVQ_SearchDef>(PropClauselAttrMust);
    InitProperty<TW_PropertyByte>(PropClauselAttrOE);
    InitBorlexClass<TWClass_SVQ_SearchDef>(PropClauselAttrOEDef);
}

void TWClass_SVQ_ClauselAttributes::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (GetPVByte(PropClauselAttributes) > static_cast<uint8_t>(TSVQ_CodePosAttr::qcpa_must))
        SetClauselAttributes(TSVQ_CodePosAttr::qcpa_egal);
    if (GetPVByte(PropClauselAttrOE) > static_cast<uint8_t>(TSVQ_CodePosOnlyExcl::qcp_excl))
        SetClauselAttrOE(TSVQ_CodePosOnlyExcl::qcp_only);
}

QString TWClass_SVQ_ClauselAttributes::GetUserClassName() const
{
    return LocalizedString(2814);
}

bool TWClass_SVQ_ClauselAttributes::ClassIsValid(TTW_ValidInfo& validInfo)
{
    using namespace TWSVQClauselAttributesDetail;
    // Two empty lists are refused for qcpa_can alone; with qcpa_must they pass this test. One
    // filled list of either kind is enough to get past it.
    if (ClauselAttributes() == TSVQ_CodePosAttr::qcpa_can && ClauselAttrMust()->DefIsEmpty() &&
        ClauselAttrOEDef()->DefIsEmpty())
        return validInfo.Refuse(this, TextConfineNeedsCodes);
    // Checked whatever the mode is, so a mark left in a list blocks validation even under
    // qcpa_egal.
    if (ClauselAttrMust()->HasPunctuationMark() || ClauselAttrOEDef()->HasPunctuationMark())
        return validInfo.Refuse(this, TextPunctuation);
    return TW_Borlex::ClassIsValid(validInfo);
}

TSVQ_CodePosAttr TWClass_SVQ_ClauselAttributes::ClauselAttributes() const
{
    const uint8_t value = GetPVByte(PropClauselAttributes);
    // A byte above qcpa_must reads as qcpa_egal without being changed, so callers get a usable
    // value even before CheckPropertyValues has run.
    return value <= static_cast<uint8_t>(TSVQ_CodePosAttr::qcpa_must) ? static_cast<TSVQ_CodePosAttr>(value)
                                                                      : TSVQ_CodePosAttr::qcpa_egal;
}

TWClass_SVQ_SearchDef* TWClass_SVQ_ClauselAttributes::ClauselAttrMust() const
{
    return ChildAs<TWClass_SVQ_SearchDef>(PropClauselAttrMust);
}

TSVQ_CodePosOnlyExcl TWClass_SVQ_ClauselAttributes::ClauselAttrOE() const
{
    // Every byte other than qcp_excl reads as qcp_only, which agrees with the reset in
    // CheckPropertyValues.
    return GetPVByte(PropClauselAttrOE) == static_cast<uint8_t>(TSVQ_CodePosOnlyExcl::qcp_excl)
               ? TSVQ_CodePosOnlyExcl::qcp_excl
               : TSVQ_CodePosOnlyExcl::qcp_only;
}

TWClass_SVQ_SearchDef* TWClass_SVQ_ClauselAttributes::ClauselAttrOEDef() const
{
    return ChildAs<TWClass_SVQ_SearchDef>(PropClauselAttrOEDef);
}

void TWClass_SVQ_ClauselAttributes::Prepare()
{
    ClauselAttrMust()->Prepare();
    ClauselAttrOEDef()->Prepare();
}
