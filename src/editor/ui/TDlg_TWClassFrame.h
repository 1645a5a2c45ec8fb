#pragma once

#include "gui/TBorlexToolDlg.h"

#include <QPoint>
#include <QString>

class TBorlexButton;
class TBorlexClassEditPanel;
class TBorlexPanel;
class TW_Borlex;

// The tool window that shows the property frames of one object (no tree) and stays on top of its
// owner; it edits the object live, without a copy.
class TDlg_TWClassFrame : public TBorlexToolDlg
{
public:
    explicit TDlg_TWClassFrame(QWidget* parent = nullptr);
    ~TDlg_TWClassFrame() override;

    // Prepares the window for the object; the owner then shows it. formWidth -1 keeps the size.
    void SetupEdits(TW_Borlex* propertyObject, const QString& caption, const QPoint& position,
                    bool showBottomPanel, TEW_PosType positionType, int formWidth, int formHeight);
    TBorlexClassEditPanel* ClassEditPanel() const { return FClassEditPanel; }
    TW_Borlex* WorkParams() const { return FWorkParams; }
    void accept() override;

    TBorlexPanel* BottomPanel = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
    TBorlexButton* ButtonHelp = nullptr;

private:
    TBorlexClassEditPanel* FClassEditPanel = nullptr;
    TW_Borlex* FWorkParams = nullptr;
};
