#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

class TWClass_SVQ_SearchDef;

// How a code of a clause may stand in transitions ("-") and enumerations, and which partner codes
// it needs, may have or must not have there.
class TWClass_SVQ_ClauselTransition : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_ClauselTransition)

    enum : uint8_t
    {
        PropClauselTransition = 1,
        PropAllowTransition = 2,
        PropAllowSequence = 3,
        PropClauselMainMust = 4,
        PropClauselMainOE = 5,
        PropClauselMainOEDef = 6,
    };

    void InitProperties() override;
    // Stored choices outside their range become the defaults.
    void CheckPropertyValues() override;
    // "Transitions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 325; }
    // A mode that needs a kind without one, a confined "may" without codes, or a punctuation mark
    // in a list of partner codes.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    TSVQ_CodePosMain ClauselTransition() const;
    void SetClauselTransition(TSVQ_CodePosMain value)
    {
        SetPVByte(PropClauselTransition, static_cast<uint8_t>(value));
    }
    bool AllowTransition() const { return GetPVBoolean(PropAllowTransition); }
    void SetAllowTransition(bool value) { SetPVBoolean(PropAllowTransition, value); }
    bool AllowSequence() const { return GetPVBoolean(PropAllowSequence); }
    void SetAllowSequence(bool value) { SetPVBoolean(PropAllowSequence, value); }
    // Codes that must all be among the partner codes.
    TWClass_SVQ_SearchDef* ClauselMainMust() const;
    TSVQ_CodePosOnlyExcl ClauselMainOE() const;
    void SetClauselMainOE(TSVQ_CodePosOnlyExcl value) { SetPVByte(PropClauselMainOE, static_cast<uint8_t>(value)); }
    // The only allowed, or the excluded, partner codes.
    TWClass_SVQ_SearchDef* ClauselMainOEDef() const;

    void Prepare();
};
