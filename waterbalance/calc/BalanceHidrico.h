// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "location/calc/TDatosLocalidad.h"
#include "platform/core/BoxTexts.h"
#include "platform/core/Campos.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

namespace verdeval {

class CalcOutput;

// The climatic soil water balance of an average year: Thornthwaite's potential
// evapotranspiration, corrected for day length and month length, against the monthly
// precipitation, with a cyclic account of the water stored in the soil up to its holding
// capacity. Millimetres per month; temperatures in degrees Celsius.
namespace BalanceHidrico {

// Twelve monthly values, January first (index 0).
using Meses = std::array<double, 12>;

// The result rows in the order the screen shows them: the prefix of their cells (prefix1 to
// prefix12, and prefixT in the annual column) and their caption. The change of storage is
// captioned with a Greek delta before "Almacenaje".
struct Fila {
    QString prefijo;
    QString titulo;
    bool delta = false;
};
inline const QList<Fila> filas{
    {"EEP", "Evapotranspiración Potencial"}, {"EDP", "Precipitación-Evapotranspiración"},
    {"EAL", "Almacenaje"},                   {"EDAL", "Almacenaje", true},
    {"EER", "Evapotranspiración Real"},      {"EDE", "Deficiencia"},
    {"EEX", "Exceso"},
};
// The four annual sums; the other rows have no annual value.
inline const QStringList anuales{"EEPT", "EERT", "EDET", "EEXT"};

inline constexpr int diasDelMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Degrees to radians with the constant the balance has always used (not 2 pi in full).
inline constexpr double vueltaCompleta = 6.283186;
inline double aRadianes(double grados) { return grados / 360 * vueltaCompleta; }

// Solar declination of each month, in radians, from the balance's own table of degrees and
// minutes (both carrying the sign).
const Meses &declinacion();

// Hours of daylight of each month at latitude phi (radians); beyond the polar circles, where
// the sun does not rise or set in some month, "Invalid floating point operation".
Meses duracionDelDia(double phi);

// The sweeps of the storage account around the year: one from January at capacity, then
// fifteen more, then as many as it takes for the year to close on itself (December's storage
// changing by less than `cierre` mm from one sweep to the next), at most `barridosMaximos`.
inline constexpr int barridos = 16;
inline constexpr int barridosMaximos = 10000;
inline constexpr double cierre = 1e-9;

// The screen's boxes as the user reads them, for messages that name a box.
const Campos &campos();

// The texts of the screen's boxes.
struct Entrada {
    QString grados;     // EGrados
    QString minutos;    // EMinutos
    QString hemisferio; // EHemisferio
    QStringList T;      // ET1..ET12
    QStringList PP;     // EPP1..EPP12
    QString CC;         // ECC
};

// What the screen keeps from one calculation to the next (all zero before the first). A
// calculation overwrites these as it goes, so one that stops keeps the values it reached and
// the earlier ones of the rest, like the rows on the screen.
struct Valores {
    double latitud = 0; // signed degrees (south negative) of the last accepted latitude
    double phi = 0;
    Meses T{}, P{};
    Meses delta{}, N{};
    Meses i{};
    double I = 0, a = 0;
    Meses e{}, K{}, ETP{}, D{};
    double CC = 0;
    Meses S{};        // storage at the end of each month
    Meses anterior{}; // storage at its start: the value its storage step started from
    int barridos = 0; // the sweeps the storage account took
    Meses ER{}, dS{}, DEF{}, EXC{};
    double ETPanual = 0, ERanual = 0, DEFanual = 0, EXCanual = 0;
    // For the charts: wilting point, conditional drought line, water situation (minus the
    // deficit, else the excess), storage plus excess.
    double PM = 0;
    Meses SC{}, SH{}, SE{};
    // The prefixes of the rows the cells show: a calculation adds each row as it writes it
    // (the rows a stopped calculation did not reach stay as they were); the screen empties it
    // when it empties its results.
    QSet<QString> filasMostradas;
};

// The twelve months of row k of filas as its cells show them, whole numbers; empty while the
// cells do not show the row. The screen and the report show the same texts.
QStringList textosFila(const Valores &v, int k);

// The boxes the index's launcher fills from a place, in the order it fills them, and the
// entry read back from the screen's boxes (a box not there reads as empty): with them the
// screen's receive and "&Calcular" are one call each, and a program without the screen maps
// a place the same way.
BoxTexts cajasDeLugar(const TDatosLocalidad &place);
Entrada entradaDeCajas(const BoxTexts &cajas);


// "&Calcular": reads the texts, computes, and writes each row as soon as its values are known
// (EEP1..EEP12 and EEPT, EDP, EAL, EER and EERT, EDAL, EDE and EDET, EEX and EEXT), in fixed
// notation without decimals. A hemisphere letter other than S, s, N or n is reported through
// `out` and the latitude held in `v` is used. A bad text or a floating-point failure raises
// CalcError; the rows written before stay.
void calcular(const Entrada &entrada, Valores &v, CalcOutput &out);

// The storage account alone, for capacity CC and the monthly P - ETP: fills S and anterior
// from the last sweep and returns the number of sweeps.
int almacenaje(const Meses &D, double CC, Meses &S, Meses &anterior);

} // namespace BalanceHidrico

} // namespace verdeval
