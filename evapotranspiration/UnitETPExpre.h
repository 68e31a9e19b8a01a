// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Screen.h"

namespace verdeval {

// The formula of each evapotranspiration method and the meaning of their symbols.
class TFEtpExp : public Screen
{
    Q_OBJECT
public:
    explicit TFEtpExp(ScreenHost &host);

    // "Volver al Índice Evapotranspiración": shows the sub-menu, then closes this screen.
    void BVolverIndiceClick();
    // "Ir a Ingreso de Datos": shows the entry screen, then closes this screen.
    void BCerrarClick();

protected:
    void build() override;
};

} // namespace verdeval
