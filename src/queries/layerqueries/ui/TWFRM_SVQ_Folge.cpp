/*
 * Edits the name of a packet sequence and its ordered list of packet ids. The rows of the left
 * list carry their id in Qt::UserRole, and that role, not the visible text, is what gets stored.
 * Adding and removing first change the rows; StoreEntries then writes the rows to the sequence,
 * rebuilds them with proper captions and reports the change. The query found in
 * SetPropertyClassObject turns ids into packet names, so the object has to be set before
 * SetupEdits fills the lists.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_Folge.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/ui/SVQPageControls.h"
#include "queries/ui/QueriesUiControls.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace TWFRMSVQFolgeDetail {

constexpr uint16_t TextInvalidPacket = 4500;
constexpr uint16_t TextIndirect = 4501;
constexpr uint16_t TextSameAsLast = 4506;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextPacket = 4546;
constexpr uint16_t TextId = 11306;
constexpr uint16_t TextAdd = 1436;
constexpr uint16_t TextIndirectButton = 11307;
constexpr uint16_t TextDelete = 1086;
constexpr uint16_t HintAdd = 11308;
constexpr uint16_t HintIndirect = 11309;
constexpr uint16_t HintDelete = 11310;

} // namespace TWFRMSVQFolgeDetail

using namespace TWFRMSVQFolgeDetail;

TWFRM_SVQ_Folge::TWFRM_SVQ_Folge(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    AlignClient = true;
    SetDesignSize(560, 330);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBName"_s, LocalizedStringColon(1087), 8, 11);
    FEDName = PlaceQueryEdit(panel, u"EDName"_s, 8, 30, 330, 100);
    BindText(this, FEDName, TWClass_SVQ_Folge::PropFolgeName, btr_TrimRight, FolgeChange,
             [this] { RefreshClassName(); });
    PlaceQueryText(panel, u"PN2"_s, LocalizedString(4502), 8, 62, 330, 36);
    FLVFL = new QTreeWidget(panel);
    FLVFL->setObjectName(u"LVFL"_s);
    FLVFL->setGeometry(8, 100, 330, 190);
    FLVFL->setHeaderLabels({LocalizedString(TextPacket), LocalizedString(TextId)});
    FLVFL->setRootIsDecorated(false);
    FLVFL->setColumnWidth(0, 250);
    PlaceQueryLabel(panel, u"LB2"_s, LocalizedStringColon(4472), 346, 11);
    FClLV = PlaceSVQListView(panel, u"ClLV"_s, 4458, 346, 30, 206, 260);
    FBTAdd = PlaceQueryButton(panel, u"F_P2_BTAdd"_s, TextAdd, GlyphI_Plus, HintAdd, 8, 298, 106);
    FBTNull = PlaceQueryButton(panel, u"F_P2_BTNull"_s, TextIndirectButton, GlyphI_Insert, HintIndirect, 120, 298, 106);
    FBTDelete = PlaceQueryButton(panel, u"F_P2_BTDelete"_s, TextDelete, GlyphI_Delete, HintDelete, 232, 298, 106);
    // The id comes from the user data of the current packet row; without a current row the click
    // does nothing.
    connect(FBTAdd, &QAbstractButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (const QTreeWidgetItem* item = FClLV->currentItem())
                Append(item->data(0, Qt::UserRole).toUInt());
        });
    });
    // Id 0 stands for the indirect entry, which needs no selected packet and is never looked up in
    // the query.
    connect(FBTNull, &QAbstractButton::clicked, this, [this] { ApplicationRunGuarded([this] { Append(0); }); });
    connect(FBTDelete, &QAbstractButton::clicked, this, [this] { ApplicationRunGuarded([this] { Remove(); }); });
    connect(FClLV, &QTreeWidget::itemSelectionChanged, this, [this] { Enable(); });
    connect(FLVFL, &QTreeWidget::itemSelectionChanged, this, [this] { Enable(); });
}

TWClass_SVQ_Folge* TWFRM_SVQ_Folge::Folge() const
{
    return dynamic_cast<TWClass_SVQ_Folge*>(GetPropertyClassObject());
}

void TWFRM_SVQ_Folge::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Looked up again for each object, so the page does not resolve ids against the query of the
    // object edited before.
    FParentQuery = SVQParentQuery(object);
}

void TWFRM_SVQ_Folge::SetupEdits()
{
    // While the guard lives, Append and Remove return at once because they test InSetup().
    const TSetupGuard guard(this);
    FillSVQPacketList(FClLV, FParentQuery);
    FillEntries();
    Enable();
}

void TWFRM_SVQ_Folge::FillEntries()
{
    // This deletes the row items, so an item pointer taken before a refill must not be used after
    // it.
    FLVFL->clear();
    const TWClass_SVQ_Folge* folge = Folge();
    // The test for a sequence sits in the loop condition: with no object the list just stays
    // empty.
    for (qsizetype i = 0; folge && i < folge->PaketList()->Count(); ++i) {
        const uint32_t id = folge->PaketList()->GetID(i);
        // The list holds 32-bit ids but packets are found by 16-bit ones. The range test has to
        // come before the cast, otherwise 65537 would turn into 1 and show the name of another
        // packet.
        const TWClass_SVQ_Paket* packet =
            FParentQuery && id != 0 && id <= UINT16_MAX ? FParentQuery->FindPaket(static_cast<uint16_t>(id)) : nullptr;
        // An id with no packet in the query gets the "invalid" caption but keeps its row and id,
        // so storing the rows later does not drop the entry silently.
        const QString caption = id == 0 ? LocalizedString(TextIndirect)
                                : packet ? packet->PaketName()
                                         : LocalizedString(TextInvalidPacket);
        auto* item = new QTreeWidgetItem(FLVFL, {caption, QString::number(id)});
        item->setData(0, Qt::UserRole, id);
    }
}

void TWFRM_SVQ_Folge::Append(uint32_t id)
{
    if (InSetup() || !Folge())
        return;
    const int rows = FLVFL->topLevelItemCount();
    // Only a repeat directly after the same entry is refused: after 3, 5 another 5 brings the
    // message, while 3 is accepted. The rule holds for the indirect entry 0 too.
    if (rows > 0 && FLVFL->topLevelItem(rows - 1)->data(0, Qt::UserRole).toUInt() == id) {
        MessageBoxRes(TextSameAsLast, TextInputControl, mtWarning);
        return;
    }
    // The caption can stay empty, because StoreEntries rebuilds all rows right afterwards.
    auto* item = new QTreeWidgetItem(FLVFL, {QString(), QString::number(id)});
    item->setData(0, Qt::UserRole, id);
    StoreEntries();
}

void TWFRM_SVQ_Folge::Remove()
{
    QTreeWidgetItem* item = FLVFL->currentItem();
    if (InSetup() || !Folge() || !item)
        return;
    // Deleting a tree item also takes it out of its tree, so StoreEntries sees just the remaining
    // rows.
    delete item;
    StoreEntries();
}

void TWFRM_SVQ_Folge::StoreEntries()
{
    // Callers check Folge() first; the pointer is used here without another test.
    TWClass_SVQ_Folge* folge = Folge();
    // The ids are gathered in row order in a temporary list and assigned in one step, so the
    // sequence's own list object stays the same one.
    auto list = TW_Borlex::CreateRoot<TWClass_IDList>();
    for (int row = 0; row < FLVFL->topLevelItemCount(); ++row)
        list->AddID(FLVFL->topLevelItem(row)->data(0, Qt::UserRole).toUInt());
    folge->PaketList()->AssignClass(list.get());
    {
        // The inner block ends the guard before the change is reported, so PropertyChange runs
        // outside of setup.
        const TSetupGuard guard(this);
        FillEntries();
    }
    // The refill has dropped the selection, so the delete button goes off until a row is picked
    // again.
    Enable();
    PropertyChange(FolgeChange);
}

void TWFRM_SVQ_Folge::Enable()
{
    const bool edit = !ShowDisabled();
    // A tree can have a current item that is not selected, so both are tested before a button is
    // offered.
    FBTAdd->setEnabled(edit && FClLV->currentItem() && FClLV->currentItem()->isSelected());
    FBTNull->setEnabled(edit);
    FBTDelete->setEnabled(edit && FLVFL->currentItem() && FLVFL->currentItem()->isSelected());
}
