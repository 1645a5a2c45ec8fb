#pragma once

#include "foundation/model/TW_MetaClass.h"

#include <cstdint>

class TSWriter;
class TSReader;
class TW_Borlex;
class TW_Property;

// Root of every item of the object model: a property value or a child object, addressed inside
// its owner by a one-byte ident.
class TW_Object
{
public:
    static const TW_MetaClass& StaticClass();
    virtual const TW_MetaClass& ClassType() const;

    TW_Object() = default;
    virtual ~TW_Object() = default;
    TW_Object(const TW_Object&) = delete;
    TW_Object& operator=(const TW_Object&) = delete;

    uint8_t Ident() const { return FIdent; }
    void SetIdent(uint8_t ident) { FIdent = ident; }

    const QString& ClassName() const { return ClassType().Name(); }
    bool InheritsFrom(const TW_MetaClass& cls) const { return ClassType().InheritsFrom(cls); }
    // The item as child object or as property value; none when it is the other kind.
    virtual TW_Borlex* AsBorlex() { return nullptr; }
    virtual const TW_Borlex* AsBorlex() const { return nullptr; }
    virtual TW_Property* AsProperty() { return nullptr; }
    virtual const TW_Property* AsProperty() const { return nullptr; }

    // Writes the item's record to an object stream.
    virtual void Store(TSWriter& writer) = 0;
    // Reads the item's record back; the caller has consumed the tag byte already.
    virtual void Load(TSReader& reader) = 0;

protected:
    uint8_t FIdent = 0;

private:
    static const TW_MetaClass FMetaClass;
};
