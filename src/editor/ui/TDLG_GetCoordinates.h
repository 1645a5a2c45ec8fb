#pragma once

#include "editor/properties/TW_CoordinateEntry.h"
#include "gui/TBorlexToolDlg.h"

#include <memory>

class QComboBox;
class QTreeWidget;
class TBorlexButton;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexSpinEdit;
class TWClass_BorlexObject;

// The coordinate entry dialog: the entered pair X/Y with its coordinate system from the object
// type's EPSG dictionary, the pair converted into every derived system, and on OK everything
// written into the object's general data. OK stays disabled while no system is chosen.
class TDLG_GetCoordinates : public TBorlexToolDlg
{
public:
    TDLG_GetCoordinates(TWClass_BorlexObject& object, QWidget* parent = nullptr);
    ~TDLG_GetCoordinates() override;

    TCoordinateEntry& Entry() { return *FEntry; }
    // False: the edits are read-only and the system list is disabled (OK still writes).
    void SetEditAllowed(bool allowed);
    // Fills the system list from the dictionary.
    void SetCoordDictionary(TWClass_Dictionary* dictionary);
    void AddDestCoordSystem(int32_t epsg, const QString& xField, TFieldUpdateOption updateOption,
                            const QString& yField);
    void ReadFromObject();
    int32_t InputEPSG() const { return FEntry->InputEPSG(); }
    QStringList ModifiedFields() const { return FEntry->ModifiedFields; }

    TBorlexSpinEdit* EditX() const { return FEditX; }
    TBorlexSpinEdit* EditY() const { return FEditY; }
    QComboBox* Systems() const { return FSystems; }
    QTreeWidget* CoordViewerList() const { return FCoordViewerList; }
    TBorlexPanel* PanelMain() const { return FPanelMain; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

    void SetControlText() override;
    void accept() override;

private:
    void SystemChanged();
    void ValueChanged();
    void ShowDerivedList();
    void ApplyLimits();
    void EnableEdits();

    std::unique_ptr<TCoordinateEntry> FEntry;
    TBorlexPanel* FPanelInput = nullptr;
    TBorlexPanel* FPanelMain = nullptr;
    TBorlexPanel* FPanelMoreCoordSystems = nullptr;
    TBorlexPanel* FPanelBottom = nullptr;
    TBorlexLabel* FLabelX = nullptr;
    TBorlexLabel* FLabelY = nullptr;
    TBorlexLabel* FLabelSystem = nullptr;
    TBorlexSpinEdit* FEditX = nullptr;
    TBorlexSpinEdit* FEditY = nullptr;
    QComboBox* FSystems = nullptr;
    QTreeWidget* FCoordViewerList = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    bool FInSetup = false;
    bool FEditAllowed = true;
};

// The dialog for objects whose coordinates lie in the table "KRU2STAM"; the changed fields come back
// as name=value lines. False at once without object; true on OK. The errors of a missing table,
// field or dictionary are raised before the dialog shows, with the object unchanged.
bool EditCoordinates_KRU2STAM(TWClass_BorlexObject* object, QStringList& changedFields, bool editAllowed);
// The same for the object types "HOLMVARA" and "ADANOMS"; any other type gives false without a
// dialog.
bool EditCoordinates_ByObjectType(TWClass_BorlexObject* object, QStringList& changedFields, bool editAllowed,
                                  const QString& objectType);
