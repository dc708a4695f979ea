// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "xsettings.h"

#include <cstdint>

namespace {

// The data: a byte order (0 least significant byte first, 1 most), three
// pad bytes, a serial and the number of settings (CARD32 each), then each
// setting: its type (0 integer, 1 string, 2 colour), a pad byte, the name's
// length (CARD16), the name padded to 4 bytes, the serial of its last change
// (CARD32), and its value: an INT32; a CARD32 length and the bytes padded to
// 4; or four CARD16 colour channels.
class Reader
{
public:
    explicit Reader(const QByteArray &data) : data_(data) {}

    bool ok() const { return ok_; }
    void setBigEndian(bool big) { big_ = big; }

    uint32_t card(int bytes)
    {
        if (!has(bytes))
            return 0;
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const uint32_t byte = static_cast<unsigned char>(data_[at_ + (big_ ? i : bytes - 1 - i)]);
            value = value << 8 | byte;
        }
        at_ += bytes;
        return value;
    }

    QByteArray bytes(uint32_t length)
    {
        const qsizetype padded = (qsizetype(length) + 3) & ~qsizetype(3);
        if (!has(padded))
            return {};
        const QByteArray value = data_.mid(at_, length);
        at_ += padded;
        return value;
    }

    void skip(int bytes)
    {
        if (has(bytes))
            at_ += bytes;
    }

private:
    bool has(qsizetype bytes)
    {
        ok_ = ok_ && bytes >= 0 && at_ + bytes <= data_.size();
        return ok_;
    }

    const QByteArray &data_;
    qsizetype at_ = 0;
    bool big_ = false;
    bool ok_ = true;
};

enum Type { Integer = 0, String = 1, Colour = 2 };

}  // namespace

SoundSettings readSoundSettings(const QByteArray &property)
{
    SoundSettings settings;
    Reader in(property);
    in.setBigEndian(in.card(1) == 1);
    in.skip(3);
    in.card(4);  // the serial
    const uint32_t count = in.card(4);
    for (uint32_t i = 0; i < count && in.ok(); ++i) {
        const uint32_t type = in.card(1);
        in.skip(1);
        const QByteArray name = in.bytes(in.card(2));
        in.card(4);  // the serial of its last change
        if (type == Integer) {
            const auto value = static_cast<int32_t>(in.card(4));
            if (in.ok() && name == "Net/EnableEventSounds")
                settings.eventSounds = value != 0;
        } else if (type == String) {
            const QByteArray value = in.bytes(in.card(4));
            if (in.ok() && name == "Net/SoundThemeName" && !value.isEmpty())
                settings.themeName = value;
        } else if (type == Colour) {
            in.skip(8);
        } else {
            break;  // a type of a later version, of unknown length
        }
    }
    return settings;
}
