/*
 * Carries out four commands on the measurement data types of the system: export to an archive,
 * import from one, and uninstalling one or several. Each window first checks in AcceptWOMClass
 * that it was started on a fitting node. The three that offer a choice fill a check tree whose
 * items carry descriptors, and enable OK from the boxes. On OK the descriptors go to the data-type
 * commands or to the opened package, which do the work; exceptions from them are shown to the
 * user. Import and uninstalling then refresh the nodes of the object manager.
 */
#include "shell/ui/commands/TDataTypeCommands.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "measurements/TW_DataTypeCommands.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/objectmanager/TWOMSY_DataType.h"
#include "shell/objectmanager/TWOMSY_DataTypes.h"
#include "shell/objectmanager/TWOMSY_Dictionaries.h"
#include "shell/objectmanager/TWOMSY_System.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDataTypeCommandsDetail {

// Holds the descriptor of the data type an item stands for. An item without it, such as the root
// in TDTsDelete, is not a data type and is passed over by Descriptors.
constexpr int DescriptorRole = Qt::UserRole + 1;

// The parent is given explicitly because the row layouts are filled before they are added to the
// window's layout, when they do not yet belong to any widget.
TBorlexButton* AddButton(QWidget* parent, QLayout* layout, const QString& name, uint16_t text)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    layout->addWidget(button);
    return button;
}

// Wraps its text, so a long translation or file path grows downwards instead of widening the
// window.
TBorlexLabel* AddLabel(QWidget* parent, QLayout* layout, const QString& name)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

QTreeWidget* AddCheckTree(QWidget* parent, QLayout* layout)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(u"TV"_s);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    layout->addWidget(tree);
    return tree;
}

// Without a parent item the entry becomes a top-level item. The descriptor is stored apart from
// the visible text, so the choice does not depend on what the user reads.
QTreeWidgetItem* AddCheckItem(QTreeWidgetItem* parent, QTreeWidget* tree, const TDataTypeListEntry& entry,
                              bool checked)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    // An entry without a name shows its descriptor: Name "" and Descriptor "ABC" give the text
    // "ABC".
    item->setText(0, entry.Name.isEmpty() ? entry.Descriptor : entry.Name);
    item->setData(0, DescriptorRole, entry.Descriptor);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// The descriptors of the data-type items that are (or are not) checked.
QStringList Descriptors(const QTreeWidget& tree, bool checked)
{
    QStringList result;
    // The iterator visits items at every depth, so a flat tree and one with a root are read alike.
    // It takes only a non-const widget, hence the cast; nothing is changed here.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        const QString descriptor = (*it)->data(0, DescriptorRole).toString();
        // With A checked and B and C unchecked, true gives A, and false gives B and C. A partially
        // checked item would count as not checked.
        if (!descriptor.isEmpty() && ((*it)->checkState(0) == Qt::Checked) == checked)
            result.append(descriptor);
    }
    return result;
}

// The data-types folder of a data-type node or the folder itself; its sibling, the dictionaries.
TWOM_Elementar* DataTypesFolder(TWOM_Elementar* node)
{
    if (dynamic_cast<TWOMSY_DataTypes*>(node))
        return node;
    // Any node other than the folder is taken for a data type, and its parent for the folder;
    // callers therefore pass only nodes that their AcceptWOMClass has let through.
    return node ? node->ParentKnoten() : nullptr;
}

// Works from the node the command was started on, whether that is a data type or the folder. The
// dictionaries are looked up among the children of the folder's parent; without such a parent only
// the folder is refreshed.
void RefreshDataTypeNodes(TWOM_Elementar* node, bool withDictionaries)
{
    TWOM_Elementar* folder = DataTypesFolder(node);
    if (!folder)
        return;
    TWOM_Elementar* system = folder->ParentKnoten();
    if (withDictionaries && system) {
        for (qsizetype i = 0; i < system->Count(); ++i) {
            if (auto* dictionaries = dynamic_cast<TWOMSY_Dictionaries*>(system->At(i)))
                dictionaries->Refresh(false, false);
        }
    }
    // The selection goes to the folder before the refresh, because the node the command was
    // started on may stand for a data type that has just been uninstalled.
    folder->TreeViewUI_SelectNode();
    folder->Refresh(false, false);
}

} // namespace TDataTypeCommandsDetail

// ---- Export --------------------------------------------------------------------------------------

TDTExport::TDTExport(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TDataTypeCommandsDetail;
    resize(460, 480);
    auto* layout = new QVBoxLayout(this);
    FLBTitle = AddLabel(this, layout, u"LBTitle"_s);
    FLBTitle->setStyleSheet(u"font-weight: bold"_s);
    FLBList = AddLabel(this, layout, u"LBList"_s);
    FTV = AddCheckTree(this, layout);
    FLBStep = AddLabel(this, layout, u"LBStep"_s);
    FRBMail = new QRadioButton(this);
    FRBMail->setObjectName(u"RBMail"_s);
    // Mail is the default, which agrees with m_FileName being empty at the start.
    FRBMail->setChecked(true);
    layout->addWidget(FRBMail);
    FRBZip = new QRadioButton(this);
    FRBZip->setObjectName(u"RBZip"_s);
    // A click counts on the caption only: the option is as wide as its caption.
    FRBZip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    FRBMail->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    layout->addWidget(FRBZip);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = AddButton(this, buttons, u"BtnOK"_s, 2438);
    FBtnCancel = AddButton(this, buttons, u"BtnCancel"_s, 1659);
    FBtnHelp = AddButton(this, buttons, u"BtnHelp"_s, 2684);
    layout->addLayout(buttons);
    FBtnOK->setEnabled(false);
    // Every change of a box decides anew whether OK is available.
    connect(FTV, &QTreeWidget::itemChanged, this, [this] { UpdateOK(); });
    // The handlers hang on clicked, which only the user's action emits. Calls of setChecked in the
    // code do not start them, so ZipOptionClick can switch the options without calling itself
    // again.
    connect(FRBZip, &QRadioButton::clicked, this, [this] { ZipOptionClick(); });
    connect(FRBMail, &QRadioButton::clicked, this, [this] { MailOptionClick(); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TDTExport::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(8330));
    FLBTitle->SetCaption(LocalizedString(8330));
    FLBList->SetCaption(LocalizedString(8336) + u':');
    FLBStep->SetCaption(u"1) "_s + LocalizedString(5495) + u':');
    FRBMail->setText(LocalizedString(5359));
    // Shows the chosen file, if there is one, so that setting the captions again does not hide the
    // user's choice.
    FRBZip->setText(m_FileName.isEmpty() ? LocalizedString(5438) : m_FileName);
}

// Has to run before InitAfterShow, which uses m_SourceDesc to check the data type the command was
// started on. Started on the folder, the descriptor is cleared and no data type is preselected.
bool TDTExport::AcceptWOMClass()
{
    if (!SystemMeasurementDescription())
        return false;
    if (const auto* node = dynamic_cast<TWOMSY_DataType*>(WOMClass())) {
        m_SourceDesc = node->DataTypeDesc;
        return true;
    }
    m_SourceDesc.clear();
    return dynamic_cast<TWOMSY_DataTypes*>(WOMClass()) != nullptr;
}

void TDTExport::InitAfterShow()
{
    using namespace TDataTypeCommandsDetail;
    // Building the list would call UpdateOK for each item. It is called once at the end instead,
    // and must be, because the signals are blocked.
    const QSignalBlocker blocker(FTV);
    FTV->clear();
    if (const TWClass_MeasurementDescription* system = SystemMeasurementDescription()) {
        // Started on data type X, only the item with descriptor X is checked and OK is available
        // at once. If X is not among the listable types, nothing is checked.
        for (const TDataTypeListEntry& entry : DataTypeCommands_ListableDataTypes(*system))
            AddCheckItem(nullptr, FTV, entry, entry.Descriptor == m_SourceDesc);
    }
    UpdateOK();
}

void TDTExport::UpdateOK()
{
    FBtnOK->setEnabled(!TDataTypeCommandsDetail::Descriptors(*FTV, true).isEmpty());
}

// Asks for the file on every click, also when the option is already active, and offers the earlier
// name again.
void TDTExport::ZipOptionClick()
{
    QString fileName = m_FileName;
    if (ExecuteSaveFileDialog(LocalizedString(2756), fileName, u"MeasurementDataTypes"_s)) {
        m_FileName = fileName;
        FRBZip->setText(m_FileName);
        FRBZip->setChecked(true);
    } else {
        // Cancelling goes back to mail even if a file had been chosen before. The handler is
        // called directly, because setChecked emits no clicked signal and the old name would
        // otherwise remain.
        FRBMail->setChecked(true);
        MailOptionClick();
    }
}

// Clearing the name is what selects mailing: BtnOKClick looks at m_FileName and not at the option
// buttons.
void TDTExport::MailOptionClick()
{
    m_FileName.clear();
    FRBZip->setText(LocalizedString(5438));
}

void TDTExport::BtnOKClick()
{
    using namespace TDataTypeCommandsDetail;
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!system || !registration)
        return;
    // A mailed archive lies in a folder of its own until the mail program has taken it.
    QTemporaryDir mailFolder;
    const bool mail = m_FileName.isEmpty();
    // For mail the archive gets a localized name in the temporary folder, with characters unfit
    // for file names dealt with by MakeValidFileName; otherwise the path chosen by the user is
    // taken as it is.
    const QString archive =
        mail ? mailFolder.path() + u'/' + MakeValidFileName(LocalizedString(2380)) + u".ZIP"_s : m_FileName;
    try {
        // The folder matters only for mail. An export to a chosen file goes ahead even if no
        // temporary folder could be made.
        if (mail && !mailFolder.isValid())
            throw EBorlexError::CreateResFmt(2759, {mailFolder.errorString()});
        // The list passed here holds the unchecked data types, the reverse of what TDTsDelete
        // passes to its command. Turning the flag round would turn the choice round.
        DataTypeCommands_Export(*system, *registration, BorlexConfig()->ConfigSystem()->SyslibFolder(),
                                Descriptors(*FTV, false), archive, zipo_ShowProgress);
    } catch (const std::exception& e) {
        // The window stays open after a failure, so the user can change the choice or the target
        // and try again.
        ApplicationShowException(e);
        return;
    }
    if (mail) {
        // The mail helper reports the hand-over or its failure itself.
        SendMailWithAttachment(LocalizedString(6420), QString(), QString(), archive, QString(), QString(),
                               QString());
        QFile::remove(archive);
    } else {
        MessageBoxResFmt(5854, {TWVariant(archive)}, 5855, mtInformation);
    }
    accept();
}

// ---- Import --------------------------------------------------------------------------------------

TDTImport::TDTImport(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TDataTypeCommandsDetail;
    resize(460, 480);
    auto* layout = new QVBoxLayout(this);
    FLBTitle = AddLabel(this, layout, u"LBTitle"_s);
    FLBTitle->setStyleSheet(u"font-weight: bold"_s);
    FLBStep = AddLabel(this, layout, u"LBStep"_s);
    auto* fileRow = new QHBoxLayout();
    FLBFile = AddLabel(this, fileRow, u"LBFile"_s);
    FBtnFile = AddButton(this, fileRow, u"BtnFile"_s, 8344);
    layout->addLayout(fileRow);
    FLBList = AddLabel(this, layout, u"LBList"_s);
    FTV = AddCheckTree(this, layout);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = AddButton(this, buttons, u"BtnOK"_s, 7560);
    FBtnCancel = AddButton(this, buttons, u"BtnCancel"_s, 1659);
    FBtnHelp = AddButton(this, buttons, u"BtnHelp"_s, 2684);
    layout->addLayout(buttons);
    // Nothing can be imported until ChooseArchive has opened a package.
    FBtnOK->setEnabled(false);
    connect(FTV, &QTreeWidget::itemChanged, this, [this] { UpdateOK(); });
    connect(FBtnFile, &QPushButton::clicked, this, [this] { FileButtonClick(); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Defaulted here, where the classes held by FPackage and FWorkFolder are complete, as a unique_ptr
// needs to delete them.
TDTImport::~TDTImport() = default;

void TDTImport::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(8332));
    FLBTitle->SetCaption(LocalizedString(8332));
    FLBStep->SetCaption(u"1) "_s + LocalizedString(8344) + u':');
    FLBFile->SetCaption(m_FileName.isEmpty() ? LocalizedString(5438) : m_FileName);
    FLBList->SetCaption(LocalizedString(8336) + u':');
}

// A wrong node or a missing measurement description is refused silently, but a system without
// object types gets a message, since the user could not otherwise tell why the import does not
// start.
bool TDTImport::AcceptWOMClass()
{
    if (!dynamic_cast<TWOMSY_DataTypes*>(WOMClass()) || !SystemMeasurementDescription())
        return false;
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (!definitions || definitions->ObjectTypes()->Count() == 0) {
        MessageBoxRes(8342, 2787, mtError);
        return false;
    }
    return true;
}

void TDTImport::FileButtonClick()
{
    // A copy is passed on, because ChooseArchive clears m_FileName before it uses its argument; a
    // reference to the member itself would be empty by then.
    QString fileName = m_FileName;
    if (ExecuteOpenFileDialog(LocalizedString(2756), fileName, u"MeasurementDataTypes"_s))
        ChooseArchive(fileName);
}

// Drops the earlier archive first and takes over the new one only once it has been opened. File
// name, package and list therefore always belong together, or are all empty.
void TDTImport::ChooseArchive(const QString& fileName)
{
    using namespace TDataTypeCommandsDetail;
    {
        const QSignalBlocker blocker(FTV);
        FTV->clear();
    }
    // The package goes before the folder it was given to work in; the temporary folder is deleted
    // with its object.
    FPackage.reset();
    FWorkFolder.reset();
    m_FileName.clear();
    FLBFile->SetCaption(LocalizedString(5438));
    try {
        FWorkFolder = std::make_unique<QTemporaryDir>();
        if (!FWorkFolder->isValid())
            throw EBorlexError::CreateResFmt(2759, {FWorkFolder->errorString()});
        FPackage = std::make_unique<TDataTypePackage>(fileName, FWorkFolder->path());
    } catch (const std::exception& e) {
        // A refused archive leaves nothing chosen, so that nothing can be imported from it.
        FPackage.reset();
        FWorkFolder.reset();
        UpdateOK();
        ApplicationShowException(e);
        return;
    }
    // Reached only when the package has been opened without an exception.
    m_FileName = fileName;
    FLBFile->SetCaption(fileName);
    {
        const QSignalBlocker blocker(FTV);
        // Everything in the archive is checked at first, unlike in the export, where at most the
        // starting data type is.
        for (const TDataTypeListEntry& entry : FPackage->DataTypes())
            AddCheckItem(nullptr, FTV, entry, true);
    }
    // The signals were blocked while the list was filled, so the state of OK has to be brought up
    // to date here.
    UpdateOK();
}

void TDTImport::UpdateOK()
{
    // Without a package OK stays disabled, whatever the tree holds.
    FBtnOK->setEnabled(FPackage && !TDataTypeCommandsDetail::Descriptors(*FTV, true).isEmpty());
}

void TDTImport::BtnOKClick()
{
    using namespace TDataTypeCommandsDetail;
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!FPackage || !system || !registration)
        return;
    int imported = 0;
    try {
        // As in the export, the unchecked descriptors are passed. With A and B in the archive and
        // only A checked, the list holds B.
        imported = FPackage->Install(*system, *registration, BorlexConfig()->ConfigSystem()->SyslibFolder(),
                                     Descriptors(*FTV, false));
    } catch (const std::exception& e) {
        // The package and the choice are kept after an error, and the window stays open for
        // another attempt.
        ApplicationShowException(e);
        return;
    }
    // With nothing imported the nodes are left alone, but the window still closes. The
    // dictionaries are refreshed as well, since the installation also works on their registration.
    if (imported > 0)
        RefreshDataTypeNodes(WOMClass(), true);
    accept();
}

// ---- Uninstall one -------------------------------------------------------------------------------

TDatTypDelete::TDatTypDelete(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TDataTypeCommandsDetail;
    resize(420, 240);
    auto* layout = new QVBoxLayout(this);
    FLBQuestion = AddLabel(this, layout, u"LBQuestion"_s);
    FLBName = AddLabel(this, layout, u"LBName"_s);
    FLBName->setStyleSheet(u"font-weight: bold"_s);
    FLBHint = AddLabel(this, layout, u"LBHint"_s);
    FCBDictionaries = new TBorlexCheckBox(this);
    FCBDictionaries->setObjectName(u"CBDictionaries"_s);
    // The dictionaries are included unless the user clears the box.
    FCBDictionaries->setChecked(true);
    layout->addWidget(FCBDictionaries);
    layout->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = AddButton(this, buttons, u"BtnOK"_s, 1651);
    FBtnCancel = AddButton(this, buttons, u"BtnCancel"_s, 1652);
    FBtnHelp = AddButton(this, buttons, u"BtnHelp"_s, 2684);
    layout->addLayout(buttons);
    // There is no tree in this window, so no signal governs OK; AcceptWOMClass sets it once.
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// The name label is left out, because its text is the data type's own name, which AcceptWOMClass
// fills in.
void TDatTypDelete::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(7815));
    FLBQuestion->SetCaption(LocalizedString(7816));
    FLBHint->SetCaption(LocalizedString(7817));
    FCBDictionaries->setText(LocalizedString(7818));
}

bool TDatTypDelete::AcceptWOMClass()
{
    const auto* node = dynamic_cast<TWOMSY_DataType*>(WOMClass());
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    // The node holds only a descriptor, which is looked up in the system description. If no data
    // type is found for it, the command is refused.
    const TWClass_MeasurementDataType* dataType =
        node && system ? system->DATATYPE_ROOT_FindDataType(node->DataTypeDesc) : nullptr;
    if (!dataType)
        return false;
    m_DatTyp = dataType->Descriptor();
    FLBName->SetCaption(dataType->DisplayNameUILocalized());
    // Without system editing the window still opens and shows the data type, but OK is disabled.
    FBtnOK->setEnabled(TWOMSY_System::EditMode());
    return true;
}

// Closes the window in every case, after success, after an error and when the conditions are not
// met. The nodes are refreshed only after success.
void TDatTypDelete::BtnOKClick()
{
    using namespace TDataTypeCommandsDetail;
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    // Asked again although OK was enabled by the same test, because edit mode may have changed
    // while the window was open.
    if (TWOMSY_System::EditMode() && system && registration) {
        try {
            // The command takes a list of descriptors; here it has exactly one, remembered by
            // AcceptWOMClass.
            DataTypeCommands_Uninstall(*system, *registration, BorlexConfig()->ConfigSystem()->SyslibFolder(),
                                       {m_DatTyp}, FCBDictionaries->isChecked());
        } catch (const std::exception& e) {
            ApplicationShowException(e);
            accept();
            return;
        }
        RefreshDataTypeNodes(WOMClass(), true);
    }
    accept();
}

// ---- Uninstall several ---------------------------------------------------------------------------

TDTsDelete::TDTsDelete(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TDataTypeCommandsDetail;
    resize(460, 480);
    auto* layout = new QVBoxLayout(this);
    FLBTitle = AddLabel(this, layout, u"LBTitle"_s);
    FLBTitle->setStyleSheet(u"font-weight: bold"_s);
    FLBHelp = AddLabel(this, layout, u"LBHelp"_s);
    FTV = AddCheckTree(this, layout);
    FCBDictionaries = new TBorlexCheckBox(this);
    FCBDictionaries->setObjectName(u"CBDictionaries"_s);
    FCBDictionaries->setChecked(true);
    layout->addWidget(FCBDictionaries);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = AddButton(this, buttons, u"BtnOK"_s, 3628);
    FBtnCancel = AddButton(this, buttons, u"BtnCancel"_s, 1659);
    layout->addLayout(buttons);
    // No box is checked at the start, so there is nothing to uninstall yet.
    FBtnOK->setEnabled(false);
    connect(FTV, &QTreeWidget::itemChanged, this, [this] { UpdateOK(); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TDTsDelete::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(8755));
    FLBTitle->SetCaption(LocalizedString(8755));
    FLBHelp->SetCaption(LocalizedString(8756));
    FCBDictionaries->setText(LocalizedString(7818));
}

bool TDTsDelete::AcceptWOMClass()
{
    // Only the folder is accepted; a single data type has its own window, TDatTypDelete.
    return dynamic_cast<TWOMSY_DataTypes*>(WOMClass()) != nullptr && SystemMeasurementDescription();
}

void TDTsDelete::InitAfterShow()
{
    using namespace TDataTypeCommandsDetail;
    const QSignalBlocker blocker(FTV);
    FTV->clear();
    auto* root = new QTreeWidgetItem(FTV);
    root->setText(0, LocalizedString(2380));
    // With the automatic tristate Qt passes a click on the root down to all data types and derives
    // the root's own state from them: with one of three checked, the root shows as partially
    // checked.
    root->setFlags(root->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    root->setCheckState(0, Qt::Unchecked);
    if (const TWClass_MeasurementDescription* system = SystemMeasurementDescription()) {
        // Nothing is preselected, so each removal needs a deliberate choice.
        for (const TDataTypeListEntry& entry : DataTypeCommands_ListableDataTypes(*system))
            AddCheckItem(root, FTV, entry, false);
    }
    // All data types are visible from the start, so a click on the root does not check items the
    // user cannot see.
    FTV->expandAll();
    UpdateOK();
}

void TDTsDelete::UpdateOK()
{
    // Uninstalling changes the system: without system editing OK stays disabled.
    FBtnOK->setEnabled(TWOMSY_System::EditMode() &&
                       !TDataTypeCommandsDetail::Descriptors(*FTV, true).isEmpty());
}

void TDTsDelete::BtnOKClick()
{
    using namespace TDataTypeCommandsDetail;
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    // Edit mode is tested again at the moment of the change; if it has ended, nothing happens and
    // the window stays open.
    if (!TWOMSY_System::EditMode() || !system || !registration)
        return;
    try {
        // Here the checked descriptors are passed, since they name what is to be removed.
        DataTypeCommands_Uninstall(*system, *registration, BorlexConfig()->ConfigSystem()->SyslibFolder(),
                                   Descriptors(*FTV, true), FCBDictionaries->isChecked());
    } catch (const std::exception& e) {
        ApplicationShowException(e);
        // After an error the window stays open with its boxes unchanged, and neither the refresh
        // nor the success message follows.
        return;
    }
    RefreshDataTypeNodes(WOMClass(), false);
    MessageBoxRes(8754, 1749, mtInformation);
    accept();
}
