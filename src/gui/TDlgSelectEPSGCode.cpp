#include "gui/TDlgSelectEPSGCode.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlgSelectEPSGCodeDetail {

const QString RegistryKey = u"ChildWindows\\"_s;
const QString RegistrySection = u"GoogleMaps"_s;
constexpr int32_t DefaultEPSGCode = 31467;
constexpr uint16_t TextCaption = 8183;
constexpr uint16_t TextDontShowAgain = 8185;
constexpr uint16_t TextSearch = 5002;
constexpr uint16_t TextEasyMode = 8450;
constexpr uint16_t TextDetailedMode = 8451;
constexpr uint16_t KindTexts[4] = {8447, 8448, 8444, 8449};

// What a list shows of a system: its name and code, so that a search finds either.
QString EntryName(const TVEZOCoordinateSystem& system)
{
    return system.FriendlyName + u" (EPSG:"_s + QString::number(system.EPSG) + u')';
}

struct TEntry
{
    QString Name;
    int32_t Code = 0;
};

std::vector<TEntry> SortedEntries(const std::vector<const TVEZOCoordinateSystem*>& systems)
{
    std::vector<TEntry> entries;
    entries.reserve(systems.size());
    for (const TVEZOCoordinateSystem* system : systems)
        entries.push_back({EntryName(*system), system->EPSG});
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

void FillCombo(QComboBox* combo, const std::vector<TEntry>& entries)
{
    combo->clear();
    for (const TEntry& entry : entries)
        combo->addItem(entry.Name, entry.Code);
    combo->setCurrentIndex(entries.empty() ? -1 : 0);
}

} // namespace TDlgSelectEPSGCodeDetail

using namespace TDlgSelectEPSGCodeDetail;

TDlgSelectEPSGCode::TDlgSelectEPSGCode(uint16_t informationText, bool alwaysShow, int32_t code, bool easyMode,
                                       QWidget* parent)
    : TBorlexDlgForm(parent), FAccepted(code)
{
    setObjectName(u"TDlgSelectEPSGCode"_s);
    setWindowTitle(LocalizedString(TextCaption) + u"..."_s);
    auto* layout = new QVBoxLayout(this);
    FInformation = new QLabel(LocalizedString(informationText), this);
    FInformation->setObjectName(u"LBInfo"_s);
    FInformation->setWordWrap(true);
    layout->addWidget(FInformation);

    auto* modes = new QHBoxLayout;
    layout->addLayout(modes);
    FEasy = new QRadioButton(LocalizedString(TextEasyMode), this);
    FEasy->setObjectName(u"RBEasyMode"_s);
    FDetailed = new QRadioButton(LocalizedString(TextDetailedMode), this);
    FDetailed->setObjectName(u"RBDetailedMode"_s);
    auto* modeGroup = new QButtonGroup(this);
    modeGroup->addButton(FEasy);
    modeGroup->addButton(FDetailed);
    modes->addWidget(FEasy);
    modes->addWidget(FDetailed);
    modes->addStretch();

    FEasyPanel = new QWidget(this);
    FEasyPanel->setObjectName(u"PanelEasy"_s);
    auto* easy = new QGridLayout(FEasyPanel);
    easy->setContentsMargins(0, 0, 0, 0);
    auto* searchLabel = new QLabel(LocalizedString(TextSearch) + u':', FEasyPanel);
    FSearch = new QLineEdit(FEasyPanel);
    FSearch->setObjectName(u"EDSearch"_s);
    searchLabel->setBuddy(FSearch);
    FSearch->installEventFilter(this);
    easy->addWidget(searchLabel, 0, 0);
    easy->addWidget(FSearch, 0, 1);
    FList = new QListWidget(FEasyPanel);
    FList->setObjectName(u"LVSystems"_s);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setUniformItemSizes(true);
    FList->setMinimumSize(480, 260);
    easy->addWidget(FList, 1, 0, 1, 2);
    layout->addWidget(FEasyPanel);

    FDetailedPanel = new QWidget(this);
    FDetailedPanel->setObjectName(u"PanelDetailed"_s);
    auto* detailed = new QGridLayout(FDetailedPanel);
    detailed->setContentsMargins(0, 0, 0, 0);
    auto* kindGroup = new QButtonGroup(this);
    static const QString KindNames[4] = {u"RBProjected"_s, u"RBGeographic"_s, u"RBUserDefined"_s,
                                         u"RBNone"_s};
    static const QString ListNames[3] = {u"CBProjected"_s, u"CBGeographic"_s, u"CBUserDefined"_s};
    for (int kind = sk_Projected; kind <= sk_None; ++kind) {
        FKindButtons[kind] = new QRadioButton(LocalizedString(KindTexts[kind]), FDetailedPanel);
        FKindButtons[kind]->setObjectName(KindNames[kind]);
        kindGroup->addButton(FKindButtons[kind]);
        detailed->addWidget(FKindButtons[kind], kind, 0);
        if (kind == sk_None)
            break;
        FKindLists[kind] = new QComboBox(FDetailedPanel);
        FKindLists[kind]->setObjectName(ListNames[kind]);
        FKindLists[kind]->setMinimumWidth(360);
        detailed->addWidget(FKindLists[kind], kind, 1);
        connect(FKindLists[kind], &QComboBox::currentIndexChanged, this, [this] { UpdateOK(); });
    }
    layout->addWidget(FDetailedPanel);

    FDontShow = new QCheckBox(LocalizedString(TextDontShowAgain), this);
    FDontShow->setObjectName(u"CBDontShow"_s);
    FDontShow->setVisible(!alwaysShow);
    FDontShow->setChecked(!ExtReg_ReadBool(RegistryKey, RegistrySection, u"ShowCSDialog"_s, true));
    layout->addWidget(FDontShow);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setDefault(true);

    Fill();
    (easyMode ? FEasy : FDetailed)->setChecked(true);
    Preselect(code);
    ModeChanged();
    connect(FEasy, &QRadioButton::toggled, this, [this] { ModeChanged(); });
    for (QRadioButton* button : FKindButtons)
        connect(button, &QRadioButton::toggled, this, [this] { KindChanged(); });
    connect(FSearch, &QLineEdit::textChanged, this, [this](const QString& text) { Search(text); });
    // A click makes an entry current before it selects it: OK follows the selection too.
    connect(FList, &QListWidget::currentItemChanged, this, [this] { UpdateOK(); });
    connect(FList, &QListWidget::itemSelectionChanged, this, [this] { UpdateOK(); });
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
}

void TDlgSelectEPSGCode::Fill()
{
    const std::vector<TVEZOCoordinateSystem>& catalogue = VEZOCoordinateSystemCatalogue();
    AddPRJCoordinateSystems(FUserSystems);
    std::vector<const TVEZOCoordinateSystem*> kinds[3];
    for (const TVEZOCoordinateSystem& system : catalogue)
        kinds[system.Geographic ? sk_Geographic : sk_Projected].push_back(&system);
    for (const TVEZOCoordinateSystem& system : FUserSystems)
        kinds[sk_UserDefined].push_back(&system);
    std::vector<const TVEZOCoordinateSystem*> all;
    for (const auto& kind : kinds)
        all.insert(all.end(), kind.begin(), kind.end());
    for (int kind = sk_Projected; kind < sk_None; ++kind)
        FillCombo(FKindLists[kind], SortedEntries(kinds[kind]));
    FList->setUpdatesEnabled(false);
    for (const TEntry& entry : SortedEntries(all)) {
        auto* item = new QListWidgetItem(entry.Name, FList);
        item->setData(Qt::UserRole, entry.Code);
    }
    FList->setUpdatesEnabled(true);
}

void TDlgSelectEPSGCode::Preselect(int32_t code)
{
    // The kind is the first list that holds the system; a system no list holds (or code 0) is none.
    TKind kind = sk_None;
    if (code > 0) {
        for (const TKind candidate : {sk_Geographic, sk_Projected, sk_UserDefined}) {
            const int index = FKindLists[candidate]->findData(code);
            if (index >= 0) {
                FKindLists[candidate]->setCurrentIndex(index);
                kind = candidate;
                break;
            }
        }
    }
    FKindButtons[kind]->setChecked(true);
    if (kind != sk_None) {
        for (int i = 0; i < FList->count(); ++i) {
            if (FList->item(i)->data(Qt::UserRole).toInt() == code) {
                FList->setCurrentRow(i);
                FList->scrollToItem(FList->item(i), QAbstractItemView::PositionAtCenter);
                break;
            }
        }
    }
    KindChanged();
}

TDlgSelectEPSGCode::TKind TDlgSelectEPSGCode::CheckedKind() const
{
    for (int kind = sk_Projected; kind <= sk_None; ++kind) {
        if (FKindButtons[kind]->isChecked())
            return TKind(kind);
    }
    return sk_None;
}

bool TDlgSelectEPSGCode::EasyMode() const
{
    return FEasy->isChecked();
}

void TDlgSelectEPSGCode::ModeChanged()
{
    FEasyPanel->setVisible(EasyMode());
    FDetailedPanel->setVisible(!EasyMode());
    if (EasyMode() && FList->currentItem())
        FList->setFocus();
    UpdateOK();
}

void TDlgSelectEPSGCode::KindChanged()
{
    const TKind checked = CheckedKind();
    for (int kind = sk_Projected; kind < sk_None; ++kind)
        FKindLists[kind]->setEnabled(kind == checked);
    UpdateOK();
}

void TDlgSelectEPSGCode::Search(const QString& text)
{
    const QString needle = text.trimmed();
    for (int i = 0; i < FList->count(); ++i) {
        QListWidgetItem* item = FList->item(i);
        item->setHidden(!needle.isEmpty() && !item->text().contains(needle, Qt::CaseInsensitive));
    }
    if (FList->currentItem() && FList->currentItem()->isHidden())
        FList->setCurrentItem(nullptr);
    UpdateOK();
}

void TDlgSelectEPSGCode::UpdateOK()
{
    bool enabled = false;
    if (EasyMode()) {
        const QListWidgetItem* item = FList->currentItem();
        enabled = item && !item->isHidden() && item->isSelected();
    } else {
        const TKind kind = CheckedKind();
        enabled = kind == sk_None || FKindLists[kind]->currentIndex() >= 0;
    }
    FButtonOK->setEnabled(enabled);
}

bool TDlgSelectEPSGCode::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FSearch && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        // Down leaves the search for the list, on its first entry shown.
        FList->setFocus();
        if (!FList->currentItem() || FList->currentItem()->isHidden()) {
            for (int i = 0; i < FList->count(); ++i) {
                if (!FList->item(i)->isHidden()) {
                    FList->setCurrentRow(i);
                    break;
                }
            }
        }
        return true;
    }
    return TBorlexDlgForm::eventFilter(watched, event);
}

void TDlgSelectEPSGCode::accept()
{
    UpdateOK();
    if (!FButtonOK->isEnabled())
        return;
    int32_t code = 0;
    if (EasyMode()) {
        code = FList->currentItem()->data(Qt::UserRole).toInt();
    } else if (const TKind kind = CheckedKind(); kind != sk_None) {
        code = FKindLists[kind]->currentData().toInt();
    }
    FAccepted = code;
    TBorlexDlgForm::accept();
}

bool SelectEPSGCodeDialog(uint16_t informationText, bool alwaysShow, int32_t& code)
{
    const int32_t stored = ExtReg_ReadInteger(RegistryKey, RegistrySection, u"EPSGCode"_s, DefaultEPSGCode);
    if (!alwaysShow && !ExtReg_ReadBool(RegistryKey, RegistrySection, u"ShowCSDialog"_s, true)) {
        code = stored;
        return true;
    }
    TDlgSelectEPSGCode dialog(informationText, alwaysShow, stored,
                              ExtReg_ReadBool(RegistryKey, RegistrySection, u"EasyMode"_s, true),
                              QApplication::activeWindow());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    ExtReg_WriteBool(RegistryKey, RegistrySection, u"ShowCSDialog"_s, !dialog.DontShowAgain()->isChecked());
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"EPSGCode"_s, dialog.Code());
    ExtReg_WriteBool(RegistryKey, RegistrySection, u"EasyMode"_s, dialog.EasyMode());
    if (accepted)
        code = dialog.Code();
    return accepted;
}
