/*
 * Searches the objects of one layer inside the polygons of another and previews the result, on top
 * of a TVEZOSearchInPolygon that holds the settings. Data goes round in a circle: SetupEdits
 * copies the settings into the controls, TakeControls copies them back, Run works on them and
 * ShowState shows the outcome. A changed control leads through Changed to RunSearch(false),
 * BTExecute to RunSearch(true). FInSetup blocks the path through Changed while code fills the
 * controls. Selection changes on the map enter through MapSelectionChanged and rerun the search
 * without selecting.
 */
#include "gis/ui/TDlgVEZOSearchInPolygon.h"

#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TVEZOSearchInPolygon.h"
#include "gis/ui/TW_MapCanvas.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOSearchInPolygonDetail {

constexpr uint16_t TextHelp = 10172;
constexpr uint16_t TextQueryLayer = 3835;
constexpr uint16_t TextPolygonLayer = 10174;
constexpr uint16_t TextSelection = 4891;
constexpr uint16_t TextCondition = 1948;
constexpr uint16_t TextBuffer = 10173;
constexpr uint16_t TextAutoRefresh = 10153;
constexpr uint16_t TextHelpButton = 2684;
constexpr uint16_t TextExecute = 10175;
constexpr uint16_t TextRefreshHint = 11422;  // "Update the preview with the condition"
constexpr uint16_t TextExecuteHint = 11423;  // "Select the objects of the Borlex layer inside the search area"
constexpr uint16_t TextHelpHint = 11424;     // "Show the help on this window"
constexpr uint16_t TextBoreholes = 3802;

TBorlexButton* Button(QWidget* parent, const QString& name, const QString& text, uint16_t hint, int glyph)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(LocalizedString(hint));
    button->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, glyph));
    button->setAutoDefault(false);
    return button;
}

// The match is exact and case-sensitive. A name that is not in the box gives -1, which leaves
// nothing chosen, and TakeControls then hands an empty name to FSearch.
void SelectText(QComboBox& box, const QString& text)
{
    box.setCurrentIndex(box.findText(text));
}

} // namespace TDlgVEZOSearchInPolygonDetail

TDlgVEZOSearchInPolygon::TDlgVEZOSearchInPolygon(QWidget* parent)
    : TBorlexToolDlg(parent), FSearch(std::make_unique<TVEZOSearchInPolygon>())
{
    using namespace TDlgVEZOSearchInPolygonDetail;
    setObjectName(u"DlgVEZOSearchInPolygon"_s);
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    LBHelp = new QLabel(LocalizedString(TextHelp), this);
    LBHelp->setObjectName(u"LBHelp"_s);
    LBHelp->setWordWrap(true);
    layout->addWidget(LBHelp);
    PNCustomer = new QWidget(this);
    PNCustomer->setObjectName(u"PNCustomer"_s);
    auto* customer = new QHBoxLayout(PNCustomer);
    customer->setContentsMargins(0, 0, 0, 0);
    LBCustomerLogo = new QLabel(PNCustomer);
    LBCustomerLogo->setObjectName(u"LBCustomerLogo"_s);
    auto* customerTexts = new QVBoxLayout;
    LBCustomerName = new QLabel(PNCustomer);
    LBCustomerName->setObjectName(u"LBCustomerName"_s);
    QFont nameFont = LBCustomerName->font();
    nameFont.setBold(true);
    LBCustomerName->setFont(nameFont);
    LBCustomerSearch = new QLabel(PNCustomer);
    LBCustomerSearch->setObjectName(u"LBCustomerSearch"_s);
    customerTexts->addWidget(LBCustomerName);
    customerTexts->addWidget(LBCustomerSearch);
    customer->addWidget(LBCustomerLogo);
    customer->addLayout(customerTexts, 1);
    layout->addWidget(PNCustomer);

    auto* grid = new QGridLayout;
    CBPolygonLayer = new QComboBox(this);
    CBPolygonLayer->setObjectName(u"CBPolygonLayer"_s);
    auto* polygonLabel = new QLabel(LocalizedStringColon(TextPolygonLayer), this);
    polygonLabel->setBuddy(CBPolygonLayer);
    grid->addWidget(polygonLabel, 0, 0);
    grid->addWidget(CBPolygonLayer, 0, 1, 1, 3);
    CBQueryLayer = new QComboBox(this);
    CBQueryLayer->setObjectName(u"CBQueryLayer"_s);
    auto* queryLabel = new QLabel(LocalizedStringColon(TextQueryLayer), this);
    queryLabel->setBuddy(CBQueryLayer);
    grid->addWidget(queryLabel, 1, 0);
    grid->addWidget(CBQueryLayer, 1, 1, 1, 3);
    RBSelection = new QRadioButton(LocalizedString(TextSelection), this);
    RBSelection->setObjectName(u"RBSelection"_s);
    RBCondition = new QRadioButton(LocalizedString(TextCondition), this);
    RBCondition->setObjectName(u"RBCondition"_s);
    grid->addWidget(RBSelection, 2, 0);
    grid->addWidget(RBCondition, 2, 1);
    MemoCondition = new QPlainTextEdit(this);
    MemoCondition->setObjectName(u"MemoCondition"_s);
    MemoCondition->setFixedHeight(60);
    MemoCondition->installEventFilter(this);
    grid->addWidget(MemoCondition, 3, 0, 1, 3);
    BTRefresh = Button(this, u"BTRefresh"_s, QString(), TextRefreshHint, GlyphI_Refresh);
    grid->addWidget(BTRefresh, 3, 3, Qt::AlignTop);
    CBBuffer = new QCheckBox(LocalizedString(TextBuffer), this);
    CBBuffer->setObjectName(u"CBBuffer"_s);
    SEBuffer = new QSpinBox(this);
    SEBuffer->setObjectName(u"SEBuffer"_s);
    // The spin box clamps what SetupEdits puts in: a stored 2000000 appears as 1000000, and the
    // next TakeControls writes the clamped value back.
    SEBuffer->setRange(0, 1000000);
    LBUnit = new QLabel(this);
    LBUnit->setObjectName(u"LBUnit"_s);
    grid->addWidget(CBBuffer, 4, 0);
    grid->addWidget(SEBuffer, 4, 1);
    grid->addWidget(LBUnit, 4, 2);
    CBAutoRefresh = new QCheckBox(LocalizedString(TextAutoRefresh), this);
    CBAutoRefresh->setObjectName(u"CBAutoRefresh"_s);
    grid->addWidget(CBAutoRefresh, 5, 0, 1, 4);
    layout->addLayout(grid);

    Preview = new TW_MapCanvas(this);
    Preview->setObjectName(u"Preview"_s);
    Preview->setMinimumSize(240, 180);
    // The canvas borrows a viewer owned by FSearch, so FSearch has to exist before the widgets are
    // built.
    Preview->SetViewer(&FSearch->PreviewViewer());
    layout->addWidget(Preview, 1);

    auto* buttons = new QHBoxLayout;
    BTHelp = Button(this, u"BTHelp"_s, LocalizedString(TextHelpButton), TextHelpHint, GlyphI_Help);
    buttons->addWidget(BTHelp);
    buttons->addStretch(1);
    BTExecute = Button(this, u"BTExecute"_s, LocalizedString(TextExecute), TextExecuteHint, GlyphI_OK);
    buttons->addWidget(BTExecute);
    layout->addLayout(buttons);
    auto* status = new QHBoxLayout;
    LBStatusPicture = new QLabel(this);
    LBStatusPicture->setObjectName(u"LBStatusPicture"_s);
    LBStatusPicture->setFixedSize(16, 16);
    LBStatusText = new QLabel(this);
    LBStatusText->setObjectName(u"LBStatusText"_s);
    status->addWidget(LBStatusPicture);
    status->addWidget(LBStatusText, 1);
    layout->addLayout(status);

    // One handler serves all these controls, as RunSearch reads every setting anyway.
    // MemoCondition is not connected: typing alone runs nothing, and its text is taken over at the
    // next RunSearch.
    const auto changed = [this] { ApplicationRunGuarded([this] { Changed(); }); };
    connect(CBPolygonLayer, &QComboBox::currentIndexChanged, this, changed);
    connect(CBQueryLayer, &QComboBox::currentIndexChanged, this, changed);
    // RBSelection alone is connected: the two radio buttons exclude each other, so a switch
    // between them toggles it either way, and connecting RBCondition too would run the search
    // twice.
    connect(RBSelection, &QRadioButton::toggled, this, changed);
    connect(CBBuffer, &QCheckBox::toggled, this, changed);
    connect(SEBuffer, &QSpinBox::valueChanged, this, changed);
    connect(CBAutoRefresh, &QCheckBox::toggled, this, changed);
    connect(BTRefresh, &QPushButton::clicked, this, changed);
    connect(BTExecute, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { RunSearch(true); }); });
    connect(BTHelp, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { CallHelp(); }); });
    resize(380, 560);
}

TDlgVEZOSearchInPolygon::~TDlgVEZOSearchInPolygon()
{
    // The base class deletes Preview as a child widget only after the member FSearch is gone, so
    // without this the canvas would hold a dangling viewer in between.
    Preview->SetViewer(nullptr);
}

void TDlgVEZOSearchInPolygon::SetupEdits(TWClass_VEZO_Map* map, const QPoint& position)
{
    using namespace TDlgVEZOSearchInPolygonDetail;
    // Clears the flag at scope exit, also after an exception; a flag left on would make Changed
    // ignore the controls from then on. It sets false and not the former value, so these scopes
    // must not be nested.
    struct TInSetup
    {
        bool& Flag;
        ~TInSetup() { Flag = false; }
    } inSetup{FInSetup};
    // From here the signals of clear, addItems and setChecked end in Changed without effect.
    // Otherwise the first of them would run TakeControls and overwrite the settings in FSearch
    // with half-filled controls before the lines below have read them.
    FInSetup = true;
    move(position);
    FSearch->Setup(map);
    CBPolygonLayer->clear();
    CBPolygonLayer->addItems(FSearch->PolygonLayerNames());
    CBQueryLayer->clear();
    CBQueryLayer->addItems(FSearch->QueryLayerNames());
    SelectText(*CBPolygonLayer, FSearch->PolygonLayer);
    SelectText(*CBQueryLayer, FSearch->QueryLayer);
    // Qt refuses to uncheck the checked button of an exclusive pair, so setChecked(false) may do
    // nothing; the setChecked(true) on the other button makes the switch.
    RBSelection->setChecked(FSearch->Input == TVEZOSearchInPolygon::sip_SelectedPolygons);
    RBCondition->setChecked(FSearch->Input == TVEZOSearchInPolygon::sip_Condition);
    MemoCondition->setPlainText(FSearch->Condition);
    CBBuffer->setChecked(FSearch->UseBuffer);
    SEBuffer->setValue(FSearch->Buffer);
    CBAutoRefresh->setChecked(FSearch->AutoRefresh);
    LBUnit->setText(FSearch->MapUnit());
    ShowHeader();
    ShowState();
}

void TDlgVEZOSearchInPolygon::ShowHeader()
{
    const bool customer = TVEZOSearchInPolygon::ShowCustomerHeader();
    LBHelp->setVisible(!customer);
    PNCustomer->setVisible(customer);
    if (!customer)
        return;
    // A null logo gives an empty pixmap and hides the label. Others are scaled to height 40 with
    // the ratio kept: 200 by 80 becomes 100 by 40.
    const QImage logo = TVEZOSearchInPolygon::CustomerLogo();
    LBCustomerLogo->setPixmap(logo.isNull() ? QPixmap()
                                            : QPixmap::fromImage(logo.scaledToHeight(40, Qt::SmoothTransformation)));
    LBCustomerLogo->setVisible(!logo.isNull());
    LBCustomerName->setText(TVEZOSearchInPolygon::CustomerName());
    LBCustomerSearch->setText(TVEZOSearchInPolygon::CustomerSearchText());
}

// Puts fixed sample values into the controls and ignores its parameter. No search runs: Changed is
// blocked, and TakeControls and ShowState just bring FSearch and the enabled states in line. The
// samples replace the settings in FSearch, not only what is displayed.
void TDlgVEZOSearchInPolygon::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    struct TInSetup
    {
        bool& Flag;
        ~TInSetup() { Flag = false; }
    } inSetup{FInSetup};
    FInSetup = true;
    CBPolygonLayer->clear();
    // The first item added to an empty box becomes current by itself, so TakeControls finds this
    // name without a selection call.
    CBPolygonLayer->addItem(u"Zones"_s);
    CBQueryLayer->clear();
    CBQueryLayer->addItem(LocalizedString(TDlgVEZOSearchInPolygonDetail::TextBoreholes));
    CBAutoRefresh->setChecked(false);
    RBCondition->setChecked(true);
    MemoCondition->setPlainText(u"AreaID = 51"_s);
    CBBuffer->setChecked(true);
    SEBuffer->setValue(25);
    TakeControls();
    ShowState();
}

// The reverse of the copying in SetupEdits; a new option needs a line in both. If neither radio
// button is checked, the selected polygons are the input.
void TDlgVEZOSearchInPolygon::TakeControls()
{
    FSearch->PolygonLayer = CBPolygonLayer->currentText();
    FSearch->QueryLayer = CBQueryLayer->currentText();
    FSearch->Input = RBCondition->isChecked() ? TVEZOSearchInPolygon::sip_Condition
                                              : TVEZOSearchInPolygon::sip_SelectedPolygons;
    FSearch->Condition = MemoCondition->toPlainText();
    FSearch->UseBuffer = CBBuffer->isChecked();
    FSearch->Buffer = SEBuffer->value();
    FSearch->AutoRefresh = CBAutoRefresh->isChecked();
}

// Reads FSearch and not the controls, so changed controls show their effect only after
// TakeControls. A picture number of 0 empties the label.
void TDlgVEZOSearchInPolygon::ShowState()
{
    MemoCondition->setEnabled(FSearch->ConditionEnabled());
    BTRefresh->setEnabled(FSearch->ConditionEnabled());
    BTRefresh->setVisible(FSearch->RefreshVisible());
    BTExecute->setEnabled(FSearch->CanExecute());
    LBStatusPicture->setPixmap(
        FSearch->StatusPicture() ? BorlexListPicture(TBorlexPictureList::Props, FSearch->StatusPicture(), QSize(16, 16), false)
                                 : QPixmap());
    LBStatusText->setText(FSearch->StatusText());
}

void TDlgVEZOSearchInPolygon::Changed()
{
    if (FInSetup)
        return;
    RunSearch(false);
}

// The helper showAfter is created before Run, so its destructor refreshes the buttons and the
// status text on success and also when Run throws; the exception then goes on to the
// ApplicationRunGuarded around the call.
void TDlgVEZOSearchInPolygon::RunSearch(bool select)
{
    TakeControls();
    struct TShowAfter
    {
        TDlgVEZOSearchInPolygon& Dialog;
        ~TShowAfter() { Dialog.ShowState(); }
    } showAfter{*this};
    FSearch->Run(select);
}

// A hidden window ignores the map. The InSearch test drops selection changes that arrive while a
// search is running, so a search cannot set off another one inside itself.
void TDlgVEZOSearchInPolygon::MapSelectionChanged()
{
    if (isVisible() && !FSearch->InSearch())
        ApplicationRunGuarded([this] { RunSearch(false); });
}

bool TDlgVEZOSearchInPolygon::eventFilter(QObject* watched, QEvent* event)
{
    // Return in the condition runs the preview; Shift+Return breaks the line.
    if (watched == MemoCondition && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The numeric keypad sends Key_Enter, hence both keys. Returning true below swallows the
        // key, so the memo gets no line break.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            ApplicationRunGuarded([this] { RunSearch(false); });
            return true;
        }
    }
    return TBorlexToolDlg::eventFilter(watched, event);
}

// Hides the window and skips the base class for these keys, so the controls and FSearch keep their
// contents.
void TDlgVEZOSearchInPolygon::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::ControlModifier))) {
        hide();
        return;
    }
    TBorlexToolDlg::keyPressEvent(event);
}

// Other ways of hiding pass here too, not only the two keys above, so the view is notified in one
// place. The map is tested because the window may be hidden before SetupEdits has given it one.
void TDlgVEZOSearchInPolygon::hideEvent(QHideEvent* event)
{
    TBorlexToolDlg::hideEvent(event);
    if (FSearch->Map() && FSearch->Map()->GISView())
        FSearch->Map()->GISView()->NotifyChanged();
}
