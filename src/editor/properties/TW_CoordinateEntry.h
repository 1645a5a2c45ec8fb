#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TBorlexStringList;
class TWClass_BorlexObject;
class TWClass_Dictionary;

// Whether a derived coordinate pair is written on OK.
enum TFieldUpdateOption : uint8_t
{
    fuo_DoNotWrite,
    fuo_Override,
};

// One derived coordinate system of the coordinate entry: its EPSG code, the fields that receive the
// converted pair and their rounding digits (minus the decimals of each field).
class TDestCoordSystemDef
{
public:
    TDestCoordSystemDef(int32_t destEPSG, const QString& destFieldX, const QString& destFieldY, int32_t xNK,
                        int32_t yNK, TFieldUpdateOption updateOption);
    explicit TDestCoordSystemDef(int32_t destEPSG);

    bool HasDBTargetFields() const { return FieldUpdateOption != fuo_DoNotWrite; }

    int32_t EPSGCode = 0;
    QString DestFieldX;
    QString DestFieldY;
    int32_t X_NK = 0;
    int32_t Y_NK = 0;
    TFieldUpdateOption FieldUpdateOption = fuo_DoNotWrite;
};

// One row of the derived list.
struct TDerivedCoordinate
{
    QString SystemName;
    double X = 0.0;
    double Y = 0.0;
};

// The dictionary of a field of one of the object's tables: 8502 for a missing table, 8472 for a
// missing field, 2737 for a field without a dictionary (or one that cannot be loaded).
TWClass_Dictionary* GetTableFieldDictionary(TWClass_BorlexObject& object, const QString& tableDesc,
                                            const QString& fieldName);
// The decimals of such a field (8502, 8472 as above).
int32_t GetTableFieldDecimals(TWClass_BorlexObject& object, const QString& tableDesc, const QString& fieldName);

// The working part of the coordinate entry dialog: the entered pair with its coordinate system
// chosen from the EPSG dictionary of the object type, the pair converted into every derived system,
// and on OK the entered pair, the code and the derived pairs written into the object's general data.
// Nothing is written before OK.
class TCoordinateEntry
{
public:
    explicit TCoordinateEntry(TWClass_BorlexObject& object);

    QString MainTabDesc;
    QString EPSGCodeField;
    QString XCoordField;
    QString YCoordField;

    // The codes of the dictionary in its order become the systems offered (long text and code).
    void SetCoordDictionary(TWClass_Dictionary* dictionary);
    QStringList SystemNames() const { return FSystemNames; }
    QStringList SystemCodes() const { return FSystemCodes; }
    // The index of the chosen system; -1 for none.
    int SelectedSystem = -1;
    // The code of the chosen system; -1 when none is chosen or its code is no integer.
    int32_t InputEPSG() const;
    // 8472 when a field is missing in MainTabDesc.
    void AddDestCoordSystem(int32_t epsg, const QString& xField, TFieldUpdateOption updateOption,
                            const QString& yField);
    const std::vector<TDestCoordSystemDef>& DestCoords() const { return FDestCoords; }

    // Takes the pair (as numbers, with the decimals of its fields) and the system of the code held
    // in the EPSG field (none when no code matches).
    void ReadFromObject();
    double X = 0.0;
    double Y = 0.0;
    int32_t XDecimals = 2;
    int32_t YDecimals = 2;

    // The area of use of the chosen system; a system the coordinate services do not know leaves the
    // limits as they were. HasLimits false until a known system gave some.
    void ApplyLimits();
    bool HasLimits = false;
    double XMin = 0.0;
    double XMax = 0.0;
    double YMin = 0.0;
    double YMax = 0.0;

    // The pair in every derived system, rounded to the decimals of its fields; empty without a
    // chosen system.
    QList<TDerivedCoordinate> DerivedList() const;
    // OK: writes the pair, the code and the derived pairs with update option into the general data;
    // ModifiedFields holds one name=value line per field written.
    void WriteToObject();
    QStringList ModifiedFields;

private:
    void DerivedPair(const TDestCoordSystemDef& system, double& x, double& y) const;

    TWClass_BorlexObject& FObject;
    QStringList FSystemNames;
    QStringList FSystemCodes;
    std::vector<TDestCoordSystemDef> FDestCoords;
};
