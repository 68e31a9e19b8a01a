// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/ReportLayout.h"
#include "waterbalance/calc/BalanceHidrico.h"

namespace verdeval {

// The water balance report, one page: the seven monthly rows of the storage account,
// without annual values, and the screen's two charts in the report's colours.
class TForm5 : public ReportLayout
{
    Q_OBJECT
public:
    explicit TForm5(ScreenHost &host);

    Chart &QRChart1() { ensureBuilt(); return *m_balance; }
    Chart &QRChart2() { ensureBuilt(); return *m_suelo; }

    // The page from the held values: the rows as the screen's cells show them, the place with
    // the capacity of a calculation that ended normally (`completo`), and both charts, without
    // lines unless it did.
    void fill(const BalanceHidrico::Valores &valores, bool completo, const QString &estacion,
              const LugarInforme &lugar);

protected:
    void buildReport() override;

private:
    Chart *m_balance = nullptr;
    Chart *m_suelo = nullptr;
};

} // namespace verdeval
