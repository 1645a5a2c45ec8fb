#include "foundation/model/TSWriter.h"

#include "foundation/model/TBorlexStream.h"

#include <QtEndian>

#include <cstring>

void TSWriter::WriteByte(uint8_t value)
{
    const char byte = static_cast<char>(value);
    FStream.Write(&byte, 1);
}

void TSWriter::WriteInt16(int16_t value)
{
    WriteWord16(static_cast<uint16_t>(value));
}

void TSWriter::WriteWord16(uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    FStream.Write(bytes, 2);
}

void TSWriter::WriteInt32(int32_t value)
{
    WriteWord32(static_cast<uint32_t>(value));
}

void TSWriter::WriteWord32(uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    FStream.Write(bytes, 4);
}

void TSWriter::WriteDouble(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    FStream.Write(bytes, 8);
}

void TSWriter::WriteBytes(const char* data, qint64 count)
{
    FStream.Write(data, count);
}

void TSWriter::WriteString(const QString& text)
{
    const qsizetype count = text.size();
    WriteWord32(static_cast<uint32_t>(count * 2));
    if (count == 0)
        return;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        FStream.Write(reinterpret_cast<const char*>(text.utf16()), count * 2);
    } else {
        QByteArray bytes(count * 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < count; ++i)
            qToLittleEndian(text[i].unicode(), bytes.data() + i * 2);
        FStream.Write(bytes);
    }
}

void TSWriter::WriteSTM_ID(const QString& id)
{
    WriteWord16(static_cast<uint16_t>(id.size()));
    QByteArray bytes(id.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < id.size(); ++i)
        bytes[i] = static_cast<char>(id[i].unicode() & 0xFF);
    FStream.Write(bytes);
}
