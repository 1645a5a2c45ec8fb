#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The fields of a template single query that deliver each result row: project id, location
// number, investigation id, coordinates, object id and coordinate system.
class TWClass_WQTemplateDestFields : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQTemplateDestFields)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    int32_t ClassChangeMsg() const override { return 306; }
    // Inside the frame queries of a graphic frame only the project, location and measuring-point
    // fields are offered.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    QString DestPRJIDField() const { return GetPVString(1); }
    void SetDestPRJIDField(const QString& value) { SetPVString(1, value); }
    QString DestLOCIDField() const { return GetPVString(2); }
    void SetDestLOCIDField(const QString& value) { SetPVString(2, value); }
    QString DestINVIDField() const { return GetPVString(3); }
    void SetDestINVIDField(const QString& value) { SetPVString(3, value); }
    QString DestXCOORDField() const { return GetPVString(4); }
    void SetDestXCOORDField(const QString& value) { SetPVString(4, value); }
    QString DestYCOORDField() const { return GetPVString(5); }
    void SetDestYCOORDField(const QString& value) { SetPVString(5, value); }
    QString DestOIDField() const { return GetPVString(6); }
    void SetDestOIDField(const QString& value) { SetPVString(6, value); }
    QString DestEPSGField() const { return GetPVString(7); }
    void SetDestEPSGField(const QString& value) { SetPVString(7, value); }

    // Project id and location number are both named.
    bool Dest_PRJIDLOCID_Defined() const;
    bool Dest_INVID_Defined() const;
    bool Dest_Fields_Defined() const;
};
