#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class TSReader;

// Base of the objects of the oldest stream format: each class reads its own hand-written layout.
// Nothing is ever written in this format; loaders convert what they read into current classes.
class TSObject
{
public:
    virtual ~TSObject() = default;
    virtual void Load(TSReader& reader);
};

using TSObjectFactory = std::unique_ptr<TSObject> (*)();

// The registry of the oldest format's classes by their 16-bit class id.
// Registering an id twice raises 3209 with the class name.
void RegisterLegacyStreamClass(const QString& className, TSObjectFactory factory, int16_t id);
void UnregisterLegacyStreamClass(int16_t id);
// The factory of a class id, none when unknown.
TSObjectFactory FindLegacyStreamClass(int16_t id);
// The factory of a class id; an unknown id raises 3208 with the id.
TSObjectFactory GetLegacyStreamClass(int16_t id);
