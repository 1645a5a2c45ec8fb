/*
 * Keeps a text number and its translations in one of two states: packed, where both are read from
 * a shared buffer by index, or unpacked, where they are ordinary property values. The readers
 * check FPacked first, so callers get the same answer in either state. Changing or saving an entry
 * goes through Unpack first, and that step is one-way: nothing here packs an entry again.
 */
#include "foundation/resources/TW_StringResourceEntry.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/TW_UserLanguage.h"

BORLEX_CLASS_IMPL(TWClass_StringResourceEntry, TW_Borlex)

namespace TWStringResourceEntryDetail {

// The packed column of a text ident (see TStringResourceTexts), -1 for none.
int PackedColumn(uint8_t ident)
{
    switch (ident) {
    case TWClass_StringResourceEntry::ResourceStringDEU:
        return 0;
    case TWClass_StringResourceEntry::ResourceStringENG:
        return 1;
    case TWClass_StringResourceEntry::ResourceStringFRA:
    case TWClass_StringResourceEntry::ResourceStringRUS:
    case TWClass_StringResourceEntry::ResourceStringITA:
    case TWClass_StringResourceEntry::ResourceStringTUR:
    case TWClass_StringResourceEntry::ResourceStringSPA:
    case TWClass_StringResourceEntry::ResourceStringPRT:
        // These idents run without a gap from 5 to 10, so French (5) gives column 2 and Portuguese
        // (10) gives column 7. The result must agree with the order of TextIdents, by which the
        // buffer is filled.
        return ident - TWClass_StringResourceEntry::ResourceStringFRA + 2;
    default:
        return -1;
    }
}

} // namespace TWStringResourceEntryDetail

std::unique_ptr<TWClass_StringResourceEntry>
TWClass_StringResourceEntry::CreatePacked(std::shared_ptr<const TStringResourceTexts> texts, uint32_t index,
                                          TW_Borlex* parent)
{
    std::unique_ptr<TW_Borlex> shell = CreateShell(StaticClass(), parent);
    std::unique_ptr<TWClass_StringResourceEntry> entry(
        static_cast<TWClass_StringResourceEntry*>(shell.release()));
    entry->FPacked = std::move(texts);
    entry->FPackedIndex = index;
    return entry;
}

QString TWClass_StringResourceEntry::PackedText(uint8_t ident) const
{
    const int column = TWStringResourceEntryDetail::PackedColumn(ident);
    if (column < 0)
        return QString();
    const TStringResourceTexts::Entry& packed = FPacked->Entries[FPackedIndex];
    if (packed.Lengths[column] == 0)
        return QString();
    // Only the start of an entry's first text is stored; a column's start is that plus the lengths
    // before it. With Offset 100 and Lengths 5, 4, 6, the French text (column 2) starts at 109 and
    // takes 6 characters.
    uint32_t offset = packed.Offset;
    for (int c = 0; c < column; ++c)
        offset += packed.Lengths[c];
    return FPacked->Chars.mid(offset, packed.Lengths[column]);
}

void TWClass_StringResourceEntry::Unpack()
{
    if (!FPacked)
        return;
    // Number and texts must be read out while FPacked is still set: after the reset GetResourceID
    // would look at property values that are not filled yet, and PackedText would have no buffer.
    const uint32_t id = GetResourceID();
    QString texts[TStringResourceTexts::ColumnCount];
    for (uint8_t ident : TextIdents)
        texts[TWStringResourceEntryDetail::PackedColumn(ident)] = PackedText(ident);
    FPacked.reset();
    ResetProperties();
    SetPVWord32(ResourceID, id);
    for (uint8_t ident : TextIdents)
        SetPVString(ident, texts[TWStringResourceEntryDetail::PackedColumn(ident)]);
}

void TWClass_StringResourceEntry::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord32>(ResourceID);
    for (uint8_t ident : TextIdents)
        InitProperty<TW_PropertyString>(ident);
}

TWVariant TWClass_StringResourceEntry::GetSortValue() const
{
    return TWVariant::FromWord32(GetResourceID());
}

void TWClass_StringResourceEntry::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (source && source->InheritsFrom(StaticClass())) {
        const auto* entry = static_cast<const TWClass_StringResourceEntry*>(source);
        // A packed source holds no property values to copy, so this entry borrows its buffer and
        // index, and Unpack turns them into values of its own. The source stays packed.
        if (entry->FPacked) {
            FPacked = entry->FPacked;
            FPackedIndex = entry->FPackedIndex;
            Unpack();
        }
    }
}

void TWClass_StringResourceEntry::SaveBorlexClassToStream(TBorlexStream& stream)
{
    // A packed entry has no values to write, so it is unpacked first and stays unpacked after the
    // save.
    Unpack();
    TW_Borlex::SaveBorlexClassToStream(stream);
}

uint32_t TWClass_StringResourceEntry::GetResourceID() const
{
    if (FPacked)
        return FPacked->Entries[FPackedIndex].ResourceID;
    // Read without a variant: the table's binary search calls this for every step.
    const TW_Property* value = GetProperty(ResourceID);
    if (value && value->InheritsFrom(TW_PropertyWord32::StaticClass()))
        return static_cast<const TW_PropertyWord32*>(value)->Value();
    return 0;
}

void TWClass_StringResourceEntry::SetResourceID(uint32_t id)
{
    Unpack();
    SetPVWord32(ResourceID, id);
}

uint8_t TWClass_StringResourceEntry::LanguageIdent(TResourceLanguage language)
{
    switch (language) {
    case gstr_german:
        return ResourceStringDEU;
    case gstr_english:
        return ResourceStringENG;
    case gstr_france:
        return ResourceStringFRA;
    case gstr_russian:
        return ResourceStringRUS;
    case gstr_italian:
        return ResourceStringITA;
    case gstr_portugese:
        return ResourceStringPRT;
    case gstr_turkish:
        return ResourceStringTUR;
    case gstr_spanish:
        return ResourceStringSPA;
    default:
        // 0 can stand for "no column" because the idents start at 1; the getter and the setter
        // both test for it.
        return 0;
    }
}

QString TWClass_StringResourceEntry::GetResourceString(TResourceLanguage language) const
{
    const uint8_t ident = LanguageIdent(language);
    if (ident == 0)
        return QString();
    if (FPacked)
        return PackedText(ident);
    const TW_Property* value = GetProperty(ident);
    if (value && value->InheritsFrom(TW_PropertyString::StaticClass()))
        return static_cast<const TW_PropertyString*>(value)->Value();
    return QString();
}

QString TWClass_StringResourceEntry::GetResourceString() const
{
    // A user language without a text column yields an empty text and falls through just like a
    // missing translation. If only the German text is filled, an English user gets the German one.
    QString text = GetResourceString(UserLanguage());
    if (text.isEmpty())
        text = GetResourceString(gstr_english);
    if (text.isEmpty())
        text = GetResourceString(gstr_german);
    return text;
}

void TWClass_StringResourceEntry::SetResourceString(TResourceLanguage language, const QString& text)
{
    if (const uint8_t ident = LanguageIdent(language)) {
        // Unpacking waits until the language is known to have a column, so an ignored language
        // leaves a packed entry packed.
        Unpack();
        SetPVString(ident, text);
    }
}
