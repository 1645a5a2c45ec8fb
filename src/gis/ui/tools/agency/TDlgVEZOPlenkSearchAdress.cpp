/*
 * Turns a typed street name into a map position in three user steps: SearchStreets fills the
 * street grid, a double click there fills the address grid, and a double click on an address moves
 * the viewer and sets the marker. Both lists come through Fetch, which downloads the answer, keeps
 * it in a temporary file and shows the rows read from it through a stylesheet. FStreets and
 * FAdresses hold the rows in the order of their grids, so a clicked row number is also the list
 * index. The stylesheet check and Fetch throw, hence the searching slots run inside
 * ApplicationRunGuarded.
 */
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchAdress.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/tools/agency/TVEZOPlenkAddressAnswer.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlgVEZOPlenkSearchAdressDetail {

constexpr uint16_t TextCaption = 11738;      // "Search address"
constexpr uint16_t TextPortalSuffix = 12640; // " (Quendel)"
constexpr uint16_t TextStreet = 12641;       // "Street"
constexpr uint16_t TextConnecting = 12642;   // the connection to the portal's street directory
constexpr uint16_t TextField = 12643;        // "Field %s"
constexpr uint16_t TextSearchHint = 12644;
constexpr uint16_t TextSearch = 3338; // "Search"
constexpr uint16_t TextFileMissing = 3692;
constexpr uint16_t TextSaveFailed = 5482;
constexpr double AdressScale = 5000;

// Sorting stays off, as is the default of QTableWidget: a sorted grid would no longer match the
// list that the clicked row number indexes.
QTableWidget* ReadOnlyGrid(QWidget* parent, const QString& name)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->setMinimumHeight(120);
    return grid;
}

// Rows may differ in length, so the longest one sets the column count. Rows of 3 and 5 fields give
// 5 columns numbered 1 to 5, and the last two cells of the shorter row stay without an item.
void ShowRows(QTableWidget* grid, const QList<QStringList>& rows)
{
    qsizetype columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, row.size());
    // clear() drops items and headers but keeps the grid's dimensions, so both counts are set
    // anew; an empty list brings them to 0.
    grid->clear();
    grid->setColumnCount(static_cast<int>(columns));
    grid->setRowCount(static_cast<int>(rows.size()));
    QStringList headers;
    for (qsizetype c = 0; c < columns; ++c)
        headers.append(LocalizedStringFmt(TextField, {TWVariant::FromString(QString::number(c + 1))}));
    grid->setHorizontalHeaderLabels(headers);
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            grid->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(rows[r][c]));
    if (!rows.isEmpty())
        grid->setCurrentCell(0, 0);
}

} // namespace TDlgVEZOPlenkSearchAdressDetail

TDlgVEZOPlenkSearchAdress::TDlgVEZOPlenkSearchAdress(QWidget* parent) : TVEZOMapToolDlg(parent)
{
    using namespace TDlgVEZOPlenkSearchAdressDetail;
    setObjectName(u"DlgVEZOPlenkSearchAdress"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s + LocalizedString(TextPortalSuffix));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    auto* label = new QLabel(LocalizedStringColon(TextStreet), this);
    ED_Street = new QLineEdit(this);
    ED_Street->setObjectName(u"ED_Street"_s);
    ED_Street->setMinimumWidth(220);
    label->setBuddy(ED_Street);
    btn_Search = new TBorlexButton(this);
    btn_Search->setObjectName(u"btn_Search"_s);
    btn_Search->setText(LocalizedString(TextSearch));
    btn_Search->setToolTip(LocalizedString(TextSearchHint));
    btn_Search->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Search));
    // Keeps the dialog from pressing this button on Enter by itself; Enter in the street field is
    // handled by eventFilter.
    btn_Search->setAutoDefault(false);
    // Disabled to match the field, which starts empty; the textChanged handler below keeps the two
    // in step.
    btn_Search->setEnabled(false);
    line->addWidget(label);
    line->addWidget(ED_Street, 1);
    line->addWidget(btn_Search);
    layout->addLayout(line);
    Grid_Streets = ReadOnlyGrid(this, u"Grid_Streets"_s);
    Grid_Adr = ReadOnlyGrid(this, u"Grid_Adr"_s);
    layout->addWidget(Grid_Streets, 1);
    layout->addWidget(Grid_Adr, 1);
    connect(ED_Street, &QLineEdit::textChanged, this,
            [this](const QString& text) { btn_Search->setEnabled(!text.isEmpty()); });
    connect(btn_Search, &QAbstractButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { SearchStreets(); }); });
    connect(Grid_Streets, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { ApplicationRunGuarded([this, row] { ShowAdresses(row); }); });
    connect(Grid_Adr, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { ApplicationRunGuarded([this, row] { ChooseAdress(row); }); });
    ED_Street->installEventFilter(this);
}

TDlgVEZOPlenkSearchAdress::~TDlgVEZOPlenkSearchAdress() = default;

void TDlgVEZOPlenkSearchAdress::SetupEdits(TW_GisViewer* viewer, const QPoint& position)
{
    FGIS = viewer;
    move(position);
}

// Stops at the first name that is empty or has no file, so one name is reported even when several
// are missing. Both searches call it before they clear or request anything, so a refusal leaves
// the grids as they were.
void TDlgVEZOPlenkSearchAdress::CheckStylesheets() const
{
    const auto& settings = BorlexConfig()->ConfigSpecialFunctions()->PlenkSettings();
    for (const QString& name : {settings.XTR_XmlToDS_Streets, settings.XTR_DSToXML_Streets,
                                settings.XTR_XmlToDS_Adress, settings.XTR_DSToXML_Adress})
        if (name.isEmpty() || !QFile::exists(name))
            throw EBorlexError::CreateResFmt(TDlgVEZOPlenkSearchAdressDetail::TextFileMissing, {name});
}

// file, rows and grid must belong to the same list, since they are emptied and refilled together.
void TDlgVEZOPlenkSearchAdress::Fetch(const QString& url, const QString& xmlToDSFileName,
                                      std::unique_ptr<QTemporaryFile>& file, QList<QStringList>& rows,
                                      QTableWidget* grid)
{
    using namespace TDlgVEZOPlenkSearchAdressDetail;
    // Loaded before the request, so an exception here costs no download and leaves the old list
    // standing.
    const std::unique_ptr<TBorlexXslStylesheet> sheet =
        TVEZOPlenkAddressAnswer::LoadStylesheet(xmlToDSFileName);
    QByteArray answer;
    // A failed request ends here quietly; the rows and the file passed in stay as they are.
    if (!GlobalHTTPClient().Get(TextConnecting, url, answer))
        return;
    // The list goes with its old answer first, so that a failure below shows no stale rows.
    file.reset();
    rows.clear();
    TDlgVEZOPlenkSearchAdressDetail::ShowRows(grid, rows);
    auto saved = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/borlex_XXXXXX.xml"_s);
    // write() may only fill the buffer, so flush() is needed to learn whether the bytes really
    // reached the file.
    if (!saved->open() || saved->write(answer) != answer.size() || !saved->flush())
        throw EBorlexError::CreateResFmt(TextSaveFailed, {saved->fileName()});
    saved->seek(0);
    // Reads at most one byte past the limit: a longer answer arrives with MaxParseBytes + 1 bytes
    // and so still counts as too long, instead of being cut to a length that fits.
    const QByteArray stored = saved->read(TBorlexXmlDocument::MaxParseBytes + 1);
    // The file is handed over before the rows are read, so the answer is kept even when reading it
    // throws; the list is then empty.
    file = std::move(saved);
    rows = TVEZOPlenkAddressAnswer::Rows(stored, *sheet);
    ShowRows(grid, rows);
}

void TDlgVEZOPlenkSearchAdress::SearchStreets()
{
    const QString street = ED_Street->text();
    if (street.isEmpty())
        return;
    CheckStylesheets();
    const auto& settings = BorlexConfig()->ConfigSpecialFunctions()->PlenkSettings();
    // The old addresses belong to a street of the previous list. They go before the request, so
    // they are gone even when it fails and the street grid keeps its rows.
    FAdresses.clear();
    FXMLFileName_Adress.reset();
    TDlgVEZOPlenkSearchAdressDetail::ShowRows(Grid_Adr, FAdresses);
    Fetch(settings.URL_Gavrel_Streets + u"?strname="_s +
              QString::fromLatin1(TVEZOPlenkAddressAnswer::QueryValue(street)),
          settings.XTR_XmlToDS_Streets, FXMLFileName_Streets, FStreets, Grid_Streets);
}

void TDlgVEZOPlenkSearchAdress::ShowAdresses(int streetRow)
{
    // Also catches a negative row, before the row is used as an index into FStreets.
    if (streetRow < 0 || streetRow >= FStreets.size())
        return;
    CheckStylesheets();
    const auto& settings = BorlexConfig()->ConfigSpecialFunctions()->PlenkSettings();
    const QString key =
        TVEZOPlenkAddressAnswer::Field(FStreets[streetRow], TVEZOPlenkAddressAnswer::FieldStreetKey);
    Fetch(settings.URL_Gavrel_AdressList + u"?strnr="_s +
              QString::fromLatin1(TVEZOPlenkAddressAnswer::QueryValue(key)),
          settings.XTR_XmlToDS_Adress, FXMLFileName_Adress, FAdresses, Grid_Adr);
}

void TDlgVEZOPlenkSearchAdress::ChooseAdress(int adressRow)
{
    if (!FGIS || adressRow < 0 || adressRow >= FAdresses.size())
        return;
    const QStringList& row = FAdresses[adressRow];
    bool xOK = false;
    bool yOK = false;
    const double x =
        TVEZOPlenkAddressAnswer::Field(row, TVEZOPlenkAddressAnswer::FieldX).trimmed().toDouble(&xOK);
    const double y =
        TVEZOPlenkAddressAnswer::Field(row, TVEZOPlenkAddressAnswer::FieldY).trimmed().toDouble(&yOK);
    // An address without its position has nowhere to go.
    if (!xOK || !yOK)
        return;
    FGIS->SetCenter(x, y);
    FGIS->SetScaleNumber(TDlgVEZOPlenkSearchAdressDetail::AdressScale);
    // Point and flag are set before NotifyChanged and OnMoved, so a repaint started by either
    // reads the new address.
    FResultMarkerPoint = QPointF(x, y);
    FHasAdressResult = true;
    FGIS->NotifyChanged();
    // Calling an empty std::function throws, so an owner that sets no handler is allowed for here.
    if (OnMoved)
        OnMoved();
}

void TDlgVEZOPlenkSearchAdress::hideEvent(QHideEvent* event)
{
    // The marker goes with the window; the owner repaints when it hears of the hiding.
    FHasAdressResult = false;
    // Comes after the flag is cleared, so whoever hears of the hiding from the base class already
    // reads HasAdressResult() as false. ResultMarkerPoint() keeps its last value.
    TVEZOMapToolDlg::hideEvent(event);
}

// Return is the main key, Enter the one on the number pad. True swallows the key, also when the
// field is empty and SearchStreets does nothing, so it reaches neither the edit nor the dialog.
bool TDlgVEZOPlenkSearchAdress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ED_Street && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ApplicationRunGuarded([this] { SearchStreets(); });
            return true;
        }
    }
    return TVEZOMapToolDlg::eventFilter(watched, event);
}
