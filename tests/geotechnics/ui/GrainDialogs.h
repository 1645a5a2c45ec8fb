#pragma once

// The message dialogs of the grain-size editors, recorded through the program's dialog hook: the
// questions answered in the order given (then with Cancel), the messages with OK; the texts found
// again as their numbers.
#include "commands/TW_MessageDialogs.h"

#include "foundation/resources/LocalizedString.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class TGrainDialogs
{
public:
    explicit TGrainDialogs(std::initializer_list<int> answers = {}) : Answers(answers)
    {
        FOld = SetMessageDialogHook([this](const TMessageDialogRequest& request) {
            Requests.push_back(request);
            if (!IsQuestion(request))
                return int(mrOk);
            if (Answers.empty())
                return int(mrCancel);
            const int next = Answers.front();
            Answers.erase(Answers.begin());
            return next;
        });
    }
    ~TGrainDialogs() { SetMessageDialogHook(FOld); }
    TGrainDialogs(const TGrainDialogs&) = delete;
    TGrainDialogs& operator=(const TGrainDialogs&) = delete;

    std::vector<TMessageDialogRequest> Requests;
    std::vector<int> Answers;

    // The questions (more buttons than OK) and the messages (OK alone), as text numbers; 0 for a
    // text of no number (an object's own check).
    std::vector<uint16_t> Asked() const { return Numbers(true); }
    std::vector<uint16_t> Told() const { return Numbers(false); }
    // The messages' texts as shown (wrapped lines joined by blanks).
    QStringList ToldTexts() const
    {
        QStringList texts;
        for (const TMessageDialogRequest& request : Requests)
            if (!IsQuestion(request))
                texts.append(request.Text.simplified());
        return texts;
    }
    void Clear() { Requests.clear(); }

private:
    TMessageDialogHook FOld;

    static bool IsQuestion(const TMessageDialogRequest& request)
    {
        return !(request.Buttons.size() == 1 && request.Buttons.front() == mbOK);
    }
    std::vector<uint16_t> Numbers(bool questions) const
    {
        // The texts the grain-size pages ask and tell.
        static const uint16_t Known[] = {3503, 3961, 5327, 5328, 5330, 5345, 5368, 5371, 5373, 5380, 5414,
                                         5447, 5837, 5838, 11460, 11461, 11462, 11463, 11725};
        std::vector<uint16_t> numbers;
        for (const TMessageDialogRequest& request : Requests) {
            if (IsQuestion(request) != questions)
                continue;
            uint16_t found = 0;
            for (uint16_t number : Known)
                if (request.Text.simplified() == LocalizedString(number).simplified())
                    found = number;
            numbers.push_back(found);
        }
        return numbers;
    }
};
