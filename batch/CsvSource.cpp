// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/CsvSource.h"

#include "location/LocalityLoad.h"
#include "platform/core/Errors.h"
#include "platform/core/Months.h"
#include "platform/core/NumberText.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace verdeval::batch {

namespace {

// The series of a place, in the order of the location record, with the code that names their
// columns.
struct SeriesColumns {
    // Short series code that becomes the column prefix, so "PP" gives PP_1 .. PP_12.
    const char *code;
    // Pointer to the member of TDatosLocalidad that receives the twelve months of this series.
    // place() assigns it through `d.*series`.
    MonthlyTexts TDatosLocalidad::*series;
};
// The order of this table fixes the column numbering: series s, month m (0-based) is column
// FirstSeriesColumn + s * 12 + m.
constexpr SeriesColumns seriesColumns[] = {
    {"PP", &TDatosLocalidad::PP},   {"T", &TDatosLocalidad::T},   {"TMa", &TDatosLocalidad::TMa},
    {"TMi", &TDatosLocalidad::TMi}, {"HE", &TDatosLocalidad::HE}, {"HR", &TDatosLocalidad::HR},
    {"PA", &TDatosLocalidad::PA},   {"VV", &TDatosLocalidad::VV},
};
// Eight series, so 96 monthly columns follow the ten fixed ones.
constexpr int seriesCount = int(std::size(seriesColumns));

// The columns a place reads besides its series. A figure has the range it may hold.
enum Column {
    // Each enumerator indexes both `figures` and CsvSource::m_fieldOf, so the order here must
    // match `figures`.
    Provincia,
    Localidad,
    Latitud,
    LatitudGrados,
    LatitudMinutos,
    Hemisferio,
    Longitud,
    LongitudGrados,
    LongitudMinutos,
    Altitud,
    FirstSeriesColumn, // then PP_1 .. VV_12
};
// One fixed column. `name` is its header text, and `lowest`..`highest` is the inclusive range
// figure() enforces. The range is not read for the text columns.
struct Figure {
    const char *name;
    bool number;
    double lowest;
    double highest;
};
// Indexed by Column. Series columns have no entry, so figure() checks no range for them.
constexpr Figure figures[FirstSeriesColumn] = {
    {"provincia", false, 0, 0},        {"localidad", false, 0, 0},       {"latitud", true, -90, 90},
    {"latitud_grados", true, 0, 90},   {"latitud_minutos", true, 0, 60}, {"hemisferio", false, 0, 0},
    {"longitud", true, -180, 180},     {"longitud_grados", true, 0, 180}, {"longitud_minutos", true, 0, 60},
    {"altitud", true, -500, 9000},
};
// 10 fixed columns + 8 × 12 series columns = 106, the size of m_fieldOf.
constexpr int columnCount = FirstSeriesColumn + seriesCount * 12;

// Turns a column index back into its header name. For example, 23 gives k = 13, which is series 1
// ("T") and month 13 % 12 + 1 = 2, so "T_2".
QString columnName(int column)
{
    if (column < FirstSeriesColumn)
        return QString::fromLatin1(figures[column].name);
    const int k = column - FirstSeriesColumn;
    return QStringLiteral("%1_%2").arg(QLatin1String(seriesColumns[k / 12].code)).arg(k % 12 + 1);
}

// One record of the file: its fields and the line it starts on; `broken` says why it cannot
// be split into fields (an open quote, bytes that are not UTF-8).
struct Record {
    // Raw fields with quoting removed, not yet trimmed.
    QStringList fields;
    // 1-based physical line the record came from; blank lines skipped before it still count.
    qint64 line = 0;
    // Empty when the record is usable. When set, `fields` may still hold what was split, or
    // nothing for a UTF-8 failure.
    QString broken;
};

// Reads the file record by record, one record per line: fields between the separator, quoted
// where they hold it (quotes doubled).
class RecordReader
{
public:
    // The file is opened only by open(), so a reader can be built cheaply and reopened per pass.
    explicit RecordReader(const QString &path) : m_file(path) {}

    // Opens the file and reads the header record; the separator is the one the header uses.
    void open()
    {
        // A failure to open ends the whole run with CalcError, unlike a bad row, which only marks
        // its place.
        if (!m_file.open(QIODevice::ReadOnly))
            throw CalcError(QStringLiteral("No se puede leer la tabla de localidades %1: %2")
                                .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString()));
        // A leading UTF-8 byte-order mark is dropped so it does not become part of the first
        // header name.
        if (m_file.peek(3) == QByteArray("\xEF\xBB\xBF", 3))
            m_file.read(3);
    }

    bool atEnd() const { return m_file.atEnd(); }

    // The next record that is not a blank line; false at the end of the file.
    bool next(Record &record)
    {
        // Loops only to skip blank lines; every non-blank line returns exactly one record, broken
        // or not.
        while (!m_file.atEnd()) {
            record.fields.clear();
            record.broken.clear();
            // Taken before readLine() increments m_line, so it is the 1-based number of the line
            // about to be read.
            record.line = m_line + 1;
            // One place per line: a quote left open ends with its line, so that one faulty row
            // never takes the rows after it along.
            const QByteArray bytes = readLine();
            // A fresh stateless decoder per line keeps a decoding error on one line from marking
            // the next one.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = utf8(bytes);
            // A line of nothing but separators (a spreadsheet's empty row) is blank too.
            if (QString(text).remove(separator).trimmed().isEmpty())
                continue;
            // A line that is not UTF-8 is returned with no fields, which place() uses to choose
            // the "save as CSV UTF-8" advice.
            if (utf8.hasError()) {
                record.broken = QStringLiteral("no es texto UTF-8");
                return true;
            }
            // Splits with the current `separator`. While the constructor reads the header this is
            // still ",".
            split(text, record);
            return true;
        }
        return false;
    }

    QChar separator = QLatin1Char(',');

private:
    // QFile::readLine keeps the line end, and both "\n" and "\r\n" endings are stripped here. A
    // quoted field therefore cannot span lines.
    QByteArray readLine()
    {
        ++m_line;
        QByteArray line = m_file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return line;
    }

    // Small state machine. `quoted` means inside quotes, where "" is a literal quote. `wasQuoted`
    // marks a field that already had its quoted part, so a later quote in it is plain text. For
    // example, a,"b,c",d gives a | b,c | d.
    void split(const QString &text, Record &record) const
    {
        QString field;
        bool quoted = false;
        bool wasQuoted = false;
        const int end = int(text.size());
        for (int i = 0; i < end; ++i) {
            const QChar c = text.at(i);
            if (quoted) {
                if (c == QLatin1Char('"')) {
                    if (i + 1 < end && text.at(i + 1) == QLatin1Char('"')) {
                        field += c;
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    field += c;
                }
            } else if (c == separator) {
                record.fields << field;
                field.clear();
                wasQuoted = false;
            } else if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
                quoted = wasQuoted = true;
                field.clear();
            } else {
                field += c;
            }
        }
        // The fields split so far are still kept, so place() can tell whether the field count
        // matched.
        if (quoted)
            record.broken = QStringLiteral("tiene comillas sin cerrar");
        // The last field is always appended, so n separators give n + 1 fields, and an empty line
        // would give one empty field.
        record.fields << field;
    }

    QFile m_file;
    qint64 m_line = 0;
};

// Each pass (size, read, header parsing) reopens the file with its own RecordReader, so no file
// handle is held between calls.
class CsvSource : public PlaceSource
{
public:
    // The header is read twice: once with "," to choose the separator, then by readHeader() with
    // the chosen one.
    explicit CsvSource(const QString &path) : m_path(path)
    {
        RecordReader reader(path);
        reader.open();
        Record header;
        // false means the file has only blank lines or nothing at all.
        if (!reader.next(header))
            throw CalcError(QStringLiteral("La tabla de localidades %1 está vacía: le falta la línea de encabezado")
                                .arg(shown()));
        // Kept for headerError(). It can be above 1 when blank lines precede the header.
        m_headerLine = header.line;
        // The separator is the one the header uses: its names hold neither.
        if (header.fields.size() == 1 && header.fields.first().contains(QLatin1Char(';')))
            m_separator = QLatin1Char(';');
        reader.separator = m_separator;
        readHeader(path);
    }

    // The first call reads the whole file to count the records after the header, broken ones
    // included, and caches the count in m_size.
    qint64 size() override
    {
        if (m_size < 0) {
            const auto reader = openedReader();
            Record r;
            m_size = 0;
            while (reader->next(r))
                ++m_size;
        }
        return m_size;
    }

    // Indexes places as size() counts them. Records before `first` are still parsed, so reaching a
    // late start is linear in the file. A negative `count` reads to the end, and `take` returning
    // false stops early.
    void read(qint64 first, qint64 count, const std::function<bool(SourcePlace &&)> &take) override
    {
        const auto reader = openedReader();
        Record r;
        for (qint64 i = 0; reader->next(r); ++i) {
            if (i < first)
                continue;
            if (count >= 0 && i >= first + count)
                return;
            if (!take(place(r)))
                return;
        }
    }

private:
    QString shown() const { return QDir::toNativeSeparators(m_path); }

    // A reader past the header.
    std::unique_ptr<RecordReader> openedReader() const
    {
        auto reader = std::make_unique<RecordReader>(m_path);
        reader->open();
        reader->separator = m_separator;
        Record header;
        reader->next(header);
        return reader;
    }

    // Every header problem ends the source with the same detail text listing the accepted columns.
    [[noreturn]] void headerError(const QString &what) const
    {
        throw CalcError(QStringLiteral("La línea de encabezado (línea %1) de la tabla de localidades %2 %3")
                            .arg(m_headerLine)
                            .arg(shown(), what))
            .withDetail(QStringLiteral("El encabezado nombra las columnas: provincia, localidad, latitud (o "
                                       "latitud_grados, latitud_minutos y hemisferio), longitud (o longitud_grados y "
                                       "longitud_minutos), altitud, y de cada serie PP_1 a PP_12, T_, TMa_, TMi_, HE_, "
                                       "HR_, PA_ y VV_. verdeval-batch --plantilla escribe una tabla vacía."));
    }

    // Maps each header field to its column. Names are trimmed and lowercased, so "Latitud "
    // matches "latitud". Then it checks which combinations are allowed. Only localidad and one
    // latitude form are required; province, longitude, altitude and any series may be absent.
    void readHeader(const QString &path)
    {
        RecordReader reader(path);
        reader.open();
        reader.separator = m_separator;
        Record header;
        reader.next(header);
        if (!header.broken.isEmpty())
            headerError(header.broken);
        m_fieldCount = int(header.fields.size());
        // -1 marks a column the table does not have; cell() returns empty text for it.
        m_fieldOf.fill(-1);
        QHash<QString, int> byName;
        for (int c = 0; c < columnCount; ++c)
            byName.insert(columnName(c).toLower(), c);
        for (int f = 0; f < header.fields.size(); ++f) {
            const QString name = header.fields.at(f).trimmed();
            const auto it = byName.constFind(name.toLower());
            if (it == byName.constEnd())
                headerError(QStringLiteral("tiene una columna que no es de la tabla: «%1» (columna %2)").arg(name).arg(f + 1));
            if (m_fieldOf[*it] >= 0)
                headerError(QStringLiteral("nombra dos veces la columna %1 (columnas %2 y %3)")
                                .arg(columnName(*it))
                                .arg(m_fieldOf[*it] + 1)
                                .arg(f + 1));
            m_fieldOf[*it] = f;
        }
        if (m_fieldOf[Localidad] < 0)
            headerError(QStringLiteral("no tiene la columna localidad"));
        const bool decimal = m_fieldOf[Latitud] >= 0;
        const bool parts = m_fieldOf[LatitudGrados] >= 0 || m_fieldOf[LatitudMinutos] >= 0 || m_fieldOf[Hemisferio] >= 0;
        // Both forms given means the latitude appears twice, and neither given means it is
        // missing. Exactly one form is required.
        if (decimal == parts)
            headerError(decimal ? QStringLiteral("da la latitud dos veces: latitud, o latitud_grados, latitud_minutos "
                                                 "y hemisferio")
                                : QStringLiteral("no tiene la latitud: latitud, o latitud_grados, latitud_minutos y "
                                                 "hemisferio"));
        // latitud_minutos or hemisferio alone is not enough: degrees and hemisphere must both be
        // there.
        if (parts && (m_fieldOf[LatitudGrados] < 0 || m_fieldOf[Hemisferio] < 0))
            headerError(QStringLiteral("necesita latitud_grados y hemisferio junto con latitud_minutos"));
        // Longitude may be absent entirely; only mixing its decimal and degree forms is refused.
        if (m_fieldOf[Longitud] >= 0 && (m_fieldOf[LongitudGrados] >= 0 || m_fieldOf[LongitudMinutos] >= 0))
            headerError(QStringLiteral("da la longitud dos veces: longitud, o longitud_grados y longitud_minutos"));
    }

    // A row whose cell does not fit: the place carries why, naming the line and the column.
    struct RowError {
        QString message;
        QString detail;
    };

    // The column shown is the 1-based position in the file, not the Column index. For example,
    // latitud read from the third field shows "columna 3".
    RowError cellError(const Record &r, int column, const QString &what, const QString &detail) const
    {
        return {QStringLiteral("Línea %1, columna %2 (%3) de %4: %5")
                    .arg(r.line)
                    .arg(m_fieldOf[column] + 1)
                    .arg(columnName(column), shown(), what),
                detail};
    }

    // The text of a column of the row (trimmed); empty for a column the table does not have.
    QString cell(const Record &r, int column) const
    {
        // Indexing is valid only because place() calls this after checking that the row has
        // exactly m_fieldCount fields.
        const int f = m_fieldOf[column];
        return f < 0 ? QString() : r.fields.at(f).trimmed();
    }

    // The figure of a column as "." text, checked for its range; empty where the cell is.
    std::optional<RowError> figure(const Record &r, int column, QString &text, double &value) const
    {
        // An empty or absent cell is missing data, not an error. `value` is then left untouched,
        // so callers test `text` before using it.
        text = cell(r, column);
        if (text.isEmpty())
            return std::nullopt;
        QString number = text;
        // Only with ";" as separator can a comma be a decimal mark: with "," it would already have
        // split the field.
        if (m_separator == QLatin1Char(';'))
            number.replace(QLatin1Char(','), QLatin1Char('.'));
        const Figure *range = column < FirstSeriesColumn ? &figures[column] : nullptr;
        const QString decimals = m_separator == QLatin1Char(';') ? QStringLiteral("con punto o coma decimal")
                                                                 : QStringLiteral("con punto decimal");
        if (!isFloatText(number))
            return cellError(r, column, QStringLiteral("'%1' no es un número").arg(text),
                             QStringLiteral("Escriba un número %1, o deje la celda vacía si falta el dato.").arg(decimals));
        value = strToFloat(number);
        if (range && (value < range->lowest || value > range->highest))
            return cellError(r, column, QStringLiteral("%1 está fuera de %2 a %3").arg(text, floatToStr(range->lowest), floatToStr(range->highest)),
                             QStringLiteral("Escriba un número de %1 a %2.").arg(floatToStr(range->lowest), floatToStr(range->highest)));
        // The stored text is the "." form, so "12,5" from a ";" table is kept as "12.5".
        text = number;
        return std::nullopt;
    }

    // Signed decimal degrees as whole degrees and minutes (to the ten-thousandth).
    static void degreesAndMinutes(double signedDegrees, QString &degrees, QString &minutes)
    {
        // Only the magnitude is converted; neither string carries the sign. For example, -34.6037
        // gives whole 34 and rest 0.6037 × 60 = 36.222.
        const double magnitude = std::fabs(signedDegrees);
        double whole = std::floor(magnitude);
        double rest = roundHalfEven((magnitude - whole) * 60 * 1e4) / 1e4;
        // Rounding to four decimals can reach 60. For example, 10.99999999 gives 59.9999994, which
        // rounds to 60.0000; this carries into the degrees as 11° 0'.
        if (rest >= 60) {
            whole += 1;
            rest = 0;
        }
        degrees = floatToStr(whole);
        minutes = floatToStr(rest);
    }

    // Builds the place for one record. Structural problems and the first bad cell become loadError
    // on the place, and only a gap in a series becomes a loadNotice.
    SourcePlace place(const Record &r) const
    {
        SourcePlace p;
        // A row with the wrong field count cannot be indexed by column, so province and name are
        // filled only when the count matches, even for a broken row.
        if (!r.broken.isEmpty() || r.fields.size() != m_fieldCount) {
            p.province = r.fields.size() == m_fieldCount ? cell(r, Provincia) : QString();
            p.name = r.fields.size() == m_fieldCount ? cell(r, Localidad) : QString();
            p.loadError = !r.broken.isEmpty()
                              ? QStringLiteral("Línea %1 de %2: %3").arg(r.line).arg(shown(), r.broken)
                              : QStringLiteral("Línea %1 de %2: tiene %3 campos y el encabezado %4")
                                    .arg(r.line)
                                    .arg(shown())
                                    .arg(r.fields.size())
                                    .arg(m_fieldCount);
            // Only the UTF-8 failure leaves `fields` empty, which picks the encoding advice. Any
            // other break gets the quoting advice with the actual separator.
            p.loadDetail = !r.broken.isEmpty() && r.fields.isEmpty()
                               ? QStringLiteral("Guarde la tabla como texto UTF-8 (CSV UTF-8).")
                               : QStringLiteral("Cada fila lleva un campo por columna del encabezado, separados por "
                                                "«%1»; un texto que contiene «%1» o comillas va entre comillas, y las "
                                                "comillas de adentro se escriben dos veces.")
                                     .arg(m_separator);
            return p;
        }
        p.province = cell(r, Provincia);
        p.name = cell(r, Localidad);
        TDatosLocalidad &d = p.place;
        // The station name the calculations see is the locality column.
        d.EEstacion = p.name;
        // Resets the whole record, so no coordinate read before the failing cell survives; the
        // place keeps only its province, name and error.
        auto fail = [&](const RowError &e) {
            p.place = TDatosLocalidad();
            p.loadError = e.message;
            p.loadDetail = e.detail;
            return p;
        };
        QString text;
        double value = 0;
        // Zero or negative decimal latitude is marked "S"; only a positive one is "N".
        if (m_fieldOf[Latitud] >= 0) {
            if (auto e = figure(r, Latitud, text, value))
                return fail(*e);
            if (!text.isEmpty()) {
                degreesAndMinutes(value, d.EGrados, d.EMinutos);
                d.EHemisferio = value > 0 ? QStringLiteral("N") : QStringLiteral("S");
            }
        } else {
            // Degrees and minutes go straight into the record in their "." text form, checked
            // against 0..90 and 0..60.
            if (auto e = figure(r, LatitudGrados, d.EGrados, value))
                return fail(*e);
            if (auto e = figure(r, LatitudMinutos, d.EMinutos, value))
                return fail(*e);
            // Degrees without minutes: whole degrees, as a climate database reads them.
            if (!d.EGrados.isEmpty() && d.EMinutos.isEmpty())
                d.EMinutos = QStringLiteral("0");
            // Only S, s, N or n is accepted; an empty cell leaves the hemisphere blank.
            d.EHemisferio = cell(r, Hemisferio);
            if (!d.EHemisferio.isEmpty() && !QStringList{"S", "s", "N", "n"}.contains(d.EHemisferio))
                return fail(cellError(r, Hemisferio, QStringLiteral("'%1' no es un hemisferio").arg(d.EHemisferio),
                                      QStringLiteral("Escriba S (sur) o N (norte).")));
        }
        if (m_fieldOf[Longitud] >= 0) {
            if (auto e = figure(r, Longitud, text, value))
                return fail(*e);
            if (!text.isEmpty())
                degreesAndMinutes(value, d.EGradosL, d.EMinutosL);
        } else {
            if (auto e = figure(r, LongitudGrados, d.EGradosL, value))
                return fail(*e);
            if (auto e = figure(r, LongitudMinutos, d.EMinutosL, value))
                return fail(*e);
        }
        // Altitude is optional: an empty or absent cell leaves EAltitud empty. A value outside
        // -500..9000 fails the row.
        if (auto e = figure(r, Altitud, d.EAltitud, value))
            return fail(*e);

        QStringList notices;
        for (int s = 0; s < seriesCount; ++s) {
            // One stored value per month; an absent column leaves that month's text empty.
            QList<StoredValue> months(12);
            for (int m = 0; m < 12; ++m) {
                const int column = FirstSeriesColumn + s * 12 + m;
                if (auto e = figure(r, column, months[m].text, value))
                    return fail(*e);
            }
            // When nonzero, `bad` is the 1-based month the notice names. For example, 3 in series
            // TMa gives the third month name and column TMa_3.
            int bad = 0;
            (d.*seriesColumns[s].series).assign(seriesFromStored(months, bad));
            if (bad)
                notices << QStringLiteral("Línea %1 de %2: la serie %3 no tiene valor en %4 (columna %5): se la trata "
                                          "como faltante.")
                               .arg(r.line)
                               .arg(shown(), QLatin1String(seriesColumns[s].code), monthNamesJanDec.at(bad - 1),
                                    columnName(FirstSeriesColumn + s * 12 + bad - 1));
        }
        // Notices do not stop the place: it is still computed, and the notices are joined into one
        // line.
        p.loadNotice = notices.join(QLatin1Char(' '));
        return p;
    }

    // Kept so that each pass can reopen the file and messages can name it.
    QString m_path;
    QChar m_separator = QLatin1Char(',');
    qint64 m_headerLine = 1;
    int m_fieldCount = 0;
    // For each Column, the 0-based field position in the file, or -1 when the header does not name
    // it.
    std::array<int, columnCount> m_fieldOf{};
    // -1 until size() has counted the records once.
    qint64 m_size = -1;
};

} // namespace

// Construction already reads and checks the header, so a bad file raises CalcError here rather
// than on the first read.
std::unique_ptr<PlaceSource> csvSource(const QString &path)
{
    return std::make_unique<CsvSource>(path);
}

// Uses the decimal latitude and longitude forms: provincia to altitud, then all 96 series columns,
// 101 names in all. readHeader() accepts this set.
QStringList csvSourceHeader()
{
    QStringList names{QStringLiteral("provincia"), QStringLiteral("localidad"), QStringLiteral("latitud"),
                      QStringLiteral("longitud"), QStringLiteral("altitud")};
    for (int c = FirstSeriesColumn; c < columnCount; ++c)
        names << columnName(c);
    return names;
}

// Only the extension is checked, case-insensitively, so "lugares.CSV" counts; the content is not
// examined.
bool isCsvSourcePath(const QString &path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

} // namespace verdeval::batch
