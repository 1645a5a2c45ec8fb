#pragma once

#include "foundation/errors/TW_MailSending.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

// Takes the place of the mail program for the lifetime of the object: records every program run
// (with the bytes of the files it was asked to attach, read while it "runs") and answers with
// the given result.
class TMailLauncherFake
{
public:
    struct Call
    {
        QString Program;
        QStringList Arguments;
        std::vector<QByteArray> Attachments;
    };

    explicit TMailLauncherFake(TMailProgramRun answer = {true, 0}) : Answer(answer)
    {
        FPrevious = SetMailProgramLauncher([this](const QString& program, const QStringList& arguments) {
            Call call{program, arguments, {}};
            for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
                if (arguments[i] == QStringLiteral("--attach")) {
                    QFile file(arguments[i + 1]);
                    call.Attachments.push_back(file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                              : QByteArray());
                }
            }
            Calls.push_back(call);
            return Answer;
        });
    }
    ~TMailLauncherFake() { SetMailProgramLauncher(FPrevious); }
    TMailLauncherFake(const TMailLauncherFake&) = delete;
    TMailLauncherFake& operator=(const TMailLauncherFake&) = delete;

    TMailProgramRun Answer;
    std::vector<Call> Calls;

private:
    TMailProgramLauncher FPrevious;
};
