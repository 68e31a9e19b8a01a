// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/ClimateDatabase.h"

#include "location/DriveMap.h"
#include "platform/core/Errors.h"
#include "platform/core/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace verdeval {

namespace {

const QString provinciaTable = QStringLiteral("Provincia");
const QString localityTable = QStringLiteral("LocPorProv");
const QStringList localityColumns = {QStringLiteral("nomprov"), QStringLiteral("Nomloc"),
                                     QStringLiteral("LatGra"),  QStringLiteral("latmin"),
                                     QStringLiteral("LongGra"), QStringLiteral("longmin"),
                                     QStringLiteral("altitud")};

QStringList seriesColumns()
{
    QStringList columns = {QStringLiteral("nomprov"), QStringLiteral("nomloc")};
    for (int m = 1; m <= 12; ++m)
        columns << QString::number(m);
    return columns;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString errorText(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed();
}

// SQLite answers "busy" (5) or "locked" (6) while another connection, usually another
// program, holds the file with a lock that keeps readers out: the file is sound, only in use.
bool inUse(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6")
           || error.databaseText().contains(QLatin1String("database is locked"), Qt::CaseInsensitive);
}

// How long a query waits for another program to release the file before it says the file is
// in use: long enough for a brief write, short enough not to freeze the index.
const int busyWaitMs = 1000;

// A value as the program reads it: a blob has no text, everything else its text as the
// database layer renders it (an infinite number as "inf"), a missing value the empty text.
StoredValue stored(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QByteArray)
        return {QString(), true, {}};
    return {v.toString(), false, {}};
}

// Identifiers are written in brackets: SQLite never reads a bracketed name as a text value.
QString ident(const QString &name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// A typed text is bound as a value; a null QString would be bound as NULL and match nothing
// that an empty text would match.
QString value(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// "a, b y c"
QString listed(const QStringList &items)
{
    if (items.size() <= 1)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + items.last();
}

} // namespace

const std::array<SeriesTable, 8> &seriesLoadOrder()
{
    static const std::array<SeriesTable, 8> order = {
        SeriesTable::TempMed, SeriesTable::Pp,         SeriesTable::TempMaxMedia, SeriesTable::TempMinMedia,
        SeriesTable::HeEfectiva, SeriesTable::HumRel, SeriesTable::PreAtm,       SeriesTable::VelViento};
    return order;
}

QString seriesTableName(SeriesTable table)
{
    switch (table) {
    case SeriesTable::TempMed: return QStringLiteral("TempMed");
    case SeriesTable::Pp: return QStringLiteral("Pp");
    case SeriesTable::TempMaxMedia: return QStringLiteral("TempMaxMedia");
    case SeriesTable::TempMinMedia: return QStringLiteral("TempMinMedia");
    case SeriesTable::HeEfectiva: return QStringLiteral("HeEfectiva");
    case SeriesTable::HumRel: return QStringLiteral("HumRel");
    case SeriesTable::PreAtm: return QStringLiteral("PreAtm");
    case SeriesTable::VelViento: return QStringLiteral("VelViento");
    }
    return QString();
}

QString seriesCode(SeriesTable table)
{
    switch (table) {
    case SeriesTable::TempMed: return QStringLiteral("T");
    case SeriesTable::Pp: return QStringLiteral("PP");
    case SeriesTable::TempMaxMedia: return QStringLiteral("TMa");
    case SeriesTable::TempMinMedia: return QStringLiteral("TMi");
    case SeriesTable::HeEfectiva: return QStringLiteral("HE");
    case SeriesTable::HumRel: return QStringLiteral("HR");
    case SeriesTable::PreAtm: return QStringLiteral("PA");
    case SeriesTable::VelViento: return QStringLiteral("VV");
    }
    return QString();
}

struct ClimateDatabase::Impl
{
    QString connectionName;
    QString path;
    // The name the file was opened by, and whether that name is a URI (an immutable opening).
    QString openName;
    bool openAsUri = false;
    QSqlDatabase db;
    // A statement prepared once per opening, and the table it reads (for messages).
    struct Statement
    {
        std::optional<QSqlQuery> query;
        QString table;
    };
    Statement provinces;
    Statement localities;
    Statement locality;
    std::array<Statement, 8> series;

    // Why the paths tried before this file were passed over.
    QStringList passedOver;

    [[noreturn]] void failInUse(const QSqlError &error) const
    {
        throw CalcError(QStringLiteral("La base de datos climática %1 está en uso por otro programa, que no "
                                       "deja leerla ahora (%2)")
                            .arg(shown(path), errorText(error)))
            .withDetail(QStringLiteral("El archivo no está dañado: vuelva a intentarlo en unos momentos, o cuando "
                                       "el otro programa haya terminado de usarlo."));
    }

    [[noreturn]] void failOpen(const QSqlError &error) const
    {
        if (inUse(error))
            failInUse(error);
        throw CalcError(QStringLiteral("No se pudo abrir la base de datos climática %1: %2")
                            .arg(shown(path), errorText(error)));
    }

    [[noreturn]] void fail(const QString &table, const QSqlError &error) const
    {
        if (inUse(error))
            failInUse(error);
        throw CalcError(QStringLiteral("No se pudo leer la tabla %1 de la base de datos climática %2, "
                                       "que puede estar dañada (%3)")
                            .arg(table, shown(path), errorText(error)));
    }

    QSqlQuery newQuery() const
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        return q;
    }

    void prepare(Statement &statement, const QString &table, const QString &sql)
    {
        statement.table = table;
        statement.query.emplace(newQuery());
        if (!statement.query->prepare(sql))
            fail(table, statement.query->lastError());
    }

    // Runs a statement with the typed texts bound to its parameters, in order.
    QSqlQuery &run(Statement &statement, const QStringList &texts) const
    {
        QSqlQuery &q = *statement.query;
        for (int i = 0; i < texts.size(); ++i)
            q.bindValue(i, value(texts.at(i)));
        if (!q.exec())
            fail(statement.table, q.lastError());
        return q;
    }

    // Table order is the order of the rows' ids; a table without row ids (or a view) is read
    // in the order the database gives.
    QString tableOrder(const QString &table) const
    {
        QSqlQuery q = newQuery();
        return q.exec(QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(ident(table)))
                   ? QStringLiteral("rowid")
                   : QString();
    }

    // The query of streamLocalities(): every locality under every province, in the order of
    // the provinces' rows and then of the localities' rows, with the first row of its name in
    // LocPorProv and in each series table; empty when a table has no row ids to order by.
    // `repeatsNames` tells whether some name is in a table twice; the series tables where every
    // name is there once are left out of the query and marked in `ownCursor`, to be read each
    // on its own.
    QString streamSql(bool countOnly, std::array<bool, 8> *ownCursor = nullptr,
                      const std::function<bool(const QString &)> &repeatsNames = {}) const;

    void openFile(const QString &file);
    void checkSchema();
    void prepareAll();
    void clear();
};

void ClimateDatabase::Impl::checkSchema()
{
    QSqlQuery q = newQuery();
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"))) {
        if (inUse(q.lastError()))
            failInUse(q.lastError());
        throw CalcError(QStringLiteral("El archivo %1 está dañado o no se puede leer como base de datos "
                                       "climática (%2)")
                            .arg(shown(path), errorText(q.lastError())));
    }
    QSet<QString> tables;
    while (q.next())
        tables.insert(q.value(0).toString().toLower());

    QList<QPair<QString, QStringList>> required = {{provinciaTable, {QStringLiteral("Nombre")}},
                                                  {localityTable, localityColumns}};
    for (const SeriesTable t : seriesLoadOrder())
        required.append({seriesTableName(t), seriesColumns()});

    QStringList missingTables;
    QStringList missingColumns;
    for (const auto &[table, columns] : required) {
        if (!tables.contains(table.toLower())) {
            missingTables << table;
            continue;
        }
        QSqlQuery info = newQuery();
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(ident(table))))
            fail(table, info.lastError());
        QSet<QString> present;
        while (info.next())
            present.insert(info.value(1).toString().toLower());
        QStringList absent;
        for (const QString &column : columns)
            if (!present.contains(column.toLower()))
                absent << QLatin1Char('"') + column + QLatin1Char('"');
        if (!absent.isEmpty())
            missingColumns << QStringLiteral("%1 (%2)").arg(table, absent.join(QStringLiteral(", ")));
    }
    if (!missingTables.isEmpty()) {
        throw CalcError(QStringLiteral("La base de datos climática %1 no tiene %2 %3")
                            .arg(shown(path),
                                 missingTables.size() == 1 ? QStringLiteral("la tabla") : QStringLiteral("las tablas"),
                                 listed(missingTables)));
    }
    if (!missingColumns.isEmpty()) {
        throw CalcError(QStringLiteral("En la base de datos climática %1 faltan columnas: %2")
                            .arg(shown(path), missingColumns.join(QStringLiteral("; "))));
    }
}

void ClimateDatabase::Impl::prepareAll()
{
    const QString match = QStringLiteral("[nomprov] = ? COLLATE NOCASE");
    const QString matchBoth = QStringLiteral("[nomprov] = ? COLLATE NOCASE AND [nomloc] = ? COLLATE NOCASE");
    auto orderBy = [](const QString &first, const QString &order) {
        QStringList keys;
        if (!first.isEmpty())
            keys << first;
        if (!order.isEmpty())
            keys << order;
        return keys.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
    };

    prepare(provinces, provinciaTable, QStringLiteral("SELECT [Nombre] FROM [Provincia]") + orderBy(QString(), tableOrder(provinciaTable)));

    const QString localityOrder = tableOrder(localityTable);
    prepare(localities, localityTable, QStringLiteral("SELECT [Nomloc] FROM [LocPorProv] WHERE ") + match
                            + orderBy(QStringLiteral("[nomprov] COLLATE NOCASE"), localityOrder));
    prepare(locality, localityTable, QStringLiteral("SELECT [Nomloc], [LatGra], [latmin], [LongGra], [longmin], [altitud] "
                                     "FROM [LocPorProv] WHERE ")
                          + matchBoth + orderBy(QString(), localityOrder) + QStringLiteral(" LIMIT 1"));

    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << ident(QString::number(m));
    for (std::size_t i = 0; i < seriesLoadOrder().size(); ++i) {
        const QString table = seriesTableName(seriesLoadOrder()[i]);
        prepare(series[i], table, QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(months.join(QStringLiteral(", ")), ident(table))
                               + matchBoth + orderBy(QString(), tableOrder(table)) + QStringLiteral(" LIMIT 1"));
    }
}

void ClimateDatabase::Impl::clear()
{
    provinces.query.reset();
    localities.query.reset();
    locality.query.reset();
    for (Statement &statement : series)
        statement.query.reset();
    passedOver.clear();
    if (db.isValid())
        db.close();
    db = QSqlDatabase();
    if (!connectionName.isEmpty())
        QSqlDatabase::removeDatabase(connectionName);
    connectionName.clear();
    path.clear();
}

ClimateDatabase::ClimateDatabase() : d(std::make_unique<Impl>()) {}

ClimateDatabase::~ClimateDatabase()
{
    close();
}

void ClimateDatabase::Impl::openFile(const QString &file)
{
    bool walMode = false;
    const QFileInfo info(file);
    if (info.isSymLink() && !info.exists())
        throw CalcError(QStringLiteral("%1 es un enlace que no lleva a ningún archivo: no es una base de datos climática")
                            .arg(shown(file)));
    if (info.isDir())
        throw CalcError(QStringLiteral("%1 es una carpeta, no el archivo de una base de datos climática").arg(shown(file)));
    // A device or a pipe could make the reading wait for ever.
    if (!info.isFile())
        throw CalcError(QStringLiteral("%1 no es un archivo común: no puede ser una base de datos climática").arg(shown(file)));

    // The file must be an SQLite database; SQLite itself would take an empty file for an
    // empty database and only fail later on any other file.
    {
        QFile bytes(file);
        if (!bytes.open(QIODevice::ReadOnly))
            throw CalcError(QStringLiteral("No se puede leer el archivo %1: %2").arg(shown(file), bytes.errorString()));
        const QByteArray header = bytes.read(20);
        if (header.isEmpty() && bytes.size() == 0)
            throw CalcError(QStringLiteral("El archivo %1 está vacío: no es una base de datos climática").arg(shown(file)));
        if (!header.startsWith(QByteArray("SQLite format 3\0", 16)))
            throw CalcError(QStringLiteral("El archivo %1 no es una base de datos SQLite").arg(shown(file)));
        // The file format's write and read versions are 2 in write-ahead-log mode.
        walMode = header.size() == 20 && header.at(18) == 2 && header.at(19) == 2;
    }

    connectionName = QStringLiteral("verdeval-climate-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    path = file;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // Read-only. A file left in write-ahead-log mode would get its -wal and -shm files created
    // next to it and left there: with no log beside it, such a file is opened immutable (it has
    // nothing pending). A log that exists holds part of the data, and a file in the ordinary
    // mode keeps its locks, so that a file another program is writing is seen to be in use.
    // The run over the whole file opens it the same way (openName, openAsUri).
    openAsUri = walMode && !QFileInfo::exists(file + QStringLiteral("-wal"));
    if (openAsUri) {
        openName = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded)
                   + QStringLiteral("?immutable=1");
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyWaitMs));
    } else {
        openName = file;
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyWaitMs));
    }
    db.setDatabaseName(openName);
    if (!db.open())
        failOpen(db.lastError());
    // Belt and braces over the read-only opening: this connection never writes.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA query_only = 1"));
    checkSchema();
    prepareAll();
}

void ClimateDatabase::open(const QStringList &candidatePaths)
{
    close();
    if (candidatePaths.isEmpty())
        throw CalcError(QStringLiteral("No se indicó dónde buscar la base de datos climática"));

    // A path that exists but cannot be used is the user's own file gone wrong: the next path
    // is tried, and the user is told why this one was not used.
    QStringList passedOver;
    std::optional<CalcError> firstFailure;
    for (const QString &candidate : candidatePaths) {
        const QFileInfo info(candidate);
        if (!info.exists() && !info.isSymLink())
            continue;
        try {
            d->openFile(candidate);
            d->passedOver = passedOver;
            return;
        } catch (const CalcError &e) {
            d->clear();
            if (!firstFailure)
                firstFailure = e;
            passedOver << msg::standardErrorText(e.message());
        }
    }
    if (firstFailure)
        throw *firstFailure;

    QStringList names;
    for (const QString &candidate : candidatePaths)
        names << shown(candidate);
    throw CalcError(names.size() == 1
                        ? QStringLiteral("No se encontró la base de datos climática: no existe el archivo %1")
                              .arg(names.first())
                        : QStringLiteral("No se encontró la base de datos climática: no existe ninguno de los archivos %1")
                              .arg(listed(names)));
}

void ClimateDatabase::openDrive(const DriveMap &drives, const QString &drive)
{
    const QStringList candidates = drives.candidates(drive);
    if (candidates.isEmpty())
        throw CalcError(QStringLiteral("\"%1\" no es una unidad de disco").arg(drive));
    open(candidates);
}

void ClimateDatabase::close()
{
    d->clear();
}

bool ClimateDatabase::isOpen() const
{
    return d->db.isValid() && d->db.isOpen();
}

QString ClimateDatabase::filePath() const
{
    return shown(d->path);
}

QStringList ClimateDatabase::passedOver() const
{
    return d->passedOver;
}

namespace {

void requireOpen(const ClimateDatabase &db)
{
    if (!db.isOpen())
        throw CalcError(QStringLiteral("No hay ninguna base de datos climática abierta"));
}

} // namespace

QStringList ClimateDatabase::provinces() const
{
    requireOpen(*this);
    QSqlQuery &q = d->run(d->provinces, {});
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    q.finish();
    return names;
}

QStringList ClimateDatabase::localities(const QString &province) const
{
    requireOpen(*this);
    QSqlQuery &q = d->run(d->localities, {province});
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    q.finish();
    return names;
}

LocalityRecord ClimateDatabase::queryLocality(const QString &province, const QString &locality) const
{
    requireOpen(*this);
    LocalityRecord r;
    QSqlQuery &q = d->run(d->locality, {province, locality});
    if (q.next()) {
        r.found = true;
        r.name = q.value(0).toString();
        r.latDeg = stored(q.value(1));
        r.latMin = stored(q.value(2));
        r.lonDeg = stored(q.value(3));
        r.lonMin = stored(q.value(4));
        r.altitude = stored(q.value(5));
    }
    q.finish();
    return r;
}

QList<StoredValue> ClimateDatabase::querySeries(SeriesTable table, const QString &province, const QString &locality) const
{
    requireOpen(*this);
    std::size_t index = 0;
    while (index < seriesLoadOrder().size() && seriesLoadOrder()[index] != table)
        ++index;
    if (index == seriesLoadOrder().size())
        throw CalcError(QStringLiteral("La base de datos climática no tiene esa serie"));
    QSqlQuery &q = d->run(d->series.at(index), {province, locality});
    QList<StoredValue> values(12);
    if (q.next()) {
        for (int m = 0; m < 12; ++m)
            values[m] = stored(q.value(m));
    }
    q.finish();
    return values;
}

QString ClimateDatabase::Impl::streamSql(bool countOnly, std::array<bool, 8> *ownCursor,
                                        const std::function<bool(const QString &)> &repeatsNames) const
{
    // The run matches rows by their row ids: a table whose row ids are hidden behind a column
    // of that name has none to go by.
    auto rowOrder = [this](const QString &table) {
        if (tableOrder(table).isEmpty())
            return false;
        QSqlQuery info = newQuery();
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(ident(table))))
            fail(table, info.lastError());
        while (info.next())
            if (info.value(1).toString().compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0)
                return false;
        return true;
    };
    if (!rowOrder(provinciaTable) || !rowOrder(localityTable))
        return QString();
    for (const SeriesTable t : seriesLoadOrder())
        if (!rowOrder(seriesTableName(t)))
            return QString();

    // The first row of each name in a table, names compared as NOCASE compares them (the way
    // the locality queries match them). Where no name is there twice, that is the row of the
    // name; otherwise the row with the smallest row id among those of the name.
    auto firstRows = [&](const QString &table, const QString &alias) {
        if (!repeatsNames(table))
            return QStringLiteral(" LEFT JOIN %1 AS %2 ON %2.[nomprov] = l.[nomprov] COLLATE NOCASE AND %2.[nomloc] = "
                                  "l.[Nomloc] COLLATE NOCASE")
                .arg(ident(table), alias);
        return QStringLiteral(" LEFT JOIN (SELECT [nomprov] COLLATE NOCASE AS kp, [nomloc] COLLATE NOCASE AS kl, "
                              "min(rowid) AS r FROM %1 GROUP BY 1, 2) AS k%2 ON k%2.kp = l.[nomprov] COLLATE NOCASE "
                              "AND k%2.kl = l.[Nomloc] COLLATE NOCASE LEFT JOIN %1 AS %2 ON %2.rowid = k%2.r")
            .arg(ident(table), alias);
    };
    // A province is matched by its name as text, as localities() binds it.
    QString from = QStringLiteral(" FROM [Provincia] AS p JOIN [LocPorProv] AS l ON l.[nomprov] = ifnull(p.[Nombre], '') "
                                  "COLLATE NOCASE");
    if (countOnly)
        return QStringLiteral("SELECT count(*)") + from;
    QStringList columns = {QStringLiteral("p.[Nombre]"), QStringLiteral("l.[Nomloc]"), QStringLiteral("f.[Nomloc]"),
                           QStringLiteral("f.[LatGra]"), QStringLiteral("f.[latmin]"), QStringLiteral("f.[LongGra]"),
                           QStringLiteral("f.[longmin]"), QStringLiteral("f.[altitud]"), QStringLiteral("l.rowid"),
                           QStringLiteral("l.[nomprov]"), QStringLiteral("l.[Nomloc]"), QStringLiteral("p.rowid"),
                           QStringLiteral("ifnull(p.[Nombre], '')")};
    from += firstRows(localityTable, QStringLiteral("f"));
    for (std::size_t i = 0; i < seriesLoadOrder().size(); ++i) {
        const QString table = seriesTableName(seriesLoadOrder()[i]);
        // A table where every name is there once is read on its own, in row order (see
        // SeriesCursor); a table with a name twice is joined for the first row of each name.
        if (((*ownCursor)[i] = !repeatsNames(table)))
            continue;
        const QString alias = QStringLiteral("s%1").arg(i);
        from += firstRows(table, alias);
        for (int m = 1; m <= 12; ++m)
            columns << alias + QLatin1Char('.') + ident(QString::number(m));
    }
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + from
           + QStringLiteral(" ORDER BY p.rowid, l.rowid LIMIT ? OFFSET ?");
}

qint64 ClimateDatabase::streamedLocalityCount() const
{
    requireOpen(*this);
    const QString sql = d->streamSql(true);
    if (sql.isEmpty())
        return -1;
    QSqlQuery q = d->newQuery();
    if (!q.exec(sql))
        d->fail(localityTable, q.lastError());
    return q.next() ? q.value(0).toLongLong() : 0;
}

namespace {

// The run over a whole file reads through SQLite itself: a row of a hundred values is taken
// as it stands, with no value object built per value. The values come out exactly as the
// database layer renders them (see stored()); a finite number in a series as that number.

// A connection of its own to the file, closed when it goes.
struct RawConnection
{
    sqlite3 *db = nullptr;
    RawConnection() = default;
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;
    ~RawConnection() { sqlite3_close_v2(db); }

    // The last error, as the database layer reports it.
    QSqlError error() const
    {
        return QSqlError(QString(), QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"),
                         QSqlError::StatementError, QString::number(db ? sqlite3_errcode(db) : SQLITE_NOMEM));
    }
};

// A statement, finalized when it goes.
struct RawStatement
{
    sqlite3_stmt *stmt = nullptr;
    RawStatement() = default;
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;
    ~RawStatement() { sqlite3_finalize(stmt); }

    bool prepare(const RawConnection &c, const QString &sql)
    {
        const QByteArray text = sql.toUtf8();
        return sqlite3_prepare_v2(c.db, text.constData(), int(text.size()), &stmt, nullptr) == SQLITE_OK;
    }
};

// A value's text as the database layer gives it: a whole number in decimal, a real number in
// its shortest form, a text as stored, bytes read as UTF-8, a missing value the empty text.
QString rawText(sqlite3_stmt *s, int column)
{
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(s, column));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(s, column), 'g', QLocale::FloatingPointShortest);
    case SQLITE_BLOB: {
        const char *bytes = static_cast<const char *>(sqlite3_column_blob(s, column));
        return QString::fromUtf8(bytes, sqlite3_column_bytes(s, column));
    }
    default: {
        const void *text = sqlite3_column_text16(s, column);
        return QString(static_cast<const QChar *>(text), sqlite3_column_bytes16(s, column) / int(sizeof(QChar)));
    }
    }
}

// A value read through SQLite, as stored() reads it through the database layer.
StoredValue rawStored(sqlite3_stmt *s, int column)
{
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_BLOB:
        return {QString(), true, {}};
    default:
        return {rawText(s, column), false, {}};
    }
}

// A value of a series read through SQLite: a finite number as that number without its text
// (whole numbers beyond 2^53 would not keep every digit as a double), anything else as
// rawStored().
StoredValue rawStoredNumber(sqlite3_stmt *s, int column)
{
    constexpr sqlite3_int64 exact = sqlite3_int64(1) << 53;
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_FLOAT:
        if (const double x = sqlite3_column_double(s, column); std::isfinite(x))
            return {QString(), false, x};
        break;
    case SQLITE_INTEGER:
        if (const sqlite3_int64 n = sqlite3_column_int64(s, column); n >= -exact && n <= exact)
            return {QString(), false, double(n)};
        break;
    default:
        break;
    }
    return rawStored(s, column);
}

// A name as the matching compares it: a text (NOCASE folds ASCII letters only); a name that
// is not a text is never matched here, only by the database.
struct RawName
{
    const unsigned char *bytes = nullptr;
    int size = 0;

    static RawName of(sqlite3_stmt *s, int column)
    {
        if (sqlite3_column_type(s, column) != SQLITE_TEXT)
            return {};
        return {sqlite3_column_text(s, column), sqlite3_column_bytes(s, column)};
    }
    static RawName of(const std::string &text)
    {
        return {reinterpret_cast<const unsigned char *>(text.data()), int(text.size())};
    }
    bool sameAs(const RawName &other) const
    {
        return bytes && other.bytes && size == other.size && sqlite3_strnicmp(reinterpret_cast<const char *>(bytes),
                                                                              reinterpret_cast<const char *>(other.bytes),
                                                                              size) == 0;
    }
};

// A series table where every name is there once, read beside the localities a province at a
// time, in row order (the row ids of the province are sorted, not the rows themselves, so that
// the memory the reading takes stays small however large a province is). Where the table lists a province's localities in the order LocPorProv
// lists them (as tables written together usually do), the row of each locality is simply the
// next row, and each row is read once; a locality whose row is not the next is looked up by
// its name, and the reading goes on after the row found. The next row is only taken when its
// names are the locality's: the lookup is what decides, the order only saves it.
class SeriesCursor
{
public:
    bool prepare(const RawConnection &c, const QString &table)
    {
        QStringList months;
        for (int m = 1; m <= 12; ++m)
            months << QStringLiteral("s.") + ident(QString::number(m));
        const QString values = months.join(QStringLiteral(", "));
        if (!m_next.prepare(c, QStringLiteral("SELECT s.rowid, s.[nomprov], s.[nomloc], %1 FROM %2 AS s WHERE s.rowid IN "
                                              "(SELECT rowid FROM %2 WHERE [nomprov] = ? COLLATE NOCASE) ORDER BY s.rowid")
                                   .arg(values, ident(table))))
            return false;
        // The same match as a join on the locality's row: the names compared as the database
        // compares them.
        return m_find.prepare(c, QStringLiteral("SELECT s.rowid, s.[nomprov], s.[nomloc], %1 FROM [LocPorProv] AS l JOIN "
                                                "%2 AS s ON s.[nomprov] = l.[nomprov] COLLATE NOCASE AND s.[nomloc] = "
                                                "l.[Nomloc] COLLATE NOCASE WHERE l.rowid = ? ORDER BY s.rowid LIMIT 1")
                                     .arg(values, ident(table)));
    }

    // Starts on the rows of a province (its name as the database holds it).
    bool startProvince(sqlite3_value *province)
    {
        sqlite3_reset(m_next.stmt);
        sqlite3_bind_value(m_next.stmt, 1, province);
        return advance();
    }

    // The twelve values of the locality at row `locality` of LocPorProv, named province and
    // place; false when the file could not be read.
    bool read(sqlite3_int64 locality, const RawName &province, const RawName &place, QList<StoredValue> &values)
    {
        if (m_row == SQLITE_ROW && RawName::of(m_next.stmt, 1).sameAs(province)
            && RawName::of(m_next.stmt, 2).sameAs(place)) {
            take(m_next.stmt, values);
            return advance();
        }
        sqlite3_reset(m_find.stmt);
        sqlite3_bind_int64(m_find.stmt, 1, locality);
        const int found = sqlite3_step(m_find.stmt);
        if (found == SQLITE_DONE) {
            for (StoredValue &v : values)
                v = StoredValue();
            return true;
        }
        if (found != SQLITE_ROW)
            return false;
        take(m_find.stmt, values);
        const sqlite3_int64 row = sqlite3_column_int64(m_find.stmt, 0);
        while (m_row == SQLITE_ROW && sqlite3_column_int64(m_next.stmt, 0) <= row)
            if (!advance())
                return false;
        return true;
    }

private:
    static void take(sqlite3_stmt *s, QList<StoredValue> &values)
    {
        for (int m = 0; m < 12; ++m)
            values[m] = rawStoredNumber(s, 3 + m);
    }
    bool advance()
    {
        m_row = sqlite3_step(m_next.stmt);
        return m_row == SQLITE_ROW || m_row == SQLITE_DONE;
    }

    RawStatement m_next;
    RawStatement m_find;
    int m_row = SQLITE_DONE;
};

} // namespace

bool ClimateDatabase::streamLocalities(const std::function<bool(const LocalityRows &)> &visit, qint64 first,
                                       qint64 count) const
{
    requireOpen(*this);

    // The file opened again, by the same name and with the same rules as the connection of
    // the other queries.
    RawConnection c;
    const QByteArray name = d->openName.toUtf8();
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_NOMUTEX
                      | (d->openAsUri ? SQLITE_OPEN_URI : 0);
    if (sqlite3_open_v2(name.constData(), &c.db, flags, nullptr) != SQLITE_OK)
        d->failOpen(c.error());
    sqlite3_busy_timeout(c.db, busyWaitMs);
    sqlite3_exec(c.db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    // The localities of a province are spread over the series tables: a page cache of 8 MiB
    // (instead of 2) keeps the pages of a file of some 10,000 localities from being read from
    // the disk again for each province, and bounds the memory the reading takes.
    sqlite3_exec(c.db, "PRAGMA cache_size = -8192", nullptr, nullptr, nullptr);

    // Whether some name is in a table twice, names compared as NOCASE compares them: the names
    // in the order of the table's index on them, each compared with the one before. A name
    // that is not a text counts as repeated (the table is then joined, and the database
    // decides which rows match).
    auto repeatsNames = [&](const QString &table) {
        RawStatement names;
        if (!names.prepare(c, QStringLiteral("SELECT [nomprov], [nomloc] FROM %1 ORDER BY [nomprov] COLLATE NOCASE, "
                                             "[nomloc] COLLATE NOCASE")
                                  .arg(ident(table))))
            d->fail(table, c.error());
        std::string lastProvince;
        std::string lastPlace;
        bool any = false;
        int step;
        while ((step = sqlite3_step(names.stmt)) == SQLITE_ROW) {
            const RawName province = RawName::of(names.stmt, 0);
            const RawName place = RawName::of(names.stmt, 1);
            if (!province.bytes || !place.bytes)
                return true;
            if (any && province.sameAs(RawName::of(lastProvince)) && place.sameAs(RawName::of(lastPlace)))
                return true;
            lastProvince.assign(reinterpret_cast<const char *>(province.bytes), std::size_t(province.size));
            lastPlace.assign(reinterpret_cast<const char *>(place.bytes), std::size_t(place.size));
            any = true;
        }
        if (step != SQLITE_DONE)
            d->fail(table, c.error());
        return false;
    };
    std::array<bool, 8> ownCursor{};
    const QString sql = d->streamSql(false, &ownCursor, repeatsNames);
    if (sql.isEmpty())
        return false;

    RawStatement q;
    if (!q.prepare(c, sql))
        d->fail(localityTable, c.error());
    sqlite3_bind_int64(q.stmt, 1, count < 0 ? qint64(-1) : count);
    sqlite3_bind_int64(q.stmt, 2, std::max<qint64>(first, 0));
    std::array<SeriesCursor, 8> cursors;
    for (std::size_t i = 0; i < cursors.size(); ++i)
        if (ownCursor[i] && !cursors[i].prepare(c, seriesTableName(seriesLoadOrder()[i])))
            d->fail(seriesTableName(seriesLoadOrder()[i]), c.error());

    LocalityRows rows;
    for (auto &series : rows.series)
        series.resize(12);
    bool anyRow = false;
    sqlite3_int64 lastProvinceRow = 0;
    int step;
    while ((step = sqlite3_step(q.stmt)) == SQLITE_ROW) {
        rows.province = rawText(q.stmt, 0);
        rows.locality = rawText(q.stmt, 1);
        LocalityRecord &r = rows.record;
        r.found = true;
        r.name = rawText(q.stmt, 2);
        r.latDeg = rawStored(q.stmt, 3);
        r.latMin = rawStored(q.stmt, 4);
        r.lonDeg = rawStored(q.stmt, 5);
        r.lonMin = rawStored(q.stmt, 6);
        r.altitude = rawStored(q.stmt, 7);
        const sqlite3_int64 localityRow = sqlite3_column_int64(q.stmt, 8);
        const RawName province = RawName::of(q.stmt, 9);
        const RawName place = RawName::of(q.stmt, 10);
        const sqlite3_int64 provinceRow = sqlite3_column_int64(q.stmt, 11);
        const bool newProvince = !anyRow || provinceRow != lastProvinceRow;
        anyRow = true;
        lastProvinceRow = provinceRow;
        int column = 13;
        for (std::size_t i = 0; i < rows.series.size(); ++i) {
            QList<StoredValue> &series = rows.series[i];
            if (ownCursor[i]) {
                if (newProvince && !cursors[i].startProvince(sqlite3_column_value(q.stmt, 12)))
                    d->fail(seriesTableName(seriesLoadOrder()[i]), c.error());
                if (!cursors[i].read(localityRow, province, place, series))
                    d->fail(seriesTableName(seriesLoadOrder()[i]), c.error());
                continue;
            }
            for (int m = 0; m < 12; ++m)
                series[m] = rawStoredNumber(q.stmt, column++);
        }
        if (!visit(rows))
            return true;
    }
    // A row that could not be read ends the run as a failed query would.
    if (step != SQLITE_DONE)
        d->fail(localityTable, c.error());
    return true;
}

} // namespace verdeval
