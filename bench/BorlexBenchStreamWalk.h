#pragma once

// The limit of the stream-loading benchmarks: every record and value of an object stream taken
// with the reader's primitives, nothing kept. Only benchmarks use it, never the product.

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>

namespace BorlexBenchStreamWalk {

// Every record and value of the stream taken with the reader's primitives, nothing kept.
inline void WalkRecord(TSReader& reader)
{
    reader.EnterNested();
    reader.ReadByte(); // ident
    reader.ReadWord16();
    const int32_t count = reader.CheckedCount(reader.ReadInt32(), 2);
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t tag = reader.ReadByte();
        if (tag == 1) {
            WalkRecord(reader);
            continue;
        }
        reader.ReadByte(); // ident
        switch (tag) {
        case 2:
        case 11:
            benchmark::DoNotOptimize(reader.ReadString());
            break;
        case 3:
            benchmark::DoNotOptimize(reader.ReadByte());
            break;
        case 4:
        case 6:
            benchmark::DoNotOptimize(reader.ReadWord16());
            break;
        case 5:
        case 7:
            benchmark::DoNotOptimize(reader.ReadWord32());
            break;
        case 8:
        case 9:
        case 12:
            benchmark::DoNotOptimize(reader.ReadDouble());
            break;
        case 10:
            reader.Skip(std::max(reader.ReadInt32(), 0));
            break;
        default:
            throw std::runtime_error("unknown value tag");
        }
    }
    reader.LeaveNested();
}

inline void Walk(const QByteArray& bytes)
{
    TBorlexStream stream(bytes);
    TSReader reader(stream);
    reader.ReadInt16();
    reader.Skip(reader.ReadWord16() + 2);
    if (reader.ReadByte() != 1)
        throw std::runtime_error("no record");
    WalkRecord(reader);
    if (reader.Remaining() != 0)
        throw std::runtime_error("bytes left");
}

} // namespace BorlexBenchStreamWalk
