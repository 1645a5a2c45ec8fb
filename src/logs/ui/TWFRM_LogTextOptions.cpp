#include "logs/ui/TWFRM_LogTextOptions.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexLabel.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextOptions.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QCheckBox>
#include <QCollator>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRMLogTextOptionsDetail {

using TOptions = TWClass_LogTextOptions;

constexpr uint16_t TextCurrent = 3134;
constexpr uint16_t TextAutomatic = 1038;

constexpr TLogPageControl Rows[] = {
    {.Name = u"LBNorm", .Kind = TLogPageControlKind::Label, .Caption = 1128, .Suffix = u":", .Top = 8},
    {.Name = u"CBL_TRC",
     .Kind = TLogPageControlKind::ComboList,
     .Ident = TOptions::PropTextTRC,
     .ChangeCode = 203,
     .Top = 26,
     .Height = 24},
    {.Name = u"LBSelNorm", .Kind = TLogPageControlKind::Label, .Top = 52},
    {.Name = u"LBLeftText", .Kind = TLogPageControlKind::Label, .Caption = 1129, .Suffix = u":", .Top = 78},
    {.Name = u"CBDepth",
     .Kind = TLogPageControlKind::CheckBox,
     .Caption = 1130,
     .Ident = TOptions::PropDrawDepth,
     .ChangeCode = 202,
     .Help = 1,
     .Left = 16,
     .Top = 98,
     .Width = 272},
    {.Name = u"CBDepthAbs",
     .Kind = TLogPageControlKind::CheckBox,
     .Caption = 1131,
     .Ident = TOptions::PropAbsoluteDepth,
     .ChangeCode = 202,
     .Left = 32,
     .Top = 120,
     .Width = 256},
    {.Name = u"CBAngle",
     .Kind = TLogPageControlKind::CheckBox,
     .Caption = 5819,
     .Ident = TOptions::PropUseObjectAngle,
     .ChangeCode = 201,
     .Left = 32,
     .Top = 142,
     .Width = 256},
    {.Name = u"CBSetDec",
     .Kind = TLogPageControlKind::CheckBox,
     .Caption = 3186,
     .Ident = TOptions::PropSetDecimals,
     .ChangeCode = 202,
     .Left = 32,
     .Top = 164,
     .Width = 190},
    {.Name = u"EdDecimals",
     .Kind = TLogPageControlKind::SpinEdit,
     .Ident = TOptions::PropDecimals,
     .ChangeCode = 202,
     .Min = 0,
     .Max = 5,
     .Left = 228,
     .Top = 162,
     .Width = 60,
     .Height = 24},
    {.Name = u"CBData",
     .Kind = TLogPageControlKind::CheckBox,
     .Caption = 1158,
     .Ident = TOptions::PropDrawData,
     .ChangeCode = 202,
     .Help = 1,
     .Left = 16,
     .Top = 190,
     .Width = 272},
    {.Name = u"CBComp",
     .Kind = TLogPageControlKind::CheckBox,
     .Caption = 2601,
     .Ident = TOptions::PropDepthRelatedComponents,
     .ChangeCode = 203,
     .Left = 32,
     .Top = 212,
     .Width = 256},
    {.Name = u"CBOnlyBottom",
     .Kind = TLogPageControlKind::CheckBox,
     .Caption = 3620,
     .Ident = TOptions::PropTextOnLayerBottomOnly,
     .ChangeCode = 202,
     .Left = 16,
     .Top = 234,
     .Width = 272},
    {.Name = u"LBAusr", .Kind = TLogPageControlKind::Label, .Caption = 3137, .Suffix = u":", .Top = 262},
    {.Name = u"RBAlignAuto",
     .Kind = TLogPageControlKind::RadioButton,
     .Caption = 1038,
     .Ident = TOptions::PropTextAlignTRC,
     .ChangeCode = 202,
     .Value = 0,
     .Help = 1,
     .Left = 16,
     .Top = 282,
     .Width = 130},
    {.Name = u"RBTop",
     .Kind = TLogPageControlKind::RadioButton,
     .Caption = 1020,
     .Ident = TOptions::PropTextAlignTRC,
     .ChangeCode = 202,
     .Value = 1,
     .Left = 150,
     .Top = 282,
     .Width = 130},
    {.Name = u"RBCenter",
     .Kind = TLogPageControlKind::RadioButton,
     .Caption = 1018,
     .Ident = TOptions::PropTextAlignTRC,
     .ChangeCode = 202,
     .Value = 2,
     .Left = 16,
     .Top = 304,
     .Width = 130},
    {.Name = u"RBBottom",
     .Kind = TLogPageControlKind::RadioButton,
     .Caption = 1021,
     .Ident = TOptions::PropTextAlignTRC,
     .ChangeCode = 202,
     .Value = 3,
     .Left = 150,
     .Top = 304,
     .Width = 130},
};

// The number in the last square brackets of a translation entry; 0 for the automatic one.
int TranslationNumber(const QString& entry)
{
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    if (open < 0 || close < open)
        return 0;
    bool ok = false;
    const int number = entry.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace TWFRMLogTextOptionsDetail

std::span<const TLogPageControl> TWFRM_LogTextOptions::Controls()
{
    using namespace TWFRMLogTextOptionsDetail;
    return Rows;
}

TWFRM_LogTextOptions::TWFRM_LogTextOptions(QWidget* owner)
    : TWFRM_LogControlPage(owner, TWFRMLogTextOptionsDetail::Rows, 296, 330)
{
}

TW_Borlex* TWFRM_LogTextOptions::EditedObject() const
{
    using namespace TWFRMLogTextOptionsDetail;
    const auto* text = dynamic_cast<const TWClass_LogText*>(FPropBorlex);
    return text ? text->LogTextOptions() : nullptr;
}

TWClass_DrawLog* TWFRM_LogTextOptions::Column() const
{
    using namespace TWFRMLogTextOptionsDetail;
    return FPropBorlex ? dynamic_cast<TWClass_DrawLog*>(FPropBorlex->GetParentGraphicElementar()) : nullptr;
}

TWClass_Log* TWFRM_LogTextOptions::LogParams() const
{
    using namespace TWFRMLogTextOptionsDetail;
    for (TW_Borlex* parent = FPropBorlex ? FPropBorlex->ParentBorlex() : nullptr; parent;
         parent = parent->ParentBorlex())
        if (auto* log = dynamic_cast<TWClass_Log*>(parent))
            return log;
    return nullptr;
}

bool TWFRM_LogTextOptions::ColumnUsesAngle() const
{
    using namespace TWFRMLogTextOptionsDetail;
    const TWClass_DrawLog* column = Column();
    return column && column->UseAngleInGraphic();
}

int TWFRM_LogTextOptions::ObjectTranslationType() const
{
    using namespace TWFRMLogTextOptionsDetail;
    const TWClass_DrawLog* column = Column();
    const TWClass_LoadedBorlexObject* loaded = column ? column->DATA_GetObject() : nullptr;
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return 0;
    // As the column takes it: the layer table's translation, else the object's language.
    int translation = 0;
    try {
        const TWClass_TableStructure* structure = object->TABLES_ReadStructure(column->DataTableDesc());
        if (structure && structure->Description())
            translation = structure->Description()->Tab_Language();
    } catch (const EBorlexError&) {
        translation = 0;
    }
    return translation != 0 ? translation : std::clamp(object->GetLanguageID(), 1, 255);
}

void TWFRM_LogTextOptions::FillTranslations(uint8_t selected)
{
    using namespace TWFRMLogTextOptionsDetail;
    auto* list = ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
    TBorlexStringList types;
    TranslationTypes().GetTypeNamesAuto(types);
    // The automatic entry stays first; the types follow by name.
    QStringList names;
    for (int i = 1; i < types.Count(); ++i)
        names.append(types[i]);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(),
              [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    list->clear();
    list->addItem(types.Count() > 0 ? types[0] : u'(' + LocalizedString(TextAutomatic) + u')');
    list->addItems(names);
    int index = 0;
    for (int i = 1; i < list->count(); ++i)
        if (selected != 0 && TranslationNumber(list->itemText(i)) == selected)
            index = i;
    list->setCurrentIndex(index);
}

void TWFRM_LogTextOptions::FillSelectedTranslation()
{
    using namespace TWFRMLogTextOptionsDetail;
    auto* label = ControlAs<TBorlexLabel>(u"LBSelNorm"_s);
    const auto* options = static_cast<const TOptions*>(EditedObject());
    QString shown;
    const int translation = options && options->TextTRC() == 0 ? ObjectTranslationType() : 0;
    if (translation != 0) {
        const auto* list = ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
        for (int i = 1; i < list->count(); ++i)
            if (TranslationNumber(list->itemText(i)) == translation)
                shown = LocalizedString(TextCurrent) + u":  "_s + list->itemText(i);
    }
    label->setText(shown);
    label->setVisible(true);
}

bool TWFRM_LogTextOptions::FillControl(const TLogPageControl& row, TW_Borlex& object)
{
    using namespace TWFRMLogTextOptionsDetail;
    const auto& options = static_cast<const TOptions&>(object);
    const QString name = QString::fromUtf16(row.Name);
    if (name == u"CBL_TRC"_s) {
        FillTranslations(options.TextTRC());
        return true;
    }
    if (name == u"LBSelNorm"_s) {
        FillSelectedTranslation();
        return true;
    }
    if (name == u"CBAngle"_s && ColumnUsesAngle()) {
        // The scale of the column corrects the depths anyway.
        ControlAs<QCheckBox>(name)->setChecked(true);
        return true;
    }
    return false;
}

TWFRM_LogControlPage::TWriteResult TWFRM_LogTextOptions::WriteControl(const TLogPageControl& row,
                                                                      TW_Borlex& object)
{
    using namespace TWFRMLogTextOptionsDetail;
    if (row.Kind != TLogPageControlKind::ComboList)
        return TWriteResult::Generic;
    auto& options = static_cast<TOptions&>(object);
    const int number =
        TranslationNumber(ControlAs<TBorlexComboBox>(QString::fromUtf16(row.Name))->currentText());
    if (number < 0 || number > 255 || number == options.TextTRC())
        return TWriteResult::Unchanged;
    options.SetTextTRC(static_cast<uint8_t>(number));
    return TWriteResult::Written;
}

void TWFRM_LogTextOptions::AfterWrite(const TLogPageControl& row)
{
    using namespace TWFRMLogTextOptionsDetail;
    const QString name = QString::fromUtf16(row.Name);
    auto* options = static_cast<TOptions*>(EditedObject());
    if (name == u"CBL_TRC"_s) {
        const TSetupGuard guard(this);
        FillSelectedTranslation();
    } else if (name == u"CBComp"_s && options->DepthRelatedComponents()) {
        // Remarks at their depths stand at the top of their layer.
        options->SetTextAlignTRC(1);
        if (const TLogPageControl* top = RowOf(u"RBTop"_s))
            FillRow(*top);
    }
}

void TWFRM_LogTextOptions::UpdateEnabling()
{
    using namespace TWFRMLogTextOptionsDetail;
    const auto* options = static_cast<const TOptions*>(EditedObject());
    if (HelpMode() || !options)
        return;
    const TWClass_Log* log = LogParams();
    const bool graphic =
        log && log->LogGraphic() && log->LogGraphic()->DrawType() == TLogDrawType::dlogdt_Borhole;
    const bool depth = graphic && options->DrawDepth();
    ControlAs<QWidget>(u"CBDepth"_s)->setEnabled(graphic);
    ControlAs<QWidget>(u"CBDepthAbs"_s)->setEnabled(depth);
    ControlAs<QWidget>(u"CBAngle"_s)->setEnabled(depth && !ColumnUsesAngle());
    ControlAs<QWidget>(u"CBSetDec"_s)->setEnabled(depth);
    ControlAs<QWidget>(u"EdDecimals"_s)->setEnabled(depth);
    ControlAs<QWidget>(u"CBComp"_s)->setEnabled(options->DrawData());
    ControlAs<QWidget>(u"CBOnlyBottom"_s)->setEnabled(options->DrawData() || options->DrawDepth());
    const bool align = !options->DepthRelatedComponents();
    for (const char16_t* button : {u"RBAlignAuto", u"RBTop", u"RBCenter", u"RBBottom"})
        ControlAs<QWidget>(QString::fromUtf16(button))->setEnabled(align);
}

void TWFRM_LogTextOptions::FillHelpValues()
{
    using namespace TWFRMLogTextOptionsDetail;
    auto* list = ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
    list->clear();
    list->SetBorlexHelpText(LocalizedString(TextAutomatic));
    ControlAs<QWidget>(u"LBSelNorm"_s)->setVisible(false);
}
