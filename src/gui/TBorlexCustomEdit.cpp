/*
 * Passes text, size and position changes of a line edit on to a notifier, which the edit owns and
 * makes on the first call of Notify; until then the handlers skip it.
 */
#include "gui/TBorlexCustomEdit.h"

#include "gui/TBorlexEditNotify.h"

TBorlexCustomEdit::TBorlexCustomEdit(QWidget* parent) : QLineEdit(parent)
{
    // The image follows the text before any handler of the form sees the change.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (FNotify)
            FNotify->DoChange(text);
    });
}

// Defined where the notifier type is complete, as the unique_ptr needs it for deletion.
TBorlexCustomEdit::~TBorlexCustomEdit() = default;

TBorlexEditNotify* TBorlexCustomEdit::Notify()
{
    if (!FNotify)
        FNotify = std::make_unique<TBorlexEditNotify>(this);
    return FNotify.get();
}

bool TBorlexCustomEdit::IsEmpty() const
{
    return text().trimmed().isEmpty();
}

void TBorlexCustomEdit::resizeEvent(QResizeEvent* event)
{
    if (FNotify)
        FNotify->DoResize();
    QLineEdit::resizeEvent(event);
}

void TBorlexCustomEdit::moveEvent(QMoveEvent* event)
{
    if (FNotify)
        FNotify->DoResize();
    QLineEdit::moveEvent(event);
}
