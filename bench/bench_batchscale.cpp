// SPDX-License-Identifier: GPL-3.0-or-later
// verdeval-batch over a large climate database, read from the file as the command line reads
// it and the table written to a device that keeps nothing:
//   - every module over 100,000 station-months (8,334 localities of twelve months), one
//     thread: goal under 200 ms each, peak memory under 50 MB;
//   - the same with two threads;
//   - the evapotranspiration (all four methods) over 10^3 .. 10^6 station-months: the time
//     should grow linearly.
// The database is built here from the sample database's stations that have all eight series,
// repeated under numbered names ("Junín 17"): the figures are the stations' own.
//   build/bench/bench_batchscale [sample Quenora.mdb]
// or, to time the command line itself on such a file, only writes the database:
//   build/bench/bench_batchscale --database OUT.mdb STATION-MONTHS [sample Quenora.mdb]
#include "BenchSupport.h"
#include "batch/BatchRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <cstdio>

using namespace verdeval;
using namespace verdeval::batch;
using namespace verdeval::bench;

namespace {

// Takes the table and keeps only its length.
class NullDevice : public QIODevice
{
public:
    NullDevice() { open(QIODevice::WriteOnly); }
    qint64 written = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        written += len;
        return len;
    }
};

const char *const seriesTables[] = {"TempMed", "Pp", "TempMaxMedia", "TempMinMedia",
                                    "HeEfectiva", "HumRel", "PreAtm", "VelViento"};

void run(QSqlQuery &q, const QString &sql)
{
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

// A database of `localities` localities: the complete stations of the sample database over
// and over, each copy's names numbered, every table indexed as the sample's.
void buildDatabase(const QString &sample, const QString &path, qint64 localities)
{
    QFile::remove(path);
    const QString connection = QStringLiteral("bench-scale");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        QSqlQuery q(db);
        run(q, QStringLiteral("ATTACH DATABASE '%1' AS sample").arg(QString(sample).replace("'", "''")));
        run(q, "CREATE TABLE Provincia AS SELECT * FROM sample.Provincia ORDER BY rowid");
        QString complete = "SELECT l.rowid AS id FROM sample.LocPorProv l WHERE 1";
        for (const char *t : seriesTables)
            complete += QStringLiteral(" AND EXISTS (SELECT 1 FROM sample.%1 s WHERE s.nomprov = l.nomprov AND "
                                       "s.nomloc = l.Nomloc)")
                            .arg(t);
        run(q, "CREATE TEMP TABLE complete AS " + complete);
        run(q, "SELECT count(*) FROM complete");
        q.next();
        const qint64 stations = q.value(0).toLongLong();
        run(q, "CREATE TABLE LocPorProv AS SELECT * FROM sample.LocPorProv LIMIT 0");
        for (const char *t : seriesTables)
            run(q, QStringLiteral("CREATE TABLE %1 AS SELECT * FROM sample.%1 LIMIT 0").arg(t));
        db.transaction();
        for (qint64 copy = 0; copy * stations < localities; ++copy) {
            const qint64 take = std::min(stations, localities - copy * stations);
            const QString chosen = QStringLiteral("(SELECT id FROM complete ORDER BY id LIMIT %1)").arg(take);
            const QString name = QStringLiteral("Nomloc || ' %1'").arg(copy + 1);
            run(q, QStringLiteral("INSERT INTO LocPorProv SELECT nomprov, %1, LatGra, latmin, LongGra, longmin, altitud "
                                  "FROM sample.LocPorProv WHERE rowid IN %2 ORDER BY rowid")
                       .arg(name, chosen));
            QString months;
            for (int m = 1; m <= 12; ++m)
                months += QStringLiteral(", s.\"%1\"").arg(m);
            for (const char *t : seriesTables)
                run(q, QStringLiteral("INSERT INTO %1 SELECT s.nomprov, s.nomloc || ' %2'%3 FROM sample.%1 s JOIN "
                                      "sample.LocPorProv l ON s.nomprov = l.nomprov AND s.nomloc = l.Nomloc WHERE "
                                      "l.rowid IN %4 ORDER BY s.rowid")
                           .arg(t)
                           .arg(copy + 1)
                           .arg(months, chosen));
        }
        db.commit();
        run(q, "CREATE INDEX LocPorProv_place ON LocPorProv (nomprov COLLATE NOCASE, Nomloc COLLATE NOCASE)");
        for (const char *t : seriesTables)
            run(q, QStringLiteral("CREATE INDEX %1_place ON %1 (nomprov COLLATE NOCASE, nomloc COLLATE NOCASE)").arg(t));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// The process's peak resident memory in MB since the last reset.
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Measure {
    double ms;    // wall time, best run
    double cpuMs; // processor time of the process (all threads), best run
    double mb;    // peak resident memory of the runs
};

// The best of `runs` runs of the module over the file, and the peak memory of the runs. The
// processor time tells what the run costs where other programs share the processors.
Measure measure(const BatchModule &module, const QString &path, int threads, int runs)
{
    Options options;
    options.threshold = QStringLiteral("12");
    options.anemometerHeight = QStringLiteral("10");
    options.albedo = QStringLiteral("23");
    RunScope scope;
    scope.threads = threads;
    double best = 1e300;
    double bestCpu = 1e300;
    resetPeak();
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpu = std::clock();
        NullDevice out;
        const std::unique_ptr<PlaceSource> source = databaseSource(path);
        if (!writeTable(out, module, *source, options, {}, scope) || out.written == 0)
            std::exit(1);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        bestCpu = std::min(bestCpu, double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC);
    }
    return {best, bestCpu, peakMb()};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == QLatin1String("--database") && args.size() >= 4) {
        buildDatabase(args.value(4, QStringLiteral(VERDEVAL_SAMPLE_DB)), args.at(2), (args.at(3).toLongLong() + 11) / 12);
        return 0;
    }
    const QString sample = args.value(1, QStringLiteral(VERDEVAL_SAMPLE_DB));
    QTemporaryDir dir;
    auto database = [&](qint64 stationMonths) {
        const QString path = dir.filePath(QStringLiteral("scale%1.mdb").arg(stationMonths));
        if (!QFile::exists(path))
            buildDatabase(sample, path, (stationMonths + 11) / 12);
        return path;
    };

    const QString path = database(100000);
    std::printf("100,000 station-months (8,334 localities), best of 5 runs:\n");
    std::printf("  %-14s %28s %19s   %s\n", "", "1 thread: wall (cpu)", "peak memory", "2 threads: wall (cpu)");
    for (const auto &module : allModules()) {
        const Measure one = measure(*module, path, 1, 5);
        const Measure two = measure(*module, path, 2, 5);
        std::printf("  %-14s %8.1f ms (%6.1f ms) %6.1f MB  %-4s | %8.1f ms (%6.1f ms) %6.1f MB\n", qPrintable(module->id()),
                    one.ms, one.cpuMs, one.mb, one.ms < 200 && one.mb < 50 ? "ok" : "OVER", two.ms, two.cpuMs, two.mb);
    }
    std::printf("  (goals with one thread: under 200 ms and under 50 MB)\n");

    const std::unique_ptr<BatchModule> etp = moduleById(QStringLiteral("etp"));
    std::printf("Evapotranspiration, one thread, by size (best of 3):\n");
    for (const qint64 stationMonths : {1000LL, 10000LL, 100000LL, 1000000LL}) {
        const QString scaled = database(stationMonths);
        const Measure m = measure(*etp, scaled, 1, 3);
        const double perMonth = m.cpuMs * 1000.0 / double(stationMonths);
        std::printf("  %8lld station-months %10.1f ms (cpu %10.1f ms, %5.2f us per station-month) %6.1f MB\n",
                    stationMonths, m.ms, m.cpuMs, perMonth, m.mb);
        QFile::remove(scaled);
    }
    return 0;
}
