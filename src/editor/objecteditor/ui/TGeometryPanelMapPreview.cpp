#include "editor/objecteditor/ui/TGeometryPanelMapPreview.h"

#include "editor/objecteditor/ui/TBorlexVEZOGeometriePanel.h"

TGeometryPanelMapPreview::TGeometryPanelMapPreview(TBorlexVEZOGeometriePanel& panel) : FPanel(panel)
{
    FPanel.OnCoordinateChanged = [this](TBorlexVEZOGeometriePanel*, double x, double y, int32_t epsgCode) {
        if (OnCoordinateChanged)
            OnCoordinateChanged(epsgCode, y, x);
    };
}

TGeometryPanelMapPreview::~TGeometryPanelMapPreview()
{
    FPanel.OnCoordinateChanged = nullptr;
}

void TGeometryPanelMapPreview::SetupEdits(TWClass_BorlexObject* object)
{
    if (object)
        FPanel.SetupEdits(object);
    else
        FPanel.DeInitialize();
}

void TGeometryPanelMapPreview::SetInputEnabled(bool enabled)
{
    FPanel.SetInputEnabled(enabled);
}

void TGeometryPanelMapPreview::ContentChanged()
{
    FPanel.ContentChanged();
}
