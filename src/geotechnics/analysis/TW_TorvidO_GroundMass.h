#pragma once

#include "foundation/model/TW_Borlex.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_BorlexObject;
class TWClass_InputPropertiesValues;
class TWClass_Table;
class TWClass_InputPropertyValue;
class TWClass_TorvidO_Analyses;
class TWClass_TorvidO_GroundMass;

// One ground unit of a ground mass, from the previous unit's bottom (the top) to its own: its
// ground type, ground behaviour and the values the chosen norms ask for that behaviour.
class TWClass_TorvidO_GroundUnit : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TorvidO_GroundUnit)

    enum : uint8_t
    {
        PropBottom = 1,
        PropGroundType = 2,
        PropGroundBehaviour = 3,
        PropInputPropertiesValues = 4,
        PropBottomVariant = 5,
    };

    void InitProperties() override;
    // Behaviour names become codes, ground-type codes their long texts, and the three related
    // values are completed from the first.
    void CheckPropertyValues() override;
    // "0.0 m to 2.0 m Clay - Cohesive".
    QString GetUserClassName() const override;
    QString GetClipboardName() const override;
    int32_t ClassChangeMsg() const override { return 296; }
    // A new unit is one metre below its top; the units below move down by as much.
    void AfterUserAddCollectionItem() override;
    // Input units: the bottom, its range, the behaviour and the ground type.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    double Bottom() const { return GetPVReal(PropBottom); }
    // Stores the bottom in the unit and its bottom value; while recalculating, the next unit moves
    // by the change.
    void SetBottom(double value);
    QString GroundType() const { return GetPVString(PropGroundType); }
    void SetGroundType(const QString& value) { SetPVString(PropGroundType, value); }
    QString GroundBehaviour() const { return GetPVString(PropGroundBehaviour); }
    void SetGroundBehaviour(const QString& value) { SetPVString(PropGroundBehaviour, value); }
    TWClass_InputPropertiesValues* InputPropertiesValues() const;
    TWClass_InputPropertyValue* BottomVariant() const;

    // The previous unit's bottom, 0 for the first.
    double Top() const;
    QString GroundTypeName() const { return GroundType(); }
    // The long text of the behaviour code; "?" without one.
    QString GroundBehaviourName() const;
    TWClass_TorvidO_GroundMass* GroundMass() const;
    TWClass_TorvidO_GroundUnit* PreviousUnit() const;
    TWClass_TorvidO_GroundUnit* NextUnit() const;

    // The bottom value and the values the norms ask for the behaviour; raises when the
    // configuration has no bottom property.
    void PrepareGroundUnitProperties();
    // The bottom value's limits from its neighbours.
    void PrepareInputBottomDepth();
    // The behaviours every analysis of the ground mass offers, in their display order.
    QStringList GetPossibleBehaviours() const;
    bool HasPossibleBehaviour() const;
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID);
    // The values' variations times the bottom's.
    int VariationCount() const;
    // The unit's part of the kernel input.
    void TorvidXML(_xmlNode* parent, bool resultForm) const;

    // A norm of the ground mass's analyses governs the unit.
    bool HasConfigAnalysis = false;
    // A changed bottom moves the units below.
    bool FDoRecalc = true;
};

// The ground units of a ground mass, top first.
class TWClass_TorvidO_GroundUnits : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TorvidO_GroundUnits)

    void InitProperties() override;
    // "Ground units".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 296; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The unit below moves up by the deleted unit's thickness.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    TWClass_TorvidO_GroundUnit* Item(qsizetype index) const;
    // The product of the units' variations; 1 without units.
    int GetVariationCount() const;
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID);
};

class TWClass_TorvidO_GroundMass;

// The coordinates of a ground mass's object ("W1GROOPT") as a node of the ground mass's tree;
// made at run time, its parent the ground mass.
class TWClass_TorvidO_Coordinates : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TorvidO_Coordinates)

    // "Coordinates".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    TWClass_TorvidO_GroundMass* GroundMass() const;
    // The table the coordinates are in; none without.
    const TWClass_Table* CoordinatesTable() const;
};

// The ground for the analyses: a ground model with its own values and a column of ground units;
// the class data of the ground-mass objects. Input objects are edited and listed in analysis
// runs, result objects come from the kernel's results.
class TWClass_TorvidO_GroundMass : public TW_Borlex, public ITorvidAnalysesOwner
{
    BORLEX_CLASS(TWClass_TorvidO_GroundMass)

    enum : uint8_t
    {
        PropName = 1,
        PropGUID = 2,
        PropComment = 3,
        PropTorvidO_Analyses = 4,
        PropTorvidO_GroundUnits = 5,
        PropTreeName = 6,
        PropGroundModelPropertiesValues = 7,
        PropUnitSystemGUID = 8,
        PropVariationName = 9,
        PropFullName = 10,
        PropConfigVersion = 11,
    };

    TWClass_TorvidO_GroundMass();
    ~TWClass_TorvidO_GroundMass() override;

    void InitProperties() override;
    void AfterAddCollectionItem() override;
    // The coordinates and their table go with a copy.
    void AssignRuntime(const TW_Borlex* source) override;
    // An input object its name, a result its tree name or else its name.
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override;
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // 4232 for an input object without analyses.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    void WObjectClassData_AfterLoad() override;
    void WObjectClassData_AfterCreate(bool createCopy) override;
    void WObjectClassData_SetName(const QString& newName) override { SetName(newName); }
    QString WObjectClassData_GetVersion() const override { return ConfigVersion(); }
    void WObjectClassData_SetVersion(const QString& version) override;

    // ITorvidAnalysesOwner
    TTorvidAnalysesOwnerKind AnalysesOwnerKind() const override { return TTorvidAnalysesOwnerKind::taok_groundMass; }
    // The object's "OBJECTOPT" is 1.
    bool IsGenerator() const override;
    void PrepareObjectProperties() override { PrepareProperties(); }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Comment() const { return GetPVString(PropComment); }
    QString TreeName() const { return GetPVString(PropTreeName); }
    void SetTreeName(const QString& value) { SetPVString(PropTreeName, value); }
    QString UnitSystemGUID() const { return GetPVString(PropUnitSystemGUID); }
    void SetUnitSystemGUID(const QString& value) { SetPVString(PropUnitSystemGUID, value); }
    QString VariationName() const { return GetPVString(PropVariationName); }
    void SetVariationName(const QString& value) { SetPVString(PropVariationName, value); }
    QString FullName() const { return GetPVString(PropFullName); }
    void SetFullName(const QString& value) { SetPVString(PropFullName, value); }
    QString ConfigVersion() const { return GetPVString(PropConfigVersion); }
    void SetConfigVersion(const QString& value) { SetPVString(PropConfigVersion, value); }

    TWClass_TorvidO_Analyses* TorvidO_Analyses() const;
    TWClass_TorvidO_GroundUnits* TorvidO_GroundUnits() const;
    TWClass_InputPropertiesValues* GroundModelPropertiesValues() const;
    TWClass_BorlexObject* EnclosingObject() const;

    // The ground-model values the chosen norms ask for, then every unit's.
    void PrepareProperties();
    void SetupUnitSystem();
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID);
    // The ground model's variations times the units'.
    int VariationCount() const;
    // "LONGNAME" and "SHORTNAME" of the object the name, "RESOBJNAME" the tree name; with
    // coordinates those of the options table go back into the object, which recalculates its
    // general data as after an edit.
    void RefreshFieldContentOnSVObject();
    // The ground mass's part of the kernel input: the generator or, in the result form, the model.
    void TorvidXML(_xmlNode* parent, bool useInObjectIds, bool resultForm) const;

    // The object's options table "W1GROOPT" as loaded, and whether it holds coordinates (a
    // record, and general data with a "LATITUDE").
    const TWClass_Table* W1GROOPTTable() const { return FW1GROOPTTable.get(); }
    bool HasCoordinates = false;
    // The node of the coordinates in the tree of an input object that has them.
    TWClass_TorvidO_Coordinates* Coordinates() const { return FCoordinates.get(); }

private:
    std::unique_ptr<TWClass_Table> FW1GROOPTTable;
    std::unique_ptr<TWClass_TorvidO_Coordinates> FCoordinates;
};
