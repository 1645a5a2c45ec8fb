#pragma once

#include "editor/objecteditor/TObjectEditorTypes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IObjectEditorUI;
class TBorlexCxGridControl;
class TBorlexCxTableView;
class TDictionaryQueryRestriction;
class TObjectDatabaseAccess;
class TTW_ValidInfo;
class TWClass_BorlexObject;
class TWClass_IDList;
class TWClass_Mask;
class TWClass_Record;
class TWClass_Table;
enum TBorlexCxGrid_PostType : uint8_t;

// The object data editor on a query or group node: the general data of every object of the query
// in one grid, one row per object. A posted row is saved at once; a new row creates its object in
// the database before the row is shown and deletes it again when the row is cancelled; deleting a
// row deletes its object. The controller hands the window's grid in and out; the rest is here.
class TObjectEditorQueryMode
{
public:
    explicit TObjectEditorQueryMode(IObjectEditorUI& ui);
    ~TObjectEditorQueryMode();
    TObjectEditorQueryMode(const TObjectEditorQueryMode&) = delete;
    TObjectEditorQueryMode& operator=(const TObjectEditorQueryMode&) = delete;

    // The share of the program's memory in use (percent): loading stops above MemoryStopPercent,
    // measured each time more than MemoryCheckInterval objects were kept since the last look.
    // Tests install their own measure and interval; an empty measure restores the system's.
    using TMemoryUsageHook = std::function<int()>;
    static void SetMemoryUsageHook(TMemoryUsageHook hook, int checkInterval = MemoryCheckInterval);
    static constexpr int MemoryStopPercent = 75;
    static constexpr int MemoryCheckInterval = 200;

    // The bound query node (kept by the caller while bound) and its general-data mask; everything
    // loaded before goes.
    void Bind(const TObjectEditorNode* node, TWClass_Mask* mask);
    void Clear();
    // The node and its database are going: everything is dropped without touching them.
    void Forget();

    // Loads the query's objects: those of the node's object type are kept, the others skipped.
    // A cancel or the memory stop keeps what was loaded; the skipped ones are named in the balloon
    // note unless the loading was cancelled.
    void LoadQueryObjects();
    // Binds the grid (not owned) to the summary table and wires its events.
    void ShowGrid(TBorlexCxGridControl& grid, bool dataEdit);
    // Releases the grid's views; the window frees the widget.
    void FreeGrid();
    TBorlexCxGridControl* Grid() const { return FGrid; }

    int32_t QueryCount() const { return FQueryCount; }
    int32_t ObjectTypeCount() const { return FObjectTypeCount; }
    TWClass_Table* SummaryData() const { return FSummaryData.get(); }
    // The object of the grid's focused row; none.
    TWClass_BorlexObject* QueryFocusedObject() const;
    // The object made for a row being inserted, until the row is posted or cancelled; none.
    TWClass_BorlexObject* NewBorlexObject() const { return FNewBorlexObject; }
    // The caption of the window: the object type, the counts and the focused object.
    QString CaptionText() const;
    // Selects the focused object's node in the tree; false when there is none.
    bool JumpToObject();

    // ---- Handlers of the grid's events
    void GGrid_OnCanEditCell(TWClass_Record* record, int fieldIndex, bool& allow) const;
    bool GGrid_OnDictionaryRestriction(TWClass_Record* record, int fieldIndex,
                                       TDictionaryQueryRestriction& restriction) const;
    void GGrid_OnRecordValidate(TWClass_Record* record, const TWClass_IDList& fields,
                                TTW_ValidInfo& validInfo) const;
    void GGrid_OnFieldContentChanged(TWClass_Record* record, int fieldIndex, TWClass_IDList& calculatedFields,
                                     TWClass_IDList& dictionaryRefreshFields, QString& calculationMessage);
    void GGrid_OnRecordPost(TWClass_Record* record, TBorlexCxGrid_PostType postType);
    void GGrid_OnFocusedRecordChanged(TWClass_Record* record);
    void GGrid_OnBeforeInsertRecord(bool& allow);
    void GGrid_OnAfterInsertRecord(TBorlexCxTableView* view, TWClass_Record* record);
    bool GGrid_OnDeleteRecords(TBorlexCxTableView* view);
    void GGrid_OnAfterDeleteRecord();

    // The window's command states and texts.
    std::function<void()> OnControlsChanged;
    // Whether a new object may be created here (with its messages); none allows it.
    std::function<bool()> OnCanCreateObjectHere;

private:
    std::unique_ptr<TWClass_BorlexObject> LoadObject(TObjectDatabaseAccess& access, const QString& projectID,
                                                     int32_t objectID) const;
    TWClass_BorlexObject* Keep(std::unique_ptr<TWClass_BorlexObject> object);
    void Release(TWClass_BorlexObject* object);
    TWClass_BorlexObject* ObjectOf(const TWClass_Record* record) const;
    bool Editable(const TWClass_BorlexObject* object) const;
    bool SaveObject(TWClass_BorlexObject& object);
    void AddToQueryResult(TWClass_BorlexObject& object);
    void Changed() const;

    IObjectEditorUI& FUI;
    const TObjectEditorNode* FNode = nullptr;
    TWClass_Mask* FSummaryDataMask = nullptr;
    std::unique_ptr<TWClass_Table> FSummaryData;
    std::vector<std::unique_ptr<TWClass_BorlexObject>> FBorlexObjects;
    TWClass_BorlexObject* FNewBorlexObject = nullptr;
    TBorlexCxGridControl* FGrid = nullptr;
    int32_t FQueryCount = 0;
    int32_t FObjectTypeCount = 0;
};
