// A 50 MB download from python3's http.server on the loopback interface through the program's
// HTTP client (into memory, as every download is held), beside curl fetching the same address with
// the body discarded (the limit). Wall time, since curl runs as a process of its own; the aim is a
// time within 1.5 times curl's.
#include "foundation/net/TBorlexHTTP.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "BorlexBenchTiming.h"

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchAutomationDetail {

constexpr double Aim = 1.5;
constexpr int Rounds = 5;
constexpr qsizetype Size = qsizetype{50} * 1024 * 1024;

double Seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace BenchAutomationDetail

using namespace BenchAutomationDetail;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    {
        QFile file(dir.filePath(u"big.bin"_s));
        file.open(QIODevice::WriteOnly);
        QByteArray block(1024 * 1024, 'x');
        for (qsizetype written = 0; written < Size; written += block.size())
            file.write(block);
    }
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const uint16_t port = probe.serverPort();
    probe.close();
    QProcess server;
    server.start(u"python3"_s, {u"-m"_s, u"http.server"_s, u"--bind"_s, u"127.0.0.1"_s, u"--directory"_s,
                                dir.path(), QString::number(port)});
    bool up = false;
    for (int i = 0; i < 300 && !up; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        up = socket.waitForConnected(200);
        if (!up)
            QThread::msleep(50);
    }
    if (!up) {
        std::fprintf(stderr, "bench_automation: python3 -m http.server did not start\n");
        return 1;
    }
    const QString url = u"http://127.0.0.1:%1/big.bin"_s.arg(port);
    std::vector<double> ours;
    std::vector<double> limit;
    qsizetype received = 0;
    bool curlRan = true;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            ours.push_back(Seconds([&] {
                QByteArray bytes;
                GlobalHTTPClient().Get(5626, url, bytes);
                received = bytes.size();
            }));
        },
        [&] {
            limit.push_back(Seconds([&] {
                QProcess curl;
                curl.start(u"curl"_s, {u"-s"_s, u"-o"_s, u"/dev/null"_s, url});
                curlRan = curl.waitForFinished(120000) && curl.exitCode() == 0 && curlRan;
            }));
        });
    server.terminate();
    server.waitForFinished(10000);
    if (!curlRan || received != Size) {
        std::fprintf(stderr, "bench_automation: curl failed or the download was short (%lld bytes)\n",
                     static_cast<long long>(received));
        return 1;
    }
    const double o = BorlexBenchMedian(ours);
    const double l = BorlexBenchMedian(limit);
    std::printf("50 MB loopback download          ours %8.3f s  curl %8.3f s  ratio %.2f  aim <= %.1f  %s\n",
                o, l, o / l, Aim, BorlexBenchVerdict(o / l <= Aim));
    return 0;
}
