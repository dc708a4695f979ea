// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "desktopbell.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
// The XKB header names a member "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace {

// Follows, over an X connection of its own, whether the server's audible bell is switched off and
// which sound settings the desktop publishes. start() connects, subscribes and reads the first
// state; from then on the socket notifier calls readEvents, which updates takenOver_ and settings_
// and emits changed() when either differs. The settings belong to whichever window owns the
// XSETTINGS selection, so watchSettingsOwner runs again each time that owner is replaced or
// destroyed. Replies are held in Reply, since xcb leaves freeing them to the caller.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *r)
{
    return Reply<T>(r, &std::free);
}

xcb_atom_t atom(xcb_connection_t *c, const QByteArray &name)
{
    // The 0 has the server create a name it does not know yet, so the atom is valid even before a
    // settings owner has started.
    const auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()),
                                               nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace

DesktopBell::DesktopBell(QObject *parent) : QObject(parent) {}

DesktopBell::~DesktopBell()
{
    // Goes before the disconnect, which closes the descriptor the notifier watches.
    delete notifier_;
    if (connection_)
        xcb_disconnect(connection_);
}

void DesktopBell::start()
{
    if (connection_ || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    connection_ = c;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps to the screen that DISPLAY names: ":0.1" gives screenNumber 1 and so one step.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;

    const auto xkb = reply(xcb_xkb_use_extension_reply(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    if (xkb && xkb->supported) {
        xkbFirstEvent_ = xcb_get_extension_data(c, &xcb_xkb_id)->first_event;
        // Selected before the controls are read: a change between the two requests then arrives as
        // an event instead of being missed.
        xcb_xkb_select_events(c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_CONTROLS_NOTIFY, 0,
                              XCB_XKB_EVENT_TYPE_CONTROLS_NOTIFY, 0, 0, nullptr);
        const auto controls = reply(xcb_xkb_get_controls_reply(
            c, xcb_xkb_get_controls(c, XCB_XKB_ID_USE_CORE_KBD), nullptr));
        if (controls)
            takenOver_ = !(controls->enabledControls & XCB_XKB_BOOL_CTRL_AUDIBLE_BELL_MASK);
    }

    // A new owner of the settings announces itself to the root window.
    const uint32_t rootEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // X keeps an event mask for each client, so this leaves Qt's own selection on the root window
    // alone.
    xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &rootEvents);
    // Screen 0 gives "_XSETTINGS_S0". The atoms must be there before watchSettingsOwner, which
    // asks for the selection by them.
    selectionAtom_ = atom(c, "_XSETTINGS_S" + QByteArray::number(screenNumber));
    settingsAtom_ = atom(c, "_XSETTINGS_SETTINGS");
    managerAtom_ = atom(c, "MANAGER");
    watchSettingsOwner();

    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, &DesktopBell::readEvents);
    // Events that came in with the replies above are queued already.
    readEvents();
}

bool DesktopBell::ringEventOnly()
{
    if (!connection_ || xkbFirstEvent_ < 0)
        return false;
    xcb_xkb_bell(connection_, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_BELL_CLASS_DFLT_XI_CLASS, XCB_XKB_ID_DFLT_XI_ID,
                 0, /*forceSound=*/0, /*eventOnly=*/1, 0, 0, XCB_ATOM_NONE, XCB_WINDOW_NONE);
    // xcb only buffers requests; without the flush the bell event could wait until something else
    // is sent.
    xcb_flush(connection_);
    return true;
}

void DesktopBell::readEvents()
{
    // Compared after the whole batch, so many events give at most one changed(), and changes that
    // cancel out give none.
    const bool wasTakenOver = takenOver_;
    const SoundSettings oldSettings = settings_;
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
        // The top bit marks an event sent by another client, as MANAGER messages are: 0xa1 becomes
        // 0x21, a client message.
        const int type = event->response_type & 0x7f;
        // All XKB events share one code and carry their kind in the second byte, which the generic
        // event calls pad0.
        if (type == xkbFirstEvent_ && event->pad0 == XCB_XKB_CONTROLS_NOTIFY) {
            const auto *controls = reinterpret_cast<xcb_xkb_controls_notify_event_t *>(event);
            takenOver_ = !(controls->enabledControls & XCB_XKB_BOOL_CTRL_AUDIBLE_BELL_MASK);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (property->window == owner_ && property->atom == settingsAtom_)
                readSettings();
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (message->type == managerAtom_ && message->data.data32[1] == selectionAtom_)
                watchSettingsOwner();
        } else if (type == XCB_DESTROY_NOTIFY) {
            if (reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == owner_)
                watchSettingsOwner();
        }
        std::free(event);
    }
    if (xcb_connection_has_error(connection_)) {
        // The X server went away; Qt ends the game on its own connection.
        notifier_->setEnabled(false);
        // The poll also returns null on a broken connection, whose socket would stay readable and
        // wake the notifier without end.
        return;
    }
    if (takenOver_ != wasTakenOver || settings_ != oldSettings)
        emit changed();
}

// Finds the settings' owner, follows its changes and reads them; with no
// owner, the defaults hold.
void DesktopBell::watchSettingsOwner()
{
    xcb_connection_t *c = connection_;
    const auto owner = reply(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selectionAtom_), nullptr));
    owner_ = owner ? owner->owner : xcb_window_t(XCB_WINDOW_NONE);
    if (owner_ != XCB_WINDOW_NONE) {
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        // Comes before the read below, so a change made in between is still reported.
        xcb_change_window_attributes(c, owner_, XCB_CW_EVENT_MASK, &events);
    }
    readSettings();
}

void DesktopBell::readSettings()
{
    xcb_connection_t *c = connection_;
    // Reset first, so that each early return leaves the defaults and not a former owner's
    // settings.
    settings_ = SoundSettings();
    if (owner_ == XCB_WINDOW_NONE)
        return;
    // Far more than the few dozen settings a desktop publishes.
    constexpr uint32_t kMaxWords = 64 * 1024;
    // The length counts 4-byte units: 65536 of them allow 262144 bytes.
    const auto r = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, owner_, settingsAtom_, settingsAtom_, 0, kMaxWords), nullptr));
    // A property that is not set comes back with format 0 and so keeps the defaults.
    if (!r || r->format != 8)
        return;
    settings_ = readSoundSettings(QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())),
                                             xcb_get_property_value_length(r.get())));
}
