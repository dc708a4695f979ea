// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "element.h"

#include <emscripten.h>

#include <deque>

#include "translations.h"

namespace {

// Listeners live as long as the page; a deque keeps each where it was put.
std::deque<Element::Listener> &listeners()
{
    static std::deque<Element::Listener> all;
    return all;
}

using Dispatch = void (*)(int, int, unsigned, int, int, int);

// The page's elements in a table of their own, so that C++ names each by a
// number and nothing looks an element up twice.
EM_JS(int, element_make, (const char *tag, const char *id, int parent), {
    const table = Module.elements || (Module.elements = []);
    const element = document.createElement(UTF8ToString(tag));
    element.id = UTF8ToString(id);
    (parent >= 0 ? table[parent] : document.body).appendChild(element);
    table.push(element);
    return table.length - 1;
});

// A negative width leaves the size as it is.
EM_JS(void, element_bounds, (int handle, int left, int top, int width, int height), {
    const style = Module.elements[handle].style;
    style.left = left + 'px';
    style.top = top + 'px';
    if (width >= 0) {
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

EM_JS(void, element_invisible, (int handle, int invisible), {
    Module.elements[handle].style.visibility = invisible ? "hidden" : "";
});

EM_JS(void, element_text, (int handle, const char *text), {
    Module.elements[handle].textContent = UTF8ToString(text);
});

EM_JS(void, element_style, (int handle, const char *property, const char *value), {
    Module.elements[handle].style.setProperty(UTF8ToString(property), UTF8ToString(value));
});

EM_JS(void, element_attribute, (int handle, const char *name, const char *value), {
    Module.elements[handle].setAttribute(UTF8ToString(name), UTF8ToString(value));
});

EM_JS(void, element_class, (int handle, const char *name, int on), {
    Module.elements[handle].classList.toggle(UTF8ToString(name), !!on);
});

EM_JS(void, element_listen, (int handle, const char *type, Dispatch dispatch, int listener), {
    const element = Module.elements[handle];
    const call = getWasmTableEntry(dispatch);
    element.addEventListener(UTF8ToString(type), (event) => {
        const keys = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
                     (event.metaKey ? 8 : 0);
        const box = element.getBoundingClientRect();
        const x = event.clientX === undefined ? 0 : Math.floor(event.clientX - box.left);
        const y = event.clientY === undefined ? 0 : Math.floor(event.clientY - box.top);
        call(listener, event.button | 0, keys, x, y, event.target === element ? 1 : 0);
    });
});

}  // namespace

void Element::create(const char *tag, const std::string &id, const Element *parent)
{
    handle_ = element_make(tag, id.c_str(), parent ? parent->handle_ : -1);
}

void Element::setBounds(int left, int top, int width, int height)
{
    element_bounds(handle_, left, top, width, height);
}

void Element::move(int left, int top)
{
    element_bounds(handle_, left, top, -1, -1);
}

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

void Element::setInvisible(bool invisible)
{
    element_invisible(handle_, invisible);
}

void Element::setText(const std::string &text)
{
    element_text(handle_, text.c_str());
}

void Element::setStyle(const char *property, const std::string &value)
{
    element_style(handle_, property, value.c_str());
}

void Element::setAttribute(const char *name, const std::string &value)
{
    element_attribute(handle_, name, value.c_str());
}

void Element::describe(const char *name, const char *description)
{
    if (*name)
        setAttribute("aria-label", name);
    if (*description)
        setAttribute("aria-description", translated(description));
}

void Element::setClass(const char *name, bool on)
{
    element_class(handle_, name, on);
}

void Element::listen(const char *type, Listener listener)
{
    listeners().push_back(std::move(listener));
    element_listen(handle_, type, &Element::dispatch, int(listeners().size() - 1));
}

void Element::dispatch(int listener, int button, unsigned keys, int x, int y, int onSelf)
{
    listeners()[listener]({button, keys, x, y, onSelf != 0});
}
