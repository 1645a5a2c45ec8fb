/*
 * Joins a plain text editor to a controller that works on its document, and colours the text token
 * by token. A key is offered to the controller first, goes to the base editor if it was not
 * consumed, and is then reported to the controller once more. Caret moves reach the controller
 * through the cursor signal. The shared font settings supply both the widget font and the weight
 * of the tokens, so applying them also recolours the text.
 */
#include "editor/objecteditor/ui/TSynLayerEdit.h"

#include "editor/objecteditor/ui/TDLG_BaseEdit_LayerEditFont.h"
#include "foundation/resources/LocalizedString.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>

// Numbers, identifiers, symbols and quoted strings in the colours of the controller.
class TSynLayerEdit::THighlighter : public QSyntaxHighlighter
{
public:
    THighlighter(TSynLayerEdit& editor, QTextDocument* document)
        : QSyntaxHighlighter(document), FEditor(editor)
    {
    }

protected:
    // Colours and weight are read again for each block, so a rehighlight is enough to show changed
    // settings.
    void highlightBlock(const QString& text) override
    {
        const TLayerTextEditorController::TTokenColours colours = FEditor.Controller().TokenColours();
        const bool bold = LayerEditorFontSettings().Bold;
        const auto format = [bold](const QColor& colour) {
            QTextCharFormat result;
            result.setForeground(colour);
            result.setFontWeight(bold ? QFont::Bold : QFont::Normal);
            return result;
        };
        // The whole block gets the text colour first; the tokens found below overwrite their own
        // ranges.
        setFormat(0, static_cast<int>(text.size()), format(colours.Text));
        // The order of the alternatives matters. Quoted text comes first so that digits inside it
        // stay part of the string, and its closing quote is optional, so an open string runs to
        // the end of the block. Numbers precede words because \w matches digits too: "12,5 AB"
        // gives the number 12,5 and the identifier AB, while "3a" splits into 3 and a.
        static const QRegularExpression tokens(
            QStringLiteral(R"(("[^"]*"?|'[^']*'?)|(\d+(?:[.,]\d+)?)|(\w+)|([^\w\s]))"));
        for (auto match = tokens.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch token = match.next();
            const QColor colour = token.capturedLength(1)   ? colours.String
                                  : token.capturedLength(2) ? colours.Number
                                  : token.capturedLength(3) ? colours.Identifier
                                                            : colours.Symbol;
            setFormat(static_cast<int>(token.capturedStart()), static_cast<int>(token.capturedLength()),
                      format(colour));
        }
    }

private:
    TSynLayerEdit& FEditor;
};

TSynLayerEdit::TSynLayerEdit(QWidget* owner, bool allowEdit) : TBorlexCodeEdit(owner)
{
    setFrameShape(QFrame::NoFrame);
    FPopup = new QMenu(this);
    QAction* fontItem = FPopup->addAction(LocalizedString(1022));
    fontItem->setObjectName(QStringLiteral("PopCmdFont"));
    connect(fontItem, &QAction::triggered, this, [this] {
        if (ExecuteLayerEditFontDialog(FPopup->pos(), this))
            ApplyFontSettings();
    });
    // Created before the highlighter, which reads its colours through Controller(). The font
    // settings come last because they trigger a rehighlight that needs both.
    FController = std::make_unique<TLayerTextEditorController>(this, allowEdit);
    FHighlighter = new THighlighter(*this, document());
    connect(this, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { FController->EditorStatusChange(); });
    ApplyFontSettings();
}

TSynLayerEdit::~TSynLayerEdit()
{
    // The controller listens to the document, which goes with the widget.
    FController.reset();
}

void TSynLayerEdit::SetTextCursor(const QTextCursor& cursor)
{
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TSynLayerEdit::ClipboardCommand(TClipBoardCommand command)
{
    switch (command) {
    case clpcm_Cut:
        cut();
        break;
    case clpcm_Copy:
        copy();
        break;
    case clpcm_Paste:
        paste();
        break;
    }
}

void TSynLayerEdit::AppearanceChanged()
{
    // Null until the constructor has created the highlighter; a call before that does nothing.
    if (FHighlighter)
        FHighlighter->rehighlight();
}

void TSynLayerEdit::ApplyFontSettings()
{
    // The stored names are those of another platform; both are fixed-pitch fonts.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    // A stored size of zero or less falls back to 10 points.
    font.setPointSize(LayerEditorFontSettings().Size > 0 ? LayerEditorFontSettings().Size : 10);
    font.setBold(LayerEditorFontSettings().Bold);
    setFont(font);
    AppearanceChanged();
    UpdateGutterWidth();
}

// A key consumed by ProcessKey never reaches the base editor. For the others HandleKeyDown runs
// after the base class, so it sees the text and caret as the key left them.
void TSynLayerEdit::keyPressEvent(QKeyEvent* event)
{
    if (FController->ProcessKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    TBorlexCodeEdit::keyPressEvent(event);
    FController->HandleKeyDown(event->key(), event->modifiers());
}

void TSynLayerEdit::contextMenuEvent(QContextMenuEvent* event)
{
    FPopup->popup(event->globalPos());
}
