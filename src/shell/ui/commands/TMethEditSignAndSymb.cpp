/*
 * Edits the text script of a fill pattern or symbol library, compiles it and shows the result in a
 * sign box. AcceptWOMClass sets TheSig or TheSym, and the file name, descriptor and choice of
 * compiler follow from these two pointers. LoadWOMClass reads the script, Preview compiles the
 * editor text into the registry under a preview name, Create writes the compiled library to a file
 * and registers it under its own descriptor, and Save writes only the script. The document's
 * modified flag marks unsaved text, and CanChangeNode consults it.
 */
#include "shell/ui/commands/TMethEditSignAndSymb.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TSignBox.h"
#include "shell/objectmanager/TWOMSY_Sign.h"
#include "shell/objectmanager/TWOMSY_Symbol.h"
#include "shell/objectmanager/TWOMSY_System.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSplitter>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethEditSignAndSymbDetail {

// All previews share this registry name, so trying out a script does not replace the library
// registered under the script's own descriptor; only Create does that.
constexpr char16_t PreviewLibrary[] = u"TEMPSGND";
constexpr char16_t BuiltInLibrary[] = u"$TSISYTB";
constexpr uint16_t TextSignFileCreated = 1622;
constexpr uint16_t TextSymbolFileCreated = 1623;
constexpr uint16_t TextCreate = 1722;
constexpr uint16_t TextHintPreview = 10300;
constexpr uint16_t TextHintCreate = 10301;
constexpr uint16_t TextHintSave = 10302;
constexpr uint16_t TextHintHelp = 10303;

// The registry's folder wins whenever a registry exists, even if that folder is empty. The
// configuration is asked only without a registry, and the result is an empty string if that is
// missing too.
QString SignLibraryFolder()
{
    if (const TSGN_SgnReg* registry = SignRegistry())
        return registry->SystemLibraryFolder();
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
}

// Comments grey, headers of patterns bold blue, command keywords dark red.
class TScriptHighlighter : public QSyntaxHighlighter
{
public:
    explicit TScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

protected:
    // The first matching test decides for the whole line: one starting with a semicolon stays grey
    // even if it contains a bracket. A semicolon after leading blanks does not count as a comment.
    // For a line such as "AB=1" only the two characters before the equals sign are coloured, and a
    // line starting with the equals sign gets no format.
    void highlightBlock(const QString& text) override
    {
        if (text.startsWith(u';')) {
            setFormat(0, int(text.size()), QColor(128, 128, 128));
        } else if (text.contains(u'[')) {
            QTextCharFormat header;
            header.setForeground(QColor(0, 0, 160));
            header.setFontWeight(QFont::Bold);
            setFormat(0, int(text.size()), header);
        } else if (const qsizetype equals = text.indexOf(u'='); equals > 0) {
            setFormat(0, int(equals), QColor(128, 0, 0));
        }
    }
};

// The script editor: line numbers with leading zeros in a gutter, the caret's line in the button
// face colour.
class TScriptEdit : public QPlainTextEdit
{
public:
    // The gutter is created before the constructor body runs, which is fine because it only stores
    // the editor pointer and paints later.
    explicit TScriptEdit(QWidget* parent) : QPlainTextEdit(parent), FGutter(new TGutter(this))
    {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        // The document is the highlighter's parent and deletes it, so no pointer is kept.
        new TScriptHighlighter(document());
        connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateMargins(); });
        // A non-zero dy means the text was scrolled, and the gutter's pixels move by the same
        // amount. Otherwise only the strip beside the changed rectangle is repainted, which keeps
        // the numbers level with their lines.
        connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
            if (dy != 0)
                FGutter->scroll(0, dy);
            else
                FGutter->update(0, rect.y(), FGutter->width(), rect.height());
        });
        connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { HighlightLine(); });
        // Called once by hand, because the signals connected above have not yet fired for the
        // empty document.
        UpdateMargins();
        HighlightLine();
    }

    // Eight pixels of padding plus the width of the digits: with a digit 7 pixels wide and four
    // digits this gives 8 + 28 = 36.
    int GutterWidth() const { return 8 + fontMetrics().horizontalAdvance(u'9') * Digits(); }

    // Lives in the editor because the block geometry functions are protected members of
    // QPlainTextEdit. It starts at the first visible block and stops below the rectangle to be
    // painted, so the cost depends on the visible lines and not on the length of the script.
    void PaintGutter(QPaintEvent* event)
    {
        QPainter painter(FGutter);
        painter.fillRect(event->rect(), palette().color(QPalette::Button));
        painter.setPen(QColor(128, 128, 128));
        QTextBlock block = firstVisibleBlock();
        int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
        while (block.isValid() && top <= event->rect().bottom()) {
            const int bottom = top + qRound(blockBoundingRect(block).height());
            if (block.isVisible() && bottom >= event->rect().top()) {
                // Block numbers start at 0 and the lines shown at 1, so block 6 appears as "0007".
                const QString number =
                    QString::number(block.blockNumber() + 1).rightJustified(Digits(), u'0');
                painter.drawText(0, top, FGutter->width() - 4, fontMetrics().height(), Qt::AlignRight,
                                 number);
            }
            block = block.next();
            top = bottom;
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QPlainTextEdit::resizeEvent(event);
        const QRect area = contentsRect();
        // The gutter is a child of the editor and no layout places it, so it is fitted here into
        // the left margin that UpdateMargins reserves.
        FGutter->setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
    }

private:
    class TGutter : public QWidget
    {
    public:
        explicit TGutter(TScriptEdit* editor) : QWidget(editor), FEditor(editor) {}
        QSize sizeHint() const override { return {FEditor->GutterWidth(), 0}; }

    protected:
        void paintEvent(QPaintEvent* event) override { FEditor->PaintGutter(event); }

    private:
        TScriptEdit* FEditor;
    };

    int Digits() const { return std::max(4, int(QString::number(blockCount()).size())); }
    void UpdateMargins() { setViewportMargins(GutterWidth(), 0, 0, 0); }
    void HighlightLine()
    {
        QTextEdit::ExtraSelection line;
        line.format.setBackground(palette().color(QPalette::Button));
        line.format.setProperty(QTextFormat::FullWidthSelection, true);
        line.cursor = textCursor();
        // The full-width property fills the caret's line when the cursor has no selection; with
        // the user's selection left in, the selected text would be coloured too.
        // setExtraSelections replaces the earlier list, so the previous line loses its colour.
        line.cursor.clearSelection();
        setExtraSelections({line});
    }

    TGutter* FGutter;
};

TBorlexButton* PanelButton(QWidget* parent, QLayout* layout, const QString& name,
                           QStyle::StandardPixmap picture)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setIcon(BorlexStandardIcon(parent->style(), picture));
    layout->addWidget(button);
    return button;
}

} // namespace TMethEditSignAndSymbDetail

TMethEditSignAndSymb::TMethEditSignAndSymb(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMethEditSignAndSymbDetail;
    setMinimumSize(300, 300);
    auto* layout = new QVBoxLayout(this);
    FCaptionPanel = new TBorlexLabel(this);
    FCaptionPanel->setObjectName(u"CaptionPanel"_s);
    FCaptionPanel->setFrameShape(QFrame::Panel);
    FCaptionPanel->setFrameShadow(QFrame::Raised);
    layout->addWidget(FCaptionPanel);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* editorArea = new QWidget(splitter);
    auto* editorLayout = new QVBoxLayout(editorArea);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    FLBScript = new TBorlexLabel(editorArea);
    editorLayout->addWidget(FLBScript);
    FEditMemo = new TScriptEdit(editorArea);
    FEditMemo->setObjectName(u"EditMemo"_s);
    editorLayout->addWidget(FEditMemo);
    auto* panel = new QWidget(splitter);
    panel->setMinimumWidth(150);
    panel->resize(170, panel->height());
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    FSignBox = new TSignBox(panel);
    FSignBox->setObjectName(u"SignBox"_s);
    FSignBox->setMinimumHeight(220);
    FSignBox->SetColRowCnt(1, 5);
    FSignBox->SetSgnColor(true);
    panelLayout->addWidget(FSignBox, 1);
    FBtnPreview = PanelButton(panel, panelLayout, u"BtnPreview"_s, QStyle::SP_FileDialogContentsView);
    FBtnCreate = PanelButton(panel, panelLayout, u"BtnCreate"_s, QStyle::SP_DialogApplyButton);
    FBtnSave = PanelButton(panel, panelLayout, u"BtnSave"_s, QStyle::SP_DialogSaveButton);
    FBtnHelp = PanelButton(panel, panelLayout, u"BtnHelp"_s, QStyle::SP_DialogHelpButton);
    splitter->addWidget(editorArea);
    splitter->addWidget(panel);
    // Index 0 is the editor and index 1 the button panel, so extra width goes to the editor.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    layout->addWidget(splitter, 1);
    connect(FBtnPreview, &QPushButton::clicked, this, [this] { Preview(); });
    // F4 alone: with Ctrl held it is the key of the window, not of the preview.
    auto* previewKey = new QShortcut(QKeySequence(Qt::Key_F4), this);
    // The key works only while the focus is in this form or one of its children, so F4 stays free
    // elsewhere.
    previewKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previewKey, &QShortcut::activated, this, [this] { Preview(); });
    connect(FBtnCreate, &QPushButton::clicked, this, [this] { Create(); });
    connect(FBtnSave, &QPushButton::clicked, this, [this] { Save(true); });
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    FSignBox->OnSgnDblClick = [this] { SignBoxDblClick(FSignBox->SgnIndex()); };
    connect(FEditMemo->document(), &QTextDocument::modificationChanged, this, [this] { SetControlStatus(); });
}

// Run again by LoadWOMClass and ClearMethod, because the caption shows the current script file, or
// the general title when there is none.
void TMethEditSignAndSymb::CreateHintsAndTags()
{
    using namespace TMethEditSignAndSymbDetail;
    setWindowTitle(LocalizedString(2556) + u'/' + LocalizedString(2557));
    FLBScript->SetCaption(LocalizedString(2292));
    FBtnPreview->setText(LocalizedString(2280) + u" <F4>"_s);
    FBtnPreview->setToolTip(LocalizedString(TextHintPreview));
    FBtnCreate->setText(LocalizedString(TextCreate));
    FBtnCreate->setToolTip(LocalizedString(TextHintCreate));
    FBtnSave->setText(LocalizedString(1374));
    FBtnSave->setToolTip(LocalizedString(TextHintSave));
    FBtnHelp->setText(LocalizedString(3005));
    FBtnHelp->setToolTip(LocalizedString(TextHintHelp));
    const QString file = ScriptFileName();
    FCaptionPanel->SetCaption(u"  "_s +
                              (file.isEmpty() ? LocalizedString(2556) + u'/' + LocalizedString(2557) : file));
}

// Viewing and previewing need only a loaded script, while typing, Create and Save also need system
// editing. The disabled buttons are not the only guard: Preview, Create and Save test their
// conditions themselves.
void TMethEditSignAndSymb::SetControlStatus()
{
    const bool loaded = TheSig || TheSym;
    const bool edit = loaded && TWOMSY_System::EditMode();
    FEditMemo->setReadOnly(!edit);
    FEditMemo->setEnabled(loaded);
    FBtnCreate->setEnabled(edit);
    FBtnSave->setEnabled(edit);
    FBtnPreview->setEnabled(loaded);
    FSignBox->setEnabled(loaded);
}

// Both pointers are set anew on each call, so an object of another kind also clears the earlier
// choice.
bool TMethEditSignAndSymb::AcceptWOMClass()
{
    TheSig = dynamic_cast<TWOMSY_Sign*>(WOMClass());
    TheSym = dynamic_cast<TWOMSY_Symbol*>(WOMClass());
    return TheSig || TheSym;
}

QString TMethEditSignAndSymb::ScriptFileName() const
{
    return TheSig ? TheSig->PhysFileName : TheSym ? TheSym->PhysFileName : QString();
}

// With neither pointer set the answer is FillPatterns, which lets ResetSignBox work after
// ClearMethod has dropped both.
TSignScriptKind TMethEditSignAndSymb::Kind() const
{
    return TheSym ? TSignScriptKind::Symbols : TSignScriptKind::FillPatterns;
}

QString TMethEditSignAndSymb::Descriptor() const
{
    return TheSig ? TheSig->SgnDesc : TheSym ? TheSym->SymDesc : QString();
}

void TMethEditSignAndSymb::LoadWOMClass()
{
    QStringList lines;
    try {
        // Read before the editor is touched. If reading fails, both pointers are dropped so that
        // the controls are disabled and Save cannot write the old text to the new file; the
        // exception then goes on to the caller.
        lines = SignScript_ReadFile(ScriptFileName());
    } catch (...) {
        TheSig = nullptr;
        TheSym = nullptr;
        CreateHintsAndTags();
        SetControlStatus();
        throw;
    }
    FEditMemo->setPlainText(lines.join(u'\n'));
    // The text equals the file at this point; a set flag would make CanChangeNode ask about
    // changes nobody made.
    FEditMemo->document()->setModified(false);
    MoveCaretToLine(1);
    FEditMemo->setFocus();
    // Shows the built-in library first, so that a script that fails to compile or yields no
    // entries does not leave the previous script's patterns in the box.
    ResetSignBox();
    CreateHintsAndTags();
    SetControlStatus();
    int32_t line = 0;
    try {
        if (CompileToPreview(lines, line) > 0)
            ShowLibrary(QString::fromUtf16(TMethEditSignAndSymbDetail::PreviewLibrary));
    } catch (const EBorlexError&) {
        // A script that does not compile still opens; the preview reports it on request.
        MoveCaretToLine(1);
    }
}

int TMethEditSignAndSymb::CaretLine() const
{
    return FEditMemo->textCursor().blockNumber() + 1;
}

void TMethEditSignAndSymb::MoveCaretToLine(int line)
{
    QTextCursor cursor(FEditMemo->document()->findBlockByNumber(std::max(0, line - 1)));
    FEditMemo->setTextCursor(cursor);
    FEditMemo->centerCursor();
}

void TMethEditSignAndSymb::ResetSignBox()
{
    ShowLibrary(QString::fromUtf16(TMethEditSignAndSymbDetail::BuiltInLibrary));
}

void TMethEditSignAndSymb::ShowLibrary(const QString& descriptor)
{
    // Remembered before the table is switched and set again afterwards, so a repeated preview
    // returns to the same position.
    const int32_t selected = FSignBox->SgnIndex();
    if (Kind() == TSignScriptKind::FillPatterns) {
        FSignBox->SetSgnStyle(sbsVector);
        FSignBox->SetSignTable(descriptor);
    } else {
        FSignBox->SetSgnStyle(sbsSymbol);
        FSignBox->SetSymbTable(descriptor);
    }
    FSignBox->SetSgnIndex(selected);
}

// Returns the number of compiled entries. A compile error leaves as an exception, and the callers
// pass in line to learn the position. Without a registry the library is discarded but the count is
// still returned.
qsizetype TMethEditSignAndSymb::CompileToPreview(const QStringList& lines, int32_t& line)
{
    const QString preview = QString::fromUtf16(TMethEditSignAndSymbDetail::PreviewLibrary);
    if (Kind() == TSignScriptKind::FillPatterns) {
        std::unique_ptr<TWClass_SignLib> library = SignScript_CompileSigns(lines, line);
        // Taken before the library is moved into the registry, as the pointer is empty afterwards.
        const qsizetype count = library->SignCount();
        if (TSGN_SgnReg* registry = SignRegistry())
            registry->RefreshSignLib(preview, std::move(library));
        return count;
    }
    std::unique_ptr<TWClass_SymbolLib> library = SignScript_CompileSymbols(lines, line);
    const qsizetype count = library->SymbolCount();
    if (TSGN_SymReg* registry = SymbolRegistry())
        registry->RefreshSymbolLib(preview, std::move(library));
    return count;
}

// Returns false only for a reported EBorlexError; a script without entries counts as success and
// shows the built-in library. Other exceptions pass through to the caller.
bool TMethEditSignAndSymb::CompilePreview()
{
    int32_t line = 0;
    try {
        if (CompileToPreview(FEditMemo->toPlainText().split(u'\n'), line) > 0)
            ShowLibrary(QString::fromUtf16(TMethEditSignAndSymbDetail::PreviewLibrary));
        else
            ResetSignBox();
        return true;
    } catch (const EBorlexError& error) {
        // The caret is moved before the error is shown, so the faulty line is already in view
        // behind the message.
        MoveCaretToLine(line);
        ResetSignBox();
        ApplicationShowException(error);
        return false;
    }
}

bool TMethEditSignAndSymb::Preview()
{
    if (!TheSig && !TheSym)
        return false;
    return CompilePreview();
}

bool TMethEditSignAndSymb::Create()
{
    using namespace TMethEditSignAndSymbDetail;
    if ((!TheSig && !TheSym) || !TWOMSY_System::EditMode())
        return false;
    // Unsaved text is offered for saving first: Cancel or a failed save ends here, while No goes
    // on and builds the library from the editor text, leaving the script file as it was. The
    // preview then catches compile errors, with the caret on their line, before a library file is
    // written.
    if (!CanChangeNode(true) || !CompilePreview())
        return false;
    const QString descriptor = Descriptor();
    const bool fill = Kind() == TSignScriptKind::FillPatterns;
    QString fileName;
    try {
        const QString folder = SignLibraryFolder();
        // The descriptor is the script's file name; it never leads out of the library folder.
        Ext_SafeJoinFileName(folder, descriptor);
        fileName = Ext_SystemLibraryFilePath(folder, descriptor + (fill ? u".SGN"_s : u".SYM"_s));
        const QStringList lines = FEditMemo->toPlainText().split(u'\n');
        int32_t line = 0;
        // Written first and loaded after: a file that cannot be written leaves the loaded library.
        if (fill) {
            // Compiled a second time because CompileToPreview gave its library away to the
            // registry. This one is saved first and handed over after that; without a registry
            // only the file is written.
            std::unique_ptr<TWClass_SignLib> library = SignScript_CompileSigns(lines, line);
            library->SetDescriptor(descriptor);
            library->SaveBorlexClassToFile(fileName);
            if (TSGN_SgnReg* registry = SignRegistry()) {
                registry->RefreshSignLib(descriptor, std::move(library));
                registry->ReadSignList();
            }
        } else {
            std::unique_ptr<TWClass_SymbolLib> library = SignScript_CompileSymbols(lines, line);
            library->SetDescriptor(descriptor);
            library->SaveBorlexClassToFile(fileName);
            if (TSGN_SymReg* registry = SymbolRegistry()) {
                registry->RefreshSymbolLib(descriptor, std::move(library));
                registry->ReadSymbList();
            }
        }
    } catch (const std::exception& error) {
        ApplicationShowException(error);
        return false;
    }
    // The box changes from the preview entry to the library registered under its own descriptor.
    ShowLibrary(descriptor);
    MessageBoxResFmt(fill ? TextSignFileCreated : TextSymbolFileCreated, {TWVariant(fileName)}, TextCreate,
                     mtInformation);
    return true;
}

bool TMethEditSignAndSymb::Save(bool withMessage)
{
    if ((!TheSig && !TheSym) || !TWOMSY_System::EditMode())
        return false;
    const QString file = ScriptFileName();
    try {
        // The split keeps an empty last entry for a text ending in a newline: "a", "b" and a final
        // newline give three lines. LoadWOMClass joins with the same character.
        SignScript_WriteFile(file, FEditMemo->toPlainText().split(u'\n'));
    } catch (const std::exception& error) {
        ApplicationShowException(error);
        return false;
    }
    // Cleared only after the file is written, so after a failed save the text still counts as
    // changed.
    FEditMemo->document()->setModified(false);
    if (withMessage)
        MessageBoxResFmt(1736, {TWVariant(file)}, 2428, mtInformation);
    return true;
}

// Goes from an entry in the box to its header in the script. The position in the box is not the
// number used in the script, so the registry translates it for the table now shown; a missing
// registry gives -1 and nothing happens. The header is looked up in the current editor text, and
// without a match the caret stays where it is.
void TMethEditSignAndSymb::SignBoxDblClick(int index)
{
    const bool fill = Kind() == TSignScriptKind::FillPatterns;
    const TSGN_SgnReg* signs = SignRegistry();
    const TSGN_SymReg* symbols = SymbolRegistry();
    const int32_t number =
        fill ? (signs ? signs->GetSignNumberByIndex(FSignBox->SignTable(), index) : -1)
             : (symbols ? symbols->GetSymbolNumberByIndex(FSignBox->SymbTable(), index) : -1);
    if (number < 0)
        return;
    const int line = SignScript_HeaderLine(FEditMemo->toPlainText().split(u'\n'), number);
    if (line > 0) {
        MoveCaretToLine(line);
        FEditMemo->setFocus();
    }
}

// Returns true when the caller may go on. With showMessage false, changed text is refused without
// a question. Yes returns the result of Save, so a failed save holds the caller back. No returns
// true and leaves the text marked as changed, and Cancel returns false.
bool TMethEditSignAndSymb::CanChangeNode(bool showMessage)
{
    if ((!TheSig && !TheSym) || !FEditMemo->document()->isModified())
        return true;
    if (!showMessage)
        return false;
    BringMeToFront();
    FEditMemo->setFocus();
    const int answer = MessageDialogRes(1685, 1929, {mbYes, mbNo, mbCancel}, mbYes, mtConfirmation);
    // Saves without the success message, so the answer is not followed by a second dialog.
    if (answer == mrYes)
        return Save(false);
    return answer == mrNo;
}

void TMethEditSignAndSymb::ClearMethod()
{
    // Dropped first, because the calls below depend on them: the caption falls back to the general
    // title and the sign box to fill patterns.
    TheSig = nullptr;
    TheSym = nullptr;
    FEditMemo->clear();
    FEditMemo->document()->setModified(false);
    ResetSignBox();
    CreateHintsAndTags();
    TBorlexMethodForm::ClearMethod();
}
