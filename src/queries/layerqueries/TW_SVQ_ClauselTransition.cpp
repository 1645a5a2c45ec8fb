/*
 * Keeps the rules for a clause's code in transitions and enumerations: a mode, two switches for
 * the kinds allowed, and two lists of partner codes with an only-or-exclude choice for the second.
 * Stored bytes out of range are reset by the value check and also masked by the getters.
 * Validation runs from the mode to the switches and then to the lists, stopping at the first
 * refusal.
 */
#include "queries/layerqueries/TW_SVQ_ClauselTransition.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_ClauselTransition, TW_Borlex)

namespace TWSVQClauselTransitionDetail {

// "The transition and/or the enumeration has to be selected."
constexpr uint16_t TextNeedsKind = 4118;
// "To confine the transitions and enumerations at least one code has to be entered. ..."
constexpr uint16_t TextConfineNeedsCodes = 4447;
// "The use of punctuation marks (P:,S:...) is not allowed."
constexpr uint16_t TextPunctuation = 4449;

} // namespace TWSVQClauselTransitionDetail

void TWClass_SVQ_ClauselTransition::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropClauselTransition);
    InitProperty<TW_PropertyByte>(PropAllowTransition);
    InitProperty<TW_PropertyByte>(PropAllowSequence);
    InitBorlexClass<TWClass_SVQ_SearchDef>(PropClauselMainMust);
    InitProperty<TW_PropertyByte>(PropClauselMainOE);
    InitBorlexClass<TWClass_SVQ_SearchDef>(PropClauselMainOEDef);
}

void TWClass_SVQ_ClauselTransition::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (GetPVByte(PropClauselTransition) > static_cast<uint8_t>(TSVQ_CodePosMain::qcpm_must))
        SetClauselTransition(TSVQ_CodePosMain::qcpm_egal);
    if (GetPVByte(PropClauselMainOE) > static_cast<uint8_t>(TSVQ_CodePosOnlyExcl::qcp_excl))
        SetClauselMainOE(TSVQ_CodePosOnlyExcl::qcp_only);
}

QString TWClass_SVQ_ClauselTransition::GetUserClassName() const
{
    return LocalizedString(2813);
}

bool TWClass_SVQ_ClauselTransition::ClassIsValid(TTW_ValidInfo& validInfo)
{
    using namespace TWSVQClauselTransitionDetail;
    const TSVQ_CodePosMain mode = ClauselTransition();
    // The remaining mode, qcpm_egal, sets no condition, so both switches may then be off.
    const bool confining = mode == TSVQ_CodePosMain::qcpm_can || mode == TSVQ_CodePosMain::qcpm_must;
    if (confining && !AllowTransition() && !AllowSequence())
        return validInfo.Refuse(this, TextNeedsKind);
    // Allowing just one kind already confines the clause, so codes are demanded only when both
    // kinds are on. With qcpm_can, transition on, sequence off and empty lists, the clause passes;
    // turning sequence on as well makes it fail with 4447. Under qcpm_must empty lists pass in
    // either case.
    if (mode == TSVQ_CodePosMain::qcpm_can && AllowTransition() && AllowSequence() &&
        ClauselMainMust()->DefIsEmpty() && ClauselMainOEDef()->DefIsEmpty())
        return validInfo.Refuse(this, TextConfineNeedsCodes);
    // Independent of the mode and the switches: both lists are examined even when qcpm_egal is
    // set.
    if (ClauselMainMust()->HasPunctuationMark() || ClauselMainOEDef()->HasPunctuationMark())
        return validInfo.Refuse(this, TextPunctuation);
    return TW_Borlex::ClassIsValid(validInfo);
}

TSVQ_CodePosMain TWClass_SVQ_ClauselTransition::ClauselTransition() const
{
    // Same limit as in CheckPropertyValues; if a mode is added after qcpm_must, both places have
    // to move together or the new value falls back to qcpm_egal.
    const uint8_t value = GetPVByte(PropClauselTransition);
    return value <= static_cast<uint8_t>(TSVQ_CodePosMain::qcpm_must) ? static_cast<TSVQ_CodePosMain>(value)
                                                                      : TSVQ_CodePosMain::qcpm_egal;
}

TWClass_SVQ_SearchDef* TWClass_SVQ_ClauselTransition::ClauselMainMust() const
{
    return ChildAs<TWClass_SVQ_SearchDef>(PropClauselMainMust);
}

TSVQ_CodePosOnlyExcl TWClass_SVQ_ClauselTransition::ClauselMainOE() const
{
    // Compares with qcp_excl alone, so an unexpected byte ends up as qcp_only.
    return GetPVByte(PropClauselMainOE) == static_cast<uint8_t>(TSVQ_CodePosOnlyExcl::qcp_excl)
               ? TSVQ_CodePosOnlyExcl::qcp_excl
               : TSVQ_CodePosOnlyExcl::qcp_only;
}

TWClass_SVQ_SearchDef* TWClass_SVQ_ClauselTransition::ClauselMainOEDef() const
{
    return ChildAs<TWClass_SVQ_SearchDef>(PropClauselMainOEDef);
}

void TWClass_SVQ_ClauselTransition::Prepare()
{
    ClauselMainMust()->Prepare();
    ClauselMainOEDef()->Prepare();
}
