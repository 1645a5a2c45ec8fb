#pragma once

#include <QString>

#include <functional>

class TWClass_PublicationMethodExportSEP;

// What the SEP export page decides, without its widgets: the target asked for before a run and the
// message after it.
class TSEPExportFrameController
{
public:
    explicit TSEPExportFrameController(TWClass_PublicationMethodExportSEP& method) : FMethod(method) {}

    // The catalogue file's filter: the description of "SEP-catalogue file" with "*.KHY".
    static QString CatalogFilter();
    // Single files ask for a folder, the catalogue for a file; a cancelled dialog gives false and
    // the run does not start. The choice becomes the output destination.
    bool BeforeRun(const std::function<bool(QString& folder)>& chooseFolder,
                   const std::function<bool(QString& fileName)>& chooseFile);
    // "The publication was cancelled." or "Export sucessfully completed!".
    QString AfterRunMessage() const;

private:
    TWClass_PublicationMethodExportSEP& FMethod;
};
