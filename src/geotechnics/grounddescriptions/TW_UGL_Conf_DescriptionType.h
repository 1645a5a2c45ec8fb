#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One of several independent descriptions of a borehole: its name, the stylesheet set it uses
// (by macro), its data-source macro (unique over all standards) and its default text macro.
class TWClass_UGL_Conf_DescriptionType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_DescriptionType)

    enum : uint8_t
    {
        PropDescriptionTypeName = 1,
        PropDescriptionTypeStylesheetRef = 2,
        PropDescriptionTypeDataSourceMacro = 3,
        PropBoreholeFullTextMacro = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 349; }
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString DescriptionTypeName() const { return GetPVString(PropDescriptionTypeName); }
    void SetDescriptionTypeName(const QString& value) { SetPVString(PropDescriptionTypeName, value); }
    QString DescriptionTypeStylesheetRef() const { return GetPVString(PropDescriptionTypeStylesheetRef); }
    void SetDescriptionTypeStylesheetRef(const QString& value) { SetPVString(PropDescriptionTypeStylesheetRef, value); }
    QString DescriptionTypeDataSourceMacro() const { return GetPVString(PropDescriptionTypeDataSourceMacro); }
    void SetDescriptionTypeDataSourceMacro(const QString& value)
    {
        SetPVString(PropDescriptionTypeDataSourceMacro, value);
    }
    QString BoreholeFullTextMacro() const { return GetPVString(PropBoreholeFullTextMacro); }
    void SetBoreholeFullTextMacro(const QString& value) { SetPVString(PropBoreholeFullTextMacro, value); }
    // The standard's name, a blank and the type's name; empty outside a standard.
    QString DescriptionTypeFullName() const;
};

class TWClass_UGL_Conf_DescriptionTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_DescriptionTypes)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 169; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_UGL_Conf_DescriptionType* Item(qsizetype index) const;
    // Per type its full name, with the flag followed by " [" descriptor ":" macro "]".
    void AddItemNames(QStringList& list, bool withDescriptor) const;
};
