#pragma once

#include "commands/TW_MethodHandler.h"

struct TW3_MethodReferenz;

// The window side of the command handler: non-modal command windows go into the command area,
// modal ones run as dialogs, function commands run without being shown; all of them are made,
// identified and bound to their node here.
class TBorlexMethodWindowSide : public TMethodWindowSide
{
public:
    TBorlexMethodForm* ShowMethod(const TMethodStartRequest& request,
                                  const TMethodFormCreator* creator) override;

private:
    // Identity, tree roots and start parameters, before anything else runs on the window.
    static void InitMethodForm(TBorlexMethodForm& form, const TW3_MethodReferenz& record,
                               const TMethodStartRequest& request);
    // The start parameters and the digitised point of the request.
    static void AssignStartParams(TBorlexMethodForm& form, const TMethodStartRequest& request);
    static void CallOnCreate(TBorlexMethodForm& form, const TMethodStartRequest& request);
    static TBorlexMethodForm* ShowNoModal(const TMethodStartRequest& request,
                                          const TW3_MethodReferenz& record,
                                          const TMethodFormCreator& creator);
    static TBorlexMethodForm* ShowNoModalSteps(const TMethodStartRequest& request,
                                               const TW3_MethodReferenz& record,
                                               const TMethodFormCreator& creator);
    static void RunModalOrFunction(const TMethodStartRequest& request, const TW3_MethodReferenz& record,
                                   const TMethodFormCreator& creator);
    static void RunModalOrFunctionSteps(TBorlexMethodForm& form, const TMethodStartRequest& request,
                                        const TW3_MethodReferenz& record, bool& treeFocus);
    // A modal window's size and position from its record, else by the start point.
    static void PlaceModal(TBorlexMethodForm& form, const TW3_MethodReferenz& record,
                           const TMethodStartRequest& request);
    // A modal window keeps the size it was placed with, or may be resized when its record keeps it.
    static void FixModalSize(TBorlexMethodForm& form, const TW3_MethodReferenz& record);
};
