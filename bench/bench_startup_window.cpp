// Start-up to the main window (goals: at most 0.3 s of processor time and 45 MiB): the program (built beside
// this benchmark) is started on a program-data folder of its own, on the offscreen platform, until it reports
// its main window open; then it is ended. Its processor time and its peak memory are compared with the limit
// of the same work: a minimal Qt program that opens a main window with a tree view (this benchmark started
// again with --minimal-window).
//
// The splash stays at least a fixed time; waiting costs almost no processor time, so the processor
// time counts what the start-up does. The first start installs the system library and is not
// counted. Program and limit alternate; medians count.
//
//   bench_startup_window [runs]
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchStartupWindowDetail {

// The line each side prints once its main window is open.
constexpr char ReadyLine[] = "The main window is open.";

struct TRun
{
    double CpuSeconds = 0;
    double PeakMiB = 0;
    bool Ok = false;
};

// Starts the program with the arguments and the environment, waits for the ready line, ends it and
// takes its processor time and peak memory.
TRun RunUntilReady(const std::string& program, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment)
{
    TRun run;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::dup2(pipeFds[1], STDERR_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (const std::string& setting : environment)
            ::putenv(const_cast<char*>(setting.c_str()));
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string output;
    char buffer[4096];
    bool ready = false;
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, size_t(n));
        if (output.find(ReadyLine) != std::string::npos) {
            ready = true;
            break;
        }
    }
    ::kill(pid, SIGTERM);
    // The rest of the output is drained so that the program never blocks on a full pipe.
    while (::read(pipeFds[0], buffer, sizeof buffer) > 0) {
    }
    ::close(pipeFds[0]);
    int status = 0;
    struct rusage usage
    {
    };
    ::wait4(pid, &status, 0, &usage);
    run.CpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.PeakMiB = double(usage.ru_maxrss) / 1024.0;
    run.Ok = ready;
    if (!ready)
        std::fprintf(stderr, "%s did not open its main window:\n%s\n", program.c_str(), output.c_str());
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The limit: a main window with a tree view of a few nodes.
int MinimalWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* model = new QStandardItemModel(&window);
    for (const QString& name : {u"Databases"_s, u"System"_s}) {
        auto* item = new QStandardItem(name);
        item->appendRow(new QStandardItem(u"Borlex"_s));
        model->appendRow(item);
    }
    auto* tree = new QTreeView(&window);
    tree->setModel(model);
    window.setCentralWidget(tree);
    window.resize(1000, 700);
    window.show();
    QTimer::singleShot(0, &app, [] { QTextStream(stdout) << ReadyLine << Qt::endl; });
    return app.exec();
}

} // namespace BenchStartupWindowDetail

int main(int argc, char** argv)
{
    using namespace BenchStartupWindowDetail;
    if (argc > 1 && std::string(argv[1]) == "--minimal-window")
        return MinimalWindow(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir home;
    const std::string folder = home.path().toStdString();
    ::mkdir((folder + "/runtime").c_str(), 0700);
    const std::vector<std::string> environment = {
        "HOME=" + folder,
        "XDG_CONFIG_HOME=" + folder + "/config",
        "XDG_DATA_HOME=" + folder + "/data",
        "XDG_CACHE_HOME=" + folder + "/cache",
        "XDG_RUNTIME_DIR=" + folder + "/runtime",
        "QT_QPA_PLATFORM=offscreen",
    };
    const std::string program = BORLEX_PROGRAM_PATH;
    const std::vector<std::string> programArguments = {"-af" + folder + "/programdata"};
    // The first start installs the system library and makes the default database.
    if (!RunUntilReady(program, programArguments, environment).Ok)
        return 1;
    std::vector<double> cpu[2];
    std::vector<double> memory[2];
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            const int side = (i + k) % 2;
            const TRun run = side == 0 ? RunUntilReady(program, programArguments, environment)
                                       : RunUntilReady(argv[0], {"--minimal-window"}, environment);
            if (!run.Ok)
                return 1;
            cpu[side].push_back(run.CpuSeconds);
            memory[side].push_back(run.PeakMiB);
        }
    }
    const double cpuOurs = Median(cpu[0]);
    const double cpuLimit = Median(cpu[1]);
    const double memoryOurs = Median(memory[0]);
    const double memoryLimit = Median(memory[1]);
    std::printf("start-up to the main window, medians of %d runs (offscreen)\n", runs);
    std::printf(
        "processor time  ours %.3f s   limit %.3f s   beyond the limit %.3f s   goal <= 0.300 s  %s\n",
        cpuOurs, cpuLimit, cpuOurs - cpuLimit, cpuOurs - cpuLimit <= 0.3 ? "met" : "NOT MET");
    std::printf(
        "peak memory     ours %.1f MiB   limit %.1f MiB   beyond the limit %.1f MiB   goal <= 45 MiB  %s\n",
        memoryOurs, memoryLimit, memoryOurs - memoryLimit, memoryOurs <= 45 ? "met" : "NOT MET");
    return 0;
}
