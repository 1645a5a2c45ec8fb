/*
 * Lays two lists side by side, the description types the system knows and those a database already
 * has, and copies a chosen one across. Each row carries its descriptor beside the visible name,
 * and a registration is made with that descriptor. Setup has to hand over the database first; it
 * fills both lists, and a successful registration fills them again from the same sources.
 * ExecuteRegisterDocDescDialog runs the window modally and tells from the length of the right list
 * whether something was added.
 */
#include "archive/ui/TDlgAddADCReg.h"

#include "archive/commands/TDocumentDescriptionRegistration.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgAddADCRegDetail {

constexpr uint16_t RegTextRegisterDescriptions = 2850;
constexpr uint16_t RegTextAlreadyRegistered = 2851;
constexpr uint16_t RegTextAvailable = 2852;
constexpr uint16_t RegTextRegistered = 2853;
constexpr uint16_t RegTextRegister = 2114;
constexpr uint16_t RegTextClose = 1659;
constexpr uint16_t RegTextHelp = 2684;
constexpr uint16_t RegTextMoreDescriptions = 4611;
constexpr uint16_t RegTextGraphic = 1169;
// Qt leaves the roles from Qt::UserRole upwards to the application, so the descriptor does not
// disturb what the view draws.
constexpr int RegDescriptorRole = Qt::UserRole + 1;

// Replaces a list's rows. An item made with the list as its parent is appended to it and owned by
// it, and clear() deletes the former items, so no QListWidgetItem pointer may be kept across a
// call.
void Fill(QListWidget& list, const std::vector<std::pair<QString, QString>>& types)
{
    list.clear();
    for (const auto& [name, descriptor] : types) {
        auto* item = new QListWidgetItem(name, &list);
        item->setData(RegDescriptorRole, descriptor);
    }
}

} // namespace TDlgAddADCRegDetail

using namespace TDlgAddADCRegDetail;

TDlgAddADCReg::TDlgAddADCReg(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"DlgAddADCReg"_s);
    resize(620, 380);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QHBoxLayout();
    frame->setObjectName(u"BorlexFrame"_s);
    auto* left = new QVBoxLayout();
    FLBSys = new TBorlexLabel(this);
    FLBSys->setObjectName(u"LBSys"_s);
    left->addWidget(FLBSys);
    FSysTypes = new QListWidget(this);
    FSysTypes->setObjectName(u"SysTypes"_s);
    left->addWidget(FSysTypes, 1);
    auto* leftButtons = new QHBoxLayout();
    FBTInstall = TBorlexButton::AddToRow(this, *leftButtons, u"BTInstall"_s, RegTextMoreDescriptions, GlyphI_Plus);
    left->addLayout(leftButtons);
    auto* middle = new QVBoxLayout();
    middle->addStretch();
    FBTReg = TBorlexButton::AddToRow(this, *middle, u"BTReg"_s, RegTextRegister, GlyphI_PfeilRechts);
    middle->addStretch();
    auto* right = new QVBoxLayout();
    FLBDB = new TBorlexLabel(this);
    FLBDB->setObjectName(u"LBDB"_s);
    right->addWidget(FLBDB);
    FDBTypes = new QListWidget(this);
    FDBTypes->setObjectName(u"DBTypes"_s);
    right->addWidget(FDBTypes, 1);
    frame->addLayout(left, 1);
    frame->addLayout(middle);
    frame->addLayout(right, 1);
    layout->addLayout(frame, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = TBorlexButton::AddToRow(this, *buttons, u"ButtonOK"_s, RegTextClose, GlyphI_PropClose);
    FButtonHelp = TBorlexButton::AddToRow(this, *buttons, u"ButtonHelp"_s, RegTextHelp, GlyphI_Help);
    layout->addLayout(buttons);
    // The installation of further object types is a window of the system tree.
    DisableNotBuilt(*FBTInstall);
    connect(FBTReg, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { Register(); }); });
    // A double click takes the same path as the button but is not stopped by the button's disabled
    // state, so Register itself checks for a database and a selection.
    connect(FSysTypes, &QListWidget::itemDoubleClicked, this,
            [this] { ApplicationRunGuarded([this] { Register(); }); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    CreateHintsAndTags();
}

void TDlgAddADCReg::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(RegTextRegisterDescriptions));
    FLBSys->SetCaption(LocalizedStringColon(RegTextAvailable));
    FLBDB->SetCaption(LocalizedStringColon(RegTextRegistered));
    FBTInstall->setText(LocalizedString(RegTextMoreDescriptions) + u"..."_s);
}

// A mode other than 0 shows sample rows without a database. Their descriptors are empty and
// FDatabase is not touched, so without a Setup before it Register returns at once.
void TDlgAddADCReg::SetHelpCtrlClassMode(int32_t helpCtrlClassMode)
{
    if (helpCtrlClassMode == 0)
        return;
    Fill(*FSysTypes, {{LocalizedString(RegTextGraphic), QString()}, {u"Foto"_s, QString()}});
    Fill(*FDBTypes, {{LocalizedString(RegTextGraphic), QString()}});
}

// The pointer is kept, not owned: the database must live as long as the dialog uses it. With null
// the button is disabled by FillLists.
void TDlgAddADCReg::Setup(TWClass_Database* database, const QString& visibleTypes)
{
    FDatabase = database;
    FVisibleTypes = visibleTypes;
    FillLists();
}

void TDlgAddADCReg::FillLists()
{
    Fill(*FSysTypes, DocumentDescriptionTypes(SystemObjectTypeDefinitions(), FVisibleTypes));
    const TPJO_Database* physical = FDatabase ? FDatabase->WDODatabase() : nullptr;
    Fill(*FDBTypes, DocumentDescriptionTypes(physical ? physical->DatabaseOTD() : nullptr));
    // Fill has removed the former current item, so the first row is chosen again, also after a
    // registration.
    if (FSysTypes->count() > 0 && !FSysTypes->currentItem())
        FSysTypes->setCurrentRow(0);
    FBTReg->setEnabled(FDatabase && FSysTypes->count() > 0);
}

void TDlgAddADCReg::Register()
{
    const QListWidgetItem* item = FSysTypes->currentItem();
    if (!FDatabase || !item)
        return;
    // A text of its own, as FillLists deletes the item it was read from.
    const QString descriptor = item->data(RegDescriptorRole).toString();
    if (!RegisterDocumentDescription(*FDatabase, descriptor)) {
        MessageBoxTextAt(LocalizedString(RegTextAlreadyRegistered), LocalizedString(RegTextRegisterDescriptions),
                         mtInformation, -1, -1);
        return;
    }
    FillLists();
}

// The result comes from the row counts, not from exec(): with 3 rows before and 4 after it is
// true, however the window was closed, since a registration is made on the click and not on
// closing.
bool ExecuteRegisterDocDescDialog(TWClass_Database& database, const QString& visibleTypes, QWidget* parent)
{
    TDlgAddADCReg dialog(parent);
    dialog.Setup(&database, visibleTypes);
    // Taken after Setup: before it the list is empty, and types already registered would count as
    // new.
    const int before = dialog.DBTypes()->count();
    dialog.MoveToParentCenter();
    dialog.exec();
    return dialog.DBTypes()->count() != before;
}
