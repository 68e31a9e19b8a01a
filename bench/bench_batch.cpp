// SPDX-License-Identifier: GPL-3.0-or-later
// Times of verdeval-batch, median of several runs:
//   - the whole catalogue (140 places) through every module, the table written to memory
//     (goal: under 100 ms in all);
//   - 10,000 database localities through the water balance, loading included (goal: under 2 s,
//     and under 110 times the 100-locality case).
//   build/bench/bench_batch
#include "BenchSupport.h"
#include "batch/BatchRun.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace verdeval;
using namespace verdeval::batch;
using namespace verdeval::bench;

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Options options;
    options.threshold = QStringLiteral("12");
    options.anemometerHeight = QStringLiteral("10");
    options.albedo = QStringLiteral("23");

    // The catalogue is loaded once, outside the timed part, so the catalogue times measure only
    // the table writing; cataloguePlaces finishes every place's loading before returning.
    const QList<SourcePlace> catalogue = cataloguePlaces();
    double total = 0;
    for (const auto &module : allModules()) {
        // Each of the 9 runs writes to a fresh in-memory buffer, so no run reuses another's bytes.
        const double ms = medianMs(9, [&] {
            QByteArray bytes;
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            // A failed write ends the bench with status 1 rather than reporting a time for a table
            // that was not written.
            if (!writeTable(out, *module, catalogue, options))
                std::exit(1);
        });
        std::printf("  catalogue through %-14s %8.3f ms\n", qPrintable(module->id()), ms);
        total += ms;
    }
    // The sum of the per-module medians is what is held against the 100 ms goal.
    report("Whole catalogue through every module", total, 100);

    QTemporaryDir dir;
    auto throughBalance = [&](int localities, int runs) {
        // Each size gets its own file, named by its locality count.
        const QString path = dir.filePath(QStringLiteral("db%1.mdb").arg(localities));
        if (!generateClimateDb(path, 50, localities)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        const std::unique_ptr<BatchModule> balance = moduleById(QStringLiteral("balance"));
        return medianMs(runs, [&] {
            QByteArray bytes;
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            // The database is read inside the timed run, so loading every locality is counted with
            // the table.
            if (!writeTable(out, *balance, databasePlaces(path), options))
                std::exit(1);
        });
    };
    const double small = throughBalance(100, 9);
    const double large = throughBalance(10000, 3);
    std::printf("%-64s %9.3f ms\n", "100 database localities through the water balance", small);
    report("10,000 database localities through the water balance", large, 2000);
    // 10,000 localities is 100 times the small case, so a goal of 110 allows about a tenth above
    // linear growth.
    std::printf("10,000 localities take %.1f times the 100-locality case (goal < 110)\n", large / small);
    return 0;
}
