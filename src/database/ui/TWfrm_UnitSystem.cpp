/*
 * Edits the name and the creator of a unit system and tells the user when the creator is not
 * acceptable. SetPropertyClassObject takes the object, enables or disables the entries and opens
 * or closes the warning panel above them; SetupEdits then fills in the texts. Changes go to the
 * object at once, while CreatedByFinding judges the creator both for the mark beside the entry and
 * for FrameIsValid. Handlers that write to the object stay idle during set-up.
 */
#include "database/ui/TWfrm_UnitSystem.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/BorlexImages.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "schema/ui/SchemaFrameHooks.h"
#include "schema/ui/TWFRM_ObjectTypeVersionOptionSet.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystemsHolder.h"

using namespace Qt::StringLiterals;

namespace TWfrmUnitSystemDetail {

constexpr int FrameWidth = 360;
constexpr int TopHeight = 52;
constexpr int EditsHeight = 94;
constexpr int32_t ImageAccepted = 364;
constexpr int32_t ImageRefused = 93;
constexpr int32_t ImageWarning = 420;
// The creator of the predefined unit systems.
const QString ReservedCreator = u"Borlex"_s;

} // namespace TWfrmUnitSystemDetail

using namespace TWfrmUnitSystemDetail;

TWfrm_UnitSystem::TWfrm_UnitSystem(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, TopHeight + EditsHeight);
    // The controls below are placed as if the warning panel were open. This records that state, so
    // the first SetPropertyClassObject shifts them by the right amount.
    FTopHeight = TopHeight;
    Fpan_Top = new TBorlexPanel(FindFramePanel());
    Fpan_Top->setObjectName(u"pan_Top"_s);
    Fpan_Top->setGeometry(0, 0, FrameWidth, TopHeight);
    Fimg_Warning = new TBorlexImage(Fpan_Top);
    Fimg_Warning->setObjectName(u"img_Warning"_s);
    Fimg_Warning->setGeometry(8, 6, 16, 16);
    if (const TBorlexImageList* images = PropImages())
        Fimg_Warning->SetImageFromImageList(*images, ImageWarning);
    Flbl_Warning = new TBorlexLabel(Fpan_Top);
    Flbl_Warning->setObjectName(u"lbl_Warning"_s);
    Flbl_Warning->SetAutoSize(false);
    Flbl_Warning->setWordWrap(true);
    Flbl_Warning->setGeometry(30, 4, FrameWidth - 38, TopHeight - 8);
    Flbl_Warning->SetCaption(LocalizedString(8716) + u' ' + LocalizedString(8717));

    Flbl_Name = new TBorlexLabel(FindFramePanel());
    Flbl_Name->setObjectName(u"lbl_Name"_s);
    Ftbx_Name = new TBorlexButtonEdit(FindFramePanel());
    Ftbx_Name->setObjectName(u"tbx_Name"_s);
    Ftbx_Name->SetButtonGlyph(btglyph_3Dots);
    Ftbx_Name->SetButtonHint(LocalizedStringEllipsis(1880));
    Flbl_Name->SetCaption(LocalizedStringColon(1087));
    Flbl_CreatedBy = new TBorlexLabel(FindFramePanel());
    Flbl_CreatedBy->setObjectName(u"lbl_CreatedBy"_s);
    Flbl_CreatedBy->SetCaption(LocalizedStringColon(8714));
    Ftbx_CreatedBy = new TBorlexEdit(FindFramePanel());
    Ftbx_CreatedBy->setObjectName(u"tbx_CreatedBy"_s);
    Flbl_Name->move(8, TopHeight + 4);
    Ftbx_Name->setGeometry(8, TopHeight + 22, FrameWidth - 40, 21);
    Flbl_CreatedBy->move(8, TopHeight + 48);
    Ftbx_CreatedBy->setGeometry(8, TopHeight + 66, FrameWidth - 40, 21);
    SetControlIdent(Ftbx_Name, TWClass_UnitSystem::NameIdent);
    SetControlIdent(Ftbx_CreatedBy, TWClass_UnitSystem::CreatedByIdent);

    Ftbx_CreatedBy->Notify()->OnRefreshValidationImage = [this](QWidget*, const QString& text,
                                                                int32_t& imageIndex, QString& hint) {
        // The finding serves twice: non-zero selects the refusing image, and the same number
        // selects the hint text.
        const uint16_t finding = CreatedByFinding(text);
        imageIndex = finding ? ImageRefused : ImageAccepted;
        hint = finding ? LocalizedString(finding) : QString();
    };
    connect(Ftbx_Name, &QLineEdit::textChanged, this, [this] {
        TWClass_UnitSystem* unitSystem = UnitSystem();
        if (InSetup() || !unitSystem || !unitSystem->Name())
            return;
        // Writes the text for the user-interface language only; the button is the way to the other
        // languages.
        unitSystem->Name()->SetString(UserLanguage(), Ftbx_Name->text().trimmed());
        RefreshClassName();
        PropertyChange(0);
    });
    Ftbx_Name->OnButtonClick = [this](QObject*) { NameButtonClick(); };
    // Tested once, at construction, so the dialog has to be available before the frame is created.
    if (!HasLocalizeStringsDialog())
        DisableNotBuilt(*Ftbx_Name->Button());
    connect(Ftbx_CreatedBy, &QLineEdit::textChanged, this, [this] {
        TWClass_UnitSystem* unitSystem = UnitSystem();
        if (InSetup() || !unitSystem)
            return;
        // The text is passed on even if it is refused. The refusal works through the mark and
        // through FrameIsValid, not by holding the value back.
        unitSystem->SetCreatedBy(Ftbx_CreatedBy->text());
        PropertyChange(0);
    });
}

TWClass_UnitSystem* TWfrm_UnitSystem::UnitSystem() const
{
    // The class is checked before the cast, so an object of another class gives null just as no
    // object does; the callers have to test for it.
    return FPropBorlex && FPropBorlex->InheritsFrom(TWClass_UnitSystem::StaticClass())
               ? static_cast<TWClass_UnitSystem*>(FPropBorlex)
               : nullptr;
}

// Blanks alone give 7993. "Borlex" gives 8715 on a user-defined unit system but 0 on a predefined
// one. Without a unit system the reserved name is refused too.
uint16_t TWfrm_UnitSystem::CreatedByFinding(const QString& text) const
{
    if (text.trimmed().isEmpty())
        return 7993;
    const TWClass_UnitSystem* unitSystem = UnitSystem();
    if (Ext_SameTextAZ(text, ReservedCreator) && !(unitSystem && unitSystem->IsPredefinedUnitSystem()))
        return 8715;
    return 0;
}

int32_t TWfrm_UnitSystem::CreatedByImageIndex() const
{
    return Ftbx_CreatedBy->HasNotify() ? Ftbx_CreatedBy->Notify()->ImageIndex() : -1;
}

QString TWfrm_UnitSystem::CreatedByHint() const
{
    // The hint is not stored separately; it is read back from the tool tip of the validation image
    // and is empty when there is no such image.
    const QLabel* image = Ftbx_CreatedBy->HasNotify() ? Ftbx_CreatedBy->Notify()->ValidationImage() : nullptr;
    return image ? image->toolTip() : QString();
}

void TWfrm_UnitSystem::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // The base class has to go first, because UnitSystem() below reads the object from
    // FPropBorlex.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const TWClass_UnitSystem* unitSystem = UnitSystem();
    if (!unitSystem)
        return;
    const bool predefined = unitSystem->IsPredefinedUnitSystem();
    const bool inHolder = unitSystem->HasAsParent(TWClass_UnitSystemsHolder::StaticClass());
    Ftbx_Name->setReadOnly(inHolder && predefined);
    Ftbx_Name->setEnabled(!predefined);
    Ftbx_CreatedBy->setEnabled(!predefined);
    // The warning is only for user-defined unit systems that no field or data type uses.
    const bool showWarning = !predefined && !unitSystem->IsMapped();
    const int topHeight = showWarning ? TopHeight : 0;
    // The controls are moved relative to where they stand, so an unchanged height must leave them
    // alone.
    if (topHeight == FTopHeight)
        return;
    // The panel goes (height 0) or comes back, and the frame shrinks or grows by its height.
    const int shift = topHeight - FTopHeight;
    // Replaced only after the shift has been taken from the old value. Going from open to closed
    // gives 0 - 52 = -52: the name entry moves from y 74 to 22 and the design height drops from
    // 146 to 94. Opening again adds the same 52.
    FTopHeight = topHeight;
    Fpan_Top->setVisible(showWarning);
    Fpan_Top->resize(Fpan_Top->width(), topHeight);
    // Each control placed below the panel has to be in this list, or it would stay behind when the
    // others move.
    for (QWidget* control : {static_cast<QWidget*>(Flbl_Name), static_cast<QWidget*>(Ftbx_Name),
                             static_cast<QWidget*>(Flbl_CreatedBy), static_cast<QWidget*>(Ftbx_CreatedBy)})
        control->move(control->x(), control->y() + shift);
    SetDesignSize(DesignWidth(), DesignHeight() + shift);
}

void TWfrm_UnitSystem::SetupEdits()
{
    const TWClass_UnitSystem* unitSystem = UnitSystem();
    if (!unitSystem)
        return;
    Ftbx_Name->setText(unitSystem->CurrentName());
    Ftbx_CreatedBy->setText(unitSystem->CreatedBy());
    // Qt emits no textChanged when the new text equals the old one, yet the finding may differ, as
    // when a predefined unit system is followed by a user-defined one with the same creator. The
    // mark is therefore refreshed explicitly.
    Ftbx_CreatedBy->Notify()->DoChange(Ftbx_CreatedBy->text());
}

bool TWfrm_UnitSystem::FrameIsValid(bool showErrorMessage)
{
    // Without a unit system there is nothing to refuse here, and the base class decides alone.
    const uint16_t finding = UnitSystem() ? CreatedByFinding(Ftbx_CreatedBy->text()) : 0;
    if (finding == 0)
        return TW3PropertyFrame::FrameIsValid(showErrorMessage);
    // The flag controls only the message; the answer is false either way.
    if (showErrorMessage) {
        const QPoint centre = GetCenterPos();
        MessageBoxTextAt(LocalizedString(finding), LocalizedString(2787), mtError, centre.x(), centre.y());
    }
    return false;
}

void TWfrm_UnitSystem::NameButtonClick()
{
    TWClass_UnitSystem* unitSystem = UnitSystem();
    // A predefined unit system has its entry disabled, and its names must not be changed through
    // the dialog either.
    if (!unitSystem || !unitSystem->Name() || !Ftbx_Name->isEnabled() || Ftbx_Name->isReadOnly())
        return;
    // The dialog opens just under the entry: 5 pixels in from its left edge and 5 below its
    // bottom, so at y 26 for a height of 21.
    const QPoint at = Ftbx_Name->mapToGlobal(QPoint(5, Ftbx_Name->height() + 5));
    ExecuteLocalizeStringsDialog(unitSystem->Name(), LocalizedString(1880), at);
    {
        // The text comes from the object, so the guard stops the textChanged handler from writing
        // it back and reporting a change of its own.
        TSetupGuard guard(this);
        Ftbx_Name->setText(unitSystem->CurrentName());
    }
    RefreshClassName();
    PropertyChange(0);
}
