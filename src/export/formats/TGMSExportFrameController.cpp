/*
 * Passes the choices of the GMS export page on to the export method and keeps sorted lists of
 * calculations and layer tables, which it reads again when a layer query is chosen.
 */
#include "export/formats/TGMSExportFrameController.h"

#include "export/formats/TW_PublicationMethodExportGMS.h"

QStringList TGMSExportFrameController::LayerQueries() const
{
    QStringList list;
    FMethod.GetLayerQueriesList(list);
    list.sort(Qt::CaseInsensitive);
    return list;
}

void TGMSExportFrameController::RefreshLists()
{
    // Reset first, since the lists and the flag are handed to the method to be filled.
    FCalculations.clear();
    FLayerTables.clear();
    FLayerTablesShown = false;
    FMethod.InitGLQ2(FCalculations);
    FCalculations.sort(Qt::CaseInsensitive);
    FMethod.InitSchichtenVerzeichnis(FLayerTables, FLayerTablesShown);
    FLayerTables.sort(Qt::CaseInsensitive);
}

void TGMSExportFrameController::LayerQueryChosen(const QString& entry)
{
    FMethod.SetLayerQuery(entry);
    RefreshLists();
    // The first entry after sorting becomes the default; with an empty list no layer table is set
    // here.
    if (!FLayerTables.isEmpty())
        FMethod.SetSchichtenVerzeichnis(FLayerTables.first());
}

void TGMSExportFrameController::CalculationChosen(const QString& entry)
{
    FMethod.SetSVQuery(entry);
}

void TGMSExportFrameController::LayerTableChosen(const QString& descriptor)
{
    FMethod.SetSchichtenVerzeichnis(descriptor);
}

void TGMSExportFrameController::FileChosen(const QString& fileName)
{
    FMethod.SetFileName(fileName);
}

void TGMSExportFrameController::UseGMSChosen(bool useGMS)
{
    FMethod.SetUseGMS(useGMS);
}

void TGMSExportFrameController::UnitSystemChosen(const QString& guid)
{
    FMethod.SetUnitSystem(guid);
}
