/*
 * Builds two property pages from constant row tables, one for the placing of document pictures and
 * one for their header strip. A changed control arrives in HandleChange, which treats the rows
 * needing more than a plain store and returns false for the rest. Pixel pairs are read, compared
 * and written together, with one PropertyChange for both. On the picture page a slider and a spin
 * edit show the same left cut and keep each other up to date, both limited by the MaxCutLeft of
 * the object.
 */
#include "logs/ui/TWFRM_LogBoreholeDocuments.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_LogBoreholeDocuments.h"
#include "logs/params/TW_LogBoreholeDocumentsHeader.h"

#include <QSignalBlocker>
#include <QSlider>

using namespace Qt::StringLiterals;

namespace TWFRMLogBoreholeDocumentsDetail {

using enum TLogControlKind;
using D = TWClass_LogBoreholeDocuments;
using H = TWClass_LogBoreholeDocumentsHeader;

// The rows carry one of these two codes, and HandleChange hands it to PropertyChange: this one
// where drawing again is enough, the next where the column has to lay out its pictures anew.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeCalculate = 202;
constexpr uint16_t TextPixelLeft = 5486;
constexpr uint16_t TextHeaderPixels = 5431;
constexpr int TrackTop = 176;

// clang-format off
// One row per control: the table is read across.
constexpr TLogPageRow DocumentRows[] = {
    {.Name = "cbx_MaxWidthScale", .Kind = Check, .Caption = 5334, .Ident = D::PropMaxWidthScale, .Code = ChangeCalculate, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "cbx_AlignFull", .Kind = Check, .Caption = 5669, .Ident = D::PropAlignFull, .Code = ChangeCalculate, .Left = 8, .Top = 28, .Width = 284},
    {.Name = "cbx_DisplayStatic", .Kind = Check, .Caption = 5342, .Ident = D::PropDisplayStatic, .Code = ChangeCalculate, .Left = 8, .Top = 54, .Width = 284},
    {.Name = "lbl_PosLeft", .Kind = Label, .Caption = 5343, .Suffix = ":", .Left = 24, .Top = 80},
    {.Name = "tbx_PosLeft", .Kind = Spin, .Ident = D::PropPosLeft, .Code = ChangeCalculate, .Left = 200, .Top = 76, .Width = 90},
    {.Name = "lbl_PosRight", .Kind = Label, .Caption = 5344, .Suffix = ":", .Left = 24, .Top = 104},
    {.Name = "tbx_PosRight", .Kind = Spin, .Ident = D::PropPosRight, .Code = ChangeCalculate, .Left = 200, .Top = 100, .Width = 90},
    {.Name = "lbl_CutLeft", .Kind = Label, .Caption = 5370, .Suffix = ":", .Left = 8, .Top = 132},
    {.Name = "lbl_CutLeft2", .Kind = Label, .Caption = TextPixelLeft, .Left = 24, .Top = 154},
    {.Name = "tbx_CutLeft", .Kind = Spin, .Ident = D::PropCutLeft, .Code = ChangeRedraw, .Left = 200, .Top = 150, .Width = 90},
    {.Name = "pan_Align", .Kind = Group, .Caption = 5483, .Left = 0, .Top = 204, .Width = 300, .Height = 48},
    {.Name = "rbt_AlignLeft", .Kind = Radio, .Caption = 1017, .Ident = D::PropAlign, .Code = ChangeCalculate, .Left = 8, .Top = 20, .Width = 90, .Parent = "pan_Align", .Value = 0},
    {.Name = "rbt_AlignCenter", .Kind = Radio, .Caption = 1018, .Ident = D::PropAlign, .Code = ChangeCalculate, .Left = 100, .Top = 20, .Width = 90, .Parent = "pan_Align", .Value = 1},
    {.Name = "rbt_AlignRight", .Kind = Radio, .Caption = 1019, .Ident = D::PropAlign, .Code = ChangeCalculate, .Left = 192, .Top = 20, .Width = 90, .Parent = "pan_Align", .Value = 2},
};

// lbl_Pixel has no caption here because its text contains a number that SetupEdits puts in.
constexpr TLogPageRow HeaderRows[] = {
    {.Name = "cbx_DrawHeader", .Kind = Check, .Caption = 5352, .Ident = H::PropDrawHeader, .Code = ChangeRedraw, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "cbx_RepeatHeader", .Kind = Check, .Caption = 5452, .Ident = H::PropRepeatHeader, .Code = ChangeRedraw, .Left = 24, .Top = 28, .Width = 268},
    {.Name = "cbx_UserSelection", .Kind = Check, .Caption = 5448, .Ident = H::PropUserSelection, .Code = ChangeCalculate, .Left = 24, .Top = 50, .Width = 268},
    {.Name = "lbl_PosTop", .Kind = Label, .Caption = 5362, .Suffix = ":", .Left = 40, .Top = 76},
    {.Name = "tbx_PosTop", .Kind = Spin, .Ident = H::PropPosTop, .Code = ChangeCalculate, .Left = 200, .Top = 72, .Width = 90, .Min = 0, .Max = 999999},
    {.Name = "lbl_PosBottom", .Kind = Label, .Caption = 5401, .Suffix = ":", .Left = 40, .Top = 100},
    {.Name = "tbx_PosBottom", .Kind = Spin, .Ident = H::PropPosBottom, .Code = ChangeCalculate, .Left = 200, .Top = 96, .Width = 90, .Min = 0, .Max = 999999},
    {.Name = "lbl_Pixel", .Kind = Label, .Left = 8, .Top = 128},
};
// clang-format on

void StepTen(const TLogTablePage& page, std::initializer_list<const char*> names)
{
    // A name that yields no spin edit is passed over.
    for (const char* name : names)
        if (auto* spin = page.ControlAs<TBorlexSpinEdit>(QString::fromLatin1(name)))
            spin->SetIncrement(10);
}

// Both pixel edits of a pair as typed; false (with the refusal shown) when one holds no number.
bool TypedPair(const TLogPageRow* first, const TLogPageRow* second, double& a, double& b,
               const std::function<bool(const TLogPageRow&, double&)>& typed)
{
    // The second edit is not read once the first has failed, so one call shows at most one
    // refusal. The numbers are usable only when the result is true, as the first may already be
    // set when the second fails.
    return first && second && typed(*first, a) && typed(*second, b);
}

} // namespace TWFRMLogBoreholeDocumentsDetail

namespace LBD = TWFRMLogBoreholeDocumentsDetail;

// ---- The pictures

std::span<const TLogPageRow> TWFRM_LogBoreholeDocuments::ControlRows()
{
    return LBD::DocumentRows;
}

TWFRM_LogBoreholeDocuments::TWFRM_LogBoreholeDocuments(QWidget* owner)
    : TLogTablePage(owner, LBD::DocumentRows, 300, 256)
{
    // Edited in a dialog of its own, the column lays out its pictures anew.
    ExecAsDialogMsg = LBD::ChangeCalculate;
    LBD::StepTen(*this, {"tbx_PosLeft", "tbx_PosRight", "tbx_CutLeft"});
    // The slider is no row of the table, so its range, value and enabling are set by hand in
    // ShowDetailRange and UpdateEnabled.
    FTrackCutLeft = new QSlider(Qt::Horizontal, FindFramePanel());
    FTrackCutLeft->setObjectName(u"TrackCutLeft"_s);
    FTrackCutLeft->setToolTip(LocalizedString(LBD::TextPixelLeft));
    FTrackCutLeft->setTickPosition(QSlider::TicksBelow);
    FTrackCutLeft->setGeometry(8, LBD::TrackTop, 284, 24);
    // Nothing can be dragged until ShowDetailRange has read the maximum from an object.
    FTrackCutLeft->setRange(0, 0);
    // Stored (and drawn) when the bar comes to rest: on a key, a click, or the end of a drag.
    const auto store = [this](int position) {
        ApplicationRunGuarded([&] {
            auto* documents = dynamic_cast<TWClass_LogBoreholeDocuments*>(FPropBorlex);
            // A drag that ends where it began reports nothing, as the position still equals the
            // stored cut.
            if (InSetup() || !documents || position == documents->CutLeft())
                return;
            documents->SetCutLeft(position);
            ShowRowValue("tbx_CutLeft", position);
            PropertyChange(LBD::ChangeRedraw);
        });
    };
    // A drag raises valueChanged again and again with the slider held down; these are dropped, and
    // the release below stores the last position once.
    connect(FTrackCutLeft, &QSlider::valueChanged, this, [this, store](int position) {
        if (!FTrackCutLeft->isSliderDown())
            store(position);
    });
    connect(FTrackCutLeft, &QSlider::sliderReleased, this, [this, store] { store(FTrackCutLeft->value()); });
}

// Gives the spin edit and the slider the range from 0 to MaxCutLeft. A stored cut beyond the
// maximum is clamped on the slider only; the object is not written.
void TWFRM_LogBoreholeDocuments::ShowDetailRange()
{
    const auto* documents = dynamic_cast<const TWClass_LogBoreholeDocuments*>(FPropBorlex);
    // No object or a negative maximum gives the range 0 to 0.
    const int maximum = documents ? std::max(0, documents->MaxCutLeft) : 0;
    const TSetupGuard guard(this);
    if (auto* spin = ControlAs<TBorlexSpinEdit>(u"tbx_CutLeft"_s)) {
        spin->SetMinValue(0);
        spin->SetMaxValue(maximum);
    }
    // setRange can move the slider by itself and signal it: standing at 400, a new maximum of 300
    // takes it to 300. Blocked, this is not taken for a move by the user.
    const QSignalBlocker quiet(FTrackCutLeft);
    FTrackCutLeft->setRange(0, maximum);
    // Ticks and page steps are a tenth of the range: 25 for a maximum of 250. A maximum of 5 would
    // give 0, so at least 1 is used.
    FTrackCutLeft->setTickInterval(std::max(1, maximum / 10));
    FTrackCutLeft->setPageStep(std::max(1, maximum / 10));
    FTrackCutLeft->setValue(documents ? std::clamp(documents->CutLeft(), 0, maximum) : 0);
}

void TWFRM_LogBoreholeDocuments::SetupEdits()
{
    // The range comes first, so the base class fills the spin edit with the limits of this object
    // already in place.
    ShowDetailRange();
    TLogTablePage::SetupEdits();
}

void TWFRM_LogBoreholeDocuments::RefreshPropertyFrameData(int param)
{
    // A new layout can change MaxCutLeft, so for this code only the cut range and the enabling are
    // renewed and the other controls are not refilled. Other codes go to the base class.
    if (param != RefreshPicturesLaidOut) {
        TLogTablePage::RefreshPropertyFrameData(param);
        return;
    }
    ShowDetailRange();
    const TSetupGuard guard(this);
    UpdateEnabled();
}

// True means the row is dealt with, also when the input was refused or equal to the stored value;
// false leaves the row to the caller.
bool TWFRM_LogBoreholeDocuments::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* documents = dynamic_cast<TWClass_LogBoreholeDocuments*>(&object);
    if (!documents)
        return true;
    switch (row.Ident) {
    case LBD::D::PropAlignFull:
        documents->SetAlignFull(ControlAs<TBorlexCheckBox>(QString::fromLatin1(row.Name))->isChecked());
        // Full alignment brings the maximum width scale with it. With AlignFull on and
        // MaxWidthScale off, UpdateEnabled would disable both check boxes, and neither could be
        // changed back.
        if (documents->AlignFull())
            documents->SetMaxWidthScale(true);
        // A second property may have changed along with the clicked one, so the whole page is
        // filled again.
        RunSetupEdits();
        PropertyChange(row.Code);
        return true;
    case LBD::D::PropPosLeft:
    case LBD::D::PropPosRight: {
        double left = 0;
        double right = 0;
        if (!LBD::TypedPair(Row("tbx_PosLeft"), Row("tbx_PosRight"), left, right,
                            [this](const TLogPageRow& pixelRow, double& typed) {
                                return TypedSpinValue(pixelRow, typed);
                            }))
            return true;
        // Compared as the whole pixels that are stored: the cast drops a fraction, so 12.7 counts
        // as 12. Leaving the field without a real change reports nothing.
        if (int32_t(left) == documents->PosLeft() && int32_t(right) == documents->PosRight())
            return true;
        // Both margins go together, whichever was typed.
        documents->SetPosLeft(int32_t(left));
        documents->SetPosRight(int32_t(right));
        PropertyChange(row.Code);
        return true;
    }
    case LBD::D::PropCutLeft: {
        double typed = 0;
        if (!TypedSpinValue(row, typed))
            return true;
        const int maximum = std::max(0, documents->MaxCutLeft);
        // The limit is read from the object at this moment. With a maximum of 300, typing 350 puts
        // the stored cut back into the field and then shows the refusal with the range 0 to 300.
        if (typed < 0 || typed > maximum) {
            ShowRowValue(row, documents->CutLeft());
            RefuseEditValueAt(Control(QString::fromLatin1(row.Name)), OutOfRangeMessage(0, maximum, 0));
            return true;
        }
        if (int32_t(typed) == documents->CutLeft())
            return true;
        documents->SetCutLeft(int32_t(typed));
        {
            // The slider follows without a signal, so the change is reported once, below.
            const QSignalBlocker quiet(FTrackCutLeft);
            FTrackCutLeft->setValue(int(typed));
        }
        PropertyChange(row.Code);
        return true;
    }
    default:
        return false;
    }
}

void TWFRM_LogBoreholeDocuments::UpdateEnabled()
{
    const auto* documents = dynamic_cast<const TWClass_LogBoreholeDocuments*>(FPropBorlex);
    if (!documents)
        return;
    // The margins can be edited only while DisplayStatic is on.
    EnableRows({"lbl_PosLeft", "tbx_PosLeft", "lbl_PosRight", "tbx_PosRight"}, documents->DisplayStatic());
    // A maximum of 0 leaves no other left pixel to choose, so the typed and the dragged cut are
    // both disabled.
    const bool detail = documents->MaxCutLeft > 0;
    EnableRows({"lbl_CutLeft", "lbl_CutLeft2", "tbx_CutLeft"}, detail);
    FTrackCutLeft->setEnabled(detail);
    // The two boxes lock each other in order. While MaxWidthScale is off, AlignFull cannot be set;
    // once AlignFull is on, MaxWidthScale and the three alignment buttons are locked until it is
    // cleared.
    EnableRows({"cbx_AlignFull"}, documents->MaxWidthScale());
    EnableRows({"cbx_MaxWidthScale", "rbt_AlignLeft", "rbt_AlignCenter", "rbt_AlignRight"},
               !documents->AlignFull());
}

void TWFRM_LogBoreholeDocuments::ShowHelpValues()
{
    // 0 is the Value of the rbt_AlignLeft row, so that button is the one shown as chosen.
    ShowRowValue("rbt_AlignLeft", 0);
}

// ---- The header strip

std::span<const TLogPageRow> TWFRM_LogBoreholeDocumentsHeader::ControlRows()
{
    return LBD::HeaderRows;
}

TWFRM_LogBoreholeDocumentsHeader::TWFRM_LogBoreholeDocumentsHeader(QWidget* owner)
    : TLogTablePage(owner, LBD::HeaderRows, 300, 150)
{
    // Edited in a dialog of its own, the column is drawn again.
    ExecAsDialogMsg = LBD::ChangeRedraw;
    LBD::StepTen(*this, {"tbx_PosTop", "tbx_PosBottom"});
}

void TWFRM_LogBoreholeDocumentsHeader::SetupEdits()
{
    TLogTablePage::SetupEdits();
    const auto* header = dynamic_cast<const TWClass_LogBoreholeDocumentsHeader*>(FPropBorlex);
    // Set on each fill, as the pixel count belongs to the object; without a header object the text
    // shows 0.
    if (auto* pixel = ControlAs<TBorlexLabel>(u"lbl_Pixel"_s))
        pixel->SetCaption(LocalizedStringFmt(LBD::TextHeaderPixels,
                                             {TWVariant(QString::number(header ? header->Pixel : 0))}));
}

bool TWFRM_LogBoreholeDocumentsHeader::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* header = dynamic_cast<TWClass_LogBoreholeDocumentsHeader*>(&object);
    if (!header)
        return true;
    // The three check boxes need no special treatment and go back to the caller.
    if (row.Ident != LBD::H::PropPosTop && row.Ident != LBD::H::PropPosBottom)
        return false;
    double top = 0;
    double bottom = 0;
    if (!LBD::TypedPair(
            Row("tbx_PosTop"), Row("tbx_PosBottom"), top, bottom,
            [this](const TLogPageRow& pixelRow, double& typed) { return TypedSpinValue(pixelRow, typed); }))
        return true;
    // Nothing is reported unless at least one of the two differs; then both are written before the
    // single change goes out.
    if (int32_t(top) == header->PosTop() && int32_t(bottom) == header->PosBottom())
        return true;
    header->SetPosTop(int32_t(top));
    header->SetPosBottom(int32_t(bottom));
    PropertyChange(row.Code);
    return true;
}

void TWFRM_LogBoreholeDocumentsHeader::UpdateEnabled()
{
    const auto* header = dynamic_cast<const TWClass_LogBoreholeDocumentsHeader*>(FPropBorlex);
    if (!header)
        return;
    // Repeating the header and choosing its range have a meaning only when it is drawn. The pixel
    // edits open up only with UserSelection.
    EnableRows({"cbx_RepeatHeader", "cbx_UserSelection"}, header->DrawHeader());
    EnableRows({"lbl_PosTop", "tbx_PosTop", "lbl_PosBottom", "tbx_PosBottom"}, header->UserSelection());
}
