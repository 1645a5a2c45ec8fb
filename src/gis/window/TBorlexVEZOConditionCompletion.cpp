/*
 * Loads a layer's field names and value previews once on connecting, then answers from that copy
 * which values fit the comparison just typed before the caret.
 */
#include "gis/window/TBorlexVEZOConditionCompletion.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

void TBorlexVEZOConditionCompletion::ConnectLayer(const TWClass_VEZO_LayerElementarVector* layer)
{
    FLayer = layer;
    FFieldNames.clear();
    FValues.clear();
    if (!layer)
        return;
    layer->GetFieldNames(FFieldNames);
    for (const QString& name : std::as_const(FFieldNames)) {
        const TGisField* field = layer->GetFieldInfo(name);
        if (!field)
            break;
        QStringList values;
        layer->GetFieldValues(name, QString(), false, MaxValues, true, values, nullptr);
        for (QString& value : values) {
            // Quotes inside texts and dates are doubled, so O'Neill becomes 'O''Neill'; a float
            // 1,5 becomes 1.5. Other types stay as delivered.
            if (field->Type == TGisFieldType::String || field->Type == TGisFieldType::Date)
                value = u'\'' + QString(value).replace(u'\'', u"''"_s) + u'\'';
            else if (field->Type == TGisFieldType::Float)
                value.replace(u',', u'.');
        }
        values.sort();
        FValues[name.toUpper()] = values;
    }
}

std::optional<QStringList> TBorlexVEZOConditionCompletion::ValuesBefore(const QString& textBeforeCaret) const
{
    if (!FLayer)
        return std::nullopt;
    // The operator must be the last character. "T.NAME =" gives T.NAME, prefix included, while
    // ">=" directly before the caret matches at "=" alone, leaving an empty name and so no list.
    static const QRegularExpression comparison(u"(?i)(\\w*\\.){0,}\\w*\\s*[=><]$"_s);
    const QRegularExpressionMatch match = comparison.match(textBeforeCaret);
    if (!match.hasMatch())
        return std::nullopt;
    const QString name = match.captured(0).chopped(1).trimmed();
    if (name.isEmpty() || !FLayer->HasField(name))
        return std::nullopt;
    const auto found = FValues.find(name.toUpper());
    if (found == FValues.end())
        return std::nullopt;
    return found->second;
}
