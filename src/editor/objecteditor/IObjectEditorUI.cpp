/*
 * Holds the page's three editor objects in memory for running without a window: each Create method
 * hands out a plain pointer, which stays good until the matching Free method or the next Create.
 */
#include "editor/objecteditor/IObjectEditorUI.h"

#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/objecteditor/TLayerTextEditorController.h"
#include "objects/TW_BorlexObject.h"

std::unique_ptr<TWClass_BorlexObject>
IObjectEditorUI::GetWellConstructionSource(TWClass_Database& /*database*/, const QString& /*projectID*/,
                                           int32_t /*objectID*/)
{
    return nullptr;
}

TObjectEditorMemoryUI::TObjectEditorMemoryUI() = default;

// Defaulted here, where the editor types are complete; the unique_ptr members could not delete
// types the header only declares.
TObjectEditorMemoryUI::~TObjectEditorMemoryUI() = default;

TMaskEditorController* TObjectEditorMemoryUI::CreateMaskEditor()
{
    // The new editor is built before the assignment destroys the previous one.
    FMaskEditor = std::make_unique<TMaskEditorController>();
    return FMaskEditor.get();
}

void TObjectEditorMemoryUI::FreeMaskEditor()
{
    FMaskEditor.reset();
}

TBorlexCxGridControl* TObjectEditorMemoryUI::CreatePageGrid()
{
    FPageGrid = std::make_unique<TBorlexCxGridControl>();
    return FPageGrid.get();
}

void TObjectEditorMemoryUI::FreePageGrid()
{
    FPageGrid.reset();
}

TLayerTextEditorController* TObjectEditorMemoryUI::CreateLayerTextEditor(bool allowEdit)
{
    FLayerText = std::make_unique<TLayerTextEditorController>(nullptr, allowEdit);
    return FLayerText.get();
}

void TObjectEditorMemoryUI::FreeLayerTextEditor()
{
    FLayerText.reset();
}
