#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <vector>

class TBorlexStream;

// Writes the primitives of the object stream (little-endian) at the stream's position.
//
// Outside a batch every write reaches the stream at once. Inside a batch (object records open one
// around all they write) the bytes gather in the writer's own blocks, which are never moved while
// they fill, and reach the stream in one step, with its room made once, when the outermost batch
// closes, also after a failure; nothing looks at the stream in between.
class TSWriter
{
public:
    explicit TSWriter(TBorlexStream& stream) : FStream(stream) {}
    ~TSWriter();
    TSWriter(const TSWriter&) = delete;
    TSWriter& operator=(const TSWriter&) = delete;

    void WriteByte(uint8_t value) { Put(value); }
    // The two bytes in front of every item: its tag and its ident.
    void WriteItemHeader(uint8_t tag, uint8_t ident) { Put(static_cast<uint16_t>(tag | (ident << 8))); }
    void WriteInt16(int16_t value) { Put(static_cast<uint16_t>(value)); }
    void WriteWord16(uint16_t value) { Put(value); }
    void WriteInt32(int32_t value) { Put(static_cast<uint32_t>(value)); }
    void WriteWord32(uint32_t value) { Put(value); }
    void WriteDouble(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Put(bits);
    }
    void WriteBytes(const char* data, qint64 count)
    {
        if (FBatchDepth > 0 && count > 0 && count <= FEnd - FNext) {
            std::memcpy(FNext, data, static_cast<size_t>(count));
            FNext += count;
        } else {
            WriteBytesSlow(data, count);
        }
    }
    // Unicode form: uint32 byte count, then UTF-16LE; nothing after the count for an empty text.
    void WriteString(const QString& text);
    void WriteMemo(const QString& text) { WriteString(text); }
    // The same form of a text given as Latin-1 characters, or as UTF-16 code units in the
    // machine's order at bytes (not aligned).
    void WriteLatin1AsString(const char* chars, qsizetype count);
    void WriteUtf16AsString(const char* bytes, qsizetype units);
    // uint16 character count, then the low byte of each character.
    void WriteSTM_ID(const QString& id);

    // The stream, with every byte written so far.
    TBorlexStream& Stream()
    {
        Flush();
        return FStream;
    }

    // Gathers the writes of its lifetime; see the class comment.
    class Batch
    {
    public:
        explicit Batch(TSWriter& writer) : FWriter(writer) { ++FWriter.FBatchDepth; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        TSWriter& FWriter;
    };

private:
    template <class V> void Put(V value)
    {
        if (FBatchDepth > 0 && qint64(sizeof(V)) <= FEnd - FNext) {
            qToLittleEndian(value, FNext);
            FNext += sizeof(V);
        } else {
            char bytes[sizeof(V)];
            qToLittleEndian(value, bytes);
            WriteBytesSlow(bytes, sizeof(V));
        }
    }
    void WriteBytesSlow(const char* data, qint64 count);
    void AddBlock();
    // Hands the gathered bytes to the stream.
    void Flush();

    TBorlexStream& FStream;
    int FBatchDepth = 0;
    // Every block but the last is full.
    std::vector<QByteArray> FBlocks;
    char* FNext = nullptr;
    char* FEnd = nullptr;
};
