// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "formwindow.h"

#include <emscripten.h>

#include <algorithm>

namespace {

using Callback = void (*)(void *);

// The page's own answers to presses that mean something else in a game.
// A press anywhere but on a button keeps the focus where it was (as a press
// on a drawn element of a desktop window does), starts no text selection and
// no middle-button scrolling; the context menu stays away, and the side
// buttons of a mouse do not take the page back or forward.
EM_JS(void, form_keep_gestures, (int frame), {
    const element = Module.elements[frame];
    element.addEventListener('contextmenu', (event) => event.preventDefault());
    element.addEventListener('mousedown', (event) => {
        if (!event.target.closest('button') || event.button !== 0)
            event.preventDefault();
    });
    for (const type of ['mouseup', 'auxclick']) {
        element.addEventListener(type, (event) => {
            if (event.button > 2)
                event.preventDefault();
        });
    }
});

// Calls back when the viewport changes size or full screen comes or goes
// (or is refused).
EM_JS(void, form_watch_screen, (Callback callback, void *form), {
    const call = () => getWasmTableEntry(callback)(form);
    window.addEventListener('resize', call);
    document.addEventListener('fullscreenchange', () => {
        Module.fullScreenAsked = false;
        call();
    });
    document.addEventListener('fullscreenerror', () => {
        Module.fullScreenAsked = false;
        call();
    });
});

EM_JS(void, form_ask_full_screen, (), {
    const root = document.documentElement;
    // A frame the page is not let go full screen from (no allow="fullscreen")
    // covers its own viewport at once, instead of placing the target for the
    // screen first and again for the frame when the browser refuses.
    if (document.fullscreenElement || !root.requestFullscreen || !document.fullscreenEnabled)
        return;
    // Granted only in answer to the player's press or key; anything else
    // would be refused, and stays on the viewport.
    if (navigator.userActivation && !navigator.userActivation.isActive)
        return;
    Module.fullScreenAsked = true;
    root.requestFullscreen({navigationUI: 'hide'}).catch(() => {});
});

EM_JS(void, form_leave_full_screen, (), {
    Module.fullScreenAsked = false;
    if (document.fullscreenElement)
        document.exitFullscreen().catch(() => {});
});

// Width and height of the screen as far as the page can cover it: the
// screen while the page is on its way to full screen, else the viewport
// (which in full screen is the screen).
EM_JS(int, form_screen_size, (int vertical), {
    const asked = Module.fullScreenAsked && !document.fullscreenElement;
    if (vertical)
        return asked ? screen.height : window.innerHeight;
    return asked ? screen.width : window.innerWidth;
});

EM_JS(void, form_focus_first, (int client), {
    const first = Module.elements[client].querySelector('button:not([tabindex="-1"])');
    if (first)
        first.focus();
});

EM_JS(void, page_set_title, (const char *title), {
    document.title = UTF8ToString(title);
});

// The window takes the place of the page's line that says it is loading.
EM_JS(void, page_hide_loading, (), {
    document.getElementById('loading').hidden = true;
});

EM_JS(void, page_show_end, (), {
    const end = document.getElementById('ended');
    if (end)
        end.hidden = false;
});

}  // namespace

void FormWindow::createWindow(const char *name, const layout::Form &form)
{
    frame_.take(name);
    frame_.describe(form.accessible.description);
    caption_text_.take(name, "-caption");
    Element closeBox;
    closeBox.take(name, "-close");
    closeBox.listen("click", [](void *form, const Element::Event &) { static_cast<FormWindow *>(form)->close(); }, this);

    client_.take(name, "-client");
    client_.listen("dblclick", [](void *form, const Element::Event &event) {
        auto *self = static_cast<FormWindow *>(form);
        if (event.onSelf && event.button == 0 && self->OnDblClick)
            self->OnDblClick();
    }, this);
    form_keep_gestures(frame_.handle());
    form_watch_screen([](void *form) { static_cast<FormWindow *>(form)->screenChanged(); }, this);

    announcer_.create();
    bounds_ = {form.bounds.left, form.bounds.top, form.bounds.width, form.bounds.height};
}

void FormWindow::setOuterBounds(const Rect &bounds)
{
    bounds_ = bounds;
    frame_.setBounds(bounds.left, bounds.top, bounds.width, bounds.height);
}

FormWindow::Rect FormWindow::screenBounds() const
{
    return {0, 0, form_screen_size(0), form_screen_size(1)};
}

void FormWindow::setColor(unsigned rgb)
{
    client_.setColour(rgb);
}

void FormWindow::setCaption(const char *caption)
{
    caption_text_.setText(caption);
}

void FormWindow::setApplicationTitle(const char *title)
{
    page_set_title(title);
}

void FormWindow::setBorderless()
{
    borderless_ = true;
    frame_.setClass("framed", false);
    form_ask_full_screen();
}

void FormWindow::setPointerHidden(bool hidden)
{
    frame_.setClass("pointer-hidden", hidden);
}

void FormWindow::showCentred()
{
    centre();
    frame_.setClass("unready", false);
    page_hide_loading();
    form_focus_first(client_.handle());
}

void FormWindow::centre()
{
    const Rect screen = screenBounds();
    // Never off the viewport's top-left corner, so the caption bar stays in reach.
    setOuterBounds({std::max(0, (screen.width - bounds_.width) / 2), std::max(0, (screen.height - bounds_.height) / 2),
                    bounds_.width, bounds_.height});
}

void FormWindow::screenChanged()
{
    if (closed_)
        return;
    if (!borderless_)
        centre();
    if (OnScreenChange)
        OnScreenChange();
}

void FormWindow::close()
{
    closed_ = true;
    for (EnableTimer *timer = timers_; timer; timer = timer->next_)
        timer->setEnabled(false);
    form_leave_full_screen();
    setPointerHidden(false);
    frame_.setHidden(true);
    page_show_end();
}

void FormWindow::addTimer(EnableTimer &timer)
{
    timer.next_ = timers_;
    timers_ = &timer;
}
