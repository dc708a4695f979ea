// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include "placewords.h"
#include "spoken.h"

namespace {
// The translation context of the game's spoken sources.
constexpr const char *kContext = "rules";

QString translated(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}
}  // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel that paints nothing: a widget with no size is not showing,
    // and a notification that does not show is not presented. It lies just
    // outside the window, so that showing it repaints none of the window.
    setGeometry(-1, -1, 1, 1);
    hide();
}

void Announcer::announce(const char *sentence)
{
    say(translated(sentence));
}

void Announcer::announce(const char *sentence, rules::Position target, rules::Extent outer, rules::Extent size)
{
    say(QString::fromStdString(rules::placeWords(translated(sentence).toStdString(),
                                                 translated(rules::kPlaceWords).toStdString(), target, outer,
                                                 size)));
}

void Announcer::say(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Polite: after what the screen reader is saying, not cutting it off.
    QAccessibleAnnouncementEvent event(window(), text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    setAccessibleName(text);
    // Shown anew, even with the same text: each one is a new notification.
    hide();
    show();
#endif
}
