#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>
#include <memory>

// The attribute record of a line or polyline while the element is stored: an empty one is taken
// out of the element so that it costs no bytes in the file, and put back afterwards.
class TW_StoredAttributes
{
public:
    // Takes the owner's child of the ident out when it is an empty attribute record.
    void DetachWhenEmpty(TW_Borlex& owner, uint8_t ident);
    // Gives a detached record back to the owner, at its old place.
    void PutBack(TW_Borlex& owner);
    bool Detached() const { return FSaved != nullptr; }

private:
    std::unique_ptr<TW_Object> FSaved;
    qsizetype FIndex = -1;
};
