// SPDX-License-Identifier: GPL-3.0-or-later
#include "evapotranspiration/calc/Evapotranspiracion.h"

#include "evapotranspiration/calc/PenmanFAO.h"
#include "location/calc/CajasEstacion.h"
#include "platform/core/CalcOutput.h"
#include "platform/core/CheckedMath.h"
#include "platform/core/Errors.h"
#include "platform/core/Latitude.h"
#include "platform/core/Messages.h"
#include "platform/core/Months.h"
#include "platform/core/NumberText.h"
#include "radiation/calc/GeometriaSolar.h"

#include <algorithm>
#include <cmath>

namespace verdeval::Evapotranspiracion {

namespace {

using fp::checked;
using fp::divide;
using fp::power;

bool completa(const QStringList &fila)
{
    for (int k = 0; k < 12; ++k)
        if (fila.value(k).isEmpty())
            return false;
    return true;
}

// The twelve texts of a row, January first; a bad one names its box (prefix and month).
Meses leer(const QStringList &fila, const char *prefijo)
{
    Meses out{};
    for (int k = 0; k < 12; ++k) {
        try {
            out[k] = strToFloat(fila.value(k));
        } catch (const CalcError &e) {
            // The box's name is spelt out only when it is needed.
            throw e.withField(QLatin1String(prefijo) + QString::number(k + 1));
        }
    }
    return out;
}

// The names of the result cells, method by method: the total, then the twelve months.
const std::array<std::array<QString, 13>, cantidadMetodos> &nombresDeCeldas()
{
    static const auto nombres = [] {
        std::array<std::array<QString, 13>, cantidadMetodos> n;
        for (int k = 0; k < cantidadMetodos; ++k) {
            n[k][0] = QLatin1String(metodos[k].total);
            for (int m = 1; m <= 12; ++m)
                n[k][m] = QLatin1String(metodos[k].prefijo) + QString::number(m);
        }
        return n;
    }();
    return nombres;
}

// A held value as its cell shows it, in the general number format: whole numbers, as every
// completed calculation leaves them, take the short way.
QString texto(double v)
{
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qlonglong>(v));
    return floatToStr(v);
}

// Thornthwaite's value for a month of 30 days of 12 hours; none in a month at or below 0 °C.
Meses sinAjustar(const Meses &T, const IndiceCalorico &ic)
{
    Meses e{};
    for (int m = 0; m < 12; ++m)
        e[m] = T[m] > 0 ? checked(16 * power(divide(10 * T[m], ic.I), ic.a)) : 0.0;
    return e;
}

// Corrected for the month's day length and number of days.
Meses ajustar(const Meses &e, const Sol &sol)
{
    Meses out{};
    for (int m = 0; m < 12; ++m)
        out[m] = checked((sol[m].N / 12) * (diasMes[m] / 30.0) * e[m]);
    return out;
}

} // namespace

const Campos &campos()
{
    static const Campos campos = [] {
        Campos c = camposLatitud();
        for (const FilaDeEntrada &f : filasDeEntrada)
            c = c + Campos{{QString::fromLatin1(f.prefijo), QString::fromUtf8(f.rotulo), monthsJanDec}};
        for (const CajaDeEntrada &u : cajasDeEntrada)
            c = c + Campos{{QString::fromLatin1(u.nombre), QString::fromUtf8(u.rotulo), {}}};
        return c;
    }();
    return campos;
}

BoxTexts cajasDeLugar(const TDatosLocalidad &place)
{
    BoxTexts b = cajasEstacion(place);
    for (const FilaDeEntrada &f : filasDeEntrada)
        b.setRow(QLatin1String(f.prefijo), (place.*f.serie).list());
    for (const CajaDeEntrada &c : cajasDeEntrada)
        if (c.delLugar)
            b.set(QLatin1String(c.nombre), place.*c.delLugar);
    return b;
}

Entrada entradaDeCajas(const BoxTexts &cajas)
{
    Entrada e;
    latitudDeCajas(cajas, e);
    for (const FilaDeEntrada &f : filasDeEntrada)
        for (int m = 1; m <= 12; ++m)
            (e.*f.textos) << cajas.text(QLatin1String(f.prefijo), m);
    for (const CajaDeEntrada &c : cajasDeEntrada)
        e.*c.texto = cajas.text(QLatin1String(c.nombre));
    return e;
}

Entrada entradaDeLugar(const TDatosLocalidad &place) { return entradaDeCajas(cajasDeLugar(place)); }

IndiceCalorico indiceCalorico(const Meses &T)
{
    IndiceCalorico ic;
    // A month at or below 0 °C adds nothing to the heat index.
    for (int m = 0; m < 12; ++m) {
        ic.i[m] = T[m] > 0 ? power(T[m] / 5, 1.514) : 0.0;
        ic.I = checked(ic.I + ic.i[m]);
    }
    const double I = ic.I;
    ic.a = checked(6.75e-7 * I * I * I - 7.71e-5 * I * I + 1.792e-2 * I + 0.49239);
    return ic;
}

Meses thornthwaite(const Meses &T, const Sol &sol) { return ajustar(sinAjustar(T, indiceCalorico(T)), sol); }

Meses turc(const Meses &T, const Meses &n, const Meses &HR, const Sol &sol)
{
    Meses out{};
    for (int m = 0; m < 12; ++m) {
        const double Rg = checked(23.884 * sol[m].RMJ * (0.18 + 0.62 * divide(n[m], sol[m].N)));
        // Aridity factor: 1 from 50 % humidity up.
        const double c = checked(1 + (50 - std::min(HR[m], 50.0)) / 70);
        // The formula holds above 0 °C; below it, T / (T + 15) would make the month's
        // evapotranspiration negative. Like Thornthwaite's, a month at or below 0 °C gives 0.
        if (T[m] <= 0) {
            out[m] = 0;
            continue;
        }
        out[m] = checked(divide(T[m], T[m] + 15) * factorTurc[m] * (Rg + 50) * c);
    }
    return out;
}

Meses hargreaves(const Meses &T, const Meses &Tx, const Meses &Tn, const Sol &sol)
{
    Meses out{};
    for (int m = 0; m < 12; ++m) {
        if (Tx[m] < Tn[m]) {
            const QString maxima = QStringLiteral("ETMMa") + QString::number(m + 1);
            throw CalcError(msg::invalidOperation, maxima)
                .withDetail(QStringLiteral("%1: la máxima media (%2) es menor que la mínima media (%3).")
                                .arg(campos().rotulo(maxima), floatToStr(Tx[m]), floatToStr(Tn[m])));
        }
        out[m] = checked(power(checked(Tx[m] - Tn[m]), 0.5) * (0.0023 * sol[m].Rmm) * (17.8 + T[m]) * diasMes[m]);
    }
    return out;
}

TResultadosETP::Metodo redondeado(const Meses &valores)
{
    TResultadosETP::Metodo r;
    double suma = 0;
    for (int m = 0; m < 12; ++m) {
        suma = checked(suma + valores[m]);
        r.meses[m] = roundHalfEven(valores[m]);
    }
    r.total = roundHalfEven(suma);
    r.alcanzado = true;
    return r;
}

namespace {

// The rows the methods reached so far have converted, and the sun of the place.
struct Leidos {
    Datos datos = 0;
    Meses T{}, Tx{}, Tn{}, n{}, HR{}, P{}, V{};
    double z = 0, h = 0, albedo = 0;
    Sol sol{};
};

// Whether the entry holds every box of a datum.
bool completo(const Entrada &e, Dato d)
{
    switch (d) {
    case Latitud: return !e.grados.isEmpty() && !e.minutos.isEmpty() && !e.hemisferio.isEmpty();
    case Temperatura: return completa(e.T);
    case Maxima: return completa(e.Tx);
    case Minima: return completa(e.Tn);
    case Heliofania: return completa(e.n);
    case Humedad: return completa(e.HR);
    case Presion: return completa(e.P);
    case Viento: return completa(e.V);
    case Altitud: return !e.altitud.isEmpty();
    case Anemometro: return !e.anemometro.isEmpty();
    case Albedo: return !e.albedo.isEmpty();
    case cantidadDatos: break;
    }
    return false;
}

// Converts a datum's boxes; a bad text names its box. The latitude and the mean temperatures
// are read before any method, the latitude through its hemisphere rule.
void leerDato(const Entrada &e, Dato d, Leidos &l)
{
    switch (d) {
    case Latitud:
    case Temperatura: break;
    case Maxima: l.Tx = leer(e.Tx, "ETMMa"); break;
    case Minima: l.Tn = leer(e.Tn, "ETMMi"); break;
    case Heliofania: l.n = leer(e.n, "EHE"); break;
    case Humedad: l.HR = leer(e.HR, "EHR"); break;
    case Presion: l.P = leer(e.P, "EPA"); break;
    case Viento: l.V = leer(e.V, "EVV"); break;
    case Altitud: l.z = strToFloat(e.altitud, QStringLiteral("EAE")); break;
    case Anemometro: l.h = strToFloat(e.anemometro, QStringLiteral("EAA")); break;
    case Albedo: l.albedo = strToFloat(e.albedo, QStringLiteral("EA")); break;
    case cantidadDatos: break;
    }
    l.datos |= 1u << d;
}

Meses metodoThornthwaite(const Leidos &l) { return thornthwaite(l.T, l.sol); }
Meses metodoTurc(const Leidos &l) { return turc(l.T, l.n, l.HR, l.sol); }
Meses metodoHargreaves(const Leidos &l) { return hargreaves(l.T, l.Tx, l.Tn, l.sol); }
Meses metodoPenman(const Leidos &l)
{
    PenmanFAO::Datos d;
    d.T = l.T;
    d.Tx = l.Tx;
    d.Tn = l.Tn;
    d.n = l.n;
    d.HR = l.HR;
    for (int m = 0; m < 12; ++m) {
        d.N[m] = l.sol[m].N;
        d.RMJ[m] = l.sol[m].RMJ;
    }
    d.P = l.P;
    d.V = l.V;
    d.z = l.z;
    d.h = l.h;
    d.albedo = l.albedo;
    try {
        return PenmanFAO::calcular(d).ETPM;
    } catch (const CalcError &e) {
        // The wind at 2 m comes from a logarithm of the anemometer height that has no value at
        // 0.08 m and below.
        if (d.h > 0.08)
            throw;
        throw e.withField(QStringLiteral("EAA")).withDetail(
            campos().rotulo(QStringLiteral("EAA")) + QStringLiteral(": debe ser mayor que 0.08 m."));
    }
}

// Each method's calculation, in the order of Metodo; it may use only the data of its gate.
using Funcion = Meses (*)(const Leidos &);
constexpr std::array<Funcion, cantidadMetodos> funciones{metodoThornthwaite, metodoTurc, metodoHargreaves,
                                                         metodoPenman};
constexpr bool todasLasFunciones()
{
    for (Funcion f : funciones)
        if (!f)
            return false;
    return true;
}
static_assert(todasLasFunciones(), "every method needs its calculation");

} // namespace

int calcular(const Entrada &entrada, Estado &estado, CalcOutput &out)
{
    Leidos leidos;
    leidos.T = leer(entrada.T, "ETMMe");
    double latitud = estado.latitud;
    if (isValidHemisphere(entrada.hemisferio)) {
        latitud = signedLatitude(entrada.grados, entrada.minutos, entrada.hemisferio);
        estado.latitud = latitud;
    } else {
        out.hemisphere(msg::hemisphereEtp);
    }
    leidos.sol = atLatitude(latitud, [&] { return SolSpencer::meses(aRadianes(latitud)); });
    leidos.datos = datosDeTodos();

    // Each method whose data are all there, in order: the rows it is the first to need are
    // converted, then it is calculated.
    std::array<Meses, cantidadMetodos> valores{};
    std::array<bool, cantidadMetodos> alcanzado{};
    for (int k = 0; k < cantidadMetodos; ++k) {
        // Once the first method is done, complete maxima and minima rows are read whether or not
        // a method that uses them is reached, so that a bad text typed there is always reported.
        if (k > 0 && !incluye(leidos.datos, Maxima) && completo(entrada, Maxima) && completo(entrada, Minima)) {
            leerDato(entrada, Maxima, leidos);
            leerDato(entrada, Minima, leidos);
        }
        const Datos necesita = metodos[k].necesita;
        bool completos = true;
        for (int d = 0; d < cantidadDatos; ++d)
            if (incluye(necesita & ~datosDeTodos(), Dato(d)) && !completo(entrada, Dato(d)))
                completos = false;
        if (!completos)
            continue;
        for (int d = 0; d < cantidadDatos; ++d)
            if (incluye(necesita, Dato(d)) && !incluye(leidos.datos, Dato(d)))
                leerDato(entrada, Dato(d), leidos);
        valores[k] = funciones[k](leidos);
        alcanzado[k] = true;
    }

    // The calculation has ended normally: the methods reached hold their rounded values, and
    // the others hold nothing, so that no figure of an earlier place or earlier inputs stands
    // beside these.
    TResultadosETP resultados;
    int alcanzados = 0;
    for (int k = 0; k < cantidadMetodos; ++k) {
        if (!alcanzado[k])
            continue;
        resultados.metodos[k] = redondeado(valores[k]);
        ++alcanzados;
    }
    if (alcanzado[Penman]) {
        resultados.anemometro = leidos.h;
        resultados.albedo = leidos.albedo;
    }
    estado.resultados = resultados;

    const auto &nombres = nombresDeCeldas();
    for (int k = 0; k < cantidadMetodos; ++k)
        if (alcanzado[k])
            out.cell(nombres[k][0], texto(resultados.metodos[k].total));
    for (int k = 0; k < cantidadMetodos; ++k)
        if (alcanzado[k])
            for (int m = 0; m < 12; ++m)
                out.cell(nombres[k][m + 1], texto(resultados.metodos[k].meses[m]));
    for (int k = 0; k < cantidadMetodos; ++k)
        if (!alcanzado[k])
            for (const QString &nombre : nombres[k])
                out.cell(nombre, QString());
    return alcanzados;
}

} // namespace verdeval::Evapotranspiracion
