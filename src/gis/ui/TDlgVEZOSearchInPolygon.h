#pragma once

#include "gui/TBorlexToolDlg.h"

#include <QPoint>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class TBorlexButton;
class TVEZOSearchInPolygon;
class TW_MapCanvas;
class TWClass_VEZO_Map;

// The tool window of the map window that selects the objects of a query layer lying inside the
// polygons of a polygon layer, with a preview of the search area and the hits.
class TDlgVEZOSearchInPolygon : public TBorlexToolDlg
{
public:
    explicit TDlgVEZOSearchInPolygon(QWidget* parent = nullptr);
    ~TDlgVEZOSearchInPolygon() override;

    // Binds the map, places the window at the screen position and runs the preview.
    void SetupEdits(TWClass_VEZO_Map* map, const QPoint& position);
    // The map window tells of a new selection of the map; the preview follows while the window shows.
    void MapSelectionChanged();
    int32_t GetHelpID() const override { return 10745; }
    // Shown inside the online help: example lists, a condition and a buffer, no preview.
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    TVEZOSearchInPolygon& Search() const { return *FSearch; }

    QLabel* LBHelp = nullptr;
    // The customer's header shown instead of the help text with the agency network's special
    // function: logo, name and "Search...".
    QWidget* PNCustomer = nullptr;
    QLabel* LBCustomerLogo = nullptr;
    QLabel* LBCustomerName = nullptr;
    QLabel* LBCustomerSearch = nullptr;
    QComboBox* CBPolygonLayer = nullptr;
    QComboBox* CBQueryLayer = nullptr;
    QRadioButton* RBSelection = nullptr;
    QRadioButton* RBCondition = nullptr;
    QPlainTextEdit* MemoCondition = nullptr;
    TBorlexButton* BTRefresh = nullptr;
    QCheckBox* CBBuffer = nullptr;
    QSpinBox* SEBuffer = nullptr;
    QLabel* LBUnit = nullptr;
    QCheckBox* CBAutoRefresh = nullptr;
    TW_MapCanvas* Preview = nullptr;
    TBorlexButton* BTExecute = nullptr;
    TBorlexButton* BTHelp = nullptr;
    QLabel* LBStatusPicture = nullptr;
    QLabel* LBStatusText = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls into the search, and the enabling and status back.
    void TakeControls();
    void ShowState();
    void Changed();
    void RunSearch(bool select);
    void ShowHeader();

    std::unique_ptr<TVEZOSearchInPolygon> FSearch;
    bool FInSetup = false;
};
