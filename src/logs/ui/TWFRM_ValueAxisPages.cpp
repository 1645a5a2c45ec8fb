/*
 * Builds the property pages for value axes and depth axes from constant row tables. A row binds a
 * control to a property and a change code; the page classes add what a table cannot say, such as
 * limits that depend on other values, pop-ups and controls that enable each other. A change first
 * goes to HandleChange(), whose result tells whether the page has dealt with it itself. The scale
 * pages share one base class that finds controls by name, so the names in their tables are part of
 * the code. Values the pages set on their own are set under a TSetupGuard where they could be
 * mistaken for edits.
 */
#include "logs/ui/TWFRM_ValueAxisPages.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DepthAxisParams.h"
#include "logs/params/TW_DepthAxisText.h"
#include "logs/params/TW_ExtValueAxisRange.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMValueAxisPagesDetail {

using enum TLogControlKind;
using A = TWClass_ValueAxis;
using P = TWClass_ValueAxisParams;
using T = TWClass_ValueAxisText;
using E = TWClass_ExtValueAxisRange;

// Codes handed to PropertyChange(). Most rows carry theirs in the table, so one edit handler can
// serve rows that need different reactions.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeCalculate = 202;
constexpr uint16_t ChangePictures = 203;
constexpr uint16_t ChangeAxis = 213;
constexpr uint16_t ChangeQuickSetting = 293;
constexpr uint16_t TextUserDefined = 1280;
constexpr uint16_t TextToAboveFrom = 1222;
constexpr uint16_t TextNote = 3189;
constexpr uint16_t TextOwnAxes = 11342;
constexpr uint16_t TextOwnAxesWhere = 11343;
constexpr uint16_t TextUpperAt = 1464;
constexpr uint16_t TextLowerAt = 1465;
// Upper limit of the main step on a linear axis; StepBounds() uses a much smaller one for a
// logarithmic axis.
constexpr double MaxStep = 1000000;
// Height of the panel PNKomma in both tables that have it. It also enters the height of the full
// page, so the panel and the page stay in step.
constexpr int NumberFormatHeight = 76;
// Tenths of a millimetre of a newly fixed spacing: 10 mm.
constexpr int16_t NewSpacing = 100;

// clang-format off
// One row per control: the table is read across.
constexpr TLogPageRow AxisRows[] = {
    {.Name = "RB1", .Kind = Radio, .Caption = 3173, .Ident = A::PropUseMasterSkala, .Code = ChangeAxis, .Left = 8, .Top = 8, .Width = 284, .Value = 1},
    {.Name = "RB2", .Kind = Radio, .Caption = 3174, .Ident = A::PropUseMasterSkala, .Code = ChangeAxis, .Left = 8, .Top = 30, .Width = 284, .Value = 0},
    {.Name = "LBHint", .Kind = Label, .Left = 8, .Top = 56},
    {.Name = "CBAllowQV", .Kind = Check, .Caption = 3623, .Ident = A::PropAllowQuickConfig, .Code = ChangeQuickSetting, .Left = 8, .Top = 128, .Width = 284},
};

// The two radio rows share one property and differ in Value: 0 chooses the step, 1 the number of
// main divisions. REEdit has no limits here because they depend on the axis and come from
// StepBounds(). CBAbstand has no Ident, since its state is derived from the spacing; the page
// fills and handles it by name. Rows with a Parent are placed relative to that panel, so EdKomma
// at 8 inside PNKomma at 186 lies at 194 on the page.
constexpr TLogPageRow FullRows[] = {
    {.Name = "RBMain", .Kind = Radio, .Caption = 1220, .Suffix = ":", .Ident = P::PropUseAnzahlHaupt, .Code = ChangeAxis, .Left = 8, .Top = 8, .Width = 112, .Value = 0},
    {.Name = "REEdit", .Kind = Spin, .Ident = P::PropStep, .Code = ChangeAxis, .Left = 124, .Top = 6, .Width = 100, .Decimals = 6},
    {.Name = "LBOder", .Kind = Label, .Caption = 3190, .Left = 232, .Top = 10},
    {.Name = "RBAnzahl", .Kind = Radio, .Caption = 3191, .Suffix = ":", .Ident = P::PropUseAnzahlHaupt, .Code = ChangeAxis, .Left = 8, .Top = 32, .Width = 184, .Value = 1},
    {.Name = "EdAnzahlMain", .Kind = Spin, .Ident = P::PropAnzahlHaupt, .Code = ChangeAxis, .Left = 196, .Top = 30, .Width = 50, .Min = 1, .Max = 50},
    {.Name = "LBHelp", .Kind = Label, .Caption = 1227, .Left = 8, .Top = 60},
    {.Name = "EdHelp", .Kind = Spin, .Ident = P::PropAnzahlTeil, .Code = ChangeRedraw, .Left = 196, .Top = 56, .Width = 50, .Min = 0, .Max = 50},
    {.Name = "LBRange", .Kind = Label, .Caption = 1148, .Suffix = ":", .Left = 8, .Top = 88},
    {.Name = "CBUserRange", .Kind = Check, .Caption = TextUserDefined, .Ident = P::PropUserRange, .Code = ChangeAxis, .Left = 100, .Top = 86, .Width = 150, .Pops = true},
    {.Name = "LBv", .Kind = Label, .Caption = 1149, .Suffix = ":", .Left = 8, .Top = 112},
    {.Name = "REUserXV", .Kind = Spin, .Ident = P::PropUserVon, .Code = ChangeAxis, .Left = 40, .Top = 110, .Width = 100, .Decimals = 8, .Pops = true},
    {.Name = "LBb", .Kind = Label, .Caption = 1150, .Suffix = ":", .Left = 150, .Top = 112},
    {.Name = "REUserXB", .Kind = Spin, .Ident = P::PropUserBis, .Code = ChangeAxis, .Left = 180, .Top = 110, .Width = 100, .Decimals = 8, .Pops = true},
    {.Name = "CBAbstand", .Kind = Check, .Caption = 1284, .Code = ChangeAxis, .Left = 8, .Top = 138, .Width = 234},
    {.Name = "REAbstand", .Kind = Spin, .Ident = P::PropUserAbstCMM, .Code = ChangeAxis, .Left = 242, .Top = 136, .Width = 40, .Min = 0, .Max = 100, .Decimals = 1, .Scale = 10},
    {.Name = "LBmm", .Kind = Label, .Suffix = "mm", .Left = 284, .Top = 140},
    {.Name = "CBLog", .Kind = Check, .Caption = 1282, .Ident = P::PropLogScale, .Code = ChangeAxis, .Left = 8, .Top = 162, .Width = 140},
    {.Name = "CBSpiegel", .Kind = Check, .Caption = 1305, .Ident = P::PropSpiegel, .Code = ChangeAxis, .Left = 150, .Top = 162, .Width = 140},
    {.Name = "PNKomma", .Kind = Group, .Left = 0, .Top = 186, .Width = 300, .Height = NumberFormatHeight},
    {.Name = "LBKomma", .Kind = Label, .Caption = 1226, .Suffix = ":", .Left = 8, .Top = 12, .Parent = "PNKomma"},
    {.Name = "EdKomma", .Kind = Spin, .Ident = P::PropDecimals, .Code = ChangeCalculate, .Left = 196, .Top = 8, .Width = 50, .Parent = "PNKomma", .Min = 0, .Max = 8},
    {.Name = "CBCutDec", .Kind = Check, .Caption = 1193, .Ident = P::PropCutDec, .Code = ChangeCalculate, .Left = 8, .Top = 32, .Width = 280, .Parent = "PNKomma"},
    {.Name = "CBExp", .Kind = Check, .Caption = 1790, .Ident = P::PropUseExponent, .Code = ChangeCalculate, .Left = 8, .Top = 52, .Width = 280, .Parent = "PNKomma"},
};

// A part of the full table under the same control names, which lets the shared scale page serve
// it. It has no LBRange, so this page determines the place of the pop-up itself.
constexpr TLogPageRow RangeRows[] = {
    {.Name = "CBUserRange", .Kind = Check, .Caption = TextUserDefined, .Ident = P::PropUserRange, .Code = ChangeAxis, .Left = 8, .Top = 8, .Width = 150, .Pops = true},
    {.Name = "LBv", .Kind = Label, .Caption = 1149, .Suffix = ":", .Left = 8, .Top = 34},
    {.Name = "REUserXV", .Kind = Spin, .Ident = P::PropUserVon, .Code = ChangeAxis, .Left = 40, .Top = 32, .Width = 100, .Decimals = 8, .Pops = true},
    {.Name = "LBb", .Kind = Label, .Caption = 1150, .Suffix = ":", .Left = 150, .Top = 34},
    {.Name = "REUserXB", .Kind = Spin, .Ident = P::PropUserBis, .Code = ChangeAxis, .Left = 180, .Top = 32, .Width = 100, .Decimals = 8, .Pops = true},
    {.Name = "CBLog", .Kind = Check, .Caption = 1282, .Ident = P::PropLogScale, .Code = ChangeAxis, .Left = 8, .Top = 58, .Width = 140},
    {.Name = "CBSpiegel", .Kind = Check, .Caption = 1305, .Ident = P::PropSpiegel, .Code = ChangeAxis, .Left = 150, .Top = 58, .Width = 140},
};

// The rows are grouped into four panels that lie one below the other without gaps: 0 + 76, 76 +
// 60, 136 + 84 and 220 + 56 end at 276. ShowNumberFormat() moves whole panels, so a new row
// belongs into a panel and a changed height shifts the Top of the panels after it.
constexpr TLogPageRow EachSerieRows[] = {
    {.Name = "PNKomma", .Kind = Group, .Left = 0, .Top = 0, .Width = 300, .Height = NumberFormatHeight},
    {.Name = "LBKomma", .Kind = Label, .Caption = 1226, .Suffix = ":", .Left = 8, .Top = 12, .Parent = "PNKomma"},
    {.Name = "EdKomma", .Kind = Spin, .Ident = P::PropDecimals, .Code = ChangeCalculate, .Left = 196, .Top = 8, .Width = 50, .Parent = "PNKomma", .Min = 0, .Max = 8},
    {.Name = "CBCutDec", .Kind = Check, .Caption = 1193, .Ident = P::PropCutDec, .Code = ChangeCalculate, .Left = 8, .Top = 32, .Width = 280, .Parent = "PNKomma"},
    {.Name = "CBExp", .Kind = Check, .Caption = 1790, .Ident = P::PropUseExponent, .Code = ChangeCalculate, .Left = 8, .Top = 52, .Width = 280, .Parent = "PNKomma"},
    {.Name = "PNMain", .Kind = Group, .Left = 0, .Top = 76, .Width = 300, .Height = 60},
    {.Name = "RBMain", .Kind = Radio, .Caption = 1220, .Suffix = ":", .Ident = P::PropUseAnzahlHaupt, .Code = ChangeAxis, .Left = 8, .Top = 8, .Width = 112, .Parent = "PNMain", .Value = 0},
    {.Name = "REEdit", .Kind = Spin, .Ident = P::PropStep, .Code = ChangeAxis, .Left = 124, .Top = 6, .Width = 100, .Parent = "PNMain", .Decimals = 6},
    {.Name = "LBOder", .Kind = Label, .Caption = 3190, .Left = 232, .Top = 10, .Parent = "PNMain"},
    {.Name = "RBAnzahl", .Kind = Radio, .Caption = 3191, .Suffix = ":", .Ident = P::PropUseAnzahlHaupt, .Code = ChangeAxis, .Left = 8, .Top = 32, .Width = 184, .Parent = "PNMain", .Value = 1},
    {.Name = "EdAnzahlMain", .Kind = Spin, .Ident = P::PropAnzahlHaupt, .Code = ChangeAxis, .Left = 196, .Top = 30, .Width = 50, .Parent = "PNMain", .Min = 1, .Max = 50},
    {.Name = "PNRange", .Kind = Group, .Left = 0, .Top = 136, .Width = 300, .Height = 84},
    {.Name = "LBRange", .Kind = Label, .Caption = 1148, .Suffix = ":", .Left = 8, .Top = 10, .Parent = "PNRange"},
    {.Name = "CBUserRange", .Kind = Check, .Caption = TextUserDefined, .Ident = P::PropUserRange, .Code = ChangeAxis, .Left = 100, .Top = 8, .Width = 150, .Parent = "PNRange", .Pops = true},
    {.Name = "LBv", .Kind = Label, .Caption = 1149, .Suffix = ":", .Left = 8, .Top = 34, .Parent = "PNRange"},
    {.Name = "REUserXV", .Kind = Spin, .Ident = P::PropUserVon, .Code = ChangeAxis, .Left = 40, .Top = 32, .Width = 100, .Parent = "PNRange", .Decimals = 8, .Pops = true},
    {.Name = "LBb", .Kind = Label, .Caption = 1150, .Suffix = ":", .Left = 150, .Top = 34, .Parent = "PNRange"},
    {.Name = "REUserXB", .Kind = Spin, .Ident = P::PropUserBis, .Code = ChangeAxis, .Left = 180, .Top = 32, .Width = 100, .Parent = "PNRange", .Decimals = 8, .Pops = true},
    {.Name = "CBLog", .Kind = Check, .Caption = 1282, .Ident = P::PropLogScale, .Code = ChangeAxis, .Left = 8, .Top = 58, .Width = 140, .Parent = "PNRange"},
    {.Name = "CBSpiegel", .Kind = Check, .Caption = 1305, .Ident = P::PropSpiegel, .Code = ChangeAxis, .Left = 150, .Top = 58, .Width = 140, .Parent = "PNRange"},
    {.Name = "PNOffset", .Kind = Group, .Left = 0, .Top = 220, .Width = 300, .Height = 56},
    {.Name = "CBDraw", .Kind = Check, .Caption = 4664, .Ident = P::PropDrawAxis, .Code = ChangeCalculate, .Left = 8, .Top = 8, .Width = 280, .Parent = "PNOffset"},
    {.Name = "LBYOff", .Kind = Label, .Caption = 2471, .Suffix = " Y:", .Left = 8, .Top = 34, .Parent = "PNOffset"},
    {.Name = "EDOffY", .Kind = Spin, .Ident = P::PropYDrawOffset, .Code = ChangeCalculate, .Left = 140, .Top = 30, .Width = 70, .Parent = "PNOffset", .Min = -500, .Max = 500, .Decimals = 1, .Scale = 10},
    {.Name = "LBmmY", .Kind = Label, .Suffix = "mm", .Left = 214, .Top = 34, .Parent = "PNOffset"},
};

constexpr TLogPageRow TextRows[] = {
    {.Name = "CBDrawText", .Kind = Check, .Caption = 1276, .Ident = T::PropDrawText, .Code = ChangeCalculate, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "LBKomma", .Kind = Label, .Caption = 1226, .Suffix = ":", .Left = 8, .Top = 32},
    {.Name = "EdKomma", .Kind = Spin, .Ident = T::PropAnzKomma, .Code = ChangeCalculate, .Left = 196, .Top = 28, .Width = 50, .Min = 0, .Max = 10},
    {.Name = "CBCutDec", .Kind = Check, .Caption = 1193, .Ident = T::PropCutDec, .Code = ChangeCalculate, .Left = 8, .Top = 52, .Width = 284},
    {.Name = "CBExp", .Kind = Check, .Caption = 1790, .Ident = T::PropUseExponent, .Code = ChangeCalculate, .Left = 8, .Top = 74, .Width = 284},
    {.Name = "LBFont", .Kind = Label, .Caption = 1022, .Suffix = ":", .Left = 8, .Top = 100},
};

// Each limit has two radio rows, with Value 0 and 1. The object knows a further kind, the
// difference, for which there is no row; SetupEdits() treats it separately. The macro rows are of
// the kind Edit, by which HandleChange() recognises them.
constexpr TLogPageRow ExtRangeRows[] = {
    {.Name = "CBUseMinRange", .Kind = Check, .Caption = 1434, .Suffix = ":", .Ident = E::PropUseMinRange, .Code = ChangePictures, .Left = 8, .Top = 8, .Width = 190},
    {.Name = "REMinRange", .Kind = Spin, .Ident = E::PropMinRange, .Code = ChangePictures, .Left = 200, .Top = 6, .Width = 96, .Min = 0.0000001, .Max = 10000000, .Decimals = 8},
    {.Name = "CBRangeData", .Kind = Check, .Caption = 1458, .Ident = E::PropRangeData, .Code = ChangePictures, .Left = 8, .Top = 34, .Width = 284},
    {.Name = "LBSerie", .Kind = Label, .Caption = 1500, .Suffix = ":", .Left = 8, .Top = 60},
    {.Name = "EDSerie", .Kind = Spin, .Ident = E::PropRangeDataSerie, .Code = ChangePictures, .Left = 200, .Top = 56, .Width = 60, .Min = 1, .Max = 100},
    {.Name = "LBUpper", .Kind = Label, .Caption = TextUpperAt, .Suffix = ":", .Left = 8, .Top = 86},
    {.Name = "RBUpperAbs", .Kind = Radio, .Caption = 1510, .Ident = E::PropUpperRangeDataType, .Code = ChangePictures, .Left = 16, .Top = 104, .Width = 130, .Value = 0},
    {.Name = "RBUpperMax", .Kind = Radio, .Caption = 1514, .Ident = E::PropUpperRangeDataType, .Code = ChangePictures, .Left = 150, .Top = 104, .Width = 146, .Value = 1},
    {.Name = "EDUpperMacro", .Kind = Edit, .Caption = TextUpperAt, .Ident = E::PropUpperRangeMacro, .Code = ChangePictures, .Left = 16, .Top = 128, .Width = 280, .Pops = true},
    {.Name = "LBLower", .Kind = Label, .Caption = TextLowerAt, .Suffix = ":", .Left = 8, .Top = 156},
    {.Name = "RBLowerAbs", .Kind = Radio, .Caption = 1510, .Ident = E::PropLowerRangeDataType, .Code = ChangePictures, .Left = 16, .Top = 174, .Width = 130, .Value = 0},
    {.Name = "RBLowerMax", .Kind = Radio, .Caption = 1553, .Ident = E::PropLowerRangeDataType, .Code = ChangePictures, .Left = 150, .Top = 174, .Width = 146, .Value = 1},
    {.Name = "EDLowerMacro", .Kind = Edit, .Caption = TextLowerAt, .Ident = E::PropLowerRangeMacro, .Code = ChangePictures, .Left = 16, .Top = 198, .Width = 280, .Pops = true},
};
// Differs from the value axis in its limits: the step has fixed ones from 0 to 10000, and at least
// 2 main divisions are asked for instead of 1.
constexpr TLogPageRow DepthParamsRows[] = {
    {.Name = "RBMain", .Kind = Radio, .Caption = 1220, .Suffix = ":", .Ident = TWClass_DepthAxisParams::PropUseAnzahlHaupt, .Code = ChangeRedraw, .Left = 8, .Top = 8, .Width = 112, .Value = 0},
    {.Name = "EDStep", .Kind = Spin, .Ident = TWClass_DepthAxisParams::PropStep, .Code = ChangeRedraw, .Left = 124, .Top = 6, .Width = 80, .Min = 0, .Max = 10000, .Decimals = 3},
    {.Name = "LBUnit", .Kind = Label, .Suffix = "m", .Left = 208, .Top = 10},
    {.Name = "LBOder", .Kind = Label, .Caption = 3190, .Left = 232, .Top = 10},
    {.Name = "RBAnzahl", .Kind = Radio, .Caption = 3191, .Suffix = ":", .Ident = TWClass_DepthAxisParams::PropUseAnzahlHaupt, .Code = ChangeRedraw, .Left = 8, .Top = 32, .Width = 184, .Value = 1},
    {.Name = "EdAnzahlMain", .Kind = Spin, .Ident = TWClass_DepthAxisParams::PropAnzahlHaupt, .Code = ChangeRedraw, .Left = 196, .Top = 30, .Width = 50, .Min = 2, .Max = 50},
    {.Name = "LBHelp", .Kind = Label, .Caption = 1227, .Left = 8, .Top = 60},
    {.Name = "EdHelp", .Kind = Spin, .Ident = TWClass_DepthAxisParams::PropAnzahlTeil, .Code = ChangeRedraw, .Left = 196, .Top = 56, .Width = 50, .Min = 0, .Max = 50},
};

// CBAbsTiefe and CBAngle are indented because they depend on CBDrawText; UpdateEnabled() disables
// them while no labels are drawn.
constexpr TLogPageRow DepthTextRows[] = {
    {.Name = "CBDrawText", .Kind = Check, .Caption = 1276, .Ident = TWClass_DepthAxisText::PropDrawText, .Code = ChangeCalculate, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "CBAbsTiefe", .Kind = Check, .Caption = 1131, .Ident = TWClass_DepthAxisText::PropAbsTiefe, .Code = ChangeCalculate, .Left = 24, .Top = 28, .Width = 268},
    {.Name = "CBAngle", .Kind = Check, .Caption = 5819, .Ident = TWClass_DepthAxisText::PropUseObjectAngle, .Code = ChangeRedraw, .Left = 24, .Top = 50, .Width = 268},
    {.Name = "LBKomma", .Kind = Label, .Caption = 1226, .Suffix = ":", .Left = 8, .Top = 78},
    {.Name = "EdKomma", .Kind = Spin, .Ident = TWClass_DepthAxisText::PropAnzKomma, .Code = ChangeCalculate, .Left = 196, .Top = 74, .Width = 50, .Min = 0, .Max = 5},
    {.Name = "LBFont", .Kind = Label, .Caption = 1022, .Suffix = ":", .Left = 8, .Top = 104},
};
// clang-format on

bool Checked(const TLogTablePage& page, const char* name)
{
    // A page without a control of this name counts as not ticked.
    const auto* box = page.ControlAs<TBorlexCheckBox>(QString::fromLatin1(name));
    return box && box->isChecked();
}

// The range fields show any number in its shortest form.
void ShowRangeGeneral(TLogTablePage& page)
{
    // The tables give these two fields no limits, so they get those of the range pop-up here. A
    // page that lacks the fields is left as it is.
    for (const char* name : {"REUserXV", "REUserXB"})
        if (auto* spin = page.ControlAs<TBorlexSpinEdit>(QString::fromLatin1(name))) {
            spin->SetMinValue(-TFRMDLG_SondUserRange::Limit);
            spin->SetMaxValue(TFRMDLG_SondUserRange::Limit);
            spin->SetEditGeneral(true);
        }
}

// Both buttons of a radio group unchosen.
void ClearRadios(TLogTablePage& page, const char* first, const char* second)
{
    // An exclusive button group does not let its chosen button be unchecked, so exclusivity is
    // switched off for the moment and restored afterwards; without that the old choice would stay
    // visible. Nothing happens unless both buttons exist and the first belongs to a group.
    auto* one = page.ControlAs<TBorlexRadioButton>(QString::fromLatin1(first));
    auto* other = page.ControlAs<TBorlexRadioButton>(QString::fromLatin1(second));
    QButtonGroup* group = one ? one->group() : nullptr;
    if (!group || !other)
        return;
    group->setExclusive(false);
    one->setChecked(false);
    other->setChecked(false);
    group->setExclusive(true);
}

} // namespace TWFRMValueAxisPagesDetail

namespace VAP = TWFRMValueAxisPagesDetail;

// ---- The range pop-up

TFRMDLG_SondUserRange::TFRMDLG_SondUserRange(double from, double to, bool userRange, double autoFrom,
                                             double autoTo, bool focusTo, const QPoint& screenPoint,
                                             QWidget* parent)
    : TLogRangePopup(
          LocalizedString(VAP::TextUserDefined), true, 8, userRange ? from : autoFrom,
          userRange ? to : autoTo, userRange, screenPoint,
          [](double rangeFrom, double rangeTo, bool checked) -> uint16_t {
              // The order of the ends matters just while the user range is on: 5 to 5 is then
              // refused with the text, whereas with the box unticked any pair passes.
              return !checked || rangeTo > rangeFrom ? 0 : VAP::TextToAboveFrom;
          },
          parent)
{
    setObjectName(u"TFRMDLG_SondUserRange"_s);
    // textEdited is emitted for typing, not for text set by code. Typing thus ticks the box, while
    // the automatic ends written below do not tick it again.
    for (TBorlexSpinEdit* field : {EDFrom(), EDTo()}) {
        field->SetMinValue(-Limit);
        field->SetMaxValue(Limit);
        field->Editor()->setMaxLength(20);
        field->SetEditGeneral(true);
        connect(field->Editor(), &QLineEdit::textEdited, this, [this] { CBCheck()->setChecked(true); });
    }
    // The automatic ends are captured by value, since the constructor's arguments are gone by the
    // time the box is toggled. Unticking discards typed ends and shows the automatic ones.
    connect(CBCheck(), &QCheckBox::toggled, this, [this, autoFrom, autoTo](bool on) {
        if (on)
            return;
        EDFrom()->SetValue(autoFrom);
        EDTo()->SetValue(autoTo);
    });
    (focusTo ? EDTo() : EDFrom())->setFocus();
}

// ---- One axis or an axis of each series

std::span<const TLogPageRow> TWFRM_ValueAxis::ControlRows()
{
    return VAP::AxisRows;
}

// The hint is put together from three texts and wraps within a fixed area. It ends at 56 + 66 =
// 122, just above the check box at 128, so a longer text needs both moved.
TWFRM_ValueAxis::TWFRM_ValueAxis(QWidget* owner) : TLogTablePage(owner, VAP::AxisRows, 300, 152)
{
    auto* hint = ControlAs<TBorlexLabel>(u"LBHint"_s);
    hint->setWordWrap(true);
    hint->SetCaption(LocalizedStringColon(VAP::TextNote) + u'\n' + LocalizedString(VAP::TextOwnAxes) + u' ' +
                     LocalizedString(VAP::TextOwnAxesWhere));
    hint->setGeometry(8, 56, 284, 66);
}

// Deals with the two radio buttons and returns false for the remaining row, which leaves it to the
// base page. The row that was chosen carries the new state in its Value: RB1 means the common
// axis, RB2 an axis for each series.
bool TWFRM_ValueAxis::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* axis = dynamic_cast<TWClass_ValueAxis*>(&object);
    if (!axis || row.Ident != VAP::A::PropUseMasterSkala)
        return false;
    const bool master = row.Value == 1;
    // The state may already be stored, and then there is nothing to refresh or report.
    if (master == axis->UseMasterSkala())
        return true;
    // Stored before the tree is refreshed, because the child nodes are chosen by this state. The
    // nodes below the series depend on it too, but lie in another branch, reached through the
    // parent of the axis; either step may find nothing there.
    axis->SetUseMasterSkala(master);
    // Which axes show their scale follows the choice.
    axis->TreeViewUI_RefreshChildNodes(false);
    if (auto* parameters = dynamic_cast<TWClass_DataSeq*>(axis->ParentBorlex()))
        if (TWClass_DataSeqSeries* series = parameters->Serien())
            series->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(row.Code);
    return true;
}

// Reads the radio button instead of the object. That lets ShowHelpValues() call it after setting
// sample values, when there may be no object.
void TWFRM_ValueAxis::UpdateEnabled()
{
    const auto* own = ControlAs<TBorlexRadioButton>(u"RB2"_s);
    EnableRows({"LBHint"}, own && own->isChecked());
}

void TWFRM_ValueAxis::ShowHelpValues()
{
    ShowRowValue("RB1", 1);
    ShowRowValue("CBAllowQV", 1);
    UpdateEnabled();
}

// ---- The scale pages

TWFRM_ValueAxisScalePage::TWFRM_ValueAxisScalePage(QWidget* owner, std::span<const TLogPageRow> rows,
                                                   int width, int height)
    : TLogTablePage(owner, rows, width, height)
{
    // The number fields of the range do not take a typed range directly: entering one opens the
    // pop-up, with the focus on the end that was entered. The check of both ends against each
    // other thus stays in one place.
    VAP::ShowRangeGeneral(*this);
    OpenOnEnter("REUserXV", [this] { EditUserRange(false); });
    OpenOnEnter("REUserXB", [this] { EditUserRange(true); });
}

TWClass_ValueAxisParams* TWFRM_ValueAxisScalePage::Params() const
{
    return dynamic_cast<TWClass_ValueAxisParams*>(FPropBorlex);
}

// The curve element around the parameters, or null without an object or inside an element of
// another class. EditUserRange() then goes on with 0 for both automatic ends.
TWClass_DrawDataSequence* TWFRM_ValueAxisScalePage::Element() const
{
    return FPropBorlex ? dynamic_cast<TWClass_DrawDataSequence*>(FPropBorlex->GetParentGraphicElementar())
                       : nullptr;
}

// The limits for the main step, used both for the field and for checking what was typed. A
// logarithmic axis takes 1 to 100. On a linear axis with a user range the step must be at least a
// hundredth of the range, which limits it to about 100 divisions: 0 to 50 gives a minimum of 0.5.
// With an automatic range the minimum is 0.
void TWFRM_ValueAxisScalePage::StepBounds(const TWClass_ValueAxisParams& params, double& minimum,
                                          double& maximum)
{
    if (params.LogScale()) {
        minimum = 1;
        maximum = 100;
        return;
    }
    maximum = VAP::MaxStep;
    minimum = params.UserRange() ? (params.UserBis() - params.UserVon()) / 100 : 0;
}

void TWFRM_ValueAxisScalePage::SetStepBounds(const TWClass_ValueAxisParams& params, TBorlexSpinEdit& step)
{
    double minimum = 0;
    double maximum = 0;
    StepBounds(params, minimum, maximum);
    step.SetMinValue(minimum);
    step.SetMaxValue(maximum);
}

// Has to run after a change of the range or of the logarithmic scale, as both move the limits.
// Pages without a step field are skipped.
void TWFRM_ValueAxisScalePage::UpdateStepBounds()
{
    const TWClass_ValueAxisParams* params = Params();
    if (auto* step = ControlAs<TBorlexSpinEdit>(u"REEdit"_s); params && step)
        SetStepBounds(*params, *step);
}

// The base page fills the rows that have a property; what depends on several values is added
// afterwards.
void TWFRM_ValueAxisScalePage::SetupEdits()
{
    TLogTablePage::SetupEdits();
    const TWClass_ValueAxisParams* params = Params();
    if (!params)
        return;
    {
        // Ticking the box as an edit would run HandleChange() and replace an existing spacing by
        // the 10 mm of a new one: a stored 250 would become 100. The guard prevents that.
        const TSetupGuard guard(this);
        if (auto* spacing = ControlAs<TBorlexCheckBox>(u"CBAbstand"_s))
            spacing->setChecked(params->UserAbstCMM() > 0);
    }
    // The number format belongs to the page just when the parameters are those of a series; the
    // full page loses the panel otherwise.
    ShowNumberFormat(params->IsOnDataSequenceSerie());
    UpdateEnabled();
}

// Works for pages where the panel comes last: hiding it cuts the page off at the panel's top. The
// full page is then 186 high instead of 262. A page without the panel keeps its size.
void TWFRM_ValueAxisScalePage::ShowNumberFormat(bool shown)
{
    QWidget* panel = Control(u"PNKomma"_s);
    if (!panel)
        return;
    panel->setVisible(shown);
    SetDesignSize(DesignWidth(), shown ? panel->y() + panel->height() : panel->y());
}

void TWFRM_ValueAxisScalePage::UpdateEnabled()
{
    const TWClass_ValueAxisParams* params = Params();
    if (!params)
        return;
    // Step and number of divisions exclude each other, so one of the two fields is open at a time.
    EnableRows({"REEdit"}, !params->UseAnzahlHaupt());
    EnableRows({"EdAnzahlMain"}, params->UseAnzahlHaupt());
    EnableRows({"REAbstand"}, params->UserAbstCMM() > 0);
    // A fixed spacing is at least 1 mm, but 0 has to be allowed while none is fixed, or the field
    // could not show the stored 0.
    if (auto* spacing = ControlAs<TBorlexSpinEdit>(u"REAbstand"_s))
        spacing->SetMinValue(params->UserAbstCMM() > 0 ? 1 : 0);
    UpdateStepBounds();
}

// Screen position for the pop-up: 5 pixels below the range label, or the centre when the page has
// no such label. Virtual, so that a page laid out differently can give its own point.
QPoint TWFRM_ValueAxisScalePage::RangePoint() const
{
    const QWidget* range = Control(u"LBRange"_s);
    return range ? range->mapToGlobal(QPoint(0, range->height() + 5)) : GetCenterPos();
}

// Opens the range pop-up and stores its result. Called from both number fields and, after the flag
// has been set, from the check box. It does its own refresh and report, so a caller adds neither.
void TWFRM_ValueAxisScalePage::EditUserRange(bool focusTo)
{
    TWClass_ValueAxisParams* params = Params();
    if (!params || InSetup())
        return;
    // Stay 0 when no curve element is found; otherwise the element supplies the range of its data.
    double autoFrom = 0;
    double autoTo = 0;
    if (const TWClass_DrawDataSequence* element = Element())
        element->GetDataSeqValueRange(autoFrom, autoTo);
    TFRMDLG_SondUserRange popup(params->UserVon(), params->UserBis(), params->UserRange(), autoFrom, autoTo,
                                focusTo, RangePoint(), window());
    if (popup.exec() == QDialog::Accepted) {
        double from = popup.From();
        double to = popup.To();
        // A logarithmic axis starts at 0 and ends at 1 at the least.
        if (params->LogScale()) {
            if (from < 0)
                from = 0;
            if (to < 0)
                to = 1;
        }
        // The flag is stored together with the ends. If the box was unticked in the pop-up, its
        // fields have gone back to the automatic ends, and these are stored with the flag off, as
        // when the box on the page is unticked.
        params->SetUserVon(from);
        params->SetUserBis(to);
        params->SetUserRange(popup.Checked());
    }
    // Runs after a cancelled pop-up as well: the check box may have stored the flag before the
    // pop-up opened, and the page and the graphic have to follow that.
    RunSetupEdits();
    SetFocusToTreeView();
    PropertyChange(VAP::ChangeAxis);
}

// Returns true when the change is finished here, be it stored, unchanged or refused, and false to
// leave an ordinary row to the base page. Foreign objects count as finished, so nothing is written
// to them.
bool TWFRM_ValueAxisScalePage::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* params = dynamic_cast<TWClass_ValueAxisParams*>(&object);
    if (!params)
        return true;
    const QString name = QString::fromLatin1(row.Name);
    // Tested by name before the switch because this row has no property to switch on. Ticking
    // fixes the spacing at 100 tenths, which is 10 mm; unticking stores 0, and 0 means that no
    // spacing is fixed.
    if (name == u"CBAbstand"_s) {
        params->SetUserAbstCMM(VAP::Checked(*this, row.Name) ? VAP::NewSpacing : 0);
        ShowRowValue("REAbstand", params->UserAbstCMM());
        PropertyChange(row.Code);
        return true;
    }
    switch (row.Ident) {
    case VAP::P::PropStep: {
        double typed = 0;
        double minimum = 0;
        double maximum = 0;
        StepBounds(*params, minimum, maximum);
        // The row has no limits of its own, so the typed step is checked against those calculated
        // for the present range and scale. A step outside them ends here and the stored one stays.
        if (!TypedSpinValueWithin(row, minimum, maximum, typed))
            return true;
        if (typed == params->Step())
            return true;
        params->SetStep(typed);
        PropertyChange(row.Code);
        return true;
    }
    case VAP::P::PropUserAbstCMM: {
        double typed = 0;
        if (!TypedSpinValue(row, typed))
            return true;
        // While the spacing is fixed it is at least 1 mm.
        if (params->UserAbstCMM() > 0 && typed < 10) {
            // The typed value is already in tenths: 0.5 mm arrives as 5 and is below the 10 that
            // make 1 mm. The stored spacing is put back into the field before the message, which
            // names its limits in millimetres.
            ShowRowValue(row, params->UserAbstCMM());
            RefuseEditValueAt(Control(name), OutOfRangeMessage(1, row.Max, row.Decimals));
            return true;
        }
        if (int16_t(typed) == params->UserAbstCMM())
            return true;
        params->SetUserAbstCMM(int16_t(typed));
        PropertyChange(row.Code);
        return true;
    }
    case VAP::P::PropUserRange:
        // The flag is stored first, so that the pop-up opens ticked and with the user's ends.
        // PropertyChange() is left to EditUserRange().
        if (VAP::Checked(*this, row.Name)) {
            params->SetUserRange(true);
            EditUserRange(false);
            return true;
        }
        {
            double autoFrom = 0;
            double autoTo = 0;
            if (const TWClass_DrawDataSequence* element = Element())
                element->GetDataSeqValueRange(autoFrom, autoTo);
            // Switching the user range off also overwrites the stored ends with the automatic
            // ones, so ends entered earlier are not kept for the next time.
            params->SetUserRange(false);
            params->SetUserVon(autoFrom);
            params->SetUserBis(autoTo);
        }
        // The range fields and, through UpdateEnabled(), the limits of the step have to follow the
        // new ends.
        RunSetupEdits();
        PropertyChange(row.Code);
        return true;
    default:
        return false;
    }
}

// Shows a sample with the number of divisions chosen. The fields are enabled by hand to match it,
// because UpdateEnabled() takes their state from the parameters and returns early without any.
void TWFRM_ValueAxisScalePage::ShowHelpValues()
{
    ShowRowValue("REEdit", 10);
    ShowRowValue("RBAnzahl", 1);
    ShowRowValue("EdAnzahlMain", 5);
    ShowRowValue("CBUserRange", 1);
    ShowRowValue("REUserXV", 0);
    ShowRowValue("REUserXB", 100);
    ShowRowValue("CBAbstand", 0);
    ShowRowValue("EdKomma", 2);
    EnableRows({"REEdit"}, false);
    EnableRows({"EdAnzahlMain"}, true);
    EnableRows({"REAbstand"}, false);
}

std::span<const TLogPageRow> TWFRM_ValueAxisParams::ControlRows()
{
    return VAP::FullRows;
}

// The height is the Top of the number format panel plus its height, 186 + 76 = 262.
// ShowNumberFormat() reduces it when the panel is hidden.
TWFRM_ValueAxisParams::TWFRM_ValueAxisParams(QWidget* owner)
    : TWFRM_ValueAxisScalePage(owner, VAP::FullRows, 300, 186 + VAP::NumberFormatHeight)
{
}

std::span<const TLogPageRow> TWFRM_ValueAxisRange::ControlRows()
{
    return VAP::RangeRows;
}

TWFRM_ValueAxisRange::TWFRM_ValueAxisRange(QWidget* owner)
    : TWFRM_ValueAxisScalePage(owner, VAP::RangeRows, 300, 82)
{
}

// This table has no range label, so the pop-up is placed over the check box, at its upper left
// corner.
QPoint TWFRM_ValueAxisRange::RangePoint() const
{
    const QWidget* box = Control(u"CBUserRange"_s);
    return box ? box->mapToGlobal(QPoint(0, 0)) : GetCenterPos();
}

// Replaces the samples of the shared scale page, most of which belong to controls that this page
// does not have.
void TWFRM_ValueAxisRange::ShowHelpValues()
{
    ShowRowValue("CBUserRange", 1);
    ShowRowValue("REUserXV", 0);
    ShowRowValue("REUserXB", 100);
}

std::span<const TLogPageRow> TWFRM_DataSeqValueAxisEachSerie::ControlRows()
{
    return VAP::EachSerieRows;
}

TWFRM_DataSeqValueAxisEachSerie::TWFRM_DataSeqValueAxisEachSerie(QWidget* owner)
    : TWFRM_ValueAxisScalePage(owner, VAP::EachSerieRows, 300, 276)
{
}

// Here the number format comes first, so hiding it cannot just shorten the page as in the base
// class. Unlike there, the panels are used without a test, so the table must keep all four names.
void TWFRM_DataSeqValueAxisEachSerie::ShowNumberFormat(bool shown)
{
    QWidget* format = Control(u"PNKomma"_s);
    format->setVisible(shown);
    // The panels below the number format move up when it is hidden.
    int top = shown ? format->height() : 0;
    // Stacks the panels by their actual heights. With the number format they start at 76, 136 and
    // 220 and the page is 276 high; without it they start at 0, 60 and 144 and the page is 200
    // high.
    for (const char* name : {"PNMain", "PNRange", "PNOffset"}) {
        QWidget* panel = Control(QString::fromLatin1(name));
        panel->move(0, top);
        top += panel->height();
    }
    SetDesignSize(DesignWidth(), top);
}

// ---- The labels of the common axis

std::span<const TLogPageRow> TWFRM_ValueAxisText::ControlRows()
{
    return VAP::TextRows;
}

TWFRM_ValueAxisText::TWFRM_ValueAxisText(QWidget* owner) : TLogTablePage(owner, VAP::TextRows, 300, 118)
{
    // The font page follows below the rows, at the height given to the base class; the two 118
    // belong together. The function picks the object for the sub-page, namely the font of the
    // labels, and gives null for an object of another class.
    AddSubFrame(FrameClassOf<TWFRM_FontBasic>(), u"SubFrameFont"_s, 118, [](TW_Borlex& object) -> TW_Borlex* {
        auto* text = dynamic_cast<TWClass_ValueAxisText*>(&object);
        return text ? text->Schriftart() : nullptr;
    });
}

// Without an object the number format is disabled as well. CBDrawText and the font stay as they
// are, since they apply to either kind of axis.
void TWFRM_ValueAxisText::UpdateEnabled()
{
    const auto* text = dynamic_cast<const TWClass_ValueAxisText*>(FPropBorlex);
    // Axes of their own take the number format from the series' axes.
    const bool common = text && !text->SeparateAxisOnSeries();
    EnableRows({"LBKomma", "EdKomma", "CBCutDec", "CBExp"}, common);
}

void TWFRM_ValueAxisText::ShowHelpValues()
{
    ShowRowValue("CBDrawText", 1);
    ShowRowValue("EdKomma", 2);
}

// ---- The extended range

std::span<const TLogPageRow> TWFRM_ExtValueAxisRange::ControlRows()
{
    return VAP::ExtRangeRows;
}

// Both macro fields share one loop. The third letter of the name tells them apart, U for the upper
// and L for the lower limit, so renaming a control can change which limit it edits.
TWFRM_ExtValueAxisRange::TWFRM_ExtValueAxisRange(QWidget* owner)
    : TLogTablePage(owner, VAP::ExtRangeRows, 300, 224)
{
    for (const char* name : {"EDUpperMacro", "EDLowerMacro"}) {
        const bool upper = name[2] == 'U';
        ControlAs<TBorlexButtonEdit>(QString::fromLatin1(name))
            ->SetButtonHint(LocalizedString(upper ? VAP::TextUpperAt : VAP::TextLowerAt));
        OpenOnEnter(name, [this, upper] { EditLimitMacro(upper); });
    }
}

void TWFRM_ExtValueAxisRange::SetupEdits()
{
    TLogTablePage::SetupEdits();
    const auto* range = dynamic_cast<const TWClass_ExtValueAxisRange*>(FPropBorlex);
    if (!range)
        return;
    // Clearing the buttons would otherwise look like a choice by the user. It has to follow the
    // base class, which sets the buttons from the stored values.
    const TSetupGuard guard(this);
    // The difference is no choice of the page: neither button is chosen then.
    if (range->UpperRangeDataType() == TRangeDataType::trdt_Difference)
        VAP::ClearRadios(*this, "RBUpperAbs", "RBUpperMax");
    if (range->LowerRangeDataType() == TRangeDataType::trdt_Difference)
        VAP::ClearRadios(*this, "RBLowerAbs", "RBLowerMax");
}

// Returning true for a macro row keeps text from the field out of the object; EditLimitMacro()
// does the storing. The other rows return false and go the ordinary way, provided the object is an
// extended range.
bool TWFRM_ExtValueAxisRange::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    // The macros are edited in the macro editor only.
    return row.Kind == TLogControlKind::Edit || !dynamic_cast<TWClass_ExtValueAxisRange*>(&object);
}

// Two levels: the series and the kinds of limit depend on RangeData(), and each macro depends in
// addition on its own kind of limit. While that is the difference, the macro stays closed even
// with RangeData() on.
void TWFRM_ExtValueAxisRange::UpdateEnabled()
{
    const auto* range = dynamic_cast<const TWClass_ExtValueAxisRange*>(FPropBorlex);
    if (!range)
        return;
    EnableRows({"REMinRange"}, range->UseMinRange());
    const bool data = range->RangeData();
    EnableRows(
        {"LBSerie", "EDSerie", "LBUpper", "RBUpperAbs", "RBUpperMax", "LBLower", "RBLowerAbs", "RBLowerMax"},
        data);
    EnableRows({"EDUpperMacro"}, data && range->UpperRangeDataType() != TRangeDataType::trdt_Difference);
    EnableRows({"EDLowerMacro"}, data && range->LowerRangeDataType() != TRangeDataType::trdt_Difference);
}

// Edits one limit in the macro editor and reports the change itself, since HandleChange() passes
// over macro rows.
void TWFRM_ExtValueAxisRange::EditLimitMacro(bool upper)
{
    auto* range = dynamic_cast<TWClass_ExtValueAxisRange*>(FPropBorlex);
    const char* name = upper ? "EDUpperMacro" : "EDLowerMacro";
    auto* edit = ControlAs<TBorlexButtonEdit>(QString::fromLatin1(name));
    // Entering the field can also happen while the page is being filled or the limit is switched
    // off; the editor must not open then.
    if (!range || InSetup() || !edit->isEnabled())
        return;
    const uint8_t ident = upper ? VAP::E::PropUpperRangeMacro : VAP::E::PropLowerRangeMacro;
    // The editor works on this copy. The object is written to just when the editor was accepted
    // and the text differs, so cancelling or confirming the same text causes no report.
    QString macro = range->GetPVString(ident);
    if (EditMacroText(range, ident, LocalizedString(upper ? VAP::TextUpperAt : VAP::TextLowerAt),
                      GetCenterPos(), macro, tedmt_makro) &&
        macro != range->GetPVString(ident)) {
        range->SetPVString(ident, macro);
        {
            // The text is already stored, so showing it must not count as another edit.
            const TSetupGuard guard(this);
            edit->setText(macro);
        }
        PropertyChange(VAP::ChangePictures);
    }
    // Reached after cancelling too, so the focus does not return to the field that opens the
    // editor on entry.
    SetFocusToTreeView();
}

// ---- The depth axis of a measured-curve column

std::span<const TLogPageRow> TWFRM_DepthAxisParams::ControlRows()
{
    return VAP::DepthParamsRows;
}

TWFRM_DepthAxisParams::TWFRM_DepthAxisParams(QWidget* owner)
    : TLogTablePage(owner, VAP::DepthParamsRows, 300, 82)
{
}

// Without parameters the count is taken as not chosen, which leaves the step field open.
void TWFRM_DepthAxisParams::UpdateEnabled()
{
    const auto* params = dynamic_cast<const TWClass_DepthAxisParams*>(FPropBorlex);
    const bool count = params && params->UseAnzahlHaupt();
    EnableRows({"EDStep"}, !count);
    EnableRows({"EdAnzahlMain"}, count);
}

// The sample has the step chosen, the opposite of the value axis sample, and the two fields are
// enabled to match.
void TWFRM_DepthAxisParams::ShowHelpValues()
{
    ShowRowValue("RBMain", 0);
    ShowRowValue("EDStep", 1);
    ShowRowValue("EdAnzahlMain", 2);
    ShowRowValue("EdHelp", 1);
    EnableRows({"EDStep"}, true);
    EnableRows({"EdAnzahlMain"}, false);
}

std::span<const TLogPageRow> TWFRM_DepthAxisText::ControlRows()
{
    return VAP::DepthTextRows;
}

// As on the value axis text page, the font page starts where the rows end, here at 122, and
// receives the font of the labels.
TWFRM_DepthAxisText::TWFRM_DepthAxisText(QWidget* owner) : TLogTablePage(owner, VAP::DepthTextRows, 300, 122)
{
    AddSubFrame(FrameClassOf<TWFRM_FontBasic>(), u"SubFrameFont"_s, 122, [](TW_Borlex& object) -> TW_Borlex* {
        auto* text = dynamic_cast<TWClass_DepthAxisText*>(&object);
        return text ? text->Schriftart() : nullptr;
    });
}

// Tells whether the scale of the surrounding element already applies the angle to the whole
// graphic. A missing object, element or scale counts as no.
bool TWFRM_DepthAxisText::AngleFromGraphic() const
{
    const auto* element =
        FPropBorlex ? dynamic_cast<const TWClass_GraphicElementar*>(FPropBorlex->GetParentGraphicElementar())
                    : nullptr;
    const TWClass_ScaleParams* scale = element ? element->INFO_GetScaleParams() : nullptr;
    return scale && scale->UseAngleInGraphic();
}

// When the graphic applies the angle, the box is shown ticked whatever the object holds. The guard
// keeps this display value from being stored, so the object's own setting reappears once the
// graphic no longer applies the angle.
void TWFRM_DepthAxisText::SetupEdits()
{
    TLogTablePage::SetupEdits();
    if (!AngleFromGraphic())
        return;
    const TSetupGuard guard(this);
    ShowRowValue("CBAngle", 1);
}

void TWFRM_DepthAxisText::UpdateEnabled()
{
    const auto* text = dynamic_cast<const TWClass_DepthAxisText*>(FPropBorlex);
    const bool labels = text && text->DrawText();
    EnableRows({"CBAbsTiefe"}, labels);
    // While the graphic applies the angle, the box is locked: it shows a state from the scale,
    // which cannot be changed on this page.
    EnableRows({"CBAngle"}, labels && !AngleFromGraphic());
}

void TWFRM_DepthAxisText::ShowHelpValues()
{
    ShowRowValue("CBDrawText", 1);
    ShowRowValue("CBAbsTiefe", 0);
    ShowRowValue("EdKomma", 1);
}
