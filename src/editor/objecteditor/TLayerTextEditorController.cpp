/*
 * Turns one layer table of an object into editable text lines and carries each change of the
 * document back into the object's records. Control mostly starts in the document: its change
 * signal leads through EditorChange and NotifyLayerPreview to PostDataEdit, while ReloadText goes
 * the other way and holds the signal off with FInReload. Which record and field the caret is in is
 * worked out afresh from the text, by counting lines that are or are not sub-layer lines and the
 * slashes before the caret. Caret moves made here go through SetCursor, so that the status events
 * follow them. The checks put the caret on the first finding and keep its message for the display
 * that comes after.
 */
#include "editor/objecteditor/TLayerTextEditorController.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

TLayerEditorFontSettings& LayerEditorFontSettings()
{
    // One instance for the whole program, created at the first call. Callers get a reference, so a
    // change made through it is seen by all of them.
    static TLayerEditorFontSettings settings;
    return settings;
}

// ---- Memory view ----------------------------------------------------------------------------------

TLayerTextMemoryView::TLayerTextMemoryView()
    : FDocument(std::make_unique<QTextDocument>()), FCursor(FDocument.get())
{
}

// Defined here because the header only forward-declares QTextDocument, and unique_ptr needs the
// complete type to delete it. FCursor is declared after FDocument and therefore goes first, while
// its document still exists.
TLayerTextMemoryView::~TLayerTextMemoryView() = default;

void TLayerTextMemoryView::ClipboardCommand(TClipBoardCommand command)
{
    // Qt has one clipboard for the application; without one the command leaves the document
    // untouched.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    switch (command) {
    case clpcm_Copy:
        // QTextCursor gives line ends within a selection as U+2029; other programs expect a plain
        // line feed.
        clipboard->setText(FCursor.selectedText().replace(QChar::ParagraphSeparator, u'\n'));
        break;
    case clpcm_Cut:
        clipboard->setText(FCursor.selectedText().replace(QChar::ParagraphSeparator, u'\n'));
        // Removing the text changes the document, so a controller listening to it writes the
        // shortened text into the records.
        FCursor.removeSelectedText();
        break;
    case clpcm_Paste:
        // insertText replaces a selection if there is one, and line feeds in the pasted text start
        // new blocks, which are new layer lines here.
        FCursor.insertText(clipboard->text());
        break;
    }
}

// ---- Controller -----------------------------------------------------------------------------------

TLayerTextEditorController::TLayerTextEditorController(ILayerTextEditorView* view, bool allowEdit)
    : FMainTabDef(TW_Borlex::CreateRoot<TWClass_TableStructure>()),
      FSubTabDef(TW_Borlex::CreateRoot<TWClass_TableStructure>())
{
    // FView is used without a null test everywhere else, so it has to point to a view before
    // ConnectDocument and SetEditMode run.
    if (!view) {
        FOwnedView = std::make_unique<TLayerTextMemoryView>();
        view = FOwnedView.get();
    }
    FView = view;
    ConnectDocument();
    SetEditMode(allowEdit);
}

TLayerTextEditorController::~TLayerTextEditorController()
{
    // A view passed in lives longer than the controller. Its document would otherwise go on
    // calling the lambda, which holds a pointer to the destroyed controller.
    QObject::disconnect(FDocumentConnection);
}

void TLayerTextEditorController::ConnectDocument()
{
    // Dropping the former connection first keeps a repeated call from handling each change twice;
    // on the first call there is nothing to drop.
    QObject::disconnect(FDocumentConnection);
    FDocumentConnection = QObject::connect(&FView->Document(), &QTextDocument::contentsChanged, [this] {
        if (!FInReload)
            EditorChange();
    });
}

void TLayerTextEditorController::SetEditMode(bool allowEdit)
{
    // The flag is set before the view is told, because TokenColours reads it when the control
    // shows its colours again.
    FAllowEdit = allowEdit;
    FView->SetReadOnly(!allowEdit);
    FView->AppearanceChanged();
    NotifyStatus();
}

// The values stand in the order of the struct's fields: text, number, identifier, symbol, string.
// A read-only editor gets the same grey for all five, so numbers go from purple to grey when
// editing is switched off.
TLayerTextEditorController::TTokenColours TLayerTextEditorController::TokenColours() const
{
    if (!FAllowEdit) {
        const QColor grey(128, 128, 128);
        return {grey, grey, grey, grey, grey};
    }
    return {Qt::black, QColor(128, 0, 128), Qt::black, Qt::blue, Qt::red};
}

// ---- Text -----------------------------------------------------------------------------------------

QStringList TLayerTextEditorController::Lines() const
{
    // A QTextDocument has at least one block, so an empty editor gives one empty line and not an
    // empty list.
    QStringList lines;
    for (QTextBlock block = FView->Document().begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

// A line number outside the document gives an empty string, so callers need no range test of their
// own.
QString TLayerTextEditorController::LineText(int line) const
{
    const QTextBlock block = FView->Document().findBlockByNumber(line);
    return block.isValid() ? block.text() : QString();
}

// Nothing is written back for the object bound before, since its changes went into the records as
// they were typed. The preview is told with post false, because the text has just been built from
// the table.
void TLayerTextEditorController::SetActSV(TWClass_BorlexObject* object, const QString& tableDescriptor,
                                          int toLine)
{
    FObject = object;
    FTableDescriptor = tableDescriptor;
    ReloadText(toLine, UserFormatSettings().DecimalSeparator);
    NotifyLayerPreview(false);
}

void TLayerTextEditorController::ReloadText(int toLine, QChar decimalSeparator)
{
    // Clearing and refilling the document both signal a change. Without this flag the cleared
    // document would be written back at once and the table would lose its layers.
    FInReload = true;
    FView->Document().clear();
    // A new checker drops the structures of the table shown before. It gets the separator even
    // when no object is bound, as DecimalSeparator() reads it from there.
    FChecker = TLayerTextChecker();
    FChecker.DecimalSeparator = decimalSeparator;
    if (FObject) {
        TBorlexStringList text;
        bool components = false;
        // Besides the text this call receives the two line structures and the components flag.
        // They are needed below for the checker and later to tell which field a slash position
        // belongs to.
        FObject->LAYERS_CreateFullTextEditor(FTableDescriptor, text, decimalSeparator, components,
                                             FMainTabDef.get(), FSubTabDef.get());
        FView->Document().setPlainText(text.ToQStringList().join(u'\n'));
        if (const TWClass_TableStructure* structure = FObject->TABLES_FindStructure(FTableDescriptor))
            FChecker.SetTable(*structure, *FMainTabDef, *FSubTabDef);
        FChecker.HasComponents = components;
        FChecker.DecimalSeparator = decimalSeparator;
    }
    // Filling the document counts as an edit for Qt; freshly built text should not appear as
    // changed by the user.
    FView->Document().setModified(false);
    FInReload = false;
    QTextCursor cursor(&FView->Document());
    // toLine counts from 1 and blocks from 0, so 3 finds block 2, and 0 or a negative value finds
    // the first block. A line past the end gives an invalid block and the cursor stays at the
    // start of the document.
    const QTextBlock block = FView->Document().findBlockByNumber(std::max(toLine, 1) - 1);
    if (block.isValid())
        cursor.setPosition(block.position());
    SetCursor(cursor);
}

void TLayerTextEditorController::DecimalSeparatorChanged(QChar decimalSeparator)
{
    if (!FObject || decimalSeparator == FChecker.DecimalSeparator)
        return;
    const QPoint caret = GetCaretPosition();
    PostDataEdit();
    ReloadText(1, decimalSeparator);
    MoveCaretTo(caret.x(), caret.y());
}

void TLayerTextEditorController::PostDataEdit()
{
    if (!FObject)
        return;
    // Only blank lines at the end are dropped; one between two layers stays and keeps its place in
    // the count. An editor holding only blank lines gives an empty list.
    QStringList lines = Lines();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    TBorlexStringList copy(lines);
    if (HasComponents()) {
        // The component update gets both the shortened list and the lines as they stand in the
        // editor. With two layers followed by two blank lines, copy has two entries and
        // editorLines four.
        TBorlexStringList editorLines(Lines());
        FObject->LAYERS_UpdateFullTextComponents(FTableDescriptor, *FMainTabDef, *FSubTabDef, copy,
                                                 &editorLines);
    } else {
        FObject->LAYERS_UpdateFullText(FTableDescriptor, copy);
    }
}

// ---- Caret and lines ------------------------------------------------------------------------------

void TLayerTextEditorController::SetCursor(const QTextCursor& cursor)
{
    // The memory view only stores the cursor and reports nothing, so the status check is made
    // here. If a view reports the move as well, EditorStatusChange drops the second call because
    // the position is the same.
    FView->SetTextCursor(cursor);
    EditorStatusChange();
}

QPoint TLayerTextEditorController::GetCaretPosition() const
{
    const QTextCursor cursor = FView->TextCursor();
    return QPoint(cursor.positionInBlock(), cursor.blockNumber());
}

int TLayerTextEditorController::GetLineCount() const
{
    return FView->Document().blockCount();
}

// Both values are limited to the text, so MoveCaretBy may pass positions before the start or past
// the end. A block's length includes its end mark: "abc" has length 4 and allows columns 0 to 3.
// The fresh cursor also clears a selection.
void TLayerTextEditorController::MoveCaretTo(int x, int y)
{
    const QTextBlock block = FView->Document().findBlockByNumber(std::clamp(y, 0, GetLineCount() - 1));
    QTextCursor cursor(&FView->Document());
    cursor.setPosition(block.position() + std::clamp(x, 0, block.length() - 1));
    SetCursor(cursor);
}

void TLayerTextEditorController::MoveCaretBy(int dx, int dy)
{
    const QPoint caret = GetCaretPosition();
    MoveCaretTo(caret.x() + dx, caret.y() + dy);
}

// Only the previous and next steps move the caret; other navigation values are ignored.
void TLayerTextEditorController::Navigate(TEditorNavigation navigation)
{
    if (navigation == engd_GotoPrev)
        MoveCaretBy(0, -1);
    else if (navigation == engd_GotoNext)
        MoveCaretBy(0, 1);
}

bool TLayerTextEditorController::IsSubLayerLine(int line) const
{
    return FChecker.IsSubLayerLine(LineText(line));
}

int TLayerTextEditorController::CurrentMainLayer() const
{
    const int caretLine = GetCaretPosition().y();
    int count = 0;
    for (int line = 0; line <= caretLine; ++line) {
        if (!IsSubLayerLine(line))
            ++count;
    }
    return count;
}

// The index counts from 0 while CurrentMainLayer counts from 1, so going back to the same layer
// takes its result minus 1. An index without a line leaves the caret where it is.
void TLayerTextEditorController::SetCurrentMainLayer(int mainIndex)
{
    int index = -1;
    for (int line = 0; line < GetLineCount(); ++line) {
        if (IsSubLayerLine(line))
            continue;
        if (++index == mainIndex) {
            MoveCaretTo(0, line);
            return;
        }
    }
}

// Walks upwards until a line is no sub-layer line or the text begins. In a main line followed by
// two sub-layer lines, the second of these gives 2. The result has a meaning only when the caret
// line is a sub-layer line itself, which CurrentRecord tests before using it.
int TLayerTextEditorController::CurrentSubLayer() const
{
    int line = GetCaretPosition().y();
    int position = 1;
    while (--line >= 0 && IsSubLayerLine(line))
        ++position;
    return position;
}

TWClass_TableStructure* TLayerTextEditorController::CurrentTableStructure() const
{
    if (!FObject)
        return nullptr;
    return IsSubLayerLine(GetCaretPosition().y()) ? FSubTabDef.get() : FMainTabDef.get();
}

// In "1/20/Sand" with the caret at column 3, the part before it is "1/2" and holds one slash, so
// the index is 1.
int TLayerTextEditorController::FieldIndexAtCaret() const
{
    const QPoint caret = GetCaretPosition();
    return static_cast<int>(LineText(caret.y()).left(caret.x()).count(u'/'));
}

QString TLayerTextEditorController::FieldTextAtCaret() const
{
    const QPoint caret = GetCaretPosition();
    const QString line = LineText(caret.y());
    // The search starts one character left of the caret, so a slash directly to the right of it
    // ends the field and does not begin it. In "1/20/Sand" with the caret at column 3 the slashes
    // found are 1 and 4, and the value is "20". At column 0 there is nothing to search.
    const qsizetype before = caret.x() > 0 ? line.lastIndexOf(u'/', caret.x() - 1) : -1;
    if (before < 0)
        return QString();
    const qsizetype after = line.indexOf(u'/', caret.x());
    // In the last field no slash follows, and the length -1 makes mid take the rest of the line.
    return line.mid(before + 1, after < 0 ? -1 : after - before - 1);
}

// Without components each text line stands for the record with the same index. With components a
// main line is found by its main layer number, and a sub-layer line by its place in the run
// together with the depth layer ID of its main record. The result is null when no object is bound
// or the main record cannot be found.
TWClass_Record* TLayerTextEditorController::CurrentRecord() const
{
    TWClass_TableStructure* structure = CurrentTableStructure();
    if (!structure)
        return nullptr;
    if (!HasComponents())
        return FObject->TABLES_GetRecord(FTableDescriptor, GetCaretPosition().y(), -1);
    // The layer numbers count from 1 and the record indexes from 0, hence the minus 1 here and for
    // the sub-layer below.
    const int mainLayer = CurrentMainLayer();
    TWClass_Record* main = FObject->TABLES_GetRecord(FTableDescriptor, mainLayer - 1, -1);
    if (!IsSubLayerLine(GetCaretPosition().y()))
        return main;
    const TWClass_TableStructure* tableStructure = FObject->TABLES_FindStructure(FTableDescriptor);
    if (!main || !tableStructure || tableStructure->GetDepthLayerIDFld() < 0)
        return nullptr;
    return FObject->TABLES_GetRecord(FTableDescriptor, CurrentSubLayer() - 1,
                                     main->GetValueInt(tableStructure->GetDepthLayerIDFld()));
}

// The text may have more slashes than the structure has fields, so the index is compared with the
// field count before it is used.
QString TLayerTextEditorController::GetActFieldName() const
{
    const TWClass_TableStructure* structure = FAllowEdit ? CurrentTableStructure() : nullptr;
    const int field = FieldIndexAtCaret();
    if (!structure || field >= structure->FieldDefs()->Count())
        return QString();
    return u' ' + structure->FieldDefs()->FieldDef(field)->Field_LocalizedLong();
}

// ---- Records --------------------------------------------------------------------------------------

bool TLayerTextEditorController::State_CanAddRecord() const
{
    // The line structure and the object's own table must both have a description; the right to
    // insert is then read from the table's.
    if (!FAllowEdit || !FObject || !FMainTabDef->Description())
        return false;
    const TWClass_TableStructure* structure = FObject->TABLES_FindStructure(FTableDescriptor);
    const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description && description->AllowEdit() && description->AllowInsertRecord();
}

void TLayerTextEditorController::InsertRecord()
{
    // The check runs only when adding is allowed. If it fails it has already shown the message and
    // put the caret on the error, and no line is added.
    if (!State_CanAddRecord() || !CheckSyntax(false))
        return;
    QTextCursor cursor = FView->TextCursor();
    // Splitting at the start of the line leaves the empty block above and the cursor on the old
    // text, so one step back reaches the new line.
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertBlock();
    cursor.movePosition(QTextCursor::PreviousBlock);
    SetCursor(cursor);
    // With the caret at column 0 before the call its coordinates do not change, and
    // EditorStatusChange stays silent although another record may now have the focus.
    NotifyStatus();
}

// Removes the line together with one line break, so that no empty line is left. Normally the break
// after it goes; the last line has none, so the selection starts at the end of the line before. A
// line that is alone is only emptied, as the document keeps one block. The line number must exist.
void TLayerTextEditorController::RemoveLine(QTextCursor& cursor, int line)
{
    const QTextBlock block = FView->Document().findBlockByNumber(line);
    cursor.setPosition(block.position());
    if (block.next().isValid()) {
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
        cursor.setPosition(block.previous().position() + block.previous().length() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void TLayerTextEditorController::DeleteLine()
{
    if (!FAllowEdit)
        return;
    QTextCursor cursor = FView->TextCursor();
    const int line = cursor.blockNumber();
    RemoveLine(cursor, line);
    MoveCaretTo(0, std::min(line, GetLineCount() - 1));
    NotifyStatus();
}

void TLayerTextEditorController::DoClipCmd(TClipBoardCommand command)
{
    // A read-only editor passes none of the commands on, copying included.
    if (FAllowEdit)
        FView->ClipboardCommand(command);
}

// ---- Checks ---------------------------------------------------------------------------------------

bool TLayerTextEditorController::CheckAllLines()
{
    // The message of an earlier check is cleared first. A read-only editor, a missing object or an
    // unknown table then counts as passed without any check.
    FErrorMsg.clear();
    if (!FAllowEdit || !FObject || !FObject->TABLES_FindStructure(FTableDescriptor))
        return true;
    TLayerTextFinding finding;
    if (FChecker.Check(Lines(), FValidInfo, finding))
        return true;
    const QTextBlock block = FView->Document().findBlockByNumber(finding.Line);
    // The finding is limited to its line without the end mark. On a line of 6 characters a finding
    // at column 4 with length 5 selects columns 4 and 5 only.
    const int lineLength = block.length() - 1;
    const int column = std::clamp(finding.Column, 0, lineLength);
    QTextCursor cursor(&FView->Document());
    cursor.setPosition(block.position() + column);
    cursor.setPosition(block.position() + std::clamp(column + finding.Length, column, lineLength),
                       QTextCursor::KeepAnchor);
    SetCursor(cursor);
    FErrorMsg = finding.Message;
    return false;
}

bool TLayerTextEditorController::HasSyntaxMsg()
{
    return !CheckAllLines();
}

void TLayerTextEditorController::ShowErrorFieldAndMsg()
{
    // Works with what the last check left in FValidInfo and FErrorMsg, so a failed check has to
    // come first. An invalid code with a related node gets the dictionary's own input check; other
    // findings get a plain message.
    if (FValidInfo.InLayerValidType != TTW_ValidLayerType::rt_standard && !FValidInfo.IsValid &&
        FValidInfo.ErrorRelNode) {
        IBorlexDictionaryInputUI::Current().ShowSEP3InputCheck(FValidInfo);
        return;
    }
    MessageBoxTextAt(FErrorMsg, LocalizedString(1635), mtWarning, -1, -1);
}

bool TLayerTextEditorController::CheckSyntax(bool showOK)
{
    if (HasSyntaxMsg()) {
        ShowErrorFieldAndMsg();
        return false;
    }
    // A read-only editor passes without a check, so there is nothing to confirm.
    if (showOK && FAllowEdit)
        MessageBoxRes(1642, 1635, mtInformation);
    return true;
}

// ---- Keys -----------------------------------------------------------------------------------------

bool TLayerTextEditorController::ProcessKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Other modifiers do not matter, so the Delete key of the number pad, which Qt marks with its
    // own modifier, follows the same rules.
    if (!FAllowEdit || (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)))
        return false;
    QTextCursor cursor = FView->TextCursor();
    const int line = cursor.blockNumber();
    bool handled = false;
    // Backspace at the start of a line below an empty one removes the empty line. The current line
    // then moves up by one, which is why the caret is set to line - 1.
    if (key == Qt::Key_Backspace && !cursor.hasSelection() && cursor.positionInBlock() == 0 && line >= 1 &&
        LineText(line - 1).isEmpty()) {
        RemoveLine(cursor, line - 1);
        cursor.setPosition(FView->Document().findBlockByNumber(line - 1).position());
        handled = true;
    } else if (key == Qt::Key_Delete && cursor.hasSelection() && GetLineCount() >= 2) {
        // A selection made upwards has its anchor at the end, so both ends are taken sorted.
        // Separate cursors are needed to ask for the column and line of each end.
        QTextCursor begin(&FView->Document());
        begin.setPosition(cursor.selectionStart());
        QTextCursor end(&FView->Document());
        end.setPosition(cursor.selectionEnd());
        // Only a selection of whole lines, from column 0 to column 0 of a later line, is handled
        // here. Others are left to the control.
        if (begin.positionInBlock() == 0 && end.positionInBlock() == 0 &&
            end.blockNumber() > begin.blockNumber()) {
            cursor.setPosition(begin.position());
            cursor.setPosition(end.position(), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            handled = true;
        }
    } else if (key == Qt::Key_Delete && !cursor.hasSelection() && cursor.positionInBlock() == 0 &&
               LineText(line).isEmpty() && line < GetLineCount() - 1) {
        // The following line takes the number of the removed empty one, so the caret stays on the
        // same line number. The last line is excluded because nothing would move up.
        RemoveLine(cursor, line);
        cursor.setPosition(FView->Document().findBlockByNumber(line).position());
        handled = true;
    }
    // False tells the caller that nothing was changed and the control may handle the key itself.
    if (!handled)
        return false;
    SetCursor(cursor);
    NotifyStatus();
    return true;
}

void TLayerTextEditorController::HandleKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Editability is not tested here, as each of the commands called does it itself.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        return;
    if (key == Qt::Key_F2)
        SearchCodeAtCaret();
    else if (key == Qt::Key_F3)
        CheckSyntax(true);
    else if (key == Qt::Key_F6)
        SEP3Tree();
}

// Looks up the dictionary of the field at the caret, asks the user for a code and inserts it. Each
// missing part, such as a structure, a field, a dictionary name or a record, ends the call without
// a message.
void TLayerTextEditorController::SearchCodeAtCaret()
{
    const TWClass_TableStructure* line = FAllowEdit ? CurrentTableStructure() : nullptr;
    const TWClass_TableStructure* table = FObject ? FObject->TABLES_FindStructure(FTableDescriptor) : nullptr;
    const int field = FieldIndexAtCaret();
    if (!line || !table || field >= line->FieldDefs()->Count())
        return;
    const QString dictionaryName = line->FieldDefs()->FieldDef(field)->Field_Dic();
    TWClass_Record* record = CurrentRecord();
    if (dictionaryName.isEmpty() || !record)
        return;
    // The lookup by descriptor belongs to the concrete class, so a registration of another kind
    // gives null and the search ends.
    auto* registration =
        dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    TWClass_Dictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(dictionaryName) : nullptr;
    if (!dictionary)
        return;
    // Fields of a text line count from the depth field, fields of the table from its first column.
    // If the depth field is number 3 in the table, text field 2 is table field 5.
    const int tableField = table->GetDepthToFldNr() + field;
    TDictionaryQueryHelper query;
    query.EditText = FieldTextAtCaret();
    query.FieldData = query.EditText;
    query.EditSelStart = 0;
    query.EditSelLength = 0;
    query.InpFldType = TVQC_Multi;
    query.IsSEPCompatible = table->IsSEPCompatible(tableField);
    query.SEPDefWB = table->GetSEPDefWB(tableField);
    TDictionaryQueryRestriction restriction;
    // The restriction is taken over only when the object supplies one for this record and field;
    // otherwise the query keeps its default.
    if (FObject->Edit_GetDictionaryRestriction(*record, tableField, QString(), restriction))
        query.Restriction.Assign(restriction);
    // Without a result the text stays as it is.
    if (!ExecuteDictionaryQuery(dictionary, query))
        return;
    QTextCursor cursor = FView->TextCursor();
    // The insertion changes the document, so the new code reaches the records through the change
    // signal without a call here.
    cursor.insertText(query.SingleResult);
    SetCursor(cursor);
}

void TLayerTextEditorController::SEP3Tree()
{
    if (!FAllowEdit || !FObject)
        return;
    const TWClass_TableStructure* line = CurrentTableStructure();
    const int field = FieldIndexAtCaret();
    const QString dictionary = line && field < line->FieldDefs()->Count()
                                   ? line->FieldDefs()->FieldDef(field)->Field_Dic()
                                   : QString();
    // A field without a dictionary, or with one that is no SEP3 dictionary, falls through to the
    // message below.
    if (!dictionary.isEmpty() && IBorlexDictionaryRegistration::Current().IsSEP3Dictionary(dictionary)) {
        IBorlexDictionaryInputUI::Current().ShowSEP3CodeTree(dictionary, FieldTextAtCaret());
        return;
    }
    MessageBoxRes(4049, 4048, mtInformation);
}

void TLayerTextEditorController::LanguageChanged()
{
    // Only the display depends on the language, so the listeners are told without writing the text
    // back.
    NotifyLayerPreview(false);
}

// ---- Notifications --------------------------------------------------------------------------------

void TLayerTextEditorController::EditorChange()
{
    NotifyLayerPreview(true);
}

void TLayerTextEditorController::EditorStatusChange()
{
    const QPoint caret = GetCaretPosition();
    // Views may report far more often than the caret moves; equal positions are dropped here.
    // FLastCaret starts at -1, -1, which no real caret has, so the first report gets through.
    if (caret == FLastCaret)
        return;
    FLastCaret = caret;
    NotifyStatus();
}

void TLayerTextEditorController::NotifyStatus()
{
    if (OnStatusBarChange)
        OnStatusBarChange(this);
    // The record is null when the caret line has none or no object is bound, and receivers must
    // accept that.
    if (OnFocusedRecordChanged)
        OnFocusedRecordChanged(this, CurrentRecord());
}

void TLayerTextEditorController::NotifyLayerPreview(bool post)
{
    // Every change goes into the records at once, so that whatever shows the table follows the
    // typing, with or without a preview beside the editor.
    if (!FObject || !FObject->TABLES_FindStructure(FTableDescriptor))
        return;
    // Writing comes before the event, so that the listener and the lookup of the current record
    // see the new values.
    if (post && FAllowEdit)
        PostDataEdit();
    if (OnLayerPreview)
        OnLayerPreview(this, CurrentRecord());
}
