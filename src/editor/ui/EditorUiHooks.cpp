#include "editor/ui/EditorUiHooks.h"

#include "commands/TW_MethodHandler.h"
#include "dictionaries/TW_DictionaryInputHooks.h"
#include "editor/dialogs/TDin4022Print.h"
#include "editor/dialogs/ui/TDlgDin4022.h"
#include "editor/masks/TW_MaskEditorOptions.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"

#include <QApplication>

namespace EditorUiHooksDetail {

// The object editor's switch that leaves the word being typed unmarked; the dialogs of coded input
// stay those installed before.
class TEditorDictionaryInputUI : public IBorlexDictionaryInputUI
{
public:
    IBorlexDictionaryInputUI* Previous = nullptr;

    bool ShowSEP3InputCheck(TTW_ValidInfo& validInfo) override
    {
        return Previous ? Previous->ShowSEP3InputCheck(validInfo) : false;
    }
    bool ShowSEP3CodeTree(const QString& dictionaryDesc, const QString& inhalt) override
    {
        return Previous ? Previous->ShowSEP3CodeTree(dictionaryDesc, inhalt) : false;
    }
    bool RunCodeSearchDialog(TWClass_Dictionary* dictionary, const QString& codes, const QString& translation,
                             TWClass_DictionaryCode*& resultCode, QString& resultString,
                             TDictionaryQueryHelper& queryHelper) override
    {
        return Previous && Previous->RunCodeSearchDialog(dictionary, codes, translation, resultCode,
                                                         resultString, queryHelper);
    }
    bool SpellCheckerWord() const override { return MaskEditorSpellCheckerWord(); }
};

} // namespace EditorUiHooksDetail

void EditorUi_InstallHooks()
{
    TBorlexDataGrid::SetFactory(
        [](QWidget* parent) -> TBorlexDataGrid* { return new TBorlexCxGrid(parent); });
    static EditorUiHooksDetail::TEditorDictionaryInputUI hook;
    if (&IBorlexDictionaryInputUI::Current() != &hook) {
        IBorlexDictionaryInputUI* previous = IBorlexDictionaryInputUI::Install(&hook);
        // The quiet default answers for an empty slot.
        hook.Previous = previous;
    }
    RegisterMethodForm(CWT_BASEditor, [] { return CreateBorlexForm<TBAS_EDITOR>(); });
    SetDin4022PreviewDialog(
        [](TWClass_BorlexObject& object, const QString& table, int32_t& record, int32_t& translation) {
            return ShowDin4022PreviewDialog(QApplication::activeWindow(), object, table, record, translation);
        });
}
