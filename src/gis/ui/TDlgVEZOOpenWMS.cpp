/*
 * Asks a WMS server for its layers and adds the selected ones to a map. An address comes from the
 * box or the input dialog and goes through LoadCapabilities, which fills TVLayers and CBFormat
 * and, on success alone, sets FLastUsedAddress. AddSelectedLayers works with FLastUsedAddress and
 * not with the box text, so the rows stay tied to the server they came from while the user types
 * another address. FAddresses is the master list and the box a copy in the same order; FFilling
 * silences the box while it is rebuilt. SetupEdits must bind a map before layers can be added.
 */
#include "gis/ui/TDlgVEZOOpenWMS.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gis/kernel/TW_GisLayerWeb.h"
#include "gis/kernel/TW_GisWMSCapabilities.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/ui/TW_WebLayerDialogParts.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TDlgInpStr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlgVEZOOpenWMSDetail {

const QString SettingsKey = u"ChildWindows"_s;
const QString SettingsSection = u"VEZO"_s;
const QString AddressesKey = u"ChildWindows\\VEZO"_s;
const QString AddressesSection = u"LastUsedURLs"_s;
constexpr int MaxAddresses = 10;

QString Labelled(uint16_t text)
{
    return LocalizedString(text) + u":"_s;
}

} // namespace TDlgVEZOOpenWMSDetail

TDlgVEZOOpenWMS::TDlgVEZOOpenWMS(QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDlgVEZOOpenWMSDetail;
    setObjectName(u"DlgVEZOOpenWMS"_s);
    setWindowTitle(LocalizedString(8514) + u"..."_s);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Labelled(8516), this), 0, 0);
    CBAddress = new QComboBox(this);
    CBAddress->setObjectName(u"CBAddress"_s);
    CBAddress->setEditable(true);
    // Return in an editable box would otherwise insert the typed text as a new item, and
    // RemoveAddress relies on the box and FAddresses having the same indices.
    CBAddress->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(CBAddress, 0, 1);
    BTAddAddress = new TBorlexButton(this);
    BTAddAddress->setObjectName(u"BTAddAddress"_s);
    BTAddAddress->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Plus));
    BTAddAddress->setToolTip(LocalizedString(10207));
    grid->addWidget(BTAddAddress, 0, 2);
    BTRemoveAddress = new TBorlexButton(this);
    BTRemoveAddress->setObjectName(u"BTRemoveAddress"_s);
    BTRemoveAddress->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, GlyphI_Minus));
    BTRemoveAddress->setToolTip(LocalizedString(10206));
    grid->addWidget(BTRemoveAddress, 0, 3);
    grid->addWidget(new QLabel(Labelled(5002), this), 1, 0);
    EDSearch = new QLineEdit(this);
    EDSearch->setObjectName(u"EDSearch"_s);
    grid->addWidget(EDSearch, 1, 1, 1, 3);
    grid->addWidget(new QLabel(Labelled(3376), this), 2, 0);
    CBFormat = new QComboBox(this);
    CBFormat->setObjectName(u"CBFormat"_s);
    grid->addWidget(CBFormat, 2, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    TVLayers = WebLayerDialogList(this, u"TVLayers"_s, QAbstractItemView::ExtendedSelection);
    layout->addWidget(TVLayers, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BTAddLayer = WebLayerDialogButton(this, u"BTAddLayer"_s, 8517, TBorlexPictureList::SmallGlyphs, 5);
    buttons->addWidget(BTAddLayer);
    BTClose = WebLayerDialogButton(this, u"BTClose"_s, 2730, TBorlexPictureList::SmallGlyphs, 1);
    buttons->addWidget(BTClose);
    layout->addLayout(buttons);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->setSizeGripEnabled(false);
    layout->addWidget(StatusBar);
    // Return in the address box loads the address; it presses no button.
    for (TBorlexButton* button : {BTAddAddress, BTRemoveAddress, BTAddLayer, BTClose})
        button->setAutoDefault(false);

    // Runs at each keystroke, so a question mark colours the text and turns BTAddLayer off while
    // typing. It stays quiet during FillAddressBox, when the box passes through half-built states.
    connect(CBAddress, &QComboBox::editTextChanged, this, [this] {
        if (!FFilling)
            ApplicationRunGuarded([this] {
                CheckAddress();
                UpdateEnabling();
            });
    });
    // Choosing a remembered address loads it, and so does Return after a typed one. Return may
    // also choose a remembered address: the server whose layers are shown is not asked again.
    const auto loadChosen = [this] {
        if (FFilling)
            return;
        // Both activated and returnPressed can arrive for one key press; after a successful load
        // the second finds the same address and a filled list and stops here. An empty list lets
        // the same address through again, which serves as a retry after a failure.
        const QString address = CBAddress->currentText().trimmed();
        if (address == FLastUsedAddress && TVLayers->topLevelItemCount() > 0)
            return;
        ApplicationRunGuarded([this, address] { LoadCapabilities(address); });
    };
    // Qt sends activated for a choice of the user, not for setCurrentIndex, so filling the box by
    // code asks no server.
    connect(CBAddress, &QComboBox::activated, this, loadChosen);
    connect(CBAddress->lineEdit(), &QLineEdit::returnPressed, this, loadChosen);
    connect(BTAddAddress, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            QString address;
            if (InputStringDialog(LocalizedString(10207) + u":"_s, LocalizedString(8516) + u":"_s, address))
                AddAddress(address.trimmed());
        });
    });
    connect(BTRemoveAddress, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { RemoveAddress(); }); });
    connect(EDSearch, &QLineEdit::textChanged, this, [this] { ApplySearch(); });
    connect(TVLayers, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateEnabling(); });
    connect(TVLayers, &QTreeWidget::itemDoubleClicked, this,
            [this] { ApplicationRunGuarded([this] { AddSelectedLayers(); }); });
    connect(BTAddLayer, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { AddSelectedLayers(); }); });
    connect(BTClose, &QPushButton::clicked, this, &QDialog::reject);

    resize(ExtReg_ReadInteger(SettingsKey, SettingsSection, u"WMSToolWidth"_s, 600),
           ExtReg_ReadInteger(SettingsKey, SettingsSection, u"WMSToolHeight"_s, 300));
    UpdateEnabling();
}

TDlgVEZOOpenWMS::~TDlgVEZOOpenWMS()
{
    using namespace TDlgVEZOOpenWMSDetail;
    ExtReg_WriteInteger(SettingsKey, SettingsSection, u"WMSToolWidth"_s, width());
    ExtReg_WriteInteger(SettingsKey, SettingsSection, u"WMSToolHeight"_s, height());
}

void TDlgVEZOOpenWMS::SetupEdits(TWClass_VEZO_Map* map, const QPoint& position)
{
    using namespace TDlgVEZOOpenWMSDetail;
    FMap = map;
    move(position);
    // More than ten may have been written by hand: they shrink at the next load.
    ExtReg_ReadStringList(AddressesKey, AddressesSection, u"URL"_s, 255, FAddresses);
    FillAddressBox(QString());
    UpdateEnabling();
}

// Rebuilds the box from FAddresses with its handlers silenced. Adding items to an empty box makes
// Qt select the first one, so setCurrentIndex has to follow: an empty or unknown text gives index
// -1, and setEditText then shows the text without choosing an entry. Callers refresh the buttons
// afterwards, as UpdateEnabling is not run from here.
void TDlgVEZOOpenWMS::FillAddressBox(const QString& current)
{
    FFilling = true;
    CBAddress->clear();
    CBAddress->addItems(FAddresses);
    CBAddress->setCurrentIndex(static_cast<int>(FAddresses.indexOf(current)));
    if (current.isEmpty() || !FAddresses.contains(current))
        CBAddress->setEditText(current);
    FFilling = false;
}

void TDlgVEZOOpenWMS::SaveAddresses() const
{
    using namespace TDlgVEZOOpenWMSDetail;
    ExtReg_WriteStringList(AddressesKey, AddressesSection, u"URL"_s, FAddresses);
}

// Judges the text in the box, not a parameter. A question mark anywhere refuses it: "wms?map=1"
// turns red, "wms" stays black. The line edit gets the palette too, since it is the widget that
// draws the text.
bool TDlgVEZOOpenWMS::CheckAddress()
{
    const bool refused = CBAddress->currentText().contains(u'?');
    QPalette palette = CBAddress->palette();
    palette.setColor(QPalette::Text, refused ? QColor(Qt::red) : QColor(Qt::black));
    CBAddress->setPalette(palette);
    if (CBAddress->lineEdit())
        CBAddress->lineEdit()->setPalette(palette);
    if (refused)
        StatusBar->showMessage(LocalizedString(10202));
    else
        StatusBar->clearMessage();
    return !refused;
}

void TDlgVEZOOpenWMS::ClearLayers()
{
    // The rows go before the search text, because clearing EDSearch fires ApplySearch, which then
    // has no rows to walk. The search must be emptied here: LoadCapabilities does not filter new
    // rows, so an old text would stand above an unfiltered list.
    TVLayers->clear();
    EDSearch->clear();
    CBFormat->clear();
    UpdateEnabling();
}

// Empties the dialog first, so that an early return leaves no rows of another server behind. The
// box must already show the address, because CheckAddress looks there: loadChosen takes the
// address from the box, and AddAddress fills the box before calling.
void TDlgVEZOOpenWMS::LoadCapabilities(const QString& address)
{
    using namespace TDlgVEZOOpenWMSDetail;
    ClearLayers();
    if (address.isEmpty() || !CheckAddress())
        return;
    TGisWMSCapabilities capabilities;
    // Ends the busy cursor by scope, also when the request throws. Unwinding finishes before the
    // catch block runs, so the message box appears with the normal cursor.
    struct TBusy
    {
        TBusy() { BeginBusyCursor(); }
        ~TBusy() { EndBusyCursor(); }
    };
    try {
        const TBusy busy;
        const auto layer = TW_GisLayerWeb::CreateWMS(address, address, QString(), QString(), 0);
        capabilities = ReadWMSCapabilities(layer->ReadCapabilities(), TW_GisLayerWeb::ShownAddress(address));
        // The server answered: its layers added from here do not ask it again.
        if (FMap)
            FMap->ServiceChecks().Note(address, {});
    } catch (const EBorlexError&) {
        // FLastUsedAddress still names the previous server, but with no rows left nothing can be
        // added from it.
        MessageBoxText(LocalizedString(10205), LocalizedString(3189), 0);
        return;
    }
    for (const TGisWMSLayerInfo& info : capabilities.Layers) {
        auto* row = new QTreeWidgetItem(TVLayers, {info.Title, info.Name});
        row->setIcon(0, BorlexListIcon(TBorlexPictureList::Props, WebLayerRowImage));
    }
    CBFormat->addItems(capabilities.Formats);
    // Prefers PNG and falls back to the first format: for JPEG, PNG the index is 1; for JPEG, GIF
    // indexOf gives -1 and max makes it 0.
    CBFormat->setCurrentIndex(static_cast<int>(std::max<qsizetype>(capabilities.Formats.indexOf(u"image/png"_s), 0)));
    bool changed = false;
    while (FAddresses.size() > MaxAddresses) {
        FAddresses.removeLast();
        changed = true;
    }
    if (changed) {
        SaveAddresses();
        FillAddressBox(address);
    }
    FLastUsedAddress = address;
    UpdateEnabling();
}

// Remembers the address before asking the server, so one that does not answer is kept as well. The
// order matters: FillAddressBox finds the entry only after the append, and LoadCapabilities checks
// the text the box then shows. A known address is not appended again, but is still chosen and
// loaded.
void TDlgVEZOOpenWMS::AddAddress(const QString& address)
{
    if (address.isEmpty())
        return;
    if (!FAddresses.contains(address)) {
        FAddresses.append(address);
        SaveAddresses();
    }
    FillAddressBox(address);
    LoadCapabilities(address);
}

void TDlgVEZOOpenWMS::RemoveAddress()
{
    const int index = CBAddress->currentIndex();
    if (index < 0 || index >= FAddresses.size())
        return;
    FAddresses.removeAt(index);
    SaveAddresses();
    FillAddressBox(QString());
    ClearLayers();
}

// Hides rows instead of deleting them, so an empty search brings them all back. Title or name may
// match, ignoring case: "road" shows the title "Main Roads" as well as the name "ROAD_1".
void TDlgVEZOOpenWMS::ApplySearch()
{
    const QString search = EDSearch->text().trimmed();
    for (int i = 0; i < TVLayers->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = TVLayers->topLevelItem(i);
        const bool shown = search.isEmpty() || row->text(0).contains(search, Qt::CaseInsensitive) ||
                           row->text(1).contains(search, Qt::CaseInsensitive);
        row->setHidden(!shown);
    }
}

void TDlgVEZOOpenWMS::AddSelectedLayers()
{
    if (!FMap || FLastUsedAddress.isEmpty())
        return;
    const QList<QTreeWidgetItem*> rows = TVLayers->selectedItems();
    // The tree owns the rows, and clearing it would leave the pointers in the loop dangling. The
    // disabled list also takes no double click that would start the same addition again.
    TVLayers->setEnabled(false);
    // The list comes back also when a layer cannot be added.
    const auto enable = qScopeGuard([this] { TVLayers->setEnabled(true); });
    const QString format = CBFormat->currentText();
    for (QTreeWidgetItem* row : rows) {
        FMap->PrepareWMSLayer(FLastUsedAddress, row->text(0), format, row->text(1));
        StatusBar->showMessage(LocalizedStringFmt(10199, {row->text(0)}));
    }
}

// Repeats the question-mark test instead of calling CheckAddress, which would also clear the
// status bar and wipe the note about an added layer at the next selection change.
void TDlgVEZOOpenWMS::UpdateEnabling()
{
    const bool validAddress = !CBAddress->currentText().contains(u'?') && !FLastUsedAddress.isEmpty();
    BTAddLayer->setEnabled(FMap && validAddress && !TVLayers->selectedItems().isEmpty());
    EDSearch->setEnabled(TVLayers->topLevelItemCount() > 0);
    BTRemoveAddress->setEnabled(CBAddress->currentIndex() >= 0);
}

TDlgVEZOOpenWMS* ShowVEZOOpenWMSDialog(TWClass_VEZO_Map& map, const QPoint& position, QWidget* parent)
{
    return ShowWebLayerDialog<TDlgVEZOOpenWMS>(map, position, parent);
}
