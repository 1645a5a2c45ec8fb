#include "logs/params/TW_TableSelection.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_Selector.h"

#include <QRegularExpression>

BORLEX_CLASS_IMPL(TWClass_TableSelection, TW_Borlex)

namespace TWTableSelectionDetail {
constexpr uint16_t TextSelection = 7550;
constexpr uint16_t TextPostSelection = 3323;
constexpr uint16_t ClassSampleSourceOptions = 260;
// "prefix:field" with a three-letter table prefix.
const QRegularExpression& MacroPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\b([A-Za-z]{3}):([A-Za-z0-9_]+)"));
    return pattern;
}
} // namespace TWTableSelectionDetail

TWClass_TableSelection::TWClass_TableSelection() = default;
TWClass_TableSelection::~TWClass_TableSelection() = default;

void TWClass_TableSelection::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropExpressionMacro);
    InitProperty<TW_PropertyString>(PropSelectionName);
    InitProperty<TW_PropertyString>(PropSelectorDefaultParam);
    InitProperty<TW_PropertyByte>(PropAllowQuickConfig);
}

void TWClass_TableSelection::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FSelector = CreateRoot<TWClass_Selector>();
}

void TWClass_TableSelection::DoneRuntimeFields()
{
    FSelector.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_TableSelection::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    SyncSelector();
}

void TWClass_TableSelection::SyncSelector()
{
    if (!FSelector)
        FSelector = CreateRoot<TWClass_Selector>();
    FSelector->SetSelectorName(SelectionName());
    FSelector->SetExpressionMacro(ExpressionMacro());
    FSelector->SetSelectorDefaultParam(SelectorDefaultParam());
    FSelector->SetAllowQuickConfig(AllowQuickConfig());
}

void TWClass_TableSelection::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* selection = dynamic_cast<const TWClass_TableSelection*>(source);
        selection && selection->FSelector) {
        FSelector = CreateRoot<TWClass_Selector>();
        FSelector->AssignClass(selection->FSelector.get());
    }
}

QString TWClass_TableSelection::GetUserClassName() const
{
    using namespace TWTableSelectionDetail;
    const TW_Borlex* parent = ParentBorlex();
    const bool ofSamples =
        parent && parent->ClassType().Name() == QLatin1String("TWClass_SampleSourceOptions");
    return LocalizedString(ofSamples ? TextSelection : TextPostSelection);
}

void TWClass_TableSelection::SetExpressionMacro(const QString& value)
{
    SetPVString(PropExpressionMacro, value);
    if (FSelector)
        FSelector->SetExpressionMacro(value);
}

QString TWClass_TableSelection::Expression() const
{
    return FSelector ? FSelector->Expression() : ExpressionMacro();
}

TSelectorParamType TWClass_TableSelection::ParamType() const
{
    return FSelector ? FSelector->ParamType() : Ext_ParamPlaceholderKind(ExpressionMacro());
}

double TWClass_TableSelection::ParamAsDate() const
{
    return FSelector ? FSelector->ParamAsDate() : 0;
}

void TWClass_TableSelection::SetParamAsDate(double value)
{
    if (!FSelector)
        return;
    FSelector->SetParamAsDate(value);
    SetSelectorDefaultParam(FSelector->SelectorDefaultParam());
}

double TWClass_TableSelection::ParamAsNumber() const
{
    return FSelector ? FSelector->ParamAsNumber() : 0;
}

void TWClass_TableSelection::SetParamAsNumber(double value)
{
    if (!FSelector)
        return;
    FSelector->SetParamAsNumber(value);
    SetSelectorDefaultParam(FSelector->SelectorDefaultParam());
}

QString TWClass_TableSelection::GetParamFrameText() const
{
    return FSelector ? FSelector->GetParamFrameText() : SelectorDefaultParam();
}

QStringList TWClass_TableSelection::MacroFields() const
{
    QStringList fields;
    auto matches = TWTableSelectionDetail::MacroPattern().globalMatch(ExpressionMacro());
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString field = match.captured(1).toUpper() + u':' + match.captured(2).toUpper();
        if (!fields.contains(field))
            fields.append(field);
    }
    return fields;
}

void TWClass_TableSelection::GetUsedDatTypes(QStringList& list) const
{
    for (const QString& field : MacroFields()) {
        const QString prefix = field.left(3);
        if (!list.contains(prefix))
            list.append(prefix);
    }
}

void TWClass_TableSelection::AddQueryFieldNames(QStringList& list) const
{
    for (QString field : MacroFields()) {
        field = u'$' + field.replace(u':', u'.') + u'$';
        if (!list.contains(field))
            list.append(field);
    }
}

bool TWClass_TableSelection::HasQVSelector(QStringList* list) const
{
    if (!AllowQuickConfig())
        return false;
    if (list)
        list->append(SelectionName());
    return true;
}

bool TWClass_TableSelection::HasChangedQVSelector(const QString& selectorName, const QString& selectorParam)
{
    if (!AllowQuickConfig() || selectorName.compare(SelectionName(), Qt::CaseInsensitive) != 0)
        return false;
    if (HasParam())
        SetSelectorDefaultParam(selectorParam);
    else
        SetPVString(PropExpressionMacro, selectorParam);
    SyncSelector();
    return true;
}
