#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

#include <QString>

#include <cstdint>

class TWClass_InputProperties;
class TWClass_RangeLegendItems;

// A geothermal evaluation of a layer query: the classification whose layer classifications carry
// the layer parameters, the formulas for layers above, below and without a known groundwater
// level, the further input parameters of the formulas and the legend of the result.
class TWClass_SVQ_Geothermic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Geothermic)

    enum : uint8_t
    {
        PropGeothermicID = 1,
        PropGeothermicName = 2,
        PropGeothermicBasis = 3,
        PropBasisID = 4,
        PropExpressionWithoutWater = 5,
        PropExpressionWithWater = 6,
        PropInputProperties = 7,
        PropLegend = 8,
        PropExpressionUnknownWater = 9,
    };

    void InitProperties() override;
    // "<name> [<id>]", or "not defined" without a name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 311; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6681; }
    // The smallest positive id no other evaluation of the collection uses.
    void AfterAddCollectionItem() override;
    // A name, a classification and all three formulas.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    uint16_t GeothermicID() const { return GetPVWord16(PropGeothermicID); }
    void SetGeothermicID(uint16_t value) { SetPVWord16(PropGeothermicID, value); }
    QString GeothermicName() const { return GetPVString(PropGeothermicName); }
    void SetGeothermicName(const QString& value) { SetPVString(PropGeothermicName, value); }
    TSVQ_CalcBasis GeothermicBasis() const;
    uint16_t BasisID() const { return GetPVWord16(PropBasisID); }
    void SetBasisID(uint16_t value) { SetPVWord16(PropBasisID, value); }
    QString ExpressionWithoutWater() const { return GetPVString(PropExpressionWithoutWater); }
    void SetExpressionWithoutWater(const QString& value) { SetPVString(PropExpressionWithoutWater, value); }
    QString ExpressionWithWater() const { return GetPVString(PropExpressionWithWater); }
    void SetExpressionWithWater(const QString& value) { SetPVString(PropExpressionWithWater, value); }
    QString ExpressionUnknownWater() const { return GetPVString(PropExpressionUnknownWater); }
    void SetExpressionUnknownWater(const QString& value) { SetPVString(PropExpressionUnknownWater, value); }
    TWClass_InputProperties* InputProperties() const;
    TWClass_RangeLegendItems* Legend() const;
};
