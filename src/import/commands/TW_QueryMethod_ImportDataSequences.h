#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_Database;
class TWClass_DataSeqImportFilter;
class TWClass_WQQuery;

enum TImportDataSeqType : uint8_t
{
    ImportDataSeq_NewObjects,
    ImportDataSeq_UpdateObjects,
};

// The data-sequence import of one run: a new object per file, or the objects of an executed query
// each given the file whose name (without folder and extension) their link field holds.
class TWClass_QueryMethod_ImportDataSequences
{
public:
    explicit TWClass_QueryMethod_ImportDataSequences(TWClass_Database& database);

    // The name a file gives its new object: its name without folder and extension, at most 40
    // characters.
    static QString ObjectNameOfFile(const QString& fileName);

    // Each file one new object of the type in the project (empty: the database's unique area),
    // named after the file; the stored objects join the group, which the caller stores also after
    // an error.
    void ExecuteImportNewObjects(TWClass_WQQuery& resultGroup, int32_t unitType,
                                 TWClass_DataSeqImportFilter& dataSeqImportFilter, const QString& objectTypeDesc,
                                 const QString& destinationProjectID, const QStringList& files);
    // The objects of the executed query paired with the files; without a filter only the protocol
    // of the pairs is made (a check run).
    void ExecuteUpdateObjects(const TWClass_WQQuery& query, const QString& objectLinkFieldName,
                              QStringList& protocol, TWClass_DataSeqImportFilter* dataSeqImportFilter,
                              const QStringList& files);

private:
    TWClass_Database& FDatabase;
};
