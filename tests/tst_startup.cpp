// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include <QMap>
#include <QTest>

#include "startup.h"

namespace {
using Env = QMap<QByteArray, QByteArray>;
std::function<QByteArray(const char *)> lookup(const Env &env)
{
    return [env](const char *name) { return env.value(name); };
}
}  // namespace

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
        QFETCH(Env, env);
        QFETCH(QByteArray, forced);
        QCOMPARE(preferredPlatform(lookup(env)).value_or(QByteArray()), forced);
    }

    void missingDisplayIsExplained()
    {
        QVERIFY(missingDisplay(lookup({})).contains("DISPLAY is not set"));
        QVERIFY(missingDisplay(lookup({{"DISPLAY", ":98"}})).contains("cannot open display ':98'"));
        QVERIFY(missingDisplay(lookup({{"QT_QPA_PLATFORM", "offscreen"}})).isEmpty());
        QVERIFY(missingDisplay(lookup({{"WAYLAND_DISPLAY", "wayland-0"}})).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
