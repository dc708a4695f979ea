// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Measures the game against the text floor (the least Qt program that shows
// the same texts) on a bare X server (no window manager). Each round starts
// the game and the floor one after the other, in alternating order, then the
// context programs (the bare Qt floor, the Xlib floor, peers):
//   first paint    exec to the first damage the new window causes on screen
//   memory         VmRSS one second after that first paint
//   idle           CPU ticks and voluntary context switches of all threads over
//                  a quiet period, in the setup state and in play mode
//   per hit        in play mode, an XTest press on the target to the XKB bell,
//                  to the damage of the guide label ("Hit!"), and to the
//                  target's move; every damaged rectangle of the hit, compared
//                  with the region the hit has to repaint, worked out from
//                  the target's and the label's places on the screen
//   sound          with --sound SOURCE, after the rounds: the game once more, with
//                  the XKB AudibleBell control on (which the rounds switch off, as
//                  a desktop that sounds the bell itself does), so that the game
//                  plays its own sound; a press on the target to the first
//                  non-silent sample that a recorder of SOURCE (parec, 2 ms
//                  fragments) receives from the sound server, and the idle
//                  figures in play mode with the sound ready
// Prints the table of targets (one row per figure, judged from the same data
// it prints), writes JSON, and exits 1 when a target is missed (3 when a
// figure could not be measured). --quick prints the figures only.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <fcntl.h>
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

// The game's target, as the layout sizes it.
constexpr int kTargetWidth = layout::TPaper.bounds.width, kTargetHeight = layout::TPaper.bounds.height;
// Damage this long after a press on the target belongs to its move, which
// comes 500 ms after the press; the label's repaint comes within milliseconds.
constexpr double kMoveAfterMs = 250;

struct Program {
    std::string name, path;
};

struct Options {
    Program game{"game", ""}, reference{"text floor", ""};
    std::vector<Program> context;
    std::string json = "bench-results.json";
    std::string soundSource;  // a sound server's source to record, for the sound run
    int pairs = 15, warmup = 1, hits = 4, idleSeconds = 4, coldRuns = 0, soundHits = 20;
    bool quick = false;
};

struct XServer {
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
        setAudibleBell(false);
        return true;
    }

    void setAudibleBell(bool on)
    {
        XkbChangeEnabledControls(dpy, XkbUseCoreKbd, XkbAudibleBellMask, on ? XkbAudibleBellMask : 0);
        XSync(dpy, False);
    }

    // A recorder's output, raw 16-bit samples, read as they arrive (-1: none).
    int soundFd = -1;

    enum Kind { Quiet, Damage, Bell, Sound };
    struct Event {
        Kind kind = Quiet;
        XRectangle area{};
    };

    // Waits up to timeoutMs for the next damage or bell event, or for
    // recorded samples that are not silent.
    Event next(double timeoutMs)
    {
        const auto start = Clock::now();
        for (;;) {
            if (soundFd >= 0 && heard())
                return {Sound, {}};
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
            pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {soundFd, POLLIN, 0}};
            poll(fds, soundFd >= 0 ? 2 : 1, int(left) + 1);
        }
    }

    // Reads what the recorder has; whether any of it is louder than silence.
    bool heard()
    {
        constexpr int kFloor = 64;  // of 32768: silence on a null sink is exactly 0
        int16_t samples[4096];
        bool loud = false;
        ssize_t got;
        while ((got = read(soundFd, samples, sizeof samples)) > 0)
            for (ssize_t i = 0; i < got / 2; ++i)
                loud = loud || std::abs(samples[i]) > kFloor;
        return loud;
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
    void click(int x, int y)
    {
        press(x, y);
        release();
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

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// One hit in play mode, as seen on the screen: where the target was and went,
// and every rectangle damaged from the press until the screen was quiet again.
struct Hit {
    int tx = 0, ty = 0, nx = 0, ny = 0;
    std::vector<Rect> atPress, atMove;
};

// The guide label's size, read off the screen: its box is the only coloured
// area touching the target's bottom-left corner on the black playing field.
bool labelSize(const Screenshot &shot, int tx, int ty, int &w, int &h)
{
    const int x0 = tx, y0 = ty + kTargetHeight;
    if (y0 >= shot.height || shot.rgb(x0, y0) == 0)
        return false;
    w = h = 0;
    while (x0 + w < shot.width && shot.rgb(x0 + w, y0) != 0)
        ++w;
    while (y0 + h < shot.height && shot.rgb(x0, y0 + h) != 0)
        ++h;
    // Clear of the exit hint near the bottom edge, which would join the box.
    return y0 + h < shot.height - 40;
}

// Pixels by which the damaged rectangles differ from the region that must be
// repainted: missing, repainted outside it, or repainted twice.
long regionMismatch(int screenW, int screenH, const std::vector<Rect> &needed, const std::vector<Rect> &damaged,
                    long &neededArea)
{
    std::vector<unsigned char> mask(size_t(screenW) * screenH, 0);
    auto each = [&](const Rect &r, const std::function<void(unsigned char &)> &f) {
        for (int y = std::max(0, r.y); y < std::min(screenH, r.y + r.h); ++y)
            for (int x = std::max(0, r.x); x < std::min(screenW, r.x + r.w); ++x)
                f(mask[size_t(y) * screenW + x]);
    };
    for (const Rect &r : needed)
        each(r, [](unsigned char &m) { m = 1; });
    long mismatch = 0;
    for (const Rect &r : damaged)
        each(r, [&](unsigned char &m) {
            if (m == 1)
                m = 2;
            else
                ++mismatch;  // outside the region, or a second time
        });
    neededArea = 0;
    for (unsigned char m : mask) {
        neededArea += m != 0;
        mismatch += m == 1;
    }
    return mismatch;
}

struct Run {
    Run(XServer &server, const Options &options, Samples &samples)
        : server(server), options(options), samples(samples)
    {
    }

    XServer &server;
    const Options &options;
    Samples &samples;
    bool ok = true;
    std::vector<Hit> hits, soundHits;
    int clickW = 0, hitW = 0, labelH = 0;  // the guide label with "Click Me!" and with "Hit!"

    void fail(const std::string &what)
    {
        std::fprintf(stderr, "xbench: %s\n", what.c_str());
        ok = false;
    }

    // Starts the program; returns its pid once it has painted and a second has passed.
    pid_t startAndMeasure(const Program &p, bool record)
    {
        server.settle();
        const auto t0 = Clock::now();
        const pid_t pid = launch(p.path);
        XServer::Event e;
        do
            e = server.next(10000 - msSince(t0));
        while (e.kind != XServer::Damage && e.kind != XServer::Quiet);
        if (e.kind == XServer::Quiet) {
            fail(p.name + ": no first paint within 10 s");
            return pid;
        }
        const double firstPaint = msSince(t0);
        while (msSince(t0) < firstPaint + 1000)
            server.next(firstPaint + 1000 - msSince(t0));
        if (record) {
            samples[p.name + ".first_paint_ms"].push_back(firstPaint);
            samples[p.name + ".rss_kb"].push_back(double(residentKb(pid)));
        }
        return pid;
    }

    void idle(pid_t pid, const std::string &key)
    {
        server.settle(300, 2000);
        const ProcStats a = procStats(pid);
        const auto t0 = Clock::now();
        while (msSince(t0) < options.idleSeconds * 1000.0)
            server.next(options.idleSeconds * 1000.0 - msSince(t0));
        const ProcStats b = procStats(pid);
        samples[key + ".idle_ticks"].push_back(double(b.ticks - a.ticks));
        samples[key + ".idle_wakeups"].push_back(double(b.voluntary - a.voluntary));
        samples[key + ".idle_s"].push_back(options.idleSeconds);
    }

    // One press on the target at (tx, ty): the bell, the label's repaint, the move.
    bool hit(int tx, int ty)
    {
        server.settle(300, 2000);
        Hit h{tx, ty, 0, 0, {}, {}};
        const auto t0 = Clock::now();
        server.press(tx + 5, ty + 5);
        double bell = -1, label = -1, move = -1, sound = -1;
        while (msSince(t0) < 1500 && move < 0) {
            const XServer::Event e = server.next(1500 - msSince(t0));
            const Rect r{e.area.x, e.area.y, e.area.width, e.area.height};
            if (e.kind == XServer::Sound) {
                if (sound < 0)
                    sound = msSince(t0);
            } else if (e.kind == XServer::Bell && bell < 0) {
                bell = msSince(t0);
                server.release();
            } else if (e.kind == XServer::Damage && msSince(t0) >= kMoveAfterMs) {
                move = msSince(t0);
                h.atMove.push_back(r);
            } else if (e.kind == XServer::Damage) {
                if (label < 0 && r.contains(tx, ty + kTargetHeight)) {
                    label = msSince(t0);
                    int w, hh;
                    if (labelSize(Screenshot(server.dpy), tx, ty, w, hh))
                        hitW = w;
                }
                h.atPress.push_back(r);
            }
        }
        if (bell < 0 || label < 0 || move < 0) {
            fail("a press on the target brought no bell, no label repaint or no move within 1.5 s");
            return false;
        }
        for (;;) {
            const XServer::Event e = server.next(300);
            if (e.kind == XServer::Sound)
                continue;
            if (e.kind != XServer::Damage)
                break;
            h.atMove.push_back({e.area.x, e.area.y, e.area.width, e.area.height});
        }
        const Screenshot shot(server.dpy);
        if (!shot.findTarget(h.nx, h.ny)) {
            fail("no target after a move");
            return false;
        }
        int w, hh;
        if (labelSize(shot, h.nx, h.ny, w, hh)) {
            clickW = w;
            labelH = hh;
        }
        if (server.soundFd >= 0) {
            // The sound run: only the sound's figure; the rounds have the rest.
            if (sound < 0) {
                fail("a press on the target with the sound ready brought no sound before the target's move");
                return false;
            }
            samples["game.press_to_sound_ms"].push_back(sound);
            soundHits.push_back(h);
            return true;
        }
        samples["game.press_to_beep_ms"].push_back(bell);
        samples["game.press_to_label_ms"].push_back(label);
        samples["game.press_to_move_ms"].push_back(move);
        hits.push_back(h);
        return true;
    }

    void gameRun(bool record)
    {
        const pid_t pid = startAndMeasure(options.game, record);
        if (!ok || !record) {
            stop(pid);
            return;
        }
        idle(pid, "game.setup");
        play(pid, "game.play", options.hits, hits);
        stop(pid);
    }

    // The game with its own sound: the AudibleBell control on, a recorder of
    // the sound server's output attached.
    void soundRun()
    {
        if (options.soundSource.empty())
            return;
        int out[2];
        if (pipe(out) != 0) {
            fail("no pipe for the recorder");
            return;
        }
        const pid_t recorder = fork();
        if (recorder == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execlp("parec", "parec", "-d", options.soundSource.c_str(), "--raw", "--format=s16le",
                   "--rate=48000", "--channels=1", "--latency-msec=2", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(out[1]);
        fcntl(out[0], F_SETFL, O_NONBLOCK);
        server.soundFd = out[0];
        server.setAudibleBell(true);
        const pid_t pid = launch(options.game.path);
        // The sound is prepared after the first paint: the window, and then a quiet screen.
        server.settle(1000, 5000);
        play(pid, "game.sound", options.soundHits, soundHits);
        stop(pid);
        server.setAudibleBell(false);
        server.soundFd = -1;
        stop(recorder);
        close(out[0]);
    }

    void play(pid_t pid, const std::string &key, int count, const std::vector<Hit> &done)
    {
        // No window manager: the window is centred at its outer size, and
        // this point is on the Start button.
        const int wx = (server.screenW - layout::frmMain.bounds.width) / 2, wy = (server.screenH - layout::frmMain.bounds.height) / 2;
        server.settle(300, 2000);
        server.click(wx + layout::btnStartCentreX, wy + layout::btnStartCentreY);
        server.settle(400, 3000);
        idle(pid, key);
        int tx = 0, ty = 0;
        if (!server.findTarget(tx, ty))
            fail("no target in play mode");
        for (int i = 0; i < count && ok; ++i) {
            if (hit(tx, ty)) {
                tx = done.back().nx;
                ty = done.back().ny;
            }
        }
    }

    void otherRun(const Program &p, bool record)
    {
        const pid_t pid = startAndMeasure(p, record);
        stop(pid);
    }

    // The region each hit has to repaint, from the places of the target and
    // the label before and after: at the press the label's old box (it
    // shrinks to "Hit!"), at the move the old and the new target and label.
    void judgeHits()
    {
        if (hits.empty())
            return;
        if (clickW == 0 || hitW == 0) {
            // A quick run's two hits can both land the label low, where the
            // exit hint joins it: no figure then, which is no fault of the game.
            if (options.quick)
                std::printf("repaint per hit: not measured (the guide label was never clear of the exit hint)\n");
            else
                fail("the guide label was never clear of the exit hint; no damage figure");
            return;
        }
        for (const Hit &h : hits) {
            const int below = h.ty + kTargetHeight, newBelow = h.ny + kTargetHeight;
            long needPress = 0, needMove = 0;
            const long missPress = regionMismatch(server.screenW, server.screenH, {{h.tx, below, clickW, labelH}},
                                                  h.atPress, needPress);
            const long missMove = regionMismatch(
                server.screenW, server.screenH,
                {{h.tx, h.ty, kTargetWidth, kTargetHeight}, {h.tx, below, hitW, labelH},
                 {h.nx, h.ny, kTargetWidth, kTargetHeight}, {h.nx, newBelow, clickW, labelH}},
                h.atMove, needMove);
            double damaged = 0;
            for (const auto *phase : {&h.atPress, &h.atMove})
                for (const Rect &r : *phase)
                    damaged += double(r.w) * r.h;
            samples["game.hit_damage_px"].push_back(damaged);
            samples["game.hit_needed_px"].push_back(double(needPress + needMove));
            samples["game.hit_mismatch_px"].push_back(double(missPress + missMove));
            if (getenv("XBENCH_TRACE") && missPress + missMove)
                std::fprintf(stderr, "hit at %d,%d -> %d,%d: %ld px off\n", h.tx, h.ty, h.nx, h.ny,
                             missPress + missMove);
        }
    }

    // Starts with the page cache dropped, where the system lets us.
    void coldStarts()
    {
        for (int i = 0; i < options.coldRuns && ok; ++i) {
            for (const Program *p : {&options.game, &options.reference}) {
                sync();
                std::ofstream drop("/proc/sys/vm/drop_caches");
                if (!(drop << "3" << std::flush)) {
                    std::printf("cold start: not measured (dropping the page cache needs root and a writable "
                                "/proc/sys/vm/drop_caches)\n");
                    return;
                }
                drop.close();
                const pid_t pid = startAndMeasure({p->name + ".cold", p->path}, true);
                stop(pid);
            }
        }
    }
};

// A target, as data: printed and judged from the same fields.
struct Rule {
    enum Kind { RatioAtMost, AtMost, Between, NoneAtAll } kind;
    double a = 0, b = 0;
    const char *unit = "";

    std::string text() const
    {
        char t[64];
        switch (kind) {
        case RatioAtMost: std::snprintf(t, sizeof t, "<= %.2f x text floor", a); break;
        case AtMost: std::snprintf(t, sizeof t, "<= %g %s", a, unit); break;
        case Between: std::snprintf(t, sizeof t, "%g-%g %s", a, b, unit); break;
        case NoneAtAll: std::snprintf(t, sizeof t, "0, every sample"); break;
        }
        return t;
    }
};

struct Row {
    const char *figure;
    std::string key, referenceKey;  // sample names; the reference only where the rule compares
    Rule rule;
    // What is printed in the game's column: the median, or the total for NoneAtAll.
    double game = -1, reference = -1;
    bool met = false;

    void judge(Samples &s)
    {
        const std::vector<double> &v = s[key];
        if (rule.kind == Rule::NoneAtAll) {
            game = 0;
            for (double d : v)
                game += d;
            met = !v.empty() && game == 0;
            return;
        }
        game = median(v);
        if (!referenceKey.empty())
            reference = median(s[referenceKey]);
        switch (rule.kind) {
        case Rule::RatioAtMost: met = game >= 0 && reference > 0 && game <= rule.a * reference; break;
        case Rule::AtMost: met = game >= 0 && game <= rule.a; break;
        case Rule::Between: met = game >= rule.a && game <= rule.b; break;
        case Rule::NoneAtAll: break;
        }
    }
};

std::vector<Row> targets()
{
    return {
        {"first paint (ms)", "game.first_paint_ms", "text floor.first_paint_ms", {Rule::RatioAtMost, 1.00}},
        {"resident memory (kB)", "game.rss_kb", "text floor.rss_kb", {Rule::RatioAtMost, 1.00}},
        {"press to bell (ms)", "game.press_to_beep_ms", "", {Rule::AtMost, 2, 0, "ms"}},
        {"press to Hit! repaint (ms)", "game.press_to_label_ms", "", {Rule::AtMost, 3, 0, "ms"}},
        {"press to move (ms)", "game.press_to_move_ms", "", {Rule::Between, 500, 510, "ms"}},
        {"idle CPU ticks, setup", "game.setup.idle_ticks", "", {Rule::NoneAtAll}},
        {"idle CPU ticks, play", "game.play.idle_ticks", "", {Rule::NoneAtAll}},
        {"idle wake-ups, setup", "game.setup.idle_wakeups", "", {Rule::NoneAtAll}},
        {"idle wake-ups, play", "game.play.idle_wakeups", "", {Rule::NoneAtAll}},
        {"damage px off the needed", "game.hit_mismatch_px", "", {Rule::NoneAtAll}},
        {"press to sound (ms)", "game.press_to_sound_ms", "", {Rule::AtMost, 50, 0, "ms"}},
        {"idle CPU ticks, sound", "game.sound.idle_ticks", "", {Rule::NoneAtAll}},
        {"idle wake-ups, sound", "game.sound.idle_wakeups", "", {Rule::NoneAtAll}},
    };
}

std::string jsonString(const std::string &v)
{
    return "\"" + v + "\"";
}

}  // namespace

int main(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--game") options.game.path = value();
        else if (a == "--reference") options.reference.path = value();
        else if (a == "--context") {
            const std::string v = value();
            const auto eq = v.find('=');
            options.context.push_back({v.substr(0, eq), eq == std::string::npos ? v : v.substr(eq + 1)});
        }
        else if (a == "--json") options.json = value();
        else if (a == "--pairs") options.pairs = std::atoi(value().c_str());
        else if (a == "--cold") options.coldRuns = std::atoi(value().c_str());
        else if (a == "--sound") options.soundSource = value();
        else if (a == "--quick") { options.quick = true; options.pairs = 1; options.warmup = 0; options.hits = 2; options.idleSeconds = 1; options.soundHits = 2; }
        else {
            std::fprintf(stderr, "usage: xbench --game PATH --reference PATH [--context NAME=PATH]... "
                                 "[--pairs N] [--cold N] [--sound SOURCE] [--quick] [--json FILE]\n");
            return 2;
        }
    }
    XServer server;
    if (options.game.path.empty() || options.reference.path.empty() || !server.open()) {
        std::fprintf(stderr, "xbench: need --game, --reference and an X server with DAMAGE, XKB and XTEST\n");
        return 2;
    }
    Samples samples;
    Run run{server, options, samples};
    for (int i = 0; i < options.warmup + options.pairs && run.ok; ++i) {
        const bool record = i >= options.warmup;
        // Alternate which of the two goes first, so neither always finds the
        // caches as the other left them.
        if (i % 2 == 0) {
            run.gameRun(record);
            run.otherRun(options.reference, record);
        } else {
            run.otherRun(options.reference, record);
            run.gameRun(record);
        }
        for (const Program &p : options.context)
            if (run.ok)
                run.otherRun(p, record);
    }
    run.judgeHits();
    if (run.ok)
        run.soundRun();
    if (run.ok)
        run.coldStarts();
    if (!run.ok)
        return 3;

    std::vector<Row> rows = targets();
    if (options.soundSource.empty())
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const Row &r) { return r.key.rfind("game.sound", 0) == 0 || r.key == "game.press_to_sound_ms"; }),
                   rows.end());
    const bool verdict = !options.quick;  // one short pair is too few samples for a verdict
    std::printf("%d rounds, %d hits; medians, idle figures are totals over %g s per state\n", options.pairs,
                int(samples["game.press_to_move_ms"].size()), options.pairs * double(options.idleSeconds));
    std::printf("%-28s %12s %12s %7s  %-22s %s\n", "figure", "game", "text floor", "ratio", "target",
                verdict ? "verdict" : "");
    bool allMet = true;
    std::ostringstream json;
    json << "{\n  \"rounds\": " << options.pairs << ", \"quick\": " << (options.quick ? "true" : "false")
         << ",\n  \"targets\": [\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        Row &r = rows[i];
        r.judge(samples);
        char reference[16] = "", ratio[16] = "";
        if (r.reference >= 0) {
            std::snprintf(reference, sizeof reference, "%.1f", r.reference);
            std::snprintf(ratio, sizeof ratio, "%.2f", r.game / r.reference);
        }
        std::printf("%-28s %12.1f %12s %7s  %-22s %s\n", r.figure, r.game, reference, ratio, r.rule.text().c_str(),
                    verdict ? (r.met ? "met" : "MISSED") : "");
        allMet = allMet && r.met;
        json << "    {\"figure\": " << jsonString(r.figure) << ", \"game\": " << r.game
             << ", \"reference\": " << r.reference << ", \"target\": " << jsonString(r.rule.text());
        if (verdict)
            json << ", \"met\": " << (r.met ? "true" : "false");
        json << "}" << (i + 1 < rows.size() ? "," : "") << "\n";
    }
    std::printf("damage per hit: %.0f px damaged, %.0f px needed (medians)\n", median(samples["game.hit_damage_px"]),
                median(samples["game.hit_needed_px"]));
    json << "  ],\n  \"context\": [\n";
    std::printf("\n%-28s %16s %16s\n", "program", "first paint (ms)", "memory (kB)");
    std::vector<std::string> names = {options.game.name, options.reference.name};
    for (const Program &p : options.context)
        names.push_back(p.name);
    if (options.coldRuns > 0 && !samples["game.cold.first_paint_ms"].empty())
        for (const char *n : {"game.cold", "text floor.cold"})
            names.push_back(n);
    for (size_t i = 0; i < names.size(); ++i) {
        const double paint = median(samples[names[i] + ".first_paint_ms"]), rss = median(samples[names[i] + ".rss_kb"]);
        std::printf("%-28s %16.1f %16.0f\n", names[i].c_str(), paint, rss);
        json << "    {\"program\": " << jsonString(names[i]) << ", \"first_paint_ms\": " << paint
             << ", \"rss_kb\": " << rss << "}" << (i + 1 < names.size() ? "," : "") << "\n";
    }
    json << "  ],\n  \"samples\": {\n";
    size_t k = 0;
    for (const auto &[name, values] : samples) {
        json << "    " << jsonString(name) << ": [";
        for (size_t i = 0; i < values.size(); ++i)
            json << (i ? ", " : "") << values[i];
        json << "]" << (++k < samples.size() ? "," : "") << "\n";
    }
    json << "  }\n}\n";
    std::ofstream(options.json) << json.str();
    std::printf("results written to %s\n", options.json.c_str());
    if (!verdict)
        return 0;
    return allMet ? 0 : 1;
}
