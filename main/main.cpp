// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "main.h"

#include <QApplication>

#include "designfonts.h"
#include "hitcycle.h"
#include "placement.h"
#include "spoken.h"

TfrmMain *frmMain = nullptr;

namespace {
const QColor kPlayfieldColor = Qt::black;

// What the placement rule works with, read from the window at the moment of use.
rules::Extent outerExtent(const TfrmMain *f)
{
    return {f->outerWidth(), f->outerHeight()};
}

rules::Extent targetExtent(const TfrmMain *f)
{
    return {f->TPaper->width(), f->TPaper->height()};
}

rules::Position targetPlace(const TfrmMain *f)
{
    return {f->TPaper->x(), f->TPaper->y()};
}
}  // namespace

TfrmMain::TfrmMain(QWidget *parent) : FormWindow(parent), Timer1(new EnableTimer(this))
{
    {
        const DesignFonts designFonts;
        setupUi(this);
    }
    Timer1->setInterval(rules::kHitPause);
    beep = &QApplication::beep;

    connect(TPaper, &HatchedShape::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
                TPaperMouseDown(TPaper, button, modifiers, pos.x(), pos.y());
            });
    connect(Timer1, &EnableTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(btnStart); });
    connect(this, &FormWindow::dblClick, this, [this] { FormDblClick(this); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(btnExit); });
    connect(this, &FormWindow::screenChange, this, [this] { followScreen(); });

    FormCreate(this);
}

void TfrmMain::FormCreate(QObject *)
{
    Timer1->setEnabled(false);
}

void TfrmMain::TPaperMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    beep();
    lblGuide->setCaption(QString::fromLatin1(rules::kHitCaption));
    announce(rules::kHitSaid);
    Timer1->setEnabled(true);
}

void TfrmMain::Timer1Timer(QObject *)
{
    PlaceTarget();
    announce(rules::kMoveSaid, targetPlace(this), outerExtent(this), targetExtent(this));
    Timer1->setEnabled(false);
}

void TfrmMain::btnStartClick(QObject *)
{
    Panel1->setVisible(false);
    setColor(kPlayfieldColor);
    setCaption(QString());
    setBorderless();
    coverScreen();
    setPointerHidden(true);
    MemoGuidance->setVisible(false);
    putExitHintBottomRight();
    lblExit->setVisible(true);
    PlaceTarget();
    announce(rules::kPlaySaid, targetPlace(this), outerExtent(this), targetExtent(this));
}

void TfrmMain::FormDblClick(QObject *)
{
    Panel1->setVisible(true);
    announce(rules::kPanelSaid);
}

void TfrmMain::btnExitClick(QObject *)
{
    close();
}

void PlaceTarget()
{
    TfrmMain *f = frmMain;
    const auto [x, y] = rules::placeTarget(f->timeOfDay().msecsSinceStartOfDay(), outerExtent(f), targetExtent(f));
    f->TPaper->move(x, y);
    f->lblGuide->move(x, y + f->TPaper->height());
    f->lblGuide->setCaption(QString::fromLatin1(rules::kWaitingCaption));
    f->lblGuide->setVisible(true);
}

void TfrmMain::coverScreen()
{
    setOuterBounds(screenBounds());
}

void TfrmMain::putExitHintBottomRight()
{
    // The hint has not measured its text while hidden; its width decides its place.
    lblExit->fitIfPending();
    lblExit->move(outerWidth() - lblExit->width(), outerHeight() - lblExit->height() - rules::kExitHintGap);
}

void TfrmMain::followScreen()
{
    // The setup window stays where it is; play mode is the frameless window.
    if (!windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    coverScreen();
    putExitHintBottomRight();
    // A target the new size cut off is placed anew; the timer goes on as it was.
    if (!rules::withinPlacementRange({TPaper->x(), TPaper->y()}, outerExtent(this), targetExtent(this)))
        PlaceTarget();
}
