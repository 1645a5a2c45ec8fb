#pragma once

#include <QDialog>
#include <QPoint>

class QCheckBox;
class QComboBox;

// The font of the layer text editors: name ("Courier New" or "FixedSys"), size 8 to 12 (not for
// "FixedSys") and bold. OK stores the choice into the shared settings.
class TDLG_BaseEdit_LayerEditFont : public QDialog
{
public:
    explicit TDLG_BaseEdit_LayerEditFont(QWidget* owner = nullptr);

    QComboBox* FontNames = nullptr;
    QComboBox* FontSizes = nullptr;
    QCheckBox* Bold = nullptr;

    // Writes the choice into the shared settings.
    void StoreSettings() const;

private:
    void UpdateSizeList();
};

// Shows the dialog with its top-left corner at the screen point; true on OK (the settings are
// stored then).
bool ExecuteLayerEditFontDialog(const QPoint& screenPoint, QWidget* owner = nullptr);
