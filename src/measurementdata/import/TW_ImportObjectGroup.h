#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

class TRecordMatchItems;
class TWClass_Database;
class TWClass_ImportObjectGroupDataSource;
class TWClass_ImportObjectGroupObjectLink;
class TWClass_ImportObjectGroupOptions;
class TWClass_Table;
class TWClass_WQQuery;

// One entry of the preview's state filter of an object-group import.
struct TImportObjectGroupFilter
{
    const char16_t* FieldName;
    int32_t Code;
    uint16_t LongText;
};
extern const std::array<TImportObjectGroupFilter, 4> ImportObjectGroupFilters;

// An object-group import: for each row of a source table (a list of borehole names, say) the
// location objects of a database whose fields equal the row's linked values, collected into an
// object group. The preview holds per match the object's register row, the compared source values
// and the state: 1 one object found, 2 several, 3 none. The select names only fields of the table
// structures, every name quoted, and binds the project id.
class TWClass_ImportObjectGroup : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ImportObjectGroup)

    enum : uint8_t
    {
        PropDataSource = 1,
        PropObjectLink = 2,
        PropOptions = 3,
    };

    static constexpr int16_t OldStreamClassId = 0;
    static const TSTMIdf& StreamIdentifier();

    TWClass_ImportObjectGroup();
    ~TWClass_ImportObjectGroup() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    TWClass_ImportObjectGroupDataSource* DataSource() const;
    TWClass_ImportObjectGroupObjectLink* ObjectLink() const;
    TWClass_ImportObjectGroupOptions* Options() const;

    // The preview of the source rows' matches (the project's objects when a project id is given).
    // The link table must be "LOCREG" or a table of the database's object types (8502 otherwise);
    // links whose field or source column is missing are left out. Date and time-stamp fields are
    // compared with the source's texts read in the data source's date format. Database errors
    // pass on; a cancel in the progress window ends the matching with the rows matched so far.
    void BuildImportData(TWClass_Database& database, const TWClass_Table* sourceTable,
                         const QString& projectID);
    // Adds the found objects to the group and writes the protocol.
    void ExecuteImportData(const QString& importFileName, TWClass_WQQuery& group);

    TWClass_Table* ImportData() const { return FImportData.get(); }
    const QStringList& ImportProtocol() const { return FImportProtocol; }
    qsizetype StateFieldIndex = -1;
    // Whether the source's date texts are written in the data source's date format: spreadsheets
    // and text files. Database and shape files give their dates as the program keeps them.
    bool SourceUsesDateFormat = true;
    bool ObjectsFounded() const { return FObjectsFounded; }
    // The number of the preview's columns that come from the database.
    qsizetype DatabaseColumnCount() const { return FDatabaseColumns; }

private:
    TWClass_Database* FDatabase = nullptr;
    std::unique_ptr<TWClass_Table> FImportData;
    std::unique_ptr<TRecordMatchItems> FMatchItems;
    QStringList FImportProtocol;
    qsizetype FDatabaseColumns = 0;
    bool FObjectsFounded = false;
};
