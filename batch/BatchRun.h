// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/BatchModule.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace verdeval::batch {

// One place of a source, loaded as the index loads it; a load that failed carries the message
// the index would have shown.
struct SourcePlace {
    QString province;
    QString name;
    TDatosLocalidad place;
    QString loadError;
    QString loadDetail; // the line in Spanish that explains the load error
    QString loadNotice; // the series the load took as missing, and why (the index's notice)
};

// The places of the built-in catalogue, in catalogue order; each with the province list that
// offers it (empty for the records that no list offers).
QList<SourcePlace> cataloguePlaces();

// The places of a climate database file: every locality of every province, in table order.
// An unreadable file raises CalcError; a locality that fails to load is kept with its error,
// one whose series the load took as missing with the notice that says so.
QList<SourcePlace> databasePlaces(const QString &path);

// How the table is written: RFC 4180 with "," and "." decimals by default; for a spreadsheet
// set to Spanish, a byte-order mark (so that it reads UTF-8), ";" between fields and "," as
// the decimal mark of the latitude and of every figure.
struct CsvFormat {
    QChar separator = QLatin1Char(',');
    bool decimalComma = false;
    bool byteOrderMark = false;

    static CsvFormat spreadsheet() { return {QLatin1Char(';'), true, true}; }
};

// The table of one module over the places, as CSV (UTF-8): a header
// `provincia,localidad,latitud,fila,<column headings>,error,detalle`, then one line per place
// and result row. `progress` runs after each place. Returns false as soon as a write fails
// (a full disk, a closed pipe); nothing more is written then.
[[nodiscard]] bool writeTable(QIODevice &out, const BatchModule &module, const QList<SourcePlace> &places,
                              const Options &options, const CsvFormat &format = {},
                              const std::function<void(int done, int total)> &progress = {});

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
