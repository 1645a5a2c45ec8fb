#include "foundation/resources/TW_StringResources.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LanguageRegistryHook.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Strings.h"

#include <QHash>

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

QHash<QString, QByteArray>& EmbeddedTables()
{
    static QHash<QString, QByteArray> tables;
    return tables;
}

std::unique_ptr<TWClass_StringResources>& GlobalTable()
{
    static std::unique_ptr<TWClass_StringResources> table;
    return table;
}

uint32_t KeyOf(const std::unique_ptr<TW_Object>& item)
{
    const TW_Borlex* object = item->AsBorlex();
    return object && object->InheritsFrom(TWClass_StringResourceEntry::StaticClass())
               ? static_cast<const TWClass_StringResourceEntry*>(object)->GetResourceID()
               : 0;
}

bool IsSorted(const TW_Borlex::ItemList& items)
{
    return std::is_sorted(items.begin(), items.end(),
                          [](const auto& a, const auto& b) { return KeyOf(a) < KeyOf(b); });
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
    static const QStringList names{u"W3MSG_SRES"_s, u"W3MSG2_SRES"_s, u"W3MSG3_SRES"_s, u"W3ORI_SRES"_s,
                                   u"GUNITS_SRES"_s};
    return names;
}

void RegisterEmbeddedTextTable(const QString& name, const QByteArray& record)
{
    TWStringResourcesDetail::EmbeddedTables().insert(Ext_UpperCaseAZ(name), record);
}

void InitStringResources()
{
    // The entries of all tables are taken over rather than copied, and put in order once.
    TW_Borlex::ItemList entries;
    for (const QString& name : BuiltInTextTableNames()) {
        const auto it = TWStringResourcesDetail::EmbeddedTables().constFind(Ext_UpperCaseAZ(name));
        if (it == TWStringResourcesDetail::EmbeddedTables().constEnd())
            throw EBorlexError::CreateStr(u"Resource "_s + name + u" not found"_s);
        auto part = TW_Borlex::CreateRoot<TWClass_StringResources>();
        part->LoadFromBytes(*it);
        for (auto& entry : part->DeleteAll())
            entries.push_back(std::move(entry));
    }
    // Each text number is read once; the sort compares numbers only.
    std::vector<std::pair<uint32_t, size_t>> order;
    order.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order.emplace_back(TWStringResourcesDetail::KeyOf(entries[i]), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
    int32_t sortId = 0;
    for (const auto& [key, index] : order) {
        std::unique_ptr<TW_Object>& entry = entries[index];
        if (TW_Borlex* object = entry->AsBorlex()) {
            object->SetParentBorlex(table.get());
            object->SortID = ++sortId;
        }
        table->Insert(std::move(entry));
    }
    TWStringResourcesDetail::GlobalTable() = std::move(table);
    TWClass_StringResources::SetUserLanguage(LocalePrimaryLanguageID());
}

void DoneStringResources()
{
    TWStringResourcesDetail::GlobalTable().reset();
}

TWClass_StringResources* GlobalStringResources()
{
    return TWStringResourcesDetail::GlobalTable().get();
}
