#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

enum TFldTyp : uint8_t
{
    fld_num,
    fld_char,
};

// One field mapping of digitising: which attribute of which map layer fills which field of the new
// object, through which value pattern, and whether the value decides the project.
class TWClass_VEZO_DigitizeField : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_DigitizeField)

    enum : uint8_t
    {
        PropGISLayerName = 1,
        PropGISFieldName = 2,
        PropBorlexFieldName = 3,
        PropBorlexFieldMacro = 4,
        PropBorlexFieldType = 5,
        PropPrjIDGenerator = 6,
    };

    void InitProperties() override;
    // "layer.field --> target" when all three are set, else text 6513.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 63; }
    void AfterAddCollectionItem() override;
    // More than one mapping of the collection deciding the project: invalid with 5054.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString GISLayerName() const { return GetPVString(PropGISLayerName); }
    void SetGISLayerName(const QString& name) { SetPVString(PropGISLayerName, name); }
    QString GISFieldName() const { return GetPVString(PropGISFieldName); }
    void SetGISFieldName(const QString& name) { SetPVString(PropGISFieldName, name); }
    QString BorlexFieldName() const { return GetPVString(PropBorlexFieldName); }
    void SetBorlexFieldName(const QString& name) { SetPVString(PropBorlexFieldName, name); }
    QString BorlexFieldMacro() const { return GetPVString(PropBorlexFieldMacro); }
    void SetBorlexFieldMacro(const QString& macro) { SetPVString(PropBorlexFieldMacro, macro); }
    TFldTyp BorlexFieldType() const { return static_cast<TFldTyp>(GetPVByte(PropBorlexFieldType)); }
    void SetBorlexFieldType(TFldTyp type) { SetPVByte(PropBorlexFieldType, type); }
    bool PrjIDGenerator() const { return GetPVBoolean(PropPrjIDGenerator); }
    void SetPrjIDGenerator(bool on) { SetPVBoolean(PropPrjIDGenerator, on); }

    // The value of the mapping for an attribute value: the macro with every "$%FieldValue$" (any
    // case) replaced by it, for a numeric field with every "," turned into ".".
    QString FieldValue(const QString& attributeValue) const;
    // The display names of the layers of the map document that owns the mapping; empty without one.
    void GetLayerNames(QStringList& list) const;
};
