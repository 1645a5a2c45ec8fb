/*
 * Edits an SQL condition in a memo with coloured text and two pop-up lists, one of field names and
 * one of field values. The key presses of the memo pass through eventFilter, which opens the field
 * list on Ctrl+Space, steers an open list and starts a timer after a character that calls for
 * values. When the timer fires, OpenValueList asks FCompletion for values that suit the text
 * before the caret. Insert puts the chosen entry into the memo. ConnectLayer supplies the layer
 * behind both the completion and the field colours.
 */
#include "gis/ui/window/TBorlexVEZOConditionPanel.h"

#include "foundation/resources/LocalizedString.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr uint16_t TextDataFields = 1119;
constexpr uint16_t TextCtrlPlus = 2936;
constexpr uint16_t TextSpace = 8977;
constexpr uint16_t TextPress = 11528;
constexpr uint16_t TextViewListOfFields = 11529;
constexpr uint16_t TextOccurringFieldValues = 11530;

constexpr int ListWidth = 262;
constexpr int ValueDelayMs = 500;

} // namespace

// SQL colours: numbers magenta, strings in the hot-light colour, the layer's field names dark green.
class TBorlexVEZOConditionPanel::THighlighter : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;
    // Names are kept in upper case and looked up in upper case, so the spelling in the memo does
    // not matter. The text has to be coloured again because a change of names alone does not
    // trigger it.
    void SetFieldNames(const QStringList& names)
    {
        FNames.clear();
        for (const QString& name : names)
            FNames.insert(name.toUpper());
        rehighlight();
    }

protected:
    void highlightBlock(const QString& text) override
    {
        // Strings come first, so digits and names inside quotes are not coloured by themselves. A
        // doubled quote stays within its string ('it''s' is one token), and the optional closing
        // quote colours an unfinished string to the end of its line. Dotted names form one token,
        // as 12.5 does.
        static const QRegularExpression token(u"'(?:[^']|'')*'?|\\d+(?:\\.\\d+)?|(?:\\w+\\.)*\\w+"_s);
        QTextCharFormat number;
        number.setForeground(QColor(255, 0, 255));
        QTextCharFormat string;
        string.setForeground(QApplication::palette().color(QPalette::Link));
        QTextCharFormat field;
        field.setForeground(QColor(0, 128, 0));
        for (auto it = token.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString word = m.captured(0);
            // The first character tells which alternative matched; a word that is no field name,
            // such as AND, keeps the normal colour.
            if (word.startsWith(u'\''))
                setFormat(int(m.capturedStart()), int(m.capturedLength()), string);
            else if (word.front().isDigit())
                setFormat(int(m.capturedStart()), int(m.capturedLength()), number);
            else if (FNames.contains(word.toUpper()))
                setFormat(int(m.capturedStart()), int(m.capturedLength()), field);
        }
    }

private:
    QSet<QString> FNames;
};

TBorlexVEZOConditionPanel::TBorlexVEZOConditionPanel(QWidget* owner) : TBorlexPanel(owner)
{
    FMemo = new QPlainTextEdit(this);
    FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FMemo->setToolTip(LocalizedString(TextPress) + u' ' + LocalizedString(TextCtrlPlus) + LocalizedString(TextSpace) +
                      u' ' + LocalizedString(TextViewListOfFields));
    FMemo->installEventFilter(this);
    FHighlighter = new THighlighter(FMemo->document());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FMemo);
    FFieldFrame = MakeList(TextDataFields, FFieldItems);
    FValueFrame = MakeList(TextOccurringFieldValues, FValueItems);
    FValueTimer = new QTimer(this);
    // Single shot, so that one trigger character opens the list at most once.
    FValueTimer->setSingleShot(true);
    FValueTimer->setInterval(ValueDelayMs);
    connect(FValueTimer, &QTimer::timeout, this, [this] { OpenValueList(); });
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (OnConditionChange)
            OnConditionChange();
    });
}

TBorlexVEZOConditionPanel::~TBorlexVEZOConditionPanel() = default;

// Builds one hidden pop-up with a caption and a list; the list is handed back through items, the
// frame as the result.
QWidget* TBorlexVEZOConditionPanel::MakeList(uint16_t title, QListWidget*& items)
{
    // A tool window shown without taking the focus, so that typing goes on in the memo.
    auto* frame = new QFrame(this, Qt::ToolTip | Qt::FramelessWindowHint);
    frame->setAttribute(Qt::WA_ShowWithoutActivating);
    frame->setFixedWidth(ListWidth);
    QFont font(u"Tahoma"_s);
    frame->setFont(font);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* caption = new QLabel(LocalizedString(title) + u"..."_s, frame);
    caption->setAutoFillBackground(true);
    QPalette captionColours = caption->palette();
    captionColours.setColor(QPalette::Window, QColor(166, 202, 240));
    caption->setPalette(captionColours);
    layout->addWidget(caption);
    items = new QListWidget(frame);
    QPalette listColours = items->palette();
    listColours.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    items->setPalette(listColours);
    // Without a focus policy a click in the list leaves the keyboard with the memo, where
    // eventFilter handles the keys.
    items->setFocusPolicy(Qt::NoFocus);
    // The lambda gets a copy of the pointer, because items is a reference to the caller's
    // variable.
    QListWidget* list = items;
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { Insert(list); });
    layout->addWidget(items);
    frame->hide();
    return frame;
}

void TBorlexVEZOConditionPanel::SetupEdits(QWidget* parentPanel)
{
    setParent(parentPanel);
    if (parentPanel) {
        if (!parentPanel->layout()) {
            auto* layout = new QVBoxLayout(parentPanel);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        parentPanel->layout()->addWidget(this);
    }
    // Qt hides a widget when its parent is set, so it has to be shown again.
    show();
}

void TBorlexVEZOConditionPanel::ConnectLayer(const TWClass_VEZO_LayerElementarVector* layer)
{
    // An open list would still offer the entries of the previous layer.
    CloseLists();
    FCompletion.ConnectLayer(layer);
    FHighlighter->SetFieldNames(FCompletion.FieldNames());
}

QString TBorlexVEZOConditionPanel::ConditionText() const { return FMemo->toPlainText(); }

// Setting the text emits textChanged, so OnConditionChange also runs for text set by the program.
void TBorlexVEZOConditionPanel::SetConditionText(const QString& text) { FMemo->setPlainText(text); }

bool TBorlexVEZOConditionPanel::Disabled() const { return !FMemo->isEnabled(); }

void TBorlexVEZOConditionPanel::SetDisabled(bool disabled) { FMemo->setEnabled(!disabled); }

void TBorlexVEZOConditionPanel::ShowList(QWidget* frame, QListWidget* items, const QStringList& entries)
{
    // Closing comes before the test for entries, so an empty result also takes away the list that
    // was open. At most one list shows at a time, which eventFilter relies on.
    CloseLists();
    if (entries.isEmpty())
        return;
    items->clear();
    items->addItems(entries);
    // With the first row current, Enter takes it without an arrow key.
    items->setCurrentRow(0);
    const QRect caret = FMemo->cursorRect();
    // The caret rectangle is in viewport coordinates, so the viewport does the mapping and not the
    // memo.
    frame->move(FMemo->viewport()->mapToGlobal(caret.bottomLeft()));
    frame->show();
}

void TBorlexVEZOConditionPanel::OpenValueList()
{
    QTextCursor cursor = FMemo->textCursor();
    // Selects from the start of the caret's paragraph up to the caret, in a copy of the cursor, so
    // the selection in the memo does not change. Earlier paragraphs play no part in the proposal.
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    const std::optional<QStringList> values = FCompletion.ValuesBefore(cursor.selectedText());
    if (values)
        ShowList(FValueFrame, FValueItems, *values);
}

void TBorlexVEZOConditionPanel::Insert(QListWidget* items)
{
    const QListWidgetItem* item = items->currentItem();
    const QString text = item ? item->text() : QString();
    CloseLists();
    if (text.isEmpty())
        return;
    QTextCursor cursor = FMemo->textCursor();
    if (items == FFieldItems) {
        // The (qualified) name begun at the caret is completed, not doubled.
        const QString before = FMemo->toPlainText().left(cursor.position());
        // Walks back over letters, digits, underscores and dots to the start of the name. With
        // "Tab.Na" before the caret and TAB.NAME chosen, start is 0 and the six characters are
        // selected, so insertText replaces them. With nothing begun, start equals the caret and
        // the name is simply inserted.
        qsizetype start = before.size();
        while (start > 0 && (before[start - 1].isLetterOrNumber() || before[start - 1] == u'_' || before[start - 1] == u'.'))
            --start;
        if (text.startsWith(before.mid(start), Qt::CaseInsensitive))
            cursor.setPosition(int(start), QTextCursor::KeepAnchor);
    }
    cursor.insertText(text);
    FMemo->setTextCursor(cursor);
}

void TBorlexVEZOConditionPanel::CloseLists()
{
    FFieldFrame->hide();
    FValueFrame->hide();
}

bool TBorlexVEZOConditionPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FMemo || event->type() != QEvent::KeyPress)
        return TBorlexPanel::eventFilter(watched, event);
    auto& key = static_cast<QKeyEvent&>(*event);
    // The callback sees each key press first, including those that a list takes below.
    if (OnKeyDown)
        OnKeyDown(key);
    QListWidget* open = FFieldFrame->isVisible() ? FFieldItems : FValueFrame->isVisible() ? FValueItems : nullptr;
    if (open) {
        // Returning true keeps the key from the memo: the arrows move the row, held between the
        // first and last entry, and not the caret. Other keys go on to the code below.
        switch (key.key()) {
        case Qt::Key_Up:
            open->setCurrentRow(std::max(0, open->currentRow() - 1));
            return true;
        case Qt::Key_Down:
            open->setCurrentRow(std::min(open->count() - 1, open->currentRow() + 1));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            Insert(open);
            return true;
        case Qt::Key_Escape:
            CloseLists();
            return true;
        default:
            break;
        }
    }
    if (key.key() == Qt::Key_Space && key.modifiers() == Qt::ControlModifier) {
        if (FCompletion.Connected())
            ShowList(FFieldFrame, FFieldItems, FCompletion.FieldNames());
        // The key is taken even without a layer, so Ctrl+Space does not reach the memo.
        return true;
    }
    const QString typed = key.text();
    // Each key that gets this far cancels a pending value list. Keys without text, such as Shift,
    // leave an open list alone, while typed characters close it.
    FValueTimer->stop();
    if (!typed.isEmpty())
        CloseLists();
    // The key is passed on after the timer starts, so the memo already holds the trigger character
    // when OpenValueList reads the text 500 ms later.
    if (typed.size() == 1 && TBorlexVEZOConditionCompletion::IsValueTrigger(typed.front()))
        FValueTimer->start();
    return false;
}
