/*
 * Gives tests temporary changes that undo themselves, byte and file helpers, and builders for
 * streamed records. The two scope classes save the old state in their constructor and put it back
 * in their destructor, so they must not outlive the text tables or the path they changed. The
 * Stream...Item functions go through one common item writer, and StreamRecord joins their results
 * behind a header, so records can be nested as items of other records.
 */
#include "BorlexTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QMimeDatabase>

#include <unistd.h>

namespace BorlexTestSupportDetail {

// Saved texts are matched to languages by their position here, so saving and restoring must both
// walk this array.
constexpr TResourceLanguage TextColumns[] = {gstr_german,  gstr_english, gstr_france,  gstr_russian,
                                             gstr_italian, gstr_turkish, gstr_spanish, gstr_portugese};

} // namespace BorlexTestSupportDetail

TTextTableScope::TTextTableScope(std::initializer_list<std::pair<uint16_t, QString>> texts)
{
    TWClass_StringResources* table = GlobalStringResources();
    if (!table) {
        ADD_FAILURE() << "the text tables are not loaded";
        return;
    }
    // New entries are appended during the loop and the table is sorted once after it, only if
    // something was added.
    bool added = false;
    for (const auto& [number, text] : texts) {
        SavedEntry saved;
        saved.Number = number;
        TWClass_StringResourceEntry* entry = table->FindResourceEntry(number);
        // An entry that did not exist keeps an empty text list; Existed is what tells the
        // destructor to remove it.
        saved.Existed = entry != nullptr;
        if (entry) {
            for (TResourceLanguage language : BorlexTestSupportDetail::TextColumns)
                saved.Texts.append(entry->GetResourceString(language));
        } else {
            entry = table->AddClassToCollection<TWClass_StringResourceEntry>();
            entry->SetResourceID(number);
            added = true;
        }
        for (TResourceLanguage language : BorlexTestSupportDetail::TextColumns)
            entry->SetResourceString(language, text);
        FSaved.push_back(saved);
    }
    if (added)
        table->SortUp(false);
}

TTextTableScope::~TTextTableScope()
{
    TWClass_StringResources* table = GlobalStringResources();
    if (!table)
        return;
    // Undone in reverse so that a number given twice ends at its first state: if an existing text
    // "x" was set to "a" and then "b", the saved texts are "x" and "a", put back as "a", then "x".
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
        TWClass_StringResourceEntry* entry = table->FindResourceEntry(it->Number);
        if (!entry)
            continue;
        if (!it->Existed) {
            table->FreeCollectionItem(entry);
            continue;
        }
        for (qsizetype i = 0; i < it->Texts.size(); ++i)
            entry->SetResourceString(BorlexTestSupportDetail::TextColumns[i], it->Texts[i]);
    }
}

QByteArray HexBytes(const char* hex)
{
    // Spaces only separate the digits for the reader: "53 51" gives the two bytes 0x53 and 0x51.
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

QByteArray ReadFileBytes(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened and an empty file give the same empty array; check for
    // existence separately where that matters.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertions need a void function and end only this one, so a caller continues after a failed
// write.
void WriteFileBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << fileName.toStdString();
}

QString WriteFileOfSQLiteContent(const QString& fileName)
{
    // The explicit length 16 keeps the zero byte that closes the signature; without it the array
    // would stop at 15 characters. With 4080 zeros the file has 4096 bytes.
    WriteFileBytes(fileName, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'));
    const QMimeDatabase types;
    const QString byName = types.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).comment();
    // If name and content gave the same type, a test could not tell which of them the code under
    // test had used.
    EXPECT_NE(types.mimeTypeForFile(fileName, QMimeDatabase::MatchContent).comment(), byName)
        << "the file's content tells another type than its name";
    return byName;
}

// Returns 0 together with a test failure when nothing is thrown or another standard exception
// arrives. Exceptions not derived from std::exception pass through to the caller.
uint16_t ErrorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EBorlexError& e) {
        return e.WDError();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected exception: " << e.what();
        return 0;
    }
    ADD_FAILURE() << "no exception";
    return 0;
}

// The header holds the number of items, not their length in bytes, so each array in the list must
// be exactly one complete item. A nested record counts as one, however many items it holds itself.
QByteArray StreamRecord(uint16_t classNumber, uint8_t ident, const QList<QByteArray>& items)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteByte(1);
    writer.WriteByte(ident);
    writer.WriteWord16(classNumber);
    writer.WriteInt32(static_cast<int32_t>(items.size()));
    for (const QByteArray& item : items)
        writer.WriteBytes(item.constData(), item.size());
    return stream.Data();
}

namespace BorlexTestSupportDetail {

// One property item: its value-class tag, the ident, then the value as the writer puts it.
QByteArray StreamItem(uint8_t tag, uint8_t ident, const std::function<void(TSWriter&)>& writeValue)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    // No length is written for the item, so the value must have the width its tag promises, or a
    // reader would take the following bytes wrongly.
    writer.WriteByte(tag);
    writer.WriteByte(ident);
    writeValue(writer);
    return stream.Data();
}

} // namespace BorlexTestSupportDetail

QByteArray StreamStringItem(uint8_t ident, const QString& text)
{
    return BorlexTestSupportDetail::StreamItem(TW_PropertyString::StreamTag, ident,
                                               [&](TSWriter& writer) { writer.WriteString(text); });
}

// Writes the bytes as given, without WriteString, so the test decides their encoding. The length
// field has 16 bits, so at most 65535 bytes fit.
QByteArray StreamAnsiStringItem(uint8_t ident, const QByteArray& bytes)
{
    return BorlexTestSupportDetail::StreamItem(TW_PropertyString::StreamTag, ident, [&](TSWriter& writer) {
        writer.WriteWord16(static_cast<uint16_t>(bytes.size()));
        writer.WriteBytes(bytes.constData(), bytes.size());
    });
}

QByteArray StreamByteItem(uint8_t ident, uint8_t value)
{
    return BorlexTestSupportDetail::StreamItem(TW_PropertyByte::StreamTag, ident,
                                               [&](TSWriter& writer) { writer.WriteByte(value); });
}

QByteArray StreamHeader(const QString& id, uint8_t major, uint8_t minor)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteInt16(0);
    writer.WriteSTM_ID(id);
    writer.WriteByte(major);
    writer.WriteByte(minor);
    return stream.Data();
}

QByteArray StreamWord16Item(uint8_t ident, uint16_t value)
{
    return BorlexTestSupportDetail::StreamItem(TW_PropertyWord16::StreamTag, ident,
                                               [&](TSWriter& writer) { writer.WriteWord16(value); });
}

QByteArray StreamInt16Item(uint8_t ident, int16_t value)
{
    return BorlexTestSupportDetail::StreamItem(TW_PropertyInt16::StreamTag, ident,
                                               [&](TSWriter& writer) { writer.WriteInt16(value); });
}

QByteArray StreamInt32Item(uint8_t ident, int32_t value)
{
    return BorlexTestSupportDetail::StreamItem(TW_PropertyInt32::StreamTag, ident,
                                               [&](TSWriter& writer) { writer.WriteInt32(value); });
}

QByteArray StreamWord32Item(uint8_t ident, uint32_t value)
{
    return BorlexTestSupportDetail::StreamItem(TW_PropertyWord32::StreamTag, ident,
                                               [&](TSWriter& writer) { writer.WriteWord32(value); });
}

QByteArray StreamFavouredURLRecord(const QString& address)
{
    // The command name: its text number, then one text per language.
    QList<QByteArray> names{StreamWord32Item(1, 0)};
    // Ident 1 is taken by the text number and 4 is left out; the eight empty texts bring the inner
    // record to nine items, while the outer record has two.
    for (const uint8_t ident : {2, 3, 5, 6, 7, 8, 9, 10})
        names.append(StreamStringItem(ident, QString()));
    return StreamRecord(749, 0, {StreamStringItem(1, address), StreamRecord(440, 2, names)});
}

QByteArray StreamRealItem(uint8_t ident, double value)
{
    return BorlexTestSupportDetail::StreamItem(TW_PropertyReal::StreamTag, ident,
                                               [&](TSWriter& writer) { writer.WriteDouble(value); });
}

QByteArray StreamDateTimeItem(uint8_t ident, double value)
{
    // The value is written just as in StreamRealItem; only the tag marks it as a date and time.
    return BorlexTestSupportDetail::StreamItem(TW_PropertyDateTime::StreamTag, ident,
                                               [&](TSWriter& writer) { writer.WriteDouble(value); });
}

bool RunsWithRootRights()
{
    // The effective user counts. Root is not held back by permission bits, so a test that expects
    // a refused access cannot rely on TPermissionsScope then.
    return geteuid() == 0;
}

bool RunByTestScript()
{
    // The variable only has to exist; an empty value counts as set too.
    return qEnvironmentVariableIsSet("BORLEX_TEST_SCRIPT");
}

// The old permissions are read in the initialiser list, before the body changes them. A failure is
// added rather than asserted because a constructor cannot use the ASSERT_ macros.
TPermissionsScope::TPermissionsScope(const QString& path, QFileDevice::Permissions permissions)
    : FPath(path), FSaved(QFile::permissions(path))
{
    if (!QFile::setPermissions(path, permissions))
        ADD_FAILURE() << "the permissions of " << path.toStdString() << " cannot be set";
}

TPermissionsScope::~TPermissionsScope()
{
    // The result is not checked, so a path that is already gone passes silently.
    QFile::setPermissions(FPath, FSaved);
}

// Gives one text per record with fields 0 to fieldCount - 1, such as "a|b|c" for three fields. An
// empty table gives an empty list, and a "|" inside a value looks like a separator.
QStringList TableRowTexts(const TWClass_Table& table, qsizetype fieldCount)
{
    QStringList rows;
    for (int32_t i = 0; i < table.RecordCount(); ++i) {
        QStringList values;
        for (qsizetype f = 0; f < fieldCount; ++f)
            values.append(table.GetRecordFieldData(i, f));
        rows.append(values.join(u'|'));
    }
    return rows;
}

// Digits, spaces and punctuation drop out, so "Half-year 2019" becomes "Halfyear" and texts can be
// compared whatever their line breaks or hyphens.
QString LettersOf(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (c.isLetter())
            kept.append(c);
    return kept;
}
