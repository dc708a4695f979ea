// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "element.h"

#include <emscripten.h>

#include "translations.h"

namespace {

using Dispatch = void (*)(Element::Listener, void *, int, unsigned, int, int, int);

// The page's elements in a table of their own, so that C++ names each by a
// number and nothing looks an element up twice.
EM_JS(int, element_take, (const char *name, const char *suffix), {
    const table = Module.elements || (Module.elements = []);
    table.push(document.getElementById(UTF8ToString(name) + UTF8ToString(suffix)));
    return table.length - 1;
});

// A negative width leaves the size as it is.
EM_JS(void, element_bounds, (int handle, int left, int top, int width, int height), {
    const style = Module.elements[handle].style;
    style.left = left + 'px';
    style.top = top + 'px';
    if (width >= 0) {
        // Only the width is tested, so a caller that gives a size must give both parts.
        style.width = width + 'px';
        style.height = height + 'px';
    }
});

// Whole pixels, rounded up, but not for the last float's worth of a pixel.
EM_JS(int, element_measure, (int handle, int vertical), {
    const box = Module.elements[handle].getBoundingClientRect();
    return Math.ceil((vertical ? box.height : box.width) - 0.01);
});

EM_JS(void, element_hidden, (int handle, int hidden), {
    Module.elements[handle].hidden = !!hidden;
});

// Replaces everything inside the element, child elements included; markup in the text shows as
// plain characters.
EM_JS(void, element_text, (int handle, const char *text), {
    Module.elements[handle].textContent = UTF8ToString(text);
});

// Leading zeros must be put back: 0x0000FF prints as "ff" and is padded to "0000ff". Above
// 0xFFFFFF there would be too many digits for this form.
EM_JS(void, element_colour, (int handle, unsigned rgb), {
    Module.elements[handle].style.backgroundColor = '#' + rgb.toString(16).padStart(6, '0');
});

EM_JS(void, element_description, (int handle, const char *text), {
    Module.elements[handle].setAttribute('aria-description', UTF8ToString(text));
});

// The second argument makes toggle set or remove the class outright, so repeating a call changes
// nothing.
EM_JS(void, element_class, (int handle, const char *name, int on), {
    Module.elements[handle].classList.toggle(UTF8ToString(name), !!on);
});

// The key bits must match Element's kShift to kMeta: Shift with Alt gives 1 | 4 = 5. Events
// without a button or a position, such as key presses, report 0 for them. The listener is never
// removed, so object must live as long as the element can send events.
EM_JS(void, element_listen, (int handle, const char *type, Dispatch dispatch, Element::Listener listener, void *object), {
    const element = Module.elements[handle];
    const call = getWasmTableEntry(dispatch);
    element.addEventListener(UTF8ToString(type), (event) => {
        const keys = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
                     (event.metaKey ? 8 : 0);
        const box = element.getBoundingClientRect();
        const x = event.clientX === undefined ? 0 : Math.floor(event.clientX - box.left);
        const y = event.clientY === undefined ? 0 : Math.floor(event.clientY - box.top);
        call(listener, object, event.button | 0, keys, x, y, event.target === element ? 1 : 0);
    });
});

}  // namespace

// Must run before any other call that reaches the page, since handle_ is -1 until then. "TPaper"
// with "-client" looks up the id "TPaper-client".
void Element::take(const char *name, const char *suffix)
{
    handle_ = element_take(name, suffix);
}

void Element::setBounds(int left, int top, int width, int height)
{
    element_bounds(handle_, left, top, width, height);
}

void Element::move(int left, int top)
{
    element_bounds(handle_, left, top, -1, -1);
}

// A layout width of 120.3 gives 121, while 120.005 gives 120. A hidden element has no box and
// measures 0.
int Element::measuredWidth() const
{
    return element_measure(handle_, 0);
}

int Element::measuredHeight() const
{
    return element_measure(handle_, 1);
}

void Element::setHidden(bool hidden)
{
    element_hidden(handle_, hidden);
}

void Element::setText(const char *text)
{
    element_text(handle_, text);
}

void Element::setColour(unsigned rgb)
{
    element_colour(handle_, rgb);
}

// An empty description leaves the attribute as it was; null is not allowed, as the first character
// is read.
void Element::describe(const char *description)
{
    if (*description)
        element_description(handle_, translated(description));
}

void Element::setClass(const char *name, bool on)
{
    element_class(handle_, name, on);
}

void Element::listen(const char *type, Listener listener, void *object)
{
    element_listen(handle_, type, &Element::dispatch, listener, object);
}

// The page can pass only numbers through the function table, so the event arrives as separate
// arguments and is put together here. Their order must match the call in element_listen.
void Element::dispatch(Listener listener, void *object, int button, unsigned keys, int x, int y, int onSelf)
{
    listener(object, {button, keys, x, y, onSelf != 0});
}
