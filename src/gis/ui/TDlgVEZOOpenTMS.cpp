/*
 * Lists the tile services of one configuration file and adds the chosen one to a map as a tile
 * layer. The constructor settles the file name, builds the widgets and fills the list; SetupEdits
 * must still bind a map before a layer can be added. FConfigs owns the services and the rows hold
 * only indices into it, so FillServices replaces both together. Writing the built-in services ends
 * in the same FillServices, which reads the file back instead of showing the objects just written.
 */
#include "gis/ui/TDlgVEZOOpenTMS.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_TMSConfig.h"
#include "gis/ui/TW_WebLayerDialogParts.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOOpenTMSDetail {

constexpr uint16_t TextWriteConfig = 11398;     // "Write Config"
constexpr uint16_t TextWriteConfigHint = 11399; // "Write the built-in tile services into the configuration file"
constexpr uint16_t TextReplaceConfig = 11397;   // "The file %s exists. Do you want to replace it ...?"

// Gives an empty name when there is no configuration or no system part in it. The dialog can live
// with that: UpdateEnabling turns BTWriteConfig off and WriteConfig returns at once.
QString SystemConfigFileName()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system ? system->TMSConfigFile() : QString();
}

} // namespace TDlgVEZOOpenTMSDetail

TDlgVEZOOpenTMS::TDlgVEZOOpenTMS(QWidget* parent, const QString& configFileName)
    : TBorlexDlgForm(parent), FConfigFileName(configFileName.isEmpty() ? TDlgVEZOOpenTMSDetail::SystemConfigFileName()
                                                                       : configFileName),
      FConfigs(TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>())
{
    using namespace TDlgVEZOOpenTMSDetail;
    setObjectName(u"DlgVEZOOpenTMS"_s);
    setWindowTitle(LocalizedString(8473) + u"..."_s);
    auto* layout = new QVBoxLayout(this);
    TVServices = WebLayerDialogList(this, u"TVServices"_s, QAbstractItemView::SingleSelection);
    layout->addWidget(TVServices, 1);
    auto* buttons = new QHBoxLayout;
    BTWriteConfig =
        WebLayerDialogButton(this, u"BTWriteConfig"_s, TextWriteConfig, TBorlexPictureList::Glyphs, GlyphI_Save);
    BTWriteConfig->setToolTip(LocalizedString(TextWriteConfigHint));
    buttons->addWidget(BTWriteConfig);
    buttons->addStretch(1);
    BTAddLayer = WebLayerDialogButton(this, u"BTAddLayer"_s, 8517, TBorlexPictureList::SmallGlyphs, 5);
    buttons->addWidget(BTAddLayer);
    BTCancel = WebLayerDialogButton(this, u"BTCancel"_s, 1652, TBorlexPictureList::SmallGlyphs, 1);
    buttons->addWidget(BTCancel);
    layout->addLayout(buttons);

    connect(TVServices, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateEnabling(); });
    connect(TVServices, &QTreeWidget::itemDoubleClicked, this,
            [this] { ApplicationRunGuarded([this] { AddSelectedLayer(); }); });
    connect(BTAddLayer, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { AddSelectedLayer(); }); });
    connect(BTWriteConfig, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { WriteConfig(); }); });
    connect(BTCancel, &QPushButton::clicked, this, &QDialog::reject);

    resize(600, 250);
    FillServices();
}

// Defined here and not in the header, because the header only forward-declares
// TWClass_VEZO_TMSConfigs and unique_ptr needs the full type to delete it.
TDlgVEZOOpenTMS::~TDlgVEZOOpenTMS() = default;

void TDlgVEZOOpenTMS::SetupEdits(TWClass_VEZO_Map* map, const QPoint& position)
{
    FMap = map;
    move(position);
    UpdateEnabling();
}

void TDlgVEZOOpenTMS::FillServices()
{
    using namespace TDlgVEZOOpenTMSDetail;
    // The rows go first: their indices belong to the old FConfigs, which the next line destroys.
    TVServices->clear();
    FConfigs = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    // A file that cannot be read or downloaded leaves the list empty; the dialog stays usable,
    // so that "Write Config" can write a new one.
    const bool read = ApplicationRunGuarded([this] { FConfigs->PrepareFromConfig(FConfigFileName); });
    // A read that failed midway may have left some services behind, so a fresh empty container
    // takes its place.
    if (!read)
        FConfigs = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    for (qsizetype i = 0; i < FConfigs->Count(); ++i) {
        const TWClass_VEZO_TMSConfig* config = FConfigs->Config(i);
        if (!config)
            continue;
        auto* row = new QTreeWidgetItem(TVServices, {config->ServiceName(), config->ServiceDescription()});
        row->setIcon(0, BorlexListIcon(TBorlexPictureList::Props, WebLayerRowImage));
        // The row keeps the index in FConfigs, not its own place, since skipped null entries shift
        // the two apart: with entries 0, null, 2 the second service is row 1 but stores 2.
        row->setData(0, Qt::UserRole, static_cast<qlonglong>(i));
    }
    UpdateEnabling();
}

// Goes from row number to stored index to service. The pointer belongs to FConfigs and dies with
// the next FillServices, so callers must not keep it. A row outside the list has no item and gives
// null.
TWClass_VEZO_TMSConfig* TDlgVEZOOpenTMS::ServiceOf(int row) const
{
    const QTreeWidgetItem* item = TVServices->topLevelItem(row);
    return item ? FConfigs->Config(item->data(0, Qt::UserRole).toLongLong()) : nullptr;
}

void TDlgVEZOOpenTMS::AddSelectedLayer()
{
    const QList<QTreeWidgetItem*> rows = TVServices->selectedItems();
    // BTAddLayer is off in these cases, but a double click comes here without the button, so the
    // test is repeated.
    if (!FMap || rows.isEmpty())
        return;
    const TWClass_VEZO_TMSConfig* config = ServiceOf(TVServices->indexOfTopLevelItem(rows.first()));
    if (!config)
        return;
    // Tiles are fetched as the map draws them: the layer is made at once, without a loader.
    FMap->PrepareTMSLayer(*config, UseCompleteLoading);
}

void TDlgVEZOOpenTMS::WriteConfig()
{
    using namespace TDlgVEZOOpenTMSDetail;
    if (FConfigFileName.isEmpty())
        return;
    // The file may hold services of the user's own: it is replaced only when the user agrees.
    if (QFileInfo(FConfigFileName).exists() &&
        MessageDialogResFmt(TextReplaceConfig, {FConfigFileName}, 8473, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // The defaults go into a container of their own, so FConfigs and the rows stay as they were if
    // the write throws; FillServices is then not reached.
    auto defaults = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    defaults->PrepareDefaults();
    defaults->WriteConfig(FConfigFileName);
    FillServices();
}

void TDlgVEZOOpenTMS::UpdateEnabling()
{
    BTAddLayer->setEnabled(FMap && !TVServices->selectedItems().isEmpty());
    BTWriteConfig->setEnabled(!FConfigFileName.isEmpty());
}

TDlgVEZOOpenTMS* ShowVEZOOpenTMSDialog(TWClass_VEZO_Map& map, const QPoint& position, QWidget* parent)
{
    return ShowWebLayerDialog<TDlgVEZOOpenTMS>(map, position, parent);
}
