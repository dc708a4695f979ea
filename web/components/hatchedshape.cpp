// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "hatchedshape.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "hatch.h"

namespace {

// A colour as the canvas stores it in memory: R, G, B, A bytes.
std::uint32_t opaque(const layout::Colour &colour, unsigned fallback)
{
    const unsigned rgb = colour.set ? colour.rgb : fallback;
    // Red and blue change places because the lowest byte comes first in memory: 0xFF8000 becomes
    // 0xFF0080FF, stored as FF 80 00 FF.
    return 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
}

// The slice copies the pixels out of the program's memory, so the caller may free them on return.
// putImageData replaces pixels without blending, so the transparent gaps stay transparent.
EM_JS(void, canvas_put, (int handle, int width, int height, const std::uint32_t *pixels), {
    const canvas = Module.elements[handle];
    canvas.width = width;
    canvas.height = height;
    const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4).slice(), width,
                                height);
    canvas.getContext('2d').putImageData(image, 0, 0);
});

using Callback = void (*)(void *);
using SizeCallback = void (*)(void *, int, int);

// Zooming the page or moving to another screen changes the viewport too.
EM_JS(void, watch_pixel_ratio, (Callback callback, void *shape), {
    window.addEventListener('resize', () => getWasmTableEntry(callback)(shape));
});

// The canvas's size in device pixels as the browser shows it: its box
// snapped to whole device pixels, which at a ratio such as 1.5 depends on
// where the box lies. A canvas of exactly that many pixels is shown pixel
// for pixel; one a pixel larger or smaller is resampled, and the hatch's
// one-pixel lines blur grey. The browser tells before it paints the frame.
EM_JS(void, watch_device_size, (int handle, SizeCallback callback, void *shape), {
    if (typeof ResizeObserver === 'undefined')
        return;
    const call = getWasmTableEntry(callback);
    const observer = new ResizeObserver((entries) => {
        const size = entries[entries.length - 1].devicePixelContentBoxSize;
        if (size && size[0].inlineSize > 0 && size[0].blockSize > 0)
            call(shape, size[0].inlineSize, size[0].blockSize);
    });
    try {
        observer.observe(Module.elements[handle], {box: 'device-pixel-content-box'});
    } catch (error) {
        // A browser without that box keeps the size reckoned from the ratio.
    }
});

}  // namespace

void HatchedShape::create(const Container &, const char *name, const layout::Shape &shape)
{
    design_ = shape;
    element_.take(name);
    element_.describe(shape.accessible.description);
    width_ = shape.bounds.width;
    height_ = shape.bounds.height;
    left_ = shape.bounds.left;
    top_ = shape.bounds.top;
    element_.listen("mousedown", [](void *self, const Element::Event &event) {
        static const MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
        auto *shape = static_cast<HatchedShape *>(self);
        if (event.button < 0 || event.button > 2 || !shape->OnMouseDown)
            return;
        shape->OnMouseDown(kButtons[event.button], event.keys, event.x, event.y);
    }, this);
    watch_pixel_ratio([](void *shape) { static_cast<HatchedShape *>(shape)->followPixelRatio(); }, this);
    watch_device_size(
        element_.handle(),
        [](void *shape, int width, int height) { static_cast<HatchedShape *>(shape)->paint(width, height); }, this);
    paintForRatio();
}

void HatchedShape::move(int left, int top)
{
    left_ = left;
    top_ = top;
    element_.move(left, top);
}

void HatchedShape::followPixelRatio()
{
    if (emscripten_get_device_pixel_ratio() != paintedRatio_)
        paintForRatio();
}

void HatchedShape::paintForRatio()
{
    paintedRatio_ = emscripten_get_device_pixel_ratio();
    // Rounded to the nearest device pixel (floor, which the WebAssembly does
    // itself, where lround would be a function of the C library's).
    paint(std::max(1, int(std::floor(width_ * paintedRatio_ + 0.5))),
          std::max(1, int(std::floor(height_ * paintedRatio_ + 0.5))));
}

void HatchedShape::paint(int deviceWidth, int deviceHeight)
{
    if (deviceWidth == paintedWidth_ && deviceHeight == paintedHeight_)
        return;
    paintedWidth_ = deviceWidth;
    paintedHeight_ = deviceHeight;
    const std::uint32_t pen = opaque(design_.pen, 0x000000);
    const std::uint32_t brush = opaque(design_.brush, 0xFFFFFF);
    const int band = design_.penWidth;
    std::vector<std::uint32_t> pixels(std::size_t(deviceWidth) * deviceHeight);
    for (int row = 0; row < deviceHeight; ++row) {
        const int y = row * height_ / deviceHeight;
        for (int column = 0; column < deviceWidth; ++column) {
            const int x = column * width_ / deviceWidth;
            std::uint32_t &pixel = pixels[std::size_t(row) * deviceWidth + column];
            if (x < band || y < band || x >= width_ - band || y >= height_ - band)
                pixel = pen;
            else if (rules::onHatch(design_.hatch, x, y))
                pixel = brush;
        }
    }
    canvas_put(element_.handle(), deviceWidth, deviceHeight, pixels.data());
}
