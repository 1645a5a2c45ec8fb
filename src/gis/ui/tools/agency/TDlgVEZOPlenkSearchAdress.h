#pragma once

#include "gis/ui/tools/TVEZOMapToolDlg.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QStringList>

#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTemporaryFile;
class TBorlexButton;
class TW_GisViewer;

// The agency's address search: the streets of the portal matching the typed name, then the
// addresses of the street double-clicked; the address double-clicked becomes the centre of the map
// at 1:5000, where the map window marks it while the window shows. Each answer is kept in a
// temporary file (owner-only) until the next answer of its list or the window goes.
class TDlgVEZOPlenkSearchAdress : public TVEZOMapToolDlg
{
public:
    explicit TDlgVEZOPlenkSearchAdress(QWidget* parent = nullptr);
    ~TDlgVEZOPlenkSearchAdress() override;

    // Remembers the viewer (not owned) and moves the top-left corner to the point.
    void SetupEdits(TW_GisViewer* viewer, const QPoint& position);
    // An address was chosen since the window last showed.
    bool HasAdressResult() const { return FHasAdressResult; }
    // The chosen address in map coordinates.
    QPointF ResultMarkerPoint() const { return FResultMarkerPoint; }

    // The street list of the typed name; nothing while the name is empty.
    void SearchStreets();
    // The address list of the street in the row.
    void ShowAdresses(int streetRow);
    // The map goes to the address in the row.
    void ChooseAdress(int adressRow);

    QLineEdit* ED_Street = nullptr;
    TBorlexButton* btn_Search = nullptr;
    QTableWidget* Grid_Streets = nullptr;
    QTableWidget* Grid_Adr = nullptr;

    // The map went to a new address (the owner paints the marker).
    std::function<void()> OnMoved;

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // GETs the address, keeps the answer in the file and shows its rows, read through the
    // stylesheet, in the grid.
    void Fetch(const QString& url, const QString& xmlToDSFileName, std::unique_ptr<QTemporaryFile>& file,
               QList<QStringList>& rows, QTableWidget* grid);
    // All four stylesheets of the settings must exist (3692 with the name of a missing one).
    void CheckStylesheets() const;

    TW_GisViewer* FGIS = nullptr;
    bool FHasAdressResult = false;
    QPointF FResultMarkerPoint;
    std::unique_ptr<QTemporaryFile> FXMLFileName_Streets;
    std::unique_ptr<QTemporaryFile> FXMLFileName_Adress;
    QList<QStringList> FStreets;
    QList<QStringList> FAdresses;
};
