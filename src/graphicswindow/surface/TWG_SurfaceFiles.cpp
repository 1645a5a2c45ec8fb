#include "graphicswindow/surface/TWG_SurfaceModel.h"

#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"

// The file side of the drawing surface: what the graphics window saves, asks and shows of the
// document of a page.

bool TWG_SurfaceModel::IsNewGraphic() const
{
    return !FGraphic || FGraphic->IsNewGraph;
}

bool TWG_SurfaceModel::IsGraphicChanged() const
{
    return FGraphic && !FGraphic->IsQuickLayout() && FGraphic->IsBadGraph;
}

void TWG_SurfaceModel::SetGraphicUnchanged()
{
    if (FGraphic)
        FGraphic->IsBadGraph = false;
}

QString TWG_SurfaceModel::GetGraphicFullFileName() const
{
    return FGraphic ? FGraphic->ClassFileName() : QString();
}

QString TWG_SurfaceModel::GetShortFileName() const
{
    return FGraphic ? FGraphic->GetShortFileName() : QString();
}

void TWG_SurfaceModel::SaveGraph(const QString& fileName)
{
    if (!FGraphic)
        return;
    FGraphic->SaveToFile(fileName);
}

QByteArray TWG_SurfaceModel::StoreGraphToStream() const
{
    if (!FGraphic)
        return {};
    TBorlexStream stream;
    FGraphic->SaveBorlexClassToStream(stream);
    return stream.Data();
}
