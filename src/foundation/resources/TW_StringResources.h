#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_StringResourceEntry;

// A text table: a collection of TWClass_StringResourceEntry, always sorted by text number (after
// every creation and load), so that a text is found by binary search.
class TWClass_StringResources : public TW_Borlex
{
    BORLEX_CLASS(TWClass_StringResources)

    void InitProperties() override;
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // The entry with the text number, none when absent.
    TWClass_StringResourceEntry* FindResourceEntry(uint32_t resourceId) const;
    // Its text in the user language, else English, else German; empty when the number is absent.
    QString GetResource(uint32_t resourceId) const;

    // The user language from a Windows primary language identifier.
    static void SetUserLanguage(int32_t primaryLanguageId);
    // The user language, the data-input language and the preview translation from the per-user
    // registry values "UserLId", "UserDataInputLId" and "UserDataPreviewLId" below "System\".
    static void SetUserLanguageFromRegistry();
    // The name of the user language, in that language.
    static QString CurrentLanguage();
    // Name text number and flag image of a language; a value outside 0..11 gives 0 and 369.
    static uint16_t GetLanguageNameResourceID(int32_t uiLanguage);
    static int32_t GetLanguageImageIndex(int32_t uiLanguage);
};

// The built-in text tables in the order they are read: "W3MSG_SRES", "W3MSG2_SRES",
// "W3MSG3_SRES", "W3ORI_SRES", "GUNITS_SRES".
const QStringList& BuiltInTextTableNames();
// Hands the program's embedded copy of a built-in table (one object record of a
// TWClass_StringResources) to the text tables; InitStringResources reads them. The bytes must
// stay valid until then.
void RegisterEmbeddedTextTable(const QString& name, const QByteArray& record);

// Builds the global text table from the built-in tables and sets the user language from the
// process locale. A table that was not registered raises an error, damaged record data the stream
// error 1631.
void InitStringResources();
// Frees the global text table; texts read as empty afterwards.
void DoneStringResources();
// The global text table, none outside InitStringResources / DoneStringResources. Its entries read
// their texts from one packed buffer and hold no values until one is changed (SetResourceString,
// SetResourceID) or Unpack is called: read them through the entry's functions, not by ident.
TWClass_StringResources* GlobalStringResources();
