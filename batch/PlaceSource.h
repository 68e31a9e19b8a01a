// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "location/calc/TDatosLocalidad.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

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
    // Where the source leaves the last of the loading to whoever computes the place (so that
    // threads share it): fills the fields above from what was read. Empty once done.
    std::function<void(SourcePlace &)> finishLoad;

    void finish()
    {
        if (finishLoad)
            std::exchange(finishLoad, {})(*this);
    }
};

// The places of a source, read one after another in the source's order, so that a run over a
// large source holds only the places it is working on.
class PlaceSource
{
public:
    virtual ~PlaceSource() = default;
    // How many places the source holds.
    virtual qint64 size() = 0;
    // Hands the places first .. first + count - 1 (to the end when count is negative) to
    // `take`, in order, each as soon as it is read; stops early when `take` returns false.
    // A place may come with its loading still to finish (SourcePlace::finish()).
    // A source that cannot be read raises CalcError.
    virtual void read(qint64 first, qint64 count, const std::function<bool(SourcePlace &&)> &take) = 0;
};

// The built-in catalogue, in catalogue order; each record with the province list that offers
// it (for the records that no list offers, the province the station lies in).
std::unique_ptr<PlaceSource> catalogueSource();

// A climate database file: every locality of every province, in table order, read in one
// pass. Opening raises CalcError for a file that cannot be read; a locality that fails to
// load is kept with its error, one whose series the load took as missing with the notice that
// says so.
std::unique_ptr<PlaceSource> databaseSource(const QString &path);

// Places already in memory, in their order.
std::unique_ptr<PlaceSource> listSource(QList<SourcePlace> places);

// Every place of a source, in memory: for small sources and for tests.
QList<SourcePlace> allPlaces(PlaceSource &source);
QList<SourcePlace> cataloguePlaces();
QList<SourcePlace> databasePlaces(const QString &path);

} // namespace verdeval::batch
