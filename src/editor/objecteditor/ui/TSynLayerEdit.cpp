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

// The numbers at the left of every line.
class TSynLayerEdit::TGutter : public QWidget
{
public:
    explicit TGutter(TSynLayerEdit& editor) : QWidget(&editor), FEditor(editor) {}
    QSize sizeHint() const override { return QSize(FEditor.GutterWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* event) override { FEditor.PaintGutter(event); }

private:
    TSynLayerEdit& FEditor;
};

// Numbers, identifiers, symbols and quoted strings in the colours of the controller.
class TSynLayerEdit::THighlighter : public QSyntaxHighlighter
{
public:
    THighlighter(TSynLayerEdit& editor, QTextDocument* document)
        : QSyntaxHighlighter(document), FEditor(editor)
    {
    }

protected:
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
        setFormat(0, static_cast<int>(text.size()), format(colours.Text));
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

TSynLayerEdit::TSynLayerEdit(QWidget* owner, bool allowEdit) : QPlainTextEdit(owner)
{
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    FGutter = new TGutter(*this);
    FPopup = new QMenu(this);
    QAction* fontItem = FPopup->addAction(LocalizedString(1022));
    fontItem->setObjectName(QStringLiteral("PopCmdFont"));
    connect(fontItem, &QAction::triggered, this, [this] {
        if (ExecuteLayerEditFontDialog(FPopup->pos(), this))
            ApplyFontSettings();
    });
    FController = std::make_unique<TLayerTextEditorController>(this, allowEdit);
    FHighlighter = new THighlighter(*this, document());
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            FGutter->scroll(0, dy);
        else
            FGutter->update(0, rect.y(), FGutter->width(), rect.height());
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { FController->EditorStatusChange(); });
    ApplyFontSettings();
    UpdateGutterWidth();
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
    if (FHighlighter)
        FHighlighter->rehighlight();
}

void TSynLayerEdit::ApplyFontSettings()
{
    // The stored names are those of another platform; both are fixed-pitch fonts.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    font.setPointSize(LayerEditorFontSettings().Size > 0 ? LayerEditorFontSettings().Size : 10);
    font.setBold(LayerEditorFontSettings().Bold);
    setFont(font);
    AppearanceChanged();
    UpdateGutterWidth();
}

int TSynLayerEdit::GutterWidth() const
{
    const int digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
    return 6 + fontMetrics().horizontalAdvance(u'9') * std::max(digits, 2);
}

void TSynLayerEdit::UpdateGutterWidth()
{
    setViewportMargins(GutterWidth(), 0, 0, 0);
    const QRect area = contentsRect();
    FGutter->setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
}

void TSynLayerEdit::PaintGutter(QPaintEvent* event)
{
    QPainter painter(FGutter);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(QColor(128, 128, 128));
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible())
            painter.drawText(0, top, FGutter->width() - 3, height, Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top += height;
    }
}

void TSynLayerEdit::keyPressEvent(QKeyEvent* event)
{
    if (FController->ProcessKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    FController->HandleKeyDown(event->key(), event->modifiers());
}

void TSynLayerEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    UpdateGutterWidth();
}

void TSynLayerEdit::contextMenuEvent(QContextMenuEvent* event)
{
    FPopup->popup(event->globalPos());
}
