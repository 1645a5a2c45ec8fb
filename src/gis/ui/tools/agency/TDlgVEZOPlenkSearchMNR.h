#pragma once

#include "gui/TBorlexToolDlg.h"

#include <QPoint>

class QComboBox;
class QLabel;
class QLineEdit;
class TWClass_VEZO_Map;

// "Search measurement point" of the agency menu: the numbers of the object-query layers that
// begin with the typed digits are proposed, and the point chosen is centred at 1:5000 and
// flashed. Modal; Escape closes.
class TDlgVEZOPlenkSearchMNR : public TBorlexToolDlg
{
public:
    explicit TDlgVEZOPlenkSearchMNR(QWidget* parent = nullptr);

    // Remembers the map, places the window with its right edge at the point and loads the field
    // name; 5047 when no object-query layer has the field.
    void SetupEdits(TWClass_VEZO_Map* map, const QPoint& position);
    // The text chosen or typed: 6067 when it is no integer, else the first point of that number.
    void Choose(const QString& text);

    QLineEdit* EDIT_MNR = nullptr;
    QComboBox* CB_MNR = nullptr;
    QLabel* LB_Options = nullptr;
    QWidget* PanelOptions = nullptr;
    QLineEdit* EDIT_MNRFieldname = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MNRChanged();
    void CheckField();

    TWClass_VEZO_Map* FBorlexMap = nullptr;
    QString FSearchStr;
    bool FInSetup = false;
    bool FInChange = false;
};
