/*
 * Edits how a search treats main layers and sub-layers, with three radio groups and two lists of
 * classification ids. The groups share one kind of click handler, which writes the choice,
 * switches the dependent controls and reports the change; the id lists are stored when their edit
 * is finished. SetupEdits loads everything back and calls Enable() last, because that reads the
 * checked buttons. In the first group the button ids are rows and differ from the stored values,
 * while in the other two they are the values themselves.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_LayerSearch.h"
#include "queries/layerqueries/ui/SVQPageControls.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/ui/QueriesUiControls.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace TWFRMSVQLayerSearchDetail {

// The radio buttons of a group, in the order of the values they write.
QButtonGroup* RadioGroup(TW3PropertyFrame* frame, QWidget* parent, const QString& prefix,
                         std::initializer_list<uint16_t> texts, int x, int y, int step)
{
    // The frame owns the group, while the buttons belong to the panel they stand on.
    auto* group = new QButtonGroup(frame);
    int id = 0;
    for (const uint16_t text : texts) {
        // Names count from 1 and ids from 0: the prefix "RBSu" with four texts gives RBSu1 with id
        // 0 up to RBSu4 with id 3. With y and step both 22 the last one stands at 88.
        TBorlexRadioButton* button =
            PlaceQueryRadio(parent, prefix + QString::number(id + 1), LocalizedString(text), x, y + id * step, 300);
        group->addButton(button, id);
        ++id;
    }
    return group;
}

TBorlexPanel* CaptionPanel(QWidget* parent, const QString& name, uint16_t text, int y, int h)
{
    auto* panel = new TBorlexPanel(parent);
    panel->setObjectName(name);
    panel->setGeometry(8, y, 330, h);
    // The caption takes the top edge of the panel, so the content has to start below it, about 20
    // down.
    PlaceQueryLabel(panel, name + u"Caption"_s, LocalizedStringColon(text), 0, 0);
    return panel;
}

} // namespace TWFRMSVQLayerSearchDetail

using namespace TWFRMSVQLayerSearchDetail;

TWFRM_SVQ_LayerSearch::TWFRM_SVQ_LayerSearch(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    AlignClient = true;
    SetDesignSize(560, 380);
    QWidget* panel = FindFramePanel();
    TBorlexPanel* pn1 = CaptionPanel(panel, u"PN1"_s, 4366, 8, 90);
    // The order of the texts fixes the rows, and with them the tables that turn rows into values
    // and back.
    FSearch = RadioGroup(this, pn1, u"RBS"_s, {4408, 4369, 4368}, 8, 22, 22);
    FPN3 = CaptionPanel(panel, u"PN3"_s, 4370, 104, 112);
    FSub = RadioGroup(this, FPN3, u"RBSu"_s, {4371, 4372, 4373, 4374}, 8, 22, 22);
    FPN5 = CaptionPanel(panel, u"PN5"_s, 4367, 222, 150);
    FEDSu = PlaceQueryEdit(FPN5, u"EDSu"_s, 0, 20, 320);
    PlaceQueryLabel(FPN5, u"LBSubType"_s, LocalizedStringColon(4375), 0, 54);
    FSubType = RadioGroup(this, FPN5, u"RBST"_s, {4376, 4377}, 8, 74, 22);
    FEDST = PlaceQueryEdit(FPN5, u"EDST"_s, 0, 122, 320);
    FClLV = PlaceSVQListView(panel, u"ClLV"_s, 4089, 346, 8, 206, 364);

    // The writer passed in is copied into the handler, so it stays valid after the constructor has
    // returned. Only the writer differs between the groups.
    const auto writeChoice = [this](QButtonGroup* group, auto write) {
        connect(group, &QButtonGroup::idClicked, this, [this, write](int id) {
            ApplicationRunGuarded([this, write, id] {
                TWClass_SVQ_LayerSearch* search = Search();
                if (InSetup() || !search)
                    return;
                // The object gets the value before the report, so whoever reacts to the change
                // reads the new choice.
                write(*search, id);
                Enable();
                PropertyChange(LayerSearchChange);
            });
        });
    };
    writeChoice(FSearch, [](TWClass_SVQ_LayerSearch& s, int id) {
        // Turns the row into the stored value. The group has just the ids 0 to 2, so the index
        // stays within the three entries.
        static constexpr TSVQ_LayerSearch Values[] = {TSVQ_LayerSearch::qls_egal, TSVQ_LayerSearch::qls_mainonly,
                                                      TSVQ_LayerSearch::qls_subonly};
        s.SetLayerSearch(Values[id]);
    });
    // Here the id is the value, so the buttons have to stay in the order of the enum; the same
    // goes for the next group.
    writeChoice(FSub, [](TWClass_SVQ_LayerSearch& s, int id) { s.SetLayerSub(static_cast<TSVQ_LayerSub>(id)); });
    writeChoice(FSubType,
                [](TWClass_SVQ_LayerSearch& s, int id) { s.SetLayerSubOE(static_cast<TSVQ_LayerSubOnlyExcl>(id)); });
    // Raised on Enter or when the focus leaves, not with each key, so a half-typed list is not
    // stored.
    connect(FEDSu, &QLineEdit::editingFinished, this, [this] {
        ApplicationRunGuarded([this] {
            if (TWClass_SVQ_LayerSearch* search = Search())
                StoreIDs(FEDSu, search->LayerSubMust());
        });
    });
    connect(FEDST, &QLineEdit::editingFinished, this, [this] {
        ApplicationRunGuarded([this] {
            // The object is fetched when the edit is finished, not when the page is built, because
            // the page can be given another object in between.
            if (TWClass_SVQ_LayerSearch* search = Search())
                StoreIDs(FEDST, search->LayerSubOEDef());
        });
    });
}

TWClass_SVQ_LayerSearch* TWFRM_SVQ_LayerSearch::Search() const
{
    return dynamic_cast<TWClass_SVQ_LayerSearch*>(GetPropertyClassObject());
}

TBorlexRadioButton* TWFRM_SVQ_LayerSearch::SearchButton(int value) const
{
    // The buttons stand as "any", "main layers", "sub-layers"; the values are 0, 2, 1.
    static constexpr int Rows[] = {0, 2, 1};
    // The reverse of the table in the click handler: value 1 is found in row 2 and value 2 in row
    // 1. Other values give null.
    return value >= 0 && value < 3 ? static_cast<TBorlexRadioButton*>(FSearch->button(Rows[value])) : nullptr;
}

TBorlexRadioButton* TWFRM_SVQ_LayerSearch::SubButton(int value) const
{
    // A value without a button gives null.
    return static_cast<TBorlexRadioButton*>(FSub->button(value));
}

TBorlexRadioButton* TWFRM_SVQ_LayerSearch::SubTypeButton(int value) const
{
    return static_cast<TBorlexRadioButton*>(FSubType->button(value));
}

void TWFRM_SVQ_LayerSearch::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // The list of classifications is filled from this query.
    FParentQuery = SVQParentQuery(object);
}

void TWFRM_SVQ_LayerSearch::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const TWClass_SVQ_LayerSearch* search = Search()) {
        // Has to go through SearchButton, which turns the value into a row; using the value as a
        // button id would swap "main layers" and "sub-layers".
        SearchButton(static_cast<int>(search->LayerSearch()))->setChecked(true);
        SubButton(static_cast<int>(search->LayerSub()))->setChecked(true);
        SubTypeButton(static_cast<int>(search->LayerSubOE()))->setChecked(true);
        // The ids are shown separated by commas, such as "3,7". Setting the text does not raise
        // editingFinished, so nothing is stored back.
        FEDSu->setText(search->LayerSubMust()->GetSeparatedIDs(u','));
        FEDST->setText(search->LayerSubOEDef()->GetSeparatedIDs(u','));
    }
    FillClassifications();
    // Has to follow the setChecked calls, since it decides by the checked buttons.
    Enable();
}

void TWFRM_SVQ_LayerSearch::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Help mode shows "any" and the first sub-layer choice; the third group and the id lists keep
    // their state.
    const TSetupGuard guard(this);
    SearchButton(static_cast<int>(TSVQ_LayerSearch::qls_egal))->setChecked(true);
    SubButton(0)->setChecked(true);
    Enable();
}

void TWFRM_SVQ_LayerSearch::FillClassifications()
{
    FillSVQLayerClassifications(FClLV, FParentQuery);
}

void TWFRM_SVQ_LayerSearch::Enable()
{
    const bool edit = !ShowDisabled();
    // This is a row and not a stored value: 2 is the "sub-layers" button, whose value is 1.
    const int search = FSearch->checkedId();
    // Sub-layers of sub-layers are not asked for.
    const bool subGroup = search != 2;
    const int sub = FSub->checkedId();
    // The id lists and their type count only where sub-layers can or must occur. With "main
    // layers" and qsu_must they are enabled; with "sub-layers" they are off whatever the second
    // group says.
    const bool subList = subGroup && (sub == static_cast<int>(TSVQ_LayerSub::qsu_can) ||
                                      sub == static_cast<int>(TSVQ_LayerSub::qsu_must));
    // Disabling leaves the checked button as it is, so the earlier choice is back when the group
    // is enabled again.
    for (QAbstractButton* button : FSub->buttons())
        button->setEnabled(edit && subGroup);
    for (QAbstractButton* button : FSubType->buttons())
        button->setEnabled(edit && subList);
    FEDSu->setEnabled(edit && subList);
    FEDST->setEnabled(edit && subList);
}

void TWFRM_SVQ_LayerSearch::StoreIDs(TBorlexEdit* edit, TWClass_IDList* list)
{
    // The change is reported only if the helper returns true.
    if (StoreQueryIDList(this, edit, list))
        PropertyChange(LayerSearchChange);
}
