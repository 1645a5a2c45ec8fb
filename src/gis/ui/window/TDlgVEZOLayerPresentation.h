#pragma once

#include "gis/kernel/TW_GisLayerParams.h"
#include "gui/TBorlexDlgForm.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TBorlexButton;
class TW_GisLayer;

// The presentation of one kernel layer: colour, size and style of its markers, lines and areas,
// the field of its labels, the scales it is shown between, and its whole parameter text. Every
// field writes into the text; OK gives the text to the layer (a line that does not parse keeps
// the dialog open with the layer unchanged).
class TDlgVEZOLayerPresentation : public TBorlexDlgForm
{
public:
    explicit TDlgVEZOLayerPresentation(TW_GisLayer& layer, QWidget* parent = nullptr);
    ~TDlgVEZOLayerPresentation() override;

    QLineEdit* EdMarkerColor = nullptr;
    QSpinBox* SpMarkerSize = nullptr;
    QComboBox* CbMarkerStyle = nullptr;
    QLineEdit* EdLineColor = nullptr;
    QSpinBox* SpLineWidth = nullptr;
    QComboBox* CbLineStyle = nullptr;
    QLineEdit* EdAreaColor = nullptr;
    QLineEdit* EdAreaOutlineColor = nullptr;
    QComboBox* CbAreaPattern = nullptr;
    QLineEdit* EdLabelField = nullptr;
    QLineEdit* EdMinScale = nullptr;
    QLineEdit* EdMaxScale = nullptr;
    QPlainTextEdit* MemoParams = nullptr;
    TBorlexButton* BTOK = nullptr;
    TBorlexButton* BTCancel = nullptr;

    void accept() override;

private:
    // The fields show the values of the text.
    void ShowValues();
    // The value of a field goes into the text under its key.
    void StoreValue(const QString& key, const QString& value);
    void ColorEdited(QLineEdit* edit, const QString& key);
    void ScaleEdited(QLineEdit* edit, const QString& key);

    TW_GisLayer& FLayer;
    TW_GisLayerParams FParams;
    bool FShowing = false;
};
