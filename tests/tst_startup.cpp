// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QMap>
#include <QTest>

#include "startup.h"

namespace {
using Env = QMap<QByteArray, QByteArray>;
// Answers like a read of the environment, but from the given map. The map is captured by value, so
// a temporary such as the one in lookup({}) may go away after the call. A name that is not in the
// map gives a null QByteArray, which stands for an unset variable.
std::function<QByteArray(const char *)> lookup(const Env &env)
{
    return [env](const char *name) { return env.value(name); };
}
}  // namespace

// Checks how the program reads its arguments, picks a display platform and words its complaints
// about a display. The functions under test take the arguments, environment lookup or colour depth
// as parameters, so the rows feed them in without changing the real environment. A slot ending in
// _data fills the table from which the slot of the same name runs once per row; column names and
// types must agree between the two. Messages are matched by a telling part, not in full.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("output");
        QTest::newRow("none") << QStringList{"nocturo"} << int(CommandLine::Play) << "";
        QTest::newRow("version") << QStringList{"nocturo", "--version"} << int(CommandLine::ShowVersion)
                                 << "Nocturo " NOCTURO_VERSION;
        QTest::newRow("help") << QStringList{"nocturo", "--help"} << int(CommandLine::ShowHelp)
                              << "[options]";
        QTest::newRow("short help") << QStringList{"nocturo", "-h"} << int(CommandLine::ShowHelp) << "--version";
        // The message names the option without its dashes: --fast is reported as 'fast'.
        QTest::newRow("unknown") << QStringList{"nocturo", "--fast"} << int(CommandLine::Refuse)
                                 << "Unknown option 'fast'";
        QTest::newRow("argument") << QStringList{"nocturo", "level2"} << int(CommandLine::Refuse)
                                  << "unexpected argument 'level2'";
    }

    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(QString, output);
        // Must come before the parsing: the version row expects this number in the output.
        QCoreApplication::setApplicationVersion(QStringLiteral(NOCTURO_VERSION));
        const CommandLine c = readCommandLine(args);
        QCOMPARE(int(c.action), action);
        QVERIFY2(c.output.contains(output), qPrintable(c.output));
        if (c.action == CommandLine::Refuse)
            QVERIFY(c.output.contains("Try 'nocturo --help'"));
    }

    void platform_data()
    {
        QTest::addColumn<Env>("env");
        // Empty means that no platform is forced. Of these rows, just the one with both displays
        // and no QT_QPA_PLATFORM expects a name.
        QTest::addColumn<QByteArray>("forced");
        QTest::newRow("X11 session") << Env{{"DISPLAY", ":0"}} << QByteArray();
        QTest::newRow("Wayland with XWayland") << Env{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}
                                               << QByteArray("xcb");
        QTest::newRow("Wayland only") << Env{{"WAYLAND_DISPLAY", "wayland-0"}} << QByteArray();
        QTest::newRow("user's choice") << Env{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"},
                                              {"QT_QPA_PLATFORM", "wayland"}}
                                       << QByteArray();
    }

    void platform()
    {
        // The alias matters to the macro: written out, the comma in QMap<QByteArray, QByteArray>
        // would split its arguments.
        QFETCH(Env, env);
        QFETCH(QByteArray, forced);
        QCOMPARE(preferredPlatform(lookup(env)).value_or(QByteArray()), forced);
    }

    void displayFailureSaysWhatToCheck_data()
    {
        QTest::addColumn<Env>("env");
        QTest::addColumn<QString>("check");
        // DISPLAY is set as well, yet the message has to name the platform variable.
        QTest::newRow("platform that does not exist") << Env{{"QT_QPA_PLATFORM", "nosuch"}, {"DISPLAY", ":0"}}
                                                       << "QT_QPA_PLATFORM";
        QTest::newRow("missing platform configuration")
            << Env{{"QT_QPA_PLATFORM", "offscreen:configfile=/nonexistent"}} << "'offscreen:configfile=/nonexistent'";
        QTest::newRow("Wayland without its compositor") << Env{{"WAYLAND_DISPLAY", "wayland-9"}}
                                                        << "WAYLAND_DISPLAY names it";
        QTest::newRow("X server that fails") << Env{{"DISPLAY", ":0"}} << "DISPLAY and XAUTHORITY";
    }

    void displayFailureSaysWhatToCheck()
    {
        QFETCH(Env, env);
        QFETCH(QString, check);
        const QString line = displayFailure(lookup(env));
        QVERIFY2(line.contains(check), qPrintable(line));
        QVERIFY(line.startsWith("nocturo: "));
        // One newline in total and one at the end: the message is a single, complete line.
        QCOMPARE(line.count('\n'), 1);
        QVERIFY(line.endsWith('\n'));
    }

    void colourDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("refused");
        QTest::newRow("256 colours") << 8 << true;
        QTest::newRow("15-bit") << 15 << false;
        QTest::newRow("16-bit") << 16 << false;
        QTest::newRow("true colour") << 24 << false;
        QTest::newRow("with alpha") << 32 << false;
    }

    void colourDepth()
    {
        QFETCH(int, depth);
        QFETCH(bool, refused);
        const QString line = unsuitableDepth(depth);
        // An empty message means the depth is accepted: 8 is refused, 15 passes.
        QCOMPARE(!line.isEmpty(), refused);
        if (refused)
            QVERIFY2(line.contains("needs a display with at least 15-bit colour") && line.count('\n') == 1,
                     qPrintable(line));
    }

    void missingDisplayIsExplained()
    {
        QVERIFY(missingDisplay(lookup({})).contains("DISPLAY is not set"));
        // A display that no X server holds, whatever else runs here (see installed.sh).
        QVERIFY(missingDisplay(lookup({{"DISPLAY", "127.0.0.1:59000"}}))
                    .contains("cannot open display '127.0.0.1:59000'"));
        // Neither of these maps has a DISPLAY, yet there is no complaint: a chosen platform or a
        // Wayland display is enough to pass.
        QVERIFY(missingDisplay(lookup({{"QT_QPA_PLATFORM", "offscreen"}})).isEmpty());
        QVERIFY(missingDisplay(lookup({{"WAYLAND_DISPLAY", "wayland-0"}})).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
