/*
 * Moves a measuring point onto another one chosen from a list. AcceptWOMClass fetches the node
 * data into FNode and fills the list from it; OKClick later uses the same FNode to turn the chosen
 * row back into a point, so the two must agree on the order. The move itself runs in fixed steps:
 * check, confirm, execute under a progress display, refresh, report. A refusal or a declined
 * confirmation ends it before anything is executed, and the window stays open.
 */
#include "agency/ui/TFrmMoveMP.h"

#include "agency/measuringpoints/TMeasuringPointMove.h"
#include "agency/ui/AgencyUiControls.h"
#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"

#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TFrmMoveMPDetail {

constexpr uint16_t TextCaption = 7633;
constexpr uint16_t TextHeading = 7634;
constexpr uint16_t TextHelp = 7635;
constexpr uint16_t TextCurrent = 6356;
constexpr uint16_t TextTarget = 7647;
constexpr uint16_t TextCloseMethods = 2570;
constexpr uint16_t TextConfirm = 7642;
constexpr uint16_t TextMoved = 7641;
constexpr uint16_t HintOK = 11891;
constexpr uint16_t HintCancel = 11892;

} // namespace TFrmMoveMPDetail

TFrmMoveMP::TFrmMoveMP(QWidget* parent) : TBorlexMethodForm(parent)
{
    setFixedSize(480, 420);
    auto* layout = new QVBoxLayout(this);
    AddAgencyHeader(this, layout, u"MethodIcon"_s, FMethodIcon, FLBHelp);
    FLabMeasurementPoint = AddAgencyControl<TBorlexLabel>(this, layout, u"LabMeasurementPoint"_s);
    FEdtMeasurementPoint = AddAgencyControl<TBorlexEdit>(this, layout, u"Edt_MeasurementPoint"_s);
    FEdtMeasurementPoint->setReadOnly(true);
    FLabMeasurementPointDestination = AddAgencyControl<TBorlexLabel>(this, layout, u"LabMeasurementPointDestination"_s);
    FLBxMeasurementPoints = new QListWidget(this);
    FLBxMeasurementPoints->setObjectName(u"LBxMeasurementPoints"_s);
    layout->addWidget(FLBxMeasurementPoints, 1);
    AddAgencyOKCancel(this, layout, LocalizedString(TFrmMoveMPDetail::HintOK), 1652,
                      LocalizedString(TFrmMoveMPDetail::HintCancel), FBtnOk, FBtnCancel);
    FBtnOk->setObjectName(u"BtnOk"_s);
    FBtnCancel->setObjectName(u"BtnCancel"_s);
    // Disabled until AcceptWOMClass has found at least one target point.
    FBtnOk->setEnabled(false);
    // The click runs guarded, so an exception thrown by the move is dealt with there and does not
    // escape into Qt's event loop.
    connect(FBtnOk, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { OKClick(); }); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TFrmMoveMP::CreateHintsAndTags()
{
    using namespace TFrmMoveMPDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FLBHelp->SetCaption(LocalizedString(TextHeading) + u"\n"_s + LocalizedString(TextHelp));
    FLabMeasurementPoint->SetCaption(LocalizedStringColon(TextCurrent));
    FLabMeasurementPointDestination->SetCaption(LocalizedStringColon(TextTarget));
    if (TBorlexImageList* images = MethodImages())
        FMethodIcon->SetImageFromImageList(*images, 96);
}

bool TFrmMoveMP::AcceptWOMClass()
{
    // This window counts itself among the open ones.
    if (BorlexMethods().ActiveMethodCount() >= 2) {
        MessageDialogText(LocalizedString(TFrmMoveMPDetail::TextCloseMethods),
                          LocalizedString(TFrmMoveMPDetail::TextCaption), {mbOK}, mbOK, mtInformation);
        return false;
    }
    FNode = IAgencyProjectNodes::Current().MesPointNode(WOMClass());
    // OKClick dereferences both pointers without asking again, so the window must not be accepted
    // when either is missing.
    if (!FNode.Database || !FNode.Database->WDODatabase())
        return false;
    FEdtMeasurementPoint->setText(FNode.Current.Name);
    // One row per entry of Others, in the same order: row 2 is Others[2]. Sorting or filtering the
    // list, or filling it a second time without clearing, would make OKClick pick the wrong
    // target.
    for (const TAgencyMesPoint& other : FNode.Others)
        new QListWidgetItem(other.Name, FLBxMeasurementPoints);
    if (FLBxMeasurementPoints->count() > 0)
        FLBxMeasurementPoints->setCurrentRow(0);
    FBtnOk->setEnabled(FLBxMeasurementPoints->count() > 0);
    return true;
}

void TFrmMoveMP::OKClick()
{
    using namespace TFrmMoveMPDetail;
    const int row = FLBxMeasurementPoints->currentRow();
    // The current row is -1 when nothing is current. The upper bound keeps the index inside
    // Others.
    if (row < 0 || row >= int(FNode.Others.size()))
        return;
    // A reference into FNode, still used for the final message, so FNode must not be reassigned
    // before then.
    const TAgencyMesPoint& target = FNode.Others[size_t(row)];
    const TMovePoint from{FNode.Current.INVID, FNode.Current.ObjectType};
    const TMovePoint to{target.INVID, target.ObjectType};
    TMeasuringPointMove move(*FNode.Database->WDODatabase());
    // The check comes before the question, so the user is not asked to confirm a move that would
    // be refused.
    const TMoveRefusal refusal = move.Check(from, to);
    if (refusal.Unknown)
        return;
    const QString caption = LocalizedString(TextCaption);
    if (refusal.Refused()) {
        TWVariants arguments;
        // The refusal brings its arguments as strings; the formatter takes variants, in the order
        // of the placeholders.
        for (const QString& argument : refusal.Arguments)
            arguments.push_back(argument);
        MessageDialogText(LocalizedStringFmt(refusal.Text, arguments), caption, {mbOK}, mbOK, mtError);
        return;
    }
    // Cancel is the default button, so pressing Enter by reflex does not start the move.
    if (MessageDialogText(LocalizedString(TextConfirm), caption, {mbOK, mbCancel}, mbCancel, mtConfirmation) != mrOk)
        return;
    {
        // The inner block ends the progress scope before the refresh and the closing message, also
        // when Execute throws.
        const TProgressActionScope progress(TextCaption, 5, false);
        move.Execute(from, to, [](uint16_t stepText) { ProgressAction_SetActionTxtInc(LocalizedString(stepText)); });
    }
    // Refresh is an optional callback. It is reached only after Execute has returned, so an
    // exception skips both it and the success message.
    if (FNode.Refresh)
        FNode.Refresh();
    MessageDialogText(LocalizedStringFmt(TextMoved, {FNode.Current.Name, target.Name}), caption, {mbOK}, mbOK,
                      mtInformation);
    accept();
}
