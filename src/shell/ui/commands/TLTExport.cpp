/*
 * Shows the system's object types with check boxes and exports the checked ones as an archive, to
 * a file or by mail. The target is held in m_FileName alone: empty means mail, and the radio
 * buttons are kept in line with it by ChooseFileTarget and ChooseMailTarget. AcceptWOMClass
 * records the type the command started on, InitAfterShow then fills the tree with it, and each
 * change in the tree runs UpdateOK. ButtonOKClick reads the tree, the target and the layout
 * folder, and closes the window only after success.
 */
#include "shell/ui/commands/TLTExport.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"
#include "schema/objecttypes/TObjectTypeEntry.h"
#include "shell/commands/TW_ObjectTypeCommands.h"
#include "shell/objectmanager/TWOMSY_ObjectType.h"
#include "shell/objectmanager/TWOMSY_ObjectTypes.h"
#include "shell/ui/commands/ObjectTypeCommandControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TLTExportDetail {

constexpr uint16_t TextExportObjectType = 4127;
constexpr uint16_t TextAvailableTypes = 2329;
constexpr uint16_t TextSendOrSave = 5495;
constexpr uint16_t TextSendByMail = 5359;
constexpr uint16_t TextNoTarget = 5396;
constexpr uint16_t TextDefineLayoutFolder = 5494;
constexpr uint16_t TextAddLayoutFolder = 5496;
constexpr uint16_t TextNoFolder = 2491;
constexpr uint16_t TextExport = 2438;
constexpr uint16_t TextClose = 1659;
constexpr uint16_t TextHelp = 2684;
constexpr uint16_t TextZipFilter = 2756;
constexpr uint16_t TextFolder = 1658;
constexpr uint16_t TextFileCreated = 5854;
constexpr uint16_t TextInformation = 5855;

} // namespace TLTExportDetail

TLTExport::TLTExport(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(480, 560);
    auto* layout = new QVBoxLayout(this);
    FLBTitle = AddObjectTypeCommandLabel(this, layout, u"LBTitle"_s);
    QFont bold = FLBTitle->font();
    bold.setBold(true);
    FLBTitle->setFont(bold);
    FLBList = AddObjectTypeCommandLabel(this, layout, u"LBList"_s);
    FTV = new QTreeWidget(this);
    FTV->setObjectName(u"TV"_s);
    FTV->setHeaderHidden(true);
    layout->addWidget(FTV, 1);
    FLBStep1 = AddObjectTypeCommandLabel(this, layout, u"LBStep1"_s);
    FRBMail = new QRadioButton(this);
    FRBMail->setObjectName(u"RBMail"_s);
    // Matches the empty m_FileName a new window starts with.
    FRBMail->setChecked(true);
    layout->addWidget(FRBMail, 0, Qt::AlignLeft);
    FRBFile = new QRadioButton(this);
    FRBFile->setObjectName(u"RBFile"_s);
    layout->addWidget(FRBFile, 0, Qt::AlignLeft);
    FLBStep2 = AddObjectTypeCommandLabel(this, layout, u"LBStep2"_s);
    auto* folderRow = new QHBoxLayout();
    FCBLayout = new TBorlexCheckBox(this);
    FCBLayout->setObjectName(u"CBLayout"_s);
    folderRow->addWidget(FCBLayout);
    FBtnFolder = AddObjectTypeCommandButton(this, folderRow, u"BtnFolder"_s, 0);
    SetChooseButton(FBtnFolder, LocalizedString(10574));
    FLBFolder = AddObjectTypeCommandLabel(this, folderRow, u"LBFolder"_s);
    // The folder label, at index 2 behind the check box and the button, takes the spare width of
    // the row.
    folderRow->setStretch(2, 1);
    layout->addLayout(folderRow);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = AddObjectTypeCommandButton(this, buttons, u"ButtonOK"_s, TLTExportDetail::TextExport);
    FButtonCancel = AddObjectTypeCommandButton(this, buttons, u"ButtonCancel"_s, TLTExportDetail::TextClose);
    FButtonHelp = AddObjectTypeCommandButton(this, buttons, u"ButtonHelp"_s, TLTExportDetail::TextHelp);
    layout->addLayout(buttons);
    FButtonOK->setEnabled(false);
    // The signal also comes when code changes an item, so the button follows the tree while it is
    // being filled.
    connect(FTV, &QTreeWidget::itemChanged, this, [this] { UpdateOK(); });
    // Uses clicked, which only the user causes, and not toggled: ChooseFileTarget sets the mail
    // button itself and must not set off a handler by it. A click on the file option already
    // chosen asks for the file again.
    connect(FRBFile, &QRadioButton::clicked, this, [this] { ChooseFileTarget(); });
    connect(FRBMail, &QRadioButton::clicked, this, [this] { ChooseMailTarget(); });
    connect(FBtnFolder, &QPushButton::clicked, this, [this] { ChooseLayoutFolder(); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Defined here, where TObjectTypeEntries and TWClass_BorlexTree are complete types; the header
// only declares them, and the unique_ptr members need the full types to delete them.
TLTExport::~TLTExport() = default;

void TLTExport::CreateHintsAndTags()
{
    using namespace TLTExportDetail;
    setWindowTitle(LocalizedString(TextExportObjectType));
    FLBTitle->SetCaption(LocalizedString(TextExportObjectType));
    FLBList->SetCaption(LocalizedString(TextAvailableTypes));
    FLBStep1->SetCaption(u"1) "_s + LocalizedStringColon(TextSendOrSave));
    FRBMail->setText(LocalizedString(TextSendByMail));
    FRBFile->setText(LocalizedString(TextNoTarget));
    FLBStep2->SetCaption(u"2) "_s + LocalizedStringColon(TextDefineLayoutFolder));
    FCBLayout->setText(LocalizedString(TextAddLayoutFolder));
    FLBFolder->SetCaption(LocalizedString(TextNoFolder));
}

// Accepts one object type or the folder node of them all. On the folder node m_SourceDesc is not
// touched, so a new window passes an empty descriptor to InitAfterShow.
bool TLTExport::AcceptWOMClass()
{
    if (auto* node = dynamic_cast<TWOMSY_ObjectType*>(WOMClass())) {
        m_SourceDesc = node->ObjectTypeDesc;
        return true;
    }
    return dynamic_cast<TWOMSY_ObjectTypes*>(WOMClass()) != nullptr;
}

void TLTExport::InitAfterShow()
{
    ShowSystemObjectTypes(m_SourceDesc, BorlexTree, m_SourceColl, FTV);
    // Called directly as well, so the button is right even if filling the tree raised no change
    // signal.
    UpdateOK();
}

void TLTExport::UpdateOK()
{
    FButtonOK->setEnabled(!CheckedObjectTypeDescriptors(FTV).isEmpty());
}

void TLTExport::ChooseFileTarget()
{
    // The dialog starts from the file chosen before, if there is one.
    QString fileName = m_FileName;
    if (ExecuteSaveFileDialog(LocalizedString(TLTExportDetail::TextZipFilter), fileName) &&
        !fileName.isEmpty()) {
        m_FileName = fileName;
        FRBFile->setText(fileName);
        return;
    }
    // A cancelled dialog or an empty name falls back to mail. The file chosen earlier is forgotten
    // too, because the mail option and a file name in m_FileName would contradict each other in
    // ButtonOKClick.
    m_FileName.clear();
    FRBMail->setChecked(true);
}

void TLTExport::ChooseMailTarget()
{
    m_FileName.clear();
}

void TLTExport::ChooseLayoutFolder()
{
    // Works on a copy: a cancelled dialog keeps the folder and caption from before.
    QString folder = m_LayoutDir;
    if (!SelectFolderDialog(LocalizedString(TLTExportDetail::TextFolder), folder, u"Graphics"_s, false))
        return;
    // "C:/Layouts" becomes "C:/Layouts/", while "C:/Layouts/" stays as it is. An empty choice
    // stays empty and does not turn into "/", which would name the root folder.
    m_LayoutDir = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    FLBFolder->SetCaption(m_LayoutDir);
}

void TLTExport::ButtonOKClick()
{
    using namespace TLTExportDetail;
    // Read again from the tree and not taken from the button's state, as this method is public and
    // can be called without a click.
    const QStringList descriptors = CheckedObjectTypeDescriptors(FTV);
    if (descriptors.isEmpty())
        return;
    // Unticking the box leaves the folder out of this export but keeps it in m_LayoutDir, so
    // ticking it again brings it back.
    const QString layouts = FCBLayout->isChecked() ? m_LayoutDir : QString();
    try {
        if (m_FileName.isEmpty()) {
            MailObjectTypes(descriptors, layouts);
        } else {
            ExportObjectTypes(descriptors, layouts, m_FileName);
            MessageBoxTextAt(LocalizedStringFmt(TextFileCreated, {TWVariant(m_FileName)}),
                             LocalizedString(TextInformation), mtInformation, -1, -1);
        }
    } catch (const std::exception& error) {
        // A cancelled export leaves the window open for another try; failures are shown there.
        if (!IsUserCancelledError(error))
            ApplicationShowException(error);
        return;
    }
    // Reached only when the export or the mail call returned without an exception.
    accept();
}
