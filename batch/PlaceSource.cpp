// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/PlaceSource.h"

#include "location/ClimateDatabase.h"
#include "location/LocalityLoad.h"
#include "location/calc/Catalogue.h"
#include "platform/core/Errors.h"
#include "platform/core/Messages.h"

#include <QHash>

#include <algorithm>

namespace verdeval::batch {

namespace {

// The places first .. first + count - 1 of `total` (to the end when count is negative).
qint64 lastOf(qint64 first, qint64 count, qint64 total)
{
    return count < 0 ? total : std::min(total, first + count);
}

class CatalogueSource : public PlaceSource
{
public:
    qint64 size() override { return catalogueSize(); }
    void read(qint64 first, qint64 count, const std::function<bool(SourcePlace &&)> &take) override
    {
        // The province of each record: the list that offers it (or the entry that leads to it).
        QHash<QString, QString> provinceOf;
        for (const QString &province : catalogueProvinces())
            for (const QString &station : stationsOfProvince(province))
                if (const CatalogueRecord *r = findStation(station); r && !provinceOf.contains(r->key))
                    provinceOf.insert(r->key, province);
        const qint64 last = lastOf(first, count, catalogueSize());
        for (qint64 i = std::max<qint64>(first, 0); i < last; ++i) {
            const CatalogueRecord &r = catalogueRecord(int(i));
            // A record that no list offers carries the province the station lies in.
            if (!take({provinceOf.value(r.key, r.province), r.shownName, placeFromCatalogue(r), {}, {}, {}, {}}))
                return;
        }
    }
};

class DatabaseSource : public PlaceSource
{
public:
    explicit DatabaseSource(const QString &path) { m_db.open({path}); }

    qint64 size() override
    {
        const qint64 streamed = m_db.streamedLocalityCount();
        if (streamed >= 0)
            return streamed;
        qint64 n = 0;
        for (const QString &province : m_db.provinces())
            n += m_db.localities(province).size();
        return n;
    }

    void read(qint64 first, qint64 count, const std::function<bool(SourcePlace &&)> &take) override
    {
        const QString file = m_db.filePath();
        const bool streamed = m_db.streamLocalities(
            [&](const ClimateDatabase::LocalityRows &rows) {
                // The rows as read; the checks and the series rule are left to the thread that
                // computes the place.
                SourcePlace p{rows.province, rows.locality, TDatosLocalidad(), {}, {}, {}, {}};
                p.finishLoad = [file, rows](SourcePlace &place) {
                    place = load(rows.province, rows.locality, [&](TDatosLocalidad &loaded) {
                        return placeFromRows(file, rows.province, rows.record, rows.series, loaded);
                    });
                };
                return take(std::move(p));
            },
            first, count);
        if (streamed)
            return;
        // A file whose tables cannot be read in one ordered pass is asked locality by locality.
        const qint64 last = count < 0 ? -1 : first + count;
        qint64 index = 0;
        for (const QString &province : m_db.provinces()) {
            for (const QString &locality : m_db.localities(province)) {
                const qint64 i = index++;
                if (i < first)
                    continue;
                if (last >= 0 && i >= last)
                    return;
                if (!take(load(province, locality, [&](TDatosLocalidad &place) {
                        return loadLocality(m_db, province, locality, place);
                    })))
                    return;
            }
        }
    }

private:
    // A locality as the index loads it: the place with the notices of the series taken as
    // missing, or the message of a load that failed.
    template <class Load>
    static SourcePlace load(const QString &province, const QString &locality, Load loadInto)
    {
        SourcePlace p{province, locality, TDatosLocalidad(), {}, {}, {}, {}};
        try {
            p.loadNotice = loadInto(p.place).join(QLatin1Char(' '));
        } catch (const CalcError &e) {
            p.loadError = msg::standardErrorText(e.message());
            p.loadDetail = e.detail();
        }
        return p;
    }

    ClimateDatabase m_db;
};

class ListSource : public PlaceSource
{
public:
    explicit ListSource(QList<SourcePlace> places) : m_places(std::move(places)) {}
    qint64 size() override { return m_places.size(); }
    void read(qint64 first, qint64 count, const std::function<bool(SourcePlace &&)> &take) override
    {
        const qint64 last = lastOf(first, count, m_places.size());
        for (qint64 i = std::max<qint64>(first, 0); i < last; ++i)
            if (!take(SourcePlace(m_places.at(i))))
                return;
    }

private:
    QList<SourcePlace> m_places;
};

} // namespace

std::unique_ptr<PlaceSource> catalogueSource()
{
    return std::make_unique<CatalogueSource>();
}

std::unique_ptr<PlaceSource> databaseSource(const QString &path)
{
    return std::make_unique<DatabaseSource>(path);
}

std::unique_ptr<PlaceSource> listSource(QList<SourcePlace> places)
{
    return std::make_unique<ListSource>(std::move(places));
}

QList<SourcePlace> allPlaces(PlaceSource &source)
{
    QList<SourcePlace> out;
    source.read(0, -1, [&](SourcePlace &&p) {
        p.finish();
        out.append(std::move(p));
        return true;
    });
    return out;
}

QList<SourcePlace> cataloguePlaces()
{
    return allPlaces(*catalogueSource());
}

QList<SourcePlace> databasePlaces(const QString &path)
{
    return allPlaces(*databaseSource(path));
}

} // namespace verdeval::batch
