#pragma once

#include "shell/commands/TW_MessageDialogs.h"

#include <vector>

// Records the message dialogs shown while it lives and answers each with the given result; the
// previous hook comes back afterwards.
class TMessageDialogRecorder
{
public:
    explicit TMessageDialogRecorder(int answer = mrOk)
    {
        FOld = SetMessageDialogHook([this, answer](const TMessageDialogRequest& request) {
            Requests.push_back(request);
            return answer;
        });
    }
    ~TMessageDialogRecorder() { SetMessageDialogHook(FOld); }
    TMessageDialogRecorder(const TMessageDialogRecorder&) = delete;
    TMessageDialogRecorder& operator=(const TMessageDialogRecorder&) = delete;

    std::vector<TMessageDialogRequest> Requests;

private:
    TMessageDialogHook FOld;
};
