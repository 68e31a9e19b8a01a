// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/calc/ValoresAnuales.h"

#include "platform/core/Campos.h"
#include "platform/core/CheckedMath.h"
#include "platform/core/Errors.h"
#include "platform/core/Months.h"
#include "platform/core/NumberText.h"

namespace verdeval::valoresAnuales {

double suma(const std::array<double, 12> &meses)
{
    double s = 0;
    for (double v : meses)
        s = fp::checked(s + v);
    return s;
}

// Divides the checked total by twelve: every month weighs the same, and none is skipped.
double media(const std::array<double, 12> &meses) { return suma(meses) / 12; }

double suma(const MonthlyTexts &meses)
{
    std::array<double, 12> v{};
    for (int m = 1; m <= 12; ++m)
        v[m - 1] = strToFloat(meses[m]);
    return suma(v);
}

double precipitacionAnual(const TDatosLocalidad &place)
{
    std::array<double, 12> meses{};
    for (int m = 1; m <= 12; ++m) {
        try {
            // The months are converted one at a time, so the error can name the first month that
            // fails.
            meses[std::size_t(m - 1)] = strToFloat(place.PP[m]);
        } catch (const CalcError &e) {
            // A station name that is empty or only spaces gives the generic "El lugar elegido".
            const QString lugar = place.EEstacion.trimmed().isEmpty() ? QStringLiteral("El lugar elegido")
                                                                      : place.EEstacion.trimmed();
            // An empty or blank month and a month holding text are worded differently; the bad
            // text is quoted through textoCitado.
            const QString falta = place.PP[m].trimmed().isEmpty()
                                      ? QStringLiteral("no tiene precipitación de %1").arg(monthNamesJanDec.at(m - 1))
                                      : QStringLiteral("tiene \"%1\" como precipitación de %2")
                                            .arg(textoCitado(place.PP[m]), monthNamesJanDec.at(m - 1));
            // The caught error is thrown again with this line as its detail, so the caller still
            // gets the conversion error.
            throw e.withDetail(lugar + QLatin1Char(' ') + falta
                               + QStringLiteral(": el balance de agua necesita las doce precipitaciones "
                                                "mensuales. Elija otra localidad o ingrese sus propios datos."));
        }
    }
    return suma(meses);
}

} // namespace verdeval::valoresAnuales
