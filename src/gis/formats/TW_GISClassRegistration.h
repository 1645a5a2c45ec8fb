#pragma once

#include <cstddef>
#include <cstdint>

class TW_ClassRegistry;

struct TGISClassRow
{
    const char* Name;
    uint16_t Number;
};

// The GIS classes in their order of registration.
extern const TGISClassRow GISClassRows[];
extern const std::size_t GISClassRowCount;

// Registers every GIS class with its number: the built ones by name, a stand-in that keeps what it
// read for the others. Runs once after RegisterBorlexClasses, before any map, layout or
// configuration is read; a second call raises "Duplicate Class Registration: " and the class name.
void RegisterGISClasses(TW_ClassRegistry& registry);
