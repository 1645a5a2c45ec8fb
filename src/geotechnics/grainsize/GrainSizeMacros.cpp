#include "geotechnics/grainsize/GrainSizeMacros.h"

QString GrainReplaceMacros(const QString& text, const TGrainMacroValues& values)
{
    QString result = text;
    // Most texts hold no macro at all.
    if (!result.contains(QLatin1Char('$')))
        return result;
    for (const auto& [name, value] : values)
        result.replace(QLatin1Char('$') + name + QLatin1Char('$'), value, Qt::CaseInsensitive);
    return result;
}
