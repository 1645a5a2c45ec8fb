#pragma once

#include "foundation/resources/TW_LanguageRegistryHook.h"
#include "foundation/resources/TW_UserLanguage.h"

#include <QHash>
#include <QString>

#include <cstdint>

// Keeps the process-wide language settings of a test from leaking into the next one.
class TLanguageStateScope
{
public:
    TLanguageStateScope()
        : FUser(UserLanguage()), FInput(UserDataInputLanguage()), FPreview(UserDataPreviewTranslation())
    {
    }
    ~TLanguageStateScope()
    {
        SetUserLanguageValue(FUser);
        SetUserDataInputLanguage(FInput);
        SetUserDataPreviewTranslation(FPreview);
    }
    TLanguageStateScope(const TLanguageStateScope&) = delete;
    TLanguageStateScope& operator=(const TLanguageStateScope&) = delete;

private:
    TResourceLanguage FUser;
    TResourceLanguage FInput;
    uint32_t FPreview;
};

// A registry of integer values by section and name, installed as the language registry hook for
// the lifetime of the object.
class TLanguageRegistryFake
{
public:
    TLanguageRegistryFake()
    {
        FPrevious = SetLanguageRegistryHook(
            {[this](const QString& section, const QString& name) -> std::optional<int32_t> {
                 const auto it = Values.constFind(section + name);
                 return it == Values.constEnd() ? std::nullopt : std::optional<int32_t>(*it);
             },
             [this](const QString& section, const QString& name, int32_t value) {
                 Values[section + name] = value;
             }});
    }
    ~TLanguageRegistryFake() { SetLanguageRegistryHook(FPrevious); }
    TLanguageRegistryFake(const TLanguageRegistryFake&) = delete;
    TLanguageRegistryFake& operator=(const TLanguageRegistryFake&) = delete;

    // Keyed by section + name, as "System\UserLId".
    QHash<QString, int32_t> Values;

private:
    TLanguageRegistryHook FPrevious;
};
