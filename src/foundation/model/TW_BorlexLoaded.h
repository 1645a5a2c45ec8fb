#pragma once

#include "foundation/model/TW_Borlex.h"

#include <array>

// The untyped tree an object stream is first read into: every object record as found, with its
// stored class number, every value as stored. A class then takes its declared items from it.
//
// It also stands in for the classes of the class-number table that are not built yet: such an
// object keeps everything that was read and writes it back under the stored class number, so
// re-saving a file never loses data.
class TW_BorlexLoaded : public TW_Borlex
{
    BORLEX_CLASS_REFERENCE(TW_BorlexLoaded)

    const TW_MetaClass& ClassType() const override;

    uint16_t LoadedBorlexClassID() const { return FLoadedBorlexClassID; }
    void SetLoadedBorlexClassID(uint16_t number) { FLoadedBorlexClassID = number; }

    // Reads ident, class number and the items as found (the marker is consumed by the caller).
    void Load(TSReader& reader) override;
    // Writes the class number that was read.
    void Store(TSWriter& writer) override;

    // The first item with the ident; indexed, because declarations look up every ident.
    TW_Object* FirstItemWithIdent(uint8_t ident);

    // A stand-in for an unbuilt class of the number table.
    static TW_Object* NewStandIn(const TW_MetaClass& cls);

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;

private:
    uint16_t FLoadedBorlexClassID = 0;
    const TW_MetaClass* FStandInClass = nullptr;
    std::array<int32_t, 256> FIdentIndex{};
    bool FIdentIndexBuilt = false;
    qsizetype FIndexedCount = 0;
};
