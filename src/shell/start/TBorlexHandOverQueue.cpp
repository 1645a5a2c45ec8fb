#include "shell/start/TBorlexHandOverQueue.h"

#include "commands/TBorlexProgramFlags.h"

TBorlexMessage TBorlexHandOverQueue::MessageOf(const TBorlexSingleInstance::THandOver& handOver)
{
    TBorlexMessage message;
    switch (handOver.Kind) {
    case TBorlexSingleInstance::hok_Front:
        message.Code = bmc_BringToFront;
        break;
    case TBorlexSingleInstance::hok_OpenFile:
        message.Code = bmc_HandOverFile;
        break;
    case TBorlexSingleInstance::hok_Execute:
        message.Code = bmc_HandOverCommand;
        break;
    }
    message.Text = handOver.Text;
    return message;
}

void TBorlexHandOverQueue::Receive(const TBorlexSingleInstance::THandOver& handOver)
{
    if (FFailed)
        return;
    if (BorlexProgramFlags().StartupComplete)
        PostBorlexMessage(MessageOf(handOver));
    else
        FPending.push_back(handOver);
}

void TBorlexHandOverQueue::StartupCompleted()
{
    BorlexProgramFlags().StartupComplete = true;
    std::vector<TBorlexSingleInstance::THandOver> pending;
    pending.swap(FPending);
    for (const TBorlexSingleInstance::THandOver& handOver : pending)
        PostBorlexMessage(MessageOf(handOver));
}

qsizetype TBorlexHandOverQueue::StartupFailed()
{
    FFailed = true;
    const auto dropped = static_cast<qsizetype>(FPending.size());
    FPending.clear();
    return dropped;
}
