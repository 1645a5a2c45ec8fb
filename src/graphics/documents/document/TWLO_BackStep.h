#pragma once

#include <QByteArray>
#include <QString>

// One undo step: the whole document as stored (always with the graphic identifier) and the name
// the undo menu shows.
struct TWLO_BackStep
{
    QByteArray TheStream;
    QString StepName;
};
