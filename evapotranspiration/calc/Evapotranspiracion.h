// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evapotranspiration/calc/SolSpencer.h"
#include "location/calc/TDatosLocalidad.h"
#include "platform/core/BoxTexts.h"
#include "platform/core/Campos.h"

#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>

namespace verdeval {

class CalcOutput;

// Monthly potential evapotranspiration of one place by several methods. Each method needs
// some of the entry screen's rows; it is reached when all of them are complete, and the rows
// every method needs (the latitude and the mean temperatures) must always be given. Millimetres
// per month, January first.
namespace Evapotranspiracion {

using Meses = std::array<double, 12>;

// The methods, in the order their rows, columns and lines are shown. The last enumerator is
// their count: a new method goes before it and gets a row in `metodos` below.
enum Metodo { Thornthwaite, Turc, Hargreaves, Penman, cantidadMetodos };

// The entry screen's data, in its order, as the "which data" table lists them.
enum Dato { Latitud, Temperatura, Maxima, Minima, Heliofania, Humedad, Presion, Viento, Altitud, Anemometro, Albedo,
            cantidadDatos };
// A set of Dato, one bit each.
using Datos = unsigned;
constexpr Datos datos(std::initializer_list<Dato> lista)
{
    Datos d = 0;
    for (Dato x : lista)
        d |= 1u << x;
    return d;
}
constexpr bool incluye(Datos conjunto, Dato d) { return (conjunto >> d) & 1u; }

// The captions of the "which data" table, one per Dato.
inline constexpr std::array<const char *, cantidadDatos> rotulosDatos{
    "Latitud (en grados y minutos)", "Temperatura media mensual (°C)", "Temp. media de máximas (°C)",
    "Temp. media de mínimas (°C)",   "Heliofanía efectiva (hs/día)",   "Humedad relativa (%)",
    "Presión atmosférica (hPa)",     "Velocidad del viento (Km/h)",    "Altura de la estación (metros)",
    "Altura del anemómetro (metros)", "Albedo (%)"};

// Everything about a method that more than one place needs: the result row (its cells
// prefix1..prefix12 and the annual total, and the caption the row carries wherever it is
// shown), its name in the tables of data and formulas, its formula as rich text, and the data
// it needs (its gate).
struct Descripcion {
    const char *prefijo;
    const char *total;
    const char *rotulo;
    const char *nombre;
    const char *formula;
    Datos necesita;
};
inline constexpr std::array<Descripcion, cantidadMetodos> metodos{{
    {"ETTh", "ETTTh", "ET(Thornthwaite)", "Thornthwaite", "ETP = 16 × (10 × tm / I )ª", datos({Latitud, Temperatura})},
    {"ETTv", "ETTTv", "ET(Turc)", "Turc", "ETP = fi × [tm/(tm+15)] × [Rgi+50] × ci",
     // Turc reads the heliophany and the humidity; it waits for the maxima and minima as
     // Hargreaves does.
     datos({Latitud, Temperatura, Maxima, Minima, Heliofania, Humedad})},
    {"ETH", "ETTH", "ET(Hargreaves)", "Hargreaves", "ETP = 0,0023 × Ra × (tmax-tmin)^0,5 × (tm+17,8) ",
     datos({Latitud, Temperatura, Maxima, Minima, Heliofania, Humedad})},
    {"ETPM", "ETTPM", "ET(Penman/FAO)", "Penman/FAO",
     "ETP = Δ/(Δ+γ*) × (1/λ<sub>v</sub> × {Rn-G}) + γ/(Δ+γ*) × (900 × U<sub>2</sub>/{tm+273}) × (es-ea)",
     datos({Latitud, Temperatura, Maxima, Minima, Heliofania, Humedad, Presion, Viento, Altitud, Anemometro,
            Albedo})},
}};

// The data every method needs: a calculation always reads them, and an empty box among them
// is an error rather than a method not reached.
constexpr Datos datosDeTodos()
{
    Datos d = ~0u;
    for (const Descripcion &m : metodos)
        d &= m.necesita;
    return d;
}

namespace detalle {
constexpr bool lleno(const char *s) { return s && *s; }
constexpr bool todosLlenos()
{
    for (const Descripcion &m : metodos)
        if (!lleno(m.prefijo) || !lleno(m.total) || !lleno(m.rotulo) || !lleno(m.nombre) || !lleno(m.formula)
            || m.necesita == 0)
            return false;
    for (const char *r : rotulosDatos)
        if (!lleno(r))
            return false;
    return true;
}
} // namespace detalle
static_assert(detalle::todosLlenos(), "every method needs its cells, caption, name, formula and data");
static_assert(incluye(datosDeTodos(), Latitud) && incluye(datosDeTodos(), Temperatura),
              "the latitude and the mean temperatures are read by every calculation");

// The same table read as the result rows (cells and caption), as the batch tool reads it.
using Celdas = Descripcion;
inline constexpr const std::array<Descripcion, cantidadMetodos> &celdas = metodos;

inline constexpr std::array<int, 12> diasMes{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline constexpr Meses factorTurc{0.40, 0.37, 0.40, 0.40, 0.40, 0.40, 0.40, 0.40, 0.40, 0.40, 0.40, 0.40};

} // namespace Evapotranspiracion

// The held results, one per method (in the order of Evapotranspiracion::Metodo): twelve monthly
// values and the annual total. Only a calculation that ends normally changes them: the methods
// it reached get whole numbers, the others are marked as not reached (and hold zeros), so that
// what is shown always comes from one calculation.
struct TResultadosETP {
    struct Metodo {
        Evapotranspiracion::Meses meses{};
        double total = 0;
        // Whether the latest calculation reached the method: zero values and values never
        // computed are different things.
        bool alcanzado = false;
    };
    std::array<Metodo, Evapotranspiracion::cantidadMetodos> metodos{};
    // The anemometer height (m) and the albedo (%) Penman-FAO used, when it was reached.
    double anemometro = 0;
    double albedo = 0;

    Metodo &operator[](Evapotranspiracion::Metodo m) { return metodos[m]; }
    const Metodo &operator[](Evapotranspiracion::Metodo m) const { return metodos[m]; }
};

namespace Evapotranspiracion {

// The texts of the entry screen's boxes. Each row holds twelve texts, January first; a row is
// complete when none of them is empty.
struct Entrada {
    QString grados;     // EGrados
    QString minutos;    // EMinutos
    QString hemisferio; // EHemisferio
    QStringList T;      // ETMMe1..12, mean temperature, °C
    QStringList Tx;     // ETMMa1..12, mean maximum, °C
    QStringList Tn;     // ETMMi1..12, mean minimum, °C
    QStringList n;      // EHE1..12, effective heliophany, hours/day
    QStringList HR;     // EHR1..12, relative humidity, %
    QStringList P;      // EPA1..12, atmospheric pressure, hPa
    QStringList V;      // EVV1..12, wind speed, km/h
    QString altitud;    // EAE, m
    QString anemometro; // EAA, m
    QString albedo;     // EA, %
};

// Where the texts of Entrada sit on the entry screen, in its order, with their captions: a row
// of twelve boxes prefix1..prefix12 per monthly series (with the place's series it is filled
// from), then the single values (with the place's field; none for the user's own, the
// anemometer height and the albedo). The latitude boxes are every module's (camposLatitud,
// cajasEstacion).
struct FilaDeEntrada {
    const char *prefijo;
    const char *rotulo;
    QStringList Entrada::*textos;
    MonthlyTexts TDatosLocalidad::*serie;
};
inline constexpr std::array<FilaDeEntrada, 7> filasDeEntrada{{
    {"ETMMe", "Temperatura media mensual (°C)", &Entrada::T, &TDatosLocalidad::T},
    {"ETMMa", "Temp. máx. media (°C)", &Entrada::Tx, &TDatosLocalidad::TMa},
    {"ETMMi", "Temp. mín. media (°C)", &Entrada::Tn, &TDatosLocalidad::TMi},
    {"EHE", "Heliofanía efectiva (hs/día)", &Entrada::n, &TDatosLocalidad::HE},
    {"EHR", "Humedad relativa (%)", &Entrada::HR, &TDatosLocalidad::HR},
    {"EPA", "Presión atmosférica (hPa)", &Entrada::P, &TDatosLocalidad::PA},
    {"EVV", "Velocidad del viento (Km/h)", &Entrada::V, &TDatosLocalidad::VV},
}};
struct CajaDeEntrada {
    const char *nombre;
    const char *rotulo;
    QString Entrada::*texto;
    QString TDatosLocalidad::*delLugar;
};
inline constexpr std::array<CajaDeEntrada, 3> cajasDeEntrada{{
    {"EAE", "Altura de la estación (metros sobre el nivel del mar)", &Entrada::altitud, &TDatosLocalidad::EAltitud},
    {"EAA", "Altura del anemómetro (metros)", &Entrada::anemometro, nullptr},
    {"EA", "Albedo (%)", &Entrada::albedo, nullptr},
}};

// The boxes the index's launcher fills from a place, in the order it fills them: the station
// and its latitude, the seven series and the altitude.
BoxTexts cajasDeLugar(const TDatosLocalidad &place);
// The entry from the texts of the screen's boxes (a box not there reads as empty).
Entrada entradaDeCajas(const BoxTexts &cajas);
// The entry a place gives, as the screen would read it right after the launcher filled it:
// the anemometer height and the albedo are left empty.
Entrada entradaDeLugar(const TDatosLocalidad &place);

// What the entry screen keeps from one calculation to the next.
struct Estado {
    // The signed latitude (north positive) of the latest calculation with a valid hemisphere
    // letter, degrees; the equator before the first.
    double latitud = 0;
    TResultadosETP resultados;
};

// The entry screen's boxes as the user reads them, for messages that name a box.
const Campos &campos();

// Thornthwaite's heat index of each month, the annual index I and the exponent a. A month at
// or below 0 °C adds nothing.
struct IndiceCalorico {
    Meses i{};
    double I = 0;
    double a = 0;
};
IndiceCalorico indiceCalorico(const Meses &T);

// The monthly values of each method, unrounded, from the converted rows and the sun of the
// 15th of each month.
using Sol = std::array<SolSpencer::Dia, 12>;
Meses thornthwaite(const Meses &T, const Sol &sol);
Meses turc(const Meses &T, const Meses &n, const Meses &HR, const Sol &sol);
// A mean maximum below its mean minimum leaves the root without value: "Invalid floating
// point operation".
Meses hargreaves(const Meses &T, const Meses &Tx, const Meses &Tn, const Sol &sol);

// A method's twelve values rounded to whole numbers, halves to the even neighbour, and its
// total rounded from the unrounded sum; marked as reached.
TResultadosETP::Metodo redondeado(const Meses &valores);

// "&Calcular": converts the texts in the order the screen reads them, runs the cascade and,
// when it ends normally, stores the rounded results of the methods reached in `estado` and
// writes their cells through `out` (the totals, then the months) in the general number format;
// the cells of the methods not reached are then emptied. Method by method, in their order, the
// rows it needs that no earlier method read are converted, then it is calculated, so that a bad
// text is reported in the order the screen shows the boxes.
// A hemisphere letter other than S, s, N or n is reported through `out` and the held latitude
// is used. A bad text or an impossible operation raises CalcError before any cell is written,
// and `estado.resultados` stays exactly as it was. Returns the number of methods reached; which
// ones they are, the held results say.
int calcular(const Entrada &entrada, Estado &estado, CalcOutput &out);

} // namespace Evapotranspiracion

} // namespace verdeval
