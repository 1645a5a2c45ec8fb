#pragma once

#include "foundation/model/TW_BorlexLoaded.h"

#include <QString>

#include <cstdint>

// One right of the current database user (a row of the database's rights table). Until the
// database layer builds the rights, the object keeps every value it was loaded with and stores it
// back unchanged; the schema reads the kind, the value and the selector.
class TWClass_UserRight : public TW_BorlexLoaded
{
    BORLEX_CLASS(TWClass_UserRight)

    enum : uint8_t
    {
        PropTyp = 3,
        PropVal = 5,
        PropSel = 7,
    };

    // Under the class number of this class, also when the object was never loaded.
    void Store(TSWriter& writer) override { TW_Borlex::Store(writer); }

    // The right kind (1 = table right); 0 when the right has none.
    int32_t RightKind() const { return GetPVInt32(PropTyp); }
    void SetRightKind(int32_t kind);
    // For a table right: table + "=" + option bits.
    QString Value() const;
    void SetValue(const QString& value);
    // Empty, a selector, or "Group=" / "Query=" and a node name.
    QString Selector() const;
    void SetSelector(const QString& selector);

private:
    // The value of the ident, created with the kind's class when the right does not have it yet.
    void SetValueOf(uint8_t ident, const TW_MetaClass& propertyClass, const TWVariant& value);
    QString TextOf(uint8_t ident) const;
};
