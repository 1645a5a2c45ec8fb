#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

#include <QString>

#include <cstdint>

class TWClass_IDList;

// A calculation of a layer query: a formula over the layers of a layer classification, the packets
// of a generalisation, a geothermal evaluation or several classifications, with aggregate
// parameters such as "$%MAECHT@SUM$".
class TWClass_SVQ_Calculation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Calculation)

    enum : uint8_t
    {
        PropCalculationID = 1,
        PropCalculationName = 2,
        PropCalculationBasis = 3,
        PropBasisID = 4,
        PropGeneralID = 5,
        PropExpression = 6,
        PropMultiClassification = 7,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // The name, or "not defined" without one.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 46; }
    // The smallest positive id no other calculation of the collection uses.
    void AfterAddCollectionItem() override;
    // A name, the generalisation of a packet basis, the classifications of a several-classification
    // basis, otherwise a basis and a formula.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    uint16_t CalculationID() const { return GetPVWord16(PropCalculationID); }
    void SetCalculationID(uint16_t value) { SetPVWord16(PropCalculationID, value); }
    QString CalculationName() const { return GetPVString(PropCalculationName); }
    void SetCalculationName(const QString& value) { SetPVString(PropCalculationName, value); }
    TSVQ_CalcBasis CalculationBasis() const;
    void SetCalculationBasis(TSVQ_CalcBasis value)
    {
        SetPVByte(PropCalculationBasis, static_cast<uint8_t>(value));
    }
    // The classification, packet or geothermal evaluation the formula runs over.
    uint16_t BasisID() const { return GetPVWord16(PropBasisID); }
    void SetBasisID(uint16_t value) { SetPVWord16(PropBasisID, value); }
    // For a packet basis: the generalisation the packet is built in.
    uint16_t GeneralID() const { return GetPVWord16(PropGeneralID); }
    void SetGeneralID(uint16_t value) { SetPVWord16(PropGeneralID, value); }
    QString Expression() const { return GetPVString(PropExpression); }
    void SetExpression(const QString& value) { SetPVString(PropExpression, value); }
    TWClass_IDList* MultiClassification() const;

    // Whether the list filter shows the calculation.
    bool PassesFilter(TSVQ_CalculationBasis filter) const;
};
