// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/DriveMap.h"

#include <QCoreApplication>
#include <QDir>

namespace verdeval {

namespace {

// Turns a drive letter into the ordered list of paths where the climate database is looked for.
// forThisSystem() picks the Windows form or the mount-folder form at compile time, and
// candidates() then builds the paths from the map's root, home and installation folders. All paths
// go through joined(), so "../" steps and doubled slashes collapse.
const QString folderAndFile = QStringLiteral("Quenora/Quenora.mdb");

QString joined(const QString &folder, const QString &relative)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + relative);
}

} // namespace

DriveMap::DriveMap(Kind kind, const QString &root, const QString &home, const QString &installed)
    : m_kind(kind), m_root(root), m_home(home), m_installed(installed)
{
}

DriveMap DriveMap::forThisSystem()
{
    // With no QCoreApplication the folder stays empty, so installedDataFolder() returns empty and
    // drive C gets no installation fallback.
    const QString programFolder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
#ifdef Q_OS_WIN
    return windows(programFolder);
#else
    return mountFolders(QDir::rootPath(), QDir::homePath(), installedDataFolder(programFolder));
#endif
}

DriveMap DriveMap::windows(const QString &installed)
{
    return DriveMap(Kind::Windows, QString(), QString(), installed);
}

DriveMap DriveMap::mountFolders(const QString &root, const QString &home, const QString &installed)
{
    return DriveMap(Kind::MountFolders, root, home, installed);
}

QString DriveMap::installedDataFolder(const QString &programFolder)
{
    const QString folder = QDir::cleanPath(programFolder);
    // Only a program in a folder named "bin" counts as installed: "/usr/bin" gives
    // "/usr/share/verdeval", since cleanPath resolves the "..".
    if (programFolder.isEmpty() || QDir(folder).dirName() != QLatin1String("bin"))
        return QString();
    return joined(folder, QStringLiteral("../share/verdeval"));
}

QStringList DriveMap::candidates(const QString &drive) const
{
    if (drive.size() != 1)
        return {};
    const QChar letter = drive.at(0);
    // isLetter() alone would accept letters such as "é", so code points above ASCII are refused
    // first.
    if (letter.unicode() > 0x7f || !letter.isLetter())
        return {};

    if (m_kind == Kind::Windows) {
        // Windows paths whatever the system the map is made on, so that tests on any system
        // read what a Windows user is shown.
        const auto windowsPath = [](QString path) { return path.replace(QLatin1Char('/'), QLatin1Char('\\')); };
        QStringList paths{QStringLiteral("%1:\\Quenora\\Quenora.mdb").arg(letter.toUpper())};
        if (letter.toUpper() == QLatin1Char('C') && !m_installed.isEmpty()) {
            const QString beside = windowsPath(joined(m_installed, folderAndFile));
            // A program unpacked at the root of C has its sample where C is looked at first.
            if (beside.compare(paths.first(), Qt::CaseInsensitive) != 0)
                paths << beside;
        }
        return paths;
    }

    const QChar lower = letter.toLower();
    QStringList paths;
    if (lower == QLatin1Char('c') && !m_home.isEmpty())
        paths << joined(m_home, folderAndFile);
    // For example, root "/" and drive "D" give "/mnt/d/Quenora/Quenora.mdb".
    paths << joined(m_root, QStringLiteral("mnt/%1/").arg(lower) + folderAndFile);
    if (lower == QLatin1Char('c') && !m_installed.isEmpty())
        paths << joined(m_installed, folderAndFile);
    return paths;
}

} // namespace verdeval
