#include "TOwnPostgresServer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace TOwnPostgresServerDetail {

// The value of "export NAME=value" in the env file; empty when missing.
QString EnvValue(const QString& text, const QString& name)
{
    const QRegularExpression line(u"^export "_s + name + u"=(.*)$"_s, QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

} // namespace TOwnPostgresServerDetail

TOwnPostgresServer::TOwnPostgresServer() = default;

TOwnPostgresServer::~TOwnPostgresServer()
{
    QString ignored;
    if (FDir.isValid())
        Run(u"remove"_s, ignored);
}

bool TOwnPostgresServer::Run(const QString& action, QString& whyNot)
{
    if (!FDir.isValid()) {
        whyNot = u"no temporary folder"_s;
        return false;
    }
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(u"bash"_s, {QStringLiteral(BORLEX_SCRIPTS_DIR) + u"/dbservers"_s, u"own-postgres"_s, action,
                             FDir.path()});
    // initdb and the server's start take seconds; pg_ctl itself waits at most 60 s.
    const bool finished = script.waitForFinished(180000);
    const QString output = QString::fromLocal8Bit(script.readAll());
    if (!finished || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
        if (!finished)
            script.kill();
        whyNot = u"scripts/dbservers own-postgres "_s + action + u" failed: "_s + output;
        return false;
    }
    return true;
}

bool TOwnPostgresServer::Start(QString& whyNot)
{
    using namespace TOwnPostgresServerDetail;
    if (!Run(u"start"_s, whyNot))
        return false;
    QFile env(FDir.filePath(u"env"_s));
    if (!env.open(QIODevice::ReadOnly)) {
        whyNot = u"the server wrote no settings"_s;
        return false;
    }
    const QString text = QString::fromUtf8(env.readAll());
    FSettings.Host = EnvValue(text, u"BORLEX_TEST_PG_HOST"_s);
    FSettings.Port = EnvValue(text, u"BORLEX_TEST_PG_PORT"_s).toInt();
    FSettings.User = EnvValue(text, u"BORLEX_TEST_PG_USER"_s);
    FSettings.Password = EnvValue(text, u"BORLEX_TEST_PG_PASSWORD"_s);
    FSettings.Database = EnvValue(text, u"BORLEX_TEST_PG_DB"_s);
    if (FSettings.Host.isEmpty() || FSettings.Port <= 0) {
        whyNot = u"incomplete settings: "_s + text;
        return false;
    }
    return true;
}

bool TOwnPostgresServer::Stop(QString& whyNot)
{
    return Run(u"stop"_s, whyNot);
}
