#pragma once

#include <QString>

// The save dialog of the GIS exports; the GIS window installs the file dialog. The quiet default
// answers "cancelled".
class IGISSaveFileDialog
{
public:
    IGISSaveFileDialog() = default;
    virtual ~IGISSaveFileDialog() = default;
    IGISSaveFileDialog(const IGISSaveFileDialog&) = delete;
    IGISSaveFileDialog& operator=(const IGISSaveFileDialog&) = delete;

    // Asks for a file with the filter ("Shape (*.shp;)|*.shp"), starting in the folder remembered
    // under the registry key; false when the user cancels.
    virtual bool Execute(const QString& filter, const QString& registryKey, QString& fileName) const;

    static const IGISSaveFileDialog& Current();
    // Not owned; none restores the default. Returns the dialog it replaces.
    static const IGISSaveFileDialog* Install(const IGISSaveFileDialog* dialog);
};
