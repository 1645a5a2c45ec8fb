#pragma once

#include "commands/TW_MessageDialogs.h"

#include <QString>

#include <cstdint>

// The questions and messages of the grain-size and ground-description editors. The editors hold
// every rule and ask through an answerer: in the program the message dialogs, in tests a scripted
// one, so that each branch of a question runs without windows.
class TGrainAnswerer
{
public:
    virtual ~TGrainAnswerer() = default;
    // A question with the text and caption numbers; the modal result of the button pressed.
    virtual int Ask(uint16_t textNumber, uint16_t captionNumber, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton);
    // A message with an OK button.
    virtual void Tell(uint16_t textNumber, uint16_t captionNumber, TMsgDlgType dialogType);
    // A message of its own text (an object's failed check).
    virtual void TellText(const QString& text, uint16_t captionNumber, TMsgDlgType dialogType);
};

// Asks whichever answerer the pointer names at the time of the question (a page that is given
// another answerer after its editor was made).
class TGrainForwardAnswerer : public TGrainAnswerer
{
public:
    explicit TGrainForwardAnswerer(TGrainAnswerer* const& target) : FTarget(target) {}
    int Ask(uint16_t textNumber, uint16_t captionNumber, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton) override
    {
        return FTarget->Ask(textNumber, captionNumber, buttons, defaultButton);
    }
    void Tell(uint16_t textNumber, uint16_t captionNumber, TMsgDlgType dialogType) override
    {
        FTarget->Tell(textNumber, captionNumber, dialogType);
    }
    void TellText(const QString& text, uint16_t captionNumber, TMsgDlgType dialogType) override
    {
        FTarget->TellText(text, captionNumber, dialogType);
    }

private:
    TGrainAnswerer* const& FTarget;
};

class TW_Borlex;

// The object's own check; a finding is told through the answerer. True when it passes.
bool ShowObjectCheck(TW_Borlex* object, TGrainAnswerer& answerer);

// The program's answerer: the message dialogs.
TGrainAnswerer& ProgramGrainAnswerer();
