#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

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

// One line of the side list: a sequence of the object.
struct TDataSequenceListItem
{
    QString Display;
    QString Name;
    QString Desc;
};

// The data-sequence page of the object data editor: the object's data sequences in a side list, the
// values of the one chosen in the page grid, and the commands to create, rename, remove, export and
// calculate sequences. It works on the editor's controller, whose page grid and edit mode it uses.
class TDataSequencePageController
{
public:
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
    // The list kind in use: 0 all, 1 PCPT, 2 design profiles, 3 general data sequences.
    int32_t SequenceListKind() const;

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
    void ListChanged();
    QStringList UsedNames() const;
    QStringList UsedNames(int32_t kind) const;
    bool SequenceMasterDataEditable() const;
    void NewDesignProfile();

    TObjectEditorController& FEditor;
    std::vector<TDataSequenceListItem> FItems;
    std::vector<int32_t> FSelection;
    // The empty table shown while no single sequence is chosen.
    std::unique_ptr<TWClass_Table> FDummyDataSeq;
};
