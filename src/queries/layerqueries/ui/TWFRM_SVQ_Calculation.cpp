/*
 * Edits one calculation: its name, the basis it works on, and either an expression or a list of
 * classifications. SetPropertyClassObject finds the query that owns the calculation, SetupEdits
 * shows the stored values, and FillBasis then arranges the page and fills the lists for the
 * checked basis. The handlers of the basis and combo boxes write to the object first, refill the
 * page under a setup guard where the choice affects other lists, and report the change last.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_Calculation.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/ui/SVQPageControls.h"
#include "queries/ui/QueriesUiControls.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRMSVQCalculationDetail {

constexpr uint16_t TextLayerBasis = 4547;
constexpr uint16_t TextPacketBasis = 4538;
constexpr uint16_t TextGeothermalBasis = 2153;

// "name [id]" of every layer classification of the query.
QStringList LayerLines(const TWClass_SVQ_LayerQuery& query)
{
    QStringList lines;
    const TWClass_SVQ_Layers* layers = query.Definitions()->Layers();
    for (qsizetype i = 0; layers && i < layers->Count(); ++i)
        if (const TWClass_SVQ_Layer* layer = layers->Layer(i))
            lines.append(layer->LayerName() + u" ["_s + QString::number(layer->LayerID()) + u']');
    return lines;
}

// The packets the generalisation builds (all packets for its id 0).
QStringList PacketLines(const TWClass_SVQ_LayerQuery& query, uint16_t generalisationID)
{
    QStringList lines;
    // An unknown generalisation gives no lines. One with the IDs 2 and 5 gives, out of the packets
    // 1, 2 and 5, the lines of 2 and 5 in the query's packet order.
    const TWClass_SVQ_Operation* generalisation = query.FindGeneralisation(generalisationID);
    const TWClass_SVQ_Pakete* packets = query.Definitions()->Pakete();
    if (!generalisation || !packets)
        return lines;
    for (qsizetype i = 0; i < packets->Count(); ++i) {
        const TWClass_SVQ_Paket* packet = packets->Paket(i);
        if (packet && (generalisation->OperationID0() || generalisation->IDs()->HasID(packet->PaketID())))
            lines.append(packet->PaketName() + u" ["_s + QString::number(packet->PaketID()) + u']');
    }
    return lines;
}

} // namespace TWFRMSVQCalculationDetail

using namespace TWFRMSVQCalculationDetail;

TWFRM_SVQ_Calculation::TWFRM_SVQ_Calculation(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    AlignClient = true;
    SetDesignSize(560, 380);
    QWidget* panel = FindFramePanel();
    FEDName = PlaceSVQNameEdit(this, panel, TWClass_SVQ_Calculation::PropCalculationName, CalculationChange);
    PlaceQueryLabel(panel, u"PN2"_s, LocalizedStringColon(4544), 8, 62);
    FBasis = new QButtonGroup(this);
    // The index of a caption is also its button id, which is cast to TSVQ_CalcBasis and back.
    // Reordering the captions alone would give a button the wrong meaning.
    const uint16_t bases[] = {4545, 4546, 2153, 4739};
    // Two columns by two rows: value 3 lands at x = 286, y = 106.
    for (int value = 0; value < 4; ++value)
        FBasis->addButton(PlaceQueryRadio(panel, u"RB"_s + QString::number(value + 1),
                                          LocalizedString(bases[value]), 16 + (value % 2) * 270,
                                          84 + (value / 2) * 22, 260),
                          value);
    // This panel and FPNMultiClass start at the same place on the page; FillBasis keeps just one
    // of them visible.
    FPNOperation = new TBorlexPanel(panel);
    FPNOperation->setObjectName(u"PNOperation"_s);
    FPNOperation->setGeometry(8, 134, 544, 150);
    FLB1 = PlaceQueryLabel(FPNOperation, u"LB1"_s, LocalizedStringColon(4563), 0, 3);
    FCB1 = new TBorlexComboBox(FPNOperation);
    FCB1->setObjectName(u"CB1"_s);
    FCB1->setGeometry(160, 0, 384, 22);
    // The caption stays empty here because it depends on the basis and is set by FillBasis.
    FLB2 = PlaceQueryLabel(FPNOperation, u"LB2"_s, QString(), 0, 33);
    FCB2 = new TBorlexComboBox(FPNOperation);
    FCB2->setObjectName(u"CB2"_s);
    FCB2->setGeometry(160, 30, 384, 22);
    PlaceQueryLabel(FPNOperation, u"LB3"_s, LocalizedStringColon(4539), 0, 63);
    FEDExp = PlaceQueryEdit(FPNOperation, u"EDExp"_s, 0, 82, 544);
    BindText(this, FEDExp, TWClass_SVQ_Calculation::PropExpression, btr_Trim, CalculationChange);
    FPN4 = PlaceQueryText(panel, u"PN4"_s, LocalizedString(4558) + u' ' + LocalizedString(4559), 8, 290, 544,
                          80);
    FPNMultiClass = new TBorlexPanel(panel);
    FPNMultiClass->setObjectName(u"PNMultiClass"_s);
    FPNMultiClass->setGeometry(8, 134, 544, 236);
    PlaceQueryLabel(FPNMultiClass, u"LBMultiC"_s, LocalizedStringColon(4392), 0, 3);
    FEDLList = PlaceQueryEdit(FPNMultiClass, u"EDLList"_s, 0, 22, 300);
    FClLV = PlaceSVQListView(FPNMultiClass, u"ClLV"_s, 4392, 310, 0, 234, 236);

    // idClicked comes from the user's click and not from setChecked, so showing a calculation does
    // not run this handler.
    connect(FBasis, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([this, id] {
            TWClass_SVQ_Calculation* calculation = Calculation();
            if (InSetup() || !calculation)
                return;
            calculation->SetCalculationBasis(static_cast<TSVQ_CalcBasis>(id));
            {
                // The guard ends with its block: the refill counts as setup, while the change
                // report below comes after setup is over.
                const TSetupGuard guard(this);
                FillBasis();
            }
            PropertyChange(CalculationChange);
        });
    });
    // activated is emitted for a choice by the user, not for a selection made by FillSVQIDCombo.
    connect(FCB1, &QComboBox::activated, this, [this](int) {
        ApplicationRunGuarded([this] {
            TWClass_SVQ_Calculation* calculation = Calculation();
            if (InSetup() || !calculation)
                return;
            // Another generalisation builds other packets.
            calculation->SetGeneralID(static_cast<uint16_t>(std::max(0, FCB1->SelectedNumericDescriptor())));
            // The old packet may be missing from the new generalisation's list, so the basis is
            // reset before FillBasis reads it again.
            calculation->SetBasisID(0);
            {
                const TSetupGuard guard(this);
                FillBasis();
            }
            PropertyChange(CalculationChange);
        });
    });
    connect(FCB2, &QComboBox::activated, this, [this](int) {
        ApplicationRunGuarded([this] {
            TWClass_SVQ_Calculation* calculation = Calculation();
            if (InSetup() || !calculation)
                return;
            // A negative descriptor is raised to 0 before the cast; -1 would otherwise turn into
            // the ID 65535.
            calculation->SetBasisID(static_cast<uint16_t>(std::max(0, FCB2->SelectedNumericDescriptor())));
            PropertyChange(CalculationChange);
        });
    });
    connect(FEDLList, &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { StoreMultiClassification(); }); });
}

TWClass_SVQ_Calculation* TWFRM_SVQ_Calculation::Calculation() const
{
    // Gives null when the frame has no object or one of another class, which is why the callers
    // test the result.
    return dynamic_cast<TWClass_SVQ_Calculation*>(GetPropertyClassObject());
}

TBorlexRadioButton* TWFRM_SVQ_Calculation::BasisButton(int value) const
{
    return static_cast<TBorlexRadioButton*>(FBasis->button(value));
}

void TWFRM_SVQ_Calculation::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Kept for FillBasis, which takes its lists from this query; for a null object it is null and
    // the lists stay empty.
    FParentQuery = SVQParentQuery(object);
}

void TWFRM_SVQ_Calculation::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const TWClass_SVQ_Calculation* calculation = Calculation()) {
        // The button must be checked before FillBasis runs, since that reads the basis from the
        // buttons and not from the calculation.
        BasisButton(static_cast<int>(calculation->CalculationBasis()))->setChecked(true);
        FEDLList->setText(calculation->MultiClassification()->GetSeparatedIDs(u','));
    }
    const bool edit = !ShowDisabled();
    for (QAbstractButton* button : FBasis->buttons())
        button->setEnabled(edit);
    // FCB1 is left out here because its state also depends on the basis; FillBasis sets it.
    FCB2->setEnabled(edit);
    FEDLList->setEnabled(edit);
    FillBasis();
}

// Puts sample contents into the page when the help mode is turned on; turning it off restores
// nothing here.
void TWFRM_SVQ_Calculation::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The guard marks the samples as setup, so that handlers testing InSetup do not take them for
    // input.
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(4537) + u" 1"_s);
    BasisButton(0)->setChecked(true);
    FEDExp->setText(u"$%MAECHT@SUM$"_s);
}

// Changes controls only, not the calculation. Callers hold a setup guard around it.
void TWFRM_SVQ_Calculation::FillBasis()
{
    const TWClass_SVQ_Calculation* calculation = Calculation();
    // checkedId is -1 while no button is checked; that is treated as basis 0.
    const auto basis = static_cast<TSVQ_CalcBasis>(std::max(0, FBasis->checkedId()));
    const bool multi = basis == TSVQ_CalcBasis::qlc_MultiClassification;
    FPNOperation->setVisible(!multi);
    FPN4->setVisible(!multi);
    FPNMultiClass->setVisible(multi);
    const bool packet = basis == TSVQ_CalcBasis::qlc_paket;
    // A generalisation has a meaning for packets alone, so its label and combo box are grey for
    // the other bases.
    FLB1->setEnabled(packet);
    FCB1->setEnabled(packet && !ShowDisabled());
    QStringList generalisations;
    QStringList items;
    uint16_t label = TextLayerBasis;
    // Without a query or a calculation both combo boxes end up empty under the default layer
    // label.
    if (FParentQuery && calculation) {
        switch (basis) {
        case TSVQ_CalcBasis::qlc_layer:
            items = LayerLines(*FParentQuery);
            break;
        case TSVQ_CalcBasis::qlc_paket:
            label = TextPacketBasis;
            FParentQuery->GetOperations(TSVQ_Operation::wlqo_general, generalisations);
            // The packets offered depend on the generalisation stored in the calculation, so a new
            // one must be stored before this runs.
            items = PacketLines(*FParentQuery, calculation->GeneralID());
            break;
        case TSVQ_CalcBasis::qlc_geothermic:
            label = TextGeothermalBasis;
            FParentQuery->GetOperations(TSVQ_Operation::wlqo_geothermic, items);
            break;
        // Both combo boxes are hidden with their panel for this basis, so no lines are gathered
        // for them.
        case TSVQ_CalcBasis::qlc_MultiClassification:
            break;
        }
    }
    FLB2->SetCaption(LocalizedStringColon(label));
    FillSVQIDCombo(FCB1, generalisations, packet && calculation ? calculation->GeneralID() : 0);
    // A stored ID that is not among the new lines shows as no selection; the calculation keeps it
    // until the user chooses another.
    FillSVQIDCombo(FCB2, items, calculation ? calculation->BasisID() : 0);
    // This list is filled for every basis, though it is visible only for the multiple
    // classification. It serves as a reference for the IDs typed into FEDLList.
    FClLV->clear();
    QStringList classifications;
    if (FParentQuery)
        FParentQuery->GetOperations(TSVQ_Operation::wlqo_class, classifications);
    for (const QString& line : classifications)
        new QTreeWidgetItem(FClLV, {line});
    FClLV->setColumnWidth(0, std::max(40, FClLV->width() - 80));
}

// The change is reported only if StoreQueryIDList returns true; without a calculation it is not
// called at all.
void TWFRM_SVQ_Calculation::StoreMultiClassification()
{
    if (TWClass_SVQ_Calculation* calculation = Calculation();
        calculation && StoreQueryIDList(this, FEDLList, calculation->MultiClassification()))
        PropertyChange(CalculationChange);
}
