/*
 * Covers the tables behind the localized texts, from the bytes of a stored record to the global
 * table built from all embedded ones. Small records are put together by hand to show sorting,
 * fallback and the completion of older entries. The global table is then compared with the same
 * records loaded one by one as full objects, for the embedded tables and for changed ones. Such a
 * test registers the changed tables first and then calls InitStringResources, and
 * TEmbeddedTablesScope brings the embedded state back at its end.
 */
#include "BorlexTestSupport.h"
#include "LanguageTestScopes.h"
#include "TextTestPrinters.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"

#include "BorlexEmbeddedTexts.h"

#include <QSet>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace StringResourcesTestDetail {

// A stored entry as older tables hold it: the given string idents after the text number.
QByteArray EntryRecord(uint32_t number, const std::vector<std::pair<uint8_t, QString>>& strings)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteByte(1);
    writer.WriteByte(0);
    writer.WriteWord16(440);
    // The count covers all fields, so the text number adds one to the strings.
    writer.WriteInt32(static_cast<int32_t>(strings.size() + 1));
    // A field is a byte that goes with the value's type, 7 for the Word32 and 2 for a string, then
    // its ident and the value.
    writer.WriteByte(7);
    writer.WriteByte(1);
    writer.WriteWord32(number);
    // Idents are written as given, without a check or sorting, so tests can build records with
    // ident 4 or with texts out of order.
    for (const auto& [ident, text] : strings) {
        writer.WriteByte(2);
        writer.WriteByte(ident);
        writer.WriteString(text);
    }
    return stream.Data();
}

QByteArray TableRecord(const QList<QByteArray>& entries)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteByte(1);
    writer.WriteByte(0);
    writer.WriteWord16(441);
    // The entries follow the count directly, with no length in front of them, so one badly built
    // entry spoils the reading of all after it.
    writer.WriteInt32(static_cast<int32_t>(entries.size()));
    for (const QByteArray& entry : entries)
        writer.WriteBytes(entry.constData(), entry.size());
    return stream.Data();
}

// The cast is unchecked: the index must be below Count, and the table may hold nothing but string
// entries.
TWClass_StringResourceEntry* EntryAt(const TWClass_StringResources& table, qsizetype index)
{
    return static_cast<TWClass_StringResourceEntry*>(table.CollectionItemClass(index));
}

} // namespace StringResourcesTestDetail

using namespace StringResourcesTestDetail;

TEST(StringResources, EntryWritesTheStoredRecordForm)
{
    auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
    auto* entry = table->AddClassToCollection<TWClass_StringResourceEntry>();
    entry->SetResourceID(1631);
    entry->SetResourceString(gstr_german, u"x"_s);
    entry->SetResourceString(gstr_english, u"ab"_s);
    // Dutch has no text column, so this call must leave no trace in the bytes below.
    entry->SetResourceString(gstr_dutch, u"ignored"_s);
    // Table record, one entry with Word32 ident 1 and the eight strings 2, 3, 5..10 in this order.
    EXPECT_EQ(table->SaveToBytes(), HexBytes("01 00 b9 01 01 00 00 00"
                                             "01 00 b8 01 09 00 00 00"
                                             "07 01 5f 06 00 00"
                                             "02 02 02 00 00 00 78 00"
                                             "02 03 04 00 00 00 61 00 62 00"
                                             "02 05 00 00 00 00 02 06 00 00 00 00 02 07 00 00 00 00"
                                             "02 08 00 00 00 00 02 09 00 00 00 00 02 0a 00 00 00 00"));
}

TEST(StringResources, OlderEntryDropsIdentFourAndGetsTheMissingTexts)
{
    // Entries of the unit-word table store idents 1 to 7 only.
    auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
    table->LoadFromBytes(TableRecord({EntryRecord(9414, {{2, u"Einheiten"_s},
                                                         {3, u"Units"_s},
                                                         {4, u"stale"_s},
                                                         {5, QString()},
                                                         {6, QString()},
                                                         {7, QString()}})}));
    ASSERT_EQ(table->Count(), 1);
    const TWClass_StringResourceEntry* entry = EntryAt(*table, 0);
    EXPECT_EQ(entry->GetObject(4), nullptr);
    for (uint8_t ident : {8, 9, 10})
        EXPECT_NE(entry->GetProperty(ident), nullptr) << int(ident);
    // The record holds seven fields. Dropping ident 4 leaves six, and adding 8, 9 and 10 makes
    // nine, the same number a newly written entry has.
    EXPECT_EQ(entry->Count(), 9);
    EXPECT_EQ(entry->GetResourceID(), 9414u);
    EXPECT_EQ(entry->GetResourceString(gstr_german), u"Einheiten"_s);
    EXPECT_EQ(entry->GetResourceString(gstr_english), u"Units"_s);
    EXPECT_TRUE(entry->GetResourceString(gstr_spanish).isEmpty());
}

TEST(StringResources, LoadSortsByTextNumberAndFindsByBinarySearch)
{
    auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
    // The records arrive unsorted, and 70000 does not fit into 16 bits, so the numbers have to be
    // read and compared in full width.
    table->LoadFromBytes(TableRecord({EntryRecord(3000, {{3, u"c"_s}}), EntryRecord(70000, {{3, u"big"_s}}),
                                      EntryRecord(1001, {{3, u"a"_s}}), EntryRecord(2000, {{3, u"b"_s}})}));
    QList<uint32_t> order;
    for (qsizetype i = 0; i < table->Count(); ++i)
        order.append(EntryAt(*table, i)->GetResourceID());
    EXPECT_EQ(order, QList<uint32_t>({1001, 2000, 3000, 70000}));

    TLanguageStateScope language;
    SetUserLanguageValue(gstr_english);
    const std::pair<uint32_t, QString> cases[] = {
        {1001, u"a"_s}, {2000, u"b"_s},    {3000, u"c"_s},     {70000, u"big"_s},
        {0, QString()}, {1500, QString()}, {90000, QString()},
    };
    // The absent numbers lie below the first entry, between two entries and above the last one, so
    // the search has to end properly at both borders. A missing number gives null from
    // FindResourceEntry and an empty text from GetResource.
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(table->FindResourceEntry(number) != nullptr, !text.isEmpty()) << number;
        EXPECT_EQ(table->GetResource(number), text) << number;
    }
}

TEST(StringResources, EntryTextFallsBackToEnglishThenGerman)
{
    TLanguageStateScope language;
    auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
    // Each entry lacks one more step of the fallback: the first has a Turkish text, the second
    // ends at English, the third at German, and the last has no text at all.
    table->LoadFromBytes(TableRecord({
        EntryRecord(1, {{2, u"de"_s}, {3, u"en"_s}, {8, u"tr"_s}}),
        EntryRecord(2, {{2, u"de"_s}, {3, u"en"_s}}),
        EntryRecord(3, {{2, u"de"_s}}),
        EntryRecord(4, {}),
    }));
    SetUserLanguageValue(gstr_turkish);
    EXPECT_EQ(table->GetResource(1), u"tr"_s);
    EXPECT_EQ(table->GetResource(2), u"en"_s);
    EXPECT_EQ(table->GetResource(3), u"de"_s);
    EXPECT_EQ(table->GetResource(4), QString());
    // Languages without a text column read as empty.
    for (TResourceLanguage language : {gstr_automatic, gstr_dutch, gstr_polish, gstr_swedish})
        EXPECT_TRUE(table->FindResourceEntry(1)->GetResourceString(language).isEmpty()) << int(language);
}

TEST(StringResources, EmbeddedTablesLoadAsObjectRecordsInTheirRanges)
{
    struct Range
    {
        uint32_t Low;
        uint32_t High;
    };
    // The second table also takes the program's own texts, numbered on from the quoted ones.
    const Range ranges[] = {{1001, 8992}, {3700, 12999}, {5301, 8773}, {9000, 9353}, {9400, 9426}};
    const QList<TBorlexEmbeddedTextTable> embedded = BorlexEmbeddedTextTables();
    // The loop takes the names by the same index, so a different number of tables must stop the
    // test here.
    ASSERT_EQ(embedded.size(), BuiltInTextTableNames().size());
    // The number ranges overlap, for instance 3700 to 8992 in the first two tables, so being in
    // range does not prove a number unique. The set is kept across all tables for that.
    QSet<uint32_t> seen;
    for (qsizetype t = 0; t < embedded.size(); ++t) {
        SCOPED_TRACE(embedded[t].Name.toStdString());
        EXPECT_EQ(embedded[t].Name, BuiltInTextTableNames()[t]);
        EXPECT_TRUE(embedded[t].Record.startsWith(HexBytes("01 00 b9 01")));
        auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
        table->LoadFromBytes(embedded[t].Record);
        // Loading sorts the entries and completes older ones. Getting the same bytes back
        // therefore shows that the record was already sorted and complete.
        EXPECT_EQ(table->SaveToBytes(), embedded[t].Record) << "stored in order and in the full form";
        for (qsizetype i = 0; i < table->Count(); ++i) {
            const uint32_t number = EntryAt(*table, i)->GetResourceID();
            EXPECT_TRUE(number >= ranges[t].Low && number <= ranges[t].High) << number;
            EXPECT_FALSE(seen.contains(number)) << number;
            seen.insert(number);
        }
    }
    ASSERT_NE(GlobalStringResources(), nullptr);
    // As all numbers differ, the global table must have exactly one entry for each.
    EXPECT_EQ(GlobalStringResources()->Count(), seen.size());
}

TEST(StringResources, DamagedRecordRaisesTheStreamError)
{
    const QByteArray record = BorlexEmbeddedTextTables().value(0).Record;
    auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
    // Half a record ends in the middle of its data. The error carries 1631, the number of the text
    // about a file's internal error.
    EXPECT_EQ(ErrorNumberOf([&] { table->LoadFromBytes(record.left(record.size() / 2)); }), 1631);
}

TEST(StringResources, UserLanguageFromPrimaryLanguageIdentifier)
{
    TLanguageStateScope language;
    const std::pair<int32_t, TResourceLanguage> cases[] = {
        {7, gstr_german},   {9, gstr_english},  {10, gstr_spanish},   {12, gstr_france},
        {16, gstr_italian}, {19, gstr_english}, {22, gstr_portugese}, {25, gstr_russian},
        {31, gstr_turkish}, {0, gstr_english},  {-1, gstr_english},   {1031, gstr_english},
    };
    // The identifiers are Windows primary language numbers. 19 is Dutch, which has no texts and so
    // becomes English. 1031 is the full identifier of German in Germany, 7 plus a sublanguage
    // part; it is not reduced to 7 and also ends at English.
    for (const auto& [id, expected] : cases) {
        TWClass_StringResources::SetUserLanguage(id);
        EXPECT_EQ(UserLanguage(), expected) << id;
    }
}

TEST(StringResources, LanguagesFromTheRegistry)
{
    TLanguageStateScope language;
    TLanguageRegistryFake registry;
    struct Case
    {
        std::optional<int32_t> InputLId;
        TResourceLanguage Input;
    };
    // The input language is stored as a TResourceLanguage value, not as a Windows identifier: 3 is
    // Dutch and 11 Swedish here. 12 and -1 are outside the enumeration and fall back to automatic,
    // as does a missing value.
    const Case cases[] = {{12, gstr_automatic}, {-1, gstr_automatic}, {0, gstr_automatic},
                          {3, gstr_dutch},      {11, gstr_swedish},   {std::nullopt, gstr_automatic}};
    for (const Case& c : cases) {
        registry.Values.clear();
        // This value is a Windows identifier, so 12 means French here although the same number is
        // invalid as an input language.
        registry.Values[u"System\\UserLId"_s] = 12;
        registry.Values[u"System\\UserDataPreviewLId"_s] = 77;
        if (c.InputLId)
            registry.Values[u"System\\UserDataInputLId"_s] = *c.InputLId;
        // German is no expected result, so a setting that was simply left untouched would be
        // noticed.
        SetUserDataInputLanguage(gstr_german);
        TWClass_StringResources::SetUserLanguageFromRegistry();
        EXPECT_EQ(UserDataInputLanguage(), c.Input) << c.InputLId.value_or(-999);
        EXPECT_EQ(UserLanguage(), gstr_france);
        EXPECT_EQ(UserDataPreviewTranslation(), 77u);
    }
    registry.Values.clear();
    // With an empty registry the 5 must be reset to 0, and the user language must come from the
    // system's locale.
    SetUserDataPreviewTranslation(5);
    TWClass_StringResources::SetUserLanguageFromRegistry();
    EXPECT_EQ(UserDataPreviewTranslation(), 0u);
    EXPECT_EQ(UserLanguage(), UserLanguageFromPrimaryLanguageID(LocalePrimaryLanguageID()));
}

TEST(StringResources, EffectiveLanguageIsTheDataInputLanguageWhenSet)
{
    TLanguageStateScope language;
    SetUserLanguageValue(gstr_russian);
    SetUserDataInputLanguage(gstr_automatic);
    EXPECT_EQ(EffectiveLanguageID(), gstr_russian);
    // Polish has no text column but is returned all the same: the fallback belongs to the text
    // lookup, not to the choice of language.
    SetUserDataInputLanguage(gstr_polish);
    EXPECT_EQ(EffectiveLanguageID(), gstr_polish);
}

TEST(StringResources, LanguageNamesAndFlags)
{
    struct Case
    {
        int32_t Language;
        uint16_t NameText;
        int32_t Image;
        QString EnglishName;
    };
    const Case cases[] = {
        {gstr_automatic, 1038, 369, u"Automatic"_s},
        {gstr_german, 4315, 370, u"German"_s},
        {gstr_english, 4316, 371, u"English"_s},
        {gstr_dutch, 1702, 473, u"Dutch"_s},
        {gstr_france, 4317, 372, u"French"_s},
        {gstr_russian, 4318, 373, u"Russian"_s},
        {gstr_italian, 4575, 383, u"Italian"_s},
        {gstr_portugese, 1703, 475, u"Portuguese"_s},
        {gstr_turkish, 5589, 465, u"Turkish"_s},
        {gstr_spanish, 5590, 466, u"Spanish"_s},
        {gstr_polish, 1738, 474, u"Polish"_s},
        {gstr_swedish, 2497, 501, u"Swedish"_s},
        {12, 0, 369, QString()},
        {-1, 0, 369, QString()},
    };
    // The last two rows lie just outside the enumeration. They get text number 0, whose text is
    // empty, and the same image as automatic.
    for (const Case& c : cases) {
        EXPECT_EQ(TWClass_StringResources::GetLanguageNameResourceID(c.Language), c.NameText) << c.Language;
        EXPECT_EQ(TWClass_StringResources::GetLanguageImageIndex(c.Language), c.Image) << c.Language;
        EXPECT_EQ(LocalizedString(c.NameText), c.EnglishName) << c.Language;
    }
    EXPECT_EQ(TWClass_StringResources::CurrentLanguage(), u"English"_s);
}

namespace StringResourcesTestDetail {

// Every entry of the given tables, loaded as full objects, against the global table: the same
// number, ident and texts in every language, and the same text with fallback.
void ExpectGlobalTableAs(const QList<QByteArray>& records)
{
    const TWClass_StringResources* global = GlobalStringResources();
    ASSERT_NE(global, nullptr);
    // The loops below switch the user language, and the scope restores it even when an assertion
    // leaves the function early.
    TLanguageStateScope language;
    qsizetype total = 0;
    for (const QByteArray& record : records) {
        auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
        table->LoadFromBytes(record);
        total += table->Count();
        for (qsizetype i = 0; i < table->Count(); ++i) {
            const TWClass_StringResourceEntry* stored = EntryAt(*table, i);
            const uint32_t number = stored->GetResourceID();
            const TWClass_StringResourceEntry* entry = global->FindResourceEntry(number);
            // A failed ASSERT ends only this function and not the calling test, whose later checks
            // still run.
            ASSERT_NE(entry, nullptr) << number;
            EXPECT_EQ(entry->GetResourceID(), number);
            EXPECT_EQ(entry->Ident(), stored->Ident()) << number;
            for (int32_t l = 0; l <= TResourceLanguageLast; ++l) {
                const auto lang = static_cast<TResourceLanguage>(l);
                EXPECT_EQ(entry->GetResourceString(lang), stored->GetResourceString(lang))
                    << number << " " << l;
            }
            // German and English are the fallback languages, Turkish has a column that may be
            // empty, and Polish has no column, so each kind of lookup is compared.
            for (TResourceLanguage user : {gstr_german, gstr_english, gstr_turkish, gstr_polish}) {
                SetUserLanguageValue(user);
                EXPECT_EQ(global->GetResource(number), stored->GetResourceString())
                    << number << " " << int(user);
                // ResourceStringInLanguage takes a 16-bit number. 70001 would be cut to 4465 and
                // ask for a different text.
                if (number <= 0xFFFF)
                    EXPECT_EQ(ResourceStringInLanguage(static_cast<uint16_t>(number), user),
                              stored->GetResourceString(user))
                        << number;
            }
        }
    }
    // The loop only shows that nothing is missing. The equal count shows that the global table
    // holds nothing beyond the given records.
    EXPECT_EQ(global->Count(), total);
    for (uint32_t absent : {0u, 1000u, 65000u, 90000u})
        EXPECT_EQ(global->FindResourceEntry(absent), nullptr) << absent;
}

// A table record with one more entry at its end.
QByteArray WithEntry(const QByteArray& table, const QByteArray& entry)
{
    QByteArray record = table + entry;
    // The entry count starts at offset 4, after two single bytes and the 16-bit class number, and
    // is raised by one. The record must have at least its eight header bytes. The new entry stays
    // at the end whatever its number is.
    qToLittleEndian<int32_t>(qFromLittleEndian<int32_t>(table.constData() + 4) + 1, record.data() + 4);
    return record;
}

QList<QByteArray> EmbeddedRecords()
{
    QList<QByteArray> records;
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
        records.append(table.Record);
    return records;
}

// Registers the embedded tables again and rebuilds the global table when the test ends.
class TEmbeddedTablesScope
{
public:
    TEmbeddedTablesScope() = default;
    ~TEmbeddedTablesScope()
    {
        // Declared first, so it is destroyed last and the languages are put back after the
        // rebuild.
        TLanguageStateScope language;
        for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
            RegisterEmbeddedTextTable(table.Name, table.Record);
        // The rebuild has to follow the registration of all tables, as it reads what is registered
        // at that moment. Being in a destructor, it also runs after a failed assertion.
        InitStringResources();
    }
    TEmbeddedTablesScope(const TEmbeddedTablesScope&) = delete;
    TEmbeddedTablesScope& operator=(const TEmbeddedTablesScope&) = delete;
};

} // namespace StringResourcesTestDetail

TEST(StringResources, GlobalTableReadsEveryTextAsTheStoredTables)
{
    ExpectGlobalTableAs(EmbeddedRecords());
    // The plain stored form is read into the packed texts.
    const auto& items = GlobalStringResources()->Items();
    // The comparison above would pass just as well with every entry loaded as a full object, so
    // the packed form is checked separately. The cast relies on the table holding string entries
    // only.
    EXPECT_GT(std::count_if(
                  items.begin(), items.end(),
                  [](const auto& item) {
                      return static_cast<const TWClass_StringResourceEntry*>(item->AsBorlex())->IsPacked();
                  }),
              items.size() / 2);
}

TEST(StringResources, GlobalTableReadsTablesOfAnOlderFormAsTheFullLoad)
{
    TEmbeddedTablesScope restore;
    const QList<TBorlexEmbeddedTextTable> embedded = BorlexEmbeddedTextTables();
    // The list is changed and serves twice, for the registration and as the expected content. The
    // added number 70001 is above the ranges of all embedded tables, so it hides no other entry.
    QList<QByteArray> records = EmbeddedRecords();
    // An older entry (ident 4, texts out of order) in the first table.
    records[0] = WithEntry(records[0], EntryRecord(70001, {{3, u"old"_s}, {4, u"stale"_s}, {2, u"alt"_s}}));
    // Registering under a known name has to replace the earlier record; otherwise the count
    // compared in ExpectGlobalTableAs would be too high.
    for (qsizetype t = 0; t < embedded.size(); ++t)
        RegisterEmbeddedTextTable(embedded[t].Name, records[t]);
    InitStringResources();
    ExpectGlobalTableAs(records);
    TWClass_StringResourceEntry* entry = GlobalStringResources()->FindResourceEntry(70001);
    ASSERT_NE(entry, nullptr);
    // The record holds English before German, yet each text lands in its own language, because the
    // ident decides and not the position.
    EXPECT_EQ(entry->GetResourceString(gstr_german), u"alt"_s);
    EXPECT_EQ(entry->GetResourceString(gstr_english), u"old"_s);
    EXPECT_EQ(entry->GetObject(4), nullptr);
}

TEST(StringResources, GlobalTableFindsTheFirstTablesEntryOfATwiceStoredNumber)
{
    TEmbeddedTablesScope restore;
    TLanguageStateScope language;
    SetUserLanguageValue(gstr_english);
    const QList<TBorlexEmbeddedTextTable> embedded = BorlexEmbeddedTextTables();
    ASSERT_GE(embedded.size(), 2);
    // Text and count are taken before the rebuild, as they are the expected values after it.
    const QString first = GlobalStringResources()->GetResource(1001);
    const qsizetype count = GlobalStringResources()->Count();
    RegisterEmbeddedTextTable(
        embedded[1].Name,
        WithEntry(embedded[1].Record, EntryRecord(1001, {{2, u"zweimal"_s}, {3, u"twice"_s}})));
    InitStringResources();
    // Both entries with the number are kept, so the count grows by one, but the lookup has to
    // return the one from the first table.
    EXPECT_EQ(GlobalStringResources()->Count(), count + 1);
    EXPECT_EQ(GlobalStringResources()->GetResource(1001), first);
    // If the first table had the same text, the comparison above could not tell the two entries
    // apart.
    EXPECT_NE(first, u"twice"_s);
}

TEST(StringResources, GlobalTableWithADamagedTableRaisesAsTheFullLoad)
{
    TEmbeddedTablesScope restore;
    const QList<TBorlexEmbeddedTextTable> embedded = BorlexEmbeddedTextTables();
    const TWClass_StringResources* before = GlobalStringResources();
    // The last three bytes belong to the last string field, so everything before it can still be
    // read and the damage shows only at the very end.
    const QByteArray damaged = embedded[0].Record.left(embedded[0].Record.size() - 3);
    // The expected number comes from a full load of the same bytes and is not written down here.
    // If that load did not raise, it would stay 0 and the assertion below would stop the test.
    int32_t expected = 0;
    try {
        TW_Borlex::CreateRoot<TWClass_StringResources>()->LoadFromBytes(damaged);
    } catch (const EBorlexError& e) {
        expected = e.WDError();
    }
    ASSERT_NE(expected, 0);
    RegisterEmbeddedTextTable(embedded[0].Name, damaged);
    try {
        InitStringResources();
        // ADD_FAILURE lets the test go on, so the check of the global table still runs.
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), expected);
    }
    // A failed rebuild must leave the earlier table in place, as texts are still needed to report
    // the error.
    EXPECT_EQ(GlobalStringResources(), before);
}

TEST(StringResources, ChangedOrCopiedGlobalEntryKeepsItsOtherTexts)
{
    TWClass_StringResourceEntry* entry = GlobalStringResources()->FindResourceEntry(1038);
    ASSERT_NE(entry, nullptr);
    // The texts are gathered in the order of the language values from 0 on, so a language can
    // serve as index later.
    QStringList texts;
    for (int32_t l = 0; l <= TResourceLanguageLast; ++l)
        texts.append(entry->GetResourceString(static_cast<TResourceLanguage>(l)));
    // A second, full load of the same table gives the form that the global entry must match when
    // it is copied or saved.
    auto stored = TW_Borlex::CreateRoot<TWClass_StringResources>();
    stored->LoadFromBytes(BorlexEmbeddedTextTables()[0].Record);
    const TWClass_StringResourceEntry* storedEntry = stored->FindResourceEntry(1038);
    ASSERT_NE(storedEntry, nullptr);

    std::unique_ptr<TW_Borlex> copy = entry->CreateCopy();
    const auto* copied = static_cast<const TWClass_StringResourceEntry*>(copy.get());
    EXPECT_EQ(copied->GetResourceID(), 1038u);
    EXPECT_EQ(copied->Count(), storedEntry->Count());
    // The copy must write the full stored form, whichever way the global entry keeps its texts.
    // The const_cast is needed because SaveToBytes is not const.
    EXPECT_EQ(copy->SaveToBytes(), const_cast<TWClass_StringResourceEntry*>(storedEntry)->SaveToBytes());

    // Changing one text must leave the number, the place in the table and the texts of all other
    // languages as they were.
    entry->SetResourceString(gstr_german, u"geändert"_s);
    EXPECT_EQ(GlobalStringResources()->FindResourceEntry(1038), entry);
    EXPECT_EQ(entry->GetResourceID(), 1038u);
    for (int32_t l = 0; l <= TResourceLanguageLast; ++l) {
        const auto lang = static_cast<TResourceLanguage>(l);
        EXPECT_EQ(entry->GetResourceString(lang), lang == gstr_german ? u"geändert"_s : texts[l]) << l;
    }
    EXPECT_EQ(entry->Count(), storedEntry->Count());
    // No scope protects the global table here, so the test puts the German text back itself. The
    // entry must then save the same bytes as the stored one.
    entry->SetResourceString(gstr_german, texts[gstr_german]);
    EXPECT_EQ(entry->SaveToBytes(), const_cast<TWClass_StringResourceEntry*>(storedEntry)->SaveToBytes());
}
