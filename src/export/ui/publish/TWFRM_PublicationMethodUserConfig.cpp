/*
 * Shows the hint of a publication method and equips a user-defined one with handlers for its run.
 * The before handler clears the cancel flag, the step handler refreshes it from the user's abort
 * request, and the after handler reads it to choose the closing message. The handlers capture the
 * method or nothing, not the page, so they do not depend on the page being open.
 */
#include "export/ui/publish/TWFRM_PublicationMethodUserConfig.h"

#include "commands/TW_MessageDialogs.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationMethodUserConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexLabel.h"
#include "gui/TWAction.h"

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodUserConfigDetail {

constexpr uint16_t PublicationMethodUserConfigTextSuccessful = 2410;
constexpr uint16_t PublicationMethodUserConfigTextCancelled = 2411;
constexpr uint16_t PublicationMethodUserConfigTextClosesDatabase = 2607;
constexpr int PublicationMethodUserConfigFrameWidth = 400;

} // namespace TWFRM_PublicationMethodUserConfigDetail

using namespace TWFRM_PublicationMethodUserConfigDetail;

TWFRM_PublicationMethodUserConfig::TWFRM_PublicationMethodUserConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(PublicationMethodUserConfigFrameWidth, 40);
    FLabHint = TBorlexLabel::Place(FindFramePanel(), u"LBHint"_s, QString(), 8, 8);
    FLabHint->setWordWrap(true);
}

QString TWFRM_PublicationMethodUserConfig::AfterRunText(bool cancelled, bool closesDatabase)
{
    // Cancelling wins over closing: (true, true) gives 2411 alone, while (false, true) gives 2410,
    // an empty line and 2607.
    if (cancelled)
        return LocalizedString(PublicationMethodUserConfigTextCancelled);
    QString text = LocalizedString(PublicationMethodUserConfigTextSuccessful);
    if (closesDatabase)
        text += u"\n\n"_s + LocalizedString(PublicationMethodUserConfigTextClosesDatabase);
    return text;
}

void TWFRM_PublicationMethodUserConfig::SetPropertyClassObject(TW_Borlex* object,
                                                               TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* method = dynamic_cast<TWClass_PublicationMethodUserConfig*>(object);
    if (!method)
        return;
    // The raw pointer is the object that stores this handler, so it is valid for as long as the
    // handler can be called through it.
    method->OnExportProgressBegin = [method](int32_t maxCount) {
        if (TWAction* progress = TWAction::Current())
            progress->Start(method->WOMName(), maxCount, wdaOpt_AllowCancel);
    };
    // A step of the publication is a step of the program's progress, as the model's own steps.
    method->OnExportProgress = [method](int32_t, int32_t, const QString& text) {
        ProgressAction_SetActionTxtInc(text);
        method->Cancel = UserAbortRequested();
    };
    method->OnExportProgressEnd = [](TWClass_PublicationMethod&) {
        if (TWAction* progress = TWAction::Current())
            progress->Stop();
    };
    method->OnBeforeExecute = [](TWClass_PublicationMethod& sender, bool& canExecute) {
        // A cancel left from an earlier run would otherwise still be set if this run reports no
        // step, and the closing message would say cancelled.
        sender.Cancel = false;
        canExecute = true;
    };
    method->OnAfterExecute = [](TWClass_PublicationMethod& sender) {
        const auto& run = static_cast<const TWClass_PublicationMethodUserConfig&>(sender);
        const TWClass_Publication* publication = run.PublicationConfig();
        MessageDialogText(AfterRunText(run.Cancel, publication && publication->CloseDatabaseAfterExecute()),
                          run.WOMName(), {mbOK}, mbOK, mtInformation);
    };
}

void TWFRM_PublicationMethodUserConfig::SetupEdits()
{
    TSetupGuard guard(this);
    const auto* method = dynamic_cast<const TWClass_PublicationMethod*>(GetPropertyClassObject());
    const QString hint = method ? method->MethodHint() : QString();
    // The caption has to be set before the height is measured, as heightForWidth depends on the
    // text.
    FLabHint->SetCaption(hint);
    // The panel takes the height of the hint.
    const int height = FLabHint->heightForWidth(PublicationMethodUserConfigFrameWidth - 16);
    // A hint 50 high gives a label of 50 and a page of 66; a hint 15 high gets the minimum of 20
    // and a page of 36.
    FLabHint->setGeometry(8, 8, PublicationMethodUserConfigFrameWidth - 16, qMax(20, height));
    SetDesignSize(PublicationMethodUserConfigFrameWidth, qMax(20, height) + 16);
}
