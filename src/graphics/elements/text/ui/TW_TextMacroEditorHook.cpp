#include "graphics/elements/text/ui/TW_TextMacroEditorHook.h"

namespace TW_TextMacroEditorHookDetail {

TTextMacroEditor& Installed()
{
    static TTextMacroEditor editor;
    return editor;
}

} // namespace TW_TextMacroEditorHookDetail

void SetTextMacroEditor(TTextMacroEditor editor)
{
    TW_TextMacroEditorHookDetail::Installed() = std::move(editor);
}

const TTextMacroEditor& TextMacroEditor()
{
    return TW_TextMacroEditorHookDetail::Installed();
}
