#pragma once

#include <QList>
#include <QString>

// One input value of a foundation analysis as the location object takes it: the general-data
// field it belongs to (empty when none) with its display text and unit, and, for a profile input,
// the profile's name, depths and numbers.
struct TTorvidProfileValue
{
    QString FieldName;
    QString DisplayText;
    QString Unit;
    bool ProfileInput = false;
    bool HasProfile = false;
    QString DisplayName;
    QList<double> Depths;
    QList<double> Numbers;
};
