/*
 * Two process-wide switches live in function-local static optionals, where an empty optional means
 * not read yet. The getters go through Read, the setters through Write, and the reset empties both
 * caches without touching the registry.
 */
#include "editor/masks/TW_MaskEditorOptions.h"

#include "foundation/config/TW_Registry.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace TWMaskEditorOptionsDetail {

std::optional<bool>& SpellChecker()
{
    static std::optional<bool> value;
    return value;
}

std::optional<bool>& SpellCheckerWord()
{
    static std::optional<bool> value;
    return value;
}

bool Read(std::optional<bool>& value, const QString& name, bool defaultValue)
{
    // The test asks whether a value is present, not whether it is true, so a cached false is
    // returned without another read. The default matters only on the read that fills the cache.
    if (!value)
        value = ExtReg_ReadBool(u"ChildWindows\\LOCEDIT"_s, u"EditOptions"_s, name, defaultValue);
    return *value;
}

void Write(std::optional<bool>& value, const QString& name, bool flag)
{
    // Updating the cache too lets the next getter see the new flag without a registry read.
    value = flag;
    ExtReg_WriteBool(u"ChildWindows\\LOCEDIT"_s, u"EditOptions"_s, name, flag);
}

} // namespace TWMaskEditorOptionsDetail

bool MaskEditorSpellChecker()
{
    using namespace TWMaskEditorOptionsDetail;
    return Read(SpellChecker(), u"SpellChecker"_s, true);
}

void SetMaskEditorSpellChecker(bool enabled)
{
    using namespace TWMaskEditorOptionsDetail;
    Write(SpellChecker(), u"SpellChecker"_s, enabled);
}

bool MaskEditorSpellCheckerWord()
{
    using namespace TWMaskEditorOptionsDetail;
    return Read(SpellCheckerWord(), u"SpellCheckerWord"_s, false);
}

void SetMaskEditorSpellCheckerWord(bool enabled)
{
    using namespace TWMaskEditorOptionsDetail;
    Write(SpellCheckerWord(), u"SpellCheckerWord"_s, enabled);
}

void ResetMaskEditorOptions()
{
    using namespace TWMaskEditorOptionsDetail;
    SpellChecker().reset();
    SpellCheckerWord().reset();
}
