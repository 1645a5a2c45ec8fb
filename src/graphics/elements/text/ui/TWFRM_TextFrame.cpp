/*
 * Edits a TWClass_TextFrame: two line subframes, bound to its intermediate lines and its outline,
 * and four margin fields. The table MarginEdits ties each field to the property it reads and
 * writes, and the same index selects the table row and the entry in FEdits. SetupEdits lays the
 * parts out with PlaceParts before it fills them, because the intermediate lines are hidden for
 * rich texts. Margins are stored as whole tenths of a millimetre and shown in millimetres.
 */
#include "graphics/elements/text/ui/TWFRM_TextFrame.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMTextFrameDetail {

// In stored tenths this is 10000, which fits the 16 bits of the property.
constexpr double MaxMarginMm = 1000;

// Label and Edit are object names, Caption is a string number and Ident selects the stored margin.
// The accessors EDTop to EDLeft read FEdits by fixed position, so reordering the rows means
// changing them too.
struct TMarginEdit
{
    const char16_t* Label;
    const char16_t* Edit;
    uint16_t Caption;
    uint8_t Ident;
};

// In the order of the frame: top, bottom, right, left.
constexpr TMarginEdit MarginEdits[] = {
    {u"LB1", u"EDTop", 1020, TWClass_TextFrame::PropTopMargin},
    {u"LB2", u"EDBottom", 1021, TWClass_TextFrame::PropBottomMargin},
    {u"LB3", u"EDRight", 1019, TWClass_TextFrame::PropRightMargin},
    {u"LB4", u"EDLeft", 1017, TWClass_TextFrame::PropLeftMargin},
};

} // namespace TWFRMTextFrameDetail

TWFRM_TextFrame::TWFRM_TextFrame(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMTextFrameDetail;
    SetDesignSize(320, 90);
    QWidget* frame = FindFramePanel();
    FLBTL = new TBorlexLabel(frame);
    FLBTL->setObjectName(u"LBTL"_s);
    FLBTL->SetCaption(LocalizedStringColon(3060));
    // Both line frames are created at 0, 0; PlaceParts gives them their real positions at the end
    // of the constructor.
    FTextLineFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), frame, this,
                                                 u"SubFrameTextLine"_s, 0, 0);
    FLBTB = new TBorlexLabel(frame);
    FLBTB->setObjectName(u"LBTB"_s);
    FLBTB->SetCaption(LocalizedStringColon(1030));
    FTextBorderFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), frame, this,
                                                   u"SubFrameTextBorder"_s, 0, 0);
    FPNMargin = new TBorlexPanel(frame);
    FPNMargin->setObjectName(u"PNMargin"_s);
    FPNMargin->resize(320, 72);
    QWidget* panel = FPNMargin;
    FLBMargin = new TBorlexLabel(panel);
    FLBMargin->setObjectName(u"LBMargin"_s);
    FLBMargin->move(8, 6);
    FLBMargin->SetCaption(LocalizedString(2735) + u" (mm):"_s);
    for (int i = 0; i < 4; ++i) {
        const TMarginEdit& m = MarginEdits[i];
        auto* label = new TBorlexLabel(panel);
        label->setObjectName(QString::fromUtf16(m.Label));
        // Four columns 76 units apart start at 8, 84, 160 and 236. The last field is 68 wide and
        // ends at 304, inside the 320 of the frame.
        label->move(8 + 76 * i, 28);
        label->SetCaption(LocalizedStringColon(m.Caption));
        auto* edit = new TBorlexSpinEdit(panel);
        edit->setObjectName(QString::fromUtf16(m.Edit));
        edit->setGeometry(8 + 76 * i, 46, 68, 21);
        edit->SetSpinValueType(vtFloat);
        edit->SetFloatDecimals(1);
        edit->SetMinValue(0);
        edit->SetMaxValue(MaxMarginMm);
        // Taken when the field is left, so the digits typed on the way are never stored.
        connect(edit->Editor(), &QLineEdit::editingFinished, this, [this, i] { MarginChanged(i); });
        FEdits[size_t(i)] = edit;
    }
    // No object is needed here: the layout starts in its taller form, with the intermediate lines
    // shown, and SetupEdits corrects it for a rich text.
    PlaceParts(false);
}

void TWFRM_TextFrame::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* textFrame = dynamic_cast<TWClass_TextFrame*>(object);
    // An object of another type gives both line frames null, so they do not stay bound to the
    // lines of the previous text.
    FTextLineFrame->SetPropertyClassObject(textFrame ? textFrame->TextLine() : nullptr, handler);
    FTextBorderFrame->SetPropertyClassObject(textFrame ? textFrame->TextBorder() : nullptr, handler);
}

// The text frame does not know its text format itself, so the enclosing TWClass_TextOut is looked
// up and its parameters are asked. If a link of that chain is missing, the text counts as plain.
bool TWFRM_TextFrame::IsRichText() const
{
    const auto* textOut = FPropBorlex ? dynamic_cast<const TWClass_TextOut*>(
                                            FPropBorlex->GetParentClass(TWClass_TextOut::StaticClass()))
                                      : nullptr;
    return textOut && textOut->TextParams() && textOut->TextParams()->AsRTF();
}

void TWFRM_TextFrame::PlaceParts(bool richText)
{
    // Each part 10 units below the one above; the outline takes the place of the intermediate
    // lines when those are hidden.
    int top = 6;
    FLBTL->setVisible(!richText);
    FTextLineFrame->setVisible(!richText);
    if (!richText) {
        FLBTL->move(8, top);
        FTextLineFrame->move(0, FLBTL->BottomEnd() + 2);
        top = FTextLineFrame->BottomEnd() + 10;
    }
    // For a rich text top is still 6 here, so the outline moves up to where the intermediate lines
    // would begin.
    FLBTB->move(8, top);
    FTextBorderFrame->move(0, FLBTB->BottomEnd() + 2);
    FPNMargin->move(0, FTextBorderFrame->BottomEnd() + 10);
    // The margin panel is the lowest part, so its bottom edge is the height of the frame: with the
    // outline ending at 100 the panel starts at 110 and the height is 182.
    const int height = FPNMargin->y() + FPNMargin->height();
    if (height == DesignHeight())
        return;
    SetDesignSize(DesignWidth(), height);
    AdjustFrameHandlerHeight();
}

void TWFRM_TextFrame::SetupEdits()
{
    if (!FPropBorlex)
        return;
    // The format is asked again on each setup, so the layout follows a text that has changed
    // between plain and rich.
    PlaceParts(IsRichText());
    FTextLineFrame->RunSetupEdits();
    FTextBorderFrame->RunSetupEdits();
    // A stored 25 is shown as 2.5.
    for (int i = 0; i < 4; ++i)
        FEdits[size_t(i)]->SetValue(FPropBorlex->GetPVWord16(TWFRMTextFrameDetail::MarginEdits[i].Ident) /
                                    10.0);
}

void TWFRM_TextFrame::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    for (TBorlexSpinEdit* edit : FEdits)
        edit->SetValue(2);
}

void TWFRM_TextFrame::MarginChanged(int index)
{
    using namespace TWFRMTextFrameDetail;
    if (InSetup() || !FPropBorlex)
        return;
    double mm = 0;
    if (!Ext_TryStrToFloat(FEdits[size_t(index)]->Text(), mm) || mm < 0 || mm > MaxMarginMm) {
        // The refused entry is replaced by the stored margin. The other fields and both line
        // frames are refreshed along with it.
        RunSetupEdits();
        return;
    }
    const uint8_t ident = MarginEdits[index].Ident;
    // Has to come before the rounding below, which would turn 2.56 into 26 tenths without a word.
    // When it returns true nothing is stored.
    if (RefuseSurplusDecimals(FEdits[size_t(index)], 10, FPropBorlex->GetPVWord16(ident) / 10.0))
        return;
    // Tenths of a millimetre, as typed.
    const auto margin = static_cast<uint16_t>(std::nearbyint(mm * 10));
    // Leaving a field without a change ends here: 2.5 gives 25 and equals a stored 25, so no
    // change is reported.
    if (margin == FPropBorlex->GetPVWord16(ident))
        return;
    FPropBorlex->SetPVWord16(ident, margin);
    PropertyChange(201);
}
