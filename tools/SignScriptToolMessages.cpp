#include "SignScriptToolMessages.h"

#include "foundation/errors/EBorlexError.h"

using namespace Qt::StringLiterals;

namespace SignScriptToolMessagesDetail {

struct TMessage
{
    uint16_t Number;
    const char16_t* Text;
};

constexpr TMessage Messages[] = {
    {1615, u"double symbol number"},
    {1616, u"double fill number"},
    {1618, u"invalid parameter (a value out of range, a drawing outside its box, a sign without "
           u"commands or a number above 32767)"},
    {1619, u"incorrect fill definition (type, box size or part)"},
    {1620, u"too few values"},
    {1621, u"incorrect symbol definition (unknown command)"},
};

} // namespace SignScriptToolMessagesDetail

QString SignScriptToolMessage(const QString& source, const QStringList& lines, int32_t line,
                              const std::exception& error)
{
    const auto* borlex = dynamic_cast<const EBorlexError*>(&error);
    QString message = QString::fromLocal8Bit(error.what());
    for (const auto& known : SignScriptToolMessagesDetail::Messages) {
        if (borlex && borlex->WDError() == known.Number)
            message = u"error %1: %2"_s.arg(known.Number).arg(QString::fromUtf16(known.Text));
    }
    QString text = source + u':' + QString::number(line) + u": "_s + message;
    if (line >= 1 && line <= lines.size())
        text += u": \""_s + lines.at(line - 1) + u'"';
    return text;
}
