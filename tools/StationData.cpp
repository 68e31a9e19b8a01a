// SPDX-License-Identifier: GPL-3.0-or-later
#include "StationData.h"

#include <QRegularExpression>

#include <cstdio>

namespace verdeval::stationdata {

namespace {

// Joins with a newline, so key Azul and variable PP give "Azul\nPP"; two different pairs collide
// only if a key or variable itself contains a newline.
QString seriesId(const QString &key, const QString &variable)
{
    return key + QLatin1Char('\n') + variable;
}

} // namespace

void fail(const QString &message)
{
    // The message crosses the exception as UTF-8 through toStdString; runTool turns it back with
    // fromStdString.
    throw DataError(message.toStdString());
}

int runTool(const char *tool, const std::function<void()> &work)
{
    // Only DataError is caught and turned into exit status 1; any other exception leaves work()
    // uncaught.
    try {
        work();
    } catch (const DataError &e) {
        // The message is re-encoded to the local 8-bit encoding so that accented file names and
        // values print on the terminal.
        std::fprintf(stderr, "%s: %s\n", tool, QString::fromStdString(e.what()).toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

CsvTable readTable(const QString &path)
{
    CsvTable table;
    QString error;
    // fail throws, so the table is returned only after a successful read.
    if (!table.read(path, &error))
        fail(error);
    return table;
}

int requireColumn(const CsvTable &table, const QString &name)
{
    const int c = table.column(name);
    if (c < 0)
        fail(QStringLiteral("%1 has no column '%2'").arg(table.path(), name));
    return c;
}

bool isNumberText(const QString &text)
{
    // The pattern is compiled once. It accepts "-12.5" and "7" but rejects "+1", ".5", "1.", "1e3"
    // and any surrounding spaces.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

bool isWholeText(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    // Unlike isNumberText, no sign is accepted, so "-36" is not whole.
    return whole.match(text).hasMatch();
}

QVariant wholeValue(const QString &text, const QString &what)
{
    if (text.isEmpty())
        return QVariant();
    bool ok = false;
    // An empty text was already mapped to null above; anything else toInt rejects, including a
    // value beyond the int range, fails with the name given in what.
    const int v = text.toInt(&ok);
    if (!ok)
        fail(QStringLiteral("%1: '%2' is not a whole number").arg(what, text));
    return v;
}

bool Series::complete() const
{
    // A series with no months at all counts as complete, since the loop finds nothing empty.
    for (const QString &m : months)
        if (m.isEmpty())
            return false;
    return true;
}

QVariantList Series::values() const
{
    QVariantList out;
    for (const QString &m : months)
        out << (m.isEmpty() ? QVariant() : QVariant(m.toDouble()));
    return out;
}

const QList<QPair<QString, QString>> &databaseSeriesTables()
{
    // Each pair is a database table name followed by the normals.csv variable code it holds;
    // callers rely on this order.
    static const QList<QPair<QString, QString>> tables = {
        {QStringLiteral("TempMed"), QStringLiteral("T")},        {QStringLiteral("Pp"), QStringLiteral("PP")},
        {QStringLiteral("TempMaxMedia"), QStringLiteral("TMa")}, {QStringLiteral("TempMinMedia"), QStringLiteral("TMi")},
        {QStringLiteral("HeEfectiva"), QStringLiteral("HE")},    {QStringLiteral("HumRel"), QStringLiteral("HR")},
        {QStringLiteral("PreAtm"), QStringLiteral("PA")},        {QStringLiteral("VelViento"), QStringLiteral("VV")},
    };
    return tables;
}

StationData StationData::read(const QString &stationsPath, const QString &normalsPath)
{
    StationData data;
    data.m_stationsPath = stationsPath;
    data.m_normalsPath = normalsPath;

    // Both files are parsed before any column is checked, so a malformed normals file fails even
    // if stations.csv has problems of its own.
    const CsvTable stations = readTable(stationsPath);
    const CsvTable normals = readTable(normalsPath);

    // Columns are looked up by header name, so their order in the files is free; a missing one
    // fails before any row is read.
    const int cKey = requireColumn(stations, QStringLiteral("key"));
    const int cProvince = requireColumn(stations, QStringLiteral("province"));
    const int cLatDeg = requireColumn(stations, QStringLiteral("lat_deg"));
    const int cLatMin = requireColumn(stations, QStringLiteral("lat_min"));
    const int cLonDeg = requireColumn(stations, QStringLiteral("lon_deg"));
    const int cLonMin = requireColumn(stations, QStringLiteral("lon_min"));
    const int cAltitude = requireColumn(stations, QStringLiteral("altitude_m"));
    const int cSource = requireColumn(stations, QStringLiteral("source"));
    const int cListed = requireColumn(stations, QStringLiteral("listed"));
    const int cSourceStation = requireColumn(stations, QStringLiteral("source_station"));
    for (int r = 0; r < stations.rowCount(); ++r) {
        Station s;
        s.key = stations.field(r, cKey);
        s.province = stations.field(r, cProvince);
        s.latDeg = stations.field(r, cLatDeg);
        s.latMin = stations.field(r, cLatMin);
        s.lonDeg = stations.field(r, cLonDeg);
        s.lonMin = stations.field(r, cLonMin);
        s.altitude = stations.field(r, cAltitude);
        s.source = stations.field(r, cSource);
        s.listed = stations.field(r, cListed);
        s.sourceStation = stations.field(r, cSourceStation);
        if (data.m_stationIndex.contains(s.key))
            fail(QStringLiteral("%1: key '%2' appears twice").arg(stationsPath, s.key));
        // The index stores the position the station is about to take, that is the list size before
        // the append.
        data.m_stationIndex.insert(s.key, int(data.m_stations.size()));
        data.m_stations << s;
    }

    const int nKey = requireColumn(normals, QStringLiteral("key"));
    const int nVariable = requireColumn(normals, QStringLiteral("variable"));
    const int nPeriod = requireColumn(normals, QStringLiteral("period"));
    const int nSource = requireColumn(normals, QStringLiteral("source"));
    const int nPreferred = requireColumn(normals, QStringLiteral("preferred"));
    // The month columns are named m1 to m12, January first.
    int nMonth[12];
    for (int m = 0; m < 12; ++m)
        nMonth[m] = requireColumn(normals, QStringLiteral("m%1").arg(m + 1));
    for (int r = 0; r < normals.rowCount(); ++r) {
        // Only rows whose preferred field is exactly "yes" are looked at, with case and spaces
        // significant; all other rows, even with unknown keys, are ignored.
        if (normals.field(r, nPreferred) != QLatin1String("yes"))
            continue;
        const QString key = normals.field(r, nKey);
        const QString variable = normals.field(r, nVariable);
        const QString id = seriesId(key, variable);
        // The duplicate check comes before the key check, so two preferred rows of an unknown key
        // report the duplicate.
        if (data.m_preferred.contains(id))
            fail(QStringLiteral("%1: two preferred %2 series for '%3'").arg(normalsPath, variable, key));
        if (!data.m_stationIndex.contains(key))
            fail(QStringLiteral("%1: key '%2' is not in %3").arg(normalsPath, key, stationsPath));
        Series s;
        for (int m = 0; m < 12; ++m) {
            // Months are trimmed before the number check, so " 12.5 " is stored as "12.5" and a
            // blank cell stays empty, meaning no value.
            const QString v = normals.field(r, nMonth[m]).trimmed();
            if (!v.isEmpty() && !isNumberText(v))
                fail(QStringLiteral("%1: '%2' is not a number (%3, month %4)").arg(normalsPath, v, key).arg(m + 1));
            s.months << v;
        }
        s.provenance = normals.field(r, nSource) + QStringLiteral(", ") + normals.field(r, nPeriod);
        data.m_preferred.insert(id, s);
    }
    return data;
}

const Station *StationData::station(const QString &key) const
{
    const auto it = m_stationIndex.constFind(key);
    // The pointer refers to an element of m_stations and is usable only as long as this
    // StationData lives.
    return it == m_stationIndex.constEnd() ? nullptr : &m_stations.at(*it);
}

const Series *StationData::preferred(const QString &key, const QString &variable) const
{
    const auto it = m_preferred.constFind(seriesId(key, variable));
    // As with station(), the pointer refers into m_preferred, held by this object.
    return it == m_preferred.constEnd() ? nullptr : &*it;
}

} // namespace verdeval::stationdata
