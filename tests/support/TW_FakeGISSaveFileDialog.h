#pragma once

#include "gis/formats/TW_GisFormatHooks.h"

#include <QString>
#include <QStringList>

// The save dialog of the GIS exports for tests: records each question (filter and registry key)
// and answers with a fixed file name; an empty one cancels.
class TFakeGISSaveFileDialog : public IGISSaveFileDialog
{
public:
    bool Execute(const QString& filter, const QString& key, QString& fileName) const override
    {
        Asked.append(filter + u'|' + key);
        fileName = Answer;
        return !Answer.isEmpty();
    }
    mutable QStringList Asked;
    QString Answer;
};
