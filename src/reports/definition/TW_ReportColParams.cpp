/*
 * Sets up the stored settings of a column with their defaults, and keeps run-time state beside
 * them: the translated heading, the empty mark, the drawing width and the heading's tree node.
 * FinalTitle picks the heading to draw from both.
 */
#include "reports/definition/TW_ReportColParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "reports/definition/TW_ReportColHeaderText.h"

BORLEX_CLASS_IMPL(TWClass_ReportColParams, TW_Borlex)

TWClass_ReportColParams::TWClass_ReportColParams() = default;
// Defined here because the unique_ptr needs the full type of the heading node.
TWClass_ReportColParams::~TWClass_ReportColParams() = default;

void TWClass_ReportColParams::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default is written only when InitProperty returns true. 400 tenths of a millimetre are
    // 40 mm.
    if (InitProperty<TW_PropertyWord16>(PropColWide))
        SetColWide(400);
    InitProperty<TW_PropertyByte>(PropHorAlign);
    InitProperty<TW_PropertyByte>(PropVerAlign);
    InitProperty<TW_PropertyByte>(PropRemoveDuplicateEntrys);
    InitProperty<TW_PropertyString>(PropColumnName);
    InitProperty<TW_PropertyString>(PropColumnTitle);
    InitProperty<TW_PropertyByte>(PropCellTextFormat);
    if (InitProperty<TW_PropertyByte>(PropVisible))
        SetVisible(true);
    InitProperty<TW_PropertyByte>(PropRemoveDuplicateHorLines);
    if (InitProperty<TW_PropertyByte>(PropUseInFooter))
        SetUseInFooter(true);
    InitProperty<TW_PropertyByte>(PropUseRTFColumnTitle);
    InitProperty<TW_PropertyString>(PropColumnTitleRTF);
    InitProperty<TW_PropertyByte>(PropRemoveEmptyColumn);
    InitProperty<TW_PropertyString>(PropRemoveEmptyColumnString);
}

void TWClass_ReportColParams::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    TitleTranslated = false;
    TranslatedTitle.clear();
    IsEmptyColumn = false;
    ColWideDynamic = 0;
    FReportColHeaderText = CreateRoot<TWClass_ReportColHeaderText>();
    // The node is created as a root and is no stored property, so its link to the parent has to be
    // set by hand.
    FReportColHeaderText->SetParentBorlex(this);
}

void TWClass_ReportColParams::DoneRuntimeFields()
{
    FReportColHeaderText.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_ReportColParams::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The heading node is not copied, as each object makes its own; a source of another class
    // changes none of these fields.
    if (const auto* params = dynamic_cast<const TWClass_ReportColParams*>(source)) {
        TitleTranslated = params->TitleTranslated;
        TranslatedTitle = params->TranslatedTitle;
        IsEmptyColumn = params->IsEmptyColumn;
        ColWideDynamic = params->ColWideDynamic;
    }
}

QString TWClass_ReportColParams::GetUserClassName() const
{
    return LocalizedString(1579);
}

void TWClass_ReportColParams::SetRTFText(const QString& text)
{
    SetColumnTitleRTF(text);
    // Without this, FinalTitle would go on returning the translation of the old heading.
    ResetTitleTranslation();
}

QString TWClass_ReportColParams::FinalTitle() const
{
    // The flag decides, not the text: an empty translation marked as made gives an empty heading.
    if (TitleTranslated)
        return TranslatedTitle;
    return UseRTFColumnTitle() ? ColumnTitleRTF() : ColumnTitle();
}

void TWClass_ReportColParams::ResetTitleTranslation()
{
    TitleTranslated = false;
    TranslatedTitle.clear();
}
