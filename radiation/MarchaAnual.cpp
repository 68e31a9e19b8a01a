// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation/MarchaAnual.h"

#include "output/Chart.h"

#include <QEvent>
#include <QLabel>

namespace verdeval::MarchaAnual {

// Axis settings come before the title, and the title goes through titulo so that a later call
// replaces the line instead of stacking a second one.
void ejeDeFechas(Chart &chart, const QString &tituloInicial)
{
    ChartAxis &x = chart.bottomAxis();
    x.labels = ChartAxis::Labels::DateTime;
    x.dateFormat = QStringLiteral("MMM");
    x.increment = 30;
    x.title = QStringLiteral("Meses del año");
    titulo(chart, tituloInicial);
}

// Clearing first matters because titleAdd appends, so calling this once per calculation or per
// report fill keeps exactly one title line.
void titulo(Chart &chart, const QString &linea)
{
    chart.titleClear();
    chart.titleAdd(linea);
}

namespace {
QString comoCelda(double valor, int decimales)
{
    return decimales == sinCeldas ? QString() : floatToStrF(valor, decimales);
}

// Every fill starts from an empty series, so redrawing never appends to an earlier line. The
// opening point at inicioGrafico takes the last value of the array, so the line starts with the
// same value it ends with.
void empezar(ChartSeries &serie, double junio, int decimales)
{
    serie.Clear();
    serie.setMarksVisible(false);
    serie.setDateTime(true);
    serie.AddXY(inicioGrafico, junio, QString(), comoCelda(junio, decimales));
}
} // namespace

void llenarFechas(ChartSeries &serie, const std::array<double, CalendarioAstronomico::cantidad> &valores,
                  int decimales)
{
    // The last entry, index cantidad - 1, is the mid-June value that opens the line.
    empezar(serie, valores[CalendarioAstronomico::cantidad - 1], decimales);
    for (int k = 0; k < CalendarioAstronomico::cantidad; ++k) {
        // The months are named by the date axis; the solstices and equinoxes by themselves.
        const bool mes = CalendarioAstronomico::tituloUnico(k) == QLatin1String(CalendarioAstronomico::fechas[k].titulo);
        // A point gets a label only where the unique title differs from the date's column title.
        // Points whose two titles match are left unlabelled, because the axis already names them.
        serie.AddXY(CalendarioAstronomico::fechas[k].X, valores[k], mes ? QString() : CalendarioAstronomico::tituloUnico(k),
                    comoCelda(valores[k], decimales));
    }
}

void llenarMeses(ChartSeries &serie, const std::array<double, CalendarioMensual::cantidad> &valores, int decimales)
{
    // Same opening as llenarFechas, using the last of the twelve monthly values.
    empezar(serie, valores[CalendarioMensual::cantidad - 1], decimales);
    for (int k = 0; k < CalendarioMensual::cantidad; ++k)
        serie.AddXY(CalendarioMensual::mes(k).X, valores[k], QString(), comoCelda(valores[k], decimales));
}

// Boxes are numbered from 1. The loop stops at the first empty one, so a count of 0 returns false.
bool algunaVacia(const Screen &screen, const QString &prefix, int count)
{
    for (int k = 1; k <= count; ++k)
        if (screen.text(prefix, k).isEmpty())
            return true;
    return false;
}

} // namespace verdeval::MarchaAnual
