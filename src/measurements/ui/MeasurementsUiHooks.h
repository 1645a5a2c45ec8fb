#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class TW_Borlex;

// The class-property dialog as the measurement settings' frames open it (it lies in the editor
// above them): the object edited in the dialog of the caption and size, centred on the point; true
// when confirmed (Cancel restores the object). The program installs the dialog at start-up; without
// it nothing opens and the answer is "cancelled".
using TMeasurementPropertiesDialogHook =
    std::function<bool(TW_Borlex* object, const QString& caption, const QSize& size, const QPoint& center)>;
TMeasurementPropertiesDialogHook SetMeasurementPropertiesDialogHook(TMeasurementPropertiesDialogHook hook);
bool ExecuteMeasurementPropertiesDialog(TW_Borlex* object, const QString& caption, const QSize& size,
                                        const QPoint& center);
