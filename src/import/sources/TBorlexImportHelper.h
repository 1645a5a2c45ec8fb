#pragma once

#include "schema/tables/TW_TableConversionHooks.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class IImportSourceReader;
class TWClass_FieldDefs;
class TWClass_GMesImportDataSource;
class TWClass_Table;

// The kind of an import file, by its extension.
enum TBorlexImportFileType : uint8_t
{
    wift_noselected,
    wift_xls,
    wift_mdb,
    wift_txt,
    wift_log,
    wift_dbf,
    wift_oct,
    wift_xls2007,
    wift_shp,
};

// The data source of every file import: it classifies a file, lists the tables (sheets, database
// tables or separators) it offers, reads one into a table of texts and, on request, reshapes that
// table into the layout the measurement import expects. It only reads files, never changes them.
class TBorlexImportHelper
{
public:
    TBorlexImportHelper();
    ~TBorlexImportHelper();
    TBorlexImportHelper(const TBorlexImportHelper&) = delete;
    TBorlexImportHelper& operator=(const TBorlexImportHelper&) = delete;

    static TBorlexImportFileType ClassifyFile(const QString& fileName);
    // "*.xls;*.xlsx;..." as description and pattern.
    static QString FileFilter();

    const QString& SelectedFile() const { return FSelectedFile; }
    TBorlexImportFileType SelectedFileType() const { return FSelectedFileType; }
    const QStringList& TableNames() const { return FTableNames; }
    // "Tables:" or "Separators:".
    const QString& TableListLabel() const { return FTableListLabel; }
    const QString& SelectedTable() const { return FSelectedTable; }
    bool FirstLineHeader() const { return FFirstLineHeader; }
    // The rows as read, or as reshaped; none before a table was read.
    TWClass_Table* ImportData() const { return FTableData.get(); }
    TWClass_Table* OriginalTableData() const { return FOriginalTableData.get(); }
    const TWClass_FieldDefs* OriginalStructure() const;
    bool HasImportData() const;

    // Forgets the rows and the tables and classifies the file; the errors of reading the table
    // list pass on (the helper then holds no file).
    void SetSelectedFile(const QString& fileName);
    // Forgets the rows and reads the entry's table; on an error the rows are forgotten and the
    // error passes on.
    void SetSelectedTable(const QString& tableName);
    // Reads the chosen table again for spreadsheets and text files when the flag changes.
    void SetFirstLineHeader(bool firstLineHeader);
    // Access files opened through another ODBC driver than mdbtools' ("%1" for the file, see
    // TImportAccessReader).
    void SetAccessODBCConnection(const QString& odbcConnection) { FAccessODBCConnection = odbcConnection; }

    // The field names of the rows, then those of a field list the reshaping left in the table.
    void GetSourceFieldNames(QStringList& items) const;
    // Reshapes the rows into one record per group; nothing without rows.
    void TransformDataSourceLDM(const TTableLDMTransformOptions& options);
    // Replaces the rows by the records of the sampling-device export in the file.
    void TransformDataSourceOctoware();
    // The rows as read, then reshaped as the settings' layout says (one value per row, or the
    // sampling device's export); nothing without rows or settings.
    void ApplyImportFormat(const TWClass_GMesImportDataSource* settings);
    // Puts the rows as read back in the place of a reshaped table.
    void RestoreOriginalData();
    // "NAME  Content: v1; v2; ..." over the non-empty values of the first 10 records, cut to 120
    // characters with "..."; empty for a field that does not exist.
    QString GetFieldContents(const QString& fieldName) const;

private:
    std::unique_ptr<IImportSourceReader> CreateReader() const;
    void FreeData();

    QString FSelectedFile;
    TBorlexImportFileType FSelectedFileType = wift_noselected;
    QStringList FTableNames;
    QString FTableListLabel;
    QString FSelectedTable;
    bool FFirstLineHeader = true;
    QString FAccessODBCConnection;
    std::unique_ptr<TWClass_Table> FTableData;
    std::unique_ptr<TWClass_Table> FOriginalTableData;
    std::unique_ptr<TWClass_Table> FOriginalStructure;
};
