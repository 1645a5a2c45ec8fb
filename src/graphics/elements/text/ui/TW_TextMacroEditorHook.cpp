/*
 * Keeps the installed text macro editor in one shared hook. Callers must test the returned
 * function before calling it, since an empty std::function throws when called.
 */
#include "graphics/elements/text/ui/TW_TextMacroEditorHook.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TW_TextMacroEditorHookDetail {

constinit TBorlexFunctionHook<TTextMacroEditor> Hook(u"TextMacroEditor");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TW_TextMacroEditorHookDetail

void SetTextMacroEditor(TTextMacroEditor editor)
{
    TW_TextMacroEditorHookDetail::Hook.Install(std::move(editor));
}

const TTextMacroEditor& TextMacroEditor()
{
    return TW_TextMacroEditorHookDetail::Hook.Current();
}
