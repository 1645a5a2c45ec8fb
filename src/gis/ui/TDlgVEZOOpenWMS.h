#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QStatusBar;
class QTreeWidget;
class TBorlexButton;
class TWClass_VEZO_Map;

// "Add WMS layer...": the layers a WMS server offers, read from its capabilities, added to a map
// one selection at a time while the dialog stays open. The remembered server addresses (at most
// ten) and the dialog's size are per-user settings.
class TDlgVEZOOpenWMS : public TBorlexDlgForm
{
public:
    explicit TDlgVEZOOpenWMS(QWidget* parent = nullptr);
    ~TDlgVEZOOpenWMS() override;

    // Binds the dialog to the map and places it at the screen position; reads the remembered
    // addresses.
    void SetupEdits(TWClass_VEZO_Map* map, const QPoint& position);

    // False for an address with a query part: the status bar says so and the address turns red.
    bool CheckAddress();
    // Reads the server's layers and formats into the dialog; an unanswered request gives a note and
    // leaves the list empty.
    void LoadCapabilities(const QString& address);
    // Appends the address to the remembered ones (once), selects and loads it.
    void AddAddress(const QString& address);
    // Forgets the chosen address and empties the layer list.
    void RemoveAddress();
    // Adds a layer to the map for every selected row.
    void AddSelectedLayers();

    QStringList Addresses() const { return FAddresses; }
    const QString& LastUsedAddress() const { return FLastUsedAddress; }

    QComboBox* CBAddress = nullptr;
    TBorlexButton* BTAddAddress = nullptr;
    TBorlexButton* BTRemoveAddress = nullptr;
    QLineEdit* EDSearch = nullptr;
    QComboBox* CBFormat = nullptr;
    QTreeWidget* TVLayers = nullptr;
    QStatusBar* StatusBar = nullptr;
    TBorlexButton* BTAddLayer = nullptr;
    TBorlexButton* BTClose = nullptr;

private:
    void FillAddressBox(const QString& current);
    void SaveAddresses() const;
    void ClearLayers();
    void ApplySearch();
    void UpdateEnabling();

    TWClass_VEZO_Map* FMap = nullptr;
    QStringList FAddresses;
    QString FLastUsedAddress;
    bool FFilling = false;
};

// Opens the dialog for the map at the screen position; it stays open while layers are added and
// is freed when closed.
TDlgVEZOOpenWMS* ShowVEZOOpenWMSDialog(TWClass_VEZO_Map& map, const QPoint& position, QWidget* parent);
