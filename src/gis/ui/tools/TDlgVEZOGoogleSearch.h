#pragma once

#include "gui/TBorlexToolDlg.h"

#include <QPoint>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TVEZOGoogleSearch;
class TW_GisViewer;

// The address search of the map window: a free text asked of the geocoding service; the map's
// viewer moves to the first result's viewport.
class TDlgVEZOGoogleSearch : public TBorlexToolDlg
{
public:
    explicit TDlgVEZOGoogleSearch(QWidget* parent = nullptr);
    ~TDlgVEZOGoogleSearch() override;

    // Remembers the viewer when none is set yet and moves the top-left corner to the point.
    void SetupEdits(TW_GisViewer* viewer, const QPoint& position);
    TVEZOGoogleSearch& Search() const { return *FSearch; }
    // Shown inside the online help: a sample street address in the field.
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    QLabel* LB_Search = nullptr;
    QLineEdit* Edit_Search = nullptr;
    QPushButton* BtnOk = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RunSearch();
    void ShowState();

    std::unique_ptr<TVEZOGoogleSearch> FSearch;
};
