#include "geotechnics/grainsize/editors/TGrainAnswerer.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"

int TGrainAnswerer::Ask(uint16_t textNumber, uint16_t captionNumber, TMsgDlgButtons buttons,
                        TMsgDlgBtn defaultButton)
{
    return MessageDialogRes(textNumber, captionNumber, buttons, defaultButton, mtConfirmation);
}

void TGrainAnswerer::Tell(uint16_t textNumber, uint16_t captionNumber, TMsgDlgType dialogType)
{
    MessageBoxRes(textNumber, captionNumber, dialogType);
}

void TGrainAnswerer::TellText(const QString& text, uint16_t captionNumber, TMsgDlgType dialogType)
{
    MessageDialogText(text, LocalizedString(captionNumber), TMsgDlgButtons{mbOK}, mbOK, dialogType);
}

TGrainAnswerer& ProgramGrainAnswerer()
{
    static TGrainAnswerer answerer;
    return answerer;
}

bool ShowObjectCheck(TW_Borlex* object, TGrainAnswerer& answerer)
{
    TTW_ValidInfo validInfo;
    if (object->ClassIsValid(validInfo) && validInfo.IsValid && !validInfo.IsWarning)
        return true;
    // The captions of the frames' own check: warning or error.
    answerer.TellText(validInfo.ErrorMessage, validInfo.IsWarning ? 6291 : 2787,
                      validInfo.IsWarning ? mtWarning : mtError);
    return false;
}
