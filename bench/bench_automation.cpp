// A 50 MB download from python3's http.server on the loopback interface through the program's
// HTTP client (into memory, as every download is held), beside curl fetching the same address with
// the body discarded (the limit). Wall time, since curl runs as a process of its own; the aim is a
// time within 1.5 times curl's.
//
// Then an automation client's picture request (DATARequest: the request text checked, the layout
// loaded and prepared, a PNG of its page drawn) beside drawing the same PNG of the layout already
// prepared (GetImageData, the limit); the aim is 1.2 times the limit.
#include "BorlexBenchGraphicsApp.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "foundation/net/TBorlexHTTP.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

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
constexpr double PictureAim = 1.2;
constexpr int PictureRounds = 15;
constexpr int Rounds = 5;
constexpr qsizetype Size = qsizetype{50} * 1024 * 1024;

double Seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A layout of 40 boxes on an A4 page.
std::unique_ptr<TWClass_Graphic> BoxLayout()
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    layout->Page()->GetPageParams()->SetPageSizeX(2100);
    layout->Page()->GetPageParams()->SetPageSizeY(2970);
    for (int i = 0; i < 40; ++i) {
        auto* box = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        box->SetElementPosition(100 + (i % 5) * 380, 100 + (i / 5) * 350, 300, 250);
        box->SetExtention();
    }
    return layout;
}

int PictureRequest(const QString& folder)
{
    const QString file = folder + u"/B.WLO"_s;
    BoxLayout()->SaveToFile(file);
    const QString request = u"[Params]\r\nEXECUTE=ProducePortalImage\r\nLAYOUT="_s + file +
                            u"\r\n[Image]\r\nImageType=11\r\nResolution=1000\r\n"_s;
    auto prepared = TW_Borlex::CreateRoot<TWClass_Graphic>();
    prepared->LoadFromFileExt(file, nullptr);
    std::vector<double> ours;
    std::vector<double> limit;
    qsizetype oursSize = 0;
    qsizetype limitSize = 0;
    BorlexBenchInterleave(
        PictureRounds,
        [&] {
            ours.push_back(Seconds([&] { oursSize = Borlex_COM_Bridge::DATARequest(request).Bytes.size(); }));
        },
        [&] {
            limit.push_back(
                Seconds([&] { limitSize = prepared->GetImageData(QString(), 11, 1000, 70, 1).size(); }));
        });
    if (oursSize == 0 || limitSize == 0) {
        std::fprintf(stderr, "bench_automation: no picture (%s)\n",
                     Borlex_COM_Bridge::ExceptionMsg().toLocal8Bit().constData());
        return 1;
    }
    const double o = BorlexBenchMedian(ours);
    const double l = BorlexBenchMedian(limit);
    std::printf(
        "PNG picture request of a layout  ours %8.4f s  prepared %8.4f s  ratio %.2f  aim <= %.1f  %s\n", o,
        l, o / l, PictureAim, BorlexBenchVerdict(o / l <= PictureAim));
    return 0;
}

} // namespace BenchAutomationDetail

using namespace BenchAutomationDetail;

int main(int argc, char** argv)
{
    TBorlexBenchGraphicsApp application(argc, argv);
    QTemporaryDir dir;
    if (PictureRequest(dir.path()) != 0)
        return 1;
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
