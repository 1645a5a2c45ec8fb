#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The door through which the language settings reach the per-user registry: integer values
// addressed by section and name below the program's registry root. Without an installed hook the
// values go to the registry layer; tests install a hook of their own.
struct TLanguageRegistryHook
{
    // The stored integer, none when the value is missing.
    std::function<std::optional<int32_t>(const QString& section, const QString& name)> ReadInteger;
    std::function<void(const QString& section, const QString& name, int32_t value)> WriteInteger;
};

// The section and value names of the language settings.
inline constexpr char16_t LanguageRegistrySection[] = u"System\\";
inline constexpr char16_t UserLanguageValueName[] = u"UserLId";
inline constexpr char16_t UserDataInputLanguageValueName[] = u"UserDataInputLId";
inline constexpr char16_t UserDataPreviewValueName[] = u"UserDataPreviewLId";

// The installed hook; empty (the registry itself) until SetLanguageRegistryHook is called.
const TLanguageRegistryHook& LanguageRegistryHook();
// Installs a hook; a missing function of it falls back to the registry. Returns the previous hook.
TLanguageRegistryHook SetLanguageRegistryHook(TLanguageRegistryHook hook);

// The value through the hook, none when it is missing.
std::optional<int32_t> ReadLanguageRegistryInteger(const QString& name);
void WriteLanguageRegistryInteger(const QString& name, int32_t value);
