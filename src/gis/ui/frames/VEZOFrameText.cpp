/*
 * Carries parameter texts between CR LF storage and a memo that breaks lines with LF alone,
 * converting in both directions.
 */
#include "gis/ui/frames/VEZOFrameText.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "gui/TBorlexMemo.h"

#include <QLayout>

using namespace Qt::StringLiterals;

namespace VEZOFrameText {

TBorlexMemo* ConfigMemo(QWidget* parent, QLayout* layout, const QString& name,
                        std::function<void(const QString& text)> onChanged)
{
    auto* memo = new TBorlexMemo(parent);
    memo->setObjectName(name);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    if (layout)
        layout->addWidget(memo);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, onChanged = std::move(onChanged)] {
        ApplicationRunGuarded([&] {
            QString text = memo->toPlainText();
            text.replace(u"\n"_s, u"\r\n"_s);
            onChanged(text);
        });
    });
    return memo;
}

void ShowInMemo(TBorlexMemo* memo, const QString& text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    // Must follow the CR LF step: otherwise a pair would turn into two line breaks.
    shown.replace(u'\r', u'\n');
    // Setting an equal text again would fire textChanged, and so onChanged, and send the cursor to
    // the start.
    if (memo->toPlainText() != shown)
        memo->setPlainText(shown);
}

} // namespace VEZOFrameText
