// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#pragma once

#include "announcer.h"
#include "container.h"
#include "element.h"
#include "enabletimer.h"
#include "handler.h"
#include "layout.h"

// A window on the page, measured the way its layout is: by its outer size,
// a frame and a caption bar (with the icon, the caption and a close box)
// included. It opens centred in the page's viewport and stays centred there
// while it has its frame, as a page's content does when the browser's
// window changes size.
//
// Borderless, it drops its own frame and asks the browser to drop the
// browser's (the Fullscreen API, which a browser grants only in answer to
// the player's press or key). The screen is then the browser's full screen;
// otherwise, and again once the player leaves full screen with Esc, it is
// the viewport: a page can cover no more. Both changes reach OnScreenChange.
//
// It paints its own colour behind its elements, hides the pointer over its
// surface and the elements that keep the window's pointer, keeps the page's
// own gestures away from the game (the context menu, a middle press's
// scrolling, a side button's going back, the focus leaving a button when
// the target is pressed), and tells its owner of a left double-click on its
// bare surface.
//
// Closing it ends the program as far as a page can: it leaves full screen,
// stops its timers, shows the pointer, and the page shows only a short line
// that the game has ended, with a way to start it again.
class FormWindow : public Container
{
public:
    struct Rect {
        int left, top, width, height;
    };

    // The client area, the parent of the window's elements.
    const Element &client() const override { return client_; }

    int outerWidth() const { return bounds_.width; }
    int outerHeight() const { return bounds_.height; }
    void setOuterBounds(const Rect &bounds);
    // The screen as far as the page can cover it, in the page's coordinates.
    Rect screenBounds() const;

    void setColor(unsigned rgb);

    // The caption in the window's caption bar. The page's title, the name
    // its tab shows, stays the application's title.
    void setCaption(const char *caption);
    static void setApplicationTitle(const char *title);

    void setBorderless();
    bool borderless() const { return borderless_; }
    void setPointerHidden(bool hidden);

    // A length of the layout in the page's pixels: the browser scales the
    // page for the screen's density itself, so it stays as it is.
    int scaled(int designPixels) const { return designPixels; }

    // Shows the window for the first time, centred in the viewport, with
    // the keyboard focus on the first control in tab order.
    void showCentred();
    void close();

    // Its ticks stop when the window closes.
    void addTimer(EnableTimer &timer);

    // Says the sentence (one of rules/spoken.h) to the player's screen
    // reader, in the player's language; with the target's place put in.
    void announce(const char *sentence) { announcer_.announce(sentence); }
    void announce(const char *sentence, rules::Position target, rules::Extent outer, rules::Extent size)
    {
        announcer_.announce(sentence, target, outer, size);
    }

    // A left double-click on the window's own surface, off every element on it.
    Handler<void()> OnDblClick;
    // The screen the window covers changed: full screen entered or left, or
    // the viewport's size.
    Handler<void()> OnScreenChange;

    // Takes over the page's window (invisible until it is first shown) with
    // the layout's caption and icon; the name is the element's id.
    void createWindow(const char *name, const layout::Form &form);

private:
    void centre();
    void screenChanged();

    Element frame_, client_, caption_text_;
    Announcer announcer_;
    Rect bounds_{};
    bool borderless_ = false;
    bool closed_ = false;
    EnableTimer *timers_ = nullptr;  // the first; each names the next
};
