/*
 * Supplies what the grid tests share: a scripted window, a grid controller attached to it and
 * helpers that build small tables. A test sets the public fields of the fake window, runs the
 * grid, then reads back what the grid asked for. Nothing is shown on screen, and the dialogs
 * return at once with the prepared answers.
 */
#pragma once

#include "editor/grid/IBorlexCxGridUI.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "foundation/model/TW_Borlex.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFont>
#include <QStringList>

#include <memory>
#include <vector>

// A window stand-in for the grid controller: a grid of a chosen width, an editor the test opens
// and fills, and the answers of the grid's dialogs.
class TFakeGridUI : public IBorlexCxGridUI
{
public:
    bool EditorOpen() const override { return EditorIsOpen; }
    bool EditorModified() const override { return EditorIsModified; }
    QString EditorText() const override { return Editor; }
    // Only counts. The editor's text and its modified flag stay as the test set them.
    void PostEditor() override { ++Posts; }
    QPoint FocusedCellScreenCorner() const override { return QPoint(100, 200); }
    int ClientWidth() const override { return Width; }
    int VerticalScrollBarWidth() const override { return ScrollBar; }
    QFont ContentFont() const override { return Font; }
    // The out values are filled even when DuplicateAnswer refuses, and withDetails is false
    // whatever showDetails was.
    bool ExecuteDuplicateRecordDialog(bool showDetails, bool& asLast, bool& withDetails) override
    {
        ++DuplicateDialogs;
        DuplicateShowDetails = showDetails;
        asLast = DuplicateAsLast;
        withDetails = false;
        return DuplicateAnswer;
    }
    bool InputNameDialogSimple(uint16_t captionId, QString& name, const QString&, int maxLength,
                               bool) override
    {
        InputCaption = captionId;
        InputMaxLength = maxLength;
        // Overwrites the caller's name even when the answer is not confirmed, so a caller that
        // ignores the result would be noticed.
        name = InputAnswer;
        return InputConfirmed;
    }
    bool ExecuteSaveDialog(const QStringList& filters, QString& fileName, const QString&) override
    {
        SaveFilters = filters;
        fileName = SaveAnswer;
        // An empty SaveAnswer, the default, plays a cancelled dialog.
        return !SaveAnswer.isEmpty();
    }

    bool EditorIsOpen = false;
    bool EditorIsModified = false;
    QString Editor;
    int Posts = 0;
    // Together with the scroll bar this leaves 900 - 18 = 882 for columns, a number the width test
    // builds on.
    int Width = 900;
    int ScrollBar = 18;
    QFont Font{QStringLiteral("DejaVu Sans"), 9};
    int DuplicateDialogs = 0;
    bool DuplicateShowDetails = false;
    bool DuplicateAsLast = true;
    bool DuplicateAnswer = true;
    uint16_t InputCaption = 0;
    int InputMaxLength = 0;
    QString InputAnswer;
    bool InputConfirmed = false;
    QStringList SaveFilters;
    QString SaveAnswer;
};

// A grid controller on the fake window.
struct TGridFixture
{
    // Must stay declared before Grid, which receives its address: members are built in this order
    // and destroyed in reverse, so the window outlives the controller.
    TFakeGridUI UI;
    TBorlexCxGridControl Grid{&UI};
    TBorlexCxTableView& View() { return *Grid.MainView(); }
};

// A table of type 1 with the descriptor "T1".
inline std::unique_ptr<TWClass_Table> NewGridTable(uint16_t tableType = 1)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->Description()->SetTab_Desc(QStringLiteral("T1"));
    table->TableStructure()->Description()->SetTab_Type(tableType);
    return table;
}

inline TWClass_Record* AddGridRow(TWClass_Table& table, const QStringList& values)
{
    TWClass_Record* record = table.AppendRecord();
    // Values go to the fields by position. An empty string is skipped and its field never set,
    // which is how tests make cells without content.
    for (qsizetype i = 0; i < values.size(); ++i)
        if (!values[i].isEmpty())
            record->SetValue(i, values[i]);
    return record;
}
