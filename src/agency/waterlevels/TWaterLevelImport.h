#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TPJO_Database;
class TPTO_Protokoll;
class TWClass_MeasurementDataType;
class TWClass_Record;
class TWClass_Table;

// The counts of one import run.
struct TWaterLevelImportResult
{
    QStringList Lines;
    bool Cancelled = false;
    int32_t NewRecords = 0;
    int32_t KeptRecords = 0;
    int32_t UpdatedRecords = 0;
};

// The water-level import of the city's observation wells: a text file (".dat") or a dBase table
// (".dbf") of levels by measuring-point number (INVHYAS of the filter table "BORLEX_LOC_S3ASBFI")
// is read into the records of the data type "WST" and written filter by filter, each new value
// checked against its neighbours in time (the filter's tolerance per day). Headless: the window
// chooses the file and the treatment of existing values and shows the protocol.
class TWaterLevelImport
{
public:
    explicit TWaterLevelImport(TPJO_Database& database);
    ~TWaterLevelImport();

    // The data type "WST" of the database; raises 5171 when it is missing.
    const TWClass_MeasurementDataType& DataType() const;

    // Reads the file (".dat" as text, any other as a dBase table) into a new import table and gives
    // its record count. On an error the import table is discarded and the error passes on.
    int32_t ReadFile(const QString& fileName);
    // The records of text lines as ReadFile takes them from a ".dat" file.
    void ReadTextLines(QStringList lines);
    const TWClass_Table* ImportTable() const { return FImportTable.get(); }
    const QString& FileName() const { return FFileName; }
    int32_t RecordCount() const;

    // Writes the import table into the database; replace exchanges existing values of the same
    // date and time, else they are kept. The import table stays for the next run. Database errors
    // end the run and pass on; what was written stays.
    TWaterLevelImportResult Import(bool replace);

    // The record's key among the existing values: YYYYMMDD, a blank and HH:MM (00:00 without time).
    static QString ValueKey(const QString& smpDate, const QString& smpTime);

private:
    struct TExistingValue;
    void NewImportTable();
    void ReadDBaseTable(const QString& fileName);
    void ImportGroup(int32_t number, const std::vector<const TWClass_Record*>& group, bool replace,
                     TPTO_Protokoll& protocol, TWaterLevelImportResult& result);

    TPJO_Database& FDatabase;
    std::unique_ptr<TWClass_Table> FImportTable;
    QString FFileName;
};
