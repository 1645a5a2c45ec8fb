/*
 * Fills two property frames, one for a whole legend and one for a single entry, and carries values
 * between their controls and the object in FPropBorlex. SetupEdits takes stored values to the
 * controls. The Changed handlers go the other way: they leave during setup or without an object,
 * write the property, and only then report through PropertyChange. Lengths are stored in tenths of
 * a millimetre and shown in millimetres, so 12.5 on screen is 125 in the object. The source name
 * is written only after ChooseSource's dialog is confirmed, and BreakUp writes nothing but reports
 * the confirmed request.
 */
#include "graphics/documents/ui/TWFRM_Legend.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TFRM_Dlg_StringDropDown.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace TWFRMLegendDetail {

// Numbers handed to LocalizedString and LocalizedStringColon. Both frames share some of them,
// TextLeft, TextRight and TextWidth among them, so changing one alters captions in both.
constexpr uint16_t TextSource = 3863;
constexpr uint16_t TextSpacing = 3865;
constexpr uint16_t TextHorizontal = 1015;
constexpr uint16_t TextVertical = 1016;
constexpr uint16_t TextAlignment = 1168;
constexpr uint16_t TextLeft = 1017;
constexpr uint16_t TextCentre = 1018;
constexpr uint16_t TextRight = 1019;
constexpr uint16_t TextTop = 1020;
constexpr uint16_t TextBottom = 1021;
constexpr uint16_t TextBorder = 3883;
constexpr uint16_t TextWidth = 1050;
constexpr uint16_t TextHeight = 1051;
constexpr uint16_t TextPreselectWidth = 2739;
constexpr uint16_t TextBreakUp = 2693;
constexpr uint16_t TextBreakUpWhat = 2696;
constexpr uint16_t TextBreakUpLink = 2700;
constexpr uint16_t TextProceed = 5839;
constexpr uint16_t TextGraphicElement = 3096;
constexpr uint16_t TextTextAlignment = 1818;
constexpr uint16_t TextMaximumSize = 3864;
constexpr uint16_t TextHelpSource = 1513;

// Codes for PropertyChange: the first follows a stored value, the second is sent by BreakUp alone,
// with no property written before it.
constexpr uint16_t ChangeRecalculate = 202;
constexpr uint16_t ChangeBreakUp = 266;

// The kinds of elements a legend can collect the signs of.
constexpr TWL_OType SourceTypes[] = {WLOT_DrawLog,     WLOT_SObjectFrame, WLOT_DrawDataSequence, WLOT_DrawWDChart,
                                     WLOT_DrawReport, WLOT_MObjectFrame, WLOT_SitePlan};

// Tenths of a millimetre from the millimetres shown.
int32_t Tenths(double millimetres)
{
    // Rounds instead of truncating: 12.3 has no exact binary form, and a bare cast would give 122
    // if the product fell just short of 123.
    return int32_t(std::lround(millimetres * 10));
}

// Makes one millimetre field. Its limits are in millimetres, not in the stored tenths, and its
// single decimal matches the storage step. The ident names the property the field stands for; the
// handlers get the same ident again when they are connected.
TBorlexSpinEdit* LengthEdit(QWidget* parent, const QString& name, uint8_t ident, double minimum, double maximum)
{
    auto* edit = new TBorlexSpinEdit(parent);
    edit->setObjectName(name);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(1);
    edit->SetMinValue(minimum);
    edit->SetMaxValue(maximum);
    edit->SetIncrement(1);
    edit->setFixedWidth(80);
    TW3PropertyFrame::SetControlIdent(edit, ident);
    return edit;
}

} // namespace TWFRMLegendDetail

// ---- Legend options ----------------------------------------------------------------------------

TWFRM_LegendOptions::TWFRM_LegendOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMLegendDetail;
    // Groups are stacked in the order they are added to the layout, so moving a block here moves
    // it on screen. The length handlers are connected last, when all five fields exist.
    SetDesignSize(320, 400);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    FPNSource = new TBorlexPanel(panel);
    FPNSource->setObjectName(u"PNSource"_s);
    auto* source = new QVBoxLayout(FPNSource);
    source->setContentsMargins(0, 0, 0, 0);
    auto* sourceLabel = new TBorlexLabel(FPNSource);
    sourceLabel->setObjectName(u"LBSource"_s);
    sourceLabel->SetCaption(LocalizedStringColon(TextSource));
    source->addWidget(sourceLabel);
    FEDSource = new TBorlexButtonEdit(FPNSource);
    FEDSource->setObjectName(u"EDSource"_s);
    FEDSource->SetButtonGlyph(btglyph_3Dots);
    FEDSource->SetButtonHint(LocalizedString(TextGraphicElement));
    SetControlIdent(FEDSource, TWClass_LegendOptions::PropSourceElementName);
    FEDSource->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseSource(); }); };
    source->addWidget(FEDSource);
    layout->addWidget(FPNSource);
    // Typing does not write the name: it opens the choice, which alone sets the source.
    connect(FEDSource, &QLineEdit::textEdited, this, [this] {
        // QLineEdit emits textEdited for user input but not for setText, so filling the field from
        // code does not come here. FChoosing keeps further typing from asking for a second dialog
        // while one is open.
        if (!InSetup() && !FChoosing)
            ApplicationRunGuarded([this] { ChooseSource(); });
    });

    // Builds a titled group with a horizontal and a vertical length. x and y are references to the
    // frame's pointer members, so the call itself fills FSESpaceX, FSEBorderY and the like; both
    // must be set before the connecting loop at the end reads them.
    const auto pair = [&](uint16_t title, const char* nameX, uint8_t identX, const char* nameY, uint8_t identY,
                          double minimum, double maximum, TBorlexSpinEdit*& x, TBorlexSpinEdit*& y) {
        auto* group = new TBorlexGroupBox(panel);
        group->setTitle(LocalizedString(title));
        auto* grid = new QGridLayout(group);
        grid->addWidget(new QLabel(LocalizedStringColon(TextHorizontal), group), 0, 0);
        x = LengthEdit(group, QString::fromLatin1(nameX), identX, minimum, maximum);
        grid->addWidget(x, 0, 1);
        grid->addWidget(new QLabel(u"mm"_s, group), 0, 2);
        grid->addWidget(new QLabel(LocalizedStringColon(TextVertical), group), 1, 0);
        y = LengthEdit(group, QString::fromLatin1(nameY), identY, minimum, maximum);
        grid->addWidget(y, 1, 1);
        grid->addWidget(new QLabel(u"mm"_s, group), 1, 2);
        layout->addWidget(group);
    };
    pair(TextSpacing, "SESpaceX", TWClass_LegendOptions::PropElementSpaceX, "SESpaceY",
         TWClass_LegendOptions::PropElementSpaceY, 0, 500, FSESpaceX, FSESpaceY);

    auto* align = new TBorlexGroupBox(panel);
    align->setObjectName(u"GBAlign"_s);
    align->setTitle(LocalizedString(TextAlignment));
    auto* alignRow = new QHBoxLayout(align);
    const uint16_t alignTexts[] = {TextLeft, TextCentre, TextRight};
    // The loop index is also the stored alignment: 0 left, 1 centre, 2 right. Reordering
    // alignTexts would put captions on the wrong values.
    for (int i = 0; i < 3; ++i) {
        FRBAlign[i] = new TBorlexRadioButton(align);
        FRBAlign[i]->setObjectName(u"RBAlign"_s + QString::number(i));
        FRBAlign[i]->setText(LocalizedString(alignTexts[i]));
        SetControlIdent(FRBAlign[i], TWClass_LegendOptions::PropAlign);
        alignRow->addWidget(FRBAlign[i]);
        // Switching emits toggled twice, once from the button going off and once from the one
        // going on. Acting only on the latter stores the choice once: from left to right, only
        // AlignChanged(2) runs.
        connect(FRBAlign[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                AlignChanged(i);
        });
    }
    layout->addWidget(align);

    pair(TextBorder, "SEBorderX", TWClass_LegendOptions::PropBorderSpaceX, "SEBorderY",
         TWClass_LegendOptions::PropBorderSpaceY, 0, 500, FSEBorderX, FSEBorderY);

    auto* width = new TBorlexGroupBox(panel);
    width->setObjectName(u"GBWidth"_s);
    width->setTitle(LocalizedString(TextWidth));
    auto* widthRow = new QHBoxLayout(width);
    FCBFixedWidth = new TBorlexCheckBox(width);
    FCBFixedWidth->setObjectName(u"CBFixedWidth"_s);
    FCBFixedWidth->setText(LocalizedString(TextPreselectWidth));
    SetControlIdent(FCBFixedWidth, TWClass_LegendOptions::PropUseFixedWidth);
    widthRow->addWidget(FCBFixedWidth);
    // The upper limit also protects the storage: 5000 mm becomes 50000 tenths, which still fits
    // the uint16_t that LengthChanged casts to. A limit above 6553.5 mm would overflow it.
    FSEFixedWidth = LengthEdit(width, u"SEFixedWidth"_s, TWClass_LegendOptions::PropFixedWidth, 10, 5000);
    widthRow->addWidget(FSEFixedWidth);
    widthRow->addWidget(new QLabel(u"mm"_s, width));
    layout->addWidget(width);
    connect(FCBFixedWidth, &QCheckBox::toggled, this, [this] { FixedWidthChanged(); });

    FBTBreakUp = new TBorlexButton(panel);
    FBTBreakUp->setObjectName(u"BTBreakUp"_s);
    FBTBreakUp->setText(LocalizedString(TextBreakUp));
    FBTBreakUp->setToolTip(LocalizedString(TextBreakUp));
    // Without an image list the button simply keeps its text and has no icon.
    if (const TBorlexImageList* images = GlyphImages())
        FBTBreakUp->setIcon(images->Icon(int(GlyphI_EntGruppieren)));
    layout->addWidget(FBTBreakUp);
    layout->addStretch(1);
    connect(FBTBreakUp, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BreakUp(); }); });

    for (auto [edit, ident] : {std::pair{FSESpaceX, TWClass_LegendOptions::PropElementSpaceX},
                               std::pair{FSESpaceY, TWClass_LegendOptions::PropElementSpaceY},
                               std::pair{FSEBorderX, TWClass_LegendOptions::PropBorderSpaceX},
                               std::pair{FSEBorderY, TWClass_LegendOptions::PropBorderSpaceY},
                               std::pair{FSEFixedWidth, TWClass_LegendOptions::PropFixedWidth}}) {
        // Plain copies for the lambdas, because structured bindings cannot be captured before
        // C++20. They are captured by value, as the handlers run long after this loop has ended.
        TBorlexSpinEdit* e = edit;
        const uint8_t id = ident;
        // Taken when the field is left or stepped, never digit by digit.
        connect(e->Editor(), &QLineEdit::editingFinished, this, [this, e, id] { LengthChanged(e, id); });
        e->OnScaleValueChanged = [this, e, id] { LengthChanged(e, id); };
    }
}

// Null when no object is set or when it is of another class; each method that uses the result
// tests it first.
TWClass_LegendOptions* TWFRM_LegendOptions::Options() const
{
    return dynamic_cast<TWClass_LegendOptions*>(FPropBorlex);
}

// Sets no guard of its own: the handlers triggered by these calls hold back only while InSetup()
// is true, so it has to be called in that state.
void TWFRM_LegendOptions::SetupEdits()
{
    const TWClass_LegendOptions* options = Options();
    if (!options)
        return;
    FEDSource->setText(options->DisplaySourceElementName());
    // Dividing by 10.0 keeps the decimal: 125 shows as 12.5, where an integer division would give
    // 12.
    FSESpaceX->SetValue(options->ElementSpaceX() / 10.0);
    FSESpaceY->SetValue(options->ElementSpaceY() / 10.0);
    for (int i = 0; i < 3; ++i)
        FRBAlign[i]->setChecked(false);
    const uint8_t align = options->Align();
    // A stored value other than 1 or 2 is shown as left, so the index stays inside the array of
    // three.
    FRBAlign[align == 1 ? 1 : align == 2 ? 2 : 0]->setChecked(true);
    FSEBorderX->SetValue(options->BorderSpaceX() / 10.0);
    FSEBorderY->SetValue(options->BorderSpaceY() / 10.0);
    FCBFixedWidth->setChecked(options->UseFixedWidth());
    FSEFixedWidth->SetValue(options->FixedWidth() / 10.0);
}

// Shows sample values in help mode. The guard keeps the handlers from writing the samples into a
// legend that may be set. Switching the mode off restores nothing here; the samples stay until
// SetupEdits fills the controls again.
void TWFRM_LegendOptions::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDSource->setText(LocalizedString(TWFRMLegendDetail::TextHelpSource) + u"1"_s);
    FSESpaceX->SetValue(5);
    FSESpaceY->SetValue(2);
    FSEBorderX->SetValue(3);
    FSEBorderY->SetValue(2);
    FRBAlign[2]->setChecked(true);
}

// Collects the names of suitable elements in the legend's graphic, lets the user pick one and
// stores the pick. Reached from the button, from typing in the field and as a public method, so it
// does its own checks for a missing object, a running choice and a disabled frame.
void TWFRM_LegendOptions::ChooseSource()
{
    using namespace TWFRMLegendDetail;
    TWClass_LegendOptions* options = Options();
    if (!options || FChoosing || ShowDisabled())
        return;
    // The legend element is needed for two things: to find the graphic it lies in and to leave the
    // legend itself out of the choices.
    const auto* legend = dynamic_cast<const TWClass_GraphicElementar*>(options->GetParentGraphicElementar());
    if (!legend)
        return;
    FChoosing = true;
    // This entry is added before the search, so the list has one choice even when the legend lies
    // in no graphic or no element fits.
    QStringList choices{LocalizedString(1032)};
    if (const auto* graphic =
            dynamic_cast<const TWClass_Graphic*>(legend->GetParentClass(TWClass_Graphic::StaticClass())))
        TWClass_GraphicObjects::ForEachDeep(graphic->GraphicObjects(), [&choices, legend](TWClass_GraphicElementar& element) {
            // Elements are offered by name, so one without a name could not be chosen.
            const TWClass_GraphicBasic* basic = element.Basic();
            if (&element == legend || !basic || basic->ElementName().isEmpty())
                return;
            // Equal names are listed once: two charts both named "A" give a single entry "A",
            // since the name is all that is stored.
            for (TWL_OType type : SourceTypes)
                if (basic->Ident() == type && !choices.contains(basic->ElementName())) {
                    choices.append(basic->ElementName());
                    return;
                }
        });
    QString name = options->DisplaySourceElementName();
    const bool chosen = StringDropDownDialog(name, LocalizedStringColon(TextGraphicElement), choices,
                                             FEDSource->mapToGlobal(QPoint(0, 0)));
    {
        // Runs after cancelling too: opening the choice by typing has already changed the text,
        // and the stored name must replace it. On confirmation the new name is shown before it is
        // stored below.
        const TSetupGuard guard(this);
        FEDSource->setText(chosen ? name : options->DisplaySourceElementName());
    }
    FChoosing = false;
    // Choosing the name already set still stores it and reports a change; unlike the length and
    // alignment handlers, there is no comparison here.
    if (chosen) {
        options->SetDisplaySourceElementName(name);
        PropertyChange(ChangeRecalculate);
    }
    SetFocusToTreeView();
}

// Serves all five length fields; ident tells which property the edit belongs to. Stepping and then
// leaving a field can both lead here, and the comparison with the stored tenths keeps the second
// call from reporting a change again.
void TWFRM_LegendOptions::LengthChanged(TBorlexSpinEdit* edit, uint8_t ident)
{
    using namespace TWFRMLegendDetail;
    TWClass_LegendOptions* options = Options();
    if (InSetup() || !options)
        return;
    // A text that is no number or lies outside the range has been refused by the edit with its
    // message; the stored value stays.
    if (edit->IsEmpty() || !edit->HasValidText() || edit->Value() < edit->MinValue() ||
        edit->Value() > edit->MaxValue())
        return;
    // The fixed width goes through its own getter and setter, the other four through access by
    // ident. The same split returns below when writing and has to stay in step with this one.
    const int32_t stored =
        ident == TWClass_LegendOptions::PropFixedWidth ? options->FixedWidth() : options->GetPVInt32(ident);
    // The 10 matches the stored tenths, and the stored value is handed over in millimetres. When
    // the entry is refused, nothing is written or reported.
    if (RefuseSurplusDecimals(edit, 10, stored / 10.0))
        return;
    // Compared as whole tenths, not as doubles, so binary rounding in the edit's value cannot pass
    // for a change.
    const int32_t tenths = Tenths(edit->Value());
    if (ident == TWClass_LegendOptions::PropFixedWidth) {
        if (options->FixedWidth() == tenths)
            return;
        options->SetFixedWidth(uint16_t(tenths));
    } else {
        if (options->GetPVInt32(ident) == tenths)
            return;
        options->SetPVInt32(ident, tenths);
    }
    PropertyChange(ChangeRecalculate);
}

void TWFRM_LegendOptions::AlignChanged(int index)
{
    TWClass_LegendOptions* options = Options();
    // The comparison avoids a needless report when the button switched on stands for the alignment
    // already stored.
    if (InSetup() || !options || options->Align() == index)
        return;
    options->SetAlign(uint8_t(index));
    PropertyChange(TWFRMLegendDetail::ChangeRecalculate);
}

void TWFRM_LegendOptions::FixedWidthChanged()
{
    TWClass_LegendOptions* options = Options();
    if (InSetup() || !options)
        return;
    // Writes only the switch. The width itself is left as it is, so ticking the box again brings
    // back the earlier number.
    options->SetUseFixedWidth(FCBFixedWidth->isChecked());
    PropertyChange(TWFRMLegendDetail::ChangeRecalculate);
}

void TWFRM_LegendOptions::BreakUp()
{
    using namespace TWFRMLegendDetail;
    // Asked before the question appears, so a disabled frame or a missing object does not lead to
    // a prompt without effect.
    if (!Options() || ShowDisabled())
        return;
    const QString text = LocalizedString(TextBreakUpWhat) + u"\n\n"_s + LocalizedString(TextBreakUpLink) +
                         u"\n\n"_s + LocalizedString(TextProceed);
    const QPoint centre = GetCenterPos();
    // No is the preset button, and only an explicit Yes goes on; any other result leaves the
    // legend as it is.
    if (MessageDialogTextAt(text, LocalizedString(TextBreakUp), {mbYes, mbNo}, mbNo, mtConfirmation, centre.x(),
                            centre.y(), ewpt_Center) == mrYes)
        PropertyChange(ChangeBreakUp);
}

// ---- Legend entry ------------------------------------------------------------------------------

TWFRM_LegendItemStructure::TWFRM_LegendItemStructure(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMLegendDetail;
    // Lays the four position buttons out as a cross around a sample symbol, with the two size
    // fields below.
    SetDesignSize(320, 230);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* position = new TBorlexGroupBox(panel);
    position->setObjectName(u"GBPosition"_s);
    position->setTitle(LocalizedString(TextTextAlignment));
    auto* grid = new QGridLayout(position);
    // Around the symbol: left and right beside it, top above and bottom below.
    const uint16_t texts[] = {TextLeft, TextRight, TextTop, TextBottom};
    // Label cells on a five by five grid whose centre (2, 2) holds the symbol. Index i is also the
    // stored text position, so texts, rows and columns must keep the same order.
    const int rows[] = {2, 2, 0, 4};
    const int columns[] = {0, 4, 2, 2};
    auto* symbol = new QLabel(u"\u25A0"_s, position);
    symbol->setAlignment(Qt::AlignCenter);
    grid->addWidget(symbol, 2, 2);
    // Owned by the frame, which is how SetupEdits finds it with findChild. A second QButtonGroup
    // below this frame would make that search ambiguous.
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        FRBPosition[i] = new TBorlexRadioButton(position);
        FRBPosition[i]->setObjectName(u"RBPosition"_s + QString::number(i));
        FRBPosition[i]->setToolTip(LocalizedString(texts[i]));
        SetControlIdent(FRBPosition[i], TWClass_LegendItemStructure::PropTextAlign);
        buttons->addButton(FRBPosition[i], i);
        FLBPosition[i] = new QLabel(LocalizedString(texts[i]), position);
        FLBPosition[i]->setObjectName(u"LBPosition"_s + QString::number(i));
        // A QLabel has no clicked signal, so eventFilter catches the mouse release and makes the
        // caption work like its button.
        FLBPosition[i]->installEventFilter(this);
        const bool vertical = i >= 2;
        // Puts each button one cell from its label towards the symbol. Left has its label at (2,
        // 0) and button at (2, 1); top has (0, 2) and (1, 2); bottom has (4, 2) and (3, 2).
        grid->addWidget(FRBPosition[i], rows[i] + (vertical ? (i == 2 ? 1 : -1) : 0),
                        columns[i] + (vertical ? 0 : (i == 0 ? 1 : -1)), Qt::AlignCenter);
        grid->addWidget(FLBPosition[i], rows[i], columns[i], Qt::AlignCenter);
        connect(FRBPosition[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                PositionChanged(i);
        });
    }
    layout->addWidget(position);

    auto* size = new TBorlexGroupBox(panel);
    size->setObjectName(u"GBSize"_s);
    size->setTitle(LocalizedString(TextMaximumSize));
    auto* sizeGrid = new QGridLayout(size);
    sizeGrid->addWidget(new QLabel(LocalizedStringColon(TextWidth), size), 0, 0);
    FSEWidth = LengthEdit(size, u"SEWidth"_s, TWClass_LegendItemStructure::PropSymbolWidth, 1, 500);
    sizeGrid->addWidget(FSEWidth, 0, 1);
    sizeGrid->addWidget(new QLabel(u"mm"_s, size), 0, 2);
    sizeGrid->addWidget(new QLabel(LocalizedStringColon(TextHeight), size), 1, 0);
    FSEHeight = LengthEdit(size, u"SEHeight"_s, TWClass_LegendItemStructure::PropSymbolHeight, 1, 500);
    sizeGrid->addWidget(FSEHeight, 1, 1);
    sizeGrid->addWidget(new QLabel(u"mm"_s, size), 1, 2);
    layout->addWidget(size);
    layout->addStretch(1);
    for (auto [edit, ident] : {std::pair{FSEWidth, TWClass_LegendItemStructure::PropSymbolWidth},
                               std::pair{FSEHeight, TWClass_LegendItemStructure::PropSymbolHeight}}) {
        TBorlexSpinEdit* e = edit;
        const uint8_t id = ident;
        connect(e->Editor(), &QLineEdit::editingFinished, this, [this, e, id] { SizeChanged(e, id); });
        e->OnScaleValueChanged = [this, e, id] { SizeChanged(e, id); };
    }
}

// Null for no object or one of another class, which the callers take as nothing to edit.
TWClass_LegendItemStructure* TWFRM_LegendItemStructure::Structure() const
{
    return dynamic_cast<TWClass_LegendItemStructure*>(FPropBorlex);
}

void TWFRM_LegendItemStructure::SetupEdits()
{
    const TWClass_LegendItemStructure* structure = Structure();
    if (!structure)
        return;
    const uint8_t position = structure->TextAlign();
    // Another value leaves all four clear.
    auto* group = findChild<QButtonGroup*>();
    // An exclusive group refuses to uncheck its checked button, so the mark of the entry shown
    // before would survive a value outside 0 to 3. Exclusivity must be back on before the user can
    // click.
    group->setExclusive(false);
    for (int i = 0; i < 4; ++i)
        FRBPosition[i]->setChecked(i == position);
    group->setExclusive(true);
    FSEWidth->SetValue(structure->SymbolWidth() / 10.0);
    FSEHeight->SetValue(structure->SymbolHeight() / 10.0);
}

void TWFRM_LegendItemStructure::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Samples for the help display: text on the right and a 5 by 5 mm symbol. Under the guard,
    // PositionChanged and SizeChanged write none of it to the entry.
    const TSetupGuard guard(this);
    for (int i = 0; i < 4; ++i)
        FRBPosition[i]->setChecked(i == 1);
    FSEWidth->SetValue(5);
    FSEHeight->SetValue(5);
}

bool TWFRM_LegendItemStructure::eventFilter(QObject* watched, QEvent* event)
{
    // Checking the button emits toggled, so a click on the caption is stored by PositionChanged
    // just like one on the button. The event is consumed then; with a disabled button it goes on
    // to the base class.
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 4; ++i)
            if (watched == FLBPosition[i] && FRBPosition[i]->isEnabled()) {
                FRBPosition[i]->setChecked(true);
                return true;
            }
    return TW3PropertyFrame::eventFilter(watched, event);
}

void TWFRM_LegendItemStructure::PositionChanged(int index)
{
    TWClass_LegendItemStructure* structure = Structure();
    // Clicking the caption of the position already chosen changes nothing, and a position equal to
    // the stored one is not reported.
    if (InSetup() || !structure || structure->TextAlign() == index)
        return;
    structure->SetTextAlign(uint8_t(index));
    PropertyChange(TWFRMLegendDetail::ChangeRecalculate);
}

// Follows the same steps as LengthChanged, but width and height are both read and written by
// ident. The limits of 1 and 500 mm become 10 and 5000 tenths.
void TWFRM_LegendItemStructure::SizeChanged(TBorlexSpinEdit* edit, uint8_t ident)
{
    TWClass_LegendItemStructure* structure = Structure();
    if (InSetup() || !structure)
        return;
    // Stops before the conversion, so an empty, unreadable or out-of-range text cannot reach the
    // property.
    if (edit->IsEmpty() || !edit->HasValidText() || edit->Value() < edit->MinValue() ||
        edit->Value() > edit->MaxValue())
        return;
    if (RefuseSurplusDecimals(edit, 10, structure->GetPVInt32(ident) / 10.0))
        return;
    const int32_t tenths = TWFRMLegendDetail::Tenths(edit->Value());
    if (structure->GetPVInt32(ident) == tenths)
        return;
    structure->SetPVInt32(ident, tenths);
    PropertyChange(TWFRMLegendDetail::ChangeRecalculate);
}
