// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// A seeded storm of player input against the real window, checked step by
// step against a model of what the game must do. Time is virtual: the test
// decides when the half second after a hit is over and delivers the tick
// itself, so tens of thousands of steps take seconds. A failure names its
// seed and step; NOCTURO_STORM_SEED and NOCTURO_STORM_STEPS replay it.
#include <QRandomGenerator>
#include <QTest>

#include "gamewindow.h"

namespace {
constexpr int kPause = layout::Timer1.interval;
const QRect kScreen(0, 0, 1024, 768);

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

struct Model {
    bool play = false;
    bool panel = true;
    bool pending = false;
    qint64 due = 0;
    int beeps = 0;
    int placements = 0;
    QSize rangeAtPlacement;  // the exclusive upper bounds of x and y
    int remaining = -1;      // the real timer's remaining time after the last press
    QString label;           // what the guide label says
    bool probed = false;     // whether this pending tick's re-arming has been probed
};
}  // namespace

class TestStorm : public QObject
{
    Q_OBJECT

private slots:
    void inputStormKeepsEveryRule()
    {
        const quint32 seed = quint32(envInt("NOCTURO_STORM_SEED", 20261215));
        const int steps = envInt("NOCTURO_STORM_STEPS", 30000);
        QRandomGenerator rng(seed);
        GameWindow game;
        TfrmMain *w = game.window.get();
        // The real timer must never fire by itself here; the storm delivers its ticks.
        w->Timer1->setInterval(1 << 30);
        Model m;
        qint64 now = 0;
        int step = 0;
        auto where = [&] { return QStringLiteral("seed %1, step %2").arg(seed).arg(step); };
        QString failure;
        auto check = [&](bool ok, const char *what) {
            if (!ok && failure.isEmpty())
                failure = QStringLiteral("%1: %2").arg(where(), QLatin1String(what));
        };

        auto placed = [&] {
            ++m.placements;
            m.label = kWaitingCaption;
            m.rangeAtPlacement = QSize(qMax(1, w->outerWidth() - kTargetSize.width()), qMax(1, w->outerHeight() - kTargetSize.height()));
        };
        auto hit = [&] {
            ++m.beeps;
            m.label = kHitCaption;
            if (!m.pending) {
                m.pending = true;
                m.due = now + kPause;
            }
        };
        auto randomButton = [&] {
            static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
            return buttons[rng.bounded(4)];
        };
        auto randomPoint = [&] {
            if (rng.bounded(2)) {  // around the target, its label and its edges
                const QRect near = w->TPaper->geometry().adjusted(-4, -4, 4, 24);
                return QPoint(near.left() + int(rng.bounded(near.width())),
                              near.top() + int(rng.bounded(near.height())));
            }
            return QPoint(int(rng.bounded(w->width())), int(rng.bounded(w->height())));
        };
        // The panel's buttons have steps of their own.
        auto usable = [&](QPoint p) {
            if (!w->rect().contains(p))
                return false;
            QWidget *c = w->childAt(p);
            return c != w->btnStart && c != w->btnExit;
        };
        // What is under a point, as the game sees it.
        auto isTarget = [&](QPoint p) { return w->childAt(p) == w->TPaper; };
        auto isBackground = [&](QPoint p) {
            QWidget *c = w->childAt(p);
            return c == nullptr || c == w->MemoGuidance || w->MemoGuidance->isAncestorOf(c);
        };

        for (step = 0; step < steps; ++step) {
            game.now = QTime(0, 0).addMSecs(int(now % (24 * 3600 * 1000)));
            const int action = int(rng.bounded(100));
            if (action < 35) {
                QPoint p = randomPoint();
                if (!usable(p))
                    continue;
                const bool target = isTarget(p);
                // Once per pending tick, let real time pass before pressing
                // again: a press that re-armed the timer would show as a
                // remaining time that did not go down.
                const bool probe = target && m.pending && !m.probed;
                if (probe)
                    QTest::qSleep(3);
                clickAt(w, p, randomButton());
                if (target)
                    hit();
                if (probe) {
                    m.probed = true;
                    check(w->Timer1->remainingTime() < m.remaining, "a press re-armed the pending tick");
                }
            } else if (action < 45) {
                QPoint p = randomPoint();
                if (!usable(p))
                    continue;
                const Qt::MouseButton button = randomButton();
                const bool target = isTarget(p), background = isBackground(p);
                doubleClickAt(w, p, button);
                if (target) {
                    hit();
                    hit();
                }
                if (background && button == Qt::LeftButton)
                    m.panel = true;
            } else if (action < 50) {
                if (!m.panel)
                    continue;
                const QPoint p = w->Panel1->mapTo(w, w->btnStart->geometry().center());
                clickAt(w, p);
                m.play = true;
                m.panel = false;
                placed();
            } else if (action < 55) {
                if (m.play)
                    continue;
                w->resize(40 + int(rng.bounded(560)), 40 + int(rng.bounded(560)));
            } else {
                now += rng.bounded(400);
                if (m.pending && now >= m.due) {
                    now = m.due;
                    game.now = QTime(0, 0).addMSecs(int(now % (24 * 3600 * 1000)));
                    w->Timer1->OnTimer();
                    m.pending = false;
                    placed();
                }
            }
            if (m.pending && m.remaining < 0)
                m.remaining = w->Timer1->remainingTime();
            if (!m.pending) {
                m.remaining = -1;
                m.probed = false;
            }

            check(game.beeps == m.beeps, "bell count");
            check(w->Timer1->enabled() == m.pending, "timer state");
            check(w->Panel1->isVisible() == m.panel, "panel visibility");
            check(w->MemoGuidance->isVisible() == !m.play, "memo visibility");
            check(w->lblExit->isVisible() == m.play, "exit hint visibility");
            check(w->cursor().shape() == (m.play ? Qt::BlankCursor : Qt::ArrowCursor), "pointer");
            check(w->Panel1->cursor().shape() == Qt::ArrowCursor, "pointer over the panel");
            if (m.play) {
                check(w->frameGeometry() == kScreen, "playing field is the screen");
                check(w->lblExit->geometry().right() == kScreen.right()
                          && w->lblExit->geometry().bottom() == kScreen.bottom() - rules::kExitHintGap,
                      "exit hint bottom right");
            }
            if (m.placements > 0) {
                const QPoint t = game.targetPos();
                check(t.x() >= 0 && t.x() < m.rangeAtPlacement.width() && t.y() >= 0
                          && t.y() < m.rangeAtPlacement.height(),
                      "target outside its placement ranges");
                check(w->lblGuide->pos() == t + kUnderTarget, "label not under the target");
                check(w->lblGuide->isVisible(), "label hidden after a placement");
            }
            if (!m.label.isEmpty())
                check(w->lblGuide->text() == m.label,
                      qPrintable(QStringLiteral("label says '%1', not '%2'").arg(w->lblGuide->text(), m.label)));
            if (!failure.isEmpty())
                QFAIL(qPrintable(failure));
        }
        qInfo("storm: %d steps, %d bells, %d placements, seed %u", steps, m.beeps, m.placements, seed);
    }
};

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
