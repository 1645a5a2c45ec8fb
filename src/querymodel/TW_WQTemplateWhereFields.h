/*
 * Stores the names of up to three restricting fields as string properties and gives typed access
 * to them by slot number.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The fields that restrict a template single query to one object-tree object.
class TWClass_WQTemplateWhereFields : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQTemplateWhereFields)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    int32_t ClassChangeMsg() const override { return 306; }

    // Slots 1 to 3 are PRJID, LOCID and INVID, as set up in InitProperties. Getter and setter of a
    // pair must use the same number.
    QString WherePRJIDField() const { return GetPVString(1); }
    void SetWherePRJIDField(const QString& value) { SetPVString(1, value); }
    QString WhereLOCIDField() const { return GetPVString(2); }
    void SetWhereLOCIDField(const QString& value) { SetPVString(2, value); }
    QString WhereINVIDField() const { return GetPVString(3); }
    void SetWhereINVIDField(const QString& value) { SetPVString(3, value); }
};
