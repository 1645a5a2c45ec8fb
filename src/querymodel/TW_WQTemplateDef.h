#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_WQTemplateDestFields;
class TWClass_WQTemplateJoin;
class TWClass_WQTemplateWhereFields;

// The template definition of a single query: FROM text, result fields and restricting fields.
class TWClass_WQTemplateDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQTemplateDef)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    int32_t ClassChangeMsg() const override { return 306; }
    void TreeViewUI_CreateChildNodes() override;
    // Inside the frame queries of a graphic frame the options do not apply: a plain hint frame.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    TWClass_WQTemplateJoin* TemplateJoin() const;
    TWClass_WQTemplateDestFields* TemplateDestFields() const;
    TWClass_WQTemplateWhereFields* TemplateWhereFields() const;
    bool WOMDistinct() const { return GetPVBoolean(4); }
    void SetWOMDistinct(bool value) { SetPVBoolean(4, value); }
    bool IgnoreSQLError() const { return GetPVBoolean(5); }
    void SetIgnoreSQLError(bool value) { SetPVBoolean(5, value); }

    // The definition lies inside the frame query list of a graphic frame.
    bool IsInGraphic() const;
};
