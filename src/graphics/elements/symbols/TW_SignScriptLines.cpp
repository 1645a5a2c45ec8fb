/*
 * Checks script lines and reads numbers from them for the script compilers. Text that is no
 * integer quietly becomes 0, while garbage lines and sign numbers out of range throw.
 */
#include "graphics/elements/symbols/TW_SignScriptLines.h"

#include "foundation/errors/EBorlexError.h"

#include <algorithm>

void TSignScriptLine::Fail(uint16_t textNumber) const
{
    // ActLine is a reference, so the error names the line the counter stands at when it is thrown.
    throw EBorlexError::CreateResFmt(textNumber, {TWVariant(Text), TWVariant(ActLine)});
}

bool SignScriptLineCounts(const TSignScriptLine& line)
{
    if (line.Text.isEmpty() || line.Text.startsWith(u';'))
        return false;
    // A carriage return is below 32 too, so lines must arrive without their line ends.
    if (std::any_of(line.Text.begin(), line.Text.end(),
                    [](QChar c) { return c.unicode() < 32 && c != u'\t'; }))
        line.Fail(line.GarbageText);
    return true;
}

int32_t SignScriptInteger(const QString& text)
{
    bool ok = false;
    const int32_t value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

std::vector<int32_t> SignScriptValues(const QString& text)
{
    std::vector<int32_t> values;
    const qsizetype equals = text.indexOf(u'=');
    // Without "=" indexOf gives -1 and the whole text is read: "5,x,7" yields 5, 0, 7.
    const QStringView rest = QStringView(text).mid(equals + 1);
    for (const QStringView piece : rest.split(u',')) {
        bool ok = false;
        const int32_t value = piece.trimmed().toInt(&ok);
        values.push_back(ok ? value : 0);
    }
    return values;
}

void SignScriptCheckNumber(const TSignScriptLine& line, int32_t number)
{
    if (number < 0 || number > SignScriptHighestNumber)
        line.Fail(SignScriptTextInvalidParameter);
}
