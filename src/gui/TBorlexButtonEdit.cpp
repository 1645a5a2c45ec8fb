/*
 * Adds a trailing action to the line edit and leads both ways of using it, the click and F2, to
 * OnButtonClick. The glyph decides icon and tooltip together, and SetButtonHint can replace the
 * tooltip afterwards. Handlers run inside ApplicationRunGuarded. Some keys and too small a height
 * are dealt with here before the base class sees them.
 */
#include "gui/TBorlexButtonEdit.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"

#include <QAction>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace TBorlexButtonEditDetail {

constexpr int MinimumHeight = 5;

// "Choose" and "Calculate the value".
constexpr uint16_t TextChoose = 10570;
constexpr uint16_t TextCalculate = 10571;

// F2 in the field works like a click on the button.
QString WithKey(const QString& hint)
{
    return hint + u" (F2)"_s;
}

} // namespace TBorlexButtonEditDetail

QIcon TBorlexButtonEdit::GlyphIcon(TBorlexButtonEditGlyph glyph)
{
    return BorlexListIcon(TBorlexPictureList::EditButtons, glyph);
}

QString TBorlexButtonEdit::GlyphHint(TBorlexButtonEditGlyph glyph)
{
    using namespace TBorlexButtonEditDetail;
    switch (glyph) {
    case btglyph_Dictionar:
        return CodeSearchHint();
    case btglyph_3Dots:
        return WithKey(LocalizedStringEllipsis(TextChoose));
    case btglyph_Calc:
        return WithKey(LocalizedString(TextCalculate));
    }
    return QString();
}

QIcon TBorlexButtonEdit::CodeSearchIcon()
{
    // A code list with the search badge.
    return GlyphIcon(btglyph_Dictionar);
}

QString TBorlexButtonEdit::CodeSearchHint()
{
    return TBorlexButtonEditDetail::WithKey(LocalizedString(1747));
}

void TBorlexButtonEdit::SetCodeSearchButton()
{
    SetButtonGlyph(btglyph_Dictionar);
    // SetButtonGlyph returns early when the glyph is already the dictionary, which is the default,
    // so a hint set by SetButtonHint would otherwise stay.
    FButton->setToolTip(CodeSearchHint());
}

void TBorlexButtonEdit::SetButtonHint(const QString& hint)
{
    FButton->setToolTip(TBorlexButtonEditDetail::WithKey(hint));
}

TBorlexButtonEdit::TBorlexButtonEdit(QWidget* parent) : TBorlexCustomEdit(parent)
{
    FButton = addAction(GlyphIcon(FButtonGlyph), QLineEdit::TrailingPosition);
    FButton->setToolTip(GlyphHint(FButtonGlyph));
    // What a button's handler raises is shown, never left to Qt.
    connect(FButton, &QAction::triggered, this, [this] {
        // OnButtonClick is looked up at each click, so it may be set or changed after
        // construction; while empty, a click does nothing.
        if (OnButtonClick)
            ApplicationRunGuarded([this] { OnButtonClick(FButton); });
    });
}

void TBorlexButtonEdit::SetButtonGlyph(TBorlexButtonEditGlyph glyph)
{
    if (glyph == FButtonGlyph)
        return;
    FButtonGlyph = glyph;
    FButton->setIcon(GlyphIcon(glyph));
    FButton->setToolTip(GlyphHint(glyph));
}

void TBorlexButtonEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The signal is sent here because the line edit's own handling is skipped, and with it the
        // validator check and editingFinished. Ignoring the event lets it travel on to the parent,
        // where a dialog can press its default button.
        Q_EMIT returnPressed();
        event->ignore();
        return;
    case Qt::Key_PageDown:
        // Accepted without effect, so the key does not reach the parent either.
        event->accept();
        return;
    case Qt::Key_F2:
        if (event->modifiers() == Qt::NoModifier) {
            if (OnButtonClick && isEnabled() && FButton->isEnabled())
                ApplicationRunGuarded([this] { OnButtonClick(this); });
            // F2 is used up even when no handler ran, so the parent does not act on it.
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    TBorlexCustomEdit::keyPressEvent(event);
}

void TBorlexButtonEdit::resizeEvent(QResizeEvent* event)
{
    if (height() < TBorlexButtonEditDetail::MinimumHeight) {
        // This resize brings an event of its own with the height 5, and that one reaches the base
        // class; the present event is dropped.
        resize(width(), TBorlexButtonEditDetail::MinimumHeight);
        return;
    }
    TBorlexCustomEdit::resizeEvent(event);
}
