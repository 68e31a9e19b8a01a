// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evapotranspiration/calc/Evapotranspiracion.h"
#include "output/calc/ReportHeading.h"
#include "platform/Screen.h"

namespace verdeval {

class Chart;

// The evapotranspiration results: the result rows the entry screen hands over and their
// chart, July to June, with the report behind "Imprimir Informe". It computes nothing.
class TGraficoETP : public Screen
{
    Q_OBJECT
public:
    explicit TGraficoETP(ScreenHost &host);

    // What the screen shows from its next activation on, as the entry screen hands it over:
    // the held results, the station that titles the chart and the place the report names.
    void mostrar(const TResultadosETP &resultados, const QString &estacion, const LugarInforme &lugar);

    // "Volver a Calcular Datos": shows the entry screen, then closes this one.
    void BVolverACalcularClick();
    // "&Volver al Índice": empties the month cells, shows the index, then closes this screen.
    void BVolverIndiceClick();
    // "&Cerrar" (also Esc): closes this screen only.
    void BCerrarClick();
    // "Imprimir Informe": the report TForm2 is filled from the held results, the station and
    // the place, and its preview opens.
    void Button1Click();

    Chart &Chart1() { ensureBuilt(); return *m_chart; }

protected:
    void build() override;
    // Every activation (also on return from the preview) rebuilds the table and the chart from
    // the held results; a method never reached has no line.
    void OnActivate() override;
    // Empties the month cells; the next activation fills them again.
    void OnClose() override;

private:
    Chart *m_chart = nullptr;
    TResultadosETP m_resultados;
    QString m_estacion;
    LugarInforme m_lugar;
};

} // namespace verdeval
