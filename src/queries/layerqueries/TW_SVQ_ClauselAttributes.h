#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

class TWClass_SVQ_SearchDef;

// Whether a code of a clause may or must carry attributes, and which attribute codes it needs,
// may have or must not have.
class TWClass_SVQ_ClauselAttributes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_ClauselAttributes)

    enum : uint8_t
    {
        PropClauselAttributes = 1,
        PropClauselAttrMust = 2,
        PropClauselAttrOE = 3,
        PropClauselAttrOEDef = 4,
    };

    void InitProperties() override;
    // Stored choices outside their range become the defaults.
    void CheckPropertyValues() override;
    // "Attributes".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 326; }
    // A confined "may" without codes, or a punctuation mark in a list of attribute codes.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    TSVQ_CodePosAttr ClauselAttributes() const;
    void SetClauselAttributes(TSVQ_CodePosAttr value)
    {
        SetPVByte(PropClauselAttributes, static_cast<uint8_t>(value));
    }
    // Codes that must all be among the attribute codes.
    TWClass_SVQ_SearchDef* ClauselAttrMust() const;
    TSVQ_CodePosOnlyExcl ClauselAttrOE() const;
    void SetClauselAttrOE(TSVQ_CodePosOnlyExcl value) { SetPVByte(PropClauselAttrOE, static_cast<uint8_t>(value)); }
    // The only allowed, or the excluded, attribute codes.
    TWClass_SVQ_SearchDef* ClauselAttrOEDef() const;

    void Prepare();
};
