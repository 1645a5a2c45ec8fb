#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>
#include <memory>

class TWClass_LocalizeStrings;
class TWClass_Mask;
class TWClass_TableStructure;
class TWClass_UGL_Conf_MaskHeaders;
class TWClass_UGL_Conf_PropertyLinks;

// A kind of ground (coarse soil, fine soil, made ground, ...) with the properties recorded for it.
class TWClass_UGL_Conf_GroundType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_GroundType)

    enum : uint8_t
    {
        PropGUID = 1,
        PropName = 2,
        PropCode = 3,
        PropPropertyLinks = 4,
        PropClassNameDescriptionMacro = 5,
        PropName_LocalizeStrings = 6,
        PropMaskHeaders = 7,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 63; }
    int32_t HiddenResourceLanguage() const override { return 2; }

    uint16_t GUID() const { return GetPVWord16(PropGUID); }
    void SetGUID(uint16_t value) { SetPVWord16(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Code() const { return GetPVString(PropCode); }
    void SetCode(const QString& value) { SetPVString(PropCode, value); }
    QString ClassNameDescriptionMacro() const { return GetPVString(PropClassNameDescriptionMacro); }
    void SetClassNameDescriptionMacro(const QString& value) { SetPVString(PropClassNameDescriptionMacro, value); }
    TWClass_UGL_Conf_PropertyLinks* UGL_Conf_PropertyLinks() const;
    TWClass_LocalizeStrings* Name_LocalizeStrings() const;
    TWClass_UGL_Conf_MaskHeaders* MaskHeaders() const;
    QString LocalizedName() const;

    // The table structure in which the ground type's properties are edited: the layer table with
    // components and one text field per linked property (named by the property GUID); none outside
    // a configuration. The caller owns it.
    std::unique_ptr<TWClass_TableStructure> GroundTypeTableStructureNeeded() const;
    // The input mask of the ground type's properties ("$_UGLRT"): per visible linked property its
    // heading (when the ground type has one), a label and an edit of the property's field, one
    // row of 25 pixels each. The caller owns it.
    std::unique_ptr<TWClass_Mask> MaskNeeded(bool forSubLayer, int32_t labelWidth) const;
};

class TWClass_UGL_Conf_GroundTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_GroundTypes)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 211; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_UGL_Conf_GroundType* Item(qsizetype index) const;
    TWClass_UGL_Conf_GroundType* FindByGUID(uint16_t guid) const;
};
