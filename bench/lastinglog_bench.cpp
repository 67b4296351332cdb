// What the lasting serial log adds to a Read Config: the CPU time of the lines a Read makes
// (three setup requests, the acknowledgement, the display request and its eighteen lines),
// recorded by the serial log alone and with the lasting log appending them to its file.
// Compare the figure with a whole Read's CPU (ve715_bench_procedures log): under 5 %.
#include "bench/BenchEnvironment.h"
#include "link/LastingLog.h"
#include "link/SerialLog.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

double cpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The lines of one Read, with the event loop passing between them as on the wire.
void recordOneRead(ve715::SerialLog &log, ve715::LastingLog *lasting)
{
    using ve715::LinkDirection;
    if (lasting)
        lasting->beginProcedure(
            QStringLiteral("Read Config"), QStringLiteral("COM1"), QStringLiteral("/dev/pts/3"));
    for (int attempt = 0; attempt < 3; ++attempt) {
        log.record(LinkDirection::Sent, "@SETUP");
        QCoreApplication::processEvents();
    }
    log.record(LinkDirection::Received, "SETUP OK\r\n");
    log.record(LinkDirection::Sent, "@DISP");
    for (int line = 0; line < 18; ++line) {
        log.record(LinkDirection::Received, "07:VE715 status text\r\n");
        QCoreApplication::processEvents();
    }
}

double msPerRead(bool withLastingLog, const QString &path)
{
    constexpr int Reads = 200;
    ve715::SerialLog log;
    std::unique_ptr<ve715::LastingLog> lasting;
    if (withLastingLog)
        lasting = std::make_unique<ve715::LastingLog>(log, path);
    const double start = cpuMs();
    for (int read = 0; read < Reads; ++read)
        recordOneRead(log, lasting.get());
    QCoreApplication::processEvents();
    return (cpuMs() - start) / Reads;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchEnvironment environment;
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("serial.log"));
    for (int run = 0; run < 5; ++run) {
        const double alone = msPerRead(false, path);
        const double lasting = msPerRead(true, path);
        std::printf("per Read: serial log %.3f ms CPU, with the lasting log %.3f ms: +%.3f ms\n",
            alone, lasting, lasting - alone);
    }
    return 0;
}
