// SPDX-License-Identifier: GPL-3.0-or-later
#include "thermal/calc/SumaTemperatura.h"

#include "location/calc/CajasEstacion.h"
#include "platform/core/CalcOutput.h"
#include "platform/core/CheckedMath.h"
#include "thermal/calc/ChequeoLatitud.h"
#include "platform/core/Months.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <iterator>

namespace verdeval::SumaTemperatura {

const Campos &campos()
{
    // Built once on the first call: the latitude boxes, the twelve ET boxes and the single ETB
    // box.
    static const Campos campos = camposLatitud() + Campos{
        {QStringLiteral("ET"), QStringLiteral("Temperatura Media"), monthsJanDec},
        {QStringLiteral("ETB"), QStringLiteral("Temperatura base en °C"), {}},
    };
    return campos;
}

namespace {

// A row of degree-days, prefix1..prefix12, then its annual sum in the hidden cell.
void fila(CalcOutput &out, const QString &prefix, const QStringList &meses, double anual)
{
    for (int m = 0; m < 12; ++m)
        out.cell(prefix + QString::number(m + 1), meses.value(m));
    out.cell(prefix + QLatin1Char('T'), floatToStrF(anual, 0));
}

} // namespace

Meses gradosDia(const Meses &T, double base)
{
    Meses gd{};
    for (int m = 0; m < 12; ++m) {
        const double exceso = fp::checked(T[m] - base);
        // Example: a January mean of 12.3 °C over a base of 10 gives 2.3 × 31 = 71.3. A month at
        // or below the base gives 0.
        gd[m] = exceso >= 0 ? fp::checked(exceso * diasDelMes[m]) : 0;
    }
    return gd;
}

double suma(const Meses &valores, int primero, int ultimo)
{
    double total = 0;
    // m % 12 + 1 moves from 12 back to 1. Example: suma(v, 10, 3) adds October, November,
    // December, January, February and March. With primero equal to ultimo it adds one month.
    for (int m = primero;; m = m % 12 + 1) {
        total += valores[m - 1];
        if (m == ultimo)
            break;
    }
    return fp::checked(total);
}

void calcular(const Entrada &entrada, Valores &v, CalcOutput &out)
{
    chequearLatitud(entrada.grados, entrada.minutos, entrada.hemisferio, v.latitud, out);

    for (int m = 0; m < 12; ++m)
        v.T[m] = strToFloat(entrada.T.value(m), QStringLiteral("ET%1").arg(m + 1));
    // The base is read after all twelve temperatures, so a bad ETB raises its error only once
    // those have been accepted.
    v.tb = strToFloat(entrada.tb, QStringLiteral("ETB"));

    // Every row is computed whole before it is written, and written before the next.
    const struct {
        Meses Valores::*gd;
        double Valores::*anual;
        double base;
        const char *prefix;
    } filasGd[] = {
        {&Valores::GDb, &Valores::anualB, v.tb, "EEP"},
        {&Valores::GD0, &Valores::anual0, 0, "EDP"},
        {&Valores::GD10, &Valores::anual10, 10, "EAL"},
        {&Valores::GD15, &Valores::anual15, 15, "EDAL"},
    };
    for (int k = 0; k < int(std::size(filasGd)); ++k) {
        const auto &f = filasGd[k];
        const Meses gd = gradosDia(v.T, f.base);
        const double anual = suma(gd, 1, 12);
        // The row and its sum are held together, as they are written.
        v.*f.gd = gd;
        v.*f.anual = anual;
        // The count is raised before textosFila is called below, so that call returns the new
        // texts instead of empty ones. max keeps a higher count left by an earlier run.
        v.filasMostradas = std::max(v.filasMostradas, k + 1);
        fila(out, QString::fromLatin1(f.prefix), textosFila(v, k), anual);
    }

    // Both seasonal sums are taken from the degree-days over the chosen base. Their values are
    // written into the cells named EHFT and EHFC.
    v.invernoPrimaveral = suma(v.GDb, invernoPrimaveralDesde, invernoPrimaveralHasta);
    out.cell(QStringLiteral("EHFT"), floatToStrF(v.invernoPrimaveral, 0));
    v.primaveroEstival = suma(v.GDb, primaveroEstivalDesde, primaveroEstivalHasta);
    out.cell(QStringLiteral("EHFC"), floatToStrF(v.primaveroEstival, 0));
    // This flag is set only when every step above has passed; the report uses it to decide whether
    // to show the base.
    v.calculado = true;
}

QStringList textosFila(const Valores &v, int k)
{
    if (k < 0 || k >= v.filasMostradas || k >= filas.size())
        return QStringList(12, QString());
    QStringList meses;
    for (double gd : v.*filas.at(k).valores)
        meses << floatToStrF(gd, 0);
    return meses;
}

BoxTexts cajasDeLugar(const TDatosLocalidad &place)
{
    BoxTexts b = cajasEstacion(place);
    b.setRow(QStringLiteral("ET"), place.T.list());
    // The place's annual mean goes to the hidden ETT label; no part of the calculation reads it
    // back.
    b.set(QStringLiteral("ETT"), place.ETT);
    return b;
}

Entrada entradaDeCajas(const BoxTexts &cajas)
{
    Entrada e;
    latitudDeCajas(cajas, e);
    e.tb = cajas.text(QStringLiteral("ETB"));
    for (int m = 1; m <= 12; ++m)
        e.T << cajas.text(QStringLiteral("ET"), m);
    return e;
}

} // namespace verdeval::SumaTemperatura
