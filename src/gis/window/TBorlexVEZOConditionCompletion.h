#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class TWClass_VEZO_LayerElementarVector;

// What the condition editor offers over a vector layer: its field names, and per field up to
// MaxValues distinct values written as a condition takes them (texts and dates quoted, decimal
// point), sorted. Without widgets, so that frames and tests share it.
class TBorlexVEZOConditionCompletion
{
public:
    static constexpr int MaxValues = 100;

    // Reads the layer's field names and value previews; none disconnects.
    void ConnectLayer(const TWClass_VEZO_LayerElementarVector* layer);
    bool Connected() const { return FLayer != nullptr; }
    const QStringList& FieldNames() const { return FFieldNames; }
    // The characters after which the value list opens by itself.
    static bool IsValueTrigger(QChar c) { return c == u'=' || c == u'>' || c == u'<'; }
    // The values of the field compared at the end of the text (a name, blanks, one of "=><");
    // none when no layer is connected or the word before the comparison is no field of the layer.
    std::optional<QStringList> ValuesBefore(const QString& textBeforeCaret) const;

private:
    const TWClass_VEZO_LayerElementarVector* FLayer = nullptr;
    QStringList FFieldNames;
    // Keyed by the field name in upper case, as the layer finds fields ignoring case.
    std::map<QString, QStringList> FValues;
};
