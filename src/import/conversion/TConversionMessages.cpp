#include "import/conversion/TConversionMessages.h"

#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

QString ConversionMessageText(const QString& original, const QString& errorMessage, const QString& errors,
                              const QString& plainTexts, const QString& actions)
{
    const QString lineBreak = u"\r\n"_s;
    const QString heading = LocalizedString(9108);
    QString text = LocalizedStringColon(9108) + lineBreak + QString(heading.size(), u'=') + lineBreak +
                   LocalizedStringColon(9109) + lineBreak + original;
    if (!errorMessage.isEmpty() || !errors.isEmpty()) {
        text += lineBreak + lineBreak + LocalizedStringColon(9110);
        if (!errorMessage.isEmpty())
            text += lineBreak + errorMessage;
        if (!errors.isEmpty())
            text += lineBreak + errors;
    }
    if (!plainTexts.isEmpty())
        text += lineBreak + lineBreak + LocalizedStringColon(9107) + lineBreak + plainTexts;
    if (!actions.isEmpty())
        text += lineBreak + lineBreak + LocalizedStringColon(9111) + lineBreak + actions;
    return text;
}
