// SPDX-License-Identifier: GPL-3.0-or-later
// verdeval-batch: one calculation module of Verdeval over every place of a source, as a table.
//   verdeval-batch --source catalogue --module radiacion
//   verdeval-batch --source Quenora.mdb --module balance --cc 150 --out balance.csv
#include "batch/BatchRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <unistd.h>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Number texts use "." whatever the regional settings.
    QLocale::setDefault(QLocale::c());
    // The streams by their descriptors, written straight through: a write that fails (a full
    // disk, a closed pipe) is seen at once, not lost in a stdio buffer flushed at exit.
#ifdef Q_OS_WIN
    // The table goes out byte for byte as on every system: in the console's text mode its
    // CR LF line ends would come out as CR CR LF.
    _setmode(STDOUT_FILENO, _O_BINARY);
#endif
    QFile out;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QFile err;
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return verdeval::batch::runCommandLine(QCoreApplication::arguments(), out, err,
                                           {isatty(STDERR_FILENO) != 0, isatty(STDOUT_FILENO) != 0});
}
