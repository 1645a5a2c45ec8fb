/*
 * Edits the groundwater settings of a log on three pages: the data source, the graphic options and
 * the texts. Plain rows are left to the table page, while HandleChange deals with the two combo
 * boxes, whose entries must be translated into a descriptor or a number, and with the frame index.
 * SetupEdits of the first two pages calls the base first and then selects the entry that matches
 * the stored value. The surrounding graphic element supplies table names, hints and the angle
 * rule, and each page has a fallback for when there is none.
 */
#include "logs/ui/TWFRM_GWaterPages.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicOpaque.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterSource.h"
#include "logs/params/TW_GWaterTextOptions.h"

#include <QLineEdit>

#include <algorithm>

namespace TWFRMGWaterPagesDetail {

using enum TLogControlKind;
using D = TWClass_GWaterSource;
using G = TWClass_GWaterGraphicOptions;
using T = TWClass_GWaterTextOptions;

// Three grades of change that the rows pass to PropertyChange. The source page uses only the
// pictures code, the text page only the redraw and calculate codes.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeCalculate = 202;
constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextAutomatic = 1038;
constexpr uint16_t TextNoLinkedObject = 3142;
constexpr uint16_t TextCurrent = 3134;

// One row per control: the table is read across.
// clang-format off
constexpr TLogPageRow SourceRows[] = {
    {.Name = "LBTab", .Kind = Label, .Caption = 1151, .Suffix = ":", .Left = 8, .Top = 6},
    {.Name = "CBSources", .Kind = Combo, .Ident = D::PropDataSource, .Code = ChangePictures, .Left = 8, .Top = 24, .Width = 284},
    {.Name = "LBAuto", .Kind = Label, .Caption = TextCurrent, .Suffix = ":", .Left = 8, .Top = 52},
    {.Name = "LBSelTab", .Kind = Label, .Left = 80, .Top = 52},
    {.Name = "GBMultiFrame", .Kind = Group, .Caption = 2998, .Left = 8, .Top = 76, .Width = 284, .Height = 52},
    {.Name = "LBIndex", .Kind = Label, .Caption = 3374, .Suffix = ":", .Left = 8, .Top = 24, .Parent = "GBMultiFrame"},
    {.Name = "EDIndex", .Kind = Spin, .Ident = D::PropMFrameObjIndex, .Code = ChangePictures, .Left = 150, .Top = 20, .Width = 90, .Parent = "GBMultiFrame", .Min = 1, .Max = 65000},
};
// clang-format on

// One row per control: the table is read across.
// clang-format off
constexpr TLogPageRow GraphicRows[] = {
    {.Name = "LBNorm", .Kind = Label, .Caption = 1127, .Suffix = ":", .Left = 8, .Top = 6},
    {.Name = "CBL_TRC", .Kind = Combo, .Ident = G::PropLanguage, .Code = ChangePictures, .Left = 8, .Top = 24, .Width = 284},
    {.Name = "CBLegend", .Kind = Check, .Caption = 1811, .Ident = G::PropShowInLegend, .Code = ChangeRedraw, .Left = 8, .Top = 52, .Width = 284},
    {.Name = "GBSymb", .Kind = Group, .Caption = 1061, .Left = 8, .Top = 78, .Width = 284, .Height = 70},
    {.Name = "CBSymbol", .Kind = Check, .Caption = 4696, .Ident = G::PropDrawSymbol, .Code = ChangeRedraw, .Left = 8, .Top = 20, .Width = 268, .Parent = "GBSymb"},
    {.Name = "CBSymDic", .Kind = Check, .Caption = 1185, .Ident = G::PropSymbolColorFromDictionary, .Code = ChangeRedraw, .Left = 8, .Top = 44, .Width = 268, .Parent = "GBSymb"},
    {.Name = "GBTicks", .Kind = Group, .Caption = 1167, .Left = 8, .Top = 154, .Width = 284, .Height = 94},
    {.Name = "CBTicks", .Kind = Check, .Caption = 1207, .Ident = G::PropDrawTicks, .Code = ChangeRedraw, .Left = 8, .Top = 20, .Width = 268, .Parent = "GBTicks"},
    {.Name = "CBTicksDic", .Kind = Check, .Caption = 1185, .Ident = G::PropTickColorFromDictionary, .Code = ChangeRedraw, .Left = 8, .Top = 44, .Width = 268, .Parent = "GBTicks"},
    {.Name = "cbx_DrawToLeft", .Kind = Check, .Caption = 5315, .Ident = G::PropDrawToLeft, .Code = ChangePictures, .Left = 8, .Top = 68, .Width = 268, .Parent = "GBTicks"},
    {.Name = "GBTxt", .Kind = Group, .Caption = 1118, .Left = 8, .Top = 254, .Width = 284, .Height = 46},
    {.Name = "CBTxtDic", .Kind = Check, .Caption = 1185, .Ident = G::PropTextColorFromDictionary, .Code = ChangeRedraw, .Left = 8, .Top = 20, .Width = 268, .Parent = "GBTxt"},
    {.Name = "CBAutoXWide", .Kind = Check, .Caption = 1402, .Ident = G::PropAutoXWide, .Code = ChangePictures, .Left = 8, .Top = 306, .Width = 284},
};
// clang-format on

// One row per control: the table is read across.
// clang-format off
constexpr TLogPageRow TextRows[] = {
    {.Name = "LBLeftText", .Kind = Label, .Caption = 1129, .Suffix = ":", .Left = 8, .Top = 6},
    {.Name = "CBDepth", .Kind = Check, .Caption = 1130, .Ident = T::PropDrawDepth, .Code = ChangeCalculate, .Left = 16, .Top = 24, .Width = 276},
    {.Name = "CBDepthAbs", .Kind = Check, .Caption = 1131, .Ident = T::PropAbsoluteDepth, .Code = ChangeCalculate, .Left = 32, .Top = 46, .Width = 260},
    {.Name = "CBAngle", .Kind = Check, .Caption = 5819, .Ident = T::PropUseObjectAngle, .Code = ChangeRedraw, .Left = 32, .Top = 68, .Width = 260},
    {.Name = "LBKomma", .Kind = Label, .Caption = 1226, .Suffix = ":", .Left = 16, .Top = 96},
    {.Name = "EdKomma", .Kind = Spin, .Ident = T::PropDecimals, .Code = ChangeCalculate, .Left = 150, .Top = 94, .Width = 50, .Min = 0, .Max = 5},
    {.Name = "CBData", .Kind = Check, .Caption = 1232, .Suffix = " 1", .Ident = T::PropDrawData, .Code = ChangeCalculate, .Left = 16, .Top = 122, .Width = 276},
    {.Name = "CBDataExt", .Kind = Check, .Caption = 1232, .Suffix = " 2", .Ident = T::PropDrawDataExt, .Code = ChangeCalculate, .Left = 16, .Top = 144, .Width = 276},
    {.Name = "LBFont", .Kind = Label, .Caption = 1022, .Suffix = ":", .Left = 8, .Top = 172},
};
// clang-format on

const TWClass_GraphicElementar* ElementOf(const TW_Borlex* object)
{
    // Accepts null and returns null for it, and also when the parent is not a graphic element, so
    // callers need just one test.
    return object ? dynamic_cast<const TWClass_GraphicElementar*>(object->GetParentGraphicElementar())
                  : nullptr;
}

} // namespace TWFRMGWaterPagesDetail

namespace GWD = TWFRMGWaterPagesDetail;

// ---- Data source

std::span<const TLogPageRow> TWFRM_GWaterDataSource::ControlRows()
{
    // The table lists group boxes before the rows that name them as Parent; the constructor passes
    // the same table to the base.
    return GWD::SourceRows;
}

TWFRM_GWaterDataSource::TWFRM_GWaterDataSource(QWidget* owner)
    : TLogTablePage(owner, GWD::SourceRows, 300, 136)
{
    auto* sources = ControlAs<TBorlexComboBox>(QStringLiteral("CBSources"));
    sources->setToolTip(LocalizedString(1151));
    auto* selected = ControlAs<TBorlexLabel>(QStringLiteral("LBSelTab"));
    // The label's row has no width. Starting at 80, 212 pixels bring it to 292, the right edge of
    // the combo box above it (8 + 284).
    selected->resize(212, 17);
}

const TWClass_GraphicElementar* TWFRM_GWaterDataSource::Element() const
{
    return GWD::ElementOf(FPropBorlex);
}

// Fills the source list, which depends on the element and so cannot come from the row table. The
// order matters: the list and its selection must stand before RefreshSelectedTable, which reads
// both from the combo box.
void TWFRM_GWaterDataSource::SetupEdits()
{
    TLogTablePage::SetupEdits();
    const auto* source = dynamic_cast<const TWClass_GWaterSource*>(FPropBorlex);
    if (!source)
        return;
    const TWClass_GraphicElementar* element = Element();
    // The element fills this list for the stored descriptor. Without an element the list has just
    // the automatic entry in parentheses.
    TWClass_GraphicElementar::TDataTableList tables;
    if (element)
        element->SetLogDataTabName(tables, source->DataSource());
    else
        tables.Items = QStringList{u'(' + LocalizedString(GWD::TextAutomatic) + u')'};
    auto* sources = ControlAs<TBorlexComboBox>(QStringLiteral("CBSources"));
    sources->clear();
    sources->addItems(tables.Items);
    // An empty descriptor means the automatic entry at index 0, whatever ItemIndex says. A
    // negative ItemIndex is raised to 0 too, so the box always has a selection as long as it has
    // entries.
    sources->setCurrentIndex(
        int(source->DataSource().isEmpty() ? 0 : std::max<qsizetype>(tables.ItemIndex, 0)));
    RefreshSelectedTable();
    // The frame index has a meaning only for an element that is part of a multi-frame; otherwise
    // the whole group is disabled, and HandleChange ignores the index.
    const bool inMultiFrame = element && element->INFO_IsPartOfMFrame();
    for (const char* name : {"GBMultiFrame", "LBIndex", "EDIndex"})
        Control(QString::fromLatin1(name))->setEnabled(inMultiFrame);
    RefreshHint();
}

// The cast is unchecked, so the page must only be given a TWClass_GWaterSource. Both properties
// handled here return true even if nothing was written.
bool TWFRM_GWaterDataSource::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto& source = static_cast<TWClass_GWaterSource&>(object);
    if (row.Ident == GWD::D::PropDataSource) {
        // The descriptor stands in the last pair of square brackets; the automatic entry has none.
        const QString text = ControlAs<TBorlexComboBox>(QString::fromLatin1(row.Name))->currentText();
        // An entry that ends in "[X1]" gives the descriptor X1, while "(automatic)" has no bracket
        // and gives an empty string, which SetupEdits maps back to index 0.
        const QString descriptor = text.contains(u'[') ? Ext_LastBracketContent(text, u'[', u']') : QString();
        // Choosing the current entry again reports no change. The label below is refreshed either
        // way, after the descriptor is stored, because it is worked out from the stored value.
        if (descriptor != source.DataSource()) {
            source.SetDataSource(descriptor);
            PropertyChange(row.Code);
        }
        RefreshSelectedTable();
        return true;
    }
    if (row.Ident == GWD::D::PropMFrameObjIndex) {
        double stored = 0;
        // Nothing is written if the field is disabled, if no usable value was typed or if the
        // value equals the stored one.
        if (!Control(QString::fromLatin1(row.Name))->isEnabled() || !TypedSpinValue(row, stored) ||
            stored == source.MFrameObjIndex())
            return true;
        // The row limits the index to 1 to 65000, which fits into 16 bits.
        source.SetMFrameObjIndex(uint16_t(stored));
        // The hint is looked up by the stored index, so it can be refreshed only after
        // SetMFrameObjIndex.
        RefreshHint();
        PropertyChange(row.Code);
        return true;
    }
    return false;
}

// Shows which table is actually meant by the current selection. The list is put together again
// from the combo box, so it needs no copy of the one built in SetupEdits. The text is repeated as
// a tooltip, since a long name may not fit the fixed width of the label.
void TWFRM_GWaterDataSource::RefreshSelectedTable()
{
    const auto* source = dynamic_cast<const TWClass_GWaterSource*>(FPropBorlex);
    const TWClass_GraphicElementar* element = Element();
    auto* sources = ControlAs<TBorlexComboBox>(QStringLiteral("CBSources"));
    QString shown;
    if (source && element) {
        TWClass_GraphicElementar::TDataTableList tables;
        for (int i = 0; i < sources->count(); ++i)
            tables.Items.append(sources->itemText(i));
        tables.ItemIndex = sources->currentIndex();
        shown = element->GetLogDataTabName(tables, source->DataSource());
    } else {
        // Without a source or an element no table can be determined, and the label says that no
        // object is linked.
        shown = LocalizedString(GWD::TextNoLinkedObject);
    }
    auto* selected = ControlAs<TBorlexLabel>(QStringLiteral("LBSelTab"));
    selected->setText(shown);
    selected->setToolTip(shown);
}

// Describes the object that the frame index points to, on the group and on the field alike. If the
// element or the source is missing, the general caption of the index serves as the hint.
void TWFRM_GWaterDataSource::RefreshHint()
{
    const auto* source = dynamic_cast<const TWClass_GWaterSource*>(FPropBorlex);
    const TWClass_GraphicElementar* element = Element();
    const QString hint = element && source
                             ? element->DATA_GetFrameObjectNameHint(source->MFrameObjIndex())
                             : LocalizedString(3374);
    Control(QStringLiteral("GBMultiFrame"))->setToolTip(hint);
    Control(QStringLiteral("EDIndex"))->setToolTip(hint);
}

// Fills the page without an object or an element: the automatic entry, the same word as the
// current table, and the index 1, the lowest that the field accepts.
void TWFRM_GWaterDataSource::ShowHelpValues()
{
    auto* sources = ControlAs<TBorlexComboBox>(QStringLiteral("CBSources"));
    // Entries of an earlier object are removed first, so that only the help text remains.
    sources->clear();
    sources->SetBorlexHelpText(u'(' + LocalizedString(GWD::TextAutomatic) + u')');
    auto* selected = ControlAs<TBorlexLabel>(QStringLiteral("LBSelTab"));
    selected->setText(LocalizedString(GWD::TextAutomatic));
    selected->setToolTip(selected->text());
    ShowRowValue("EDIndex", 1);
}

// ---- Graphic options

std::span<const TLogPageRow> TWFRM_GWaterGraphicOptions::ControlRows()
{
    return GWD::GraphicRows;
}

// Fills the list of translation types once, as it does not depend on the object being edited.
TWFRM_GWaterGraphicOptions::TWFRM_GWaterGraphicOptions(QWidget* owner)
    : TLogTablePage(owner, GWD::GraphicRows, 300, 332)
{
    auto* types = ControlAs<TBorlexComboBox>(QStringLiteral("CBL_TRC"));
    types->setToolTip(LocalizedString(1127));
    TBorlexStringList names;
    TranslationTypes().GetTypeNamesAuto(names);
    QStringList sorted;
    // The first name is held back from sorting because it stands for language 0 and must stay at
    // index 0. The names Auto, c, B, a therefore appear as Auto, a, B, c. Sorting separates an
    // entry's position from its number, which is why the page later selects by numeric descriptor
    // and not by index.
    for (int i = 1; i < names.Count(); ++i)
        sorted.append(names[i]);
    sorted.sort(Qt::CaseInsensitive);
    // With an empty name list neither this line nor the loop adds anything, and the box stays
    // empty.
    if (names.Count() > 0)
        types->addItem(names[0]);
    types->addItems(sorted);
}

void TWFRM_GWaterGraphicOptions::SetupEdits()
{
    TLogTablePage::SetupEdits();
    if (const auto* options = dynamic_cast<const TWClass_GWaterGraphicOptions*>(FPropBorlex)) {
        auto* types = ControlAs<TBorlexComboBox>(QStringLiteral("CBL_TRC"));
        // Language 0 is the entry kept at the top and is chosen by position; any other number is
        // looked up by its descriptor, as its place depends on the sorting.
        if (options->Language() == 0)
            types->setCurrentIndex(0);
        else
            types->SetSelectedNumericDescriptor(options->Language());
    }
}

// Only the language needs translating from an entry to a number; for the other rows the method
// returns false.
bool TWFRM_GWaterGraphicOptions::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    if (row.Ident != GWD::G::PropLanguage)
        return false;
    auto& options = static_cast<TWClass_GWaterGraphicOptions&>(object);
    const int language =
        ControlAs<TBorlexComboBox>(QString::fromLatin1(row.Name))->SelectedNumericDescriptor();
    // The language is stored in 8 bits, so a number outside 0 to 255 is ignored: 256 would
    // otherwise turn into 0, the first entry. An unchanged number is ignored as well, so no change
    // is reported for it.
    if (language < 0 || language > 255 || language == options.Language())
        return true;
    options.SetLanguage(uint8_t(language));
    PropertyChange(row.Code);
    return true;
}

void TWFRM_GWaterGraphicOptions::ShowHelpValues()
{
    // Just two boxes are set for the help picture, the ticks and the automatic width.
    ShowRowValue("CBTicks", 1);
    ShowRowValue("CBAutoXWide", 1);
}

// ---- Texts

std::span<const TLogPageRow> TWFRM_GWaterText::ControlRows()
{
    return GWD::TextRows;
}

// The font page is set at 190, the same number as the last size of the table page; keep the two
// equal when rows are added.
TWFRM_GWaterText::TWFRM_GWaterText(QWidget* owner) : TLogTablePage(owner, GWD::TextRows, 300, 190)
{
    AddSubFrame(FrameClassOf<TWFRM_FontBasicOpaque>(), QStringLiteral("SubFrameFont"), 190,
                [](TW_Borlex& object) -> TW_Borlex* {
                    // The font is taken from the text settings at hand; an object of another class
                    // gives null.
                    auto* text = dynamic_cast<TWClass_GWaterTextOptions*>(&object);
                    return text ? text->Schriftart() : nullptr;
                });
}

// Tells whether the graphic prescribes the angle. If the element or its scale parameters are
// missing the answer is false, and the user may choose.
bool TWFRM_GWaterText::AngleFromGraphic() const
{
    const TWClass_GraphicElementar* element = GWD::ElementOf(FPropBorlex);
    const TWClass_ScaleParams* scale = element ? element->INFO_GetScaleParams() : nullptr;
    return scale && scale->UseAngleInGraphic();
}

// The absolute depth and the angle refine the drawn depth, so both are locked while the depth is
// not drawn. With the depth on and the angle prescribed by the graphic, the absolute box is usable
// while the angle box is ticked and locked. The boxes for the data texts do not depend on the
// depth and are not touched.
void TWFRM_GWaterText::UpdateEnabled()
{
    const auto* text = dynamic_cast<const TWClass_GWaterTextOptions*>(FPropBorlex);
    if (!text)
        return;
    const bool depth = text->DrawDepth();
    const bool angleFixed = AngleFromGraphic();
    Control(QStringLiteral("CBDepthAbs"))->setEnabled(depth);
    Control(QStringLiteral("CBAngle"))->setEnabled(depth && !angleFixed);
    // The tick shows the rule that applies, even if the page's own setting says otherwise.
    if (angleFixed)
        ShowRowValue("CBAngle", 1);
}

void TWFRM_GWaterText::ShowHelpValues()
{
    // The help picture shows depth and first data text switched on, with two decimals, a value
    // inside the row's range of 0 to 5.
    ShowRowValue("CBDepth", 1);
    ShowRowValue("CBData", 1);
    ShowRowValue("EdKomma", 2);
}
