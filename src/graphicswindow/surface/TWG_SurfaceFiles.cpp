/*
 * Answers the graphics window's questions about the state and file name of what is shown, and
 * writes the document to its own file, a byte array or an export format. With GRFLayLst set, the
 * list supplies name and state; saving, streaming and exporting still work on FGraphic alone. All
 * of it tolerates a surface without a document.
 */
#include "graphicswindow/surface/TWG_SurfaceModel.h"

#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/output/TGraphicOutputFiles.h"

#include <QFileInfo>

// The file side of the drawing surface: what the graphics window saves, asks and shows of the
// document of a page. A page of a layout list belongs to the list's file.

bool TWG_SurfaceModel::IsNewGraphic() const
{
    // A page of a list never counts as new; without a list, a surface that has no document does.
    if (GRFLayLst)
        return false;
    return !FGraphic || FGraphic->IsNewGraph;
}

bool TWG_SurfaceModel::IsGraphicChanged() const
{
    if (GRFLayLst)
        return !CanClosePage();
    // A quick layout never reports a change, whatever its IsBadGraph says.
    return FGraphic && !FGraphic->IsQuickLayout() && FGraphic->IsBadGraph;
}

void TWG_SurfaceModel::SetGraphicUnchanged()
{
    // Page and list keep separate change flags, so both are cleared.
    if (FGraphic)
        FGraphic->IsBadGraph = false;
    if (GRFLayLst)
        GRFLayLst->BadLayoutList = false;
}

QString TWG_SurfaceModel::GetGraphicFullFileName() const
{
    if (GRFLayLst)
        return GRFLayLst->ClassFileName();
    return FGraphic ? FGraphic->ClassFileName() : QString();
}

QString TWG_SurfaceModel::GetShortFileName() const
{
    if (GRFLayLst)
        return QFileInfo(GRFLayLst->ClassFileName()).fileName();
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
    // No document gives an empty array, not an error.
    if (!FGraphic)
        return {};
    TBorlexStream stream;
    FGraphic->SaveBorlexClassToStream(stream);
    return stream.Data();
}

void TWG_SurfaceModel::ExportTo(const QString& fileName, TExportFileType what)
{
    // Without a document or a name, or when overwriting is declined, the export ends with nothing
    // written and no exception.
    if (!FGraphic || fileName.isEmpty())
        return;
    // The page writers of pictures and drawings replace their files without asking.
    if (what != eft_DXF && what != eft_PDF && !TGraphicOutputFiles::ConfirmOverwrite(fileName))
        return;
    switch (what) {
    case eft_WMF:
        // Both metafile formats share one writer; true selects WMF, false EMF.
        FGraphic->WriteToEMF_WMF(fileName, true);
        break;
    case eft_EMF:
        FGraphic->WriteToEMF_WMF(fileName, false);
        break;
    case eft_DXF:
        FGraphic->WriteToDXF(fileName);
        break;
    case eft_BMP:
        FGraphic->WriteToBMP(fileName);
        break;
    case eft_JPG:
        FGraphic->WriteToJPG(fileName);
        break;
    case eft_PNG:
        FGraphic->WriteToPNG(fileName);
        break;
    case eft_PDF:
        FGraphic->WriteToPDF(fileName);
        break;
    }
}
