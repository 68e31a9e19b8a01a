// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/BatchModule.h"
#include "batch/PlaceSource.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace verdeval::batch {

// How the table is written: RFC 4180 with "," and "." decimals by default; for a spreadsheet
// set to Spanish, a byte-order mark (so that it reads UTF-8), ";" between fields and "," as
// the decimal mark of the latitude and of every figure.
struct CsvFormat {
    QChar separator = QLatin1Char(',');
    bool decimalComma = false;
    bool byteOrderMark = false;

    static CsvFormat spreadsheet() { return {QLatin1Char(';'), true, true}; }
};

// Which places of the source a run writes, and how many threads compute them.
struct RunScope {
    // The places first .. first + count - 1 of the source (to the end when count is negative).
    qint64 first = 0;
    qint64 count = -1;
    // Whether the table starts with its header (and the byte-order mark): a share of a run
    // split in parts after the first leaves it out, so that the shares put together are the
    // table of the whole run.
    bool header = true;
    // Threads that compute places at once; the lines are written in the source's order.
    int threads = 1;
};

// The table of one module over the places of a source, as CSV (UTF-8): a header
// `provincia,localidad,latitud,fila,<column headings>,error,detalle`, then one line per place
// and result row. Each place is written as soon as it is computed; `progress` runs after each
// place. Returns false as soon as a write fails (a full disk, a closed pipe); nothing more is
// written then. A source that cannot be read raises CalcError.
[[nodiscard]] bool writeTable(QIODevice &out, const BatchModule &module, PlaceSource &source, const Options &options,
                              const CsvFormat &format = {}, const RunScope &scope = {},
                              const std::function<void(qint64 done, qint64 total)> &progress = {});
// The same over places in memory.
[[nodiscard]] bool writeTable(QIODevice &out, const BatchModule &module, const QList<SourcePlace> &places,
                              const Options &options, const CsvFormat &format = {});

// The fields of the lines of one place, without the CSV quoting: for tests.
QList<QStringList> placeLines(const BatchModule &module, const SourcePlace &place, const Options &options);

// Exit statuses of the command line.
enum ExitStatus {
    ExitDone = 0,     // the table is written whole (rows in error included)
    ExitFailure = 1,  // the source cannot be read or the table cannot be written
    ExitUsage = 2,    // bad options
};

// Whether the standard streams are terminals: the progress line goes to a terminal only.
struct Terminals {
    bool err = false;
    bool out = false;
};

// The command line: parses the arguments, runs, and returns the exit status. Messages go to
// `err` in Spanish; the table to the file of --out or to `out`.
int runCommandLine(const QStringList &arguments, QIODevice &out, QIODevice &err, const Terminals &terminals = {});

} // namespace verdeval::batch
