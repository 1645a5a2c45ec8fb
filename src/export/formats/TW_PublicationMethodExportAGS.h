#pragma once

#include "export/publications/TW_PublicationMethod.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_LayoutList;
class TWClass_Table;
class TWClass_WQResult;

// Writes the objects of a query into AGS transfer files (3.1 or 4.0), one file for the whole
// result or one per object. The groups come from the report "AGSExport" of an export definition
// (a layout list, ".AED"): a layout whose comment parameter "AGSEXPORT" names GEOL writes the
// objects' ground descriptions as the GEOL and DETL groups, every other layout its table
// reports; an "ABBR" layout adds the abbreviations collected so far. Version 4.0 starts with the
// TRAN group of the one-record table TRANTable.
class TWClass_PublicationMethodExportAGS : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodExportAGS)

    ~TWClass_PublicationMethodExportAGS() override;
    void InitRuntimeFields() override;
    // The last definition of the settings, else "AGSExport.AED" of the configuration folder.
    void InitMethod() override;
    void Execute() override;
    // When the definition file exists and a description type is chosen.
    bool GetExecuteEnabled() const override;

    // The export definition.
    QString UsedConfigFile;
    bool UseSingleFiles = false;
    bool UseVersion4 = false;
    int32_t DescriptionItemIndex = -1;
    // The ground-description descriptor, optionally followed by ":" and the description type.
    QString DescriptionTypeDesc;
    // The target file, or the target folder for single files.
    QString ExportFileName;
    TWClass_Table* TRANTable() const { return FTRANTable.get(); }

    // The warning of the last run (the first failed legend calculation); empty when none.
    const QString& Warning() const { return FWarning; }
    // The files the last run wrote, in order.
    const QStringList& WrittenFiles() const { return FWrittenFiles; }

    // Writes the files of the query result; the warning collects what did not go fully.
    void ExportResult(TWClass_WQResult& result);

    // The lines of the TRAN group of the table's first record.
    static void AppendTRANGroup(const TWClass_Table& table, QStringList& lines);
    // The free file name of the folder for the object name: "B1.AGS", then "B1 (2).AGS", ...
    static QString SingleFileName(const QString& folder, const QString& objectName, QStringList& used);

private:
    void AppendGroundDescriptionGroups(const TWClass_WQResult& result, QStringList& lines, QStringList& abbreviations);

    std::unique_ptr<TWClass_Table> FTRANTable;
    QString FWarning;
    QStringList FWrittenFiles;
};
