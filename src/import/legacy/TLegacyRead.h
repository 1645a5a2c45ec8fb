#pragma once

#include "foundation/model/TSObject.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StreamFormat.h"

#include <memory>

// A nested object that must be of class T (or none): another class in its place is a damaged file.
template <class T> std::unique_ptr<T> LegacyGetAs(TSReader& reader)
{
    std::unique_ptr<TSObject> object = reader.Get();
    if (!object)
        return nullptr;
    T* typed = dynamic_cast<T*>(object.get());
    if (!typed)
        TSReader::BadBlock();
    object.release();
    return std::unique_ptr<T>(typed);
}

// An object read (or to be filled) that must be of class T: another class is a damaged file.
template <class T, class Base> T* LegacyCastOrBad(Base& object)
{
    T* typed = dynamic_cast<T*>(&object);
    if (!typed)
        TSReader::BadBlock();
    return typed;
}

// A nested object of class T; none in the stream gives a new empty one.
template <class T> std::unique_ptr<T> LegacyGetOrNew(TSReader& reader)
{
    std::unique_ptr<T> object = LegacyGetAs<T>(reader);
    return object ? std::move(object) : std::make_unique<T>();
}

// A nested object of class T that only some versions hold: read where the stream holds it (none
// gives a new empty one), else a new empty one.
template <class T> std::unique_ptr<T> LegacyGetOrNewIf(TSReader& reader, bool inStream)
{
    return inStream ? LegacyGetOrNew<T>(reader) : std::make_unique<T>();
}

// The key of an item of a sorted collection, the field of an Item; an item of another class has
// the empty key.
template <class Item, class Field> Field LegacyKeyOf(const TSObject* item, Field Item::*field)
{
    const auto* typed = dynamic_cast<const Item*>(item);
    return typed ? typed->*field : Field();
}

// A Boolean of one byte: anything but 0 is true.
inline bool LegacyReadBool(TSReader& reader)
{
    return reader.ReadByte() != 0;
}

// The string format of a text of a trace (language): code page 1251 for the Russian trace 22.
inline uint8_t LegacyFormatOfTrace(int trace)
{
    return trace == 22 ? sfAnsi1251 : sfAnsiSystem;
}
