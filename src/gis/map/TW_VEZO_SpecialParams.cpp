/*
 * Stores the parameter text and offers free functions that read and extend its name=value lines,
 * one at a time and without keeping a parsed form.
 */
#include "gis/map/TW_VEZO_SpecialParams.h"

#include "foundation/model/TW_Property.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_SpecialParams, TW_Borlex)

void TWClass_VEZO_SpecialParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropParamString);
}

QString VEZOParamValue(const QString& text, const QString& name)
{
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype eq = line.indexOf(u'=');
        // The first match wins. An equals sign at position 0 has no name and is skipped; only the
        // name is trimmed, so "A = x=1" yields " x=1" for "a".
        if (eq > 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

double VEZOParamNumber(const QString& text, const QString& name)
{
    bool ok = false;
    const double value = VEZOParamValue(text, name).trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

void VEZOAddParam(QString& text, const QString& name, const QString& value)
{
    // The break goes before the new line, so the text never gains a trailing one.
    if (!text.isEmpty())
        text += u"\r\n"_s;
    text += name + u'=' + value;
}

QString VEZOParamNumberText(double value)
{
    return QString::number(value, 'g', 12);
}
