#pragma once

#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/objecteditor/TLayerTextChecker.h"
#include "foundation/model/TTW_ValidInfo.h"

#include <QChar>
#include <QColor>
#include <QMetaObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTextCursor>

#include <functional>
#include <memory>

class QTextDocument;
class TWClass_BorlexObject;
class TWClass_Record;
class TWClass_TableStructure;
enum TEditorNavigation : uint8_t;

// The font of every layer text editor of the program. The object editor window loads and saves it
// with its settings; the font dialog changes it.
struct TLayerEditorFontSettings
{
    QString Name = QStringLiteral("Courier New"); // "Courier New" or "FixedSys"
    int Size = 10;
    bool Bold = true;
};
TLayerEditorFontSettings& LayerEditorFontSettings();

// What the layer text editor's controller needs of its text control: the document, the caret (a
// cursor on that document), the read-only switch and the clipboard. The editor widget implements
// it over its QPlainTextEdit; the memory view keeps a document of its own for headless use.
class ILayerTextEditorView
{
public:
    ILayerTextEditorView() = default;
    virtual ~ILayerTextEditorView() = default;
    ILayerTextEditorView(const ILayerTextEditorView&) = delete;
    ILayerTextEditorView& operator=(const ILayerTextEditorView&) = delete;

    virtual QTextDocument& Document() = 0;
    virtual QTextCursor TextCursor() const = 0;
    virtual void SetTextCursor(const QTextCursor& cursor) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void ClipboardCommand(TClipBoardCommand command) = 0;
    // Colours or font changed: the control shows them again.
    virtual void AppearanceChanged() {}
};

// A view without window: its own document and caret; the clipboard of the application.
class TLayerTextMemoryView : public ILayerTextEditorView
{
public:
    TLayerTextMemoryView();
    ~TLayerTextMemoryView() override;

    QTextDocument& Document() override { return *FDocument; }
    QTextCursor TextCursor() const override { return FCursor; }
    void SetTextCursor(const QTextCursor& cursor) override { FCursor = cursor; }
    void SetReadOnly(bool readOnly) override { FReadOnly = readOnly; }
    bool ReadOnly() const { return FReadOnly; }
    void ClipboardCommand(TClipBoardCommand command) override;

private:
    std::unique_ptr<QTextDocument> FDocument;
    QTextCursor FCursor;
    bool FReadOnly = false;
};

// The working part of the layer text editor: one layer table of a location object as text, a main
// layer per line with its fields joined by "/", sub-layers as lines beginning with ">". It builds
// the text from the table, writes every change back into the records at once, checks the text
// (caret and selection on the first error), knows which layer and field the caret is in, and
// gives the editing keys their rules. The widget only shows the document and forwards keys.
class TLayerTextEditorController
{
public:
    // view may be none (a memory view, owned); a given one is not owned and must outlive the
    // controller.
    explicit TLayerTextEditorController(ILayerTextEditorView* view = nullptr, bool allowEdit = true);
    ~TLayerTextEditorController();
    TLayerTextEditorController(const TLayerTextEditorController&) = delete;
    TLayerTextEditorController& operator=(const TLayerTextEditorController&) = delete;

    ILayerTextEditorView& View() const { return *FView; }

    // ---- Binding and text
    void SetEditMode(bool allowEdit);
    bool CanEdit() const { return FAllowEdit; }
    // Binds the object and the layer table, builds the text with the user's decimal separator and
    // places the caret on line toLine (from 1).
    void SetActSV(TWClass_BorlexObject* object, const QString& tableDescriptor, int toLine);
    // Rebuilds the text from the table; the caret goes to column 1 of line toLine (from 1).
    void ReloadText(int toLine, QChar decimalSeparator);
    // The user's decimal separator changed: the text is written back and rebuilt with it, the caret
    // stays where it was.
    void DecimalSeparatorChanged(QChar decimalSeparator);
    // Writes the lines into the table (blank lines at the end are left out).
    void PostDataEdit();
    TWClass_BorlexObject* BorlexObject() const { return FObject; }
    QString TableDescriptor() const { return FTableDescriptor; }
    bool HasComponents() const { return FChecker.HasComponents; }
    QChar DecimalSeparator() const { return FChecker.DecimalSeparator; }
    QStringList Lines() const;
    const TLayerTextChecker& Checker() const { return FChecker; }
    TWClass_TableStructure* MainTabDef() const { return FMainTabDef.get(); }
    TWClass_TableStructure* SubTabDef() const { return FSubTabDef.get(); }

    // ---- Checks
    // False when the text does not pass (the error is shown); with showOK on an editable editor a
    // passing text is confirmed (1642).
    bool CheckSyntax(bool showOK);
    // True when the text has an error: caret and selection on it, ErrorMsg set.
    bool HasSyntaxMsg();
    void ShowErrorFieldAndMsg();
    QString ErrorMsg() const { return FErrorMsg; }
    const TTW_ValidInfo& ValidInfo() const { return FValidInfo; }

    // ---- Records and lines
    bool State_CanAddRecord() const;
    // An empty line before the caret line, when the text passes its check.
    void InsertRecord();
    void DeleteLine();
    void DoClipCmd(TClipBoardCommand command);
    void Navigate(TEditorNavigation navigation);
    // Caret to column x + 1 of line y + 1 (both from 0) / moved by the amounts.
    void MoveCaretTo(int x, int y);
    void MoveCaretBy(int dx, int dy);
    // Column and line of the caret, from 0.
    QPoint GetCaretPosition() const;
    int GetLineCount() const;
    // The main layer (from 1) of the caret line; writing moves the caret to column 1 of the main
    // line with that index (from 0).
    int CurrentMainLayer() const;
    void SetCurrentMainLayer(int mainIndex);
    // The caret line's place (from 1) in its run of sub-layer lines.
    int CurrentSubLayer() const;
    // The structure of the caret line; none while no object is bound.
    TWClass_TableStructure* CurrentTableStructure() const;
    bool IsSubLayerLine(int line) const;
    // The number of "/" before the caret (0 is the depth field).
    int FieldIndexAtCaret() const;
    // The value around the caret between two "/"; empty in the depth field.
    QString FieldTextAtCaret() const;
    TWClass_Record* CurrentRecord() const;
    // " " and the long name of the field at the caret, for the status line; empty when not
    // editable or not bound.
    QString GetActFieldName() const;

    // ---- Keys
    // The editing rules of Backspace and Delete; true when the key was handled here.
    bool ProcessKey(int key, Qt::KeyboardModifiers modifiers);
    // After the control's own handling: F2 code search, F3 check, F6 code tree.
    void HandleKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void SearchCodeAtCaret();
    void SEP3Tree();
    void LanguageChanged();

    // ---- Appearance
    struct TTokenColours
    {
        QColor Text, Number, Identifier, Symbol, String;
    };
    TTokenColours TokenColours() const;

    // ---- Notifications from the control
    // Every change of the text (the controller hears its document itself).
    void EditorChange();
    // The caret may have moved.
    void EditorStatusChange();

    // ---- Owner events
    std::function<void(TLayerTextEditorController* sender, TWClass_Record* record)> OnLayerPreview;
    std::function<void(TLayerTextEditorController* sender)> OnStatusBarChange;
    std::function<void(TLayerTextEditorController* sender, TWClass_Record* record)> OnFocusedRecordChanged;

private:
    void ConnectDocument();
    void NotifyStatus();
    void NotifyLayerPreview(bool post);
    bool CheckAllLines();
    QString LineText(int line) const;
    void SetCursor(const QTextCursor& cursor);
    void RemoveLine(QTextCursor& cursor, int line);

    std::unique_ptr<ILayerTextEditorView> FOwnedView;
    ILayerTextEditorView* FView = nullptr;
    QMetaObject::Connection FDocumentConnection;
    TWClass_BorlexObject* FObject = nullptr;
    QString FTableDescriptor;
    std::unique_ptr<TWClass_TableStructure> FMainTabDef;
    std::unique_ptr<TWClass_TableStructure> FSubTabDef;
    TLayerTextChecker FChecker;
    TTW_ValidInfo FValidInfo;
    QString FErrorMsg;
    bool FAllowEdit = true;
    bool FInReload = false;
    QPoint FLastCaret{-1, -1};
};
