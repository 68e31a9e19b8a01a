// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchRun.h"

#include "batch/CsvSource.h"

#include "location/ClimateDatabase.h"
#include "location/LocalityLoad.h"
#include "location/calc/Catalogue.h"
#include "platform/core/Errors.h"
#include "platform/core/Latitude.h"
#include "platform/core/Messages.h"
#include "platform/core/NumberText.h"
#include "platform/core/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <QThread>
#include <QVarLengthArray>

#include <algorithm>
#include <deque>
#include <future>
#include <optional>
#include <vector>

namespace verdeval::batch {

namespace {

// The signed latitude of the place in decimal degrees, or the empty text where its boxes
// would not give one.
QString latitudeText(const TDatosLocalidad &place)
{
    if (!isValidHemisphere(place.EHemisferio) || !isFloatText(place.EGrados) || !isFloatText(place.EMinutos))
        return QString();
    return floatToStr(roundHalfEven(signedLatitude(place.EGrados, place.EMinutos, place.EHemisferio) * 1e4) / 1e4);
}

// One line of the table: fields quoted where they hold the separator, a quote or a line break
// (quotes doubled), joined by the separator, ended by CR LF.
void appendLine(QString &text, const QStringList &fields, QChar separator)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += separator;
        const QString &f = fields.at(i);
        bool quote = false;
        for (const QChar c : f)
            if (c == separator || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                quote = true;
                break;
            }
        if (!quote) {
            text += f;
            continue;
        }
        text += QLatin1Char('"');
        for (const QChar c : f) {
            if (c == QLatin1Char('"'))
                text += QLatin1Char('"');
            text += c;
        }
        text += QLatin1Char('"');
    }
    text += QLatin1String("\r\n");
}

bool writeAll(QIODevice &out, const QByteArray &bytes)
{
    return out.write(bytes) == bytes.size();
}

// The figures of a line (the latitude and the cells) with "," as the decimal mark; texts that
// are not numbers (names, messages) stay as they are.
void useDecimalComma(QStringList &fields, int cellCount)
{
    for (int i = 2; i < fields.size() && i < 4 + cellCount; ++i) {
        if (i == 3 || !isFloatText(fields.at(i)))
            continue;
        fields[i].replace(QLatin1Char('.'), QLatin1Char(','));
    }
}

// The options of the command line, in the order and under the headings of the help. Each
// line of the help is one row; a row with a name makes that option known to the parser (an
// option shown on two rows is known once).
struct OptionRow {
    const char *heading; // the heading the row stands under
    const char *name;    // the option without its dashes; nullptr for a row that only explains
    const char *value;   // the name of its value in the help; nullptr for an option without one
    const char *shown;   // the left column of the help
    const char *text;    // the right column; "\n" starts a further line under it
};

const OptionRow optionRows[] = {
    {"Fuente y módulo", "source", "FUENTE", "--source catalogue", "el catálogo de estaciones incorporado"},
    {"Fuente y módulo", "source", "FUENTE", "--source ARCHIVO", "una base de datos climática (Quenora.mdb)"},
    {"Fuente y módulo", "source", "FUENTE", "--source TABLA.csv",
     "una tabla de localidades propia: una fila por localidad con\n"
     "provincia, localidad, latitud (grados con signo, sur negativo;\n"
     "o latitud_grados, latitud_minutos y hemisferio), longitud,\n"
     "altitud y, por serie, doce columnas PP_1 a PP_12, T_, TMa_,\n"
     "TMi_, HE_, HR_, PA_ y VV_; separada por \",\" con punto decimal\n"
     "o por \";\" con punto o coma decimal; una celda vacía es un\n"
     "dato que falta"},
    {"Fuente y módulo", "plantilla", nullptr, "--plantilla",
     "escribe esa tabla vacía, solo el encabezado, para llenarla"},
    {"Fuente y módulo", "module", "MÓDULO", "--module MÓDULO",
     nullptr}, // the modules, from their table: moduleHelp()
    {"Datos que la pantalla pide al usuario", "cc", "MM", "--cc MM",
     "capacidad de campo del balance de agua (por omisión 200)"},
    {"Datos que la pantalla pide al usuario", "tb", "GRADOS", "--tb GRADOS",
     "temperatura base de la suma de temperatura (por omisión 7)"},
    {"Datos que la pantalla pide al usuario", "threshold", "HORAS", "--threshold HORAS",
     "umbral del fotoperíodo (obligatorio para heliofania)"},
    {"Datos que la pantalla pide al usuario", "anemometer-height", "M", "--anemometer-height M",
     "altura del anemómetro (Penman-FAO)"},
    {"Datos que la pantalla pide al usuario", "albedo", "PORCENTAJE", "--albedo PORCENTAJE",
     "albedo (Penman-FAO); Penman-FAO se calcula solo con ambos datos"},
    {"Salida", "out", "ARCHIVO", "--out ARCHIVO",
     "escribe la tabla en el archivo (por omisión, la salida estándar);\n"
     "el archivo se escribe entero o no se escribe"},
    {"Salida", "separator", "C", "--separator C", "separador de campos (por omisión \",\")"},
    {"Salida", "excel", nullptr, "--excel",
     "para abrir en una planilla de cálculo en castellano: UTF-8 con\n"
     "marca de orden de bytes, \";\" como separador y coma decimal"},
    {"Salida", "hilos", "N", "--hilos N",
     "calcula N localidades a la vez (por omisión, tantas como\n"
     "núcleos tiene la máquina); la tabla sale en el mismo orden"},
    {"Salida", "parte", "K/N", "--parte K/N",
     "calcula solo la parte K de N partes iguales de las localidades,\n"
     "en el orden de la fuente; solo la parte 1 lleva el encabezado,\n"
     "y las N tablas, una tras otra, son la tabla entera"},
    {"Salida", "help", nullptr, "--help", "muestra esta ayuda"},
    {"Salida", "version", nullptr, "--version", "muestra la versión"},
};

// The lines of the help that list the modules: each name with what it computes, then the
// English names that are accepted as well.
QStringList moduleHelp()
{
    QStringList lines;
    QStringList english;
    const auto modules = allModules();
    for (std::size_t k = 0; k < modules.size(); ++k) {
        const BatchModule &m = *modules[k];
        lines << QStringLiteral("%1 (%2)%3").arg(m.id(), m.description(),
                                                 k + 1 < modules.size() ? QStringLiteral(",") : QStringLiteral(";"));
        if (m.englishId() != m.id())
            english << m.englishId();
    }
    const QString accepted = QStringLiteral("también se aceptan los nombres ")
                             + english.mid(0, english.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ")
                             + english.constLast();
    // Wrapped as the help's other texts are, within 64 columns.
    QString line;
    for (const QString &word : accepted.split(QLatin1Char(' '))) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > 64) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines;
}

// The help, in Spanish: what the tool does, the options of optionRows under their headings,
// and the exit statuses.
QString usageText()
{
    QString text = QStringLiteral(
        "Uso: verdeval-batch --source catalogue|ARCHIVO.mdb|TABLA.csv --module MÓDULO [opciones]\n"
        "     verdeval-batch --plantilla [--out TABLA.csv]\n"
        "\n"
        "Calcula un módulo de Verdeval para todas las localidades de una fuente y escribe una\n"
        "tabla CSV (UTF-8, punto decimal): una línea por localidad y fila de resultados, con los\n"
        "mismos textos que muestra la pantalla del módulo. Donde la pantalla se detendría con un\n"
        "mensaje, las filas que no escribiría quedan vacías, la columna \"error\" lleva el mensaje\n"
        "y la columna \"detalle\" lo explica (qué dato falla y qué se espera).\n");
    const char *heading = nullptr;
    for (const OptionRow &row : optionRows) {
        if (!heading || qstrcmp(heading, row.heading) != 0) {
            heading = row.heading;
            text += QStringLiteral("\n%1:\n").arg(QString::fromUtf8(heading));
        }
        const QStringList lines = row.text ? QString::fromUtf8(row.text).split(QLatin1Char('\n')) : moduleHelp();
        text += QStringLiteral("  %1 %2\n").arg(QString::fromUtf8(row.shown), -24).arg(lines.first());
        for (const QString &line : lines.mid(1))
            text += QString(27, QLatin1Char(' ')) + line + QLatin1Char('\n');
    }
    text += QStringLiteral(
        "\n"
        "Mientras calcula, si la salida de errores es una terminal, muestra cuántas localidades\n"
        "lleva calculadas. Los mensajes van a la salida de errores.\n"
        "\n"
        "Estado de salida:\n"
        "  0  la tabla se escribió entera (aunque haya filas con error)\n"
        "  1  la fuente no se puede leer o la tabla no se puede escribir\n"
        "  2  las opciones son incorrectas\n");
    return text;
}

} // namespace

namespace {

// Hands each line of a place to `take`, its fields in one list that is used again for the next
// line (so that a run of places fills the same list, not one per line).
template <class Take>
void linesOf(const BatchModule &module, const QList<RowSpec> &rows, const SourcePlace &place, const Options &options,
             QStringList &fields, Take take)
{
    const QString latitude = latitudeText(place.place);
    const PlaceResult result = place.loadError.isEmpty() ? module.run(place.place, options) : PlaceResult();
    QVarLengthArray<const PlaceResult::Cell *, 64> cells;
    for (const RowSpec &row : rows) {
        fields.clear();
        fields << place.province << place.name << latitude << row.caption;
        // A row is there when the calculation wrote its cells; it carries the messages that
        // were shown before it (a rejected hemisphere, for one).
        int first = 0;
        bool written = place.loadError.isEmpty();
        cells.clear();
        for (const QString &name : row.cells) {
            if (name.isEmpty() || !written) {
                cells.append(nullptr);
                continue;
            }
            const auto it = result.cells.constFind(name);
            if (it == result.cells.constEnd()) {
                written = false;
                continue;
            }
            cells.append(&*it);
            first = first == 0 ? it->order : std::min(first, it->order);
        }
        QString error;
        QString detail;
        if (!place.loadError.isEmpty()) {
            error = place.loadError;
            detail = place.loadDetail;
        } else if (written) {
            QStringList before;
            for (const PlaceResult::Message &m : result.messages)
                if (m.order < first)
                    before << m.text;
            error = before.join(QLatin1Char(' '));
        } else if (!result.stop.isEmpty()) {
            error = result.stop;
            detail = result.stopDetail;
        } else if (!result.messages.isEmpty()) {
            error = result.messages.constLast().text;
        } else {
            // Nothing said why, as the screen leaves a method without its data empty.
            error = QStringLiteral("Fila no calculada: faltan datos para este cálculo.");
        }
        // A series the load took as missing is said on every line of the place.
        if (!place.loadNotice.isEmpty())
            detail = detail.isEmpty() ? place.loadNotice : place.loadNotice + QLatin1Char(' ') + detail;
        for (int k = 0; k < row.cells.size(); ++k)
            fields << (written && k < cells.size() && cells.at(k) ? cells.at(k)->text : QString());
        fields << error << detail;
        take(fields);
    }
}

} // namespace

QList<QStringList> placeLines(const BatchModule &module, const SourcePlace &place, const Options &options)
{
    SourcePlace loaded = place;
    loaded.finish();
    QList<QStringList> lines;
    QStringList fields;
    linesOf(module, module.rows(), loaded, options, fields, [&](const QStringList &line) { lines << line; });
    return lines;
}

namespace {

// The lines of a run of places, as the bytes of the table.
QByteArray tableBytes(const BatchModule &module, const QList<RowSpec> &rows, int cellCount,
                      std::vector<SourcePlace> &places, const Options &options, const CsvFormat &format)
{
    QString text;
    text.reserve(int(places.size() * rows.size()) * 160);
    QStringList fields;
    for (SourcePlace &place : places) {
        place.finish();
        linesOf(module, rows, place, options, fields, [&](QStringList &line) {
            if (format.decimalComma)
                useDecimalComma(line, cellCount);
            appendLine(text, line, format.separator);
        });
    }
    return text.toUtf8();
}

} // namespace

bool writeTable(QIODevice &out, const BatchModule &module, PlaceSource &source, const Options &options,
                const CsvFormat &format, const RunScope &scope, const std::function<void(qint64, qint64)> &progress)
{
    const QStringList headings = module.headings();
    if (scope.header) {
        if (format.byteOrderMark && out.write("\xEF\xBB\xBF", 3) != 3)
            return false;
        QString header;
        appendLine(header,
                   QStringList{QStringLiteral("provincia"), QStringLiteral("localidad"), QStringLiteral("latitud"),
                               QStringLiteral("fila")}
                       + headings + QStringList{QStringLiteral("error"), QStringLiteral("detalle")},
                   format.separator);
        if (!writeAll(out, header.toUtf8()))
            return false;
    }
    const QList<RowSpec> rows = module.rows();
    const int cellCount = int(headings.size());
    const qint64 total = progress ? std::max<qint64>(0, std::min(source.size() - scope.first,
                                                                    scope.count < 0 ? source.size() : scope.count))
                                  : 0;

    // Places are computed in runs of 128: one run per thread at a time, each written, in the
    // source's order, as soon as it and the runs before it are done. Memory holds the runs
    // under way, however many places the source has.
    const std::size_t runSize = 128;
    const std::size_t threads = std::size_t(std::max(1, scope.threads));
    std::vector<SourcePlace> run;
    run.reserve(runSize);
    std::deque<std::pair<std::future<QByteArray>, qint64>> underWay;
    qint64 done = 0;
    bool written = true;
    auto finished = [&](const QByteArray &bytes, qint64 places) {
        written = writeAll(out, bytes);
        for (qint64 k = 0; k < places && written && progress; ++k)
            progress(++done, total);
        return written;
    };
    auto writeOldest = [&] {
        auto [bytes, places] = std::move(underWay.front());
        underWay.pop_front();
        return finished(bytes.get(), places);
    };
    auto compute = [&] {
        if (run.empty())
            return true;
        if (threads == 1) {
            const bool ok = finished(tableBytes(module, rows, cellCount, run, options, format), qint64(run.size()));
            run.clear();
            return ok;
        }
        const qint64 places = qint64(run.size());
        underWay.emplace_back(std::async(std::launch::async,
                                         [&module, &rows, cellCount, &options, &format, batch = std::move(run)]() mutable {
                                             return tableBytes(module, rows, cellCount, batch, options, format);
                                         }),
                              places);
        run = {};
        run.reserve(runSize);
        return underWay.size() < threads || writeOldest();
    };
    try {
        source.read(scope.first, scope.count, [&](SourcePlace &&place) {
            run.push_back(std::move(place));
            return run.size() < runSize || compute();
        });
    } catch (...) {
        // The runs under way finish before the error goes on: they use this frame.
        for (auto &w : underWay)
            w.first.wait();
        throw;
    }
    if (written)
        compute();
    while (!underWay.empty()) {
        if (written)
            writeOldest();
        else
            underWay.pop_front(); // waits for the run to finish
    }
    return written;
}

bool writeTable(QIODevice &out, const BatchModule &module, const QList<SourcePlace> &places, const Options &options,
                const CsvFormat &format)
{
    const std::unique_ptr<PlaceSource> source = listSource(places);
    return writeTable(out, module, *source, options, format);
}

namespace {

QString moduleNames()
{
    QStringList names;
    for (const auto &m : allModules())
        names << m->id();
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" o ") + names.constLast();
}

} // namespace

int runCommandLine(const QStringList &arguments, QIODevice &out, QIODevice &err, const Terminals &terminals)
{
    auto say = [&err](const QString &message) {
        err.write((QStringLiteral("verdeval-batch: ") + message + QStringLiteral("\n")).toUtf8());
    };
    // Bad options: the message and where to look.
    auto usageError = [&](const QString &message) {
        say(message + QStringLiteral("\nUse --help para ver las opciones."));
        return int(ExitUsage);
    };
    // The run could not be done: a source that cannot be read, a table that cannot be written.
    auto failure = [&](const QString &message) {
        say(message);
        return int(ExitFailure);
    };

    QCommandLineParser parser;
    // "-h" is the short name of --help; any other single dash word is an option it does not
    // know, never a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList known;
    for (const OptionRow &row : optionRows) {
        const QString name = QString::fromLatin1(row.name);
        if (known.contains(name))
            continue;
        known << name;
        QStringList names{name};
        if (name == QLatin1String("help"))
            names.prepend(QStringLiteral("h"));
        QCommandLineOption option(names);
        if (row.value)
            option.setValueName(QString::fromUtf8(row.value));
        parser.addOption(option);
    }
    // Options are written with two dashes: a single dash word other than -h is not taken for
    // one (nor for a run of one-letter options); a value that starts with a dash ("--tb -2")
    // is a value.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--"))
            break;
        if (arg.startsWith(QLatin1String("--"))) {
            const QString name = arg.mid(2);
            for (const OptionRow &row : optionRows)
                if (row.value && name == QLatin1String(row.name)) {
                    ++i;
                    break;
                }
            continue;
        }
        if (arg.size() > 1 && arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-h"))
            return usageError(QStringLiteral("opción desconocida: %1").arg(arg));
    }
    if (!parser.parse(arguments)) {
        // The parser's own messages are in English: each kind of mistake is said in Spanish.
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().first();
            QString given = QStringLiteral("--") + name;
            for (const QString &arg : arguments.mid(1))
                if (arg.startsWith(QLatin1Char('-')) && arg.section(QLatin1Char('='), 0, 0).mid(arg.startsWith(QLatin1String("--")) ? 2 : 1) == name) {
                    given = arg;
                    break;
                }
            return usageError(QStringLiteral("opción desconocida: %1").arg(given));
        }
        const QString missing = parser.errorText().section(QLatin1Char('\''), 1, 1);
        if (!missing.isEmpty())
            return usageError(QStringLiteral("falta el valor de %1").arg(missing));
        return usageError(parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out.write(usageText().toUtf8());
        return ExitDone;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out.write(QByteArray("verdeval-batch ") + versionText + '\n');
        return ExitDone;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("argumento de más: %1 (las opciones empiezan con --)")
                              .arg(parser.positionalArguments().first()));
    // The values given, by option as written ("--source"); an option given twice is a mistake.
    QHash<QString, QString> given;
    for (const OptionRow &row : optionRows) {
        const QString name = QString::fromLatin1(row.name);
        if (!row.value || given.contains(QStringLiteral("--") + name) || !parser.isSet(name))
            continue;
        const QStringList values = parser.values(name);
        if (values.size() > 1)
            return usageError(QStringLiteral("la opción --%1 aparece dos veces").arg(name));
        given.insert(QStringLiteral("--") + name, values.first());
    }
    const bool excel = parser.isSet(QStringLiteral("excel"));

    CsvFormat format;
    if (excel)
        format = CsvFormat::spreadsheet();
    if (given.contains(QStringLiteral("--separator"))) {
        if (excel)
            return usageError(QStringLiteral("--excel ya fija el separador \";\": no se puede usar con --separator"));
        const QString s = given.value(QStringLiteral("--separator"));
        if (s.size() != 1 || s == QLatin1String("\"") || s == QLatin1String(".") || s.at(0).isLetterOrNumber()
            || s == QLatin1String("\n") || s == QLatin1String("\r"))
            return usageError(QStringLiteral("el separador debe ser un solo carácter que no sea letra, cifra, punto "
                                             "ni comillas, no '%1'")
                                  .arg(s));
        format.separator = s.at(0);
    }

    // Where the table goes: the file of --out, written whole or not at all, a device or pipe
    // written as it is, or the standard output. `write` writes it and says whether it could.
    const QString outPath = given.value(QStringLiteral("--out"));
    std::optional<CalcError> readFailure; // a source that failed half way
    auto unreadable = [&](const CalcError &e) {
        return failure(msg::standardErrorText(e.message())
                       + (e.detail().isEmpty() ? QString() : QLatin1Char(' ') + e.detail()));
    };
    auto emitTable = [&](const std::function<bool(QIODevice &)> &write) {
        if (outPath.isEmpty()) {
            if (!write(out)) {
                if (readFailure)
                    return unreadable(*readFailure);
                return failure(QStringLiteral("no se pudo escribir la tabla en la salida estándar: %1")
                                   .arg(out.errorString()));
            }
            return int(ExitDone);
        }
        // The file as the user's system writes paths, in every message about it.
        const QString shownOut = QDir::toNativeSeparators(outPath);
        const QFileInfo outInfo(outPath);
        if (outInfo.isDir())
            return failure(QStringLiteral("no se puede escribir %1: es una carpeta").arg(shownOut));
        if (outInfo.exists() && !outInfo.isFile()) {
            // A device or a pipe (/dev/stdout, a named pipe) is written as it is: there is no
            // file to replace.
            QFile device(outPath);
            if (!device.open(QIODevice::WriteOnly))
                return failure(QStringLiteral("no se puede escribir %1: %2").arg(shownOut, device.errorString()));
            if (!write(device) || !device.flush()) {
                if (readFailure)
                    return unreadable(*readFailure);
                return failure(
                    QStringLiteral("no se pudo escribir la tabla en %1: %2").arg(shownOut, device.errorString()));
            }
            return int(ExitDone);
        }
        // A file is written whole or not at all: a failed write leaves the previous file as it was.
        QSaveFile file(outPath);
        if (!file.open(QIODevice::WriteOnly))
            return failure(QStringLiteral("no se puede escribir %1: %2").arg(shownOut, file.errorString()));
        if (!write(file)) {
            const QString why = file.errorString();
            file.cancelWriting();
            if (readFailure)
                return unreadable(*readFailure);
            return failure(QStringLiteral("no se pudo escribir la tabla en %1: %2").arg(shownOut, why));
        }
        if (!file.commit())
            return failure(QStringLiteral("no se pudo escribir la tabla en %1: %2").arg(shownOut, file.errorString()));
        return int(ExitDone);
    };

    if (parser.isSet(QStringLiteral("plantilla"))) {
        // The empty table of places to fill in, in the form --source reads.
        if (given.contains(QStringLiteral("--source")) || given.contains(QStringLiteral("--module")))
            return usageError(QStringLiteral("--plantilla escribe la tabla vacía: no se usa con --source ni --module"));
        if (format.separator != QLatin1Char(',') && format.separator != QLatin1Char(';'))
            return usageError(QStringLiteral("una tabla de localidades separa con \",\" o con \";\", no con '%1'")
                                  .arg(format.separator));
        return emitTable([&](QIODevice &device) {
            QByteArray bytes = format.byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
            bytes += csvSourceHeader().join(format.separator).toUtf8() + "\r\n";
            return device.write(bytes) == bytes.size();
        });
    }

    if (!given.contains(QStringLiteral("--source")))
        return usageError(QStringLiteral("falta la fuente (--source catalogue, --source ARCHIVO.mdb o --source "
                                         "TABLA.csv)"));
    if (!given.contains(QStringLiteral("--module")))
        return usageError(QStringLiteral("falta el módulo (--module %1)").arg(moduleNames()));
    const std::unique_ptr<BatchModule> module = moduleById(given.value(QStringLiteral("--module")));
    if (!module)
        return usageError(QStringLiteral("módulo desconocido: %1 (%2)")
                              .arg(given.value(QStringLiteral("--module")), moduleNames()));

    Options options;
    const struct {
        const char *name;
        QString *target;
    } numeric[] = {{"--cc", &options.cc},
                   {"--tb", &options.tb},
                   {"--threshold", &options.threshold},
                   {"--anemometer-height", &options.anemometerHeight},
                   {"--albedo", &options.albedo}};
    for (const auto &n : numeric) {
        const QString name = QString::fromLatin1(n.name);
        if (!given.contains(name))
            continue;
        const QString value = given.value(name);
        if (!isFloatText(value))
            return usageError(QStringLiteral("%1 debe ser un número con punto decimal, no '%2'").arg(name, value));
        *n.target = value;
    }
    if (const QString missing = module->missingOption(options); !missing.isEmpty())
        return usageError(missing);

    RunScope scope;
    scope.threads = std::max(1, QThread::idealThreadCount());
    if (given.contains(QStringLiteral("--hilos"))) {
        bool ok = false;
        const QString value = given.value(QStringLiteral("--hilos"));
        scope.threads = value.toInt(&ok);
        if (!ok || scope.threads < 1 || scope.threads > 256)
            return usageError(QStringLiteral("--hilos debe ser un número entero de 1 a 256, no '%1'").arg(value));
    }
    // --parte k/n: the k-th of n shares of the places, in the source's order.
    qint64 share = 1;
    qint64 shares = 1;
    if (given.contains(QStringLiteral("--parte"))) {
        const QString value = given.value(QStringLiteral("--parte"));
        const QStringList kn = value.split(QLatin1Char('/'));
        bool okK = false;
        bool okN = false;
        if (kn.size() == 2) {
            share = kn.at(0).toLongLong(&okK);
            shares = kn.at(1).toLongLong(&okN);
        }
        if (!okK || !okN || shares < 1 || shares > 1000000 || share < 1 || share > shares)
            return usageError(QStringLiteral("--parte debe ser k/n, con n de 1 a 1000000 y k de 1 a n, no '%1'").arg(value));
    }

    std::unique_ptr<PlaceSource> places;
    qint64 total = 0;
    const QString source = given.value(QStringLiteral("--source"));
    // What the path is (missing, a folder, not a database, in use) is the opening's to say.
    try {
        places = source == QLatin1String("catalogue") ? catalogueSource()
                 : isCsvSourcePath(source)            ? csvSource(source)
                                                      : databaseSource(source);
        total = places->size();
    } catch (const CalcError &e) {
        return unreadable(e);
    }
    // Share k holds the places from floor((k - 1) N / n) up to floor(k N / n): the shares differ
    // by one place at most and follow one another; only the first writes the header.
    scope.first = (share - 1) * total / shares;
    scope.count = share * total / shares - scope.first;
    scope.header = share == 1;

    const bool toTerminal = outPath.isEmpty() && terminals.out;
    std::function<void(qint64, qint64)> progress;
    // Only a person at a terminal reads the count, and not over the table itself.
    if (terminals.err && !toTerminal && scope.count > 100)
        progress = [&err](qint64 done, qint64 all) {
            if (done % 50 == 0 || done == all)
                err.write(QStringLiteral("\rLocalidades calculadas: %1 de %2%3")
                              .arg(done)
                              .arg(all)
                              .arg(done == all ? QStringLiteral("\n") : QString())
                              .toUtf8());
        };

    // A source that fails half way is said as one that cannot be read.
    return emitTable([&](QIODevice &device) {
        try {
            return writeTable(device, *module, *places, options, format, scope, progress);
        } catch (const CalcError &e) {
            readFailure = e;
            return false;
        }
    });
}

} // namespace verdeval::batch
