#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Conditions.h"

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_Selector;

// A named selection condition on the rows of an object table kept in a layout (the samples a
// sample column draws); a selector of the query model does the work, and the user may change the
// condition or its parameter through the quick view when that is allowed.
class TWClass_TableSelection : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableSelection)

    enum : uint8_t
    {
        PropExpressionMacro = 1,
        PropSelectionName = 2,
        PropSelectorDefaultParam = 3,
        PropAllowQuickConfig = 4,
    };

    TWClass_TableSelection();
    ~TWClass_TableSelection() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // The selector takes the four settings, after creation and after every load.
    void CheckPropertyValues() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // "Selection" below the data source of samples, else "Post-selection".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 120; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString ExpressionMacro() const { return GetPVString(PropExpressionMacro); }
    void SetExpressionMacro(const QString& value);
    QString SelectionName() const { return GetPVString(PropSelectionName); }
    void SetSelectionName(const QString& value) { SetPVString(PropSelectionName, value); }
    QString SelectorDefaultParam() const { return GetPVString(PropSelectorDefaultParam); }
    void SetSelectorDefaultParam(const QString& value) { SetPVString(PropSelectorDefaultParam, value); }
    bool AllowQuickConfig() const { return GetPVBoolean(PropAllowQuickConfig); }
    void SetAllowQuickConfig(bool value) { SetPVBoolean(PropAllowQuickConfig, value); }

    TWClass_Selector* Selector() const { return FSelector.get(); }
    // The condition with the parameter filled in.
    QString Expression() const;
    TSelectorParamType ParamType() const;
    bool HasParam() const { return ParamType() != tspt_without; }
    double ParamAsDate() const;
    void SetParamAsDate(double value);
    double ParamAsNumber() const;
    void SetParamAsNumber(double value);
    QString GetParamFrameText() const;
    // The distinct table prefixes of the "prefix:field" macros of the condition.
    void GetUsedDatTypes(QStringList& list) const;
    // The distinct fields of its macros as "$PREFIX.FIELD$".
    void AddQueryFieldNames(QStringList& list) const;
    // Only with AllowQuickConfig: true, and the name is added with the selector when a list is
    // given.
    bool HasQVSelector(QStringList* list) const;
    // A quick-view change of this selection (by name, ignoring case, only with AllowQuickConfig):
    // the new parameter, or without a placeholder the new condition. False: nothing changed.
    bool HasChangedQVSelector(const QString& selectorName, const QString& selectorParam);

private:
    void SyncSelector();
    // The "prefix:field" macros of the condition, upper case, each once.
    QStringList MacroFields() const;

    std::unique_ptr<TWClass_Selector> FSelector;
};
