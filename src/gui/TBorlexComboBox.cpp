/*
 * Adds to a combo box the choice of an entry by its text or by the content of its last square
 * brackets, and an optional notifier that hears of text, size and position changes. The notifier
 * is made on the first call of Notify, and until then the handlers skip it. The numeric descriptor
 * methods only convert and pass on to the text ones.
 */
#include "gui/TBorlexComboBox.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexEditNotify.h"

TBorlexComboBox::TBorlexComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (FNotify)
            FNotify->DoChange(text);
    });
}

// Defaulted here because the unique_ptr needs the complete notifier type to delete it, and the
// header only declares that type.
TBorlexComboBox::~TBorlexComboBox() = default;

TBorlexEditNotify* TBorlexComboBox::Notify()
{
    if (!FNotify)
        FNotify = std::make_unique<TBorlexEditNotify>(this);
    return FNotify.get();
}

bool TBorlexComboBox::IsEmpty() const
{
    return currentText().trimmed().isEmpty();
}

void TBorlexComboBox::SetBorlexHelpText(const QString& value)
{
    addItem(value);
    setCurrentIndex(0);
}

bool TBorlexComboBox::SetTextExt(const QString& value, bool selectFirstWhenNotFound)
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(value, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(i);
            return true;
        }
    }
    // Dropping the selection first keeps a failed search without the fallback from leaving the old
    // entry selected.
    setCurrentIndex(-1);
    if (selectFirstWhenNotFound && count() > 0) {
        setCurrentIndex(0);
        return true;
    }
    return false;
}

QString TBorlexComboBox::SelectedDescriptor() const
{
    return Ext_LastBracketContent(currentText(), u'[', u']');
}

void TBorlexComboBox::SetSelectedDescriptor(const QString& descriptor)
{
    for (int i = 0; i < count(); ++i) {
        // The match is exact, case included: an entry ending in "[12]" is found by "12" but not by
        // "012".
        if (Ext_LastBracketContent(itemText(i), u'[', u']') == descriptor) {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
}

int TBorlexComboBox::SelectedNumericDescriptor() const
{
    return Ext_StrToIntOrZero(SelectedDescriptor());
}

void TBorlexComboBox::SetSelectedNumericDescriptor(int descriptor)
{
    SetSelectedDescriptor(QString::number(descriptor));
}

void TBorlexComboBox::resizeEvent(QResizeEvent* event)
{
    if (FNotify)
        FNotify->DoResize();
    QComboBox::resizeEvent(event);
}

void TBorlexComboBox::moveEvent(QMoveEvent* event)
{
    if (FNotify)
        FNotify->DoResize();
    QComboBox::moveEvent(event);
}
