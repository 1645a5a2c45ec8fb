#pragma once


#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_WQQuery;

enum TImportGenDataType : uint8_t
{
    ImportGenData_NewObjects,
    ImportGenData_UpdateObjects,
};

// One import line: the file column (by its index in the rows read) and the general-data field.
struct TImportCol
{
    int ImportIdx = -1;
    QString DestName;
};

// The import lines of a run, each "FIELD=column".
class TImportCols
{
public:
    // A line adds its column when the text after the first "=" names a column (ignoring case) and
    // the text before it is not empty; other lines are passed over.
    void Setup(const QStringList& lines, const QStringList& columns);
    // The column of the first line into "LONGNAME" (ignoring case); -1.
    int HasLONGNAME() const;
    const std::vector<TImportCol>& Items() const { return FItems; }
    bool IsEmpty() const { return FItems.empty(); }

private:
    std::vector<TImportCol> FItems;
};

// The rows of the import file as the preview holds them: the column names and the rows (only
// those the user kept), each value a text.
struct TImportGenDataRows
{
    QStringList Columns;
    std::vector<QStringList> Rows;
};

class TBorlexImportHelper;

// The rows the helper holds, as the import takes them (none without rows).
TImportGenDataRows ImportGenDataRowsOf(const TBorlexImportHelper& helper);

// The general-data import of one run: new objects from the rows, or the objects of an executed
// query updated from the row their link field names. A preview does every step but the writing.
class TWClass_QueryMethod_ImportGeneralData
{
public:
    explicit TWClass_QueryMethod_ImportGeneralData(TWClass_Database& database);

    // Algorithm of one row into one object: the import columns in order, each value read by the
    // field's type; the protocol receives "FIELD = value" per written field, "FIELD : " and 1645 for
    // a date the format does not read.
    static void ImportRow(TWClass_BorlexObject& object, const QStringList& row, const TImportCols& columns,
                          const QString& dateFormat, QStringList& protocol);
    // The date part read in the format ("DD/MM/YYYY" and the like: the order of day, month and
    // year, the separator "/", else "-", else "."), as "dd.mm.yyyy"; false when it does not read.
    static bool ReadDate(const QString& text, const QString& dateFormat, QString& date);

    // Asked when no column fills LONGNAME and the object type names its objects in no other way:
    // true goes on.
    std::function<bool()> ConfirmWithoutLongName;

    // New objects of the type in the project (an empty project id: the database's unique area);
    // each stored object joins the group, which the caller stores when it holds objects, also
    // after an error.
    void ExecuteImportNewObjects(TWClass_WQQuery& resultGroup, bool previewOnly, QStringList& protocol,
                                 int32_t unitType, const QString& objectTypeDesc,
                                 const QString& destinationProjectID, const QString& importDateFormat,
                                 const QStringList& importLines, const TImportGenDataRows& importData);
    // The objects of the executed query, each updated from the row whose column of the link
    // ("FIELD=column") holds the object's value of the field, case included.
    void ExecuteUpdateObjects(const TWClass_WQQuery& query, bool previewOnly, QStringList& protocol,
                              const QStringList& importLines, const QString& importDateFormat,
                              const QString& objectLink, const TImportGenDataRows& importData);

private:
    TWClass_Database& FDatabase;
};
