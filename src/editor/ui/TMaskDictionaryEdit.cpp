#include "editor/ui/TMaskDictionaryEdit.h"

#include "foundation/model/TBorlexEditSpellChecker.h"
#include "gui/TBorlexButtonEdit.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

TMaskDictionaryEdit::TMaskDictionaryEdit(bool withButton, QWidget* parent) : QWidget(parent)
{
    FEditor = new QPlainTextEdit(this);
    FEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    FEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEditor->setTabChangesFocus(true);
    FEditor->document()->setDocumentMargin(1);
    FEditor->installEventFilter(this);
    setFocusProxy(FEditor);
    if (withButton) {
        FButton = new QToolButton(this);
        FButton->setObjectName(QStringLiteral("CodeSearchButton"));
        FButton->setIcon(TBorlexButtonEdit::CodeSearchIcon());
        FButton->setToolTip(TBorlexButtonEdit::CodeSearchHint());
        FButton->setFocusPolicy(Qt::NoFocus);
        connect(FButton, &QToolButton::clicked, this, [this] {
            if (OnButtonClick)
                OnButtonClick();
        });
    }
    connect(FEditor, &QPlainTextEdit::textChanged, this, [this] {
        LimitLength();
        RunSpellCheck(FEditor->textCursor().position());
    });
}

TMaskDictionaryEdit::~TMaskDictionaryEdit() = default;

QString TMaskDictionaryEdit::Text() const
{
    return FEditor->toPlainText();
}

void TMaskDictionaryEdit::SetText(const QString& text)
{
    QString line = text;
    line.replace(u'\n', u' ');
    if (line != FEditor->toPlainText())
        FEditor->setPlainText(line);
}

int TMaskDictionaryEdit::SelStart() const
{
    return FEditor->textCursor().selectionStart();
}

int TMaskDictionaryEdit::SelLength() const
{
    const QTextCursor cursor = FEditor->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TMaskDictionaryEdit::Select(int start, int length)
{
    QTextCursor cursor = FEditor->textCursor();
    const int size = static_cast<int>(Text().size());
    start = std::clamp(start, 0, size);
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + length, start, size), QTextCursor::KeepAnchor);
    FEditor->setTextCursor(cursor);
}

void TMaskDictionaryEdit::SetReadOnly(bool readOnly)
{
    FEditor->setReadOnly(readOnly);
    if (FButton)
        FButton->setEnabled(!readOnly);
}

void TMaskDictionaryEdit::SetSpellCheckHandler(const TOnSpellCheck& handler)
{
    FSpellCheck = handler;
    if (!FSpellCheck) {
        FChecker.reset();
        FEditor->setExtraSelections({});
        return;
    }
    RunSpellCheck(FEditor->textCursor().position());
}

void TMaskDictionaryEdit::RunSpellCheck(int cursorPosition)
{
    if (!FSpellCheck)
        return;
    if (!FChecker)
        FChecker = std::make_unique<TBorlexEditSpellChecker>();
    FChecker->Content = Text();
    FChecker->CursorPos = cursorPosition;
    FChecker->SpellElements.clear();
    FSpellCheck(this, *FChecker);
    QList<QTextEdit::ExtraSelection> marks;
    for (const TSpellElement& element : FChecker->SpellElements) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(FEditor->document());
        mark.cursor.setPosition(std::min<int>(static_cast<int>(element.ErrorPosition), Text().size()));
        mark.cursor.setPosition(
            std::min<int>(static_cast<int>(element.ErrorPosition + element.ErrorString.size()),
                          Text().size()),
            QTextCursor::KeepAnchor);
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.format.setUnderlineColor(
            element.ErrorType == TSpellErrorType::mispct_Error ? QColor(Qt::red) : QColor(0, 128, 128));
        marks.append(mark);
    }
    FEditor->setExtraSelections(marks);
}

void TMaskDictionaryEdit::LimitLength()
{
    if (FLimiting || FMaxLength <= 0 || Text().size() <= FMaxLength)
        return;
    FLimiting = true;
    const int position = FEditor->textCursor().position();
    FEditor->setPlainText(Text().left(FMaxLength));
    Select(std::min(position, FMaxLength), 0);
    FLimiting = false;
}

bool TMaskDictionaryEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEditor) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier && FButton &&
                FButton->isEnabled()) {
                if (OnButtonClick)
                    OnButtonClick();
                return true;
            }
            // One line: Enter belongs to the owner.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                event->ignore();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            RunSpellCheck(0);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMaskDictionaryEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int buttonWidth = FButton ? height() : 0;
    FEditor->setGeometry(0, 0, width() - buttonWidth, height());
    if (FButton)
        FButton->setGeometry(width() - buttonWidth, 0, buttonWidth, height());
}
