#pragma once

#include "gui/TBorlexSubForm.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QStackedWidget;
class QTreeWidget;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexRadioButton;
class TW_GisShape;
class TWClass_VEZO_LayerElementarVector;
class TWClass_VEZO_Map;
class TWClass_VEZO_TopoOperation;
class TWClass_VEZO_TopoProcess;
class TWClass_VEZO_TopoProcesses;
class TWClass_VEZO_TSQLayerSource;
class TWFRM_VEZO_TSQLayerSource;

// A matched pair of the table: the object of layer A and the object of layer B, by their map
// layers' names and uids (the map owns the objects).
struct TShapeTupel
{
    QString LayerA;
    int64_t ShpPointer1 = 0;
    QString LayerB;
    int64_t ShpPointer2 = 0;
};

// The agency's comparison of two layers of the map: which objects of layer A meet objects of
// layer B, which do not, which are only in A or only in B. The objects found are selected in the
// map; the matches can be shown as a table of pairs and written to a log file. The comparison
// is the last one the user made, kept per user.
class TDlgVEZOPlenkCompareLayers : public TBorlexSubForm
{
public:
    explicit TDlgVEZOPlenkCompareLayers(QWidget* parent = nullptr);
    ~TDlgVEZOPlenkCompareLayers() override;

    // Loads the user's last comparison (one operation with two layer sources, made anew when the
    // stored one is not of that shape), binds the map and the two layer pages; step 0.
    void SetupEdits(TWClass_VEZO_Map* map);

    TWFRM_VEZO_TSQLayerSource* SourceAFrame() const { return FSourceA_Frm; }
    TWFRM_VEZO_TSQLayerSource* SourceBFrame() const { return FSourceB_Frm; }
    TWClass_VEZO_TSQLayerSource* SourceA() const { return FSourceA; }
    TWClass_VEZO_TSQLayerSource* SourceB() const { return FSourceB; }
    TWClass_VEZO_TopoOperation* Operation() const;
    TBorlexRadioButton* RBShowEqual() const { return FRBShowEqual; }
    TBorlexRadioButton* RBShowNotEqual() const { return FRBShowNotEqual; }
    TBorlexRadioButton* RBAOnly() const { return FRBAOnly; }
    TBorlexRadioButton* RBBOnly() const { return FRBBOnly; }
    TBorlexCheckBox* CheckShowMatchTable() const { return FCheckShowMatchTable; }
    TBorlexCheckBox* CheckSaveLogFile() const { return FCheckSaveLogFile; }
    QTreeWidget* LVMatches() const { return FLVMatches; }
    TBorlexButton* BtnExecute() const { return FBtnExecute; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }
    int CurrentStep() const { return FCurrentStep; }
    const std::vector<TShapeTupel>& Tupels() const { return FTupels; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // The compare type of the checked option; the table only goes with the matches.
    void SetCompareMode();
    void Execute();
    void Compare();
    void BuildMatchTable();
    void RowSelected();
    void ShowStep(int step);
    // The map's vector layer of the name (its display name or its kernel layer's); none.
    TWClass_VEZO_LayerElementarVector* MapLayer(const QString& name) const;
    // The field names and values of the map object a result stands for; empty for an unknown one.
    QStringList ResultValues(int index, QString& layerName, int64_t& uid) const;

    std::unique_ptr<TWClass_VEZO_TopoProcesses> FProcesses;
    TWClass_VEZO_TopoProcess* FTopoProc = nullptr;
    TWClass_VEZO_Map* FBorlexMap = nullptr;
    TWClass_VEZO_TSQLayerSource* FSourceA = nullptr;
    TWClass_VEZO_TSQLayerSource* FSourceB = nullptr;
    TWFRM_VEZO_TSQLayerSource* FSourceA_Frm = nullptr;
    TWFRM_VEZO_TSQLayerSource* FSourceB_Frm = nullptr;
    int FCurrentStep = 0;
    bool FInSetup = false;
    TBorlexRadioButton* FRBShowEqual = nullptr;
    TBorlexRadioButton* FRBShowNotEqual = nullptr;
    TBorlexRadioButton* FRBAOnly = nullptr;
    TBorlexRadioButton* FRBBOnly = nullptr;
    TBorlexCheckBox* FCheckShowMatchTable = nullptr;
    TBorlexCheckBox* FCheckSaveLogFile = nullptr;
    QStackedWidget* FSteps = nullptr;
    QTreeWidget* FLVMatches = nullptr;
    QProgressBar* FProgressBar1 = nullptr;
    QLabel* FLBPercent = nullptr;
    TBorlexButton* FBtnExecute = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    std::vector<TShapeTupel> FTupels;
};

// The window of the map window's agency menu, made once per map window (its child) and shown on
// the map.
TDlgVEZOPlenkCompareLayers* ShowVEZOPlenkCompareLayers(TWClass_VEZO_Map* map, QWidget* mapWindow);
