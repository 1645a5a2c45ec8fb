/*
 * Merges the registered text tables into one global table sorted by text number and finds texts in
 * it by binary search. Records are registered first; InitStringResources then reads them, gathers
 * their texts in one shared buffer, sorts the entries and publishes the table, which
 * GlobalStringResources hands out until DoneStringResources. ReadPlainTable is the quick way in,
 * and a record it declines goes through the ordinary object load. The static language functions
 * set the user language that decides which text is returned, and describe languages from a fixed
 * array.
 */
#include "foundation/resources/TW_StringResources.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LanguageRegistryHook.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Strings.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_StringResources, TW_Borlex)

namespace TWStringResourcesDetail {

struct LanguageInfo
{
    uint16_t NameResourceID;
    int32_t ImageIndex;
};

// By TResourceLanguage ordinal.
constexpr LanguageInfo Languages[] = {
    {1038, 369}, {4315, 370}, {4316, 371}, {1702, 473}, {4317, 372}, {4318, 373},
    {4575, 383}, {1703, 475}, {5589, 465}, {5590, 466}, {1738, 474}, {2497, 501},
};

// A function-local static is built on first use, so a table can be registered even while other
// static objects are still being initialised.
QHash<QString, QByteArray>& EmbeddedTables()
{
    static QHash<QString, QByteArray> tables;
    return tables;
}

// Owns the global table; null before InitStringResources has succeeded and after
// DoneStringResources.
std::unique_ptr<TWClass_StringResources>& GlobalTable()
{
    static std::unique_ptr<TWClass_StringResources> table;
    return table;
}

// The sort key of an item. An item that is not a text entry gets 0 and so sorts to the front.
uint32_t KeyOf(const std::unique_ptr<TW_Object>& item)
{
    const TW_Borlex* object = item->AsBorlex();
    return object && object->InheritsFrom(TWClass_StringResourceEntry::StaticClass())
               ? static_cast<const TWClass_StringResourceEntry*>(object)->GetResourceID()
               : 0;
}

// Equal neighbouring numbers count as sorted, so duplicates alone do not cause a new sort.
bool IsSorted(const TW_Borlex::ItemList& items)
{
    return std::is_sorted(items.begin(), items.end(),
                          [](const auto& a, const auto& b) { return KeyOf(a) < KeyOf(b); });
}

// An entry of the global table while it is built: its number, ident and where its texts are.
struct LoadedEntry
{
    uint32_t Key;
    uint8_t Ident;
    // Index into the packed entries, or (when Unpacked) into the entries kept whole.
    size_t Index;
    bool Unpacked;
};

// Reads a table record of the plain stored form (each entry its number, then texts, each ident
// once) straight into the packed texts; false, with nothing added, for any other form, which then
// takes the full load (and its errors).
bool ReadPlainTable(const QByteArray& record, TStringResourceTexts& texts, std::vector<LoadedEntry>& loaded)
{
    const auto* data = reinterpret_cast<const uchar*>(record.constData());
    const size_t size = static_cast<size_t>(record.size());
    size_t at = 0;
    // Each group of reads below is covered by a has check beforehand, so at never passes size and
    // the unsigned subtraction cannot wrap.
    auto has = [&](size_t n) { return size - at >= n; };
    auto byte = [&]() { return data[at++]; };
    auto word16 = [&]() {
        const uint16_t v = qFromLittleEndian<uint16_t>(data + at);
        at += 2;
        return v;
    };
    auto word32 = [&]() {
        const uint32_t v = qFromLittleEndian<uint32_t>(data + at);
        at += 4;
        return v;
    };
    // The table header takes 8 bytes: a leading byte, the ident, a 16-bit number and the 32-bit
    // entry count.
    if (!has(8) || byte() != 1)
        return false;
    byte(); // the table's ident
    if (word16() != 441)
        return false;
    const int32_t count = static_cast<int32_t>(word32());
    if (count < 0)
        return false;
    // Results are gathered in locals and appended to the caller's buffers only after the whole
    // record has been accepted; that is what lets a refusal at any point leave them untouched.
    std::vector<TStringResourceTexts::Entry> entries;
    std::vector<LoadedEntry> order;
    QString chars;
    entries.reserve(static_cast<size_t>(count));
    order.reserve(static_cast<size_t>(count));
    const size_t charBase = static_cast<size_t>(texts.Chars.size());
    const size_t entryBase = texts.Entries.size();
    for (int32_t e = 0; e < count; ++e) {
        // 14 bytes cover the fixed start of an entry: 8 for its header, 2 for the type and ident
        // of the number value, and 4 for the number itself.
        if (!has(14) || byte() != 1)
            return false;
        const uint8_t ident = byte();
        if (word16() != 440)
            return false;
        const int32_t items = static_cast<int32_t>(word32());
        // The item count includes the number, so it ranges from 1 (no texts) to 9 (all eight).
        if (items < 1 || items > 1 + int32_t(TStringResourceTexts::ColumnCount) || byte() != 7 ||
            byte() != TWClass_StringResourceEntry::ResourceID)
            return false;
        const uint32_t key = word32();
        std::array<QStringView, TStringResourceTexts::ColumnCount> columns{};
        std::array<bool, TStringResourceTexts::ColumnCount> seen{};
        for (int32_t i = 1; i < items; ++i) {
            if (!has(6) || byte() != 2)
                return false;
            const uint8_t textIdent = byte();
            const auto* column = std::find(std::begin(TWClass_StringResourceEntry::TextIdents),
                                           std::end(TWClass_StringResourceEntry::TextIdents), textIdent);
            if (column == std::end(TWClass_StringResourceEntry::TextIdents))
                return false;
            const size_t c =
                static_cast<size_t>(column - std::begin(TWClass_StringResourceEntry::TextIdents));
            const uint32_t bytes = word32();
            // Lengths are stored in 16 bits, so a text may have at most 65535 UTF-16 units. The
            // byte order matters because the bytes are viewed as UTF-16 in place, without
            // conversion.
            if (seen[c] || bytes % 2 != 0 || bytes / 2 > 0xFFFF || !has(bytes) ||
                Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
                return false;
            seen[c] = true;
            // The view points into the record and copies nothing yet; the characters are copied
            // once all texts of the entry are known.
            columns[c] = QStringView(reinterpret_cast<const char16_t*>(data + at), bytes / 2);
            at += bytes;
        }
        TStringResourceTexts::Entry packed;
        packed.ResourceID = key;
        // The offset counts from the start of the shared buffer, not of this record: with 500
        // characters already there and 20 gathered here, the entry starts at 520.
        packed.Offset = static_cast<uint32_t>(charBase + static_cast<size_t>(chars.size()));
        // The texts may be stored in any order, but they are written in column order with absent
        // ones as length 0, because PackedText finds a text by summing the lengths before it.
        for (size_t c = 0; c < TStringResourceTexts::ColumnCount; ++c) {
            packed.Lengths[c] = static_cast<uint16_t>(columns[c].size());
            chars += columns[c];
        }
        order.push_back({key, ident, entryBase + entries.size(), false});
        entries.push_back(packed);
    }
    // Left-over bytes mean another form. The size limit also covers the offsets narrowed to 32
    // bits above: if the total fits, each of them did.
    if (at != size || charBase + static_cast<size_t>(chars.size()) > 0xFFFFFFFFu)
        return false;
    texts.Chars += chars;
    texts.Entries.insert(texts.Entries.end(), entries.begin(), entries.end());
    loaded.insert(loaded.end(), order.begin(), order.end());
    return true;
}

} // namespace TWStringResourcesDetail

void TWClass_StringResources::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_StringResourceEntry::StaticClass());
}

void TWClass_StringResources::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Stored tables are already in order; checking that is far cheaper than sorting again.
    if (!TWStringResourcesDetail::IsSorted(Items()))
        SortUp(false);
}

void TWClass_StringResources::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_StringResourceEntry::StaticClass();
}

TWClass_StringResourceEntry* TWClass_StringResources::FindResourceEntry(uint32_t resourceId) const
{
    // Binary search over the sorted entries; the key is read straight from each entry, so that a
    // look-up allocates nothing.
    const ItemList& items = Items();
    // Finds the first entry whose number is not below the one sought, which requires sorted items.
    // With 10, 20, 20, 30 a search for 20 gives the first 20, while 25 stops at 30 and gives none.
    const auto it = std::partition_point(items.begin(), items.end(), [resourceId](const auto& item) {
        return TWStringResourcesDetail::KeyOf(item) < resourceId;
    });
    if (it == items.end() || TWStringResourcesDetail::KeyOf(*it) != resourceId)
        return nullptr;
    return static_cast<TWClass_StringResourceEntry*>((*it)->AsBorlex());
}

QString TWClass_StringResources::GetResource(uint32_t resourceId) const
{
    const TWClass_StringResourceEntry* entry = FindResourceEntry(resourceId);
    return entry ? entry->GetResourceString() : QString();
}

void TWClass_StringResources::SetUserLanguage(int32_t primaryLanguageId)
{
    SetUserLanguageValue(UserLanguageFromPrimaryLanguageID(primaryLanguageId));
}

void TWClass_StringResources::SetUserLanguageFromRegistry()
{
    // Only this value is a primary language identifier and needs converting; the other two are
    // passed on as read. A missing value falls back to the process locale, to automatic and to 0
    // respectively.
    SetUserLanguage(ReadLanguageRegistryInteger(QString::fromUtf16(UserLanguageValueName))
                        .value_or(LocalePrimaryLanguageID()));
    SetUserDataInputLanguage(ReadLanguageRegistryInteger(QString::fromUtf16(UserDataInputLanguageValueName))
                                 .value_or(gstr_automatic));
    SetUserDataPreviewTranslation(static_cast<uint32_t>(
        ReadLanguageRegistryInteger(QString::fromUtf16(UserDataPreviewValueName)).value_or(0)));
}

QString TWClass_StringResources::CurrentLanguage()
{
    return LocalizedString(GetLanguageNameResourceID(UserLanguage()));
}

uint16_t TWClass_StringResources::GetLanguageNameResourceID(int32_t uiLanguage)
{
    // The parameter is a plain integer, so the range check is what keeps the array access within
    // bounds.
    if (uiLanguage < 0 || uiLanguage > TResourceLanguageLast)
        return 0;
    return TWStringResourcesDetail::Languages[uiLanguage].NameResourceID;
}

int32_t TWClass_StringResources::GetLanguageImageIndex(int32_t uiLanguage)
{
    if (uiLanguage < 0 || uiLanguage > TResourceLanguageLast)
        return TWStringResourcesDetail::Languages[gstr_automatic].ImageIndex;
    return TWStringResourcesDetail::Languages[uiLanguage].ImageIndex;
}

const QStringList& BuiltInTextTableNames()
{
    // The order matters when tables share a text number: the sort in InitStringResources keeps it,
    // and the look-up takes the first of equal numbers, so the earlier table wins.
    static const QStringList names{u"W3MSG_SRES"_s, u"W3MSG2_SRES"_s, u"W3MSG3_SRES"_s, u"W3ORI_SRES"_s,
                                   u"GUNITS_SRES"_s};
    return names;
}

void RegisterEmbeddedTextTable(const QString& name, const QByteArray& record)
{
    // The name is upper-cased here and again at look-up, so its case does not matter. Registering
    // a name twice replaces the earlier record.
    TWStringResourcesDetail::EmbeddedTables().insert(Ext_UpperCaseAZ(name), record);
}

void InitStringResources()
{
    // The table lives for the whole run and is only read: the texts of its entries go into one
    // packed buffer, each table's loaded values are freed as soon as they are packed.
    auto texts = std::make_shared<TStringResourceTexts>();
    // An entry with a text too long for a packed column keeps its values.
    std::vector<std::unique_ptr<TW_Object>> unpacked;
    using Loaded = TWStringResourcesDetail::LoadedEntry;
    std::vector<Loaded> loaded;
    for (const QString& name : BuiltInTextTableNames()) {
        const auto it = TWStringResourcesDetail::EmbeddedTables().constFind(Ext_UpperCaseAZ(name));
        // An error here or in the load below leaves a previously published global table in place,
        // since the new one is handed over only at the end.
        if (it == TWStringResourcesDetail::EmbeddedTables().constEnd())
            throw EBorlexError::CreateStr(u"Resource "_s + name + u" not found"_s);
        if (TWStringResourcesDetail::ReadPlainTable(*it, *texts, loaded))
            continue;
        // The full load covers the forms ReadPlainTable declines. The items are then taken out of
        // the temporary table, which is freed at the end of each pass.
        auto part = TW_Borlex::CreateRoot<TWClass_StringResources>();
        part->LoadFromBytes(*it);
        for (auto& item : part->DeleteAll()) {
            const uint32_t key = TWStringResourcesDetail::KeyOf(item);
            const TW_Borlex* object = item->AsBorlex();
            const auto* entry = object && object->InheritsFrom(TWClass_StringResourceEntry::StaticClass())
                                    ? static_cast<const TWClass_StringResourceEntry*>(object)
                                    : nullptr;
            TStringResourceTexts::Entry packed;
            packed.ResourceID = key;
            packed.Offset = static_cast<uint32_t>(texts->Chars.size());
            // Items that are not text entries cannot be packed either and are kept whole, as are
            // entries with a text of 65536 characters or more.
            bool fits = entry != nullptr;
            QString columns[TStringResourceTexts::ColumnCount];
            for (size_t c = 0; fits && c < TStringResourceTexts::ColumnCount; ++c) {
                const TW_Property* value = entry->GetProperty(TWClass_StringResourceEntry::TextIdents[c]);
                if (value && value->InheritsFrom(TW_PropertyString::StaticClass()))
                    columns[c] = static_cast<const TW_PropertyString*>(value)->Value();
                fits = columns[c].size() <= 0xFFFF;
            }
            if (!fits) {
                // Ident and index must be noted before the move empties item; the current size of
                // unpacked is the index the item is about to get.
                loaded.push_back({key, item->Ident(), unpacked.size(), true});
                unpacked.push_back(std::move(item));
                continue;
            }
            // Characters are appended only after every column is known to fit, so an entry kept
            // whole leaves no stray text in the buffer.
            for (size_t c = 0; c < TStringResourceTexts::ColumnCount; ++c) {
                packed.Lengths[c] = static_cast<uint16_t>(columns[c].size());
                texts->Chars += columns[c];
            }
            loaded.push_back({key, item->Ident(), texts->Entries.size(), false});
            texts->Entries.push_back(packed);
        }
    }
    // Drops the spare capacity left from growing, since the buffer is not added to after this
    // point.
    texts->Chars.squeeze();
    texts->Entries.shrink_to_fit();
    // Put in order once; the sort compares numbers only and keeps the table order of equal numbers.
    std::stable_sort(loaded.begin(), loaded.end(),
                     [](const Loaded& a, const Loaded& b) { return a.Key < b.Key; });
    auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
    int32_t sortId = 0;
    for (const Loaded& item : loaded) {
        std::unique_ptr<TW_Object> entry;
        if (item.Unpacked)
            entry = std::move(unpacked[item.Index]);
        else
            entry = TWClass_StringResourceEntry::CreatePacked(texts, static_cast<uint32_t>(item.Index),
                                                              table.get());
        entry->SetIdent(item.Ident);
        if (TW_Borlex* object = entry->AsBorlex()) {
            // An entry kept whole still comes from a temporary table that has been freed, so it
            // must be given its new parent. SortID counts from 1 in the sorted order.
            object->SetParentBorlex(table.get());
            object->SortID = ++sortId;
        }
        table->Insert(std::move(entry));
    }
    TWStringResourcesDetail::GlobalTable() = std::move(table);
    // This overwrites the user language, so SetUserLanguageFromRegistry has to be called
    // afterwards for the registry choice to last.
    TWClass_StringResources::SetUserLanguage(LocalePrimaryLanguageID());
}

void DoneStringResources()
{
    TWStringResourcesDetail::GlobalTable().reset();
}

// The caller does not own the table; the pointer becomes invalid when DoneStringResources runs or
// InitStringResources replaces the table.
TWClass_StringResources* GlobalStringResources()
{
    return TWStringResourcesDetail::GlobalTable().get();
}
