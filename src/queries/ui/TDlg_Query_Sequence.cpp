#include "queries/ui/TDlg_Query_Sequence.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpeedButton.h"
#include "queries/ui/QueriesUiControls.h"
#include "queries/ui/TDlgGetQueryPars.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <QApplication>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlgQuerySequenceDetail {

constexpr uint16_t SequenceTitle = 2512;
constexpr uint16_t TextAvailable = 2106;
constexpr uint16_t TextUsed = 2107;
constexpr uint16_t TextDescription = 3491;
constexpr uint16_t TextParams = 5911;
constexpr uint16_t TextAdd = 1436;
constexpr uint16_t TextDeleteHint = 1086;
constexpr uint16_t TextUp = 3227;
constexpr uint16_t TextDown = 3228;
constexpr uint16_t TextChangeParams = 2514;
constexpr uint16_t TextDelete = 1717;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextNoEntries = 2121;

QStringList Names(const TWClass_WQSingleQueries* singles)
{
    QStringList names;
    for (qsizetype i = 0; singles && i < singles->Count(); ++i)
        names.append(singles->Item(i) ? singles->Item(i)->QueryName() : QString());
    return names;
}

} // namespace TDlgQuerySequenceDetail

using namespace TDlgQuerySequenceDetail;

TDlg_Query_Sequence::TDlg_Query_Sequence(TPJO_Database* database, TWClass_WQQuery& query, QWidget* parent)
    : TBorlexDlgForm(parent), FDatabase(database), FModel(database, query)
{
    resize(700, 470);
    FLBExplanation = PlaceQueryText(this, u"LBExplanation"_s, QString(), 8, 8, 684, 44);
    FLBAvailableCaption = PlaceQueryLabel(this, u"LBAvailable"_s, QString(), 8, 58);
    FLBAvailable = new TBorlexListBox(this);
    FLBAvailable->setObjectName(u"LBAvailableQueries"_s);
    FLBAvailable->setGeometry(8, 78, 300, 160);
    FLBUsedCaption = PlaceQueryLabel(this, u"LBUsed"_s, QString(), 352, 58);
    FLBUsed = new TBorlexListBox(this);
    FLBUsed->setObjectName(u"LBUsedQueries"_s);
    FLBUsed->setGeometry(352, 78, 300, 160);
    FLBUsed->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const auto speed = [this](const QString& name, int x, int y, uint16_t hint, CPR_GlyphsImages1 glyph,
                              void (TDlg_Query_Sequence::*action)()) {
        auto* button = new TBorlexSpeedButton(this);
        button->setObjectName(name);
        button->BorlexSetup(x, y, 0, 0, hint, glyph,
                            [this, action] { ApplicationRunGuarded([this, action] { (this->*action)(); }); });
        return button;
    };
    FBTAdd = speed(u"BTAdd"_s, 316, 110, TextAdd, GlyphI_PfeilRechts, &TDlg_Query_Sequence::Add);
    FBTDelete = speed(u"BTDelete"_s, 316, 140, TextDeleteHint, GlyphI_Delete, &TDlg_Query_Sequence::Delete);
    FBTUp = new TBorlexSpeedButton(this);
    FBTUp->setObjectName(u"BTUp"_s);
    FBTUp->BorlexSetup(660, 100, 0, 0, TextUp, GlyphI_PfeilHoch,
                       [this] { ApplicationRunGuarded([this] { Move(true); }); });
    FBTDown = new TBorlexSpeedButton(this);
    FBTDown->setObjectName(u"BTDown"_s);
    FBTDown->BorlexSetup(660, 130, 0, 0, TextDown, GlyphI_PfeilRunter,
                         [this] { ApplicationRunGuarded([this] { Move(false); }); });
    FBTParams =
        speed(u"BTParams"_s, 660, 170, TextChangeParams, GlyphI_Stift, &TDlg_Query_Sequence::ChangeParams);
    FLBDescriptionCaption = PlaceQueryLabel(this, u"LBDescription"_s, QString(), 8, 246);
    FMEDescription = PlaceQueryMemo(this, u"MEDescription"_s, 8, 266, 300, 150);
    FMEDescription->setReadOnly(true);
    FLBParamsCaption = PlaceQueryLabel(this, u"LBParams"_s, QString(), 352, 246);
    FMEParams = PlaceQueryMemo(this, u"MEParams"_s, 352, 266, 300, 150);
    FMEParams->setReadOnly(true);
    FButtonOK = PlaceQueryButton(this, u"BtnOK"_s, 1651, GlyphI_OK, 1651, 470, 430);
    FButtonOK->setDefault(true);
    FButtonCancel = PlaceQueryButton(this, u"BtnCancel"_s, 1652, GlyphI_CancelWork, 1652, 570, 430);
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FLBAvailable, &QListWidget::itemSelectionChanged, this, [this] { AvailableChanged(); });
    connect(FLBAvailable, &QListWidget::itemDoubleClicked, this,
            [this] { ApplicationRunGuarded([this] { Add(); }); });
    connect(FLBUsed, &QListWidget::itemSelectionChanged, this, [this] { UsedChanged(); });
    connect(FLBUsed, &QListWidget::itemDoubleClicked, this,
            [this] { ApplicationRunGuarded([this] { ChangeParams(); }); });
    FLBAvailable->addItems(Names(FModel.Available()));
    FillUsed({});
    CreateHintsAndTags();
    AvailableChanged();
    UsedChanged();
}

TDlg_Query_Sequence::~TDlg_Query_Sequence() = default;

void TDlg_Query_Sequence::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(SequenceTitle));
    FLBExplanation->SetCaption(TWQ_QuerySequenceModel::Explanation());
    FLBAvailableCaption->SetCaption(LocalizedStringColon(TextAvailable));
    FLBUsedCaption->SetCaption(LocalizedStringColon(TextUsed));
    FLBDescriptionCaption->SetCaption(LocalizedStringColon(TextDescription));
    FLBParamsCaption->SetCaption(LocalizedStringColon(TextParams));
}

void TDlg_Query_Sequence::FillUsed(const std::vector<int>& selected)
{
    const QSignalBlocker blocker(FLBUsed);
    FLBUsed->clear();
    FLBUsed->addItems(Names(&FModel.Work()));
    for (const int index : selected) {
        if (QListWidgetItem* item = FLBUsed->item(index))
            item->setSelected(true);
    }
    UsedChanged();
}

std::vector<int> TDlg_Query_Sequence::SelectedUsed() const
{
    std::vector<int> selected;
    for (int i = 0; i < FLBUsed->count(); ++i) {
        if (FLBUsed->item(i)->isSelected())
            selected.push_back(i);
    }
    return selected;
}

void TDlg_Query_Sequence::AvailableChanged()
{
    const int index = FLBAvailable->currentItem() && FLBAvailable->currentItem()->isSelected()
                          ? FLBAvailable->currentRow()
                          : -1;
    FBTAdd->setEnabled(index >= 0);
    FMEDescription->setPlainText(index >= 0 ? FModel.AvailableDescription(index) : QString());
}

void TDlg_Query_Sequence::UsedChanged()
{
    const std::vector<int> selected = SelectedUsed();
    FBTDelete->setEnabled(!selected.empty());
    FBTParams->setEnabled(FModel.CanChangeParams(selected));
    const bool movable = !selected.empty() && FLBUsed->count() > 1;
    FBTUp->setEnabled(movable);
    FBTDown->setEnabled(movable);
    FMEParams->setPlainText(selected.size() == 1 ? FModel.UsedDescription(selected.front()) : QString());
}

bool TDlg_Query_Sequence::AskParams(TWClass_WQSingleQuery& single)
{
    const TWClass_Database* owner = nullptr;
    if (FDatabase)
        owner = dynamic_cast<const TWClass_Database*>(FDatabase->OwnerDatabase());
    return ShowQueryParamsDialog(const_cast<TWClass_Database*>(owner), &single);
}

void TDlg_Query_Sequence::Add()
{
    const int index = FLBAvailable->currentRow();
    if (index < 0)
        return;
    FModel.Add(index, [this](TWClass_WQSingleQuery& single) { return AskParams(single); });
    FillUsed({});
}

void TDlg_Query_Sequence::Delete()
{
    const std::vector<int> selected = SelectedUsed();
    if (selected.empty())
        return;
    if (MessageDialogText(LocalizedString(TextDelete) + u'?', LocalizedString(TextConfirmation),
                          {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    FModel.Delete(selected);
    FillUsed({});
    FMEParams->clear();
}

void TDlg_Query_Sequence::Move(bool up)
{
    const std::vector<int> selected = SelectedUsed();
    FillUsed(up ? FModel.MoveUp(selected) : FModel.MoveDown(selected));
}

void TDlg_Query_Sequence::ChangeParams()
{
    const std::vector<int> selected = SelectedUsed();
    if (!FModel.CanChangeParams(selected))
        return;
    FModel.ChangeParams(selected.front(),
                        [this](TWClass_WQSingleQuery& single) { return AskParams(single); });
    UsedChanged();
}

void TDlg_Query_Sequence::ButtonOKClick()
{
    if (!FModel.Accept()) {
        MessageBoxRes(TextNoEntries, SequenceTitle, mtInformation);
        return;
    }
    accept();
}

bool ShowQuerySequenceDialog(TW_Borlex* database, TW_Borlex* query)
{
    auto* target = dynamic_cast<TWClass_WQQuery*>(query);
    if (!target || AutomationState().AutomationQuietMode)
        return false;
    const auto* owner = dynamic_cast<TWClass_Database*>(database);
    TDlg_Query_Sequence dialog(owner ? owner->WDODatabase() : nullptr, *target, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
