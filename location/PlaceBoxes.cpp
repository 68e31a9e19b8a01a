// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/PlaceBoxes.h"

#include "platform/Screen.h"

namespace verdeval::placeBoxes {

// Writes only the name and the latitude boxes. Longitude and altitude have no boxes here.
void fillStation(Screen &screen, const TDatosLocalidad &place)
{
    screen.setText(QStringLiteral("EEstacion"), place.EEstacion);
    screen.setText(QStringLiteral("EGrados"), place.EGrados);
    screen.setText(QStringLiteral("EMinutos"), place.EMinutos);
    screen.setText(QStringLiteral("EHemisferio"), place.EHemisferio);
}

void fillMonths(Screen &screen, const QString &prefix, const MonthlyTexts &series)
{
    // The series is indexed 1 to 12 and written to boxes prefix1 to prefix12. Example: prefix
    // "ET", m = 3 fills ET3 from series[3].
    for (int m = 1; m <= 12; ++m)
        screen.setText(prefix, m, series[m]);
}

// The annual texts EPPT and ETT are copied as the place holds them, not recomputed from the
// months.
void fillClimate(Screen &screen, const TDatosLocalidad &place)
{
    fillStation(screen, place);
    fillMonths(screen, QStringLiteral("ET"), place.T);
    fillMonths(screen, QStringLiteral("EPP"), place.PP);
    screen.setText(QStringLiteral("EPPT"), place.EPPT);
    screen.setText(QStringLiteral("ETT"), place.ETT);
}

// Reads the boxes as they stand, so any edit by the user reaches the report. `recibido` decides
// whether they still match the received place.
LugarInforme informe(const Screen &screen, const LugarRecibido &recibido)
{
    return recibido.informe(screen.text(QStringLiteral("EEstacion")), screen.text(QStringLiteral("EGrados")),
                            screen.text(QStringLiteral("EMinutos")), screen.text(QStringLiteral("EHemisferio")));
}

} // namespace verdeval::placeBoxes
