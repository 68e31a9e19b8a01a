// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/LocalityLoad.h"

#include "location/ClimateDatabase.h"
#include "location/calc/SeriesRule.h"
#include "platform/core/Campos.h"
#include "platform/core/Errors.h"
#include "platform/core/Months.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace verdeval {

namespace {

// The coordinates and the altitude a locality may have: the database holds places of the
// southern and western quarter of the globe by their magnitudes, on land.
struct CoordinateRule {
    // Pointer to the member of LocalityRecord that this rule checks; `meta.*rule.field` reads it,
    // so a single loop covers all five fields.
    StoredValue LocalityRecord::*field;
    // Column name in LocPorProv, quoted in the error message so the database can be corrected.
    const char *column;
    // Spanish phrase for the field. It is used lowercase inside the message and with its first
    // letter raised at the start of the detail.
    const char *what;
    double lowest;
    double highest;
};
// The rules are checked in this order, and the first field that fails is the only one reported.
// For example, a bad latitude in minutes hides a bad altitude.
constexpr CoordinateRule coordinateRules[] = {
    {&LocalityRecord::latDeg, "LatGra", "la latitud en grados", 0, 90},
    {&LocalityRecord::latMin, "latmin", "la latitud en minutos", 0, 60},
    {&LocalityRecord::lonDeg, "LongGra", "la longitud en grados", 0, 180},
    {&LocalityRecord::lonMin, "longmin", "la longitud en minutos", 0, 60},
    {&LocalityRecord::altitude, "altitud", "la altitud en metros", -500, 9000},
};

// Only a non-binary value whose trimmed text is empty counts as blank. Bytes never count as blank,
// so they are always checked.
bool isBlank(const StoredValue &v)
{
    return !v.binary && v.text.trimmed().isEmpty();
}

void checkCoordinates(const QString &databasePath, const QString &province, const LocalityRecord &meta)
{
    for (const CoordinateRule &rule : coordinateRules) {
        const StoredValue &v = meta.*rule.field;
        if (isBlank(v))
            continue;
        // A text or binary value is not a number, so it skips the range test and falls through to
        // the error.
        if (v.isNumber()) {
            const double x = strToFloat(v.text);
            if (x >= rule.lowest && x <= rule.highest)
                continue;
        }
        // The message is built from this lowercase copy before the first letter is raised below,
        // so the two sentences differ only in that letter.
        QString what = QString::fromUtf8(rule.what);
        const QString message = QStringLiteral("La localidad %1 (%2) no se cargó: %3 (%4 en LocPorProv) es %5")
                                    .arg(textoCitado(meta.name), textoCitado(province), what,
                                         QLatin1String(rule.column), quotedValue(v));
        // Every `what` literal in coordinateRules is non-empty, so index 0 always exists.
        what[0] = what.at(0).toUpper();
        throw CalcError(message).withDetail(
            QStringLiteral("%1 debe ser un número de %2 a %3. Corrija la base de datos climática %4.")
                .arg(what, floatToStr(rule.lowest), floatToStr(rule.highest), databasePath));
    }
}

// `month` is 1-based (1 = January) and indexes the month names at month - 1. A binary value is
// quoted as is. A non-empty text is called non-numeric. Anything else reads "no tiene valor".
QString missingSeriesNotice(SeriesTable table, const QString &locality, const QString &province,
                            const StoredValue &value, int month)
{
    const QString held = value.binary || !value.shownText().isEmpty()
                             ? QStringLiteral("tiene %1 en %2")
                                   .arg(value.binary ? quotedValue(value)
                                                     : QStringLiteral("un valor no numérico (%1)").arg(quotedValue(value)),
                                        monthNamesJanDec.at(month - 1))
                             : QStringLiteral("no tiene valor en %1").arg(monthNamesJanDec.at(month - 1));
    return QStringLiteral("La serie %1 de %2 (%3) %4: se la trata como faltante.")
        .arg(seriesTableName(table), textoCitado(locality), textoCitado(province), held);
}

} // namespace

// Nothing is written to `place` until every query and check has succeeded. A thrown error leaves
// the caller's record as it was.
QStringList loadLocality(const ClimateDatabase &db, const QString &province, const QString &locality,
                         TDatosLocalidad &place, const std::function<void()> &step)
{
    // `step` may be empty; then the stages are simply not reported.
    auto advance = [&] {
        if (step)
            step();
    };
    // A failing query throws here, before any series is read or anything is written.
    const LocalityRecord meta = db.queryLocality(province, locality);
    // Two waiting-window stages are counted after the locality query.
    advance();
    advance();

    // read[i] holds the rows of seriesLoadOrder()[i]. placeFromRows finds each table by the same
    // position, so the two orders must stay the same.
    std::array<QList<StoredValue>, 8> read; // in the order of seriesLoadOrder()
    for (std::size_t i = 0; i < seriesLoadOrder().size(); ++i) {
        const SeriesTable table = seriesLoadOrder()[i];
        read[i] = db.querySeries(table, province, locality);
        // The humidity and wind reads are fetched without a stage of their own in the waiting
        // window.
        if (table != SeriesTable::HumRel && table != SeriesTable::VelViento)
            advance();
    }

    // Filled separately and moved into `place` only at the end, so a CalcError from the coordinate
    // check leaves `place` untouched.
    TDatosLocalidad loaded;
    const QStringList notices = placeFromRows(db.filePath(), province, meta, read, loaded);
    // The stages of the waiting window after the reading.
    advance();
    advance();
    advance();
    place = std::move(loaded);
    return notices;
}

// Two paths. Twelve stored numbers are formatted directly. Otherwise the shown texts go through
// firstUnusableMonth and then the series rule.
QStringList seriesFromStored(const QList<StoredValue> &read, int &unusable)
{
    unusable = 0;
    // Twelve empty texts. This is also what is returned when a month is unusable.
    QStringList texts(12, QString());
    // Twelve numbers read as numbers: the series rule straight on them (their texts would
    // convert back to the same numbers).
    if (read.size() == 12 && std::all_of(read.begin(), read.end(), [](const StoredValue &v) { return v.number; })) {
        for (int m = 0; m < 12; ++m)
            texts[m] = floatToStrF(*read.at(m).number, 1);
        return texts;
    }
    // Works on a copy, so the caller's rows keep their original text. Each value's text is
    // replaced by what it shows.
    QList<StoredValue> values = read;
    for (StoredValue &v : values)
        v.text = v.shownText();
    // Deliberate assignment: firstUnusableMonth gives the 1-based month that blocks the series, or
    // 0. Any non-zero month returns the empty texts and leaves that month in `unusable`.
    if ((unusable = firstUnusableMonth(values)))
        return texts;
    // The size bound keeps a short list from being read past its end. Months it lacks stay empty.
    for (int m = 0; m < 12 && m < values.size(); ++m)
        texts[m] = values.at(m).text;
    // Rewrites the twelve texts in place by the rule in SeriesRule.h.
    applySeriesRule(texts);
    return texts;
}

// The coordinates are checked before anything is built. A throw here therefore leaves `place`
// unchanged, and no notices are produced.
QStringList placeFromRows(const QString &databasePath, const QString &province, const LocalityRecord &meta,
                          const std::array<QList<StoredValue>, 8> &read, TDatosLocalidad &place)
{
    checkCoordinates(databasePath, province, meta);

    // Everything is read and checked: from here on nothing fails, and the place is written
    // whole.
    TDatosLocalidad loaded;
    loaded.EEstacion = meta.name;
    loaded.EGrados = meta.latDeg.text;
    // Blank latitude minutes become 0. Any other value is parsed and shown with no decimals, so a
    // blank field yields the text "0".
    loaded.EMinutos = floatToStrF(isBlank(meta.latMin) ? 0.0 : strToFloat(meta.latMin.text), 0);
    // The hemisphere is always "S". The stored coordinates are only magnitudes, checked from 0
    // upward.
    loaded.EHemisferio = QStringLiteral("S");
    // Longitude and altitude are copied as stored text, unlike the latitude minutes, so a blank
    // one stays empty.
    loaded.EGradosL = meta.lonDeg.text;
    loaded.EMinutosL = meta.lonMin.text;
    loaded.EAltitud = meta.altitude.text;

    QStringList notices;
    // Finds the table's position in seriesLoadOrder() by linear search. It then fills the series,
    // or leaves it as twelve empty texts and adds one notice.
    auto write = [&](MonthlyTexts &series, SeriesTable table) {
        std::size_t index = 0;
        while (seriesLoadOrder()[index] != table)
            ++index;
        int bad = 0;
        series.assign(seriesFromStored(read[index], bad));
        // `bad` is 1-based, so the offending value is at bad - 1. Example: bad = 3 takes
        // read[index].at(2) and names March.
        if (bad)
            notices << missingSeriesNotice(table, meta.name, province, read[index].at(bad - 1), bad);
    };
    // Notices in the order the file's tables are read.
    write(loaded.T, SeriesTable::TempMed);
    write(loaded.PP, SeriesTable::Pp);
    write(loaded.TMa, SeriesTable::TempMaxMedia);
    write(loaded.TMi, SeriesTable::TempMinMedia);
    write(loaded.HE, SeriesTable::HeEfectiva);
    write(loaded.HR, SeriesTable::HumRel);
    write(loaded.PA, SeriesTable::PreAtm);
    write(loaded.VV, SeriesTable::VelViento);

    // Reached only when every check has passed; the place is replaced as a whole.
    place = std::move(loaded);
    return notices;
}

} // namespace verdeval
