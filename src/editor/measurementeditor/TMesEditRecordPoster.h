#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TPJO_Database;
class TWClass_CalcFormulas;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_IDList;
class TTW_ValidInfo;
class TWClass_MeasurementDataType;
class TWClass_MesdataData;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;

// The outcome of deleting the selected records.
struct TMesEditDeletion
{
    int32_t Deleted = 0;
    int32_t Skipped = 0;    // read-only by a rule of the data type: kept
    bool Refused = false;   // a detail record is read-only: nothing was deleted
    bool Cancelled = false; // the user stopped it in the progress window: what went stays gone
    QString Message;        // what the user is told (empty: nothing to tell)
};

// The outcome of combining groups of records taken at the same moment.
struct TMesEditCompaction
{
    int32_t Records = 0;    // the records of the combined groups, the kept one included
    int32_t Groups = 0;     // the groups in which at least one record was absorbed
    bool Conflicts = false; // a record that held another value in a field (or a read-only one) stayed
    bool Cancelled = false; // the user stopped it in the progress window: combined groups stay so
    QString Message;        // what the user is told
};

// The outcome of moving or copying records to another measuring point.
struct TMesEditLink
{
    int32_t Records = 0;    // the records moved or copied
    bool Refused = false;   // a record or one of its detail records is write protected: stopped there
    bool Cancelled = false; // the user stopped it in the progress window: what went stays there
};

// The outcome of calculating formulas over many records.
struct TMesEditCalculation
{
    int32_t Calculated = 0;  // the records that got new values (and were written)
    bool Failed = false;     // a calculated record broke a rule: it was restored and the work stopped
    bool Cancelled = false;  // the user stopped it in the progress window: what was written stays
    bool FocusedCalculated = false;
    QString Message;         // the rule's refusal when Failed
};

// Writes the records of the measurement grid to the database as they are posted: each posted
// record is one write of its register and value rows (one transaction), so that what the grid
// shows as posted is what the database holds. The INVIDs of the measuring points written to are
// collected for the next notification of the tree.
class TMesEditRecordPoster
{
public:
    // registered, when given, is the registered database the project database belongs to (the
    // location objects saved are named after it).
    TMesEditRecordPoster(TPJO_Database& database, TWClass_MesdataData& data,
                         TWClass_Database* registered = nullptr);
    ~TMesEditRecordPoster();

    // The error rules of the data type on the record; false when one fails (validInfo then holds
    // the refusal with the rules' messages). A record that fails is never written.
    bool Validate(const TWClass_MeasurementDataType& dataType, TWClass_Record& record,
                  TTW_ValidInfo& validInfo);
    // Writes a new or changed record. A new record without INVID raises "Internal Error:
    // 5158/040512". A failure leaves the stored rows and the record's sample id as they were.
    // A changed record of a data type that keeps laboratory conditions marks its sample analysed.
    void Post(const TWClass_MeasurementDataType& dataType, TWClass_Record& record, bool isNew,
              const TWClass_Record* original);
    // What the record's calculation asked for besides its values ("kind|data type" lines of the
    // loaded data's formula actions): kind 1 copies the record into another data type of the
    // database as a new sample (fields matched by name, a new GUID). The list is emptied in every
    // case.
    void RunFormulaActions(const TWClass_MeasurementDataType& dataType, const TWClass_Record& record);
    // Drops what the calculation of an edit asked for: the edit was cancelled or its record went,
    // so nothing of it runs at the next post.
    void ForgetFormulaActions();
    // Deletes the record's rows.
    void DeleteRecord(const TWClass_MeasurementDataType& dataType, TWClass_Record& record);

    // Deletes the selected records of the data type with their detail records of every level
    // (the deepest first) and frees them from their tables. When a detail record is read-only by
    // a rule, nothing is deleted (text 2540); a selected record that is read-only is kept and
    // counted (text 2549). The progress window shows one step per record and may stop it.
    TMesEditDeletion DeleteSelectedRecords(const TWClass_MeasurementDataType& dataType,
                                           const std::vector<TWClass_Record*>& selected);

    // Combines each group of the loaded table (sample ids separated by "|", the first record
    // first): the first record takes over the values of every following record that holds no other
    // value in a parameter field, is written and the absorbed records are deleted, each group in one
    // transaction; a record that cannot be absorbed stays and counts as a conflict. A group holding
    // a record read-only by a rule stays as it is and counts as a conflict. The progress window
    // shows one step per group and may stop it.
    TMesEditCompaction CompactRecords(const TWClass_MeasurementDataType& dataType, TWClass_Table& table,
                                      const QStringList& groups);

    // Moves (copy false) or copies the records with their detail records to the measuring point,
    // each record with its detail records in one transaction: a move gives them the INVID and its
    // investigation type, a copy inserts them anew there without their GUIDs. A record that is,
    // or has a detail record that is, write protected by a rule stops the work (Refused). The
    // progress window shows one step per record and may stop it.
    TMesEditLink LinkRecords(const TWClass_MeasurementDataType& dataType,
                             const std::vector<TWClass_Record*>& selected, const QString& destinationINVID,
                             bool copy);

    // Calculates over the records in order: with subordinate, the detail records of each record;
    // else the formulas and then the system formulas on each record that no rule makes read-only.
    // A record that changed is checked by the error rules: when it breaks one, it gets its values
    // back and the work stops (Failed, Message); else its detail records are calculated and it is
    // written at once (its change protocol too), its formula actions run, and it is read again
    // unless it is the focused one. Each record with what it writes besides (its detail records,
    // the records its formula actions copy) is one transaction: a failed write leaves none of
    // them stored and the record with its values from before. The progress window shows one step
    // per record and may stop it; what was written stays written.
    TMesEditCalculation CalculateRecords(const TWClass_MeasurementDataType& dataType,
                                         const std::vector<TWClass_Record*>& records,
                                         const TWClass_CalcFormulas& formulas,
                                         const TWClass_CalcFormulas& systemFormulas, bool subordinate,
                                         const TWClass_Record* focused);

    // For a data type that keeps laboratory conditions: the sample of the record's INVID in its
    // location object gets the condition 2 (analysed) unless it has it, and the object is saved.
    // True when the sample was changed; nothing without the condition field or the sample.
    bool MarkSampleAnalysed(const TWClass_MeasurementDataType& dataType, const TWClass_Record& record);
    // The work status of the record's values in the fields (parameters only) becomes the
    // condition; when that changed anything, the record's value rows are written (its register row
    // stays as it is) and the sample of its INVID takes the record's lowest condition. True when
    // the record changed.
    bool SetValueCondition(const TWClass_MeasurementDataType& dataType, TWClass_Record& record,
                           const TWClass_IDList& fields, int32_t condition);
    // The location object of the INVID (its project id and object number) with its master data and
    // sample tables; kept for the next INVID of the same object, loaded again for another one.
    // None for an INVID without object number.
    TWClass_BorlexObject* LocationObject(const QString& invid);
    // The kept location object is read again at its next use (it was changed elsewhere).
    void ForgetLocationObject();

    // The layer description of the record generated into its description field (of the
    // structure, see DescriptionField) by a borehole-log object of the database's object types,
    // made in memory only: nothing of it is saved. False, with nothing changed, when the
    // database's object types lack the borehole log or the structure has no description field.
    bool GenerateDescription(TWClass_Record& record, const TWClass_TableStructure& structure);
    // The database's object types hold the borehole log ("W1BORLOG") the descriptions need.
    bool DescriptionsInstalled() const;
    // The field of the structure that receives generated descriptions ("GEOLDESC", else
    // "DESCRIPT"); -1 without one or for a structure of another kind.
    static int32_t DescriptionField(const TWClass_TableStructure& structure);
    // The text a plug-in of the editor receives for the record, lines ending CR LF:
    // "[PluginParams]", "DATATYPE=", "SMPID=" and, with a focused field, "FIELDNAME=" and
    // "FIELDCONTENT=".
    static QString PluginParameterText(const QString& dataType, const QString& sampleID,
                                       const QString& fieldName, const QString& fieldContent);

    const QStringList& WrittenINVIDs() const { return FWrittenINVIDs; }
    void ClearWrittenINVIDs() { FWrittenINVIDs.clear(); }
    // Who signs the change protocol: the database's owner of new objects, else the login name.
    QString ObjectOwner() const;

private:
    void NoteWritten(const QString& invid);
    // The sample of the INVID in its location object takes the condition unless it has it, and
    // the object is saved; false when nothing changed (no sample or no condition field).
    bool SetSampleCondition(const QString& invid, int32_t condition);

    TPJO_Database& FDatabase;
    TWClass_MesdataData& FData;
    TWClass_Database* FRegistered = nullptr;
    std::unique_ptr<TWClass_BorlexObject> FBorlexObject;
    QStringList FWrittenINVIDs; // sorted, each once
};
