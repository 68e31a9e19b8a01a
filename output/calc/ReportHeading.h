// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace verdeval {

// The place a printed report is about: the station name and latitude as the module's screen
// holds them, the longitude and altitude where they are known (empty where not), and where
// the place came from ("Catálogo", "Base de datos C", "Datos propios").
struct LugarInforme {
    QString estacion;
    QString grados;
    QString minutos;
    QString hemisferio;
    QString gradosL;
    QString minutosL;
    QString altitud;
    QString fuente;
};

// One of a module's own parameters as its report names it: "Capacidad de campo", "mm".
struct ParametroInforme {
    QString titulo;
    QString unidad;
};

namespace encabezadoInforme {

// The line under a report's heading, e.g.
// "Localidad: Azul · Lat. 36°45' S · Long. 59°50' · Alt. 132 m · Fuente: Catálogo · Capacidad de campo: 200 mm".
// Texts are shown as held, without conversion; a parameter the calculation has not used
// (empty value) shows "—". `valores` follows the order of `parametros`.
QString linea(const LugarInforme &lugar, const QList<ParametroInforme> &parametros, const QStringList &valores);

// The foot of the page: "Impreso el 13/12/2026".
QString pie(const QDate &fecha);

} // namespace encabezadoInforme

} // namespace verdeval
