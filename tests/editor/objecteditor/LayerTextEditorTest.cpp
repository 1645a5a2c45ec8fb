// The layer text editor: lines and caret, the syntax check of the text, the write-back into the
// layer table, and the editing keys on the real widget.
#include "LayerTestSupport.h"
#include "MessageDialogRecorder.h"
#include "TW_FakeDictionaryInputUI.h"
#include "TextTestPrinters.h"

#include "editor/objecteditor/TLayerTextEditorController.h"
#include "editor/objecteditor/ui/TDLG_BaseEdit_LayerEditFont.h"
#include "editor/objecteditor/ui/TSynLayerEdit.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TVAL_Types.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableValidationHooks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace LayerTextEditorTestDetail {

// "PLAIN": a layer table without components (depth 2, PETRO 3, NOTE 4); "COMP": one with
// components (layer id 2, counter 3, from 4, to 5, PETRO 6, SART 7, NOTE 8); "ZERO": like PLAIN,
// with layers from depth 0.
struct TLayerTables : TLayerObject
{
    TLayerTables()
    {
        AddTable(u"PLAIN"_s, 2, {u"PETRO"_s, u"NOTE"_s});
        // The fourth argument gives COMP its components; the fifth lets ZERO begin at depth 0,
        // which is why ZERO has to spell out false for the fourth.
        AddTable(u"COMP"_s, 2, {u"PETRO"_s, u"SART"_s, u"NOTE"_s}, true);
        AddTable(u"ZERO"_s, 2, {u"PETRO"_s, u"NOTE"_s}, false, true);
        Check();
    }
};

// Binds a headless editor to the table and replaces its text with the lines.
void SetLines(TLayerTextEditorController& editor, TLayerTables& object, const QString& table,
              const QStringList& lines)
{
    // The table has to be bound first. Replacing the text then runs through the same write-back as
    // typing, so a passing text creates the records in the table, and tests can read them without
    // having added any.
    editor.SetActSV(&object.Object(), table, 1);
    editor.View().Document().setPlainText(lines.join(u'\n'));
}

// The texts of the message boxes shown, unwrapped.
QStringList Shown(const TMessageDialogRecorder& messages)
{
    // The recorded texts carry CR LF where the message was wrapped. A blank in place of each makes
    // them comparable with the plain LocalizedString.
    QStringList texts = messages.Texts();
    for (QString& text : texts)
        text.replace(u"\r\n"_s, u" "_s);
    return texts;
}

// Qt returns the selection as one string in which a line change would be a paragraph separator,
// not a line feed; the callers here select within one line.
QString Selected(const TLayerTextEditorController& editor)
{
    return editor.View().TextCursor().selectedText();
}

} // namespace LayerTextEditorTestDetail

using namespace LayerTextEditorTestDetail;

TEST(LayerTextEditor, MainLayerOfTheCaretAndBack)
{
    TLayerTables object;
    TLayerTextEditorController editor;
    SetLines(editor, object, u"COMP"_s, {u"1.0/S"_s, u"  >0.2-0.5/G/K"_s, u"2.0/U"_s});
    editor.MoveCaretTo(3, 2);
    EXPECT_EQ(editor.CurrentMainLayer(), 2);
    editor.MoveCaretTo(4, 1);
    // A caret on a component line still belongs to the main layer above it; the component number
    // counts from 1 within that layer.
    EXPECT_EQ(editor.CurrentMainLayer(), 1);
    EXPECT_EQ(editor.CurrentSubLayer(), 1);
    EXPECT_EQ(editor.CurrentTableStructure(), editor.SubTabDef());
    editor.SetCurrentMainLayer(1);
    EXPECT_EQ(editor.GetCaretPosition(), QPoint(0, 2));
    // An index beyond the last layer is ignored, and the caret keeps its place.
    editor.SetCurrentMainLayer(7);
    EXPECT_EQ(editor.GetCaretPosition(), QPoint(0, 2));
}

TEST(LayerTextEditor, BuildsTheTextAndWritesEveryChangeBack)
{
    TLayerTables object;
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"1.5"_s, u"S"_s, u"wet"_s});
    // NOTE is left out here. The text built below ends at G without a trailing slash.
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"3"_s, u"G"_s});
    TLayerTextEditorController editor;
    QList<TWClass_Record*> previewed;
    editor.OnLayerPreview = [&](TLayerTextEditorController*, TWClass_Record* record) {
        previewed.append(record);
    };
    editor.SetActSV(&object.Object(), u"PLAIN"_s, 2);
    // Depths are written with four decimals, so the stored "1.5" appears as "1.5000".
    EXPECT_EQ(editor.Lines(), (QStringList{u"1.5000/S/wet"_s, u"3.0000/G"_s}));
    EXPECT_EQ(editor.GetCaretPosition(), QPoint(0, 1));
    // Binding the table reports the selected layer once, not once for each line.
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_EQ(previewed.last(), object.Table(u"PLAIN"_s).GetRecord(1));

    // Typing at the end of the second line reaches the record at once.
    QTextCursor cursor = editor.View().TextCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u"/dry"_s);
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(1)->GetValue(4), u"dry"_s);
    // Only a lower bound, since the number of previews for one insertion is not part of what is
    // tested.
    EXPECT_GE(previewed.size(), 2);

    // Blank lines after the last layer pass the check and are not written back.
    editor.View().Document().setPlainText(u"1.5/S\n3/G\n4/U\n\n  \n"_s);
    EXPECT_TRUE(editor.CheckSyntax(false));
    EXPECT_EQ(object.Table(u"PLAIN"_s).RecordCount(), 3);
    editor.MoveCaretTo(2, 1);
    EXPECT_EQ(editor.CurrentRecord(), object.Table(u"PLAIN"_s).GetRecord(1));
}

TEST(LayerTextEditor, ANewDecimalSeparatorRebuildsTheTextInPlace)
{
    TLayerTables object;
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"1.5"_s, u"S"_s});
    object.Add(u"PLAIN"_s, {u""_s, u""_s, u"3"_s, u"G"_s});
    TLayerTextEditorController editor;
    editor.SetActSV(&object.Object(), u"PLAIN"_s, 1);
    editor.MoveCaretTo(3, 1);
    // Rewrites the whole text from the records. The caret is expected at the same column and line
    // afterwards, although the lines under it were replaced.
    editor.DecimalSeparatorChanged(u',');
    EXPECT_EQ(editor.Lines(), (QStringList{u"1,5000/S"_s, u"3,0000/G"_s}));
    EXPECT_EQ(editor.GetCaretPosition(), QPoint(3, 1));
    EXPECT_TRUE(editor.CheckSyntax(false));
    // Typing goes on with the new separator; the records keep ".".
    QTextCursor cursor = editor.View().TextCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    // Six characters cover exactly "3,0000", so the insertion replaces the depth and leaves "/G"
    // alone.
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 6);
    cursor.insertText(u"3,75"_s);
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(1)->GetValue(2), u"3.75"_s);
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(0)->GetValue(2), u"1.5"_s);
}

// One case of the check: table, lines, and the expected finding (0: the text passes).
struct TCheckCase
{
    const char16_t* Table;
    QStringList Lines;
    // The number of the localized message, so the test does not depend on the language of the
    // text.
    int32_t Error;
    int Line;
    // Column and length describe the expected selection within the line; a length of 0 means the
    // caret is placed without selecting text.
    int Column;
    int Length;
};

TEST(LayerTextEditor, SyntaxCheckFindsTheFirstErrorAndSelectsIt)
{
    // Depths have to grow strictly: 1.0 after 1 fails. A component range has to lie within its
    // main layer, so under 2.0, whose predecessor ends at 1.0, both 1.5-2.5 and 0.5-1.5 fail,
    // while -1.8 without a start passes. Column 3 is the place behind "  >", and "1.5-2.5" is 7
    // long. For the missing SART in "  >1.2-1.8/G//wet" the slash at column 13, which closes the
    // empty field, is marked. Comma and point both pass as decimal separators.
    const TCheckCase cases[] = {
        {u"PLAIN", {u"1/S"_s, u""_s, u"2/G"_s}, 1858, 1, 0, 0},
        {u"PLAIN", {u"0/S"_s}, 1845, 0, 0, 1},
        {u"ZERO", {u"0/S"_s, u"1"_s}, 0, 0, 0, 0},
        {u"PLAIN", {u"1/S"_s, u"1.0/G"_s}, 1845, 1, 0, 3},
        {u"PLAIN", {u"1/S"_s, u"x/G"_s}, 1844, 1, 0, 1},
        {u"PLAIN", {u"1,5/S"_s, u"2/G"_s}, 0, 0, 0, 0},
        {u"PLAIN", {u"-1.8/S"_s}, 1865, 0, 0, 4},
        {u"PLAIN", {u"/S"_s}, 1843, 0, 0, 0},
        {u"PLAIN", {u"1/S/wet/more"_s}, 1864, 0, 0, 12},
        {u"PLAIN", {u">1-2/S"_s}, 1844, 0, 0, 4},
        {u"COMP", {u"  >1-2/G/K"_s}, 4132, 0, 0, 10},
        {u"COMP", {u"1.0/S/K"_s, u"2.0/G/K"_s, u"  >1.5-2.5/G/K"_s}, 1876, 2, 3, 7},
        {u"COMP", {u"1.0/S/K"_s, u"2.0/G/K"_s, u"  >0.5-1.5/G/K"_s}, 1876, 2, 3, 7},
        {u"COMP", {u"1.0/S/K"_s, u"2.0/G/K"_s, u"  >-1.8/G/K"_s}, 0, 0, 0, 0},
        {u"COMP", {u"1.0/S/K"_s, u"2.0/G/K"_s, u"  >1,2-1,8/G/K"_s}, 0, 0, 0, 0},
        {u"COMP", {u"1.0/S/K"_s, u"2.0/G/K"_s, u"  >1,2-2,8/G/K"_s}, 1876, 2, 3, 7},
        {u"COMP", {u"1.0/S/K"_s, u"2.0/G/K"_s, u"  >1.2-1.8/G//wet"_s}, 1637, 2, 13, 1},
        {u"COMP", {u"1.0/S/K"_s, u"  >x/G/K"_s}, 1844, 1, 3, 1},
    };
    for (const TCheckCase& test : cases) {
        SCOPED_TRACE(test.Lines.join(u" | "_s).toStdString());
        // Object and editor are new for each case, so no records, text or selection carry over to
        // the next one.
        TLayerTables object;
        TLayerTextEditorController editor;
        SetLines(editor, object, QString::fromUtf16(test.Table), test.Lines);
        // Created after the lines are set, so it records the messages of the explicit check.
        TMessageDialogRecorder messages;
        const bool passed = editor.CheckSyntax(false);
        EXPECT_EQ(passed, test.Error == 0);
        if (test.Error == 0) {
            EXPECT_TRUE(Shown(messages).isEmpty());
            continue;
        }
        EXPECT_EQ(editor.ErrorMsg(), LocalizedString(static_cast<uint16_t>(test.Error)));
        // The list has exactly one entry: the check stops at its first finding and does not report
        // the rest.
        EXPECT_EQ(Shown(messages), QStringList{LocalizedString(static_cast<uint16_t>(test.Error))});
        EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(1635)});
        const QTextCursor cursor = editor.View().TextCursor();
        EXPECT_EQ(cursor.blockNumber(), test.Line);
        // Qt gives positions in the whole document. Subtracting the start of the block turns them
        // into a column of the line.
        EXPECT_EQ(cursor.selectionStart() - cursor.block().position(), test.Column);
        const QString line = test.Lines[test.Line];
        EXPECT_EQ(Selected(editor), line.mid(test.Column, test.Length));
    }
}

// Refuses the code "XX" wherever it stands in a checked value, and remembers what it was asked.
class TRefusingValidation : public ITableValidationServices
{
public:
    // Unlike a nested installation, the destructor leaves no services installed at all, so two
    // instances must not overlap.
    TRefusingValidation() { Install(this); }
    ~TRefusingValidation() override { Install(nullptr); }
    void ValidateDictionary(const QString& content, int inputType, TTW_ValidInfo& validInfo) const override
    {
        // Noted before any decision, so values that pass appear as well, each as dictionary,
        // content and input type joined by colons.
        Asked.append(validInfo.InFieldDictionary + u':' + content + u':' + QString::number(inputType));
        // "ZZ" fails a layer-code check at a node of its code tree.
        if (content.contains(u"ZZ"_s)) {
            validInfo.IsValid = false;
            validInfo.InLayerValidType = TTW_ValidLayerType::rt_sep3;
            // A plain pointer to the node this class owns. The validation object has to outlive
            // any use of the finding.
            validInfo.ErrorRelNode = Node.get();
            validInfo.ErrorLength = 2;
            validInfo.ErrorMessage = u"Unknown code ZZ"_s;
            return;
        }
        // "YY" is refused without a place.
        if (content.contains(u"YY"_s)) {
            // Neither start nor length is set here, which makes the editor mark the whole value.
            validInfo.IsValid = false;
            validInfo.ErrorMessage = u"Unknown code YY"_s;
            return;
        }
        const qsizetype at = content.indexOf(u"XX"_s);
        // Leaves the result as it was handed in, which lets values such as S pass.
        if (at < 0)
            return;
        validInfo.IsValid = false;
        // The offset counts within the checked value, not within the line; the editor has to add
        // the place of the value.
        validInfo.ErrorStart = static_cast<int32_t>(at);
        validInfo.ErrorLength = 2;
        validInfo.ErrorMessage = u"Unknown code XX"_s;
    }
    // Mutable because the interface declares the check const, while the test needs to see the
    // calls.
    mutable QStringList Asked;
    std::unique_ptr<TW_Borlex> Node = TW_Borlex::CreateRoot<TW_Borlex>();
};

TEST(LayerTextEditor, CodedFieldsAreCheckedByTheirDictionary)
{
    TLayerDictionaries dictionaries;
    dictionaries.Add(u"SOIL"_s, u","_s, [](TWClass_Dictionary& dictionary) {
        TTestDictionaries::AddCode(dictionary, u"S"_s, u"Sand"_s);
    });
    TLayerTables object;
    object.SetDictionary(u"PLAIN"_s, u"PETRO"_s, u"SOIL"_s);
    object.SetDictionary(u"PLAIN"_s, u"NOTE"_s, u"NOTLOADED"_s);
    TRefusingValidation validation;
    TLayerTextEditorController editor;
    SetLines(editor, object, u"PLAIN"_s, {u"1/S"_s, u"2/ S,XX /wet"_s});
    TMessageDialogRecorder messages;
    EXPECT_FALSE(editor.CheckSyntax(false));
    EXPECT_EQ(Shown(messages), QStringList{u"Unknown code XX"_s});
    // The value reaches the dictionary without the blanks around it: " S,XX " is asked as "S,XX".
    // The first line is asked too, and NOTE is never reached.
    EXPECT_EQ(validation.Asked, (QStringList{u"SOIL:S:"_s + QString::number(TVQC_Multi),
                                             u"SOIL:S,XX:"_s + QString::number(TVQC_Multi)}));
    // The finding is placed in the line: behind the depth, the blank before the value and "S,".
    EXPECT_EQ(editor.GetCaretPosition().y(), 1);
    // In "2/ S,XX /wet" the value starts at column 3, and XX is at offset 2 within it, which gives
    // 5.
    EXPECT_EQ(editor.View().TextCursor().selectionStart() - editor.View().TextCursor().block().position(), 5);
    EXPECT_EQ(Selected(editor), u"XX"_s);

    // A finding without a place marks the whole value.
    editor.View().Document().setPlainText(u"1/S\n2/S,YY"_s);
    EXPECT_FALSE(editor.CheckSyntax(false));
    EXPECT_EQ(Selected(editor), u"S,YY"_s);

    // A layer-code finding in the code tree opens the input-check dialog instead of a message.
    TW_FakeDictionaryInputUI inputCheck;
    {
        // Puts the fake dialog in place for this block only; the next check again has to answer
        // with a message.
        TW_FakeDictionaryInputUI::TScope scope(inputCheck);
        editor.View().Document().setPlainText(u"1/S\n2/ZZ"_s);
        // The recorder already holds the earlier findings, so an unchanged count shows that the
        // dialog replaced the message.
        const qsizetype shown = messages.Requests.size();
        EXPECT_FALSE(editor.CheckSyntax(false));
        EXPECT_EQ(inputCheck.InputChecksShown, 1);
        EXPECT_EQ(messages.Requests.size(), shown);
    }

    // A dictionary that is not loaded refuses any value of its field.
    editor.View().Document().setPlainText(u"1/S\n2/S/wet"_s);
    EXPECT_FALSE(editor.CheckSyntax(false));
    EXPECT_EQ(Shown(messages).last(), LocalizedString(1861));
    EXPECT_EQ(Selected(editor), u"wet"_s);
}

TEST(LayerTextEditor, ConfirmsAPassingTextOnlyWhenEditable)
{
    TLayerTables object;
    TLayerTextEditorController editor;
    SetLines(editor, object, u"PLAIN"_s, {u"1/S"_s});
    TMessageDialogRecorder messages;
    // The argument asks for a confirmation when the text passes; with false a passing check stays
    // silent.
    EXPECT_TRUE(editor.CheckSyntax(true));
    EXPECT_EQ(Shown(messages), QStringList{LocalizedString(1642)});
    editor.SetEditMode(false);
    // In edit mode this would fail as a depth that is no number. Read-only, the check returns true
    // without looking at it and without a confirmation, so the message count stays at 1.
    editor.View().Document().setPlainText(u"x"_s);
    EXPECT_TRUE(editor.CheckSyntax(true));
    EXPECT_EQ(Shown(messages).size(), 1);
    // Read-only: the text is not written back.
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(0)->GetValue(2), u"1"_s);
}

TEST(LayerTextEditor, WithoutComponentsAnArrowStartsAMainLine)
{
    TLayerTables object;
    TLayerTextEditorController editor;
    SetLines(editor, object, u"PLAIN"_s, {u"1/S"_s, u"  >2/G"_s});
    EXPECT_FALSE(editor.HasComponents());
    EXPECT_FALSE(editor.IsSubLayerLine(1));
    editor.MoveCaretTo(0, 1);
    EXPECT_EQ(editor.CurrentMainLayer(), 2);
    EXPECT_EQ(editor.CurrentTableStructure(), editor.MainTabDef());
}

TEST(LayerTextEditor, FieldAtTheCaret)
{
    TLayerTables object;
    TLayerTextEditorController editor;
    SetLines(editor, object, u"PLAIN"_s, {u"1.5/SAND/wet"_s});
    // In "1.5/SAND/wet" columns 0 to 2 are the depth, 4 to 7 SAND and 9 to 11 wet. Column 2
    // therefore lies in field 0, for which no field text is returned.
    editor.MoveCaretTo(2, 0);
    EXPECT_EQ(editor.FieldIndexAtCaret(), 0);
    EXPECT_EQ(editor.FieldTextAtCaret(), QString());
    editor.MoveCaretTo(6, 0);
    EXPECT_EQ(editor.FieldIndexAtCaret(), 1);
    EXPECT_EQ(editor.FieldTextAtCaret(), u"SAND"_s);
    // Behind the last character of the line, the caret still belongs to the last field.
    editor.MoveCaretTo(12, 0);
    EXPECT_EQ(editor.FieldTextAtCaret(), u"wet"_s);
    // The leading blank is part of the returned name.
    EXPECT_EQ(editor.GetActFieldName(), u" NOTE"_s);
}

TEST(LayerTextEditor, InsertAndDeleteLines)
{
    TLayerTables object;
    TLayerTextEditorController editor;
    SetLines(editor, object, u"PLAIN"_s, {u"1/S"_s, u"2/G"_s});
    editor.MoveCaretTo(1, 1);
    ASSERT_TRUE(editor.State_CanAddRecord());
    // The empty line takes the place of the caret's line and pushes 2/G down; the caret goes from
    // column 1 to the start of the new line.
    editor.InsertRecord();
    EXPECT_EQ(editor.Lines(), (QStringList{u"1/S"_s, QString(), u"2/G"_s}));
    EXPECT_EQ(editor.GetCaretPosition(), QPoint(0, 1));
    editor.DeleteLine();
    EXPECT_EQ(editor.Lines(), (QStringList{u"1/S"_s, u"2/G"_s}));

    // A text with an error gets no new line.
    editor.View().Document().setPlainText(u"2/S\n1/G"_s);
    TMessageDialogRecorder messages;
    editor.InsertRecord();
    EXPECT_EQ(editor.GetLineCount(), 2);
    EXPECT_EQ(Shown(messages), QStringList{LocalizedString(1845)});
}

// The keys go to the real widget, as the user types them.
TEST(LayerTextEditorWidget, BackspaceAndDeleteRemoveWholeLines)
{
    TLayerTables object;
    TSynLayerEdit widget;
    widget.resize(400, 200);
    widget.show();
    TLayerTextEditorController& editor = widget.Controller();
    SetLines(editor, object, u"PLAIN"_s, {u"1/S"_s, QString(), u"2/G"_s});
    editor.MoveCaretTo(0, 2);
    // At column 0, Backspace takes away the blank line above, so the caret's own line moves up
    // from 2 to 1 unchanged.
    QTest::keyClick(&widget, Qt::Key_Backspace);
    EXPECT_EQ(editor.Lines(), (QStringList{u"1/S"_s, u"2/G"_s}));
    EXPECT_EQ(editor.GetCaretPosition(), QPoint(0, 1));

    editor.View().Document().setPlainText(u"1/S\n2/G\n3/U\n4/T\n5/K"_s);
    QTextCursor cursor(&widget.Document());
    cursor.setPosition(widget.Document().findBlockByNumber(1).position());
    cursor.setPosition(widget.Document().findBlockByNumber(3).position(), QTextCursor::KeepAnchor);
    widget.setTextCursor(cursor);
    QTest::keyClick(&widget, Qt::Key_Delete);
    EXPECT_EQ(editor.Lines(), (QStringList{u"1/S"_s, u"4/T"_s, u"5/K"_s}));
    EXPECT_EQ(editor.GetCaretPosition(), QPoint(0, 1));
    EXPECT_EQ(object.Table(u"PLAIN"_s).RecordCount(), 3);

    editor.View().Document().setPlainText(u"1/S\n\n2/G"_s);
    editor.MoveCaretTo(0, 1);
    // Delete on an empty line removes the line itself, without touching the layer that follows.
    QTest::keyClick(&widget, Qt::Key_Delete);
    EXPECT_EQ(editor.Lines(), (QStringList{u"1/S"_s, u"2/G"_s}));

    // Ordinary typing goes on as the control does it.
    editor.MoveCaretTo(3, 1);
    QTest::keyClicks(&widget, u"/x"_s);
    EXPECT_EQ(editor.Lines(), (QStringList{u"1/S"_s, u"2/G/x"_s}));
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(1)->GetValue(4), u"x"_s);
}

TEST(LayerTextEditorWidget, FunctionKeys)
{
    TLayerTables object;
    TSynLayerEdit widget;
    widget.show();
    TLayerTextEditorController& editor = widget.Controller();
    SetLines(editor, object, u"PLAIN"_s, {u"1/S"_s, u"0.5/G"_s});
    TMessageDialogRecorder messages;
    editor.MoveCaretTo(1, 0);
    // F6 opens a message with its own caption and does not check the text: the wrong depth is
    // reported only by the F3 that follows.
    QTest::keyClick(&widget, Qt::Key_F6);
    EXPECT_EQ(Shown(messages), QStringList{LocalizedString(4049)});
    EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(4048)});
    QTest::keyClick(&widget, Qt::Key_F3);
    EXPECT_EQ(Shown(messages).last(), LocalizedString(1845));
    EXPECT_EQ(editor.GetCaretPosition().y(), 1);
    EXPECT_EQ(widget.textCursor().selectedText(), u"0.5"_s);
}

TEST(LayerTextEditorWidget, F2InsertsTheChosenCodeAtTheCaret)
{
    TLayerDictionaries dictionaries;
    // The returned pointer identifies the dictionary, so the test can see that the search was
    // opened for the one bound to PETRO.
    TWClass_Dictionary* soil = dictionaries.Add(u"SOIL"_s, u","_s, [](TWClass_Dictionary& dictionary) {
        TTestDictionaries::AddCode(dictionary, u"S"_s, u"Sand"_s);
        TTestDictionaries::AddCode(dictionary, u"G"_s, u"Gravel"_s);
    });
    TLayerTables object;
    object.SetDictionary(u"PLAIN"_s, u"PETRO"_s, u"SOIL"_s);
    TW_FakeDictionaryInputUI search;
    TW_FakeDictionaryInputUI::TScope scope(search);
    // The code the fake search returns as the user's choice.
    search.ResultString = u"G"_s;
    TSynLayerEdit widget;
    widget.show();
    TLayerTextEditorController& editor = widget.Controller();
    SetLines(editor, object, u"PLAIN"_s, {u"1/S"_s, u"2/"_s});
    // The caret stands behind the slash, in the still empty PETRO. The inserted G moves it from
    // column 2 to 3 and is written to the record at once.
    editor.MoveCaretTo(2, 1);
    QTest::keyClick(&widget, Qt::Key_F2);
    ASSERT_EQ(search.SearchCalls.size(), 1u);
    EXPECT_EQ(search.SearchCalls.front().Dictionary, soil);
    EXPECT_EQ(editor.Lines(), (QStringList{u"1/S"_s, u"2/G"_s}));
    EXPECT_EQ(editor.GetCaretPosition(), QPoint(3, 1));
    EXPECT_EQ(object.Table(u"PLAIN"_s).GetRecord(1)->GetValue(3), u"G"_s);

    // In the depth field there is no code to search; a cancelled search changes nothing.
    editor.MoveCaretTo(0, 1);
    QTest::keyClick(&widget, Qt::Key_F2);
    EXPECT_EQ(search.SearchCalls.size(), 1u);
    // ResultString still holds G, so the unchanged lines show that a cancelled search's result is
    // not used, although the search itself was opened.
    search.Confirm = false;
    editor.MoveCaretTo(3, 0);
    QTest::keyClick(&widget, Qt::Key_F2);
    EXPECT_EQ(search.SearchCalls.size(), 2u);
    EXPECT_EQ(editor.Lines(), (QStringList{u"1/S"_s, u"2/G"_s}));
}

TEST(LayerTextEditorWidget, ReadOnlyColoursAndGutter)
{
    TLayerTables object;
    // The second argument creates the editor read-only. Numbers are grey then, and SetEditMode
    // switches both the read-only state and the colours.
    TSynLayerEdit widget(nullptr, false);
    EXPECT_TRUE(widget.isReadOnly());
    EXPECT_EQ(widget.Controller().TokenColours().Number, QColor(128, 128, 128));
    widget.Controller().SetEditMode(true);
    EXPECT_FALSE(widget.isReadOnly());
    EXPECT_EQ(widget.Controller().TokenColours().Number, QColor(128, 0, 128));
    EXPECT_GT(widget.GutterWidth(), 0);
    ASSERT_EQ(widget.PopupMenu()->actions().size(), 1);
    EXPECT_EQ(widget.PopupMenu()->actions().first()->objectName(), u"PopCmdFont"_s);
    EXPECT_EQ(widget.PopupMenu()->actions().first()->text(), LocalizedString(1022));
}

TEST(LayerTextEditorWidget, FontDialogStoresTheSharedFont)
{
    // A copy by value, since the function gives access to the shared settings themselves, which
    // the dialog is about to change.
    const TLayerEditorFontSettings kept = LayerEditorFontSettings();
    TSynLayerEdit widget;
    widget.show();
    bool seen = false;
    // Queued before the action is triggered, because the modal dialog blocks that call. The timer
    // then fires in the dialog's own event loop and operates it from there.
    QTimer::singleShot(0, [&seen] {
        auto* dialog = dynamic_cast<TDLG_BaseEdit_LayerEditFont*>(QApplication::activeModalWidget());
        // A failed assertion leaves just this lambda, not the test, so seen stays false and is
        // checked after the dialog.
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), LocalizedString(1022));
        EXPECT_EQ(dialog->FontNames->currentText(), u"Courier New"_s);
        EXPECT_EQ(dialog->FontSizes->currentText(), u"10"_s);
        // The size is chosen before the font name: with FixedSys the size box is disabled. The 12
        // is nevertheless stored.
        dialog->FontSizes->setCurrentText(u"12"_s);
        dialog->FontNames->setCurrentText(u"FixedSys"_s);
        EXPECT_FALSE(dialog->FontSizes->isEnabled());
        dialog->Bold->setChecked(false);
        dialog->accept();
    });
    widget.PopupMenu()->actions().first()->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(LayerEditorFontSettings().Name, u"FixedSys"_s);
    EXPECT_EQ(LayerEditorFontSettings().Size, 12);
    EXPECT_FALSE(LayerEditorFontSettings().Bold);
    // The open editor takes over the new font as soon as the dialog is accepted, without being
    // created again.
    EXPECT_FALSE(widget.font().bold());
    EXPECT_EQ(widget.font().pointSize(), 12);
    // The settings are shared by the whole process. Left changed, they would break tests that
    // expect the initial font, such as this one when it is repeated.
    LayerEditorFontSettings() = kept;
}
