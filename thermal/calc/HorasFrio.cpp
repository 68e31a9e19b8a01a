// SPDX-License-Identifier: GPL-3.0-or-later
#include "thermal/calc/HorasFrio.h"

#include "location/calc/CajasEstacion.h"
#include "platform/core/CalcOutput.h"
#include "platform/core/CheckedMath.h"
#include "thermal/calc/ChequeoLatitud.h"
#include "platform/core/Months.h"
#include "platform/core/NumberText.h"

#include <algorithm>

namespace verdeval::HorasFrio {

const Campos &campos()
{
    // Built once on the first call: the latitude boxes followed by the twelve ETmi boxes.
    static const Campos campos = camposLatitud() + Campos{
        {QStringLiteral("ETmi"), QStringLiteral("Temperatura Mínima Media"), monthsJanDec},
    };
    return campos;
}

namespace {
// In the zero-based Meses array, index 6 is July.
constexpr int julio = 6;
} // namespace

double totales(double Tw, double Ta)
{
    return fp::checked(3929.918 - 54.863 * Tw - 372.3126 * Ta + 1.859 * Tw * Ta + 0.2438 * Tw * Tw
                       + 9.3897 * Ta * Ta);
}

double segundaRegresion(double Tw, double Ta)
{
    return fp::checked(3954.044 + 130.7831 * Tw - 511.3522 * Ta - 21.9695 * Tw * Ta + 5.9973 * Tw * Tw
                       + 24.2979 * Ta * Ta);
}

// Example: with HFT 1500 and Q 1700, corregidas gives 1500 because 1500 is not above 2000, while
// baseEfectivas gives 1700 because 1500 is above 1000.
double corregidas(double HFT, double Q) { return HFT > umbralCorregidas ? Q : HFT; }

double baseEfectivas(double HFT, double Q) { return HFT > umbralEfectivas ? Q : HFT; }

double reduccionJulio(double t)
{
    if (t < julioSinReduccion)
        return 0;
    if (t > julioSinHoras)
        return 100;
    const double t2 = t * t;
    const double r = 0.042 * t2 * t2 - 0.4748 * t2 * t + 2.3699 * t2 + 0.2102 * t - 0.653;
    return std::clamp(r, 0.0, 100.0);
}

void calcular(const Entrada &entrada, Valores &v, CalcOutput &out)
{
    chequearLatitud(entrada.grados, entrada.minutos, entrada.hemisferio, v.latitud, out);

    for (int m = 0; m < 12; ++m)
        v.Tmin[m] = strToFloat(entrada.Tmi.value(m), QStringLiteral("ETmi%1").arg(m + 1));

    double suma = 0;
    for (double t : v.Tmin)
        suma += t;
    v.Ta = fp::checked(suma / 12);
    out.cell(QStringLiteral("ETmiT"), floatToStrF(v.Ta, 1));

    // Winter: May to September.
    double invierno = 0;
    // Indices 4 to 8 are May to September, which is why the sum is divided by 5.
    for (int m = 4; m <= 8; ++m)
        invierno += v.Tmin[m];
    v.Tw = fp::checked(invierno / 5);

    const double HFT = totales(v.Tw, v.Ta);
    const double Q = segundaRegresion(v.Tw, v.Ta);
    v.HFT = HFT;
    v.Q = Q;
    v.HFC = corregidas(HFT, Q);
    v.HF1000 = baseEfectivas(HFT, Q);
    // max keeps a 3 left by an earlier run. If this run stops before the effective hours, the
    // third cell and HFE keep their earlier values.
    v.mostradas = std::max(v.mostradas, 2);
    out.cell(cifras.at(0).celda, textoCifra(v, 0));
    out.cell(cifras.at(1).celda, textoCifra(v, 1));

    const double t = v.Tmin[julio];
    v.reduccion = reduccionJulio(t);
    // These branches use the same bounds as reduccionJulio. Example: a July minimum of 4 °C gives
    // a reduction of 18.471 %, so a basis of 1000 hours leaves 815.29 effective hours.
    if (t < julioSinReduccion)
        v.HFE = v.HF1000;
    else if (t > julioSinHoras)
        v.HFE = 0;
    else
        v.HFE = fp::checked(v.HF1000 - v.HF1000 * v.reduccion / 100);
    v.mostradas = 3;
    out.cell(cifras.at(2).celda, textoCifra(v, 2));
}

QString textoCifra(const Valores &v, int k)
{
    if (k < 0 || k >= v.mostradas)
        return QString();
    const double valor[] = {v.HFT, v.HFC, v.HFE};
    return floatToStrF(valor[k], 1);
}

BoxTexts cajasDeLugar(const TDatosLocalidad &place)
{
    BoxTexts b = cajasEstacion(place);
    b.setRow(QStringLiteral("ETmi"), place.TMi.list());
    return b;
}

Entrada entradaDeCajas(const BoxTexts &cajas)
{
    Entrada e;
    latitudDeCajas(cajas, e);
    // The months are read as 1 to 12, so e.Tmi holds exactly twelve texts, January first.
    for (int m = 1; m <= 12; ++m)
        e.Tmi << cajas.text(QStringLiteral("ETmi"), m);
    return e;
}

} // namespace verdeval::HorasFrio
