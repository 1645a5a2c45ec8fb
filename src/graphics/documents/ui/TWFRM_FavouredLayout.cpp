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
    // A caption over a button edit of one item.
    const auto row = [this, panel](TBorlexLabel*& label, TBorlexButtonEdit*& edit, const QString& name,
                                   const QString& caption, uint8_t ident, int top) {
        label = new TBorlexLabel(panel);
        label->setObjectName(u"LB"_s + name);
        label->move(8, top);
        label->SetCaption(caption);
        edit = new TBorlexButtonEdit(panel);
        edit->setObjectName(u"ED"_s + name);
        edit->setGeometry(8, top + 18, 314, 22);
        edit->SetButtonGlyph(btglyph_3Dots);
        edit->SetButtonHint(caption.chopped(1));
        edit->setToolTip(caption.chopped(1));
        SetControlIdent(edit, ident);
        label->setBuddy(edit);
    };
    row(FLBFile, FEDFile, u"File"_s, fileCaption, TWClass_FavouredLayout::PropFavLayoutFile, 8);
    row(FLBName, FEDName, u"Name"_s, nameCaption, TWClass_FavouredLayout::PropFavLayoutName, 56);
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
