/*
 * Edits the link of a graphic element to one object of a multi-object frame and to a frame query.
 * The constructor builds the controls and connects them, SetPropertyClassObject remembers the
 * graphic element, and SetupEdits shows the stored values. IndexChanged and QueryChanged write
 * user input to the link and report it through PropertyChange. They do nothing while the frame is
 * in setup, so filling the controls does not write back. The query dialog stores nothing itself:
 * it changes the text of the query field, whose signal leads to QueryChanged.
 */
#include "logs/ui/TWFRM_MObjectFrameLink.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_GraphicObjectLink.h"

#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMMObjectFrameLinkDetail {

// Ids of the localized texts for the group title, the index label, the query hint and the button
// hint.
constexpr uint16_t TextMultiFrame = 2998;
constexpr uint16_t TextObjectNumber = 3374;
constexpr uint16_t TextQueryHint = 5885;
constexpr uint16_t TextDataSource = 3141;
constexpr int QueryImage = 90;
// The element builds the list of frame queries for this id.
constexpr uint8_t QueryListId = 1;
// Passed to PropertyChange for the index and for the query alike.
constexpr uint16_t ChangeRecalculate = 203;

// The name inside the last bracket pair, nested pairs matched from the back ("Wells [Q [1]]"
// gives "Q [1]"); none without brackets.
QString NameInLastBrackets(const QString& text)
{
    // Anything behind the last closing bracket is ignored, so "Wells [Q] x" still gives "Q".
    const qsizetype close = text.lastIndexOf(u']');
    if (close < 0)
        return QString();
    // In "Wells [Q [1]]" the brackets at 12 and 11 raise the depth to 2, the one at 9 lowers it to
    // 1 and the one at 6 to 0. The result is then mid(7, 5), "Q [1]".
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (text[i] == u']')
            ++depth;
        else if (text[i] == u'[' && --depth == 0)
            return text.mid(i + 1, close - i - 1);
    }
    // Reached if the last closing bracket has no partner, as in "Q]"; this counts as no name.
    return QString();
}

} // namespace TWFRMMObjectFrameLinkDetail

// Builds the controls in code. Each gets a parent widget, which owns it, so the query group and
// its hint need no member.
TWFRM_MObjectFrameLink::TWFRM_MObjectFrameLink(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMMObjectFrameLinkDetail;
    SetDesignSize(300, 168);
    QWidget* panel = FindFramePanel();
    FGBMultiFrame = new TBorlexGroupBox(panel);
    FGBMultiFrame->setObjectName(u"GBMultiFrame"_s);
    FGBMultiFrame->setTitle(LocalizedString(TextMultiFrame));
    FGBMultiFrame->setGeometry(4, 4, 292, 56);
    FLBIndex = new TBorlexLabel(FGBMultiFrame);
    FLBIndex->setObjectName(u"LBIndex"_s);
    FLBIndex->move(8, 26);
    FLBIndex->SetCaption(LocalizedStringColon(TextObjectNumber));
    FEDIndex = new TBorlexSpinEdit(FGBMultiFrame);
    FEDIndex->setObjectName(u"EDIndex"_s);
    FEDIndex->setGeometry(150, 22, 80, 22);
    FEDIndex->SetSpinValueType(vtInteger);
    // Objects count from 1, and the upper limit of 65000 fits the uint16_t in which IndexChanged
    // stores the number.
    FEDIndex->SetMinValue(1);
    FEDIndex->SetMaxValue(65000);
    FEDIndex->SetIncrement(1);
    SetControlIdent(FEDIndex, TWClass_GraphicObjectLink::PropMFrameObjIndex);
    auto* query = new TBorlexGroupBox(panel);
    query->setObjectName(u"GBQuery"_s);
    query->setGeometry(4, 66, 292, 96);
    auto* hint = new TBorlexLabel(query);
    hint->setObjectName(u"QHint"_s);
    hint->setWordWrap(true);
    hint->setGeometry(8, 8, 276, 44);
    hint->SetCaption(LocalizedString(TextQueryHint));
    FLeg1 = new TBorlexImage(query);
    FLeg1->setObjectName(u"Leg1"_s);
    FLeg1->setGeometry(8, 63, 16, 16);
    FEDQuery = new TBorlexButtonEdit(query);
    FEDQuery->setObjectName(u"EDQuery"_s);
    FEDQuery->setGeometry(28, 60, 256, 22);
    FEDQuery->SetButtonGlyph(btglyph_3Dots);
    FEDQuery->SetButtonHint(LocalizedString(TextDataSource));
    SetControlIdent(FEDQuery, TWClass_GraphicObjectLink::PropQueryName);

    // The user's changes: typing, and the arrow keys and steps.
    connect(FEDIndex->Editor(), &QLineEdit::textEdited, this, [this] { IndexChanged(); });
    // The editor's textEdited signal is emitted for typing only, so changes by arrow keys and
    // steps need this second path to the same handler.
    FEDIndex->OnScaleValueChanged = [this] { IndexChanged(); };
    // Unlike textEdited, textChanged also fires for setText. ChooseQuery relies on that, and
    // QueryChanged therefore has to filter out the changes made during setup.
    connect(FEDQuery, &QLineEdit::textChanged, this, [this] { QueryChanged(); });
    FEDQuery->OnButtonClick = [this](QObject*) {
        if (!InSetup())
            ChooseQuery();
    };
}

// Null if nothing is bound or the object is of another class; every caller tests it before use.
TWClass_GraphicObjectLink* TWFRM_MObjectFrameLink::Link() const
{
    return dynamic_cast<TWClass_GraphicObjectLink*>(FPropBorlex);
}

// The element is looked up anew with each binding, and a null object clears it, so no pointer from
// an earlier binding remains for SetupEdits and ShowIndexHint.
void TWFRM_MObjectFrameLink::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FGraphicElementar = object ? dynamic_cast<TWClass_GraphicElementar*>(object->GetParentGraphicElementar()) : nullptr;
}

void TWFRM_MObjectFrameLink::SetupEdits()
{
    using namespace TWFRMMObjectFrameLinkDetail;
    TWClass_GraphicObjectLink* link = Link();
    if (!link)
        return;
    SetupTableListEntry(link->QueryName(), QueryImage, FEDQuery, FLeg1, QueryListId, TSelectTableOptions());
    // The index has a meaning only for an element inside a multi-object frame. Elsewhere the group
    // is disabled and the stored number is not loaded into the field.
    const bool inFrame = FGraphicElementar && FGraphicElementar->INFO_IsPartOfMFrame() && !ShowDisabled();
    FGBMultiFrame->setEnabled(inFrame);
    FLBIndex->setEnabled(inFrame);
    FEDIndex->setEnabled(inFrame);
    if (inFrame)
        FEDIndex->SetValue(link->MFrameObjIndex());
    FEDQuery->setEnabled(!ShowDisabled());
    ShowIndexHint();
}

// Shows the name hint of the chosen object on both the field and its group. Without an element or
// link the hint is empty, which removes an earlier one.
void TWFRM_MObjectFrameLink::ShowIndexHint()
{
    TWClass_GraphicObjectLink* link = Link();
    const QString hint = FGraphicElementar && link
                             ? FGraphicElementar->DATA_GetFrameObjectNameHint(int32_t(link->MFrameObjIndex()))
                             : QString();
    FEDIndex->setToolTip(hint);
    FGBMultiFrame->setToolTip(hint);
}

void TWFRM_MObjectFrameLink::IndexChanged()
{
    TWClass_GraphicObjectLink* link = Link();
    // Half-typed input is passed over: with an empty or invalid text the link keeps its last good
    // number.
    if (InSetup() || !link || !FEDIndex->isEnabled() || FEDIndex->IsEmpty() || !FEDIndex->HasValidText())
        return;
    const double value = FEDIndex->CheckedValue();
    // The spin field delivers a double, which is rounded to the nearest whole number. It is stored
    // before ShowIndexHint, because the hint reads the index from the link.
    link->SetMFrameObjIndex(uint16_t(std::lround(value)));
    ShowIndexHint();
    PropertyChange(TWFRMMObjectFrameLinkDetail::ChangeRecalculate);
}

// Runs on each change of the text and stores just the bracketed name: "Wells [Q]" stores "Q",
// while "Wells" without brackets stores an empty name.
void TWFRM_MObjectFrameLink::QueryChanged()
{
    TWClass_GraphicObjectLink* link = Link();
    if (InSetup() || !link || ShowDisabled())
        return;
    link->SetQueryName(TWFRMMObjectFrameLinkDetail::NameInLastBrackets(FEDQuery->text()));
    PropertyChange(TWFRMMObjectFrameLinkDetail::ChangeRecalculate);
}

// Public, so it tests the link and the disabled state itself and does not rely on the button's
// check.
void TWFRM_MObjectFrameLink::ChooseQuery()
{
    TWClass_GraphicObjectLink* link = Link();
    if (!link || ShowDisabled())
        return;
    // The dialog starts from the stored name and returns the new text in the same variable. That
    // text needs the name in brackets, since QueryChanged keeps nothing else.
    QString caption = link->QueryName();
    // Stored through the field's own change.
    if (SelectFrameQueryDialog(link, TWClass_GraphicObjectLink::PropQueryName, GetCenterPos(), caption))
        FEDQuery->setText(caption);
}

// On entering help mode the index shows its lowest value, 1. The guard marks this as setup, so
// IndexChanged does not write it to a link.
void TWFRM_MObjectFrameLink::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDIndex->SetValue(1);
}
