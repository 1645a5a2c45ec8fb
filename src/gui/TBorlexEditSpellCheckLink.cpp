/*
 * Lays a thin strip over the bottom of a line edit and draws spelling marks on it. Text and focus
 * changes lead to Run, which passes the text to the handler in FChecker; paintEvent then draws the
 * elements FChecker holds. SetSpellCheckHandler looks for the strip among the edit's direct
 * children and reuses it, so repeated calls add no second one.
 */
#include "gui/TBorlexEditSpellCheckLink.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace TBorlexEditSpellCheckLinkDetail {

constexpr int StripHeight = 3;

} // namespace TBorlexEditSpellCheckLinkDetail

TBorlexEditSpellCheckLink::TBorlexEditSpellCheckLink(QLineEdit* edit, QWidget* editor)
    : QWidget(edit), FEdit(edit), FEditor(editor)
{
    // The strip covers part of the edit, so clicks on it must pass through to the edit.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this] { Run(FEdit->cursorPosition()); });
    PlaceStrip();
    show();
}

void TBorlexEditSpellCheckLink::SetHandler(TOnSpellCheck handler)
{
    FHandler = std::move(handler);
    // Without a handler the checker is dropped, and the repaint below then finds no marks to draw.
    if (FHandler)
        Run(0);
    else
        FChecker.reset();
    update();
}

void TBorlexEditSpellCheckLink::Run(int cursorPosition)
{
    if (!FHandler)
        return;
    // The checker is reused between runs, so the marks of the previous text must go before the
    // handler is called.
    if (FChecker)
        FChecker->SpellElements.clear();
    else
        FChecker = std::make_unique<TBorlexEditSpellChecker>();
    FChecker->Content = FEdit->text();
    FChecker->CursorPos = cursorPosition;
    FHandler(FEditor, *FChecker);
    update();
}

bool TBorlexEditSpellCheckLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEdit) {
        // Focus changes run the check with position 0; a text change passes the real cursor
        // position.
        if (event->type() == QEvent::Resize)
            PlaceStrip();
        else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            Run(0);
    }
    return QWidget::eventFilter(watched, event);
}

void TBorlexEditSpellCheckLink::PlaceStrip()
{
    using namespace TBorlexEditSpellCheckLinkDetail;
    // In an edit 24 pixels high the strip starts at y 20 and leaves one pixel free beneath it.
    setGeometry(0, FEdit->height() - StripHeight - 1, FEdit->width(), StripHeight);
}

void TBorlexEditSpellCheckLink::paintEvent(QPaintEvent* /*event*/)
{
    if (!FChecker || FChecker->SpellElements.empty())
        return;
    QPainter painter(this);
    painter.setFont(FEdit->font());
    // The line edit's text starts 2 pixels inside its contents and text margins.
    const int left = FEdit->contentsRect().left() + FEdit->textMargins().left() + 2;
    FChecker->DrawSpellElements(painter, QRect(left, 0, width() - left, height()));
}

void InsertTextAtCursor(QLineEdit* edit, const QString& text, int length)
{
    // The position must be read before setText, which moves the cursor to the end. With "bc"
    // selected in "abcd", inserting "X" at position 1 gives "aXd", and length 1 puts the cursor at
    // 2.
    const int position = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    QString content = edit->text();
    if (edit->hasSelectedText())
        content.remove(position, edit->selectedText().size());
    content.insert(position, text);
    edit->setText(content);
    edit->deselect();
    edit->setCursorPosition(position + length);
    // setText clears the modified flag, so it is set again for the inserted text.
    edit->setModified(true);
}

TBorlexEditSpellCheckLink* SpellCheckLinkOf(const QLineEdit* edit)
{
    return edit ? edit->findChild<TBorlexEditSpellCheckLink*>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

void SetSpellCheckHandler(QLineEdit* edit, QWidget* editor, bool enable, const TOnSpellCheck& handler)
{
    if (!edit)
        return;
    TBorlexEditSpellCheckLink* link = SpellCheckLinkOf(edit);
    if (!link) {
        // With no link yet there is nothing to switch off, so none is created.
        if (!enable || !handler)
            return;
        link = new TBorlexEditSpellCheckLink(edit, editor);
    }
    link->SetHandler(enable ? handler : TOnSpellCheck());
}
