#include "editor/ui/EditorUiHooks.h"

#include "commands/TW_MethodHandler.h"
#include "dictionaries/TW_DictionaryInputHooks.h"
#include "editor/dialogs/TDin4022Print.h"
#include "editor/dialogs/ui/TDlgDin4022.h"
#include "editor/masks/TW_MaskEditorOptions.h"
#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "editor/measurementeditor/ui/TMeth_DBMultiAdd.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "gui/TBorlexCxMaskEdit.h"
#include "schema/fields/IBorlexPictureMask.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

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

// The picture masks of fields checked as the mask editor's fields apply them: the text an
// untouched field shows, and whether a text fills the mask.
class TMaskEditPictureMask final : public IBorlexPictureMask
{
public:
    QString EmptyMaskText(const QString& picture) const override
    {
        QLineEdit probe;
        probe.setInputMask(TBorlexCxMaskEdit::TranslateEditMask(picture));
        return probe.text();
    }
    bool TextMatchesMask(const QString& picture, const QString& text) const override
    {
        const QString mask = TBorlexCxMaskEdit::TranslateEditMask(picture);
        if (mask.isEmpty())
            return true;
        QLineEdit probe;
        probe.setInputMask(mask);
        probe.setText(text);
        // A character the mask does not take at its place is dropped by the edit: no match.
        return probe.hasAcceptableInput() && probe.text() == text;
    }
};

} // namespace EditorUiHooksDetail

void EditorUi_InstallHooks()
{
    static EditorUiHooksDetail::TMaskEditPictureMask pictureMask;
    static std::unique_ptr<TBorlexPictureMaskScope> pictureMaskScope;
    if (!pictureMaskScope)
        pictureMaskScope = std::make_unique<TBorlexPictureMaskScope>(pictureMask);
    TBorlexDataGrid::SetFactory(
        [](QWidget* parent) -> TBorlexDataGrid* { return new TBorlexCxGrid(parent); });
    static EditorUiHooksDetail::TEditorDictionaryInputUI hook;
    if (&IBorlexDictionaryInputUI::Current() != &hook) {
        IBorlexDictionaryInputUI* previous = IBorlexDictionaryInputUI::Install(&hook);
        // The quiet default answers for an empty slot.
        hook.Previous = previous;
    }
    RegisterMethodForm(CWT_BASEditor, [] { return CreateBorlexForm<TBAS_EDITOR>(); });
    // The measurement editor answers both of its commands alike.
    RegisterMethodForm(CWT_MESEditor, [] { return CreateBorlexForm<TMES_Editor>(); });
    RegisterMethodForm(CWT_GTEditor, [] { return CreateBorlexForm<TMES_Editor>(); });
    RegisterMethodForm(CWT_MesMultiAdd, [] { return CreateBorlexForm<TDatList>(); });
    SetDin4022PreviewDialog(
        [](TWClass_BorlexObject& object, const QString& table, int32_t& record, int32_t& translation) {
            return ShowDin4022PreviewDialog(QApplication::activeWindow(), object, table, record, translation);
        });
}
