// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evapotranspiration/calc/Evapotranspiracion.h"
#include "location/calc/LugarRecibido.h"
#include "location/calc/TDatosLocalidad.h"
#include "platform/ModuleScreen.h"

#include <QKeyEvent>

namespace verdeval {

// The evapotranspiration entry screen: the station, its latitude and seven monthly series, the
// station and anemometer heights and the albedo, and under them a result row per method. It holds
// the results (TResultadosETP) that the results screen and the report show.
class TFIngresoInformacion : public ModuleScreen
{
    Q_OBJECT
public:
    explicit TFIngresoInformacion(ScreenHost &host);

    // Fills this screen's boxes from the place the index hands over.
    void receive(const TDatosLocalidad &place);

    // "&Calcular": the methods whose data are complete, their rows and their held results.
    void BCalcularClick();
    // "&Mostrar Gráfico": shows the results screen, then closes this one.
    void BMostrarGClick();

    const TResultadosETP &resultados() const { return m_estado.resultados; }
    // The place the report names: the station and latitude boxes as they stand, and the
    // altitude box (the station height the calculation reads).
    LugarInforme lugarInforme() const;

protected:
    const Campos &campos() const override;
    // Every time the screen becomes active (also when a message it showed closes) the result
    // cells are emptied; the boxes and the held results stay.
    void OnActivate() override;

    // The screen sees every key before the focused control: Enter moves the focus on to the
    // next control in tab order, as Tab does, and goes no further.
    bool FormKeyPress(QKeyEvent *key);
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void build() override;
    // The order is the screen's own, set while it is built: the boxes, then "&Calcular".
    void arrangeTabOrder() override {}
    // Enter moves on to the next control here.
    bool enterComputes() const override { return false; }

private:
    Evapotranspiracion::Estado m_estado;
    // The place the index handed over, for the report.
    LugarRecibido m_lugar;
};

} // namespace verdeval
