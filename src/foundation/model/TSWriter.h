#pragma once

#include <QString>

#include <cstdint>

class TBorlexStream;

// Writes the primitives of the object stream (little-endian) at the stream's position.
class TSWriter
{
public:
    explicit TSWriter(TBorlexStream& stream) : FStream(stream) {}

    void WriteByte(uint8_t value);
    void WriteInt16(int16_t value);
    void WriteWord16(uint16_t value);
    void WriteInt32(int32_t value);
    void WriteWord32(uint32_t value);
    void WriteDouble(double value);
    void WriteBytes(const char* data, qint64 count);
    // Unicode form: uint32 byte count, then UTF-16LE; nothing after the count for an empty text.
    void WriteString(const QString& text);
    void WriteMemo(const QString& text) { WriteString(text); }
    // uint16 character count, then the low byte of each character.
    void WriteSTM_ID(const QString& id);

    TBorlexStream& Stream() { return FStream; }

private:
    TBorlexStream& FStream;
};
