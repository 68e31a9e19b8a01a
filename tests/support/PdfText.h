// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtTest>

// The first line of a test that reads a PDF back: without the poppler tools it fails when they
// are required, and skips otherwise.
#define VERDEVAL_NEED_PDF_TOOLS()                                                                          \
    do {                                                                                                   \
        if (!verdeval::test::havePdfTools()) {                                                             \
            if (verdeval::test::pdfToolsRequired())                                                        \
                QFAIL("poppler tools (pdftotext, pdfimages, pdfinfo) are required but not installed");    \
            QSKIP("poppler tools (pdftotext, pdfimages, pdfinfo) are not installed");                      \
        }                                                                                                  \
    } while (false)

namespace verdeval::test {

// Reading back a PDF the program wrote, with the poppler tools when they are installed.
bool havePdfTools();
// Whether a test that needs the tools fails rather than skips when they are missing: the
// README's test command asks for it (VERDEVAL_REQUIRE_PDF_TOOLS=1 in the tests' environment,
// from the CMake option of that name), so that no run of it passes without checking a PDF.
bool pdfToolsRequired();
// The printed lines of the first page as laid out on paper, blanks simplified.
QStringList pdfLines(const QString &path);
// The first printed line that starts with the given text, blanks simplified; empty if none.
QString pdfLine(const QString &path, const QString &start);
// The number of raster pictures in the file (0 when everything is drawn as vectors).
int pdfImageCount(const QString &path);
// The page size as the PDF states it, e.g. "612 x 792 pts (letter)".
QString pdfPageSize(const QString &path);

} // namespace verdeval::test

// The rest of a test reads a PDF back. The poppler tools are part of the test set-up, so their
// absence fails the test; only a Windows build (the suite under Wine, where they cannot run)
// skips it, and says so in a line the Windows build script counts.
#ifdef Q_OS_WIN
#define VERDEVAL_REQUIRE_PDF_TOOLS()                                                                                   \
    do {                                                                                                             \
        if (!verdeval::test::havePdfTools())                                                                         \
            QSKIP("poppler tools (pdftotext, pdfimages, pdfinfo) cannot run here");                                  \
    } while (false)
#else
#define VERDEVAL_REQUIRE_PDF_TOOLS()                                                                                   \
    QVERIFY2(verdeval::test::havePdfTools(),                                                                         \
             "poppler tools (pdftotext, pdfimages, pdfinfo) are not installed: apt-get install poppler-utils")
#endif
