#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>
#include <QString>

#include <memory>

class QTreeWidget;
class TBorlexButton;
class TWClass_VEZO_Map;
class TWClass_VEZO_TMSConfig;
class TWClass_VEZO_TMSConfigs;

// "Add WebTileLayer...": the named tile services of the tile-service configuration file, one of
// which is added to a map as a tile layer while the dialog stays open. A missing file is offered
// for download when the dialog opens; "Write Config" writes the built-in services into the file.
class TDlgVEZOOpenTMS : public TBorlexDlgForm
{
public:
    // The list is read from the file (the system configuration's when empty).
    explicit TDlgVEZOOpenTMS(QWidget* parent = nullptr, const QString& configFileName = QString());
    ~TDlgVEZOOpenTMS() override;

    // Binds the dialog to the map and places it at the screen position.
    void SetupEdits(TWClass_VEZO_Map* map, const QPoint& position);

    // Fills the list from the configuration file; empty when there is none or it cannot be read
    // (the reason is shown).
    void FillServices();
    // Adds a tile layer of the first selected service to the map.
    void AddSelectedLayer();
    // Writes the built-in services into the configuration file (asking before it replaces one)
    // and shows the list the file now holds.
    void WriteConfig();

    const QString& ConfigFileName() const { return FConfigFileName; }
    // The service of the row; none for another row.
    TWClass_VEZO_TMSConfig* ServiceOf(int row) const;

    QTreeWidget* TVServices = nullptr;
    TBorlexButton* BTWriteConfig = nullptr;
    TBorlexButton* BTAddLayer = nullptr;
    TBorlexButton* BTCancel = nullptr;

private:
    void UpdateEnabling();

    TWClass_VEZO_Map* FMap = nullptr;
    QString FConfigFileName;
    std::unique_ptr<TWClass_VEZO_TMSConfigs> FConfigs;
};

// Opens the dialog for the map at the screen position; it stays open while layers are added and
// is freed when closed.
TDlgVEZOOpenTMS* ShowVEZOOpenTMSDialog(TWClass_VEZO_Map& map, const QPoint& position, QWidget* parent);
