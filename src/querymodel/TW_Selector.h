#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Conditions.h"

#include <QString>

// A named selection condition on the records of a table: an expression macro with at most one
// parameter placeholder, the parameter's value in stored form, and the options for quick changes
// in layouts. A number is stored with "." and a date as YYYYMMDD, whatever the user's locale.
class TWClass_Selector : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Selector)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 119; }
    int32_t ClassChangeMsg() const override { return 203; }
    bool CollectionCompareItemID(TWVariant& id) const override;
    TW_Borlex* GetFrameInfoHandler() override;
    // Inside a graphic element the layout's selector page, else the selector's own.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    QString SelectorName() const { return GetPVString(1); }
    void SetSelectorName(const QString& value) { SetPVString(1, value); }
    QString SelectionObject() const { return GetPVString(2); }
    void SetSelectionObject(const QString& value) { SetPVString(2, value); }
    QString ExpressionMacro() const { return GetPVString(3); }
    void SetExpressionMacro(const QString& value) { SetPVString(3, value); }
    uint32_t Options() const { return GetPVWord32(4); }
    void SetOptions(uint32_t value) { SetPVWord32(4, value); }
    QString SelectorDefaultParam() const { return GetPVString(5); }
    void SetSelectorDefaultParam(const QString& value) { SetPVString(5, value); }
    bool AllowQuickConfig() const { return GetPVBoolean(6); }
    void SetAllowQuickConfig(bool value) { SetPVBoolean(6, value); }
    QString SelectorDictionary() const { return GetPVString(7); }
    void SetSelectorDictionary(const QString& value) { SetPVString(7, value); }

    TSelectorParamType ParamType() const;
    bool HasParam() const { return ParamType() != tspt_without; }
    // The macro with the parameter filled in: a string quoted with inner quotes doubled, a date
    // quoted, a number as it is stored (a parameter that is no number raises the conversion error,
    // so that no text reaches the condition unquoted).
    QString Expression() const;
    // 0 when the parameter is no valid date.
    double ParamAsDate() const;
    void SetParamAsDate(double value);
    // 0 when the parameter is no number.
    double ParamAsNumber() const;
    void SetParamAsNumber(double value);
    // The parameter as an editor shows it (local decimal separator and date order).
    QString GetParamFrameText() const;
    bool UndefinedObject() const;
    bool IsDataTypeSelection() const;
    bool ContainsHasAny() const;
    bool ContainsHasLoop() const;
    // The dictionary registration knows the selector's dictionary.
    bool HasDictionary() const;
};

// The reference type by which a selector of a layout chooses the layout's selector page.
class TWFrame_GraphicSelector : public TWClass_Selector
{
    BORLEX_CLASS(TWFrame_GraphicSelector)
};
