#pragma once

#include "export/publications/TW_PublicationMethod.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Runs the multi-classification of a layer-query calculation over the layers of every object of
// a query and writes one row per classified interval into a comma-separated text file; in the
// GMS borehole layout the interval tops are elevations and each object closes with the value 99.
class TWClass_PublicationMethodExportGMS : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodExportGMS)

    enum : uint8_t
    {
        PropUseGMS = 6,
        PropLayerQuery = 7,
        PropSVQuery = 8,
        PropFileName = 9,
        PropSchichtenVerzeichnis = 10,
        PropUnitSystem = 11,
    };

    void InitProperties() override;
    // The calculation, the file and the layer table are chosen.
    bool GetExecuteEnabled() const override;
    void Execute() override;
    int32_t MethodVUID() const override { return 67; }

    bool UseGMS() const { return GetPVBoolean(PropUseGMS); }
    void SetUseGMS(bool use) { SetPVBoolean(PropUseGMS, use); }
    // The layer query as the registry lists it: its name and its index in square brackets.
    QString LayerQuery() const { return GetPVString(PropLayerQuery); }
    void SetLayerQuery(const QString& entry) { SetPVString(PropLayerQuery, entry); }
    // The calculation as listed, its id in the last square brackets.
    QString SVQuery() const { return GetPVString(PropSVQuery); }
    void SetSVQuery(const QString& entry) { SetPVString(PropSVQuery, entry); }
    QString FileName() const { return GetPVString(PropFileName); }
    void SetFileName(const QString& fileName) { SetPVString(PropFileName, fileName); }
    // The layer table the classification reads.
    QString SchichtenVerzeichnis() const { return GetPVString(PropSchichtenVerzeichnis); }
    void SetSchichtenVerzeichnis(const QString& descriptor) { SetPVString(PropSchichtenVerzeichnis, descriptor); }
    QString UnitSystem() const { return GetPVString(PropUnitSystem); }
    void SetUnitSystem(const QString& guid) { SetPVString(PropUnitSystem, guid); }

    // Every layer query of the registry.
    void GetLayerQueriesList(QStringList& list) const;
    // The calculations of the chosen layer query that rest on several classifications.
    void InitGLQ2(QStringList& list) const;
    // The layer tables of the node's objects to offer; visible when they are versioned layer tables.
    void InitSchichtenVerzeichnis(QStringList& list, bool& visible) const;
};
