// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "location/calc/StoredValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace verdeval {

class DriveMap;

// The eight monthly series tables of the climate database.
enum class SeriesTable { TempMed, Pp, TempMaxMedia, TempMinMedia, HeEfectiva, HumRel, PreAtm, VelViento };

// The series tables in the order a locality load reads them.
const std::array<SeriesTable, 8> &seriesLoadOrder();
// The table name in the file ("TempMed") and the code of the series it holds ("T").
QString seriesTableName(SeriesTable table);
QString seriesCode(SeriesTable table);

// The metadata of a locality as the database holds it (see StoredValue for how a value is
// read). A locality the database does not have gives found = false and missing values.
struct LocalityRecord
{
    bool found = false;
    QString name;         // Nomloc
    StoredValue latDeg;   // LatGra
    StoredValue latMin;   // latmin
    QString hemisphere = QStringLiteral("S"); // the database holds southern localities only
    StoredValue lonDeg;   // LongGra
    StoredValue lonMin;   // longmin
    StoredValue altitude; // altitud
};

// Read-only access to the climate database file Quenora.mdb (an SQLite file): the provinces,
// the localities of a province, and one locality's metadata and monthly series. Each query is
// a separate call, so that the caller can show progress between them. Province and locality
// names are compared without regard to case (ASCII letters) and are always passed to the
// database as values: quotes, "%" or "_" in a typed name are just characters of the name.
// Every failure is thrown as CalcError with a message that names the file; a file that another
// program holds locked is reported as such, with what to do in the error's detail.
class ClimateDatabase
{
public:
    ClimateDatabase();
    ~ClimateDatabase();
    ClimateDatabase(const ClimateDatabase &) = delete;
    ClimateDatabase &operator=(const ClimateDatabase &) = delete;

    // Opens the first of the paths that can be used, read-only, and checks that it holds the
    // tables and columns the program reads. A path that exists but cannot be used (a folder, a
    // link that leads nowhere, an empty, unreadable, locked or damaged file) is passed over
    // for the next one, and said so in passedOver(); when none can be used, the error of the
    // first that exists is raised. Closes any database open before.
    void open(const QStringList &candidatePaths);
    // The same for the database of a drive ("C" to "G").
    void openDrive(const DriveMap &drives, const QString &drive);
    void close();
    bool isOpen() const;
    // The file open, as the user would write it; empty when closed.
    QString filePath() const;
    // Why each path tried before the file open was passed over, one message per path (with
    // its full stop); empty when the first path that exists was opened.
    QStringList passedOver() const;

    // Nombre of every row of Provincia, in table order.
    QStringList provinces() const;
    // Nomloc of the localities of a province, in table order.
    QStringList localities(const QString &province) const;
    // The first row of LocPorProv for the province and locality, values as stored.
    LocalityRecord queryLocality(const QString &province, const QString &locality) const;
    // Columns "1" to "12" (January to December) of the first row of the table for the
    // province and locality, values as stored; twelve missing values when the table has no
    // such row.
    QList<StoredValue> querySeries(SeriesTable table, const QString &province, const QString &locality) const;

    // One locality as a run over the whole file reads it: the province as provinces() names
    // it, the locality as localities() names it, and what queryLocality() and querySeries()
    // (by table, in seriesLoadOrder()) would give for the two.
    struct LocalityRows
    {
        QString province;
        QString locality;
        LocalityRecord record;
        std::array<QList<StoredValue>, 8> series;
    };
    // Reads the localities of every province in the order provinces() and localities() list
    // them, skipping the first `first` and stopping after `count` (all when negative), each
    // handed to `visit` as soon as its row is read; `visit` returns false to stop. The nine
    // tables are read once, in one ordered query, so memory does not grow with the file.
    // Returns false without reading when a table has no row order to read it by (a view or a
    // table without row ids): the caller then asks locality by locality.
    bool streamLocalities(const std::function<bool(const LocalityRows &)> &visit, qint64 first = 0,
                          qint64 count = -1) const;
    // How many localities streamLocalities() reads in all; -1 where it cannot read them.
    qint64 streamedLocalityCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace verdeval
