#include "foundation/model/TSWriter.h"

#include "foundation/model/TBorlexStream.h"

#include <algorithm>

namespace TSWriterDetail {
// Blocks double from the first size up to the largest; most records are small.
constexpr qsizetype FirstBlockSize = 4096;
constexpr qsizetype LargestBlockSize = 1 << 20;
constexpr qsizetype LargestFirstBlockSize = qsizetype(64) << 20;

// What the last batches of this thread wrote, halved with every smaller one: records are mostly
// written again at about the size they had, and a first block that holds all of a batch goes to
// a new stream without a copy.
qsizetype& BatchSizeHint()
{
    static thread_local qsizetype hint = 0;
    return hint;
}
} // namespace TSWriterDetail

TSWriter::~TSWriter()
{
    // Batches close before their writer, so nothing is pending; this only guards against misuse.
    try {
        Flush();
    } catch (...) {
    }
}

TSWriter::Batch::~Batch()
{
    if (--FWriter.FBatchDepth > 0)
        return;
    try {
        FWriter.Flush();
    } catch (...) {
        // Only running out of memory can get here; the batch then ends with what the stream holds.
    }
}

void TSWriter::WriteBytesSlow(const char* data, qint64 count)
{
    if (count <= 0)
        return;
    if (FBatchDepth == 0) {
        FStream.Write(data, count);
        return;
    }
    while (count > 0) {
        if (FNext == FEnd)
            AddBlock();
        const qint64 n = std::min<qint64>(count, FEnd - FNext);
        std::memcpy(FNext, data, static_cast<size_t>(n));
        FNext += n;
        data += n;
        count -= n;
    }
}

void TSWriter::AddBlock()
{
    using namespace TSWriterDetail;
    const qsizetype hint = BatchSizeHint();
    const qsizetype size = FBlocks.empty()
                               ? std::clamp(hint + hint / 8, FirstBlockSize, LargestFirstBlockSize)
                               : std::min(FBlocks.back().size() * 2, LargestBlockSize);
    FBlocks.emplace_back(size, Qt::Uninitialized);
    FNext = FBlocks.back().data();
    FEnd = FNext + size;
}

void TSWriter::Flush()
{
    if (FBlocks.empty())
        return;
    const qsizetype lastUsed = FNext - FBlocks.back().constData();
    qint64 total = lastUsed;
    for (size_t i = 0; i + 1 < FBlocks.size(); ++i)
        total += FBlocks[i].size();
    qsizetype& hint = TSWriterDetail::BatchSizeHint();
    hint = std::max<qsizetype>(total, hint / 2);
    if (FBlocks.size() == 1 && FStream.Size() == 0) {
        // A new stream takes the block over instead of a copy of it.
        QByteArray& block = FBlocks.front();
        block.resize(lastUsed);
        block.squeeze();
        FStream.SetData(block);
        FStream.SetPosition(lastUsed);
    } else {
        FStream.Reserve(total);
        for (size_t i = 0; i < FBlocks.size(); ++i)
            FStream.Write(FBlocks[i].constData(), i + 1 < FBlocks.size() ? FBlocks[i].size() : lastUsed);
    }
    FBlocks.clear();
    FNext = nullptr;
    FEnd = nullptr;
}

void TSWriter::WriteString(const QString& text)
{
    const qsizetype count = text.size();
    WriteWord32(static_cast<uint32_t>(count * 2));
    if (count == 0)
        return;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        WriteBytes(reinterpret_cast<const char*>(text.constData()), count * 2);
    } else {
        QByteArray bytes(count * 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < count; ++i)
            qToLittleEndian(text[i].unicode(), bytes.data() + i * 2);
        WriteBytes(bytes.constData(), bytes.size());
    }
}

void TSWriter::WriteLatin1AsString(const char* chars, qsizetype count)
{
    WriteWord32(static_cast<uint32_t>(count * 2));
    if (count <= 0)
        return;
    if (FBatchDepth > 0 && count * 2 <= FEnd - FNext) {
        for (qsizetype i = 0; i < count; ++i) {
            FNext[2 * i] = chars[i];
            FNext[2 * i + 1] = 0;
        }
        FNext += count * 2;
        return;
    }
    QByteArray bytes(count * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) {
        bytes[2 * i] = chars[i];
        bytes[2 * i + 1] = 0;
    }
    WriteBytes(bytes.constData(), bytes.size());
}

void TSWriter::WriteUtf16AsString(const char* bytes, qsizetype units)
{
    WriteWord32(static_cast<uint32_t>(units * 2));
    if (units <= 0)
        return;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        WriteBytes(bytes, units * 2);
    } else {
        QByteArray swapped(units * 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < units; ++i) {
            uint16_t unit = 0;
            std::memcpy(&unit, bytes + i * 2, 2);
            qToLittleEndian(unit, swapped.data() + i * 2);
        }
        WriteBytes(swapped.constData(), swapped.size());
    }
}

void TSWriter::WriteSTM_ID(const QString& id)
{
    WriteWord16(static_cast<uint16_t>(id.size()));
    QByteArray bytes(id.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < id.size(); ++i)
        bytes[i] = static_cast<char>(id[i].unicode() & 0xFF);
    WriteBytes(bytes.constData(), bytes.size());
}
