/*
 * Runs the options page for the texts of a log column: a constexpr table describes the controls,
 * and the overrides add what a table row cannot express. SetupPage fills the translation list and
 * the label beneath it, ControlChanged stores a newly chosen translation, AfterWrite updates what
 * depends on the value just written, and RefreshStates decides what can be used. These four reach
 * the options through EditedObject, which is null when the page is bound to another class. Column
 * and LogParams go from the bound object to the owning column and the log parameters. A stored
 * translation of 0 means automatic.
 */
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
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRMLogTextOptionsDetail {

using TOptions = TWClass_LogTextOptions;

// Text ids: the first is the prefix of the translation shown in LBSelNorm, the second is what the
// translation list shows in help mode and also the caption of RBAlignAuto.
constexpr uint16_t TextCurrent = 3134;
constexpr uint16_t TextAutomatic = 1038;

// The names are lookup keys for ControlAs, Row and the comparisons in AfterWrite, so a renamed row
// has to be renamed there too. CBL_TRC is marked Custom because its entries and its value are
// handled by this class. The four alignment radios share one property and differ in Value, 0 to 3.
// Controls indented to 32 depend on the check box at 16 above them, as RefreshStates enforces.
constexpr TPageControl Rows[] = {
    {.Name = "LBNorm",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 8,
     .Width = 280,
     .Height = 19,
     .Caption = 1128,
     .Suffix = ":"},
    {.Name = "CBL_TRC",
     .Kind = pck_ComboList,
     .Left = 8,
     .Top = 26,
     .Width = 280,
     .Height = 24,
     .Property = TOptions::PropTextTRC,
     .Code = 203,
     .Custom = true},
    {.Name = "LBSelNorm", .Kind = pck_Label, .Left = 8, .Top = 52, .Width = 280, .Height = 19},
    {.Name = "LBLeftText",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 78,
     .Width = 280,
     .Height = 19,
     .Caption = 1129,
     .Suffix = ":"},
    {.Name = "CBDepth",
     .Kind = pck_Check,
     .Left = 16,
     .Top = 98,
     .Width = 272,
     .Height = 19,
     .Caption = 1130,
     .Property = TOptions::PropDrawDepth,
     .Code = 202,
     .Help = "1"},
    {.Name = "CBDepthAbs",
     .Kind = pck_Check,
     .Left = 32,
     .Top = 120,
     .Width = 256,
     .Height = 19,
     .Caption = 1131,
     .Property = TOptions::PropAbsoluteDepth,
     .Code = 202,
     .Help = "0"},
    {.Name = "CBAngle",
     .Kind = pck_Check,
     .Left = 32,
     .Top = 142,
     .Width = 256,
     .Height = 19,
     .Caption = 5819,
     .Property = TOptions::PropUseObjectAngle,
     .Code = 201,
     .Help = "0"},
    {.Name = "CBSetDec",
     .Kind = pck_Check,
     .Left = 32,
     .Top = 164,
     .Width = 190,
     .Height = 19,
     .Caption = 3186,
     .Property = TOptions::PropSetDecimals,
     .Code = 202,
     .Help = "0"},
    {.Name = "EdDecimals",
     .Kind = pck_Spin,
     .Left = 228,
     .Top = 162,
     .Width = 60,
     .Height = 24,
     .Property = TOptions::PropDecimals,
     .Code = 202,
     .Min = 0,
     .Max = 5,
     .Help = "0"},
    {.Name = "CBData",
     .Kind = pck_Check,
     .Left = 16,
     .Top = 190,
     .Width = 272,
     .Height = 19,
     .Caption = 1158,
     .Property = TOptions::PropDrawData,
     .Code = 202,
     .Help = "1"},
    {.Name = "CBComp",
     .Kind = pck_Check,
     .Left = 32,
     .Top = 212,
     .Width = 256,
     .Height = 19,
     .Caption = 2601,
     .Property = TOptions::PropDepthRelatedComponents,
     .Code = 203,
     .Help = "0"},
    {.Name = "CBOnlyBottom",
     .Kind = pck_Check,
     .Left = 16,
     .Top = 234,
     .Width = 272,
     .Height = 19,
     .Caption = 3620,
     .Property = TOptions::PropTextOnLayerBottomOnly,
     .Code = 202,
     .Help = "0"},
    {.Name = "LBAusr",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 262,
     .Width = 280,
     .Height = 19,
     .Caption = 3137,
     .Suffix = ":"},
    {.Name = "RBAlignAuto",
     .Kind = pck_Radio,
     .Left = 16,
     .Top = 282,
     .Width = 130,
     .Height = 19,
     .Caption = 1038,
     .Property = TOptions::PropTextAlignTRC,
     .Code = 202,
     .Value = 0,
     .Help = "1"},
    {.Name = "RBTop",
     .Kind = pck_Radio,
     .Left = 150,
     .Top = 282,
     .Width = 130,
     .Height = 19,
     .Caption = 1020,
     .Property = TOptions::PropTextAlignTRC,
     .Code = 202,
     .Value = 1,
     .Help = "0"},
    {.Name = "RBCenter",
     .Kind = pck_Radio,
     .Left = 16,
     .Top = 304,
     .Width = 130,
     .Height = 19,
     .Caption = 1018,
     .Property = TOptions::PropTextAlignTRC,
     .Code = 202,
     .Value = 2,
     .Help = "0"},
    {.Name = "RBBottom",
     .Kind = pck_Radio,
     .Left = 150,
     .Top = 304,
     .Width = 130,
     .Height = 19,
     .Caption = 1021,
     .Property = TOptions::PropTextAlignTRC,
     .Code = 202,
     .Value = 3,
     .Help = "0"},
};

// The number in the last square brackets of a translation entry; 0 for the automatic one.
} // namespace TWFRMLogTextOptionsDetail

// The span points at constexpr data with static storage, so it stays valid for the whole run and
// needs no page instance.
std::span<const TPageControl> TWFRM_LogTextOptions::Controls()
{
    using namespace TWFRMLogTextOptionsDetail;
    return Rows;
}

// The size has to enclose the table: the lowest row ends at 304 + 19 = 323 of 330, the widest at 8
// + 280 = 288 of 296.
TWFRM_LogTextOptions::TWFRM_LogTextOptions(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMLogTextOptionsDetail::Rows, 296, 330)
{
}

// The page is bound to the texts object but edits the options inside it. The other methods
// static_cast this result to TOptions without a further check, so nothing but the text options or
// null may be returned here.
TW_Borlex* TWFRM_LogTextOptions::EditedObject() const
{
    using namespace TWFRMLogTextOptionsDetail;
    const auto* text = dynamic_cast<const TWClass_LogText*>(FPropBorlex);
    return text ? text->LogTextOptions() : nullptr;
}

// Null when nothing is bound or when the owning graphic element is not a log column; callers have
// to test for it.
TWClass_DrawLog* TWFRM_LogTextOptions::Column() const
{
    using namespace TWFRMLogTextOptionsDetail;
    return FPropBorlex ? dynamic_cast<TWClass_DrawLog*>(FPropBorlex->GetParentGraphicElementar()) : nullptr;
}

// The search starts at the parent of the bound object and stops at the nearest TWClass_Log; null
// if the chain ends without one.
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

// Finds which translation "automatic" stands for at present. The result is 0 only if the column
// has no loaded object, so callers can use 0 as "nothing to show".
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
    // A structure that cannot be read is no error for the page: the exception leaves 0, and the
    // object's language is used instead.
    try {
        const TWClass_TableStructure* structure = object->TABLES_ReadStructure(column->DataTableDesc());
        if (structure && structure->Description())
            translation = structure->Description()->Tab_Language();
    } catch (const EBorlexError&) {
        translation = 0;
    }
    // The clamp keeps the fallback apart from 0 and within a byte: a language id of 0 becomes 1,
    // and 300 becomes 255.
    return translation != 0 ? translation : std::clamp(object->GetLanguageID(), 1, 255);
}

// Rebuilds the list and selects the entry whose type number is the given one.
// FillSelectedTranslation searches these same entries, so this has to run first.
void TWFRM_LogTextOptions::FillTranslations(uint8_t selected)
{
    using namespace TWFRMLogTextOptionsDetail;
    auto* list = ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
    // The automatic entry stays first; the types follow by name.
    list->clear();
    list->addItems(TranslationTypes().TypeNamesAutoByName());
    // Index 0 is the automatic entry. It stays selected for 0 and also for a number that no entry
    // carries, while the stored value is left alone.
    int index = 0;
    for (int i = 1; i < list->count(); ++i)
        if (selected != 0 && TWClass_TranslationTypes::TypeNumberOfName(list->itemText(i)) == selected)
            index = i;
    list->setCurrentIndex(index);
}

// Names the translation that the automatic setting currently leads to. With an explicit choice the
// label is emptied, since the list already shows the answer.
void TWFRM_LogTextOptions::FillSelectedTranslation()
{
    using namespace TWFRMLogTextOptionsDetail;
    auto* label = ControlAs<TBorlexLabel>(u"LBSelNorm"_s);
    const auto* options = static_cast<const TOptions*>(EditedObject());
    QString shown;
    // The object is asked only if the stored translation is 0; missing options give 0 as well and
    // so an empty label.
    const int translation = options && options->TextTRC() == 0 ? ObjectTranslationType() : 0;
    if (translation != 0) {
        const auto* list = ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
        // Starts behind the automatic entry, which is not a translation type of its own. A type
        // missing from the list leaves the text empty.
        for (int i = 1; i < list->count(); ++i)
            if (TWClass_TranslationTypes::TypeNumberOfName(list->itemText(i)) == translation)
                shown = LocalizedString(TextCurrent) + u":  "_s + list->itemText(i);
    }
    label->setText(shown);
    // ShowHelpValues hides this label, so it has to be made visible again here.
    label->setVisible(true);
}

// Sets up what the table rows do not cover. Without text options the controls are left as they
// are.
void TWFRM_LogTextOptions::SetupPage()
{
    using namespace TWFRMLogTextOptionsDetail;
    const auto* options = static_cast<const TOptions*>(EditedObject());
    if (!options)
        return;
    FillTranslations(options->TextTRC());
    FillSelectedTranslation();
    // This changes the display only; the stored angle option is not touched. RefreshStates
    // disables the box in the same case, so the tick reads as given by the column.
    if (ColumnUsesAngle())
        // The scale of the column corrects the depths anyway.
        ControlAs<QCheckBox>("CBAngle")->setChecked(true);
}

// Stores the chosen translation and returns true only if the options were changed. Rows of other
// kinds are refused, which leaves CBL_TRC as the one row handled here.
bool TWFRM_LogTextOptions::ControlChanged(const TPageControl& row)
{
    using namespace TWFRMLogTextOptionsDetail;
    auto* options = static_cast<TOptions*>(EditedObject());
    if (!options || row.Kind != pck_ComboList)
        return false;
    const int number = TWClass_TranslationTypes::TypeNumberOfName(ControlAs<TBorlexComboBox>(row.Name)->currentText());
    // The range is tested before the cast to uint8_t, because 256 would otherwise wrap to 0 and
    // turn into the automatic setting. Choosing the current entry again is not a change.
    if (number < 0 || number > 255 || number == options->TextTRC())
        return false;
    options->SetTextTRC(static_cast<uint8_t>(number));
    return true;
}

// Handles the side effects of a written value: a new translation changes the label below the list,
// and switching on CBComp forces the alignment.
void TWFRM_LogTextOptions::AfterWrite(const TPageControl& row)
{
    using namespace TWFRMLogTextOptionsDetail;
    const QString name = QString::fromLatin1(row.Name);
    auto* options = static_cast<TOptions*>(EditedObject());
    if (name == u"CBL_TRC"_s) {
        // The refresh runs as setup, so that it is not mistaken for input by the user.
        const TSetupGuard guard(this);
        FillSelectedTranslation();
    } else if (name == u"CBComp"_s && options->DepthRelatedComponents()) {
        // Remarks at their depths stand at the top of their layer.
        options->SetTextAlignTRC(1);
        // The alignment was set in the options behind the controls' back, so the radio row is
        // filled again to show it. The 1 stored above is the Value of RBTop.
        if (const TPageControl* top = Row(u"RBTop"_s))
            FillRow(*top);
    }
}

// Derives the enabled states from the stored options, not from the check boxes, so a change must
// be written before this runs.
void TWFRM_LogTextOptions::RefreshStates()
{
    using namespace TWFRMLogTextOptionsDetail;
    const auto* options = static_cast<const TOptions*>(EditedObject());
    // In help mode the states are left alone, and without options there is nothing to derive them
    // from.
    if (HelpMode() || !options)
        return;
    const TWClass_Log* log = LogParams();
    // Depth texts are offered only if the log parameters are found and their graphic is of the
    // borehole type.
    const bool graphic =
        log && log->LogGraphic() && log->LogGraphic()->DrawType() == TLogDrawType::dlogdt_Borhole;
    // The detail settings need both the graphic and the depth option. With a borehole graphic and
    // DrawDepth off, CBDepth can be ticked while the four controls below it stay disabled.
    const bool depth = graphic && options->DrawDepth();
    ControlAs<QWidget>(u"CBDepth"_s)->setEnabled(graphic);
    ControlAs<QWidget>(u"CBDepthAbs"_s)->setEnabled(depth);
    // If the column already corrects depths for the angle, the choice is taken away even though
    // depths are drawn.
    ControlAs<QWidget>(u"CBAngle"_s)->setEnabled(depth && !ColumnUsesAngle());
    ControlAs<QWidget>(u"CBSetDec"_s)->setEnabled(depth);
    ControlAs<QWidget>(u"EdDecimals"_s)->setEnabled(depth);
    ControlAs<QWidget>(u"CBComp"_s)->setEnabled(options->DrawData());
    ControlAs<QWidget>(u"CBOnlyBottom"_s)->setEnabled(options->DrawData() || options->DrawDepth());
    // Components written at their depths leave no free choice of alignment; AfterWrite has set it
    // to top.
    const bool align = !options->DepthRelatedComponents();
    for (const char* button : {"RBAlignAuto", "RBTop", "RBCenter", "RBBottom"})
        ControlAs<QWidget>(button)->setEnabled(align);
}

// Replaces the list entries by the help text of the automatic setting and hides the label, as no
// object is there to name a translation for.
void TWFRM_LogTextOptions::ShowHelpValues()
{
    using namespace TWFRMLogTextOptionsDetail;
    auto* list = ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
    list->clear();
    list->SetBorlexHelpText(LocalizedString(TextAutomatic));
    ControlAs<QWidget>(u"LBSelNorm"_s)->setVisible(false);
}
