#include "editor/objecteditor/IObjectEditorUI.h"

#include "editor/masks/TMaskEditorController.h"

TObjectEditorMemoryUI::TObjectEditorMemoryUI() = default;

TObjectEditorMemoryUI::~TObjectEditorMemoryUI() = default;

TMaskEditorController* TObjectEditorMemoryUI::CreateMaskEditor()
{
    FMaskEditor = std::make_unique<TMaskEditorController>();
    return FMaskEditor.get();
}

void TObjectEditorMemoryUI::FreeMaskEditor()
{
    FMaskEditor.reset();
}
