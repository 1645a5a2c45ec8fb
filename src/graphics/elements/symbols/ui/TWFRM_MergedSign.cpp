/*
 * Edits the pattern of a fill through nine slots kept in two work arrays, one for raster and one
 * for vector fills. SetupEdits loads the array of the current kind from the fill. A pick in the
 * sign box goes into the chosen slot, and Changed then writes the slots back, sets the standard
 * colours, renews the captions and reports. MergedSignWriteBack does the conversion without
 * touching the page or the fill. The kind is read from the fill itself, so the fill must know its
 * new kind before the slots are used.
 */
#include "graphics/elements/symbols/ui/TWFRM_MergedSign.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TSignBox.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMMergedSignDetail {

constexpr uint16_t TextBitmap = 1072;
constexpr uint16_t TextVector = 1073;
constexpr uint16_t TextTable = 1173;
constexpr uint16_t TextExtraFill = 3087;
constexpr uint16_t TextOverlay = 4079;
constexpr uint16_t TextVery = 1074;
constexpr uint16_t TextReset = 4694;
// Slot numbers serve as button ids, as places in FSlots and as places in the work arrays, so these
// limits and SlotCount must change together.
constexpr int ExtraSlot = 4;
constexpr int FirstOverlaySlot = 5;

// The caption of an intensity code; none for a code outside 1 to 4.
QString IntensityText(uint8_t code)
{
    switch (code) {
    case 1:
        return u"100%"_s;
    case 2:
        return u"75%"_s;
    case 3:
        return u"50%"_s;
    case 4:
        return u"25%"_s;
    default:
        return {};
    }
}

bool FitsExtraSlot(TSgnDrawType type)
{
    return type == SgnNull || type == Sgn12a || type == Sgn12b || type == Sgn12c;
}

bool FitsOverlaySlot(TSgnDrawType type)
{
    return type == SgnNull || type == SgnAddA || type == SgnAddB;
}

} // namespace TWFRMMergedSignDetail

TWFRM_MergedSign::TWFRM_MergedSign(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMMergedSignDetail;
    SetDesignSize(320, 300);
    QWidget* panel = FindFramePanel();
    FRBRaster = new TBorlexRadioButton(panel);
    FRBRaster->setObjectName(u"RBRaster"_s);
    FRBRaster->setText(LocalizedString(TextBitmap));
    FRBRaster->setGeometry(8, 6, 140, 20);
    FRBVector = new TBorlexRadioButton(panel);
    FRBVector->setObjectName(u"RBVector"_s);
    FRBVector->setText(LocalizedString(TextVector));
    FRBVector->setGeometry(160, 6, 150, 20);
    SetControlIdent(FRBVector, TWClass_MergedSign::PropSignType);
    // The two groups keep kind and slot exclusive independently, although the radio buttons share
    // one parent. idClicked answers a click but not setChecked, so code may check a button without
    // starting KindClicked or ShowSlotInPicker.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(FRBRaster, 0);
    kinds->addButton(FRBVector, 1);
    FLBTab = new TBorlexLabel(panel);
    FLBTab->setObjectName(u"LBTab"_s);
    FLBTab->move(8, 36);
    FLBTab->SetCaption(LocalizedStringColon(TextTable));
    FCBSignTabs = new TBorlexCBDropDownList(panel);
    FCBSignTabs->setObjectName(u"CBSignTabs"_s);
    FCBSignTabs->setGeometry(100, 32, 210, 22);
    FCBSignTabs->setAccessibleName(LocalizedString(TextTable));
    FLBTab->setBuddy(FCBSignTabs);
    SetControlIdent(FCBSignTabs, TWClass_MergedSign::PropSignTab);
    // The slots: four main signs, the extra sign, four overlay signs.
    auto* slots = new QButtonGroup(this);
    const QString names[SlotCount] = {u"RB1"_s, u"RB2"_s, u"RB3"_s, u"RB4"_s, u"RBZ"_s,
                                      u"RBO1"_s, u"RBO2"_s, u"RBO3"_s, u"RBO4"_s};
    for (int slot = 0; slot < SlotCount; ++slot) {
        auto* button = new TBorlexRadioButton(panel);
        button->setObjectName(names[slot]);
        // Main slots stand in a column and overlay slots in a row: slot 2 gets y = 64 + 22 * 2 =
        // 108, slot 7 gets x = 8 + 50 * (7 - 5) = 108.
        if (slot < ExtraSlot)
            button->setGeometry(8, 64 + 22 * slot, 80, 20);
        else if (slot == ExtraSlot)
            button->setGeometry(8, 160, 150, 20);
        else
            button->setGeometry(8 + 50 * (slot - FirstOverlaySlot), 226, 48, 20);
        slots->addButton(button, slot);
        FSlots[size_t(slot)] = button;
    }
    FSlots[ExtraSlot]->setText(LocalizedStringColon(TextExtraFill));
    for (int slot = FirstOverlaySlot; slot < SlotCount; ++slot)
        FSlots[size_t(slot)]->setText(QString::number(slot - FirstOverlaySlot + 1));
    FCHZus = new TBorlexCheckBox(panel);
    FCHZus->setObjectName(u"CHZus"_s);
    FCHZus->setText(LocalizedString(TextVery));
    FCHZus->setGeometry(24, 182, 130, 20);
    FLBOv = new TBorlexLabel(panel);
    FLBOv->setObjectName(u"LBOv"_s);
    FLBOv->move(8, 206);
    FLBOv->SetCaption(LocalizedStringColon(TextOverlay));
    FSignBox = new TSignBox(panel);
    FSignBox->setObjectName(u"TheSignBox"_s);
    FSignBox->setGeometry(160, 62, 150, 190);
    FSignBox->SetColRowCnt(3, 4);
    FBTReset = new TBorlexButton(panel);
    FBTReset->setObjectName(u"BTReset"_s);
    FBTReset->setText(LocalizedString(TextReset));
    FBTReset->setToolTip(LocalizedString(TextReset));
    FBTReset->setGeometry(8, 264, 302, 26);
    FSlots[0]->setChecked(true);

    connect(kinds, &QButtonGroup::idClicked, this, [this](int id) { KindClicked(id == 1); });
    connect(slots, &QButtonGroup::idClicked, this, [this](int slot) { ShowSlotInPicker(slot); });
    // LibraryChosen rethrows a failed load, and an exception must not pass through Qt's signal
    // delivery, hence the guarded run. activated reports a choice by the user, not the
    // setCurrentIndex calls made here.
    connect(FCBSignTabs, &QComboBox::activated, this, [this] { ApplicationRunGuarded([this] { LibraryChosen(); }); });
    connect(FCHZus, &QCheckBox::clicked, this, [this] {
        if (!InSetup())
            Changed();
    });
    FSignBox->OnSgnChange = [this] { SignPicked(); };
    connect(FBTReset, &QPushButton::clicked, this, [this] { Reset(); });
}

TWClass_MergedSign* TWFRM_MergedSign::Merged() const
{
    return dynamic_cast<TWClass_MergedSign*>(FPropBorlex);
}

TWClass_GraphicSign* TWFRM_MergedSign::OwningSign() const
{
    return FPropBorlex ? dynamic_cast<TWClass_GraphicSign*>(FPropBorlex->ParentBorlex()) : nullptr;
}

const std::array<int32_t, TWFRM_MergedSign::SlotCount>& TWFRM_MergedSign::WorkSlots() const
{
    return VectorMode() ? FWorkSgnV : FWorkSgnR;
}

// Asks the fill, not the radio buttons. Without a fill the page counts as raster.
bool TWFRM_MergedSign::VectorMode() const
{
    const TWClass_MergedSign* merged = Merged();
    return merged && merged->SignType() == FTWL_Vector;
}

int TWFRM_MergedSign::SelectedSlot() const
{
    for (int slot = 0; slot < SlotCount; ++slot)
        if (FSlots[size_t(slot)]->isChecked())
            return slot;
    return 0;
}

void TWFRM_MergedSign::SetupEdits()
{
    TWClass_MergedSign* merged = Merged();
    if (!merged)
        return;
    const TSGN_SgnReg* registry = SignRegistry();
    FCBSignTabs->clear();
    if (registry)
        FCBSignTabs->addItems(registry->SGN_List());
    FCBSignTabs->setCurrentIndex(FCBSignTabs->findText(merged->SignTab(), Qt::MatchFixedString));
    FSignBox->SetSignTable(merged->SignTab());
    // Both arrays are emptied but just the one of the current kind is filled. The other stays at 0
    // until something is picked for it, and switching the kind writes it to the fill as it stands.
    FWorkSgnR.fill(0);
    FWorkSgnV.fill(0);
    FCHZus->setChecked(merged->HelpSign() && merged->HelpSign()->Intensity() == 1);
    if (!VectorMode()) {
        FWorkSgnR[0] = merged->MainSign(1)->Index();
        FRBRaster->setChecked(true);
        SwitchMode(false);
    } else {
        std::vector<const TWClass_SingleSign*> used;
        for (int i = 1; i <= 4; ++i)
            if (merged->MainSign(i)->Index() != 0)
                used.push_back(merged->MainSign(i));
        // Two signs of 75 % and 25 % stand apart, two halves side by side.
        const bool apart = used.size() == 2 && used[1]->Intensity() != 3;
        // The gap between two signs carries their mix. Intensities 2 and 4 go to slots 0 and 2,
        // which MergedSignWriteBack reads as apart and turns into 2 and 4 again; in slots 0 and 1
        // they would come back as 3 and 3.
        for (size_t i = 0; i < used.size(); ++i)
            FWorkSgnV[apart && i == 1 ? 2 : i] = used[i]->Index();
        FWorkSgnV[4] = merged->HelpSign() ? merged->HelpSign()->Index() : 0;
        for (int i = 1; i <= 4; ++i)
            FWorkSgnV[size_t(4 + i)] = merged->GetAddSign(i);
        FRBVector->setChecked(true);
        SwitchMode(true);
    }
    // Comes after SwitchMode, which may have moved the choice to slot 0.
    ShowSlotInPicker(SelectedSlot());
    RefreshCaptions();
}

void TWFRM_MergedSign::SwitchMode(bool vector)
{
    const bool writable = ShowEnabled();
    FCBSignTabs->setEnabled(writable && vector);
    FLBTab->setEnabled(vector);
    // Starts at 1 because slot 0 serves both kinds.
    for (int slot = 1; slot < SlotCount; ++slot)
        FSlots[size_t(slot)]->setEnabled(writable && vector);
    FCHZus->setEnabled(writable && vector);
    FLBOv->setEnabled(vector);
    // SignPicked stores into the checked slot, and a disabled button can stay checked. Without
    // this a raster pick could land in a slot that WriteBack does not put first or that it
    // ignores.
    if (!vector)
        FSlots[0]->setChecked(true);
    FRBRaster->setEnabled(writable);
    FRBVector->setEnabled(writable);
    FSignBox->setEnabled(writable);
    FBTReset->setEnabled(writable);
    FSignBox->SetSgnStyle(vector ? sbsVector : sbsBitMap);
}

void TWFRM_MergedSign::ShowSlotInPicker(int slot)
{
    const TWClass_MergedSign* merged = Merged();
    if (!merged)
        return;
    // Marks the update as setup, so that SignPicked returns early should the picker report the new
    // index as a change.
    const TSetupGuard guard(this);
    if (!VectorMode()) {
        FSignBox->SetSgnIndex(FWorkSgnR[0]);
        return;
    }
    // Vector slots hold sign numbers while the picker works with table indices, so the number is
    // looked up in the fill's library. An empty slot, or a missing registry, shows index 0.
    const TSGN_SgnReg* registry = SignRegistry();
    const int32_t number = FWorkSgnV[size_t(slot)];
    FSignBox->SetSgnIndex(registry && number != 0 ? registry->GetSignIndexByNumber(merged->SignTab(), number) : 0);
}

void TWFRM_MergedSign::SignPicked()
{
    using namespace TWFRMMergedSignDetail;
    const TWClass_MergedSign* merged = Merged();
    if (!merged || InSetup())
        return;
    const int slot = SelectedSlot();
    const int32_t index = FSignBox->SgnIndex();
    if (!VectorMode()) {
        FWorkSgnR[size_t(slot)] = index;
    } else {
        const TSGN_SgnReg* registry = SignRegistry();
        if (!registry)
            return;
        // The reverse of the lookup in ShowSlotInPicker: the index picked becomes the sign number
        // that the slot and the fill keep. A negative number or an unfitting type returns before
        // anything is stored; main slots accept every type.
        const int32_t number = registry->GetSignNumberByIndex(merged->SignTab(), index);
        const TSgnDrawType type = registry->GetSignType(merged->SignTab(), index);
        // The extra and overlay slots take only signs that are made to go with others.
        if (number < 0 || (slot == ExtraSlot && !FitsExtraSlot(type)) ||
            (slot >= FirstOverlaySlot && !FitsOverlaySlot(type)))
            return;
        FWorkSgnV[size_t(slot)] = number;
    }
    Changed();
}

void TWFRM_MergedSign::KindClicked(bool vector)
{
    TWClass_MergedSign* merged = Merged();
    if (!merged || InSetup())
        return;
    // Must come first: VectorMode, and through it ShowSlotInPicker and Changed, reads the kind
    // from the fill. With the old kind still set, the wrong work array would be shown and written.
    merged->SetSignType(vector ? FTWL_Vector : FTWL_Brush);
    SwitchMode(vector);
    ShowSlotInPicker(0);
    Changed();
}

void TWFRM_MergedSign::LibraryChosen()
{
    TWClass_MergedSign* merged = Merged();
    TSGN_SgnReg* registry = SignRegistry();
    if (!merged || !registry || InSetup())
        return;
    const QString old = merged->SignTab();
    const QString chosen = FCBSignTabs->currentText();
    try {
        // Loading comes before any change to the fill. If it throws, the fill still names its old
        // library, the list is set back to that one, and the exception goes on to the guarded
        // caller.
        registry->LoadSignLib(chosen, false);
    } catch (...) {
        const TSetupGuard guard(this);
        FCBSignTabs->setCurrentIndex(FCBSignTabs->findText(old, Qt::MatchFixedString));
        throw;
    }
    merged->SetSignTab(chosen);
    // The numbers in the slots belong to the old library, so they are dropped. KindClicked at the
    // end then writes the empty slots to the fill, makes it a vector fill and reports the change.
    FWorkSgnV.fill(0);
    FSignBox->SetSignTable(chosen);
    FRBVector->setChecked(true);
    FSlots[0]->setChecked(true);
    KindClicked(true);
}

void TWFRM_MergedSign::Reset()
{
    TWClass_MergedSign* merged = Merged();
    if (!merged || InSetup())
        return;
    merged->Clear();
    // Reloads the work slots from the cleared fill. Without this step Changed would write the old
    // slots straight back.
    RunSetupEdits();
    Changed();
}

// Works in two passes: the used main slots are packed to the front, then the captions are spread
// over the original slots again. For a vector fill with main slots {0, 7, 0, 9}, the signs become
// 7, 9, 0, 0, the intensities 2, 4, 0, 0 and the captions 0%, 75%, 0%, 25%.
TMergedSignWrite MergedSignWriteBack(const std::array<int32_t, 9>& slots, bool vector, bool very,
                                     const std::array<uint8_t, 4>& stored)
{
    using namespace TWFRMMergedSignDetail;
    TMergedSignWrite written;
    std::vector<int> usedSlots;
    for (int slot = 0; slot < 4; ++slot)
        if (slots[size_t(slot)] != 0)
            usedSlots.push_back(slot);
    for (size_t i = 0; i < usedSlots.size(); ++i)
        written.MainSigns[i] = uint16_t(slots[size_t(usedSlots[i])]);
    std::array<uint8_t, 4> intensities = stored;
    if (vector) {
        // The intensities follow how many signs mix, two side by side sharing halves.
        std::vector<uint8_t> mixed;
        // The shares of each mix add up to 100 %: 50 + 50 for neighbouring slots, 75 + 25 for any
        // wider gap such as slots 0 and 3, 50 + 25 + 25 for three signs and four times 25. With no
        // sign used the intensities stay 0.
        switch (usedSlots.size()) {
        case 1:
            mixed = {1};
            break;
        case 2:
            mixed = usedSlots[1] - usedSlots[0] == 1 ? std::vector<uint8_t>{3, 3} : std::vector<uint8_t>{2, 4};
            break;
        case 3:
            mixed = {3, 4, 4};
            break;
        case 4:
            mixed = {4, 4, 4, 4};
            break;
        default:
            break;
        }
        for (size_t i = 0; i < mixed.size(); ++i)
            written.Intensities[i] = mixed[i];
        intensities = written.Intensities;
        written.ExtraSign = uint16_t(slots[size_t(ExtraSlot)]);
        // The code is set even when the extra slot is empty; SetupEdits reads 1 back as a checked
        // box.
        written.ExtraIntensity = very ? 1 : 2;
        for (int i = 0; i < 4; ++i)
            written.OverlaySigns[size_t(i)] = uint16_t(slots[size_t(FirstOverlaySlot + i)]);
    }
    // Each used slot shows the intensity of the next main sign; an unknown code leaves its caption.
    if (usedSlots.empty()) {
        for (int slot = 0; slot < 4; ++slot)
            written.Captions[size_t(slot)] = slot == 0 ? u"100%"_s : u"0%"_s;
        return written;
    }
    // Counts used slots, not positions, because the intensities belong to the packed signs. An
    // empty slot must not advance it, or later captions would show the share of the wrong sign.
    size_t next = 0;
    for (int slot = 0; slot < 4; ++slot) {
        if (slots[size_t(slot)] == 0) {
            written.Captions[size_t(slot)] = u"0%"_s;
            continue;
        }
        written.Captions[size_t(slot)] = IntensityText(intensities[next]);
        ++next;
    }
    return written;
}

// Needs a fill, as Merged() is used without a test here; Changed and RefreshCaptions check for one
// before they get this far.
std::array<uint8_t, 4> TWFRM_MergedSign::StoredIntensities() const
{
    std::array<uint8_t, 4> stored{};
    for (int i = 1; i <= 4; ++i)
        stored[size_t(i - 1)] = Merged()->MainSign(i)->Intensity();
    return stored;
}

void TWFRM_MergedSign::WriteBack()
{
    TWClass_MergedSign* merged = Merged();
    const bool vector = VectorMode();
    const TMergedSignWrite written = MergedSignWriteBack(WorkSlots(), vector, FCHZus->isChecked(), StoredIntensities());
    for (int i = 1; i <= 4; ++i) {
        // Written for all four main signs, so places freed by packing are reset to 0. Their
        // intensity of 0 means "keep", which leaves the stored value alone.
        merged->MainSign(i)->SetIndex(written.MainSigns[size_t(i - 1)]);
        if (written.Intensities[size_t(i - 1)] != 0)
            merged->MainSign(i)->SetIntensity(written.Intensities[size_t(i - 1)]);
    }
    // A raster fill keeps whatever extra and overlay signs it holds.
    if (!vector)
        return;
    merged->HelpSign()->SetIndex(written.ExtraSign);
    merged->HelpSign()->SetIntensity(written.ExtraIntensity);
    for (int i = 1; i <= 4; ++i)
        merged->SetAddSign(i, written.OverlaySigns[size_t(i - 1)]);
}

void TWFRM_MergedSign::Changed()
{
    TWClass_MergedSign* merged = Merged();
    if (!merged)
        return;
    WriteBack();
    // Colours the user has chosen are left alone. Otherwise a raster fill gets black on white, and
    // a vector fill gets the defaults the fill supplies.
    if (TWClass_GraphicSign* sign = OwningSign(); sign && sign->Colors() && !sign->Colors()->UserDefined()) {
        uint32_t back = 0xFFFFFF;
        uint32_t fore = 0;
        if (VectorMode())
            sign->GetDefaultColors(back, fore);
        sign->Colors()->SetBackColor(back);
        sign->Colors()->SetSignColor(fore);
    }
    RefreshCaptions();
    PropertyChange(RedrawChange);
}

// Passes false for the vector flag even for a vector fill, so the stored intensities are shown
// instead of a newly worked out mix. Three signs stored as 3, 3, 4 read 50%, 50%, 25%, not 50%,
// 25%, 25%. After Changed, WriteBack must have run first for the captions to be current.
void TWFRM_MergedSign::RefreshCaptions()
{
    if (!Merged())
        return;
    // The captions show the intensities the fill has (after a write-back: those just written).
    const TMergedSignWrite shown = MergedSignWriteBack(WorkSlots(), false, FCHZus->isChecked(), StoredIntensities());
    for (int slot = 0; slot < 4; ++slot)
        if (!shown.Captions[size_t(slot)].isEmpty())
            FSlots[size_t(slot)]->setText(shown.Captions[size_t(slot)]);
}

void TWFRM_MergedSign::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The controls are set without touching a fill; the guard keeps handlers that test InSetup()
    // from taking this for user input.
    const TSetupGuard guard(this);
    FRBVector->setChecked(true);
    FSignBox->SetSignTable(u"BRLXDEF"_s);
    SwitchMode(true);
}
