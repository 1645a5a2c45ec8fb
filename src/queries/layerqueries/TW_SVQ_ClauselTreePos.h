#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

// Where in the code tree a code of a clause may stand.
class TWClass_SVQ_ClauselTreePos : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_ClauselTreePos)

    enum : uint8_t
    {
        PropClauselTreePosition = 1,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Search position".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 221; }

    TSVQ_CodePosTree ClauselTreePosition() const;
    void SetClauselTreePosition(TSVQ_CodePosTree value)
    {
        SetPVByte(PropClauselTreePosition, static_cast<uint8_t>(value));
    }
};
