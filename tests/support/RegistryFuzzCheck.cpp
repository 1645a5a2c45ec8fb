/*
 * Writes the input as a registry file, points the registry functions at it and checks them against
 * each other. Check first lists and reads the keys, then writes, reads back and erases a key of
 * its own, comparing the other values after each change. The registry file name is shared by the
 * whole process, so CheckRegistryInput puts the previous one back.
 */
#include "RegistryFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TBorlexStream.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace RegistryFuzzCheckDetail {

// Keys looked into per input, so that a large input stays quick.
constexpr qsizetype KeysLooked = 32;

// A file that cannot be opened gives the same empty bytes as an empty one.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first keys below the root, but "Fuzz", which the check writes.
QStringList Keys()
{
    QStringList keys;
    Ext_RegReadSections(QString(), keys);
    // Filtering comes before the cut to 32, so a "Fuzz" key in the input does not take up a place.
    keys.removeIf([](const QString& key) { return key.compare(u"Fuzz"_s, Qt::CaseInsensitive) == 0; });
    return keys.mid(0, KeysLooked);
}

// Every value of the keys, with its kinds as the readers give them.
QStringList Values(const QStringList& keys)
{
    QStringList values;
    for (const QString& key : keys) {
        if (!Ext_RegSectionExists(key, QString()))
            FuzzCheckFailed("registry", u"a listed key does not exist: "_s + key);
        QStringList lines;
        ReadRegistrySection(key, QString(), lines);
        values += lines;
        QStringList names;
        Ext_RegReadSection(key, QString(), names);
        for (const QString& name : std::as_const(names)) {
            // The value goes through the text, integer, bool and stream readers whatever its kind.
            // The defaults are fixed, so one that does not convert still gives a comparable line,
            // and hex keeps bytes visible that are not text.
            TBorlexStream stream;
            const qint64 bytes = ExtReg_ReadStream(key, QString(), name, stream);
            values.append(key + u'|' + name + u'|' + ExtReg_ReadString(key, QString(), name, u"-"_s) + u'|' +
                          QString::number(ExtReg_ReadInteger(key, QString(), name, -1)) + u'|' +
                          QString::number(ExtReg_ReadBool(key, QString(), name, false)) + u'|' +
                          QString::number(bytes) + u'|' + QString::fromLatin1(stream.Data().toHex()));
        }
    }
    return values;
}

void Check(const QString& fileName)
{
    const QByteArray original = FileBytes(fileName);
    // The list is taken once and used for the later comparisons too, so these look at the same
    // keys before and after.
    const QStringList keys = Keys();
    const QStringList before = Values(keys);
    if (FileBytes(fileName) != original)
        FuzzCheckFailed("registry", u"reading wrote the file"_s);

    const QString key = u"Fuzz\\Written"_s;
    // Backslashes, a line break, a tab, a control character, a quote, a non-ASCII letter and the
    // signs INI syntax uses: the text must survive them.
    const QString text = u"a\\b\r\n\t\x01\"\u00e9=;[x]"_s;
    // The length is given because the first byte is zero, where a plain C string would end: 3
    // escaped bytes and the 6 of " bytes" make 9.
    const QByteArray binary("\x00\xFF\x10 bytes", 9);
    ExtReg_WriteString(key, QString(), u"Text"_s, text);
    ExtReg_WriteInteger(key, QString(), u"Number"_s, -5);
    TBorlexStream stream(binary);
    ExtReg_WriteStream(key, QString(), u"=Bytes"_s, stream);
    TBorlexStream read;
    // "Text" and "Number" are read as "text" and "NUMBER", so names must match in any case. The
    // defaults differ from the values written, so a missing value cannot pass.
    if (ExtReg_ReadString(key, QString(), u"text"_s, QString()) != text ||
        ExtReg_ReadInteger(key, QString(), u"NUMBER"_s, 0) != -5 ||
        ExtReg_ReadStream(key, QString(), u"=Bytes"_s, read) != binary.size() || read.Data() != binary)
        FuzzCheckFailed("registry", u"written values do not read back"_s);
    if (Values(keys) != before)
        FuzzCheckFailed("registry", u"writing changed other keys"_s);

    // Only the parent is erased; the key below it has to go with it.
    Ext_RegEraseSection(u"Fuzz"_s, QString());
    if (Ext_RegSectionExists(u"Fuzz"_s, QString()) || Ext_RegSectionExists(key, QString()))
        FuzzCheckFailed("registry", u"an erased key still exists"_s);
    if (Values(keys) != before)
        FuzzCheckFailed("registry", u"erasing changed other keys"_s);
}

} // namespace RegistryFuzzCheckDetail

void CheckRegistryInput(const uint8_t* data, size_t size)
{
    using namespace RegistryFuzzCheckDetail;
    // One folder serves the calls of the process; the file is removed each time so that nothing of
    // the previous input stays.
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(u"registry.ini"_s);
    QFile::remove(fileName);
    {
        // The inner block closes the file, and so flushes it, before the registry functions read
        // it.
        QFile file(fileName);
        const QByteArray bytes = FuzzInputBytes(data, size);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            FuzzCheckFailed("registry", u"cannot write the input file"_s);
    }
    const QString previous = ExtReg_RegistryFileName();
    ExtReg_SetRegistryFileName(fileName);
    try {
        Check(fileName);
    } catch (const std::exception& e) {
        // Put back before the failure is reported, as the line after the try block is for the
        // normal way out.
        ExtReg_SetRegistryFileName(previous);
        FuzzCheckFailed("registry", QString::fromLocal8Bit(e.what()));
    }
    ExtReg_SetRegistryFileName(previous);
}
