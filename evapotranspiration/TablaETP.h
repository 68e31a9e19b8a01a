// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evapotranspiration/calc/Evapotranspiracion.h"

#include <QColor>
#include <QList>
#include <QString>

class QLabel;

namespace verdeval {

class Chart;
class Screen;
namespace kit {
class MonthTable;
}

// The result rows that the entry screen, the results screen and the report show alike, one
// per method, and the lines drawn from them.
namespace TablaETP {

inline const QString titulo = QStringLiteral("Resultados de Evapotranspiración Potencial (mm/mes)");

// How each method is drawn, in the order of Evapotranspiracion::Metodo: its line on the
// results screen's chart (legend title, colour; a solid pen), its line on the report's chart
// (legend title, colour, pen) and the name of its row caption on the report.
struct Linea {
    const char *tituloPantalla;
    QRgb colorPantalla;
    const char *tituloInforme;
    QRgb colorInforme;
    Qt::PenStyle trazoInforme;
    const char *rotuloInforme;
};
inline constexpr std::array<Linea, Evapotranspiracion::cantidadMetodos> lineas{{
    {"ET (Thornthwaite)", qRgb(255, 0, 0), "ET(Thornthwaite)", qRgb(255, 0, 0), Qt::DashLine, "QRTor"},
    {"ET (Turc) ", qRgb(0, 128, 0), "ET(Turc)", qRgb(0, 128, 0), Qt::DotLine, "QRLabel1"},
    {"ET (Hargreaves)", qRgb(128, 128, 0), "ET(Hargreaves)", qRgb(255, 128, 0), Qt::DashDotLine, "QRLabel51"},
    {"ET (Penman-FAO)", qRgb(0, 0, 255), "ET(Penman-FAO)", qRgb(0, 0, 255), Qt::DashDotDotLine, "QRLabel47"},
}};

namespace detalle {
constexpr bool lleno(const char *s) { return s && *s; }
constexpr bool todasLlenas()
{
    for (const Linea &l : lineas)
        if (!lleno(l.tituloPantalla) || !lleno(l.tituloInforme) || !lleno(l.rotuloInforme)
            || l.trazoInforme == Qt::NoPen)
            return false;
    return true;
}
} // namespace detalle
static_assert(detalle::todasLlenas(), "every method needs its screen line, report line and report caption");

// Adds a row of cells (twelve months and the annual total) per method to the table, each
// caption preceded by `antes`; returns the caption labels.
QList<QLabel *> agregarFilas(kit::MonthTable &tabla, const QString &antes = QString());

// Every cell of the rows from the held results, in the general number format; empty for the
// methods the latest calculation did not reach.
void escribir(Screen &pantalla, const TResultadosETP &resultados);
// Empties the month cells of every row, and with `totales` the total cells too.
void vaciar(Screen &pantalla, bool totales);

// Adds a line per method to the chart ("Series1" onwards), as the results screen or, with
// `informe`, the report draws it; value marks hidden.
void agregarLineas(Chart &chart, bool informe);
// Each method's line from the held results, the twelve months from July to June, each
// labelled with its month text, so that they stand at 0 to 11 on the bottom axis; a method the
// latest calculation did not reach has no line (its legend entry stays).
void llenarLineas(Chart &chart, const TResultadosETP &resultados);

} // namespace TablaETP

} // namespace verdeval
