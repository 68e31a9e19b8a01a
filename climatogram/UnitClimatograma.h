// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "climatogram/calc/Climatograma.h"
#include "location/calc/LugarRecibido.h"
#include "location/calc/TDatosLocalidad.h"
#include "platform/ModuleScreen.h"

namespace verdeval {

class Chart;

// The climatogram: monthly precipitation as bars and mean temperature as a line, July to June,
// on one chart with two vertical axes, with its report. There is nothing to calculate: every
// activation, and "Recalcular Datos", redraws the chart from the boxes.
class TFClimatograma : public ModuleScreen
{
    Q_OBJECT
public:
    explicit TFClimatograma(ScreenHost &host);

    // Fills this screen's boxes from the place the index hands over.
    void receive(const TDatosLocalidad &place);

    // "Recalcular Datos": the refresh, on demand.
    void Button1Click();
    // "Imprimir Informe": fills the report, then opens its preview.
    void BImprimirClick();
    // The report TForm7 receives the boxes' current texts and draws its chart from the values
    // of the last refresh.
    void llenarInforme();

    Chart &Chart1() { ensureBuilt(); return *m_chart; }
    const Climatograma::Valores &valores() const { return m_valores; }

protected:
    const Campos &campos() const override;
    // "Recalcular Datos" is this screen's compute button.
    QAbstractButton *computeButton() const override;
    void build() override;
    // The refresh: temperatures, then precipitations, are read and held, and the chart redrawn.
    // A box that is not a number stops it with the chart as it was.
    void OnActivate() override;

private:
    // The temperature and precipitation boxes as they hold them now.
    Climatograma::Entrada cajas() const;

    Chart *m_chart = nullptr;
    Climatograma::Valores m_valores;
    // The place the index handed over, for the report.
    LugarRecibido m_lugar;
};

} // namespace verdeval
