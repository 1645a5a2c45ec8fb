/*
 * Edits the class ID of a quick-view setting through a field that takes typed text or a choice
 * from the table picker. Both ways end in StoreEntry, which turns the text into a number, stores
 * it if it differs and then fills the page again. The field's modified flag tells a typed entry
 * from text the page has set itself, so SetupEdits and StoreEntry both clear it.
 */
#include "automationserver/ui/TWFRM_WLQLSetting.h"

#include "automation/links/TLinkFrameRules.h"
#include "automation/links/TW_WLQLSetting.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexImage.h"

using namespace Qt::StringLiterals;

namespace TWFRMWLQLSettingDetail {

constexpr uint16_t TextLayoutInterfaces = 3512;
constexpr int32_t DefaultImage = -1;

} // namespace TWFRMWLQLSettingDetail

TWFRM_WLQLSetting::TWFRM_WLQLSetting(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 32);
    QWidget* panel = FindFramePanel();
    FImgLegend = new TBorlexImage(panel);
    FImgLegend->setObjectName(u"img_Legend"_s);
    FImgLegend->setGeometry(8, 6, 16, 16);
    FEdClass = new TBorlexButtonEdit(panel);
    FEdClass->setObjectName(u"ed_Class"_s);
    FEdClass->setGeometry(30, 4, 282, 21);
    FEdClass->SetButtonGlyph(btglyph_3Dots);
    FEdClass->SetButtonHint(LocalizedString(TWFRMWLQLSettingDetail::TextLayoutInterfaces));
    SetControlIdent(FEdClass, TWClass_WLQLSetting::PropQVClassID);
    FEdClass->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseClass(); }); };
    // A typed entry counts when the field is left, as the picker's choice does.
    connect(FEdClass, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field is left untouched; the modified flag keeps
        // that from storing anything.
        if (FEdClass->isModified())
            ApplicationRunGuarded([this] { StoreEntry(FEdClass->text()); });
    });
}

void TWFRM_WLQLSetting::SetupEdits()
{
    const auto* setting = dynamic_cast<const TWClass_WLQLSetting*>(FPropBorlex);
    if (!setting)
        return;
    // The ID is passed as plain digits, for instance "12", and SetupTableListEntry fills the field
    // and the image from it.
    SetupTableListEntry(QString::number(setting->QVClassID()), TWFRMWLQLSettingDetail::DefaultImage, FEdClass,
                        FImgLegend, TWClass_WLQLSetting::PropQVClassID, TSelectTableOptions());
    FEdClass->setModified(false);
}

void TWFRM_WLQLSetting::StoreEntry(const QString& text)
{
    auto* setting = dynamic_cast<TWClass_WLQLSetting*>(FPropBorlex);
    if (InSetup() || !setting)
        return;
    // Cleared before the work starts, so that a second editingFinished for the same entry, as when
    // Enter is pressed and the field is then left, does not store it again.
    FEdClass->setModified(false);
    const uint16_t classID = TLinkFrameRules::QuickViewClassIDOf(text);
    if (classID != setting->QVClassID()) {
        setting->SetQVClassID(classID);
        // The class decides which parameters the setting has.
        setting->TreeViewUI_RefreshChildNodes(false);
        RefreshClassNameImage();
        PropertyChange(203);
    }
    // Runs even if the ID is unchanged, so the typed text gives way to the entry as the page
    // normally shows it.
    RunSetupEdits();
}

void TWFRM_WLQLSetting::ChooseClass()
{
    auto* setting = dynamic_cast<TWClass_WLQLSetting*>(FPropBorlex);
    if (InSetup() || !setting)
        return;
    using namespace TWFRMWLQLSettingDetail;
    // Goes in as the current ID and comes back as the chosen entry, which StoreEntry reads just
    // like typed text.
    QString entry = QString::number(setting->QVClassID());
    const bool chosen = SelectTableDialog(setting, TWClass_WLQLSetting::PropQVClassID, DefaultImage, GetCenterPos(),
                                          entry, LocalizedString(TextLayoutInterfaces),
                                          LocalizedString(TextLayoutInterfaces), TSelectTableOptions());
    if (chosen)
        StoreEntry(entry);
    // The focus returns to the tree whether or not a class was chosen.
    SetFocusToTreeView();
}
