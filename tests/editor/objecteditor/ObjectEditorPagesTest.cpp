// The layer and sample pages of the object data editor as a user meets them: opened from a
// borehole's node in the real main window, switched to with their page buttons, edited in the layer
// mask, the layer text editor or the page grid, and saved into the SQLite project.
#include "ObjectEditorTestSupport.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/objecteditor/TLayerTextEditorController.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/objecteditor/ui/TLayerPreviewCxGrid.h"
#include "editor/objecteditor/ui/TSynLayerEdit.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TDlgSelDesc.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace ObjectEditorPagesTestDetail {

// The automatic save of the database configuration for the test's lifetime.
class TAutoSave
{
public:
    // Remembers the old setting before switching it on, so the destructor can put it back even
    // when an assertion ends the test early.
    TAutoSave() : FPrevious(BorlexConfigDatabase().AutoSave) { BorlexConfigDatabase().AutoSave = true; }
    ~TAutoSave() { BorlexConfigDatabase().AutoSave = FPrevious; }

private:
    bool FPrevious;
};

// The depths of the layers the database holds for the borehole.
QStringList StoredDepths(TEditorSite& site, const QString& table = u"BHLAYER"_s)
{
    // Reads the borehole back through site.Stored() and not from the open editor, so unsaved input
    // does not show up. A missing object or table gives an empty list instead of a crash.
    QStringList depths;
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored();
    const TWClass_Table* layers = object ? object->TABLES_FindTable(table) : nullptr;
    // The -1 for a missing table is never used as a field number, because the loop below tests the
    // table pointer first.
    const int32_t depth = layers ? layers->TableStructure()->GetDepthToFldNr() : -1;
    // QString::number drops trailing zeros, so a depth of 4 is compared as "4" and 2.5 as "2.5".
    for (int32_t i = 0; layers && i < layers->GetTypeDependedRecordCount(-1); ++i)
        depths.append(QString::number(layers->FindTypeDependedRecord(i)->GetValueReal(depth)));
    return depths;
}

// The page button of the editor is shown and enabled, and its click leaves it down.
void OpenPage(TEditorSite& site, TBAS_EDITOR& editor, int32_t tag)
{
    // A failed ASSERT leaves only this helper; the calling test runs on and reports its own
    // failures after it.
    TBorlexSpeedButton* button = editor.Button(tag);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisibleTo(&editor));
    ASSERT_TRUE(button->isEnabled());
    ClickButton(site.Driver, editor, tag);
    EXPECT_TRUE(button->isChecked());
}

} // namespace ObjectEditorPagesTestDetail

using namespace ObjectEditorPagesTestDetail;

TEST(ObjectEditorLayerPage, LayersEnteredInTheLayerMaskAreSavedFromTheClick)
{
    TEditorSite site;
    TAutoSave autoSave;
    // The registration outlives a single test. Clearing the remembered table before the page opens
    // makes the page choose its table by itself.
    InputMaskRegistration()->LastUsedLayerTable.clear();
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    OpenPage(site, *editor, TB_SVZ);
    EXPECT_EQ(editor->Controller().GBActEditor, SCHEditor);
    // The first visible layer table of the type, shown in its layer mask.
    EXPECT_EQ(editor->Controller().LayerTableDescriptor(), u"BHLAYER"_s);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().EdType, MSKEdLayerData);
    EXPECT_EQ(editor->LayerTextEditor(), nullptr);
    // isVisibleTo asks whether the button would show if the editor did, so the result does not
    // depend on the state of the main window.
    EXPECT_TRUE(editor->Button(TB_FullTextEditor)->isVisibleTo(editor));
    EXPECT_FALSE(editor->Button(TB_PrevMap)->isVisibleTo(editor));
    EXPECT_TRUE(editor->LayerPreviewGrid()->isVisibleTo(editor));

    // The same button starts editing and, clicked again, saves and ends it. The mode is checked
    // after the first click because the typing below needs it.
    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_TRUE(editor->Controller().InEditMode());
    QLineEdit* depth = FieldEdit(*editor, u"DEPTH"_s);
    ASSERT_NE(depth, nullptr);
    site.Driver.Type(depth, u"4"_s);
    // A new layer goes in before the shown one.
    ASSERT_TRUE(editor->Button(TB_InsertLine)->isEnabled());
    ClickButton(site.Driver, *editor, TB_InsertLine);
    // The index counts from 1. The new layer takes place 1 and the layer with depth 4 moves to
    // place 2.
    EXPECT_EQ(editor->MaskEditor()->Controller().CurrentRecordIndex(), 1);
    // The field is looked up again after the insert, so the test does not depend on the mask
    // keeping the same edit widget.
    site.Driver.Type(FieldEdit(*editor, u"DEPTH"_s), u"2.5"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
    // The depths were typed as 4 and then 2.5, yet are stored as 2.5 and 4, since the second layer
    // was inserted before the first.
    EXPECT_EQ(StoredDepths(site), (QStringList{u"2.5"_s, u"4"_s}));
    // The page stays the layer page after the save.
    EXPECT_EQ(editor->Controller().GBActEditor, SCHEditor);
    EXPECT_NE(editor->MaskEditor(), nullptr);

    // Deleting a layer asks first; Yes removes the shown one.
    ClickButton(site.Driver, *editor, TB_Edit);
    QString question;
    // The answer is registered before the click, because the click itself brings up the question.
    site.Driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
    ClickButton(site.Driver, *editor, TB_DeleteLine);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question, LocalizedString(2145));
    // The deletion reaches the database only with this second click on the edit button, so the
    // stored layers are counted after it.
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredDepths(site).size(), 1);
}

TEST(ObjectEditorLayerPage, LayersTypedInTheTextEditorAreSavedAndAMaskLeavesTheTextEditor)
{
    TEditorSite site;
    TAutoSave autoSave;
    InputMaskRegistration()->LastUsedLayerTable.clear();
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    OpenPage(site, *editor, TB_SVZ);
    // The switch is made while viewing, so the text editor first appears read-only and has to
    // become writable with edit mode.
    ClickButton(site.Driver, *editor, TB_FullTextEditor);
    TSynLayerEdit* text = editor->LayerTextEditor();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(editor->MaskEditor(), nullptr);
    EXPECT_TRUE(editor->Controller().Settings().FullTextEditor);
    // Viewing: the text takes no input.
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_FALSE(editor->Button(TB_FullTextEditor)->isEnabled());

    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_TRUE(editor->Controller().InEditMode());
    // Fetched again after the mode change, so that a rebuilt editor would not leave a stale
    // pointer.
    text = editor->LayerTextEditor();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->isReadOnly());
    text->setFocus();
    // Each line of text is one layer: "1.5", Return and "3" become two layers with these depths,
    // the last without a closing line break.
    QTest::keyClicks(text, u"1.5"_s);
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, u"3"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
    EXPECT_EQ(StoredDepths(site), (QStringList{u"1.5"_s, u"3"_s}));
    ASSERT_NE(editor->LayerTextEditor(), nullptr);
    EXPECT_EQ(editor->LayerTextEditor()->Controller().Lines().size(), 2);

    // A text that does not pass its check keeps edit mode and stores nothing.
    ClickButton(site.Driver, *editor, TB_Edit);
    text = editor->LayerTextEditor();
    // The caret is moved to the end so that Return opens a third line. The text then reads "1.5",
    // "3", "x", and "x" is no depth.
    QTextCursor end = text->textCursor();
    end.movePosition(QTextCursor::End);
    text->setTextCursor(end);
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, u"x"_s);
    // No handler is given, so the wording of the message is left unchecked. What counts is that
    // edit mode stays on and the stored layers stay the same.
    site.Driver.OnMessageBox({}, QString());
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.Settle();
    EXPECT_TRUE(editor->Controller().InEditMode());
    EXPECT_EQ(StoredDepths(site), (QStringList{u"1.5"_s, u"3"_s}));
    // The first Backspace removes the "x", the second the line break before it. That leaves the
    // two valid lines, and the next click can end edit mode.
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_Backspace);
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_FALSE(editor->Controller().InEditMode());

    // Choosing the mask (the only one the table offers) always leaves the text editor.
    ClickButton(site.Driver, *editor, TB_SelectInputMask);
    EXPECT_EQ(editor->LayerTextEditor(), nullptr);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().EdType, MSKEdLayerData);
    // The setting changes along with the shown editor, as it did in the other direction when the
    // text editor was opened.
    EXPECT_FALSE(editor->Controller().Settings().FullTextEditor);
}

TEST(ObjectEditorLayerPage, ALayerTableOfAnotherTypeShowsNoPage)
{
    TEditorSite site;
    // The remembered table exists for the type but holds samples (type 9).
    InputMaskRegistration()->LastUsedLayerTable = u"BHSAMPLE"_s;
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    OpenPage(site, *editor, TB_SVZ);
    EXPECT_EQ(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->LayerTextEditor(), nullptr);
    EXPECT_EQ(editor->PageGridWidget(), nullptr);
    // The page button is down all the same, as OpenPage has checked, so a pressed button does not
    // imply an active editor.
    EXPECT_FALSE(editor->Controller().HasActiveEditor());
    // Taken back at the end so that the sample table is not remembered as a layer table for later
    // tests.
    InputMaskRegistration()->LastUsedLayerTable.clear();
}

TEST(ObjectEditorSamplePage, SamplesAddedInThePageGridAreSavedFromTheClick)
{
    TEditorSite site;
    TAutoSave autoSave;
    // A name that no table of the type has, so the page must fall back and also overwrite the
    // remembered name.
    InputMaskRegistration()->LastUsedSampleTable = u"NOSUCHTABLE"_s;
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    OpenPage(site, *editor, TB_PBM);
    EXPECT_EQ(editor->Controller().GBActEditor, SEDEditor);
    // A remembered table the type does not have gives way to the type's sample table.
    EXPECT_EQ(InputMaskRegistration()->LastUsedSampleTable, u"BHSAMPLE"_s);
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisibleTo(editor));
    EXPECT_EQ(editor->MaskEditor(), nullptr);
    // Records can be inserted only in edit mode; the same button is checked again after the switch
    // below.
    EXPECT_FALSE(editor->Button(TB_InsertLine)->isEnabled());

    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_TRUE(editor->Controller().InEditMode());
    // Uses the grid pointer from before the click: entering edit mode switches the existing grid
    // and does not build a new one.
    EXPECT_TRUE(grid->DataEdit());
    ASSERT_TRUE(editor->Button(TB_InsertLine)->isEnabled());
    ClickButton(site.Driver, *editor, TB_InsertLine);
    const TWClass_FieldDefs* fields = grid->Table()->TableStructure()->FieldDefs();
    // The insert leaves the focus on the new row, which is how the test finds it. A negative row
    // would mean that nothing is focused.
    const int row = grid->FocusedRow();
    ASSERT_GE(row, 0);
    // Cells are addressed by field index, so each index is looked up by name and the test stays
    // independent of the column order.
    EXPECT_TRUE(grid->EditCell(row, int(fields->FindFieldIndex(u"INVZBEG"_s)), u"1"_s));
    EXPECT_TRUE(grid->EditCell(row, int(fields->FindFieldIndex(u"INVZEND"_s)), u"2"_s));
    EXPECT_TRUE(grid->EditCell(row, int(fields->FindFieldIndex(u"INVNAME"_s)), u"S 1"_s));
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());

    // The loaded object owns the table read below and has to stay alive until the last check.
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored();
    const TWClass_Table* samples = stored->TABLES_FindTable(u"BHSAMPLE"_s);
    ASSERT_NE(samples, nullptr);
    ASSERT_EQ(samples->RecordCount(), 1);
    EXPECT_EQ(samples->GetRecord(0)->GetValue(u"INVNAME"_s), u"S 1"_s);
    // The depth was entered as the text "2" and is compared as a number, so its stored spelling
    // does not matter.
    EXPECT_EQ(samples->GetRecord(0)->GetValueReal(u"INVZEND"_s), 2.0);
}

TEST(ObjectEditorLayerPage, TheInputControlChecksEveryLayerAndShowsTheFaultyOne)
{
    TEditorSite site;
    InputMaskRegistration()->LastUsedLayerTable.clear();
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    OpenPage(site, *editor, TB_SVZ);
    // The record buttons speak of layers here.
    EXPECT_EQ(editor->Button(TB_InsertLine)->toolTip(), LocalizedString(2158));
    EXPECT_EQ(editor->Button(TB_DeleteLine)->toolTip(), LocalizedString(2144));
    ClickButton(site.Driver, *editor, TB_Edit);
    // The depths are typed from deep to shallow because each insert goes before the shown layer:
    // 3, then 2 before it, then 1, which gives 1, 2, 3. The first pass inserts nothing and fills
    // the layer the mask already shows.
    for (const QString& depth : {u"3"_s, u"2"_s, u"1"_s}) {
        if (depth != u"3"_s)
            ClickButton(site.Driver, *editor, TB_InsertLine);
        site.Driver.Type(FieldEdit(*editor, u"DEPTH"_s), depth);
    }

    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_CheckSyntax);
    site.Driver.ExpectAllWindowsSeen();
    // With the depths rising from 1 to 3 the control finds no fault, and this is the text it gives
    // in that case.
    EXPECT_EQ(message, LocalizedString(1642));

    // A deeper layer made faulty behind the mask's back (the first one is shown and passes): the
    // control moves to it and names its error.
    ASSERT_EQ(editor->MaskEditor()->Controller().CurrentRecordIndex(), 1);
    TWClass_Table* layers = editor->Controller().BorlexObject()->TABLES_FindTable(u"BHLAYER"_s);
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->RecordCount(), 3);
    // Record indexes count from 0 here, unlike the mask's, so this is the third layer. Its depth
    // drops from 3 to 1.5, above the 2 of the layer before it, and the depths 1, 2, 1.5 no longer
    // rise.
    layers->GetRecord(2)->SetValue(layers->TableStructure()->GetDepthToFldNr(), u"1.5"_s);
    // Emptied so that the text of the first control cannot pass for a new message.
    message.clear();
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_CheckSyntax);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(message.isEmpty());
    EXPECT_NE(message, LocalizedString(1642));
    // Only a move away from the first layer is required. The order is broken between the second
    // and third, and the test accepts either.
    EXPECT_GT(editor->MaskEditor()->Controller().CurrentRecordIndex(), 1);
}

TEST(ObjectEditorSamplePage, TheRecordButtonsSpeakOfRecords)
{
    TEditorSite site;
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    OpenPage(site, *editor, TB_PBM);
    EXPECT_EQ(editor->Button(TB_InsertLine)->toolTip(), LocalizedString(5157));
    EXPECT_EQ(editor->Button(TB_CopyLine)->toolTip(), LocalizedString(2668));
    EXPECT_FALSE(editor->Button(TB_SelectTable)->isVisibleTo(editor));
    EXPECT_FALSE(editor->Button(TB_FullTextEditor)->isVisibleTo(editor));
    // Back to the general data: the mask page again.
    ClickButton(site.Driver, *editor, TB_Stamm);
    // The page grid goes away with the sample page and is not merely hidden behind the mask.
    EXPECT_EQ(editor->PageGridWidget(), nullptr);
    EXPECT_NE(editor->MaskEditor(), nullptr);
}

TEST(ObjectEditorLayerPage, AClickOnTheLayerPreviewShowsThatLayerInTheEditor)
{
    TEditorSite site;
    InputMaskRegistration()->LastUsedLayerTable.clear();
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    OpenPage(site, *editor, TB_SVZ);
    ClickButton(site.Driver, *editor, TB_Edit);
    // Builds the layers 1, 2, 3 by inserting each shallower one before the last, which leaves the
    // mask on the first layer.
    for (const QString& depth : {u"3"_s, u"2"_s, u"1"_s}) {
        if (depth != u"3"_s)
            ClickButton(site.Driver, *editor, TB_InsertLine);
        site.Driver.Type(FieldEdit(*editor, u"DEPTH"_s), depth);
    }
    TLayerPreviewCxGrid* preview = editor->LayerPreviewGrid();
    ASSERT_TRUE(preview->isVisibleTo(editor));
    ASSERT_EQ(preview->model()->rowCount(), 3);
    // The rectangle of a cell is given in viewport coordinates, so the click goes to the viewport
    // and not to the view itself. Settling afterwards lets the editor react before the checks.
    const auto clickRow = [&](int row) {
        const QRect cell = preview->visualRect(preview->model()->index(row, 0));
        QTest::mouseClick(preview->viewport(), Qt::LeftButton, {}, cell.center());
        site.Driver.Settle();
    };
    clickRow(2);
    // Preview rows count from 0 and the mask's records from 1, so row 2 is record 3, the layer
    // with depth 3.
    EXPECT_EQ(editor->MaskEditor()->Controller().CurrentRecordIndex(), 3);
    // Compared as a number, so it does not matter how many decimals the field shows.
    EXPECT_EQ(FieldText(*editor, u"DEPTH"_s).toDouble(), 3.0);

    // The same in the layer text editor: the caret goes to the layer's line.
    ClickButton(site.Driver, *editor, TB_FullTextEditor);
    ASSERT_NE(editor->LayerTextEditor(), nullptr);
    // Fetched again because the page has changed its editor; the row count then confirms that the
    // preview still lists all three layers.
    preview = editor->LayerPreviewGrid();
    ASSERT_EQ(preview->model()->rowCount(), 3);
    clickRow(1);
    EXPECT_EQ(editor->LayerTextEditor()->Controller().CurrentMainLayer(), 2);
    // A second click upwards shows that the caret follows in both directions and was not at the
    // first layer by chance.
    clickRow(0);
    EXPECT_EQ(editor->LayerTextEditor()->Controller().CurrentMainLayer(), 1);
}

TEST(ObjectEditorLayerPage, AnotherLayerTableIsChosenWithTheTableButton)
{
    TEditorSite site;
    InputMaskRegistration()->LastUsedLayerTable.clear();
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    OpenPage(site, *editor, TB_SVZ);
    ASSERT_TRUE(editor->Button(TB_SelectTable)->isVisibleTo(editor));
    EXPECT_EQ(editor->Button(TB_SelectTable)->toolTip(), LocalizedString(2139));
    // Kept to tell later whether the mask editor is still the same widget.
    TBorlexMaskEditor* shown = editor->MaskEditor();
    ASSERT_NE(shown, nullptr);

    // The same table again changes nothing: the page is not built anew.
    QStringList offered;
    // Runs when the dialog appears. It notes which tables are listed and confirms without touching
    // the selection, so the current table is chosen again.
    site.Driver.OnWindow<TDlgSelDesc>([&](TDlgSelDesc& dialog) {
        // The sample table is looked for although it must not be listed: its absence shows that
        // the dialog offers layer tables only.
        for (const QString& table : {u"BHLAYER"_s, u"BHSEP3"_s, u"BHSAMPLE"_s})
            if (dialog.ListView()->FindItemByDesc(table))
                offered.append(table);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    ClickButton(site.Driver, *editor, TB_SelectTable);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(offered, (QStringList{u"BHLAYER"_s, u"BHSEP3"_s}));
    EXPECT_EQ(editor->MaskEditor(), shown);

    site.Driver.OnWindow<TDlgSelDesc>([&](TDlgSelDesc& dialog) {
        dialog.ListView()->TrySelectItemByDesc(u"BHSEP3"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    ClickButton(site.Driver, *editor, TB_SelectTable);
    site.Driver.ExpectAllWindowsSeen();
    // The choice has to arrive in three places: the controller, the remembered table and the mask
    // that is now shown.
    EXPECT_EQ(editor->Controller().LayerTableDescriptor(), u"BHSEP3"_s);
    EXPECT_EQ(InputMaskRegistration()->LastUsedLayerTable, u"BHSEP3"_s);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().TableDescriptor, u"BHSEP3"_s);
    // The remembered table is shared with the other tests, which would otherwise open the layer
    // page on BHSEP3.
    InputMaskRegistration()->LastUsedLayerTable.clear();
}

TEST(ObjectEditorLayerPage, AValueWithTheFieldDividerKeepsTheTextEditorAway)
{
    TEditorSite site;
    InputMaskRegistration()->LastUsedLayerTable.clear();
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    OpenPage(site, *editor, TB_SVZ);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.Type(FieldEdit(*editor, u"DEPTH"_s), u"2"_s);
    // The slash inside the value is the character that divides the fields of a text line, so
    // "Sand/Gravel" could not be told from two separate fields.
    site.Driver.Type(FieldEdit(*editor, u"GEOLOGY"_s), u"Sand/Gravel"_s);
    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_FullTextEditor);
    site.Driver.ExpectAllWindowsSeen();
    // The message box wraps long lines.
    EXPECT_EQ(message.simplified(), LocalizedStringFmt(2232, {u"/"_s}).simplified()) << message.toStdString();
    // The refusal leaves everything as it was: the mask stays, and the setting does not switch to
    // the text editor either.
    EXPECT_EQ(editor->LayerTextEditor(), nullptr);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_FALSE(editor->Controller().Settings().FullTextEditor);
}

TEST(ObjectEditorLayerPage, TheProfilePreviewButtonHidesAndShowsThePreview)
{
    TEditorSite site;
    InputMaskRegistration()->LastUsedLayerTable.clear();
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Checked before the layer page opens, since the general data come first and offer no preview
    // button.
    EXPECT_FALSE(editor->Button(TB_PrevGraph)->isVisibleTo(editor));
    OpenPage(site, *editor, TB_SVZ);
    ASSERT_TRUE(editor->Button(TB_PrevGraph)->isVisibleTo(editor));
    ASSERT_TRUE(editor->Button(TB_PrevGraph)->isChecked());
    ASSERT_TRUE(editor->LayerPreviewGrid()->isVisibleTo(editor));
    // The button works as a switch. Its state, the grid and the stored setting have to change
    // together.
    ClickButton(site.Driver, *editor, TB_PrevGraph);
    EXPECT_FALSE(editor->Button(TB_PrevGraph)->isChecked());
    EXPECT_FALSE(editor->LayerPreviewGrid()->isVisibleTo(editor));
    EXPECT_FALSE(editor->Controller().Settings().GraphicPreview);
    ClickButton(site.Driver, *editor, TB_PrevGraph);
    EXPECT_TRUE(editor->LayerPreviewGrid()->isVisibleTo(editor));
    // The general data show no layer preview.
    ClickButton(site.Driver, *editor, TB_Stamm);
    // The preview was switched on again just before, so it is the change of page that hides it.
    EXPECT_FALSE(editor->LayerPreviewGrid()->isVisibleTo(editor));
}
