#pragma once

#include "queries/layerqueries/SV_QTC.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TExtMemIniFile;
class TWClass_BorlexObject;
class TWClass_SVQ_LayerQuery;
class TWClass_Table;
class TWDOBASDatabase;

// The layer-query service of the outside measurement-management system: a request text names a
// source database and statement, a layer-query file with one operation, the object type whose
// tables the records fill, and a destination table. The source records are read object by object
// (by LOCID and, for "ABDBSEP3", INTV), each object is built as a run-time location object, the
// operation is evaluated on its layer table, and the result records go into the destination table.
// It needs neither the object manager nor a program database. One server per call, main thread.
//
// The request is data from outside: the source statement must be one SELECT or WITH statement and
// is run so that it can change nothing; the destination table and every destination column must be
// plain names, which are quoted for the database, and every value is bound. The failures raise the
// German texts the outside system expects.
class TSV_WLQServer
{
public:
    TSV_WLQServer();
    ~TSV_WLQServer();
    TSV_WLQServer(const TSV_WLQServer&) = delete;
    TSV_WLQServer& operator=(const TSV_WLQServer&) = delete;

    // The whole call: "[ResultOK]", then "InRecordCount=" and "OutRecordCount=" with their numbers,
    // each line ended by CR LF.
    QString ZUBAX_ExecuteWLQ(const QString& executeParams);

    void Reset();
    // Reads and checks the request (sections ZUBAXMethod, ZUBAXExecute, ZUBAXDataSource,
    // ZUBAXDataSourceFields, ZUBAXDataDestination); loads the layer query.
    void ZUBAX_Initialize(const QString& executeParams);
    void ZUBAX_PrepareTables();
    void ZUBAX_GetSourceData();
    void ZUBAX_Proceed();
    // The result records of the object completed: descriptions, query and operation, date and time.
    void ZUBAX_AppendResDescriptions();
    // The source values of each result's layer record.
    void ZUBAX_AppendObjectData();
    // One destination record per result record.
    void ZUBAX_PrepareInsertData();
    void ZUBAX_ReleaseTables();

    int32_t InRecordCount() const { return FInRecordCount; }
    int32_t OutRecordCount() const { return FOutRecordCount; }

    // A name [A-Za-z_][A-Za-z0-9_]*.
    static bool IsPlainName(const QString& name);
    // One SELECT or WITH statement: no ";" outside quotes.
    static bool IsSingleQuery(const QString& sql);

    // One line of ZUBAXDataSourceFields.
    struct TZubaxField
    {
        QString SourceName;
        QChar Letter;
        QString DestinationName;
        QString ProgramName;
    };

private:
    // A source field copied into a destination column of its own.
    struct TTransferField
    {
        QString DestinationName;
        QString ResultName;
        qsizetype SourceIndex = 0;
    };

    // Builds the object of the collected records, evaluates it and writes its results.
    void ProcessObject(TWDOBASDatabase& destination);
    // The object's single-record and layer tables of the object type.
    QStringList SingleRecordTables() const;
    QString LayerTable() const;

    int32_t FMethodID = 0;
    QString FWLQFileName;
    TWClass_SVQ_LayerQuery* FWLQClass = nullptr;
    int32_t FOperationNumber = 0;
    TSVQ_Operation FOperationKind = TSVQ_Operation::wlqo_class;
    uint16_t FOperationID = 0;
    QString FOperationName;
    QString FOperationComment;
    QString FLocTypeDesc;
    bool FIsSEP3 = false;
    QString FSourceConnection;
    QString FSourceSQL;
    std::vector<TZubaxField> FZubaxFields;
    QString FDestinationConnection;
    QString FDestinationTable;
    QString FIDField;
    QString FIDValue;
    QString FModulValue;
    bool FUseTransaction = false;

    std::unique_ptr<TWClass_BorlexObject> FObject;
    std::unique_ptr<TWClass_Table> FSourceTable;
    std::unique_ptr<TWClass_Table> FObjectTable;
    std::unique_ptr<TWClass_Table> FResultTable;
    std::unique_ptr<TWClass_Table> FDescriptionTable;
    std::unique_ptr<TWClass_Table> FDestinationRecords;
    std::vector<TTransferField> FTransferFields;
    qsizetype FLocIDIndex = -1;
    qsizetype FIntVIndex = -1;
    qsizetype FSourceFieldCount = 0;
    qsizetype FFirstSourceFieldInResult = 0;
    int32_t FInRecordCount = 0;
    int32_t FOutRecordCount = 0;
};
