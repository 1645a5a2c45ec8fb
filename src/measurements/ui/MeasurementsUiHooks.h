#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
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

// The macro editor on the macro property of the object (its parameters from the object's
// parameter tree), centred on the point and starting from the text; true with the edited text when
// confirmed. Without it nothing opens and the answer is "cancelled".
using TMeasurementMacroTextHook =
    std::function<bool(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& at, QString& macro)>;
TMeasurementMacroTextHook SetMeasurementMacroTextHook(TMeasurementMacroTextHook hook);
bool EditMeasurementMacroText(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& at,
                              QString& macro);

// One parameter of the measurement data type chosen in the macro editor: true with its field name.
// Without the editor nothing opens and the answer is "cancelled".
using TMeasurementParameterMacroHook =
    std::function<bool(TW_Borlex* dataType, const QString& caption, QString& fieldName, const QPoint& at)>;
TMeasurementParameterMacroHook SetMeasurementParameterMacroHook(TMeasurementParameterMacroHook hook);
bool SelectMeasurementParameterMacro(TW_Borlex* dataType, const QString& caption, QString& fieldName,
                                     const QPoint& at);
