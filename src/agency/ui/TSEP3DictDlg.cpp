/*
 * Refreshes dictionaries from a master database picked by the user. SelectMasterFile opens the
 * file in a TSEP3DictionaryUpdate and lists its entries; the two update buttons then run
 * RefreshEntry for the selected entry or for each row and show what the update object reported.
 * FUpdate is set only while a master is open, and both click handlers return at once without it.
 * Whether the window fits a node is decided by a check registered for the whole program, not by
 * the window itself.
 */
#include "agency/ui/TSEP3DictDlg.h"
#include "agency/ui/AgencyWindowHead.h"

#include "agency/dictionaries/TSEP3DictionaryUpdate.h"
#include "commands/TW_MessageDialogs.h"
#include "database/ui/DatabaseUiControls.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTextButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace SEP3DictDlgDetail {

constexpr uint16_t TextCaption = 7727;
constexpr uint16_t TextHelp = 7730;
constexpr uint16_t TextDictionaries = 1781;
constexpr uint16_t TextNotSelected = 2454;
constexpr uint16_t TextAccessFilter = 7674;
constexpr uint16_t TextSQLiteFilter = 11431;
constexpr uint16_t TextUpdateCurrent = 11432;
constexpr uint16_t TextUpdateAll = 11433;
constexpr uint16_t TextClose = 1659;
constexpr uint16_t TextDoneOne = 7728;
constexpr uint16_t TextDoneAll = 7729;
constexpr uint16_t HintChoose = 11434;
constexpr uint16_t HintUpdateCurrent = 11435;
constexpr uint16_t HintUpdateAll = 11436;
constexpr uint16_t HintClose = 1659;
constexpr int CommandImage = 71;

// Holds the one check shared by all windows. As a local static it is created at first use, so it
// can be set early without depending on the order in which source files are initialised.
TSEP3DictDlg::TNodeCheck& NodeCheck()
{
    static TSEP3DictDlg::TNodeCheck check;
    return check;
}

// Puts the text in angle brackets to set it apart from a file name in the same label. It is built
// at each call, not stored.
QString NotSelected()
{
    return u'<' + LocalizedString(TextNotSelected) + u'>';
}

} // namespace SEP3DictDlgDetail

// Replaces the earlier check; an empty function makes IsDictionariesNode answer false again.
void TSEP3DictDlg::SetDictionariesNodeCheck(TNodeCheck check)
{
    SEP3DictDlgDetail::NodeCheck() = std::move(check);
}

TSEP3DictDlg::TSEP3DictDlg(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace SEP3DictDlgDetail;
    resize(560, 420);
    auto* layout = new QVBoxLayout(this);
    FLBHelp = AddAgencyWindowHead(*this, *layout, CommandImage, FMethodIcon);
    auto* row = new QHBoxLayout();
    FBtnDBSelect = new TBorlexSpeedButton(this);
    FBtnDBSelect->setObjectName(u"Btn_DBSelect"_s);
    row->addWidget(FBtnDBSelect);
    FLabDBSelect = new TBorlexLabel(this);
    FLabDBSelect->setObjectName(u"Lab_DBSelect"_s);
    row->addWidget(FLabDBSelect, 1);
    layout->addLayout(row);
    FLBTB = new TBorlexLabel(this);
    FLBTB->setObjectName(u"LBTB"_s);
    layout->addWidget(FLBTB);
    FTabList = new TBorlexListBox(this);
    FTabList->setObjectName(u"TabList"_s);
    // The widget orders the entries by text, so rows need not match the order of Entries(). Code
    // that needs an entry takes it from the row's text.
    FTabList->setSortingEnabled(true);
    layout->addWidget(FTabList, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = AddTextButton(this, buttons, u"ButtonOK"_s, TextUpdateCurrent,
                              BorlexStandardIcon(style(), QStyle::SP_DialogApplyButton),
                              LocalizedString(HintUpdateCurrent));
    FBtnDoItAll =
        AddTextButton(this, buttons, u"BtnDoItAll"_s, TextUpdateAll,
                      BorlexStandardIcon(style(), QStyle::SP_BrowserReload), LocalizedString(HintUpdateAll));
    FButtonCancel =
        AddTextButton(this, buttons, u"ButtonCancel"_s, TextClose,
                      BorlexStandardIcon(style(), QStyle::SP_DialogCloseButton), LocalizedString(HintClose));
    layout->addLayout(buttons);
    // Both stay disabled until a master has been read; SetControlStatus is the place that enables
    // them.
    FButtonOK->setEnabled(false);
    FBtnDoItAll->setEnabled(false);
    connect(FBtnDBSelect, &QToolButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { Btn_DBSelectClick(); }); });
    // Keeps the button for a single update in step with the selection; it is the only signal from
    // the list that is used.
    connect(FTabList, &QListWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FBtnDoItAll, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { BtnDoItAllClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// TSEP3DictionaryUpdate is complete here, as the unique_ptr needs in order to delete it.
TSEP3DictDlg::~TSEP3DictDlg() = default;

void TSEP3DictDlg::CreateHintsAndTags()
{
    using namespace SEP3DictDlgDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FLBHelp->SetCaption(LocalizedString(TextHelp));
    FLBTB->SetCaption(LocalizedString(TextDictionaries));
    FLabDBSelect->SetCaption(NotSelected());
    SetChooseButton(FBtnDBSelect, LocalizedString(HintChoose));
}

// False for a null node and also as long as no check has been set, so the check itself never sees
// null.
bool TSEP3DictDlg::IsDictionariesNode(const TWOM_Elementar* node)
{
    const TNodeCheck& check = SEP3DictDlgDetail::NodeCheck();
    return node != nullptr && check && check(node);
}

bool TSEP3DictDlg::AcceptWOMClass()
{
    return IsDictionariesNode(WOMClass());
}

void TSEP3DictDlg::SetControlStatus()
{
    FBtnDoItAll->setEnabled(FTabList->count() > 0);
    // A list can have a current item that is not selected, so both are asked for.
    FButtonOK->setEnabled(FTabList->currentItem() != nullptr && FTabList->currentItem()->isSelected());
}

void TSEP3DictDlg::Btn_DBSelectClick()
{
    using namespace SEP3DictDlgDetail;
    QString fileName;
    if (!ExecuteOpenDialog({LocalizedString(TextAccessFilter) + u"|*.MDB"_s,
                            LocalizedString(TextSQLiteFilter) + u"|*.sqlite;*.db"_s},
                           fileName)) {
        FLabDBSelect->SetCaption(NotSelected());
        return;
    }
    SelectMasterFile(fileName);
}

// Drops the old state first and takes on the new one last. If the registration is missing or the
// file cannot be opened, the exception leaves an empty list, a null FUpdate and disabled buttons
// behind.
void TSEP3DictDlg::SelectMasterFile(const QString& fileName)
{
    FLabDBSelect->SetCaption(fileName);
    FTabList->clear();
    // The previous update object goes before the new file is opened, so two are not alive at once
    // even if the same file is chosen again.
    FUpdate.reset();
    SetControlStatus();
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!registration)
        throw EBorlexError::CreateResFmt(1044, {fileName});
    // Held locally until OpenMaster and Entries have succeeded; a half-opened master never becomes
    // FUpdate.
    auto update = std::make_unique<TSEP3DictionaryUpdate>(*registration);
    update->OpenMaster(fileName);
    FTabList->addItems(update->Entries());
    FUpdate = std::move(update);
    // Adding items selects nothing and so emits no selection change. Without this call the button
    // for updating everything would stay disabled.
    SetControlStatus();
}

// Shows up to two messages, one for errors and one for entries without a Bundesland, and none for
// an empty list. Needs FUpdate to be set.
void TSEP3DictDlg::ShowReport()
{
    using namespace SEP3DictDlgDetail;
    // The report is passed as an argument to %s, so a percent sign in it is not read as a format.
    if (!FUpdate->Errors().isEmpty())
        MessageBoxFmt(u"%s"_s, {FUpdate->ErrorReport()}, LocalizedString(TextCaption), mtInformation);
    if (!FUpdate->WithoutBundesland().isEmpty())
        MessageBoxFmt(u"%s"_s, {FUpdate->BundeslandReport()}, LocalizedString(TextCaption), mtInformation);
}

void TSEP3DictDlg::ButtonOKClick()
{
    using namespace SEP3DictDlgDetail;
    QListWidgetItem* item = FTabList->currentItem();
    if (!FUpdate || !item)
        return;
    const QString entry = item->text();
    // The report covers this click only; leftovers of an earlier run would be shown again.
    FUpdate->ClearReport();
    {
        // The block ends the busy cursor before the messages appear, and also when RefreshEntry
        // throws.
        const TDatabaseBusyCursor busy;
        FUpdate->RefreshEntry(entry);
    }
    ShowReport();
    MessageBoxResFmt(TextDoneOne, {entry}, TextCaption, mtInformation);
}

void TSEP3DictDlg::BtnDoItAllClick()
{
    using namespace SEP3DictDlgDetail;
    if (!FUpdate)
        return;
    // Cleared once before the loop, not per entry, so that what earlier entries reported is not
    // dropped.
    FUpdate->ClearReport();
    {
        const TDatabaseBusyCursor busy;
        for (int i = 0; i < FTabList->count(); ++i) {
            // Moves the selection along with the work. If an entry throws, the loop ends there and
            // its row stays the current one.
            FTabList->setCurrentRow(i);
            FUpdate->RefreshEntry(FTabList->item(i)->text());
        }
    }
    ShowReport();
    MessageBoxRes(TextDoneAll, TextCaption, mtInformation);
}
