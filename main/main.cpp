// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "main.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScreen>

TfrmMain *frmMain = nullptr;

namespace {
constexpr int kHitPause = 500;  // ms from a hit to the target's jump
const QColor kPlayfieldColor = Qt::black;
constexpr int kExitHintBottomGap = 10;

QRandomGenerator placementRandom;

int randomBelow(int bound)
{
    // A window shrunk below the target leaves no room on that axis.
    return bound > 0 ? int(placementRandom.bounded(quint32(bound))) : 0;
}
}  // namespace

TfrmMain::TfrmMain(QWidget *parent) : FormWindow(parent), Timer1(new EnableTimer(this))
{
    setupUi(this);
    Timer1->setInterval(kHitPause);
    beep = &QApplication::beep;

    connect(TPaper, &HatchedShape::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
                TPaperMouseDown(TPaper, button, modifiers, pos.x(), pos.y());
            });
    connect(Timer1, &EnableTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(btnStart); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(btnExit); });

    FormCreate(this);
}

void TfrmMain::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only double-clicks on the window's own surface get here: the target,
    // the labels and the panel keep theirs.
    if (event->button() == Qt::LeftButton)
        FormDblClick(this);
}

void TfrmMain::FormCreate(QObject *)
{
    Timer1->setEnabled(false);
}

void PlaceTarget()
{
    TfrmMain *f = frmMain;
    placementRandom.seed(quint32(f->timeOfDay().msecsSinceStartOfDay()));
    const int x = randomBelow(f->outerWidth() - f->TPaper->width());
    const int y = randomBelow(f->outerHeight() - f->TPaper->height());
    f->TPaper->move(x, y);
    f->lblGuide->move(x, y + f->TPaper->height());
    f->lblGuide->setCaption(QStringLiteral("Click Me!"));
    f->lblGuide->setVisible(true);
}

void TfrmMain::TPaperMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    beep();
    lblGuide->setCaption(QStringLiteral("Hit!"));
    Timer1->setEnabled(true);
}

void TfrmMain::Timer1Timer(QObject *)
{
    PlaceTarget();
    Timer1->setEnabled(false);
}

void TfrmMain::btnStartClick(QObject *)
{
    Panel1->setVisible(false);
    setColor(kPlayfieldColor);
    setWindowTitle(QString());
    setBorderless();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    setOuterBounds(QRect(0, 0, screen.width(), screen.height()));
    setCursor(Qt::BlankCursor);
    MemoGuidance->setVisible(false);
    lblExit->fitIfPending();
    lblExit->move(outerWidth() - lblExit->width(),
                  outerHeight() - lblExit->height() - kExitHintBottomGap);
    lblExit->setVisible(true);
    PlaceTarget();
}

void TfrmMain::FormDblClick(QObject *)
{
    Panel1->setVisible(true);
}

void TfrmMain::btnExitClick(QObject *)
{
    close();
}
