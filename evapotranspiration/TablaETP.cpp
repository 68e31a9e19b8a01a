// SPDX-License-Identifier: GPL-3.0-or-later
#include "evapotranspiration/TablaETP.h"

#include "output/Chart.h"
#include "output/ChartYear.h"
#include "platform/Screen.h"
#include "platform/Widgets.h"
#include "platform/core/NumberText.h"

namespace verdeval::TablaETP {

using Evapotranspiracion::cantidadMetodos;
using Evapotranspiracion::metodos;

namespace {

// k = 0 gives "Series1" and k = 3 gives "Series4". agregarLineas and llenarLineas both use this,
// so the lines they add and look up match.
QString nombreDeSerie(int k) { return QStringLiteral("Series") + QString::number(k + 1); }

} // namespace

QList<QLabel *> agregarFilas(kit::MonthTable &tabla, const QString &antes)
{
    QList<QLabel *> out;
    for (const Evapotranspiracion::Descripcion &m : metodos) {
        tabla.addCellRow(antes + QLatin1String(m.rotulo), QLatin1String(m.prefijo), 12, QLatin1String(m.total));
        // The captions are collected in the order of metodos, so a caller can index them by
        // method.
        out << tabla.lastTitle();
    }
    return out;
}

void escribir(Screen &pantalla, const TResultadosETP &resultados)
{
    for (int k = 0; k < cantidadMetodos; ++k) {
        // A method the latest calculation did not reach shows nothing.
        const TResultadosETP::Metodo &r = resultados.metodos[k];
        // Box numbers run from 1 to 12, and month m reads meses[m - 1]. For example, box 1 shows
        // meses[0].
        for (int m = 1; m <= 12; ++m)
            pantalla.setText(QLatin1String(metodos[k].prefijo), m, r.alcanzado ? floatToStr(r.meses[m - 1]) : QString());
        // The annual total cell follows the same rule: it is empty when the method was not
        // reached.
        pantalla.setText(QLatin1String(metodos[k].total), r.alcanzado ? floatToStr(r.total) : QString());
    }
}

void vaciar(Screen &pantalla, bool totales)
{
    for (const Evapotranspiracion::Descripcion &m : metodos) {
        pantalla.emptyRow(QLatin1String(m.prefijo));
        // The totals are emptied only on request. A caller that passes false keeps the annual
        // cells.
        if (totales)
            pantalla.setText(QLatin1String(m.total), QString());
    }
}

void agregarLineas(Chart &chart, bool informe)
{
    for (int k = 0; k < cantidadMetodos; ++k) {
        const Linea &l = lineas[k];
        ChartSeries *serie = chart.addLine(nombreDeSerie(k),
                                           QString::fromUtf8(informe ? l.tituloInforme : l.tituloPantalla),
                                           QColor(informe ? l.colorInforme : l.colorPantalla));
        serie->setMarksVisible(false);
        // Only the report line gets a width-2 pen with the method's own dash style. The screen
        // line keeps its default pen.
        if (informe)
            serie->setPen(2, l.trazoInforme);
    }
}

void llenarLineas(Chart &chart, const TResultadosETP &resultados)
{
    for (int k = 0; k < cantidadMetodos; ++k) {
        ChartSeries *serie = chart.series(nombreDeSerie(k));
        // qFatal aborts the program. agregarLineas must have run on this same chart before any
        // fill.
        if (!serie)
            qFatal("The chart %s has no line %s", qPrintable(chart.objectName()), qPrintable(nombreDeSerie(k)));
        const TResultadosETP::Metodo &r = resultados.metodos[k];
        if (r.alcanzado)
            chartYear::fill(*serie, r.meses, floatToStr);
        else
            serie->Clear();
    }
}

} // namespace verdeval::TablaETP
