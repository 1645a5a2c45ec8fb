#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct TDataSequenceImportRequest;
class TObjectEditorController;
class TWClass_Record;
class TWClass_Table;

// The tags of the data-sequence page's side panel.
enum TDataSequencePageTag : int32_t
{
    BT_SND1 = 129,
    BT_SND2 = 130,
    BT_SND3 = 131,
    BT_SND4 = 132,
    BT_StmSond = 133,
    BT_DSCalc = 134,
    btn_SNDExport = 244,
};

// The side panel's layout: the plain list, or the list of one kind chosen by radio buttons.
enum TSNDEditorType : uint8_t
{
    sndet_basic,
    sndet_tile,
};

// The kinds of sequences a list shows.
enum TSVO_SndListType : int32_t
{
    sndlt_all = 0,
    sndlt_pcpt = 1,
    sndlt_dp = 2,
    sndlt_gds = 3,
};

// One line of the side list: a sequence of the object.
struct TDataSequenceListItem
{
    QString Display;
    QString Name;
    QString Desc;
    // The unit of the sequence's values in the display unit system.
    QString Unit;
    bool ReadOnly = false;
};

// The data-sequence page of the object data editor: the object's data sequences in a side list, the
// values of the one chosen in the page grid, and the commands to create, rename, remove, export and
// calculate sequences. It works on the editor's controller, whose page grid and edit mode it uses.
class TDataSequencePageController
{
public:
    // The name prefix of the general data sequences.
    static constexpr char16_t GeneralDataPrefix[] = u"_GDS:";

    explicit TDataSequencePageController(TObjectEditorController& editor);
    ~TDataSequencePageController();

    // The descriptor of the shown sequence; empty unless exactly one is selected.
    QString SndActDesc;
    const std::vector<TDataSequenceListItem>& Items() const { return FItems; }
    // Rows of the side list that are selected (ascending).
    const std::vector<int32_t>& Selection() const { return FSelection; }

    void BuildPage();
    // The list's selection changed by the user.
    void SetSelection(const std::vector<int32_t>& rows);
    // The page's part of posting the edits; with rebuild the grid is shown anew.
    void PostSequence(bool rebuild);
    // The grid is editable only while this holds.
    bool IsSingleEditableSequence() const;
    bool CanRemoveSequences() const;

    // Automatic depth: a new record's depth follows the focused record's depth-to value by the step.
    bool AutoDepth = false;
    double DepthStep = 0.1;
    // The check box; ticking it resets the grid's saved view.
    void SetAutoDepth(bool ticked);
    // The grid's events on a sequence table.
    void BeforeInsertRecord(TWClass_Record* focused);
    void AfterDeleteRecord();

    void NewSequenceCommand();
    void RenameSequenceCommand();
    void RemoveSequenceCommand();
    void ExportSequencesCsv();
    void CalculateSequences();
    // The page's commands through the data-sequence dialogs (TDataSequencePageDialogs.cpp).
    void EditSequenceMasterData();
    bool HasSequenceMasterData() const;

    // ---- List kinds and layouts
    TSNDEditorType SNDEditorType = sndet_basic;
    // The list kind last applied to the buttons.
    int32_t SndLastListType = sndlt_all;
    // 0 in the basic layout; in the tile layout the kind of the radio button that is on.
    int32_t SequenceListKind() const;
    // The layout of the object's type, the kind and the button captions; on every object opened.
    void ArrangeSequencePanel();
    // A radio button of the tile layout chose the kind.
    void SNDTypeChooseClick(int32_t kind);
    // The caption text of the button in the list kind.
    static uint16_t SequenceButtonCaption(int32_t kind, int32_t tag);
    // The object type defines data-sequence types (the list then shows their units).
    bool HasDataSequenceTypes() const;
    // A double click on the list renames the chosen sequence where renaming is allowed.
    void OnDataSeqNamesDblClick();
    // The display unit system changed: the editor is shown anew with the same sequence.
    void UnitSystemChanged();

    // ---- Import
    // Import (all and general lists) or remove all (PCPT and design-profile lists).
    void ImportSequenceCommand();
    // A PCPT file chosen by the user, through the UNIPLOT filter when it has a table description.
    void ImportPcptFile();
    // Removes every sequence of the list after one question; whether it removed.
    bool RemoveAllSequences();

    bool ControlVisible(int32_t tag) const;
    bool ControlStatus(int32_t tag) const;

private:
    void FillSequenceList(const QString& preferredDesc);
    void SelectCurrentSequence();
    void ShowSequenceGrid();
    void RefreshSequencePage(bool refill);
    void SelectSequence(const QString& value, bool byDescriptor);
    void FillSequenceSelection(const std::vector<int32_t>& rows);
    void NewSequence(const QString& name);
    bool DeleteSelectedSequences();
    void DeleteSequence(const TDataSequenceListItem& item);
    TWClass_Table* CurrentSequenceTable() const;
    void FreeGrid();
    // Posts the edits and frees the grid, runs the change of the object's sequences, and shows the
    // page anew, also when the change fails (the failure is the caller's to show).
    void ChangeSequences(const std::function<void()>& change);
    void ListChanged();
    TDataSequenceListItem MakeListItem(const QString& line) const;
    void PrepareSequenceTable(const QString& descriptor, const QString& name);
    // The single chosen sequence's descriptor and name (empty otherwise); false when the pending
    // edits could not be committed.
    bool SequenceForImport(QString& descriptor, QString& name);
    void ImportSequences(TDataSequenceImportRequest request);
    // The names of the kind's sequences, sorted.
    QStringList UsedNames(int32_t kind) const;
    bool SequenceMasterDataEditable() const;
    void NewDesignProfile();

    TObjectEditorController& FEditor;
    std::vector<TDataSequenceListItem> FItems;
    std::vector<int32_t> FSelection;
    // The empty table shown while no single sequence is chosen.
    std::unique_ptr<TWClass_Table> FDummyDataSeq;
    // The kind of the radio button that is on in the tile layout.
    int32_t FTileListKind = sndlt_pcpt;
};
