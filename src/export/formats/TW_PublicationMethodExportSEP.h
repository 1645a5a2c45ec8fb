#pragma once

#include "export/publications/TW_PublicationMethod.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TSVO_SEPFltrs;

// How the SEP export writes the objects.
enum TExportSEPType : uint8_t
{
    texpst_SingleFiles = 0, // one file per object, named by its result position ("00007.HY")
    texpst_Catalog = 1,     // one catalogue file with an index file of the same name (".NHY")
};

// Writes the objects of a query as SEP text: one file per object or a catalogue with its index.
// Objects of the SEP 3 type "ABDBSEP3" and of types without SEP filter are left out; the files
// are numbered by the result position, so they leave gaps.
class TWClass_PublicationMethodExportSEP : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodExportSEP)

    enum : uint8_t
    {
        PropExportType = 6,
    };

    void InitProperties() override;
    void Execute() override;
    int32_t MethodVUID() const override { return 65; }

    TExportSEPType ExportType() const { return static_cast<TExportSEPType>(GetPVByte(PropExportType)); }
    void SetExportType(TExportSEPType type) { SetPVByte(PropExportType, type); }

    // The target folder for single files, the catalogue file otherwise; set before each run.
    QString OutputDestination;
    // The SEP filters of the run; the program's when none is set.
    const TSVO_SEPFltrs* Filters = nullptr;
    // The files the last run wrote, in order.
    const QStringList& WrittenFiles() const { return FWrittenFiles; }

private:
    QStringList FWrittenFiles;
};
