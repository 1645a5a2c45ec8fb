#include "geotechnics/grainsize/editors/GrainObjectCheck.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"

bool ShowObjectCheck(TW_Borlex* object)
{
    TTW_ValidInfo validInfo;
    if (object->ClassIsValid(validInfo) && validInfo.IsValid && !validInfo.IsWarning)
        return true;
    // The captions of the frames' own check: warning or error.
    MessageDialogText(validInfo.ErrorMessage, LocalizedString(validInfo.IsWarning ? 6291 : 2787),
                      TMsgDlgButtons{mbOK}, mbOK, validInfo.IsWarning ? mtWarning : mtError);
    return false;
}
