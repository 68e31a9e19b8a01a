// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchModule.h"
#include "batch/RecordingOutput.h"

#include "climatogram/calc/Climatograma.h"
#include "evapotranspiration/calc/Evapotranspiracion.h"
#include "location/calc/ValoresAnuales.h"
#include "platform/core/Campos.h"
#include "platform/core/Errors.h"
#include "platform/core/Messages.h"
#include "platform/core/Months.h"
#include "platform/core/NumberText.h"
#include "radiation/calc/CalendarioAstronomico.h"
#include "radiation/calc/Calculos.h"
#include "thermal/calc/HorasFrio.h"
#include "thermal/calc/SumaTemperatura.h"
#include "waterbalance/calc/BalanceHidrico.h"

namespace verdeval::batch {

namespace {

// Cell names numbered from 1. For example, named("ERA", 3) gives ERA1, ERA2, ERA3.
QStringList named(const QString &prefix, int count)
{
    QStringList out;
    for (int k = 1; k <= count; ++k)
        out << prefix + QString::number(k);
    return out;
}

// Runs a calculation as the screen's guarded handler does: an error ends it, and its message
// is what the standard error box shows.
template <class Calculation>
PlaceResult guarded(const Campos &campos, Calculation calculation)
{
    // Collects every cell the calculation writes. On CalcError the cells written before the error
    // stay in the result, next to the stop message.
    RecordingOutput out;
    try {
        calculation(out);
    } catch (const CalcError &e) {
        // Only CalcError is turned into a row stop; any other exception leaves guarded() and
        // reaches the caller.
        out.result.stop = msg::standardErrorText(e.message());
        out.result.stopDetail = detalleDeError(e, campos);
    }
    return out.result;
}

class Radiation : public BatchModule
{
public:
    QString id() const override { return QStringLiteral("radiacion"); }
    QString description() const override { return QStringLiteral("radiación astronómica y global"); }
    QString englishId() const override { return QStringLiteral("radiation"); }
    QStringList headings() const override { return CalendarioAstronomico::titulosUnicos(); }
    // The first row has one slot per heading, left empty except at the month columns, so the
    // global values line up under their months.
    QList<RowSpec> rows() const override
    {
        // The global row stands under the month columns only.
        QStringList global(CalendarioAstronomico::cantidad);
        const QList<int> columns = CalendarioMensual::columnas();
        for (int k = 0; k < columns.size(); ++k)
            global[columns.at(k)] = QStringLiteral("ERG") + QString::number(k + 1);
        return {{QStringLiteral("R. Global"), global},
                {QStringLiteral("R. Astronómica"), named(QStringLiteral("ERA"), CalendarioAstronomico::cantidad)}};
    }
    // Takes no options: the result depends only on the place.
    PlaceResult run(const TDatosLocalidad &place, const Options &) const override
    {
        return guarded(camposRadiacion(), [&](CalcOutput &out) {
            EstadoRadiacion estado;
            calcularRadiacion(cajasRadiacion(place), estado, out);
        });
    }
};

class Heliophany : public BatchModule
{
public:
    QString id() const override { return QStringLiteral("heliofania"); }
    QString description() const override { return QStringLiteral("heliofanía astronómica y fotoperíodo"); }
    // An empty return means nothing is missing; the threshold is the only option this module
    // requires.
    QString missingOption(const Options &options) const override
    {
        if (!options.threshold.isEmpty())
            return QString();
        return QStringLiteral("el módulo %1 necesita el umbral del fotoperíodo (--threshold HORAS)").arg(id());
    }
    QString englishId() const override { return QStringLiteral("heliophany"); }
    QStringList headings() const override { return CalendarioAstronomico::titulosUnicos(); }
    QList<RowSpec> rows() const override
    {
        return {{QStringLiteral("Heliofanía Astr."), named(QStringLiteral("ERG"), CalendarioAstronomico::cantidad)},
                {QStringLiteral("Fotoperíodo"), named(QStringLiteral("ERA"), CalendarioAstronomico::cantidad)}};
    }
    PlaceResult run(const TDatosLocalidad &place, const Options &options) const override
    {
        return guarded(camposHeliofania(), [&](CalcOutput &out) {
            BoxTexts cajas = cajasHeliofania(place);
            // The user's threshold overrides whatever EHE the place's boxes held, as text,
            // unchecked here.
            cajas.set(QStringLiteral("EHE"), options.threshold);
            EstadoHeliofania estado;
            calcularHeliofania(cajas, estado, out);
        });
    }
};

class WaterBalance : public BatchModule
{
public:
    QString id() const override { return QStringLiteral("balance"); }
    QString description() const override { return QStringLiteral("balance de agua en el suelo"); }
    QString englishId() const override { return QStringLiteral("waterbalance"); }
    QStringList headings() const override { return monthsJanDec + QStringList{QStringLiteral("Anual")}; }
    // One row per BalanceHidrico::filas entry. Delta rows get the "Δ " prefix. The 13th (annual)
    // cell is prefijo + "T" only when that name is listed in `anuales`; otherwise it is left
    // empty.
    QList<RowSpec> rows() const override
    {
        QList<RowSpec> out;
        for (const BalanceHidrico::Fila &f : BalanceHidrico::filas) {
            const QString anual = f.prefijo + QLatin1Char('T');
            out.append({(f.delta ? QStringLiteral("Δ ") : QString()) + f.titulo,
                        named(f.prefijo, 12) << (BalanceHidrico::anuales.contains(anual) ? anual : QString())});
        }
        return out;
    }
    PlaceResult run(const TDatosLocalidad &place, const Options &options) const override
    {
        return guarded(BalanceHidrico::campos(), [&](CalcOutput &out) {
            // The launcher sums the precipitation before it opens the screen: a month that is
            // not a number, or a year that overflows, keeps the screen closed.
            valoresAnuales::precipitacionAnual(place);
            // The field capacity is the user's option and replaces the one derived from the
            // place's boxes.
            BalanceHidrico::Entrada entrada = BalanceHidrico::entradaDeCajas(BalanceHidrico::cajasDeLugar(place));
            entrada.CC = options.cc;
            BalanceHidrico::Valores valores;
            BalanceHidrico::calcular(entrada, valores, out);
        });
    }
};

class Evapotranspiration : public BatchModule
{
public:
    QString id() const override { return QStringLiteral("etp"); }
    QString description() const override { return QStringLiteral("evapotranspiración potencial"); }
    QString englishId() const override { return QStringLiteral("etp"); }
    QStringList headings() const override { return monthsJanDec + QStringList{QStringLiteral("Año")}; }
    // Each row is its label, twelve monthly cells prefijo1..prefijo12 and the total cell under
    // "Año".
    QList<RowSpec> rows() const override
    {
        QList<RowSpec> out;
        for (const Evapotranspiracion::Celdas &c : Evapotranspiracion::celdas)
            out.append({QString::fromLatin1(c.rotulo),
                        named(QString::fromLatin1(c.prefijo), 12) << QString::fromLatin1(c.total)});
        return out;
    }
    PlaceResult run(const TDatosLocalidad &place, const Options &options) const override
    {
        PlaceResult result = guarded(Evapotranspiracion::campos(), [&](CalcOutput &out) {
            // The boxes as the launcher fills them; the anemometer height and the albedo are
            // the user's.
            Evapotranspiracion::Entrada e = Evapotranspiracion::entradaDeLugar(place);
            e.anemometro = options.anemometerHeight;
            e.albedo = options.albedo;
            Evapotranspiracion::Estado estado;
            Evapotranspiracion::calcular(e, estado, out);
        });
        // The calculation empties the rows of the methods it did not reach: those rows were
        // not calculated.
        result.cells.removeIf([](const QHash<QString, PlaceResult::Cell>::iterator &it) { return it->text.isEmpty(); });
        return result;
    }
};

// The chill hours screen: the minima as its boxes show them with their annual mean, and the
// three figures, each in the annual column.
class ChillHours : public BatchModule
{
public:
    QString id() const override { return QStringLiteral("horas-frio"); }
    QString description() const override { return QStringLiteral("horas de frío"); }
    QString englishId() const override { return QStringLiteral("chill"); }
    QStringList headings() const override { return monthsJanDec + QStringList{QStringLiteral("Anual")}; }
    // The minima row has an annual mean ETmiT. Each figure row has twelve empty month slots and
    // its one cell under "Anual".
    QList<RowSpec> rows() const override
    {
        QList<RowSpec> out{
            {QStringLiteral("Temperatura Mínima Media"), named(QStringLiteral("ETmi"), 12) << QStringLiteral("ETmiT")}};
        for (const HorasFrio::Cifra &c : HorasFrio::cifras)
            out.append({c.titulo, QStringList(12) << c.celda});
        return out;
    }
    PlaceResult run(const TDatosLocalidad &place, const Options &) const override
    {
        return guarded(HorasFrio::campos(), [&](CalcOutput &out) {
            // The boxes of the minima, as the launcher filled them.
            for (int m = 1; m <= 12; ++m)
                out.cell(QStringLiteral("ETmi") + QString::number(m), place.TMi[m]);
            const HorasFrio::Entrada e = HorasFrio::entradaDeCajas(HorasFrio::cajasDeLugar(place));
            HorasFrio::Valores valores;
            HorasFrio::calcular(e, valores, out);
        });
    }
};

// The temperature sums screen: four rows of degree-days with the annual sums the screen keeps
// in hidden labels, and the two seasonal sums, in a column of sums.
class TemperatureSums : public BatchModule
{
public:
    QString id() const override { return QStringLiteral("sumas"); }
    QString description() const override { return QStringLiteral("suma de temperatura"); }
    QString englishId() const override { return QStringLiteral("sums"); }
    QStringList headings() const override { return monthsJanDec + QStringList{QStringLiteral("Suma")}; }
    // Rows of degree-days use prefijo1..12 and their sum prefijo + "T". Each seasonal sum sits
    // only in the "Suma" column.
    QList<RowSpec> rows() const override
    {
        QList<RowSpec> out;
        for (const SumaTemperatura::Fila &f : SumaTemperatura::filas)
            out.append({f.titulo, named(f.prefijo, 12) << f.prefijo + QLatin1Char('T')});
        for (const SumaTemperatura::Cifra &c : SumaTemperatura::estacionales)
            out.append({c.titulo, QStringList(12) << c.celda});
        return out;
    }
    PlaceResult run(const TDatosLocalidad &place, const Options &options) const override
    {
        return guarded(SumaTemperatura::campos(), [&](CalcOutput &out) {
            SumaTemperatura::Entrada e = SumaTemperatura::entradaDeCajas(SumaTemperatura::cajasDeLugar(place));
            // The base temperature is the user's option, replacing the one read from the place's
            // boxes.
            e.tb = options.tb;
            SumaTemperatura::Valores valores;
            SumaTemperatura::calcular(e, valores, out);
        });
    }
};

// The climatogram screen: its monthly table of precipitation and temperature, with the annual
// values it holds beside the rows (those the index hands over), once the refresh has read
// every month; a month that is not a number leaves the climatogram undrawn.
class Climatogram : public BatchModule
{
public:
    QString id() const override { return QStringLiteral("climatograma"); }
    QString description() const override { return QStringLiteral("precipitación y temperatura mensuales"); }
    QString englishId() const override { return QStringLiteral("climatogram"); }
    QStringList headings() const override { return monthsJanDec + QStringList{QStringLiteral("Anual")}; }
    QList<RowSpec> rows() const override
    {
        return {{QStringLiteral("Precipitación"), named(QStringLiteral("EPP"), 12) << QStringLiteral("EPPT")},
                {QStringLiteral("Temperatura"), named(QStringLiteral("ET"), 12) << QStringLiteral("ETT")}};
    }
    PlaceResult run(const TDatosLocalidad &place, const Options &) const override
    {
        return guarded(Climatograma::campos(), [&](CalcOutput &out) {
            Climatograma::Valores valores;
            // leer runs before any cell is written, so if it raises CalcError the result holds the
            // stop and no cells.
            Climatograma::leer({place.T.list(), place.PP.list()}, valores);
            for (int m = 1; m <= 12; ++m) {
                out.cell(QStringLiteral("EPP") + QString::number(m), place.PP[m]);
                out.cell(QStringLiteral("ET") + QString::number(m), place.T[m]);
            }
            // The annual values are the place's own stored ones, copied as they are, not summed
            // here.
            out.cell(QStringLiteral("EPPT"), place.EPPT);
            out.cell(QStringLiteral("ETT"), place.ETT);
        });
    }
};

} // namespace

// Returns new instances on every call. The order here is the order in which modules are listed.
std::vector<std::unique_ptr<BatchModule>> allModules()
{
    std::vector<std::unique_ptr<BatchModule>> out;
    out.push_back(std::make_unique<Radiation>());
    out.push_back(std::make_unique<Heliophany>());
    out.push_back(std::make_unique<Evapotranspiration>());
    out.push_back(std::make_unique<WaterBalance>());
    out.push_back(std::make_unique<ChillHours>());
    out.push_back(std::make_unique<TemperatureSums>());
    out.push_back(std::make_unique<Climatogram>());
    return out;
}

// Matches the Spanish id or the English one, exactly and case-sensitively. The match is moved out
// of the temporary list; null means no module has that id.
std::unique_ptr<BatchModule> moduleById(const QString &id)
{
    for (auto &m : allModules())
        if (m->id() == id || m->englishId() == id)
            return std::move(m);
    return nullptr;
}

} // namespace verdeval::batch
