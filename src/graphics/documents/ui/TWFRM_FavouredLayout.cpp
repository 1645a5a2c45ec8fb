#include "graphics/documents/ui/TWFRM_FavouredLayout.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_RootFolder.h"
#include "graphics/documents/layoutlists/TW_FavouredLayout.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace TWFRMFavouredLayoutDetail {

constexpr uint16_t TextLayout = 3032;
constexpr uint16_t TextLayoutList = 1552;
constexpr uint16_t TextReport = 3033;
constexpr uint16_t TextStartLayout = 1092;
constexpr uint16_t TextFilter = 3746;
constexpr uint16_t TextAvailableLayouts = 3511;
constexpr uint16_t TextAvailableReports = 5944;
constexpr uint16_t TextBoreholeLog = 1064;

QString Trimmed(const QString& text)
{
    return text.trimmed();
}

} // namespace TWFRMFavouredLayoutDetail

TWFRM_FavouredLayout::TWFRM_FavouredLayout(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMFavouredLayoutDetail;
    SetDesignSize(330, 130);
    QWidget* panel = FindFramePanel();
    const QString fileCaption = LocalizedString(TextLayout) + u" / "_s + LocalizedStringColon(TextLayoutList);
    const QString nameCaption = LocalizedString(TextLayout) + u" / "_s + LocalizedStringColon(TextReport);
    FLBFile = new TBorlexLabel(panel);
    FLBFile->setObjectName(u"LBFile"_s);
    FLBFile->move(8, 8);
    FLBFile->SetCaption(fileCaption);
    FEDFile = new TBorlexButtonEdit(panel);
    FEDFile->setObjectName(u"EDFile"_s);
    FEDFile->setGeometry(8, 26, 314, 22);
    FEDFile->SetButtonGlyph(btglyph_3Dots);
    FEDFile->SetButtonHint(fileCaption.chopped(1));
    FEDFile->setToolTip(fileCaption.chopped(1));
    SetControlIdent(FEDFile, TWClass_FavouredLayout::PropFavLayoutFile);
    FLBFile->setBuddy(FEDFile);
    FLBName = new TBorlexLabel(panel);
    FLBName->setObjectName(u"LBName"_s);
    FLBName->move(8, 56);
    FLBName->SetCaption(nameCaption);
    FEDName = new TBorlexButtonEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 74, 314, 22);
    FEDName->SetButtonGlyph(btglyph_3Dots);
    FEDName->SetButtonHint(nameCaption.chopped(1));
    FEDName->setToolTip(nameCaption.chopped(1));
    SetControlIdent(FEDName, TWClass_FavouredLayout::PropFavLayoutName);
    FLBName->setBuddy(FEDName);
    FCBStart = new TBorlexCheckBox(panel);
    FCBStart->setObjectName(u"CBStart"_s);
    FCBStart->setText(LocalizedString(TextStartLayout));
    FCBStart->setGeometry(8, 104, 314, 20);
    SetControlIdent(FCBStart, TWClass_FavouredLayout::PropIsStartLayout);

    FEDFile->OnButtonClick = [this](QObject*) {
        if (!InSetup())
            ApplicationRunGuarded([this] { ChooseFile(); });
    };
    FEDName->OnButtonClick = [this](QObject*) {
        if (!InSetup())
            ApplicationRunGuarded([this] { ChooseName(); });
    };
    connect(FEDFile, &QLineEdit::textChanged, this, [this] {
        TWClass_FavouredLayout* favoured = Favoured();
        if (InSetup() || !favoured)
            return;
        favoured->SetFavLayoutFile(Trimmed(FEDFile->text()));
        RefreshClassNameImage();
        EnableNameRow();
    });
    connect(FEDName, &QLineEdit::textChanged, this, [this] {
        TWClass_FavouredLayout* favoured = Favoured();
        if (InSetup() || !favoured)
            return;
        favoured->SetFavLayoutName(Trimmed(FEDName->text()));
        RefreshClassNameImage();
    });
    connect(FCBStart, &QCheckBox::clicked, this, [this](bool checked) {
        if (!InSetup() && Favoured())
            Favoured()->SetIsStartLayout(checked);
    });
}

TWClass_FavouredLayout* TWFRM_FavouredLayout::Favoured() const
{
    return dynamic_cast<TWClass_FavouredLayout*>(FPropBorlex);
}

void TWFRM_FavouredLayout::SetupEdits()
{
    const TWClass_FavouredLayout* favoured = Favoured();
    if (!favoured)
        return;
    FEDFile->setText(favoured->FavLayoutFile());
    FEDName->setText(favoured->FavLayoutName());
    FCBStart->setChecked(favoured->IsStartLayout());
    EnableNameRow();
}

void TWFRM_FavouredLayout::EnableNameRow()
{
    // Only a layout list holds layouts and reports by name.
    const bool list = FEDFile->text().trimmed().endsWith(u".WLL"_s, Qt::CaseInsensitive);
    const bool enabled = list && ShowEnabled();
    FLBName->setEnabled(enabled);
    FEDName->setEnabled(enabled);
}

void TWFRM_FavouredLayout::ChooseFile()
{
    using namespace TWFRMFavouredLayoutDetail;
    TWClass_FavouredLayout* favoured = Favoured();
    if (!favoured || ShowDisabled())
        return;
    QString fileName = favoured->FavLayoutFileName();
    if (!ExecuteOpenFileDialog(LocalizedString(TextFilter), fileName, u"Graphics"_s))
        return;
    // Stored with the program-data folder as its macro, so that the entry moves with the folder.
    FEDFile->setText(CollapseRootFolderMacro(QDir::fromNativeSeparators(fileName)));
    FEDName->clear();
    EnableNameRow();
}

void TWFRM_FavouredLayout::ChooseName()
{
    using namespace TWFRMFavouredLayoutDetail;
    TWClass_FavouredLayout* favoured = Favoured();
    if (!favoured || ShowDisabled() || !FEDName->isEnabled())
        return;
    QString name = favoured->FavLayoutName();
    const QString fields =
        LocalizedString(TextAvailableLayouts) + u" / "_s + LocalizedStringColon(TextAvailableReports);
    if (EditMacroTextCaption(favoured, TWClass_FavouredLayout::PropFavLayoutName, favoured->GetUserClassName(),
                             GetCenterPos(), name, tedmt_formelparam, fields))
        FEDName->setText(name);
}

void TWFRM_FavouredLayout::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDFile->setText(LocalizedString(TWFRMFavouredLayoutDetail::TextBoreholeLog) + u".wlo"_s);
}
