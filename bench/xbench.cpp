// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Measures the game against the toolkit's floor on a bare X server (no window
// manager), alternating the two programs run by run:
//   start-up      exec to the first damage the new window causes on screen
//   memory        VmRSS one second after that first paint
//   press-to-beep XTest press on the target to the XKB bell notification
//   tick          that press to the target's move (the next damage)
//   idle          CPU ticks and voluntary context switches of all threads over a
//                 quiet period, in the setup state and in play mode
//   hit repaint   screen area reported damaged per hit in play mode
// Prints a table, writes JSON, and exits 1 when a target is missed (3 when a
// figure could not be measured).
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "layout.h"
#include "screenshot.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Options {
    std::string game, floor, json = "bench-results.json";
    int pairs = 7, warmup = 1, presses = 9, idleSeconds = 10;
    bool quick = false;
};

struct X {
    Display *dpy = nullptr;
    Window root = 0;
    int damageEvent = 0, damageError = 0, xkbEvent = 0;
    int screenW = 0, screenH = 0;

    bool open()
    {
        dpy = XOpenDisplay(nullptr);
        if (!dpy)
            return false;
        root = DefaultRootWindow(dpy);
        screenW = DisplayWidth(dpy, DefaultScreen(dpy));
        screenH = DisplayHeight(dpy, DefaultScreen(dpy));
        if (!XDamageQueryExtension(dpy, &damageEvent, &damageError))
            return false;
        XDamageCreate(dpy, root, XDamageReportRawRectangles);
        int opcode, error, major = XkbMajorVersion, minor = XkbMinorVersion;
        if (!XkbQueryExtension(dpy, &opcode, &xkbEvent, &error, &major, &minor))
            return false;
        XkbSelectEvents(dpy, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
        XkbChangeEnabledControls(dpy, XkbUseCoreKbd, XkbAudibleBellMask, 0);
        XSync(dpy, False);
        return true;
    }

    enum Kind { Quiet, Damage, Bell };
    struct Event {
        Kind kind = Quiet;
        XRectangle area{};
    };

    // Waits up to timeoutMs for the next damage or bell event.
    Event next(double timeoutMs)
    {
        const auto start = Clock::now();
        for (;;) {
            while (XPending(dpy)) {
                XEvent ev;
                XNextEvent(dpy, &ev);
                if (ev.type == damageEvent + XDamageNotify)
                    return {Damage, reinterpret_cast<XDamageNotifyEvent *>(&ev)->area};
                if (ev.type == xkbEvent && reinterpret_cast<XkbAnyEvent *>(&ev)->xkb_type == XkbBellNotify)
                    return {Bell, {}};
            }
            const double left = timeoutMs - msSince(start);
            if (left <= 0)
                return {};
            pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
            poll(&fd, 1, int(left) + 1);
        }
    }

    // Swallows events until none has come for quietMs (or maxMs passed).
    void settle(double quietMs = 300, double maxMs = 3000)
    {
        const auto start = Clock::now();
        while (msSince(start) < maxMs && next(quietMs).kind != Quiet) {
        }
    }

    void press(int x, int y)
    {
        XTestFakeMotionEvent(dpy, -1, x, y, 0);
        XTestFakeButtonEvent(dpy, 1, True, 0);
        XFlush(dpy);
    }
    void release()
    {
        XTestFakeButtonEvent(dpy, 1, False, 0);
        XFlush(dpy);
    }

    bool findTarget(int &tx, int &ty) { return Screenshot(dpy).findTarget(tx, ty); }
};

struct ProcStats {
    long ticks = 0, voluntary = 0;
};

ProcStats procStats(pid_t pid)
{
    ProcStats s;
    const std::string base = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(base.c_str());
    if (!dir)
        return s;
    while (dirent *e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream stat(base + "/" + e->d_name + "/stat");
        std::string line;
        std::getline(stat, line);
        const auto close = line.rfind(')');
        if (close != std::string::npos) {
            std::istringstream rest(line.substr(close + 2));
            std::vector<std::string> f;
            for (std::string w; rest >> w;)
                f.push_back(w);
            if (f.size() > 12)
                s.ticks += std::stol(f[11]) + std::stol(f[12]);  // utime, stime
        }
        std::ifstream status(base + "/" + e->d_name + "/status");
        for (std::string l; std::getline(status, l);)
            if (l.rfind("voluntary_ctxt_switches:", 0) == 0)
                s.voluntary += std::stol(l.substr(24));
    }
    closedir(dir);
    return s;
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string l; std::getline(status, l);)
        if (l.rfind("VmRSS:", 0) == 0)
            return std::stol(l.substr(6));
    return -1;
}

pid_t launch(const std::string &path)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

using Samples = std::map<std::string, std::vector<double>>;

struct Run {
    X &x;
    const Options &o;
    Samples &s;
    bool ok = true;

    void fail(const char *what)
    {
        std::fprintf(stderr, "xbench: %s\n", what);
        ok = false;
    }

    // Starts the program; returns its pid once it has painted and a second has passed.
    pid_t startAndMeasure(const std::string &path, const std::string &who, bool record)
    {
        x.settle();
        const auto t0 = Clock::now();
        const pid_t pid = launch(path);
        X::Event e;
        do
            e = x.next(10000 - msSince(t0));
        while (e.kind != X::Damage && e.kind != X::Quiet);
        if (e.kind == X::Quiet) {
            fail("no first paint within 10 s");
            return pid;
        }
        const double firstPaint = msSince(t0);
        x.settle(200, 1000);
        while (msSince(t0) < firstPaint + 1000)
            x.next(firstPaint + 1000 - msSince(t0));
        if (record) {
            s[who + ".startup_ms"].push_back(firstPaint);
            s[who + ".rss_kb"].push_back(double(residentKb(pid)));
        }
        return pid;
    }

    void idle(pid_t pid, const std::string &key)
    {
        x.settle(300, 2000);
        const ProcStats a = procStats(pid);
        const auto t0 = Clock::now();
        while (msSince(t0) < o.idleSeconds * 1000.0)
            x.next(o.idleSeconds * 1000.0 - msSince(t0));
        const ProcStats b = procStats(pid);
        s[key + ".idle_ticks"].push_back(double(b.ticks - a.ticks));
        s[key + ".idle_wakeups_per_s"].push_back(double(b.voluntary - a.voluntary) / o.idleSeconds);
    }

    void gameRun(bool record)
    {
        const pid_t pid = startAndMeasure(o.game, "game", record);
        if (!ok || !record) {
            stop(pid);
            return;
        }
        idle(pid, "game.setup");
        // Setup state, no window manager: the window is centred at its outer
        // size. This client point lies on the target's hatched band right of
        // the instructions, wherever the target has moved within the window:
        // left of its right edge even when it sits at the left, within its rows
        // wherever it sits.
        using namespace Layout;
        const int wx = (x.screenW - formW) / 2, wy = (x.screenH - formH) / 2;
        const int bandX = (memoX + memoW + targetW) / 2, bandY = formH / 2;
        for (int i = 0; i < o.presses && ok; ++i) {
            x.settle(200, 2000);
            const auto t0 = Clock::now();
            x.press(wx + bandX, wy + bandY);
            double bell = -1, move = -1;
            while (msSince(t0) < 1500 && move < 0) {
                const X::Event e = x.next(1500 - msSince(t0));
                if (e.kind == X::Bell && bell < 0) {
                    bell = msSince(t0);
                    x.release();
                } else if (e.kind == X::Damage && bell >= 0) {
                    if (getenv("XBENCH_TRACE"))
                        std::fprintf(stderr, "press damage %.1f ms: %d,%d %dx%d\n", msSince(t0), e.area.x,
                                     e.area.y, e.area.width, e.area.height);
                    // The move repaints the target's rectangles; anything smaller
                    // (a focus frame, say) is not it.
                    if (e.area.width >= 200)
                        move = msSince(t0);
                }
            }
            if (bell < 0 || move < 0) {
                fail("no bell or no move after a press on the target");
                break;
            }
            s["game.press_to_beep_ms"].push_back(bell);
            s["game.tick_ms"].push_back(move);
        }
        // Play mode.
        x.settle(300, 2000);
        XTestFakeMotionEvent(x.dpy, -1, wx + startX, wy + startY, 0);
        XTestFakeButtonEvent(x.dpy, 1, True, 0);
        XTestFakeButtonEvent(x.dpy, 1, False, 0);
        XFlush(x.dpy);
        x.settle(400, 3000);
        idle(pid, "game.play");
        int tx = 0, ty = 0;
        if (!x.findTarget(tx, ty)) {
            fail("no target in play mode");
        } else {
            const auto t0 = Clock::now();
            x.press(tx + 5, ty + 5);
            x.release();
            double area = 0;
            while (msSince(t0) < 900) {
                const X::Event e = x.next(900 - msSince(t0));
                if (e.kind == X::Damage) {
                    area += double(e.area.width) * e.area.height;
                    if (getenv("XBENCH_TRACE"))
                        std::fprintf(stderr, "hit damage %.0f ms: %d,%d %dx%d\n", msSince(t0), e.area.x,
                                     e.area.y, e.area.width, e.area.height);
                }
            }
            s["game.hit_damage_px"].push_back(area);
        }
        stop(pid);
    }

    void floorRun(bool record)
    {
        const pid_t pid = startAndMeasure(o.floor, "floor", record);
        if (ok && record)
            idle(pid, "floor");
        stop(pid);
    }
};

}  // namespace

int main(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--game") o.game = value();
        else if (a == "--floor") o.floor = value();
        else if (a == "--json") o.json = value();
        else if (a == "--pairs") o.pairs = std::atoi(value().c_str());
        else if (a == "--quick") { o.quick = true; o.pairs = 1; o.warmup = 0; o.presses = 3; o.idleSeconds = 2; }
        else { std::fprintf(stderr, "usage: xbench --game PATH --floor PATH [--pairs N] [--quick] [--json FILE]\n"); return 2; }
    }
    X x;
    if (o.game.empty() || o.floor.empty() || !x.open()) {
        std::fprintf(stderr, "xbench: need --game, --floor and an X server with DAMAGE, XKB and XTEST\n");
        return 2;
    }
    Samples s;
    Run run{x, o, s};
    for (int i = 0; i < o.warmup + o.pairs && run.ok; ++i) {
        const bool record = i >= o.warmup;
        run.gameRun(record);
        run.floorRun(record);
    }
    if (!run.ok)
        return 3;

    const double target = double(Layout::targetW) * Layout::targetH, label = double(Layout::guideW) * Layout::guideH;
    struct Row { const char *name; double game, floor, limit; const char *rule; bool pass; };
    const double gStart = median(s["game.startup_ms"]), fStart = median(s["floor.startup_ms"]);
    const double gRss = median(s["game.rss_kb"]), fRss = median(s["floor.rss_kb"]);
    const double beep = median(s["game.press_to_beep_ms"]), tick = median(s["game.tick_ms"]);
    const double setupTicks = median(s["game.setup.idle_ticks"]), playTicks = median(s["game.play.idle_ticks"]);
    const double setupWake = median(s["game.setup.idle_wakeups_per_s"]), playWake = median(s["game.play.idle_wakeups_per_s"]);
    const double damage = median(s["game.hit_damage_px"]);
    std::vector<Row> rows = {
        {"first paint (ms)", gStart, fStart, 1.20, "game <= 1.20 x floor", gStart <= 1.20 * fStart},
        {"resident memory (kB)", gRss, fRss, 1.15, "game <= 1.15 x floor", gRss <= 1.15 * fRss},
        {"press to beep (ms)", beep, -1, 2, "<= 2 ms", beep <= 2},
        {"press to move (ms)", tick, -1, 10, "500 +- 10 ms", std::abs(tick - 500) <= 10},
        {"idle CPU ticks, setup", setupTicks, median(s["floor.idle_ticks"]), 0, "0", setupTicks == 0},
        {"idle CPU ticks, play", playTicks, -1, 0, "0", playTicks == 0},
        {"idle wake-ups/s, setup", setupWake, median(s["floor.idle_wakeups_per_s"]), 1, "<= 1", setupWake <= 1},
        {"idle wake-ups/s, play", playWake, -1, 1, "<= 1", playWake <= 1},
        {"damage per hit (px)", damage, -1, 2 * (target + label), "<= 2 x (target + label)",
         damage <= 2 * (target + label)},
    };
    std::printf("%-26s %12s %12s %8s  %-26s %s\n", "figure", "game", "floor", "ratio", "target", "");
    bool allPass = true;
    std::ostringstream json;
    json << "{\n  \"pairs\": " << o.pairs << ", \"quick\": " << (o.quick ? "true" : "false") << ",\n  \"figures\": [\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        const double ratio = r.floor > 0 ? r.game / r.floor : -1;
        char ratioText[16] = "";
        if (ratio >= 0)
            std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
        char floorText[16] = "";
        if (r.floor >= 0)
            std::snprintf(floorText, sizeof floorText, "%.1f", r.floor);
        // A quick run has too few samples to judge: figures only.
        std::printf("%-26s %12.1f %12s %8s  %-26s %s\n", r.name, r.game, floorText, ratioText, r.rule,
                    o.quick ? "" : r.pass ? "ok" : "MISSED");
        allPass = allPass && r.pass;
        json << "    {\"figure\": \"" << r.name << "\", \"game\": " << r.game << ", \"floor\": " << r.floor
             << ", \"ratio\": " << ratio << ", \"target\": \"" << r.rule << "\", \"met\": "
             << (r.pass ? "true" : "false") << "}" << (i + 1 < rows.size() ? "," : "") << "\n";
    }
    json << "  ],\n  \"samples\": {\n";
    size_t k = 0;
    for (const auto &[name, values] : s) {
        json << "    \"" << name << "\": [";
        for (size_t i = 0; i < values.size(); ++i)
            json << (i ? ", " : "") << values[i];
        json << "]" << (++k < s.size() ? "," : "") << "\n";
    }
    json << "  }\n}\n";
    std::ofstream(o.json) << json.str();
    std::printf("results written to %s\n", o.json.c_str());
    if (o.quick)
        return 0;  // too few samples for a verdict
    return allPass ? 0 : 1;
}
