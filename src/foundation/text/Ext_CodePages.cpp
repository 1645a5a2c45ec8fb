/*
 * Converts between 8-bit texts and UTF-16 with iconv. The public functions turn a code page number
 * into an iconv name and pass it to Decode or Encode, which take their descriptor from a cache
 * kept per thread and handle the bytes or characters that iconv refuses one at a time.
 * UndefinedBytes links the two directions: it tells Encode which characters Decode may have made
 * from undefined bytes. The name of the system code page is the one state shared by all threads,
 * and it has no lock.
 */
#include "foundation/text/Ext_CodePages.h"

#include "foundation/errors/EBorlexError.h"

#include <QSysInfo>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <map>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace ExtCodePagesDetail {

struct IconvCloser
{
    void operator()(void* descriptor) const noexcept { iconv_close(static_cast<iconv_t>(descriptor)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

// The byte order is spelled out because a plain "UTF-16" lets iconv write a byte order mark in
// front of the text.
constexpr const char* Utf16Name = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
const iconv_t InvalidDescriptor = reinterpret_cast<iconv_t>(static_cast<intptr_t>(-1));

QString& SystemCodePageName()
{
    static QString name = u"windows-1252"_s;
    return name;
}

IconvHandle OpenIconv(const std::string& to, const std::string& from)
{
    const iconv_t descriptor = iconv_open(to.c_str(), from.c_str());
    // iconv_open reports failure as -1, not as null. Turning it into an empty handle lets callers
    // test it like a pointer and keeps iconv_close from being called on -1.
    if (descriptor == InvalidDescriptor)
        return IconvHandle();
    return IconvHandle(descriptor);
}

// Descriptors are reused per thread: opening one costs more than converting a short text.
iconv_t Converter(const std::string& to, const std::string& from)
{
    // A descriptor carries conversion state, so two threads must not use one at the same time. The
    // handles close when the thread ends.
    thread_local std::map<std::string, IconvHandle> cache;
    const std::string key = to + '\n' + from;
    auto it = cache.find(key);
    if (it == cache.end()) {
        IconvHandle handle = OpenIconv(to, from);
        if (!handle)
            throw EBorlexError::CreateStr(u"The code page \"%1\" is not supported."_s.arg(
                QString::fromStdString(to == Utf16Name ? from : to)));
        it = cache.emplace(key, std::move(handle)).first;
    }
    iconv_t descriptor = static_cast<iconv_t>(it->second.get());
    // An earlier conversion may have stopped in the middle of a sequence; this call puts the
    // descriptor back into its initial state. Callers with the same pair of names share one
    // descriptor within the thread.
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    return descriptor;
}

// Number 1251 becomes "CP1251". For 0 the name is read anew at each call, so a changed system code
// page takes effect at the next conversion under a new cache key.
std::string CodePageName(int codePage)
{
    if (codePage == 0)
        return SystemCodePageName().toStdString();
    if (codePage == 65001)
        return "UTF-8";
    if (codePage < 0)
        throw EBorlexError::CreateStr(u"The code page \"%1\" is not supported."_s.arg(codePage));
    return "CP" + std::to_string(codePage);
}

// The bytes 0x80..0xFF that the code page leaves undefined; decoding reads them as U+0080..U+00FF,
// and encoding writes those characters back as the bytes, so that any byte string survives a
// round trip.
const std::bitset<256>& UndefinedBytes(const std::string& codePage)
{
    thread_local std::map<std::string, std::bitset<256>> cache;
    auto it = cache.find(codePage);
    if (it != cache.end())
        return it->second;
    std::bitset<256> undefined;
    const iconv_t descriptor = Converter(Utf16Name, codePage);
    for (int b = 0x80; b <= 0xFF; ++b) {
        char byte = static_cast<char>(b);
        char* in = &byte;
        size_t inLeft = 1;
        char16_t buffer[8];
        char* out = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
        // Only a byte refused outright counts: a lead byte of a two-byte code is incomplete instead.
        if (iconv(descriptor, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno == EILSEQ)
            undefined.set(static_cast<size_t>(b));
    }
    return cache.emplace(codePage, undefined).first->second;
}

QString Decode(const QByteArray& bytes, const std::string& codePage)
{
    if (bytes.isEmpty())
        return QString();
    const iconv_t descriptor = Converter(Utf16Name, codePage);
    QString result;
    result.reserve(bytes.size());
    char16_t buffer[1024];
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        const size_t converted = iconv(descriptor, &in, &inLeft, &out, &outLeft);
        // Saved at once, since the append below may allocate memory and change errno.
        const int error = errno;
        result.append(
            QStringView(buffer, static_cast<qsizetype>((sizeof buffer - outLeft) / sizeof(char16_t))));
        // E2BIG means only that the buffer is full; iconv has moved the input pointer on, so the
        // next round continues with an empty buffer.
        if (converted != static_cast<size_t>(-1) || error == E2BIG)
            continue;
        // An undefined or incomplete byte reads as the character of its value.
        result.append(QChar(static_cast<char16_t>(static_cast<uchar>(*in))));
        // iconv stops at the refused byte without consuming it, so it has to be stepped over here
        // or the loop would never end.
        ++in;
        --inLeft;
        iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    }
    char* out = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    // Without input, iconv writes out what it still holds back, such as a letter waiting for a
    // possible combining mark.
    iconv(descriptor, nullptr, nullptr, &out, &outLeft);
    result.append(QStringView(buffer, static_cast<qsizetype>((sizeof buffer - outLeft) / sizeof(char16_t))));
    return result;
}

QByteArray Encode(const QString& t, const std::string& codePage)
{
    if (t.isEmpty())
        return QByteArray();
    const iconv_t descriptor = Converter(codePage, Utf16Name);
    QByteArray result;
    result.reserve(t.size());
    char buffer[4096];
    const char16_t* units = reinterpret_cast<const char16_t*>(t.constData());
    char* in = reinterpret_cast<char*>(const_cast<char16_t*>(units));
    size_t inLeft = static_cast<size_t>(t.size()) * sizeof(char16_t);
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t converted = iconv(descriptor, &in, &inLeft, &out, &outLeft);
        const int error = errno;
        result.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
        if (converted != static_cast<size_t>(-1) || error == E2BIG)
            continue;
        // A character the code page lacks becomes "?"; a surrogate pair is one character.
        const qsizetype position = static_cast<qsizetype>(in - reinterpret_cast<const char*>(units)) / 2;
        const char16_t unit = units[position];
        size_t skip = sizeof(char16_t);
        if (QChar::isHighSurrogate(unit) && position + 1 < t.size() &&
            QChar::isLowSurrogate(units[position + 1]))
            skip *= 2;
        // In windows-1252, U+0081 goes back to the byte 0x81. With code page 1251, U+00E4 becomes
        // "?" instead, because there the byte 0xE4 is defined and stands for a Cyrillic letter.
        if (unit >= 0x80 && unit <= 0xFF && UndefinedBytes(codePage).test(unit))
            result.append(static_cast<char>(unit));
        else
            result.append('?');
        in += skip;
        // The remaining length is unsigned; the limit keeps it from wrapping round to a huge
        // value.
        inLeft -= std::min(skip, inLeft);
        iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    }
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    // Brings a code page with shift states back to its initial state and stores the bytes this
    // takes.
    iconv(descriptor, nullptr, nullptr, &out, &outLeft);
    result.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
    return result;
}

} // namespace ExtCodePagesDetail

QString SystemCodePage()
{
    return ExtCodePagesDetail::SystemCodePageName();
}

void SetSystemCodePage(const QString& name)
{
    using namespace ExtCodePagesDetail;
    const std::string codePage = name.toStdString();
    // Both directions are opened as a trial and closed again at once. The name is stored only
    // after both succeed, so a refused one leaves the former setting in force.
    if (name.isEmpty() || !OpenIconv(Utf16Name, codePage) || !OpenIconv(codePage, Utf16Name))
        throw EBorlexError::CreateStr(u"The code page \"%1\" is not supported."_s.arg(name));
    SystemCodePageName() = name;
}

QString Ext_AnsiToWide(const QByteArray& bytes, int codePage)
{
    // An empty text returns before the code page is looked up, so here even an unknown number
    // raises nothing.
    if (bytes.isEmpty())
        return QString();
    return ExtCodePagesDetail::Decode(bytes, ExtCodePagesDetail::CodePageName(codePage));
}

QByteArray Ext_TextToAnsi(const QString& t, int codePage)
{
    if (t.isEmpty())
        return QByteArray();
    return ExtCodePagesDetail::Encode(t, ExtCodePagesDetail::CodePageName(codePage));
}

QString Ext_AnsiToText(const QByteArray& bytes, bool cyrillic)
{
    return Ext_AnsiToWide(bytes, cyrillic ? 1251 : 0);
}
