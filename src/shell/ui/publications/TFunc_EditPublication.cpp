#include "shell/ui/publications/TFunc_EditPublication.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TDlg_TWProp.h"
#include "export/publications/TW_Publication.h"
#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOMSY_Publication.h"
#include "shell/objectmanager/TWOMSY_System.h"

using namespace Qt::StringLiterals;

namespace TFunc_EditPublicationDetail {

constexpr uint16_t EditPublicationTextEdit = 2160;
constexpr uint16_t EditPublicationTextView = 2191;

} // namespace TFunc_EditPublicationDetail

using namespace TFunc_EditPublicationDetail;

TFunc_EditPublication::TFunc_EditPublication(QWidget* parent) : TBorlexMethodForm(parent) {}

bool TFunc_EditPublication::AcceptWOMClass()
{
    FNode = dynamic_cast<TWOMSY_Publication*>(WOMClass());
    return FNode != nullptr;
}

void TFunc_EditPublication::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    TWClass_Publication* publication = FNode ? FNode->Publication() : nullptr;
    if (!publication)
        return;
    const bool edit = TWOMSY_System::EditMode();
    const QString caption = LocalizedString(edit ? EditPublicationTextEdit : EditPublicationTextView);
    if (!publication->LoadException.isEmpty()) {
        MessageDialogText(publication->LoadException, caption, {mbOK}, mbOK, mtError);
        return;
    }
    const TPropertyEditOptions options =
        edit ? TPropertyEditOptions() : TPropertyEditOptions(tprop_ShowDisabled);
    if (ExecuteClassPropertiesDialog(publication, caption + u": "_s + FNode->GetUserClassName(), nullptr,
                                     GetLeftTopPos(), ewpt_TopLeft, options) &&
        edit)
        publication->SaveBorlexClassToFile(publication->FileName);
}
