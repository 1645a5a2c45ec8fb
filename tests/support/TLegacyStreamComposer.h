#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TSObject;

// Composes streams of the older generation's files, field by field in every encoding they use, so
// that tests (and the build tool of the default import filters) can write such files. Integers are
// little-endian; texts are written in the system code page, or in code page 1251 where asked.
class TLegacyStreamComposer
{
public:
    TLegacyStreamComposer& U8(uint8_t value);
    TLegacyStreamComposer& I8(int8_t value) { return U8(static_cast<uint8_t>(value)); }
    TLegacyStreamComposer& Bool(bool value) { return U8(value ? 1 : 0); }
    TLegacyStreamComposer& U16(uint16_t value);
    TLegacyStreamComposer& I16(int16_t value) { return U16(static_cast<uint16_t>(value)); }
    TLegacyStreamComposer& U32(uint32_t value);
    TLegacyStreamComposer& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    TLegacyStreamComposer& F64(double value);
    TLegacyStreamComposer& F80(long double value);
    // The old 6-byte real.
    TLegacyStreamComposer& R48(double value);
    // A 16-bit byte count and the bytes.
    TLegacyStreamComposer& Ansi(const QByteArray& bytes);
    TLegacyStreamComposer& Str(const QString& text, bool cyrillic = false);
    // A 32-bit byte count and the bytes (memo).
    TLegacyStreamComposer& Memo(const QString& text, bool cyrillic = false);
    // Fixed arrays of 4 and 9 characters, zero-filled.
    TLegacyStreamComposer& D4(const QString& text) { return Fixed(text, 4); }
    TLegacyStreamComposer& D9(const QString& text) { return Fixed(text, 9); }
    TLegacyStreamComposer& Fixed(const QString& text, int size);
    // Short strings: a length byte (the text's length unless given) and the array.
    TLegacyStreamComposer& S6(const QString& text, int lengthByte = -1) { return Short(text, 6, lengthByte); }
    TLegacyStreamComposer& S16(const QString& text, int lengthByte = -1)
    {
        return Short(text, 16, lengthByte);
    }
    TLegacyStreamComposer& S20(const QString& text, int lengthByte = -1)
    {
        return Short(text, 20, lengthByte);
    }
    TLegacyStreamComposer& S40(const QString& text, int lengthByte = -1)
    {
        return Short(text, 40, lengthByte);
    }
    TLegacyStreamComposer& Short(const QString& text, int size, int lengthByte = -1);
    TLegacyStreamComposer& Chr(char c) { return U8(static_cast<uint8_t>(c)); }
    TLegacyStreamComposer& Rect16(int left, int top, int right, int bottom);
    TLegacyStreamComposer& Rect32(int left, int top, int right, int bottom);
    TLegacyStreamComposer& Bytes(const QByteArray& bytes);
    TLegacyStreamComposer& Zeros(int count) { return Bytes(QByteArray(count, '\0')); }
    // The class number that starts a nested object (its fields follow); Nil is "no object".
    TLegacyStreamComposer& Obj(int16_t classNumber) { return I16(classNumber); }
    TLegacyStreamComposer& Nil() { return I16(0); }
    // A family header: identifier text, major and minor version.
    TLegacyStreamComposer& Header(const QString& identifier, uint8_t major, uint8_t minor);
    // A collection (class 50) or the count of a sorted one: the items follow.
    TLegacyStreamComposer& Coll(uint32_t count) { return I16(50).U32(count); }
    TLegacyStreamComposer& Count(uint32_t count) { return U32(count); }
    // String lists: unsorted (tag 70) and sorted (tag 69, with the duplicates byte).
    TLegacyStreamComposer& List(const QStringList& lines, bool cyrillic = false);
    TLegacyStreamComposer& SList(const QStringList& lines, bool cyrillic = false);

    const QByteArray& Data() const { return FData; }
    qsizetype Size() const { return FData.size(); }
    // Writes the bytes to a file; raises std::runtime_error when it cannot.
    void SaveToFile(const QString& fileName) const;

private:
    QByteArray FData;
};

// Reads a composed stream as a legacy tree (8-bit texts in the system code page).
std::unique_ptr<TSObject> ReadLegacyTree(const QByteArray& bytes);
