/*
 * Edits where a query takes its source objects from: a map layer and, within it, the selection, a
 * condition or all objects. A new layer, source type or merge mode is stored and starts a search
 * at once, while an edited condition is stored and searched on Enter. The source reports results
 * through a callback that SetupEdits installs and that ends in SearchDelivered, which shows the
 * count. That callback points into this frame, so it is removed when another object is bound and
 * when the frame is destroyed.
 */
#include "gis/ui/frames/TWFRM_VEZO_TSQLayerSource.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_TSQLayerSource.h"
#include "gis/ui/window/TBorlexVEZOConditionPanel.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace TWFRM_VEZO_TSQLayerSourceDetail {

constexpr int FrameWidth = 420;
// Height of the merge row with its gap. The box itself is 8 pixels lower, and the info line moves
// up by the full height when the row is hidden.
constexpr int MergeHeight = 30;
constexpr uint16_t TextLayer = 3834;
constexpr uint16_t TextSelection = 4891;
constexpr uint16_t TextCondition = 1948;
constexpr uint16_t TextAllObjects = 2316;
constexpr uint16_t TextSummary = 4899;
constexpr uint16_t TextMatches = 5772;
constexpr uint16_t TextMerged = 8265;

} // namespace TWFRM_VEZO_TSQLayerSourceDetail

TWFRM_VEZO_TSQLayerSource::TWFRM_VEZO_TSQLayerSource(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_VEZO_TSQLayerSourceDetail;
    AlignClient = true;
    SetDesignSize(FrameWidth, 260);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBLayer"_s, LocalizedStringColon(TextLayer), 8, 12);
    FCBLayer = new TBorlexCBDropDownList(panel);
    FCBLayer->setObjectName(u"CBLayer"_s);
    FCBLayer->setGeometry(110, 8, FrameWidth - 118, 22);
    SetControlIdent(FCBLayer, TWClass_VEZO_TSQLayerSource::PropLayerName);
    // The signal also comes when code clears, fills or sets the list, so changes during setup are
    // dropped here.
    connect(FCBLayer, &QComboBox::currentIndexChanged, this, [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            TWClass_VEZO_TSQLayerSource* source = Source();
            if (!source)
                return;
            // The condition panel is connected by the text chosen in the list, so this does not
            // depend on the name stored in the source.
            ConnectChosenLayer();
            source->SetLayerName(FCBLayer->currentText());
            RefreshParentName();
            // The search starts after the new layer name is stored, as it runs on the source and
            // not on the controls.
            StartSearch();
            PropertyChange(0);
        });
    });

    const auto radio = [panel](const QString& name, uint16_t text, int left) {
        auto* button = new TBorlexRadioButton(panel);
        button->setObjectName(name);
        button->setText(LocalizedString(text));
        button->setGeometry(left, 40, 130, 21);
        return button;
    };
    FRBSelection = radio(u"RBSelection"_s, TextSelection, 8);
    FRBCondition = radio(u"RBCondition"_s, TextCondition, 142);
    FRBAllObjects = radio(u"RBAllObjects"_s, TextAllObjects, 276);
    auto* group = new QButtonGroup(this);
    for (TBorlexRadioButton* button : {FRBSelection, FRBCondition, FRBAllObjects}) {
        group->addButton(button);
        // The three buttons edit one property and therefore share its ident.
        SetControlIdent(button, TWClass_VEZO_TSQLayerSource::PropSourceType);
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // Switching sends the signal twice, for the button going off and for the one going on.
            // Acting on the second alone gives one search per choice.
            if (InSetup() || !checked)
                return;
            ApplicationRunGuarded([this] {
                TWClass_VEZO_TSQLayerSource* source = Source();
                if (!source)
                    return;
                // One button of the group is checked at this point, so the last case needs no test
                // of its own.
                source->SetSourceType(FRBSelection->isChecked()   ? lst_activeSelection
                                      : FRBCondition->isChecked() ? lst_Condition
                                                                  : lst_allObjects);
                UpdateEnabling();
                StartSearch();
                RefreshClassName();
                PropertyChange(0);
            });
        });
    }

    auto* conditionArea = new QWidget(panel);
    conditionArea->setObjectName(u"PNCondition"_s);
    conditionArea->setGeometry(8, 68, FrameWidth - 16, 110);
    FCondition = new TBorlexVEZOConditionPanel(conditionArea);
    FCondition->SetupEdits(conditionArea);
    SetControlIdent(FCondition->Memo(), TWClass_VEZO_TSQLayerSource::PropCondition);
    FCondition->OnConditionChange = [this] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_VEZO_TSQLayerSource* source = Source()) {
                // No search is started here, as the condition changes while the user is still
                // typing.
                source->SetCondition(FCondition->ConditionText());
                RefreshClassName();
                PropertyChange(0);
            }
        });
    };
    FCondition->OnKeyDown = [this](QKeyEvent& event) {
        // Return is the key of the main block, Enter the one of the number pad; both start the
        // search.
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
            ApplicationRunGuarded([this] { StartSearch(); });
    };

    FCBMerge = new TBorlexCheckBox(panel);
    FCBMerge->setObjectName(u"CBMerge"_s);
    FCBMerge->setText(LocalizedString(TextSummary));
    FCBMerge->setGeometry(8, 186, FrameWidth - 16, MergeHeight - 8);
    SetControlIdent(FCBMerge, TWClass_VEZO_TSQLayerSource::PropMergeMode);
    connect(FCBMerge, &QCheckBox::toggled, this, [this](bool checked) {
        if (InSetup())
            return;
        ApplicationRunGuarded([this, checked] {
            if (TWClass_VEZO_TSQLayerSource* source = Source()) {
                source->SetMergeMode(checked ? mm_Union : mm_None);
                StartSearch();
                PropertyChange(0);
            }
        });
    });
    FLBInfo = new QLabel(panel);
    FLBInfo->setObjectName(u"LBInfo"_s);
    FLBInfo->setGeometry(8, 220, FrameWidth - 16, 20);
}

TWFRM_VEZO_TSQLayerSource::~TWFRM_VEZO_TSQLayerSource()
{
    using namespace TWFRM_VEZO_TSQLayerSourceDetail;
    // The source can live longer than the frame, and its next result would then call into a
    // destroyed object.
    if (FListeningTo)
        FListeningTo->OnSearchResultAvailable = nullptr;
}

TWClass_VEZO_TSQLayerSource* TWFRM_VEZO_TSQLayerSource::Source() const
{
    return dynamic_cast<TWClass_VEZO_TSQLayerSource*>(GetPropertyClassObject());
}

void TWFRM_VEZO_TSQLayerSource::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRM_VEZO_TSQLayerSourceDetail;
    // The old source is released before the base class binds the new object. After that Source()
    // gives the new one, and only FListeningTo still leads to the old.
    if (FListeningTo)
        FListeningTo->OnSearchResultAvailable = nullptr;
    FListeningTo = nullptr;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
}

void TWFRM_VEZO_TSQLayerSource::SetupEdits()
{
    using namespace TWFRM_VEZO_TSQLayerSourceDetail;
    const TSetupGuard guard(this);
    TWClass_VEZO_TSQLayerSource* source = Source();
    if (!source)
        return;
    // The frame hears the searches of its source until it is bound to another one.
    FListeningTo = source;
    // The callback is in place before the search at the end of this method starts, so its result
    // is not missed.
    source->OnSearchResultAvailable = [this] { SearchDelivered(); };
    QStringList names;
    source->GetMapLayerNames(names);
    FCBLayer->clear();
    FCBLayer->addItems(names);
    // Filling an empty list selects its first entry. Resetting to -1 keeps a layer from showing as
    // chosen when the stored name is not in the map.
    FCBLayer->setCurrentIndex(-1);
    FRBSelection->setChecked(source->SourceType() == lst_activeSelection);
    FRBCondition->setChecked(source->SourceType() == lst_Condition);
    FRBAllObjects->setChecked(source->SourceType() == lst_allObjects);
    // A merge mode other than mm_Union shows as unchecked.
    FCBMerge->setChecked(source->MergeMode() == mm_Union);
    FCondition->SetConditionText(source->Condition());
    if (const int index = FCBLayer->findText(source->LayerName()); index >= 0) {
        FCBLayer->setCurrentIndex(index);
        // The handler of the list does nothing during setup, so the condition panel is connected
        // by hand.
        ConnectChosenLayer();
    }
    UpdateEnabling();
    // Starts a search right away, so the count appears without a change by the user.
    source->StartGetSourceObjects(false);
}

void TWFRM_VEZO_TSQLayerSource::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRM_VEZO_TSQLayerSourceDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample entry and the checked button change the controls only; no handler stores them or
    // starts a search.
    const TSetupGuard guard(this);
    FCBLayer->clear();
    FCBLayer->addItem(LocalizedString(TextLayer));
    FCBLayer->setCurrentIndex(0);
    FRBSelection->setChecked(true);
}

void TWFRM_VEZO_TSQLayerSource::ConnectChosenLayer()
{
    using namespace TWFRM_VEZO_TSQLayerSourceDetail;
    const TWClass_VEZO_TSQLayerSource* source = Source();
    const TWClass_VEZO_LayerElementarVector* chosen = nullptr;
    // Without a source, a map or a layer of that name, chosen stays null and is passed on like
    // that. If several layers share the display name, the last one is taken.
    if (source && source->TargetMap())
        for (TWClass_VEZO_LayerElementarVector* layer : source->TargetMap()->VEZO_Layers()->VectorLayers())
            if (layer->DisplayName() == FCBLayer->currentText())
                chosen = layer;
    FCondition->ConnectLayer(chosen);
}

void TWFRM_VEZO_TSQLayerSource::UpdateEnabling()
{
    using namespace TWFRM_VEZO_TSQLayerSourceDetail;
    const TWClass_VEZO_TSQLayerSource* source = Source();
    // Follows the radio button and not the stored type, so SetupEdits has to check the buttons
    // before it calls this.
    FCondition->SetDisabled(!FRBCondition->isChecked());
    // Without a source, merging counts as not allowed.
    const bool merge = source && source->AllowMerge;
    FCBMerge->setVisible(merge);
    // The box is 22 pixels high or has no height at all; the info line below it then sits at 220
    // or at 190.
    FCBMerge->setFixedHeight(merge ? MergeHeight - 8 : 0);
    FLBInfo->move(8, merge ? 220 : 220 - MergeHeight);
}

void TWFRM_VEZO_TSQLayerSource::StartSearch()
{
    using namespace TWFRM_VEZO_TSQLayerSourceDetail;
    // Does nothing without a bound source. The result comes back through the callback, not as a
    // return value.
    if (TWClass_VEZO_TSQLayerSource* source = Source())
        source->StartGetSourceObjects(false);
}

void TWFRM_VEZO_TSQLayerSource::SearchDelivered()
{
    using namespace TWFRM_VEZO_TSQLayerSourceDetail;
    // Called by the source when a search has delivered; the count is read from the source, not
    // passed in.
    const TWClass_VEZO_TSQLayerSource* source = Source();
    if (!source)
        return;
    QString count = QString::number(source->ResultCount());
    // A merged result gets a note after the number, so 12 becomes "12" followed by a blank and the
    // localized text.
    if (source->HasMergedResult())
        count += u' ' + LocalizedString(TextMerged);
    // The localized text must contain %s where the count belongs; without it the number would not
    // show.
    FLBInfo->setText(LocalizedString(TextMatches).replace(u"%s"_s, count));
    // The merge row is laid out again with AllowMerge as it stands when the result arrives.
    UpdateEnabling();
}

void TWFRM_VEZO_TSQLayerSource::RefreshParentName()
{
    using namespace TWFRM_VEZO_TSQLayerSourceDetail;
    // The parent's node is renamed first if there is a parent; the frame's own class name is
    // refreshed in either case.
    if (TW_Borlex* parent = Source() ? Source()->ParentBorlex() : nullptr)
        parent->TreeViewUI_RefreshNodeName();
    RefreshClassName();
}
