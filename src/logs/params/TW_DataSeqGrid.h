/*
 * Declares a grid whose switches are stored as properties and whose lines are child objects, all
 * addressed by the Prop ids. The switches have getter and setter pairs, while the lines are
 * changed through the returned pointers.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DataSeqGridLines;
class TWClass_Line;

// The grid of a measured-curve field.
class TWClass_DataSeqGrid : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqGrid)

    enum : uint8_t
    {
        PropBisEndtiefe = 1,
        PropVordergrund = 2,
        // Must stay 3: TWClass_DataSeqGridLines compares its ident with the literal 3, not with
        // this name, to call itself horizontal.
        PropGridHor = 3,
        PropGridVer = 4,
        PropBegrenzungslinie = 5,
        PropDrawWithOutData = 6,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Grid".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 10; }
    int32_t ClassChangeMsg() const override { return 201; }

    // The grid ends at the final depth of the object.
    bool BisEndtiefe() const { return GetPVBoolean(PropBisEndtiefe); }
    void SetBisEndtiefe(bool value) { SetPVBoolean(PropBisEndtiefe, value); }
    // The grid lies in front of the curves.
    bool Vordergrund() const { return GetPVBoolean(PropVordergrund); }
    void SetVordergrund(bool value) { SetPVBoolean(PropVordergrund, value); }
    // The line getters may return null; AfterComplete checks each one before use, and other
    // callers need to do the same.
    TWClass_DataSeqGridLines* GridHor() const;
    TWClass_DataSeqGridLines* GridVer() const;
    TWClass_Line* Begrenzungslinie() const;
    bool DrawWithOutData() const { return GetPVBoolean(PropDrawWithOutData); }
    // Changes this switch alone; the setters do not adjust one another, so any combination of the
    // three can be stored.
    void SetDrawWithOutData(bool value) { SetPVBoolean(PropDrawWithOutData, value); }
};
