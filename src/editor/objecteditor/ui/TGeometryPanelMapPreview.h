#pragma once

#include "editor/objecteditor/IObjectEditorMapPreview.h"

class TBorlexVEZOGeometriePanel;

// The map geometry panel as the object data editor's map preview: the editor speaks to the panel
// only through the preview's calls, and the panel's moved point comes back in the editor's order.
class TGeometryPanelMapPreview : public IObjectEditorMapPreview
{
public:
    explicit TGeometryPanelMapPreview(TBorlexVEZOGeometriePanel& panel);
    ~TGeometryPanelMapPreview() override;

    void SetupEdits(TWClass_BorlexObject* object) override;
    void SetInputEnabled(bool enabled) override;
    void ContentChanged() override;

private:
    TBorlexVEZOGeometriePanel& FPanel;
};
