#pragma once

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_StreamFormat.h"

#include <optional>

// Reads a stream of the current generation into a fresh object of its family: the header is
// skipped and the object record read; the texts of version 0.16 are 8-bit ones in the system's
// code page.
inline void ReadCurrentStreamRecord(TW_Borlex& target, TBorlexStream& stream, const TSTMVersion& version)
{
    std::optional<TWStringFormatScope> ansiTexts;
    if (version.VHi == 0 && version.VLo == 16)
        ansiTexts.emplace(sfAnsiSystem);
    TSReader reader(stream);
    target.SkipStreamHeader(reader);
    target.ReadObjectRecord(reader);
}
