#pragma once

#include <QString>
#include <QStringList>

class TWClass_PublicationMethodExportGMS;

// What the multi-classification export page decides, without its widgets: the lists that follow the
// chosen layer query and what each choice stores.
class TGMSExportFrameController
{
public:
    explicit TGMSExportFrameController(TWClass_PublicationMethodExportGMS& method) : FMethod(method) {}

    QStringList LayerQueries() const;
    // Stores the layer query and offers its calculations and layer tables again; the first layer
    // table is chosen. The layer-table list shows only for versioned layer tables.
    void LayerQueryChosen(const QString& entry);
    const QStringList& Calculations() const { return FCalculations; }
    const QStringList& LayerTables() const { return FLayerTables; }
    bool LayerTablesShown() const { return FLayerTablesShown; }
    // The lists of the stored layer query (when the page fills its controls).
    void RefreshLists();

    void CalculationChosen(const QString& entry);
    void LayerTableChosen(const QString& descriptor);
    void FileChosen(const QString& fileName);
    // The GMS layout is stored as the box shows it.
    void UseGMSChosen(bool useGMS);
    void UnitSystemChosen(const QString& guid);

private:
    TWClass_PublicationMethodExportGMS& FMethod;
    QStringList FCalculations;
    QStringList FLayerTables;
    bool FLayerTablesShown = false;
};
