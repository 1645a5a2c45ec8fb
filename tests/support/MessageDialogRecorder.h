#pragma once

#include "commands/TW_MessageDialogs.h"

#include <QStringList>

#include <vector>

// Records the message dialogs shown while it lives and answers each with the next of Answers while
// there are any, then with Answer (the given result until a test changes it); the previous hook
// comes back afterwards.
class TMessageDialogRecorder
{
public:
    explicit TMessageDialogRecorder(int answer = mrOk) : Answer(answer)
    {
        FOld = SetMessageDialogHook([this](const TMessageDialogRequest& request) {
            Requests.push_back(request);
            if (!Answers.empty()) {
                const int next = Answers.front();
                Answers.erase(Answers.begin());
                return next;
            }
            return Answer;
        });
    }
    ~TMessageDialogRecorder() { SetMessageDialogHook(FOld); }
    TMessageDialogRecorder(const TMessageDialogRecorder&) = delete;
    TMessageDialogRecorder& operator=(const TMessageDialogRecorder&) = delete;

    // The texts of the recorded dialogs, in order.
    QStringList Texts() const
    {
        QStringList texts;
        for (const TMessageDialogRequest& request : Requests)
            texts.append(request.Text);
        return texts;
    }
    // The captions of the recorded dialogs, in order.
    QStringList Captions() const
    {
        QStringList captions;
        for (const TMessageDialogRequest& request : Requests)
            captions.append(request.Caption);
        return captions;
    }

    std::vector<TMessageDialogRequest> Requests;
    std::vector<int> Answers;
    int Answer;

private:
    TMessageDialogHook FOld;
};
