/*
 * Searches all descendants of the window for buttons and reports those whose text says nothing and
 * that lack a tooltip or a picture. Text is tested first, after marks and blanks are stripped from
 * it, so a button with a real word never has its tooltip or icon looked at.
 */
#include "ButtonHintCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ButtonHintCheckDetail {

// The text with what only marks a button (accelerators, dots, blanks) taken out.
QString SayingText(QString text)
{
    text.remove(u'&');
    text.remove(u'.');
    text.remove(QChar(0x2026));
    return text.trimmed();
}

QString NameOf(const QWidget& button)
{
    // The climb starts at the button itself. A nameless QToolButton inside an edit named "depth"
    // is listed as "QToolButton in depth"; with no named parent at all the class name stands
    // alone.
    for (const QWidget* widget = &button; widget; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty())
            return widget == &button ? widget->objectName()
                                     : QString::fromLatin1(button.metaObject()->className()) + u" in "_s +
                                           widget->objectName();
    }
    return QString::fromLatin1(button.metaObject()->className());
}

} // namespace ButtonHintCheckDetail

QStringList ButtonsThatSayNothing(const QWidget& window)
{
    using namespace ButtonHintCheckDetail;
    QStringList found;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
            continue;
        // Qt's own parts of other controls: the corner of a grid's headers, the scroll arrows of
        // a tab row.
        if (button->inherits("QTableCornerButton") || qobject_cast<const QTabBar*>(button->parentWidget()))
            continue;
        // isVisibleTo tells whether the button would show if the window did, so the window need
        // not be on screen.
        if (!button->isVisibleTo(&window) || !SayingText(button->text()).isEmpty())
            continue;
        QStringList missing;
        if (button->toolTip().trimmed().isEmpty())
            missing.append(u"tooltip"_s);
        if (button->icon().isNull())
            missing.append(u"picture"_s);
        if (!missing.isEmpty())
            found.append(NameOf(*button) + u": no "_s + missing.join(u", no "_s));
    }
    return found;
}
