// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// A repeating timer driven by an enabled flag. Enabling a timer that is
// already enabled changes nothing: the pending tick is neither restarted nor
// postponed. QTimer::start() on a running timer restarts it, which would let
// quick repeated enabling push the tick further and further away.
class EnableTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int interval READ interval WRITE setInterval)

public:
    explicit EnableTimer(QObject *parent = nullptr);

    bool enabled() const;
    void setEnabled(bool on);
    int interval() const;
    void setInterval(int msec);
    // Milliseconds left until the pending tick, or -1 when disabled.
    int remainingTime() const;

    std::function<void()> OnTimer;

private:
    QTimer timer_;
};
