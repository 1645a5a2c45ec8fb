#pragma once

#include "editor/masks/IMaskEditorUI.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/text/Ext_Units.h"
#include "objects/TW_BorlexObject.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TBorlexEditSpellChecker;
class TWClass_IDList;
class TWClass_Mask;
class TWClass_MaskItem_Basic;
class TWClass_MaskPage;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;

// What a mask editor edits.
enum TTITEdType : uint8_t
{
    MSKEdTIT,       // the object's general data
    MSKEdLayerData, // layer records, or the component records of one layer
    MSKEdFIL,
    MSKEdFST,
    MSKEdLayerVersionData,
    MSKEdHNM, // other tables of the object, one record per index
    MSKEdATT, // one stand-alone attribute record
    MSGEdUGL, // one stand-alone record of a ground description
};

// The working part of the mask editor (TBorlexMaskEditor): it binds an input mask to the records of
// one table of a location object (or to one stand-alone record), lays out the mask's items, moves
// values between the controls and the records, checks input, steps through the records, and gives
// the mask's buttons and radio buttons their meaning. The controls themselves belong to the window
// behind IMaskEditorUI; without a window they are kept in memory.
//
// The edit record is a one-record copy of the shown record in a table of the editor's own, so that
// the checks of the table run on what the user typed; changed fields go back into the object at
// once. Every move to another record first passes the syntax check of the shown one.
class TMaskEditorController
{
public:
    // ui may be none (the memory default, owned by the controller); a given one is not owned.
    explicit TMaskEditorController(IMaskEditorUI* ui = nullptr);
    ~TMaskEditorController();
    TMaskEditorController(const TMaskEditorController&) = delete;
    TMaskEditorController& operator=(const TMaskEditorController&) = delete;

    IMaskEditorUI& UI() const { return *FUI; }
    // The memory default when no window was given; none otherwise.
    TMaskEditorMemoryUI* MemoryUI() const { return FMemoryUI.get(); }

    // ---- Construction
    // An editor for a table of the object: the structure descriptor is the table descriptor when
    // empty. The mask belongs to the mask registration.
    void Initalize(TWClass_BorlexObject* object, TTITEdType edType, bool allowEdit, TWClass_Mask* inputMask,
                   const QString& structureDescriptor, const QString& tableDescriptor);
    // An editor for one stand-alone record of the structure (not owned).
    void InitalizeRecord(bool allowEdit, TWClass_Mask* inputMask, const QString& descriptor,
                         TWClass_Record* record, TWClass_TableStructure* recordStructure);
    // The size of the mask on the screen; the editor's place in an owner area of the size.
    void DoResize(int newWidth, int newHeight, int& horizontalRange, int& verticalRange, QRect& bounds) const;

    // ---- What the editor shows
    TWClass_Mask* InputMask() const { return FInputMask; }
    TWClass_BorlexObject* BorlexObject = nullptr;
    TWClass_TableStructure* SpecialStructure = nullptr;
    TWClass_Record* AttributeRecord = nullptr;
    TTITEdType EdType = MSKEdTIT;
    QString TableDescriptor;
    QString StructureDescriptor;
    // -1: main records; otherwise the layer whose components are shown.
    int32_t ActLayerID = -1;
    QString UGLClassData;
    bool InSelectNewMask = false;
    TUnitType UnitType() const { return FUnitType; }
    bool InEditMode() const { return FInEditMode; }
    bool InSetDataToControls() const { return FInSetDataToControls; }
    bool SkipValidation() const { return FSkipValidation; }
    // The window changes the page or moves the focus itself: no checks meanwhile.
    void SetSkipValidation(bool skip) { FSkipValidation = skip; }
    TTW_ValidInfo& ValidInfo() { return FValidInfo; }
    const TTW_ValidInfo& ValidInfo() const { return FValidInfo; }
    // The editor's one-record table.
    TWClass_Table* MaskEditTable() const { return FMaskEditTable.get(); }
    TWClass_TableStructure* CurrentTableStructure() const;

    // ---- Records
    // The edit record refreshed from the current source: the general data, else a copy of the
    // source record (kept in its BorlexTag); none without a source.
    TWClass_Record* EditRecord();
    TWClass_Record* CurrentRecord() const;
    int32_t RecordCount() const;
    int32_t CurrentRecordIndex() const { return FCurrentRecordIndex; }
    void SetCurrentRecordIndex(int32_t index) { FCurrentRecordIndex = index < 1 ? 1 : index; }
    int32_t Current0RecordIndex() const { return FCurrentRecordIndex - 1; }
    void SetCurrent0RecordIndex(int32_t index) { SetCurrentRecordIndex(index + 1); }
    TVersionTableType CurrentVersionTableType() const;
    int32_t CurrentTTabsVersion() const;

    // ---- Data between controls and records
    void ShowData(bool withSetFocus);
    void SetEditMode(bool allowEdit, bool withSetFocus);
    // name=value lines: the fields take the values.
    void UpdateFieldContents(const QStringList& refreshList);
    void SwitchToMask(int maskNo, bool setFocusActEdit);
    QString GetShortHelp() const { return FInEditMode ? FCurrentShortHlp : QString(); }
    // Cut (0), copy (1), paste (2) on the focused field, in edit mode.
    void DoClipCmd(int command);
    void FocusFirstEditEntry();
    void LanguageChanged();
    void SpellCheckChanged();
    // The code tree of the focused SEP3 field; text 4049 (caption 4048) when there is none and asked.
    void SEP3Tree(bool showHintMsg);
    // Sets a field by name in edit mode and shows it on every page.
    void SetFieldContent(const QString& fieldName, const QString& value);

    // ---- Navigation and records
    bool CanNavigate(TEditorNavigation navigation) const;
    void Navigate(TEditorNavigation navigation);
    bool State_CanAddRecord() const;
    bool State_CanDuplicateRecord() const;
    bool State_CanDeleteRecord() const;
    bool State_EditModified() const;
    void CancelDataEdit();
    void InsertRecord();
    bool DuplicateRecord(int32_t destinationIndex);
    void SetLayerRecord(int32_t index, bool assignDefaultValues, bool trySetFocus);
    bool PostDataEdit();
    void ReleaseData();
    bool MaskIsEmpty();
    bool RUPEAbf() const;

    // ---- Input checks
    bool HasSyntaxMsg();
    void ShowErrorFieldAndMsg();
    bool CheckSyntax(bool showOK);
    bool ShowEditorWarnings(bool onlyUpdatedRecord);
    // The field may take input now.
    bool IsEditable(const TWClass_MaskItem_Edit* item);
    // The time source of the 500 ms rule, in milliseconds; a monotonic clock by default.
    std::function<qint64()> Clock;
    // An input-check message was shown less than 500 ms ago.
    bool SyntaxMessagePending() const;

    // ---- Special buttons and radio buttons
    bool SubLayerEnabled();

    // ---- Caption variables and text macros
    // The value of a macro text of a label; empty without object.
    QString VariableValue(const QString& text);
    void RefreshMacroTexts(bool activePageOnly);

    // ---- Events of the window's controls
    void ControlEntered(TWClass_MaskItem_Edit* item);
    // Typing.
    void ControlChanged(TWClass_MaskItem_Edit* item);
    // The value was committed (edit value changed).
    void ControlEditValueChanged(TWClass_MaskItem_Edit* item);
    // The control is left; tabOut: the Tab key left it (with shift: backwards).
    void ControlExit(TWClass_MaskItem_Edit* item, bool tabOut, bool shift);
    // The control's validation: false refuses the value (the control keeps the focus).
    bool ControlValidate(TWClass_MaskItem_Edit* item);
    // The same check without a message: whether the control's text would be taken.
    bool ControlAcceptable(TWClass_MaskItem_Edit* item);
    // A key on an input control (without modifiers only); true when consumed.
    bool ControlKey(TWClass_MaskItem_Edit* item, int key, bool shift, bool ctrl, bool alt);
    // A key on the editor; true when consumed.
    bool EditorKey(int key, bool shift, bool ctrl, bool alt);
    // The page may be left (the page control's changing event).
    bool PageChanging();
    void PageChanged();
    void ButtonClicked(TWClass_MaskItem_Button* item);
    void RadioClicked(TWClass_MaskItem_Radio* item);
    void DictionaryButtonClicked(TWClass_MaskItem_Edit* item);
    // Marks the misspelled ranges of the field's text.
    void SpellCheckRequest(TWClass_MaskItem_Edit* item, TBorlexEditSpellChecker& checker);
    // The long help of the focused field.
    void ShowLongHelp();

    // ---- Owner events
    std::function<void(TMaskEditorController* sender)> OnStatusBarChange;
    std::function<void(TMaskEditorController* sender, TWClass_Record* record)> OnContentChanged;
    std::function<void(TMaskEditorController* sender, TWClass_Record* record)> OnLayerPreview;
    std::function<void(TMaskEditorController* sender, TWClass_Record* record, bool duplicated)>
        OnAfterInsertRecord;
    std::function<void(TMaskEditorController* sender, TWClass_Record* record)> OnFocusedRecordChanged;
    std::function<void(TMaskEditorController* sender)> OnZoridShowLocation;

    // ---- Items
    // The page index of an item; -1 when it is on none.
    int PageOfItem(const TWClass_MaskItem_Basic* item) const;
    TWClass_MaskPage* Page(int index) const;
    int PageCount() const;
    // The first, last and next editable field of the active page.
    TWClass_MaskItem_Edit* FirstEditableField();
    TWClass_MaskItem_Edit* LastEditableField();
    TWClass_MaskItem_Edit* NextEditableField(const TWClass_MaskItem_Edit* after);
    // The index of an item among the items of the page; -1.
    int ItemIndexOnPage(const TWClass_MaskItem_Basic* item, int page) const;
    // The editable field before the given one on the active page (wrapping to the last).
    TWClass_MaskItem_Edit* PreviousEditableField(const TWClass_MaskItem_Edit* before);
    // The label text as built (unit symbol, dual-unit macro, line breaks).
    QString BuildLabelText(const TWClass_MaskItem_Label* item) const;

    // Whether the item's text is read as a date: a date picture, or no check of the item's own on a
    // field that holds dates (a day that does not exist is then refused, not stored as no date).
    static bool TypedAsDate(const TWClass_MaskItem_Edit& item);

private:
    void InitDefaults(TWClass_Mask* inputMask, bool allowEdit);
    void Build();
    void BuildEditTable();
    void BuildPage(int index);
    void BuildStaticItems(int index);
    void BuildInputControls(int index);
    TMaskInputControlSpec InputControlSpec(const TWClass_MaskItem_Edit& item) const;
    int MaskFontSize() const;
    bool ShouldScale() const;
    TMaskBounds Scaled(TMaskBounds bounds) const;
    bool HasDataSource() const;

    int32_t FieldIndexOf(const TWClass_MaskItem_Edit* item) const;
    void ShowField(TWClass_MaskItem_Edit* item, bool editForm);
    void StoreControl(TWClass_MaskItem_Edit* item, bool changing, bool withCascade = true);
    void WriteBack(const TWClass_IDList& fields);
    void RefreshFieldControls(const QString& fieldName, TWClass_MaskItem_Edit* except, bool otherPagesOnly);
    void RefreshEnabledStates();
    void ChangeCascade(TWClass_MaskItem_Edit* item, bool changing);
    void RefillCombo(TWClass_MaskItem_Edit* item);
    void PrepareRestriction(TWClass_MaskItem_Edit* item, TTW_ValidInfo& validInfo);
    void FocusField(TWClass_MaskItem_Edit* item, bool withCheck);
    std::vector<TWClass_MaskItem_Edit*> BoundFields(int page) const;
    std::vector<TWClass_MaskItem_Edit*> AllBoundFields() const;
    TWClass_MaskItem_Edit* ItemOfField(const QString& fieldName, bool enabledOnly) const;

    // Checks.
    bool FieldCheck(TWClass_MaskItem_Edit* item, QString& normalized);
    bool PageCheck(int page);
    bool RecordCheck();
    bool AllPagesValid();
    void ExtendedValidationInfo(TWClass_Record* record, TTW_ValidInfo& validInfo);
    void StartSyntaxMessageTimer();
    bool EnterInField();

    // Special rules.
    void RefreshButtonStates();
    void SyncRadios();
    // The entered pair of the special geology family into 3-degree strips; true when converted.
    bool ConvertSpecialGeologyCoordinates();
    int ButtonNumber(const TWClass_MaskItem_Button* item) const;
    TWClass_MaskItem_Radio* RadioByID(uint8_t id) const;
    bool RadioChecked(uint8_t id) const;
    // False when the whole click ends here.
    bool GenerateDescription();
    void MediaButton(int number);

    IMaskEditorUI* FUI = nullptr;
    std::unique_ptr<TMaskEditorMemoryUI> FMemoryUI;
    TWClass_Mask* FInputMask = nullptr;
    std::unique_ptr<TWClass_Table> FMaskEditTable;
    int32_t FCurrentRecordIndex = 1;
    bool FInCreateTabs = false;
    bool FInSetDataToControls = false;
    bool FInEditMode = false;
    bool FSkipValidation = false;
    TTW_ValidInfo FValidInfo;
    TUnitType FUnitType = tuc_metric;
    QString FCurrentShortHlp;
    qint64 FSyntaxMessageAt = -1;
    QString FSyntaxMessageShown;
    // The field being typed into and the value its record held before the first key: what is
    // typed is stored as it goes, and a text the field check refuses leaves that value.
    TWClass_MaskItem_Edit* FTypedItem = nullptr;
    QString FValueBeforeTyping;
};
