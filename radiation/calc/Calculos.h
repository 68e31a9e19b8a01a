// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "location/calc/TDatosLocalidad.h"
#include "platform/core/BoxTexts.h"
#include "platform/core/Campos.h"
#include "radiation/calc/Heliofania.h"
#include "radiation/calc/Radiacion.h"
#include "platform/core/NumberText.h"

#include <QStringList>
#include <array>

namespace verdeval {

class CalcOutput;

// The "&Calcular" of the radiation and heliophany screens as plain procedures: the box texts
// in, the cells and messages out through CalcOutput in the order the screen shows them, the
// held values updated as each step succeeds, CalcError where the screen stops.

// The decimals of the cells: radiations in whole cal/cm² day, hours with one decimal.
inline constexpr int decimalesRadiacion = 0;
inline constexpr int decimalesHoras = 1;

// A row of held values as its cells show them, in fixed notation with the given decimals;
// empty texts when the cells do not show the row. The screens and the reports show the same.
template <size_t N>
QStringList textosFila(const std::array<double, N> &valores, int decimales, bool mostrada)
{
    QStringList textos;
    for (double x : valores)
        textos << (mostrada ? floatToStrF(x, decimales) : QString());
    return textos;
}

// What the radiation screen holds from one calculation to the next (zero at first).
struct EstadoRadiacion {
    double latitud = 0;
    double phi = 0;
    std::array<double, CalendarioAstronomico::cantidad> RaFechas{};
    std::array<double, CalendarioMensual::cantidad> heliofania{};
    Radiacion::Mensual meses;
    // Whether some calculation has had the heliophany of every month: until then there is no
    // global radiation to show.
    bool global = false;
    // Whether the cells show the astronomical row (ERA) and the global row (ERG): a
    // calculation sets each as it writes it; the screen clears both when it empties its cells.
    bool astronomicaMostrada = false;
    bool globalMostrada = false;
};

// The radiation and heliophany screens' boxes as the user reads them, for messages that name
// a box.
const Campos &camposRadiacion();
const Campos &camposHeliofania();

// The radiation screen's boxes as the index's launcher fills them from a place: the station,
// the latitude and the effective heliophany July to June (EHE1 is July, EHE7 January).
BoxTexts cajasRadiacion(const TDatosLocalidad &place);

// Latitude; the sixteen astronomical radiations, written to ERA1..ERA16 without decimals;
// with every heliophany box filled, the twelve global radiations to ERG1..ERG12, otherwise the
// ATENCIÓN message and the global row as it was.
void calcularRadiacion(const BoxTexts &cajas, EstadoRadiacion &estado, CalcOutput &out);

// The message of a radiation calculation without heliophany.
extern const QString faltaHeliofania;

// What the heliophany screen holds (zero at first).
struct EstadoHeliofania {
    double latitud = 0;
    double phi = 0;
    Heliofania::PorFecha N{};
    Heliofania::PorFecha P{};
    Heliofania::PorFecha U{};
    // Whether the cells show the heliophany row (ERG) and the photoperiod row (ERA): a
    // calculation sets each as it writes it; the screen clears both when it empties its cells.
    bool heliofaniaMostrada = false;
    bool fotoperiodoMostrado = false;
    // Whether a calculation has ended normally: the threshold held is the one it drew.
    bool calculado = false;
};

// The heliophany screen's boxes from a place: the station and the latitude. The threshold EHE
// is the user's (the batch passes it in).
BoxTexts cajasHeliofania(const TDatosLocalidad &place);

// The threshold and latitude checks (ATENCIÓN messages that stop it: returns false), then the
// heliophany row ERG1..ERG16 and the photoperiod row ERA1..ERA16 with one decimal, and the
// threshold held for the chart. Returns true when the chart is to be drawn.
bool calcularHeliofania(const BoxTexts &cajas, EstadoHeliofania &estado, CalcOutput &out);

extern const QString faltaUmbral;
extern const QString latitudMayor;

} // namespace verdeval
