/*
 * Declares a container for the three presentation parts, which are created in InitProperties and
 * fetched again by Prop id.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DataSeqCaption;
class TWClass_DataSeqGrid;
class TWClass_SignOutLine;

// The presentation options of a measured-curve element: grid, background fill and heading.
class TWClass_DataSeqLayout : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqLayout)

    enum : uint8_t
    {
        // Each id belongs to one child class, and the type its getter asks for must match the type
        // created under it.
        PropGitter = 1,
        PropBackFill = 2,
        PropSeqCaption = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Presentation options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 54; }
    int32_t ClassChangeMsg() const override { return 202; }

    // The getters may return null, so check the result as AfterComplete does.
    TWClass_DataSeqGrid* Gitter() const;
    TWClass_SignOutLine* BackFill() const;
    TWClass_DataSeqCaption* SeqCaption() const;
};
