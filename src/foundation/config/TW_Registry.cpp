/*
 * Keeps registry-like settings in an INI file: a key path becomes a section name and a value
 * becomes a line with a kind marker. Reads and writes share the one document behind
 * RegistryFile(), and changes go through ChangeRegistry, which counts them. Names and values are
 * encoded before writing and decoded after reading. The prefix of a function does not tell its
 * root: Ext_RegEraseSection follows the solution name, Ext_RegWriteString uses the fixed root. The
 * shared state is static data without a lock here, so calls from several threads must not overlap.
 */
#include "foundation/config/TW_Registry.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/Ext_UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWRegistryDetail {

// A static inside a function is built at first use, so the order in which source files are
// initialised does not matter; the holders below do the same.
QString& SolutionName()
{
    static QString name;
    return name;
}

QString& FileNameSetting()
{
    static QString fileName;
    return fileName;
}

// Grows with each change of the document and each new solution or file name set here. Edits made
// to the file by another program are not counted.
uint64_t& ChangeCounter()
{
    static uint64_t count = 0;
    return count;
}

std::unique_ptr<TExtIniFile>& FileHolder()
{
    static std::unique_ptr<TExtIniFile> file;
    return file;
}

TExtIniFile& RegistryFile()
{
    const QString fileName = ExtReg_RegistryFileName();
    std::unique_ptr<TExtIniFile>& file = FileHolder();
    // A new file name replaces the object and destroys the old one. Fetch the reference anew for
    // each operation, because one kept across a name change would dangle.
    if (!file || file->FileName() != fileName)
        file = std::make_unique<TExtIniFile>(fileName);
    return *file;
}

// The single way to change the document: WriteValue, RewriteSection and Ext_RegEraseSection all
// come here. A change made around it would leave the counter unmoved.
void ChangeRegistry(const std::function<void(TBorlexIniDocument&)>& change)
{
    TExtIniFile& file = RegistryFile();
    // Counted before the change: a save that fails may still have changed the lines in memory.
    ++ChangeCounter();
    // The config folder may not exist yet; a folder that cannot be made fails in the save.
    QDir().mkpath(QFileInfo(file.FileName()).absolutePath());
    file.ChangeDocument(change);
}

bool SameKey(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// ---- Names of keys and values in the file

QChar HexDigit(uint value)
{
    // The mask lets callers pass a value whose higher bits are still set, as in HexDigit(u) for
    // the low digit.
    return QChar(u"0123456789ABCDEF"[value & 0xF]);
}

// Characters that would change how the INI line reads are written as %XX (or %uXXXX), so that
// any key or value name survives: "%", brackets, "=", ";", control characters and blanks at
// either end. The empty value name is "@".
QString EncodeName(const QString& name, bool valueName)
{
    if (valueName && name.isEmpty())
        return u"@"_s;
    QString out;
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = name[i];
        const char16_t u = c.unicode();
        const bool edge = i == 0 || i == n - 1;
        // "%" must be encoded itself, or a name "%41" would come back as "A". A leading "@" is
        // encoded in value names only, where a bare "@" stands for the empty name. Blanks inside
        // stay: " a b" becomes "%20a b".
        const bool encode = u == u'%' || u == u'[' || u == u']' || u == u'=' || u == u';' || u < 0x20 ||
                            u == 0x7F || (edge && c.isSpace()) || (valueName && i == 0 && u == u'@');
        if (!encode) {
            out += c;
        } else if (u <= 0xFF) {
            // Always two digits, so the decoder knows where the code ends: "=" (0x3D) becomes
            // "%3D".
            out += u'%';
            out += HexDigit(u >> 4);
            out += HexDigit(u);
        } else {
            // Reached by blanks above 0xFF at either end; the shifts 12, 8, 4 and 0 give four
            // digits, so U+3000 becomes "%u3000".
            out += u"%u"_s;
            for (int shift = 12; shift >= 0; shift -= 4)
                out += HexDigit(u >> shift);
        }
    }
    return out;
}

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Reads `count` hexadecimal digits at `at`; -1 when they are not all there.
int HexNumber(const QString& t, qsizetype at, int count)
{
    // Checked before any access, so callers may pass a position at or beyond the end of the text.
    if (at + count > t.size())
        return -1;
    int value = 0;
    for (int k = 0; k < count; ++k) {
        const int digit = HexValue(t[at + k]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Reverses EncodeName. A "%" without its full set of digits is taken literally, so a hand-written
// "50%" stays "50%". The two forms cannot be confused, because "u" is no hexadecimal digit.
QString DecodeName(const QString& text, bool valueName)
{
    if (valueName && text == u"@"_s)
        return QString();
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%') {
            if (i + 1 < text.size() && text[i + 1] == u'u') {
                const int value = HexNumber(text, i + 2, 4);
                if (value >= 0) {
                    out += QChar(char16_t(value));
                    // Five here and one from the loop step over the six characters of "%uXXXX";
                    // the short form below skips 2 + 1.
                    i += 5;
                    continue;
                }
            } else {
                const int value = HexNumber(text, i + 1, 2);
                if (value >= 0) {
                    out += QChar(char16_t(value));
                    i += 2;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

// The key names of a path: every "\"-separated part that is not empty.
QStringList KeyNames(std::initializer_list<QString> parts)
{
    // Empty parts vanish, so an empty sub or sec and a trailing "\" are harmless: "A\B\", "" and
    // "C" give A, B, C.
    QStringList names;
    for (const QString& part : parts) {
        for (const QString& name : part.split(u'\\', Qt::SkipEmptyParts))
            names.append(name);
    }
    return names;
}

// The INI section that holds the values of the key.
QString SectionOf(const QStringList& keyNames)
{
    // Each name is encoded before joining, and KeyNames has already split at "\", so every "\" in
    // a section name separates two keys.
    QStringList encoded;
    for (const QString& name : keyNames)
        encoded.append(EncodeName(name, false));
    return encoded.join(u'\\');
}

QString SectionBelowRoot(const QString& root, const QString& sub, const QString& sec)
{
    return SectionOf(KeyNames({root, sub, sec}));
}

// The separator test keeps neighbours apart: "A\Bc" is not below "A\B". At least one character
// must follow the separator, and the size test also makes the index section[key.size()] valid.
bool IsAtOrBelow(const QString& section, const QString& key)
{
    return SameKey(section, key) ||
           (section.size() > key.size() + 1 && section.startsWith(key, Qt::CaseInsensitive) &&
            section[key.size()] == u'\\');
}

// ---- Values in the file

enum TRegValueKind : uint8_t
{
    rvk_Missing,
    rvk_String,
    rvk_Integer,
    rvk_Binary,
    // The marker is known but its payload cannot be read; the conversions below then give the
    // caller's default, as for a missing value.
    rvk_Damaged,
};

// Kind tells which field counts. Test it first, because a damaged string may leave the part
// decoded so far in Text.
struct RegValue
{
    TRegValueKind Kind = rvk_Missing;
    QString Text;
    int32_t Integer = 0;
    QByteArray Bytes;
};

const QString StringMarker = u"sz:"_s;
const QString IntegerMarker = u"dword:"_s;
const QString BinaryMarker = u"hex:"_s;

QString EncodeString(const QString& t)
{
    // The quotes keep blanks at either end visible. Quotes inside the text need no escape, since
    // DecodeString treats only the first and the last character as delimiters.
    QString out = StringMarker + u'"';
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += u"\\\\"_s;
        else if (u == u'\r')
            out += u"\\r"_s;
        else if (u == u'\n')
            out += u"\\n"_s;
        else if (u == u'\t')
            out += u"\\t"_s;
        else if (u < 0x20 || u == 0x7F) {
            // Other control characters get exactly two digits, so 0x01 becomes "\x01" and a digit
            // that follows in the text is not drawn in.
            out += u"\\x"_s;
            out += HexDigit(u >> 4);
            out += HexDigit(u);
        } else
            out += c;
    }
    out += u'"';
    return out;
}

bool DecodeString(const QString& payload, QString& text)
{
    // The size test keeps a lone quote from passing as both the opening and the closing one.
    if (payload.size() < 2 || payload.front() != u'"' || payload.back() != u'"')
        return false;
    text.clear();
    const qsizetype end = payload.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = payload[i];
        if (c != u'\\') {
            text += c;
            continue;
        }
        // A backslash directly before the closing quote has nothing to escape, so the whole string
        // counts as damaged.
        if (++i >= end)
            return false;
        switch (payload[i].unicode()) {
        case u'\\':
            text += u'\\';
            break;
        case u'r':
            text += u'\r';
            break;
        case u'n':
            text += u'\n';
            break;
        case u't':
            text += u'\t';
            break;
        case u'x': {
            const int value = HexNumber(payload, i + 1, 2);
            // HexNumber checks against the full payload; this bound keeps both digits in front of
            // the closing quote at end.
            if (value < 0 || i + 2 >= end)
                return false;
            text += QChar(char16_t(value));
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

QString EncodeInteger(int32_t value)
{
    // The cast stores the bit pattern, so negative numbers fit the fixed eight digits: -1 becomes
    // "dword:ffffffff" and 10 becomes "dword:0000000a". DecodeValue casts back.
    return IntegerMarker + u"%1"_s.arg(static_cast<uint32_t>(value), 8, 16, QChar(u'0'));
}

RegValue DecodeValue(const QString& raw)
{
    RegValue value;
    // Damaged until proven otherwise; a branch sets the real kind only after its payload has been
    // read in full.
    value.Kind = rvk_Damaged;
    if (raw.startsWith(StringMarker, Qt::CaseInsensitive)) {
        if (DecodeString(raw.mid(StringMarker.size()), value.Text))
            value.Kind = rvk_String;
    } else if (raw.startsWith(IntegerMarker, Qt::CaseInsensitive)) {
        const QString digits = raw.mid(IntegerMarker.size());
        // One to eight digits are what 32 bits can hold; a longer number is damaged and not cut
        // off.
        bool ok = digits.size() >= 1 && digits.size() <= 8;
        const uint32_t bits = ok ? digits.toUInt(&ok, 16) : 0;
        if (ok) {
            value.Kind = rvk_Integer;
            value.Integer = static_cast<int32_t>(bits);
        }
    } else if (raw.startsWith(BinaryMarker, Qt::CaseInsensitive)) {
        const QString digits = raw.mid(BinaryMarker.size());
        // Checked by hand because QByteArray::fromHex skips invalid characters without reporting
        // them. A bare "hex:" passes as a binary value of no bytes.
        bool ok = digits.size() % 2 == 0;
        for (qsizetype i = 0; ok && i < digits.size(); ++i)
            ok = HexValue(digits[i]) >= 0;
        if (ok) {
            value.Kind = rvk_Binary;
            value.Bytes = QByteArray::fromHex(digits.toLatin1());
        }
    } else {
        // A value without a kind marker was written by hand: it is a string.
        value.Kind = rvk_String;
        value.Text = raw;
    }
    return value;
}

// Takes the section already encoded but the value name in plain form; WriteValue has the same
// convention.
RegValue ReadValue(const QString& section, const QString& name)
{
    QString raw;
    if (!RegistryFile().Document().ReadValue(section, EncodeName(name, true), raw))
        return RegValue();
    return DecodeValue(raw);
}

// encodedValue must come with its marker, from EncodeString, EncodeInteger or the binary form. A
// plain text that happens to begin with "dword:" would be read back as another kind.
void WriteValue(const QString& section, const QString& name, const QString& encodedValue)
{
    ChangeRegistry([&](TBorlexIniDocument& document) {
        document.WriteValue(section, EncodeName(name, true), encodedValue);
    });
}

QString ValueAsString(const RegValue& value, const QString& defaultValue)
{
    switch (value.Kind) {
    case rvk_String:
        return value.Text;
    case rvk_Integer:
        return QString::number(value.Integer);
    // Missing, binary and damaged values all end here, so a caller cannot tell them apart.
    default:
        return defaultValue;
    }
}

int32_t ValueAsInteger(const RegValue& value, int32_t defaultValue)
{
    if (value.Kind == rvk_Integer)
        return value.Integer;
    if (value.Kind == rvk_String) {
        bool ok = false;
        // Lets numbers stored as text serve as integers: " 42 " gives 42. The base is fixed at 10,
        // so "0x10" gives the default.
        const int32_t number = value.Text.trimmed().toInt(&ok, 10);
        if (ok)
            return number;
    }
    return defaultValue;
}

// Removes the key's section and the sections of every key below it.
void EraseKeyTree(TBorlexIniDocument& document, const QString& section)
{
    document.EraseSections([&](const QString& name) { return IsAtOrBelow(name, section); });
}

// Makes the section hold exactly these entries: values not listed are lost. Both steps run inside
// one change, so the counter moves once.
void RewriteSection(const QString& section, const std::vector<TBorlexIniDocument::Entry>& entries)
{
    ChangeRegistry([&](TBorlexIniDocument& document) {
        // The key's own section is replaced where it stands; keys below it go.
        document.EraseSections(
            [&](const QString& name) { return IsAtOrBelow(name, section) && !SameKey(name, section); });
        document.ReplaceSection(section, entries);
    });
}

} // namespace TWRegistryDetail

// ---- Root and file

QString ExtReg_RegistryRoot()
{
    const QString& name = TWRegistryDetail::SolutionName();
    const QString fixed = QString::fromUtf16(ExtReg_FixedRoot);
    // The join relies on the fixed root ending in "\". A solution "X" puts its keys below
    // "Solutions\X\" there, so each solution has its own set of values.
    return name.isEmpty() ? fixed : fixed + u"Solutions\\"_s + name + u'\\';
}

void ExtReg_SetSolutionName(const QString& solutionName)
{
    TWRegistryDetail::SolutionName() = solutionName;
    // Nothing in the file changes, but the same sub and sec now lead to other sections, so values
    // read earlier may no longer apply.
    ++TWRegistryDetail::ChangeCounter();
}

QString ExtReg_RegistryFileName()
{
    const QString& set = TWRegistryDetail::FileNameSetting();
    if (!set.isEmpty())
        return set;
    return Ext_UserConfigFolder() + u"/borlex/registry.ini"_s;
}

void ExtReg_SetRegistryFileName(const QString& fileName)
{
    // Takes effect at the next access, when RegistryFile() sees the different name. An empty name
    // brings the default file back.
    TWRegistryDetail::FileNameSetting() = fileName;
    ++TWRegistryDetail::ChangeCounter();
}

uint64_t ExtReg_ChangeCount()
{
    return TWRegistryDetail::ChangeCounter();
}

// ---- Per-user root

QString ExtReg_ReadString(const QString& sub, const QString& sec, const QString& name,
                          const QString& defaultValue)
{
    using namespace TWRegistryDetail;
    return ValueAsString(ReadValue(SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec), name), defaultValue);
}

void ExtReg_WriteString(const QString& sub, const QString& sec, const QString& name, const QString& value)
{
    using namespace TWRegistryDetail;
    WriteValue(SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec), name, EncodeString(value));
}

int32_t ExtReg_ReadInteger(const QString& sub, const QString& sec, const QString& name, int32_t defaultValue)
{
    using namespace TWRegistryDetail;
    return ValueAsInteger(ReadValue(SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec), name), defaultValue);
}

void ExtReg_WriteInteger(const QString& sub, const QString& sec, const QString& name, int32_t value)
{
    using namespace TWRegistryDetail;
    WriteValue(SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec), name, EncodeInteger(value));
}

bool ExtReg_ReadBool(const QString& sub, const QString& sec, const QString& name, bool defaultValue)
{
    // -1 marks a missing or unreadable value. It shares the default branch with every number but 0
    // and 1, so a stored 2 also gives defaultValue.
    switch (ExtReg_ReadInteger(sub, sec, name, -1)) {
    case 0:
        return false;
    case 1:
        return true;
    default:
        return defaultValue;
    }
}

void ExtReg_WriteBool(const QString& sub, const QString& sec, const QString& name, bool flag)
{
    ExtReg_WriteInteger(sub, sec, name, flag ? 1 : 0);
}

void ExtReg_WriteStream(const QString& sub, const QString& sec, const QString& name,
                        const TBorlexStream& stream)
{
    using namespace TWRegistryDetail;
    WriteValue(SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec), name,
               BinaryMarker + QString::fromLatin1(stream.Data().toHex()));
}

qint64 ExtReg_ReadStream(const QString& sub, const QString& sec, const QString& name, TBorlexStream& stream)
{
    using namespace TWRegistryDetail;
    const RegValue value = ReadValue(SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec), name);
    // An empty binary value is reported like a missing one, with 0, and the caller's stream is
    // left as it was.
    if (value.Kind != rvk_Binary || value.Bytes.isEmpty())
        return 0;
    stream.SetData(value.Bytes);
    // Rewound so that the caller reads from the first byte.
    stream.SetPosition(0);
    return value.Bytes.size();
}

void ReadRegistrySection(const QString& sub, const QString& sec, QStringList& list)
{
    using namespace TWRegistryDetail;
    list.clear();
    const QString section = SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec);
    // Integers appear as decimal text. Binary and damaged values appear as "name=" with nothing
    // after it, because the default passed is empty.
    for (const TBorlexIniDocument::Entry& entry : RegistryFile().Document().SectionEntries(section))
        list.append(DecodeName(entry.first, true) + u'=' +
                    ValueAsString(DecodeValue(entry.second), QString()));
}

void WriteRegistrySection(const QString& sub, const QString& sec, const QStringList& list)
{
    using namespace TWRegistryDetail;
    std::vector<TBorlexIniDocument::Entry> entries;
    for (const QString& line : list) {
        // Only the first "=" separates: "a=b=c" gives the name "a" and the value "b=c". A line
        // without "=" becomes a name with an empty string.
        const qsizetype eq = line.indexOf(u'=');
        const QString name = eq < 0 ? line : line.left(eq);
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        // Everything is written as a string, so an integer 10 that went out through
        // ReadRegistrySection returns as text "10"; ExtReg_ReadInteger still reads it as 10.
        entries.emplace_back(EncodeName(name, true), EncodeString(value));
    }
    // Replaces the section and drops the keys below it, so the list must hold all values that are
    // to remain.
    RewriteSection(SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec), entries);
}

void Ext_RegReadSections(const QString& sub, QStringList& list)
{
    using namespace TWRegistryDetail;
    list.clear();
    const QString key = SectionBelowRoot(ExtReg_RegistryRoot(), sub, QString());
    QSet<QString> known;
    for (const QString& section : RegistryFile().Document().SectionNames()) {
        if (!IsAtOrBelow(section, key) || SameKey(section, key))
            continue;
        // Takes the first name below the key, so a key is found even when only something deeper
        // has a section: for "Root\Sub", the section "Root\Sub\A\B" gives "A".
        const QString stored = section.mid(key.size() + 1).section(u'\\', 0, 0);
        const QString child = DecodeName(stored, false);
        // A name the program would write otherwise (hand-written, damaged) addresses no key.
        if (child.isEmpty() || !SameKey(EncodeName(child, false), stored))
            continue;
        const QString childKey = TBorlexIniDocument::NameKey(child);
        // "A" and "A\B" both lead to the child "A", which is listed once, in the spelling met
        // first.
        if (known.contains(childKey))
            continue;
        known.insert(childKey);
        list.append(child);
    }
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

void Ext_RegReadSection(const QString& sub, const QString& sec, QStringList& list)
{
    using namespace TWRegistryDetail;
    list.clear();
    const QString section = SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec);
    for (const QString& name : RegistryFile().Document().SectionKeys(section))
        list.append(DecodeName(name, true));
}

void ExtReg_ReadStringList(const QString& sub, const QString& sec, const QString& prefix, int max,
                           QStringList& list)
{
    list.clear();
    // Reads 255 items at most, whatever max says; zero or a negative max gives an empty list.
    const int count = std::min(max, 255);
    for (int i = 0; i < count; ++i) {
        const QString value = ExtReg_ReadString(sub, sec, prefix + QString::number(i), QString());
        // The first missing or empty item ends the list: with items 0, 1 and 3 stored, only two
        // are returned.
        if (value.isEmpty())
            break;
        list.append(value);
    }
}

void ExtReg_WriteStringList(const QString& sub, const QString& sec, const QString& prefix,
                            const QStringList& list)
{
    using namespace TWRegistryDetail;
    std::vector<TBorlexIniDocument::Entry> entries;
    for (qsizetype i = 0; i < list.size(); ++i)
        entries.emplace_back(EncodeName(prefix + QString::number(i), true), EncodeString(list[i]));
    // Replacing the whole section removes the tail of a longer earlier list, which would otherwise
    // be read on. Other values in the section and the keys below go too, so a list needs a section
    // of its own.
    RewriteSection(SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec), entries);
}

void Ext_RegEraseSection(const QString& sub, const QString& sec)
{
    using namespace TWRegistryDetail;
    // With sub and sec both empty this is the root itself, and the erase then takes every key
    // below it.
    const QString section = SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec);
    ChangeRegistry([&](TBorlexIniDocument& document) { EraseKeyTree(document, section); });
}

void Ext_RegResetSection(const QString& sub, const QString& sec)
{
    using namespace TWRegistryDetail;
    // Drops all values and lower keys but leaves one entry named "Empty", so the section stays in
    // the file and Ext_RegSectionExists still finds it.
    RewriteSection(SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec),
                   {{EncodeName(u"Empty"_s, true), EncodeString(QString())}});
}

bool Ext_RegSectionExists(const QString& sub, const QString& sec)
{
    using namespace TWRegistryDetail;
    const QString section = SectionBelowRoot(ExtReg_RegistryRoot(), sub, sec);
    const QStringList names = RegistryFile().Document().SectionNames();
    // A key counts as existing when it has a section or when only a key below it has one.
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const QString& name) { return IsAtOrBelow(name, section); });
}

// ---- Fixed root

QString Ext_RegReadString(const QString& sub, const QString& sec, const QString& name,
                          const QString& defaultValue)
{
    using namespace TWRegistryDetail;
    // Leaves out the solution name, so these values are the same for every solution.
    return ValueAsString(ReadValue(SectionBelowRoot(QString::fromUtf16(ExtReg_FixedRoot), sub, sec), name),
                         defaultValue);
}

void Ext_RegWriteString(const QString& sub, const QString& sec, const QString& name, const QString& value)
{
    using namespace TWRegistryDetail;
    WriteValue(SectionBelowRoot(QString::fromUtf16(ExtReg_FixedRoot), sub, sec), name, EncodeString(value));
}

int32_t Ext_RegReadInteger(const QString& sub, const QString& sec, const QString& name, int32_t defaultValue)
{
    using namespace TWRegistryDetail;
    return ValueAsInteger(ReadValue(SectionBelowRoot(QString::fromUtf16(ExtReg_FixedRoot), sub, sec), name),
                          defaultValue);
}

void WriteRegistryInteger(const QString& sub, const QString& sec, const QString& name, int32_t value)
{
    using namespace TWRegistryDetail;
    WriteValue(SectionBelowRoot(QString::fromUtf16(ExtReg_FixedRoot), sub, sec), name, EncodeInteger(value));
}

void Ext_RegWriteStringAt(const QString& keyPath, const QString& sec, const QString& name,
                          const QString& value)
{
    using namespace TWRegistryDetail;
    // keyPath is the full path from the top; neither the fixed root nor the solution name is put
    // in front.
    WriteValue(SectionOf(KeyNames({keyPath, sec})), name, EncodeString(value));
}

// ---- Named settings

QString ActiveDSUserName()
{
    return Ext_RegReadString(QString(), u"System\\"_s, u"ActiveDSUserName"_s, u"ActiveDS not available"_s);
}

int32_t DIN4022FontSize()
{
    const int32_t size = ExtReg_ReadInteger(QString(), u"DIN4022"_s, u"FontSize"_s, 8);
    // A size outside 6 to 8 is replaced by 8 and not moved to the nearest limit: 5 gives 8, not 6.
    return size >= 6 && size <= 8 ? size : 8;
}

int32_t DIN4022DepthDecimals()
{
    const int32_t decimals = ExtReg_ReadInteger(QString(), u"DIN4022"_s, u"DepthDecimals"_s, 2);
    // 0 is a valid choice here; 7 gives the default 2, not the upper limit 5.
    return decimals >= 0 && decimals <= 5 ? decimals : 2;
}

// ---- Objects

void SaveBorlexClassToStreamRegistry(TW_Borlex& object, const QString& path, const QString& section,
                                     const QString& ident)
{
    const TBorlexStream stream(object.SaveToBytes());
    ExtReg_WriteStream(path, section, ident, stream);
}

bool LoadBorlexClassFromStreamRegistry(TW_Borlex& object, const QString& path, const QString& section,
                                       const QString& ident)
{
    TBorlexStream stream;
    // Covers a missing, damaged or empty value and one of another kind; the object is then left
    // unchanged. True means that stored bytes were found and handed to the object.
    if (ExtReg_ReadStream(path, section, ident, stream) <= 0)
        return false;
    object.LoadBorlexClassFromStream(stream);
    return true;
}
